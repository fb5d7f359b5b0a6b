/*
 * Sends the league rules and the host's 1-click setting as one record and reads them back. A
 * single visitor fixes the order of the fields and hands each one to a callback for its kind; the
 * encoder passes callbacks that write, the decoder callbacks that read. A rule added to the
 * visitor is therefore sent and received at the same place, while a rule left out of it keeps the
 * guest's value.
 */
#include "net/startup/records/LeagueRulesRecord.h"

#include "net/startup/records/RecordFields.h"

namespace {
// Must equal the number of flags listed below: one more would not compile, one fewer would leave a
// null pointer that the loop dereferences.
constexpr int kFlagsBeforeCounts = 9;

// The rules in their order on the wire, for both directions.
template <typename Rules, typename Flag, typename Count, typename Letter, typename Long>
void visitRules(Rules& r, Flag flag, Count count, Letter letter, Long longValue, qint16* autoClick)
{
    decltype(&r.LeagueDH) flags[kFlagsBeforeCounts] = {&r.LeagueDH, &r.HometeamDH, &r.UseParkEffects, &r.UseYearEffects,
        &r.UseYellowXInjuryChart, &r.EnhancedInjury, &r.HitAndRun, &r.CatcherORating, &r.PitcherStamina};
    for (auto* f : flags)
        flag(*f);
    for (auto* c :
        {&r.RelieverMaxIPOuts, &r.OFOutOfPos, &r.CFOutOfPos, &r.IFOutOfPos, &r.FirstBaseOutOfPos, &r.COutOfPos})
        count(*c);
    for (auto* f : {&r.BatterBBSORating, &r.EnhancedPitcherRestRule, &r.UseErrorRatings, &r.AutoOutsForOF,
             &r.DoNotCauseErrorsFromOuts, &r.PitcherStaminaSecondary, &r.SpecialErrorRule})
        flag(*f);
    for (auto* l : {&r.OFOutOfPosErrorRating, &r.CFOutOfPosErrorRating, &r.IFOutOfPosErrorRating,
             &r.FirstBaseOutOfPosErrorRating, &r.COutOfPosErrorRating})
        letter(*l);
    // The setting is not a member of the rules, so it comes in by its own pointer, at this fixed
    // place between the letters and the last flags.
    flag(*autoClick);
    flag(r.UseSBRatings);
    flag(r.UsePowerRatings);
    longValue(r.PowerRatingEraID);
    longValue(r.DefChartEraID);
}
} // namespace

StartupRecord encodeLeagueRules(const LeagueRules& rules, bool computerMgrAutoClick)
{
    RecordWriter w(MessageCode::SLR);
    LeagueRules copy = rules;
    qint16 autoClick = computerMgrAutoClick ? -1 : 0;
    // The callbacks are matched by position: flag, count, letter, long. Flags and counts are both
    // qint16, so swapping the first two would still compile but send "-1" where "Y" is expected.
    visitRules(
        copy, [&](qint16 v) { w.flag(v); }, [&](qint16 v) { w.integer(v); },
        [&](const QString& v) { w.fixedText(v, 1); }, [&](qint32 v) { w.integer(v); }, &autoClick);
    return w.take();
}

ProtocolResult<LeagueRulesMessage> decodeLeagueRules(const StartupRecord& record, const LeagueRules& kept)
{
    return readRecord<LeagueRulesMessage>(record, [&](RecordReader& r) {
        LeagueRulesMessage m{kept};
        qint16 autoClick = 0;
        visitRules(
            m.rules, [&](qint16& v) { v = r.flag(); }, [&](qint16& v) { v = r.integer16(); },
            [&](QString& v) { v = r.letterOrBlank(); }, [&](qint32& v) { v = r.integer32(); }, &autoClick);
        m.opponentAutoClick = autoClick != 0;
        return m;
    });
}

bool gameUsesDH(const LeagueRules& rules, bool homeTeamDH)
{
    // The league's rule alone is enough. With LeagueDH 0 and HometeamDH -1 the home team's flag
    // decides.
    return rules.LeagueDH != 0 || (rules.HometeamDH != 0 && homeTeamDH);
}
