// Every key the engine narrates is one of the table's: the keys written in the engine's code, the
// keys the fielding-play mapper gives each result, and the manager-decision chart's outcomes.
#include "NarrativeFixture.h"

#include "game/narrative/NarrativeTable.h"
#include "game/play/FieldingPlay.h"
#include "game/running/MgrDecisionSheet.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>

using namespace narrativetest;

namespace {

// Makes sure that the keys events are told under are in the narrative table. One test reads the
// game's .cpp sources while it runs and takes the quoted keys out of the calls that tell events.
// The other two run the manager-decision chart and the fielding-play mapper, where the key depends
// on the result. Each key found is looked up with findNarrativeEvent. The sources are reached
// through TARQUEL_SOURCE_DIR, so the source tree must be present where the test runs.
QStringList literalsIn(const QString& text)
{
    static const QRegularExpression literal(QStringLiteral("\"([^\"]*)\""));
    QStringList found;
    for (const QRegularExpressionMatch& m : literal.globalMatch(text))
        found << m.captured(1);
    return found;
}

// The keys the game's code hands the narrative in so many words: through Narrate, and as the
// narratives a throw sets and tells.
std::map<QString, QString> keysWrittenInTheEngine()
{
    // Each pattern captures the arguments up to the closing semicolon, over several lines if need
    // be, so both keys of a conditional are found: Narrate(engine, out ? "A" : "B"); gives A and
    // B. A new way of telling events needs a pattern here, or its keys go unchecked.
    static const QRegularExpression calls[] = {
        QRegularExpression(QStringLiteral(R"(\bNarrate\(\s*\w+\s*,([^;]*)\)\s*;)")),
        QRegularExpression(QStringLiteral(R"(\bnarratives\.(?:set|narrate)\(([^;]*)\)\s*;)")),
        QRegularExpression(QStringLiteral(R"(\bsetForWords\(([^;]*)\)\s*;)")),
    };
    std::map<QString, QString> keys; // key -> the file that writes it
    QDirIterator files(QStringLiteral(TARQUEL_SOURCE_DIR "/game"), {QStringLiteral("*.cpp")}, QDir::Files,
        QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString path = files.next();
        // Files whose names start with Narrative are passed over, so literals in their calls do
        // not count as the engine's keys.
        if (QFileInfo(path).fileName().startsWith(QLatin1String("Narrative")))
            continue;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString source = QString::fromUtf8(file.readAll());
        // emplace keeps the first entry for a key, so a key written in several files is reported
        // under the first one read.
        for (const QRegularExpression& call : calls)
            for (const QRegularExpressionMatch& m : call.globalMatch(source))
                for (const QString& key : literalsIn(m.captured(1)))
                    keys.emplace(key, QFileInfo(path).fileName());
    }
    return keys;
}

// Gives the mapper test its engine and view. The tests without a fixture use another suite name,
// because GoogleTest does not allow TEST and TEST_F in one suite.
class NarrativeKeys : public NarrativeFixture { };

} // namespace

TEST(NarrativeKeysInTheCode, EveryKeyTheEngineWritesIsInTheTable)
{
    const std::map<QString, QString> keys = keysWrittenInTheEngine();
    // These keys must turn up in the scan. Otherwise a wrong path or a pattern that matches
    // nothing would leave the map empty, and the loop below would pass without checking a key.
    for (const char* known : {"PitcherThrow", "PitcherResult", "RunsScored", "EndOfInning", "LineupChange", "MDPlay",
             "OutIsError", "YearResultGreenK", "PitcherResultReduced"})
        EXPECT_EQ(keys.count(QLatin1String(known)), 1u) << known << " is found where the engine tells it";
    for (const auto& [key, file] : keys)
        EXPECT_TRUE(findNarrativeEvent(key)) << '"' << key.toStdString() << "\" of " << file.toStdString();
}

TEST(NarrativeKeysInTheCode, EveryManagerDecisionOutcomeHasItsKey)
{
    // Tries each text with each colour, nine pairs in all. An empty outcome has no key and is
    // passed over; the others are looked up with MD in front, so Play would become MDPlay.
    for (const char* text : {"", "*", "E"})
        for (std::uint32_t colour : {ChartColour::Green, ChartColour::Red, ChartColour::White}) {
            const QString outcome = mgrDecisionOutcome(QLatin1String(text), colour);
            if (!outcome.isEmpty())
                EXPECT_TRUE(findNarrativeEvent(QStringLiteral("MD") + outcome)) << outcome.toStdString();
        }
}

TEST_F(NarrativeKeys, TheFieldingPlayMapperTellsKeysOfTheTable)
{
    const struct {
        const char* code;
        const char* sheet;
        const char* errorCode;
    } plays[] = {
        {"G", "B", ""},
        {"G*", "P", ""},
        {"FC", "B", ""},
        {"DP", "B", ""},
        {"F", "B", ""},
        {"SF", "B", ""},
        {"(SF)", "B", ""},
        {"(F)", "B", ""},
        {"1", "B", ""},
        {"1+", "P", ""},
        {"(1)", "B", ""},
        {"(1+)", "B", ""},
        {"1*", "B", ""},
        {"2", "B", ""},
        {"2*", "B", ""},
        {"(2)", "B", ""},
        {"3", "B", ""},
        {"HR", "B", ""},
        {"E", "P", "E"},
        {"E", "B", "E+"},
        {"E", "B", "E++"},
        {"E", "B", "ED"},
    };
    // Each play runs with animation off and on, because the setting changes how many events a home
    // run tells.
    for (const auto& p : plays)
        for (int animation : {0, -1}) {
            program.settings.GameAnimation = std::int16_t(animation);
            play() = Play{};
            play().Dice = playtest::quietDice();
            play().ResultCode = play().FieldingPlayCode = QLatin1String(p.code);
            play().SheetCode = chartSheetOfCode(QLatin1String(p.sheet)).value();
            play().ErrorCode = QLatin1String(p.errorCode);
            // The view gathers keys and texts over the whole test, so both are cleared to let the
            // count below cover one play.
            view->keys.clear();
            view->told.clear();
            SetFieldingPlay(*engine);
            // A play tells two events, except a home run with animation on, which tells one.
            EXPECT_EQ(view->keys.size(), p.code == QLatin1String("HR") && animation != 0 ? 1 : 2)
                << p.code << " on " << p.sheet << ": " << view->keys.join(' ').toStdString();
            for (const QString& key : view->keys)
                EXPECT_TRUE(findNarrativeEvent(key))
                    << '"' << key.toStdString() << "\" for " << p.code << " on " << p.sheet;
            for (const QString& text : view->told)
                EXPECT_NE(text, "\r\n") << p.code << " on " << p.sheet << " leaves an empty line";
        }
}
