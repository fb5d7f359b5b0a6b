/*
 * Takes the host's start-up records into the guest's game. Each record goes through the same
 * stages: the progress text is shown, the fields are decoded and checked, the tally accepts the
 * record, and then its contents are stored. The header comes first, as it sizes both sides' lists
 * and sets up the tally, the pictures and the page writer that the later records use. A resumed
 * game is gathered apart and reaches the game when Done arrives. The first refusal stops all
 * further storing, since the two copies are then out of step.
 */
#include "net/startup/StartupReceiver.h"

#include "game/data/ChartLoaders.h"
#include "game/setup/TeamLogo.h"
#include "net/session/NetSession.h"
#include "net/startup/records/ActualUsageRecord.h"
#include "net/startup/records/BallparkRecord.h"
#include "net/startup/records/BatterRosterRecord.h"
#include "net/startup/records/LeagueRulesRecord.h"
#include "net/startup/records/PitcherRosterRecord.h"
#include "net/startup/records/SavedLineupRecord.h"
#include "net/startup/records/YearEffectRecord.h"
#include "program/Program.h"
#include "state/gamedata/GameSounds.h"

#include <algorithm>
#include <set>

namespace {
// Gives the decoded value, or raises the decoder's error as a ProtocolFailure. Callers use it
// before they store anything, so a record that does not decode leaves the game as it was.
template <typename T> T accepted(ProtocolResult<T> result)
{
    if (!result.ok())
        throw ProtocolFailure(result.error());
    return std::move(result.value());
}

[[noreturn]] void refuse(MessageCode code, int field, const QString& reason)
{
    throw ProtocolFailure({QString::fromLatin1(codeText(code)), field, reason});
}

// Any code not listed counts as the home side's, so ask this only of codes that belong to a side.
bool isVisitors(MessageCode code)
{
    return code == MessageCode::SVB || code == MessageCode::SVP || code == MessageCode::SVL || code == MessageCode::VLB
        || code == MessageCode::VLP;
}

QString receivingText(MessageCode code, const char* what)
{
    return QStringLiteral("Receiving %1 team %2 data from host - please wait ..  ")
        .arg(isVisitors(code) ? QStringLiteral("Visitor") : QStringLiteral("Home"), QLatin1String(what));
}

// Every player of a list is another: the lineups and the game find players by their ID.
template <typename Players> void checkNewPlayer(const Players& players, std::size_t slot, qint32 id, MessageCode code)
{
    // The player's own slot is passed over, since what it holds is about to be replaced; only the
    // same ID in another slot is refused.
    for (std::size_t i = 0; i < players.size(); ++i)
        if (i != slot && players[i].playerID == id)
            refuse(code, 4, QStringLiteral("player twice on one side"));
}

// The side of the host's game afresh: nothing of an earlier game of the guest's stays in it.
void applyTeam(GameSide& side, const StartupHeader::Team& t, bool visitor, const QString& dataPath, bool actualRows)
{
    side = GameSide{};
    GameTeamRecord& team = side.Team;
    team.fullName = t.fullName;
    team.shortName = t.shortName;
    team.teamID = t.teamID;
    if (visitor) {
        team.RdBackClr = t.backColour;
        team.RdForeClr = t.foreColour;
    } else {
        team.HmBackClr = t.backColour;
        team.HmForeClr = t.foreColour;
    }
    team.ImageFile = t.imageFile;
    team.LogoPath = teamLogoPath(dataPath, t.imageFile);
    team.W = t.W;
    team.L = t.L;
    // The club's games so far, by which both copies' lineup windows and rules of play count a
    // pitcher's appearances against his limit (the header's record is the tournament's in
    // tournament mode, as the host counts it there).
    side.SeasonGamesPlayed = side.TourneyGamesPlayed = std::int16_t(t.W + t.L);
    side.TeamIdx = t.teamIdx;
    side.TeamName = t.fullName;
    // The lists get their full length now, with default entries, because the records that follow
    // are stored by their number and not appended. A header announcing 14 batters gives slots 0 to
    // 13.
    side.Batters.assign(std::size_t(t.batters), BatterRecord{});
    side.Pitchers.assign(std::size_t(t.pitchers), PitcherRecord{});
    side.Lineups.edit().assign(std::size_t(t.lineups), LineupRecord{});
    // Otherwise both lists stay empty, as the fresh side has them.
    if (actualRows) {
        side.ActualStats.assign(std::size_t(t.actualBatting), ActualBattingUsage{});
        side.ActualPitchingStats.assign(std::size_t(t.actualPitching), ActualPitchingUsage{});
    }
}
} // namespace

namespace {
// The constructor and the destructor both go through this list, so each handler set is also
// removed. A code added here needs its own case in receive(), or it is taken for a saved lineup.
constexpr MessageCode kReceivedCodes[] = {MessageCode::S1, MessageCode::SLR, MessageCode::SBP, MessageCode::SYE,
    MessageCode::SVB, MessageCode::SHB, MessageCode::SVP, MessageCode::SHP, MessageCode::SVL, MessageCode::SHL,
    MessageCode::VLB, MessageCode::HLB, MessageCode::VLP, MessageCode::HLP, MessageCode::BLD, MessageCode::PLD,
    MessageCode::STN, MessageCode::LGS, MessageCode::TMS, MessageCode::RGD, MessageCode::RBD, MessageCode::RFD,
    MessageCode::RPD, MessageCode::RSD, MessageCode::Done};
} // namespace

StartupReceiver::StartupReceiver(Program& program, NetSession& session)
    : program_(program)
    , session_(session)
{
    // The handlers hold a pointer to this receiver, which is why the destructor has to take them
    // out of the session again.
    for (MessageCode code : kReceivedCodes)
        session.setHandler(code, [this](const Message& message, const QByteArray&) { handle(message); });
}

StartupReceiver::~StartupReceiver()
{
    for (MessageCode code : kReceivedCodes)
        session_.removeHandler(code);
}

void StartupReceiver::handle(const Message& message)
{
    // A host that goes on after a refused record is out of step: nothing more is stored.
    if (refused_)
        refuse(codeOf(message), 0, QStringLiteral("an earlier record was refused"));
    // The failure is remembered and then passed on, so the session still learns why the record was
    // refused.
    try {
        receive(message);
    } catch (const ProtocolFailure&) {
        refused_ = true;
        throw;
    }
}

void StartupReceiver::receive(const Message& message)
{
    // Done is dealt with before the message is read as a StartupRecord, since std::get throws when
    // a message holds another kind.
    if (codeOf(message) == MessageCode::Done) {
        receiveDone();
        return;
    }
    const StartupRecord& record = std::get<StartupRecord>(message);
    if (const auto page = pageOfCode(record.code)) {
        receivePageLine(*page, record);
        return;
    }
    switch (record.code) {
    case MessageCode::S1:
        receiveHeader(record);
        break;
    case MessageCode::SLR:
        receiveLeagueRules(record);
        break;
    case MessageCode::SBP:
        receiveBallpark(record);
        break;
    case MessageCode::SYE:
        receiveYearEffect(record);
        break;
    case MessageCode::SVB:
    case MessageCode::SHB:
        receiveBatter(record);
        break;
    case MessageCode::SVP:
    case MessageCode::SHP:
        receivePitcher(record);
        break;
    case MessageCode::VLB:
    case MessageCode::HLB:
        receiveActualBatting(record);
        break;
    case MessageCode::VLP:
    case MessageCode::HLP:
        receiveActualPitching(record);
        break;
    case MessageCode::RGD:
        receiveResumedGame(record);
        break;
    case MessageCode::RBD:
    case MessageCode::RFD:
    case MessageCode::RPD:
        receiveResumedLine(record);
        break;
    case MessageCode::RSD:
        receiveResumedSheet(record);
        break;
    // What is left of kReceivedCodes here is SVL and SHL, the saved lineups of the two sides.
    default:
        receiveLineup(record);
        break;
    }
}

// Asks the tally whether this record may come now and turns its objection into a refusal. A
// numbered record is faulted on field 1, one without a number on field 0. It stands before the
// storing in each method, so nothing is stored from a record the tally turns down.
void StartupReceiver::take(MessageCode code, int index)
{
    if (auto refused = tally_.take(code, index))
        refuse(code, index > 0 ? 1 : 0, *refused);
}

void StartupReceiver::showProgress(const QString& text)
{
    // The same text comes with each record of a group, so the window is told only when it changes:
    // 14 batters of one side make one call.
    if (text == shown_)
        return;
    shown_ = text;
    if (hooks.progress)
        hooks.progress(text);
}

void StartupReceiver::receiveHeader(const StartupRecord& record)
{
    showProgress(QStringLiteral("Receiving startup data from host - please wait ..  "));
    // Decoding and the tally both come before the first change, so a refused header leaves the
    // guest's game as it was.
    const StartupHeader h = accepted(decodeStartupHeader(record));
    take(MessageCode::S1);
    // The tally needs the header's counts before the first player arrives, because the decoders
    // ask it how many records of a code there are.
    tally_.setHeader(h);
    header_ = h;
    pictures_.emplace(program_.app.DataPath);
    // The time is taken once for the whole start-up, so its page files carry the same minute in
    // their names.
    pages_.emplace(program_.app.DataPath, hooks.now());
    // Without this, parts gathered under an earlier header would be put into the new game at Done.
    resumed_.reset();
    // Pages of an earlier host's season are not this game's.
    program_.net.GuestPages = {};
    const QString& dataPath = program_.app.DataPath;
    applyTeam(program_.game.Visitor, h.visitor, true, dataPath, h.actualRowsTravel());
    applyTeam(program_.game.Home, h.home, false, dataPath, h.actualRowsTravel());
    // The real-life lines are added to these totals one by one, so they have to start from zero.
    program_.game.ActualTeamAB = 0;
    program_.game.ActualTeamIPOuts = 0;
    program_.game.Visitor.PitchersTold = program_.game.Home.PitchersTold = RecordsTold::ByName;
    // These two have to follow applyTeam, which replaces the whole side and would wipe them out.
    program_.game.Home.Team.AnthemType = h.anthemType;
    program_.game.Home.Team.HomeDH = h.homeDH;
    PreGame& pregame = program_.pregame;
    pregame.GameParkID = h.parkID;
    pregame.GameDate = h.date;
    pregame.GameDayNbr = h.dayNbr;
    pregame.CurrentGameID = h.gameID;
    pregame.LeagueCount = h.leagueCount;
    pregame.SelectedEraID = h.eraID;
    pregame.ExhibitionGame = h.exhibition;
    pregame.SeriesStatusText = h.seriesText;
    // A game of its own this copy resumed before is not the one the host starts now.
    pregame.ResumingSavedGame = h.resume;
    program_.net.GuestTeamSide = QString(h.guestSide);
}

void StartupReceiver::receiveLeagueRules(const StartupRecord& record)
{
    showProgress(QStringLiteral("Receiving League Rules data from host - please wait ..  "));
    // The decoder is given the rules now in force along with the record, and the result replaces
    // them as a whole once the tally agrees.
    const LeagueRulesMessage m = accepted(decodeLeagueRules(record, program_.rules));
    take(MessageCode::SLR);
    tally_.setUseYearEffects(m.rules.UseYearEffects != 0);
    // The batters and pitchers are decoded by UseErrorRatings of these rules, so the rules have to
    // be in place before the first player.
    program_.rules = m.rules;
    program_.net.OpponentAutoClick = m.opponentAutoClick;
    // Uses the home club's DH setting that the header brought, so the header must already be
    // stored. A resumed game may replace the result at Done.
    program_.pregame.UseDH = gameUsesDH(m.rules, program_.game.Home.Team.HomeDH);
}

void StartupReceiver::receiveBallpark(const StartupRecord& record)
{
    showProgress(QStringLiteral("Receiving Ballpark data from host - please wait ..  "));
    // A reference to the ballpark's part of the game data: the assignment at the end replaces that
    // part and leaves the rest, such as the year effects, alone.
    BallparkData& park = program_.gameData;
    const BallparkData received = accepted(decodeBallpark(record, park, program_.app.DataPath));
    take(MessageCode::SBP);
    park = received;
}

void StartupReceiver::receiveYearEffect(const StartupRecord& record)
{
    showProgress(QStringLiteral("Receiving Year Effect data from host - please wait ..  "));
    // As with the ballpark, only the part of the game data that belongs to the year effects is
    // replaced.
    YearEffectData& era = program_.gameData;
    const YearEffectData received = accepted(decodeYearEffect(record, era));
    take(MessageCode::SYE);
    era = received;
}

void StartupReceiver::receiveBatter(const StartupRecord& record)
{
    showProgress(receivingText(record.code, "batting"));
    GameSide& side = isVisitors(record.code) ? program_.game.Visitor : program_.game.Home;
    if (!header_)
        take(record.code); // refused: no header yet
    // The pictures exist only once the header has been taken, which is why a missing header is
    // dealt with above and not left to the tally call below.
    const BatterMessage m
        = accepted(decodeBatter(record, tally_.countOf(record.code), program_.rules.UseErrorRatings, *pictures_));
    // Numbers start at 1 and slots at 0, so batter 1 goes to slot 0. The number must lie within
    // the header's count, as the list was given just that length.
    const std::size_t slot = std::size_t(m.index - 1);
    // Comes before the tally, so a player who is on the side twice is refused without his number
    // being marked as taken.
    checkNewPlayer(side.Batters, slot, m.batter.playerID, record.code);
    take(record.code, m.index);
    side.Batters[slot] = m.batter;
}

void StartupReceiver::receivePitcher(const StartupRecord& record)
{
    showProgress(receivingText(record.code, "pitching"));
    GameSide& side = isVisitors(record.code) ? program_.game.Visitor : program_.game.Home;
    if (!header_)
        take(record.code);
    const PitcherMessage m
        = accepted(decodePitcher(record, tally_.countOf(record.code), program_.rules.UseErrorRatings, *pictures_));
    const std::size_t slot = std::size_t(m.index - 1);
    // Looks through the pitchers alone: a player may be both among the batters and among the
    // pitchers of his side.
    checkNewPlayer(side.Pitchers, slot, m.pitcher.playerID, record.code);
    take(record.code, m.index);
    side.Pitchers[slot] = m.pitcher;
}

void StartupReceiver::receiveLineup(const StartupRecord& record)
{
    showProgress(receivingText(record.code, "lineup"));
    GameSide& side = isVisitors(record.code) ? program_.game.Visitor : program_.game.Home;
    // Before the header no list has been sized for this game, so there would be no right place for
    // the lineup.
    if (!header_)
        take(record.code);
    const SavedLineupMessage m = accepted(decodeSavedLineup(record, tally_.countOf(record.code)));
    take(record.code, m.index);
    side.Lineups.edit(std::size_t(m.index - 1)) = m.lineup;
}

void StartupReceiver::receiveActualBatting(const StartupRecord& record)
{
    showProgress(receivingText(record.code, "actual batting"));
    GameSide& side = isVisitors(record.code) ? program_.game.Visitor : program_.game.Home;
    if (!header_)
        take(record.code);
    const ActualBattingMessage m = accepted(decodeActualBatting(record, tally_.countOf(record.code)));
    take(record.code, m.index);
    side.ActualStats[std::size_t(m.index - 1)] = m.line;
    // One total for both sides: a visitor's line of 500 AB and a home line of 450 make 950. The
    // tally is asked first, so a line it refuses does not count.
    program_.game.ActualTeamAB += m.line.AB;
}

void StartupReceiver::receiveActualPitching(const StartupRecord& record)
{
    showProgress(receivingText(record.code, "actual pitching"));
    GameSide& side = isVisitors(record.code) ? program_.game.Visitor : program_.game.Home;
    if (!header_)
        take(record.code);
    const ActualPitchingMessage m = accepted(decodeActualPitching(record, tally_.countOf(record.code)));
    take(record.code, m.index);
    side.ActualPitchingStats[std::size_t(m.index - 1)] = m.line;
    // Adds up the outs of both sides' pitching lines in the same way, from the zero the header
    // set.
    program_.game.ActualTeamIPOuts += m.line.IPOuts;
}

void StartupReceiver::receivePageLine(GuestReportPage page, const StartupRecord& record)
{
    showProgress(pageProgressText(page));
    // Page lines have no number, so they are tallied by code alone, and the file keeps them in the
    // order they arrive.
    take(record.code);
    if (record.fields.size() != 1)
        refuse(record.code, 1, QStringLiteral("wrong field count"));
    QString error;
    bool diskRefused = false;
    const auto written = pages_->append(page, record.fields.front(), error, &diskRefused);
    // A refusal by the disk is the guest's own trouble and not a bad record, so the failure keeps
    // a fixed reason and carries the file and cause in a text of its own. Other refusals, such as
    // a page that grows too large, put the error into the reason.
    if (!written && diskRefused)
        throw ProtocolFailure(
            {QString::fromLatin1(codeText(record.code)), 1, QStringLiteral("page not written"), error});
    if (!written)
        refuse(record.code, 1, QStringLiteral("page not written: %1").arg(error));
    // Set from the page's first line on, so the name is known as soon as the file has something in
    // it.
    program_.net.GuestPages[std::size_t(page)] = *written;
}

namespace {
// The player a box-score line names must be one of the side's, of the kind the line says.
bool onSide(const GameSide& side, qint32 playerID, const QString& playerType)
{
    const auto named = [&](const auto& players) {
        return std::any_of(
            players.begin(), players.end(), [&](const auto& player) { return player.playerID == playerID; });
    };
    // "P" looks among the pitchers; any other type, an empty one included, looks among the
    // batters.
    return playerType == QLatin1String("P") ? named(side.Pitchers) : named(side.Batters);
}
} // namespace

void StartupReceiver::receiveResumedGame(const StartupRecord& record)
{
    showProgress(QStringLiteral("Receiving Resumed Game data from host - please wait ..  "));
    if (!header_)
        take(record.code);
    const ResumedGameMessage m = accepted(decodeResumedGame(record, *header_));
    // The state lines are read into a throwaway game first, just to find a fault in them now. The
    // guest's real game gets them at Done, when a refusal would come too late.
    GameState scratch;
    const GameStateLinesRead lines = ReadGameStateLines(m.stateLines, scratch);
    if (!lines.read)
        refuse(record.code, 92, lines.fault);
    for (Side side : BothSides) {
        // A new set for each side, so a pitcher may rest only once on his side, and he must be one
        // of that side's pitchers.
        std::set<qint32> seen;
        for (const RestingPitcherEntry& resting : m.resting[side == Side::Visitor ? 0 : 1])
            if (!onSide(program_.game.side(side), resting.playerID, QStringLiteral("P"))
                || !seen.insert(resting.playerID).second)
                refuse(record.code, 92, QStringLiteral("not a pitcher of the side, or twice"));
    }
    take(record.code);
    // Visitors first, then for each side the batting, fielding and pitching lines. The tally has
    // to know them before the first line, to tell which line numbers may come.
    std::array<std::array<int, 3>, 2> counts{};
    for (std::size_t s = 0; s < 2; ++s)
        counts[s] = {m.sides[s].batterLines, m.sides[s].fielderLines, m.sides[s].pitcherLines};
    tally_.setResumedCounts(counts);
    // Any earlier parts are thrown away and the lists sized afresh, ready for the lines by number.
    resumed_.emplace();
    resumed_->sizeFrom(m);
}

void StartupReceiver::receiveResumedLine(const StartupRecord& record)
{
    const MessageCode code = record.code;
    showProgress(code == MessageCode::RBD
            ? QStringLiteral("Receiving Resumed Game box score data from host - please wait ..  ")
            : code == MessageCode::RFD
            ? QStringLiteral("Receiving Resumed Game fielding data from host - please wait ..  ")
            : QStringLiteral("Receiving Resumed Game pitching stats data from host - please wait ..  "));
    const auto place = [&](Side side, int line, bool known) {
        if (!known)
            refuse(code, 4, QStringLiteral("not a player of the side"));
        if (auto refused = tally_.takeLine(code, side == Side::Visitor, line))
            refuse(code, 2, *refused);
        return std::pair{side == Side::Visitor ? 0u : 1u, std::size_t(line - 1)};
    };
    const GameState& game = program_.game;
    if (code == MessageCode::RBD) {
        const auto m = accepted(decodeResumedBatting(record));
        const auto [s, i] = place(m.side, m.line, onSide(game.side(m.side), m.entry.PlayerID, m.entry.PlayerType));
        // Storing relies on the state record having come first, since resumed_ and the length of
        // its lists come from there.
        resumed_->batting[s][i] = m.entry;
    } else if (code == MessageCode::RFD) {
        const auto m = accepted(decodeResumedFielding(record));
        const auto [s, i] = place(m.side, m.line, onSide(game.side(m.side), m.entry.PlayerID, m.entry.PlayerType));
        resumed_->fielding[s][i] = m.entry;
    } else {
        const auto m = accepted(decodeResumedPitching(record));
        const GameSide& side = game.side(m.side);
        // Zero up to the number of pitchers passes: with 12 pitchers on the side, 0 to 12 is
        // accepted and 13 refused.
        if (m.entry.StarterRecordIdx > side.Pitchers.size())
            refuse(code, 20, QStringLiteral("no such pitcher record"));
        const auto [s, i] = place(m.side, m.line, onSide(side, m.entry.PitcherID, QStringLiteral("P")));
        resumed_->pitching[s][i] = m.entry;
    }
}

void StartupReceiver::receiveResumedSheet(const StartupRecord& record)
{
    showProgress(QStringLiteral("Receiving Resumed Game score sheet data from host - please wait ..  "));
    ResumedSheetSection m = accepted(decodeResumedSheet(record));
    // The grid's number is put to the tally before it serves as an index into the five sheets.
    if (auto refused = tally_.takeSheet(m.grid))
        refuse(record.code, 1, *refused);
    resumed_->sheet[std::size_t(m.grid)] = std::move(m.cells);
}

void StartupReceiver::receiveDone()
{
    // Comes first, so a Done the tally turns down neither marks the start-up as finished nor
    // touches the game.
    take(MessageCode::Done);
    finished_ = true;
    GameState& game = program_.game;
    if (resumed_) {
        // Waits until now because it needs both the complete parts and the sides' saved lineups,
        // which it may lengthen. A new game has no parts and skips this whole block.
        applyResumedGame(game, *resumed_);
        // A new game reads the charts it plays with as its screen opens; a resumed one as it is
        // read back, which on the guest is now: the same shipped tables as the host's.
        LoadPlayCharts(*program_.CommonDb, program_.gameData, program_.rules.UseYellowXInjuryChart != 0);
        LoadGamePlaySounds(*program_.CommonDb, program_.gameData);
        // The host resumes with the DH its saved game had, whatever its league's rule says now.
        if (resumed_->state.useDH)
            program_.pregame.UseDH = *resumed_->state.useDH;
    }
    // On the guest people manage both sides; the settings keep their own roles.
    game.Roles = ManagerRoles::all(false);
    program_.pregame.PlayToActive = false;
    // True for a resumed game only, by the flag the header brought.
    game.InGameLineupChange = program_.pregame.ResumingSavedGame;
    program_.net.InternetControl = QStringLiteral("G");
    // Told last, so that whoever listens finds the game complete.
    if (hooks.finished)
        hooks.finished();
}
