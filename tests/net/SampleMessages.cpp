/*
 * Builds one valid message for each code in the catalogue, with fixed values so that every call
 * gives the same result. The catalogue entry's form decides the path: record codes get generated
 * field texts, and the rest go through a switch that fills the matching message type. Some texts
 * carry commas, percent signs, a tab or a non-ASCII letter, so a round trip also exercises the
 * escaping.
 */
#include "SampleMessages.h"

namespace {

// Fills the fields with "f1", "f2" and so on, each different, so that a swapped or lost field
// shows up in a comparison. The number of fields comes from the catalogue, except for RSD, which
// gets 3 + 3 * 2 = 9.
StartupRecord record(MessageCode code)
{
    const CatalogueEntry& entry = catalogueEntry(code);
    StartupRecord r{code};
    int count = entry.fieldCount;
    if (code == MessageCode::RSD)
        count = 3 + 3 * 2; // one section of one row and two columns
    for (int i = 1; i <= count; ++i)
        r.fields.push_back(QStringLiteral("f%1").arg(i));
    if (code == MessageCode::BLD)
        r.fields[0] = QStringLiteral("<td align=\"right\">1,234</td>\t100%");
    if (code == MessageCode::SVB)
        r.fields[1] = QStringLiteral("O'Neil, Paul");
    // Appended, not replaced, so this record has one field more than the catalogue's count.
    if (code == MessageCode::RGD)
        r.fields.push_back(QStringLiteral("RunsByInningCount=12"));
    return r;
}

// Slot values run from -3 to 5 and so cover negative, zero and positive numbers; player ids run
// from 1000 to 1008.
LineupMessage lineup(QChar side)
{
    LineupMessage m;
    m.side = side;
    m.index = 3;
    m.lineupID = 57;
    for (int i = 0; i < 9; ++i) {
        m.battingSlots[std::size_t(i)].playerID = 1000 + i;
        m.battingSlots[std::size_t(i)].position = i == 0 ? QStringLiteral("CF") : QStringLiteral("1 ");
        m.battingSlots[std::size_t(i)].playerType = i == 8 ? QStringLiteral("P") : QStringLiteral("B");
        m.battingSlots[std::size_t(i)].slotValue = qint16(-3 + i);
    }
    // Slot 4 becomes an empty one, with id 0 and a blank type, but keeps its position "1 " and its
    // slot value of 1.
    m.battingSlots[4].playerID = 0;
    m.battingSlots[4].playerType = QStringLiteral(" ");
    m.playerIDP = 2001;
    return m;
}

} // namespace

Message sampleMessage(MessageCode code)
{
    using C = MessageCode;
    const CatalogueEntry& entry = catalogueEntry(code);
    if (entry.form == MessageForm::Record)
        return record(code);
    switch (code) {
    case C::OK:
        return Hello{kProtocolVersion};
    case C::GPR: {
        PlayResult m;
        m.chartRoll = 27;
        m.sheet = QStringLiteral("BBSO");
        m.tensDie = 2;
        m.unitDie1 = 3;
        m.unitDie2 = 4;
        m.narrativePct = 100;
        m.animationPct = 55;
        m.coverFielderPct = 51;
        m.fieldingRoll = 39;
        m.outfielderPct = 76;
        m.mdThrowPct = 50;
        m.reservedPct = 1;
        m.runnerPct = 75;
        m.errorColumn = 5;
        m.errorChanceRoll = 17;
        m.errorKindRoll = 10;
        m.modifier = QStringLiteral("SO");
        m.runnerChoice = QStringLiteral("B");
        return m;
    }
    case C::GSR: {
        SanityResult m;
        m.sheet = QStringLiteral("P");
        m.halfInning = QLatin1Char('H');
        m.inning = 31;
        m.outs = 2;
        m.batterUp = 4;
        m.runnerOnFirst = 3;
        m.runnerOnThird = 1;
        m.pitcherTired = true;
        m.halfInningRuns = 2;
        m.visitorRuns = 10;
        m.visitorHits = 15;
        m.homeRuns = 11;
        m.homeHits = 12;
        m.homeErrors = 3;
        return m;
    }
    case C::GDV:
        return DefensiveDecisionMessage{QLatin1Char('V'), QStringLiteral("DP"), true};
    case C::GDH:
        return DefensiveDecisionMessage{QLatin1Char('H'), QStringLiteral("G"), false};
    case C::GBR:
        return BaseRunners{3, 0, 1};
    case C::GBT:
        return SheetChoice{C::GBT, 3, QStringLiteral("Z")};
    case C::GSB:
        return SheetChoice{C::GSB, 18, QStringLiteral("H")};
    case C::GMD:
        return SheetChoice{C::GMD, 6, QString()};
    case C::LCC:
        return LineupChangesMessage{{3, 10}};
    case C::LVL:
        return lineup(QLatin1Char('V'));
    case C::LHL:
        return lineup(QLatin1Char('H'));
    case C::CG:
        return TextMessageFields{code, QStringLiteral("Opponent has issued intentional walk")};
    case C::CL:
        return TextMessageFields{code, QStringLiteral("Ready, when you are: 100% sure")};
    case C::CW:
        // The sender must escape the percent sign here, or "%41" would be unescaped to "A" on
        // arrival.
        return TextMessageFields{code, QStringLiteral("Nice catch,, really %41 \u00e9")};
    case C::QG:
        return TextMessageFields{code, QStringLiteral("Opponent has quit session.")};
    // Codes without a case are taken to have no fields. A new code that carries fields and is not
    // a record needs its own case above, or its sample will be a bare message.
    default:
        return BareMessage{code};
    }
}

// The samples come in catalogue order, so a new catalogue entry is picked up without a change
// here.
std::vector<Message> sampleMessages()
{
    std::vector<Message> all;
    for (const CatalogueEntry& entry : catalogue())
        all.push_back(sampleMessage(entry.code));
    return all;
}
