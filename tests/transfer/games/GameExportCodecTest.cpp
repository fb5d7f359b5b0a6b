// The export files' line format: every field kind written and read back, the items as the files
// carry them, and the strict reader's refusals.
#include "ExportRecordSamples.h"

#include <gtest/gtest.h>

#include <set>

namespace game_export_codec_tests {
namespace {

using namespace export_samples;

// The file bytes go through `read` and the records that come back are compared one by one with
// those written. An ASSERT here ends just this helper, so the calling test goes on to its next
// record type.
template <class Record>
void expectRoundTrip(
    const std::vector<Record>& records, const QByteArray& file, ExportFileRead<Record> (*read)(const QByteArray&))
{
    const ExportFileRead<Record> back = read(file);
    // The message after << is built only when the assertion fails, so the fault is dereferenced
    // only when there is one.
    ASSERT_FALSE(back.fault) << back.fault->describe().toStdString();
    // The loop below indexes both lists by the written count, so a short result has to stop here
    // first.
    ASSERT_EQ(back.records.size(), records.size());
    for (std::size_t i = 0; i < records.size(); ++i)
        EXPECT_EQ(differences(records[i], back.records[i]), QStringList()) << "record " << i;
}

TEST(GameExportCodec, EveryFieldOfEveryRecordReadsBackAsWritten)
{
    ScheduleExportRecord game = sampleGame(7, QStringLiteral("09/30/1985"));
    // The comma and the quotes inside the name must not end the item, and the accented letters
    // take more than one byte in UTF-8.
    game.ResultsFile1 = QStringLiteral("Box \"Score\", Montréal@Saint-Étienne 7.htm");
    game.ResultsFile2 = QStringLiteral("ScoreSheet 東京7.htm");
    // 2147483647 and 32767 are the largest signed values of 32 and 16 bits, and 255 the largest
    // unsigned byte, so a field read into too narrow a type would come back changed.
    ScheduleExportRecord extreme = sampleGame(2147483647, QStringLiteral("12/31/1999"));
    extreme.VisitorTeamIndex = 2147483647;
    extreme.VisitorAB = 32767;
    extreme.HomeScore = 255;
    extreme.LosersBracket = true;
    expectRoundTrip<ScheduleExportRecord>(
        {game, extreme}, fileOf<ScheduleExportRecord>({game, extreme}), readScheduleExportFile);

    BatterExportRecord batter = sampleLine<BatterExportRecord>(7, game.GameDate, QStringLiteral("MON"), 3);
    batter.InjuryDate = QStringLiteral("09/30/1985");
    // A text that is one double quote is the hardest case for the quoting: doubled and enclosed,
    // it stands in the file as four quotes in a row.
    batter.Position = QStringLiteral("\"");
    batter.InjuredDaysRemaining = -32768;
    batter.TourneyGame = 1;
    // The team code here is three characters long, within the reader's limit, yet holds both the
    // separator and the quote. The unset position and injury date are written as an empty pair of
    // quotes.
    BatterExportRecord pinchHitter = sampleLine<BatterExportRecord>(7, game.GameDate, QStringLiteral("A,\""), 4);
    pinchHitter.Position = QString();
    pinchHitter.InjuryDate = QString();
    expectRoundTrip<BatterExportRecord>(
        {batter, pinchHitter}, fileOf<BatterExportRecord>({batter, pinchHitter}), readBatterExportFile);

    // ÉTS is three characters but four bytes in UTF-8, so it reads back only if the code's length
    // is counted in characters.
    PitcherExportRecord pitcher = sampleLine<PitcherExportRecord>(7, game.GameDate, QStringLiteral("ÉTS"), 5);
    pitcher.Position = QStringLiteral("B");
    pitcher.PitchedOnDay = -1;
    expectRoundTrip<PitcherExportRecord>({pitcher}, fileOf<PitcherExportRecord>({pitcher}), readPitcherExportFile);
}

// The round trip would still pass if writer and reader shared a wrong order, so this test compares
// the written lines with literal text and fixed positions.
TEST(GameExportCodec, LinesCarryTheItemsInTheirFileOrder)
{
    ScheduleExportRecord game;
    game.GameID = 12;
    game.GameDate = QStringLiteral("04/08/1985");
    game.VisitorTeamIndex = 3;
    game.HomeTeamIndex = 4;
    game.VisitorScore = 5;
    // Several values here equal the number of their item counted from 1: 48 is item 48, found at
    // index 47 after the split, and 50 is item 50 at index 49. A field that slipped by one place
    // would show at once.
    game.VisitorGreatDefensivePlays = 48;
    game.VisitorOpponentSB = 50;
    game.DivGame = 1;
    // A plain split at commas is enough because no text in this record contains one.
    const QStringList items = exportLine(game).split(QLatin1Char(','));
    ASSERT_EQ(items.size(), ScheduleExportItems);
    // Numbers stand bare and texts in quotes, and the two result file names left unset, items 8
    // and 9, still take their places as empty quotes.
    EXPECT_EQ(items.mid(0, 9).join(u','), QStringLiteral("12,\"04/08/1985\",3,4,5,0,0,\"\",\"\""));
    EXPECT_EQ(items[47], QStringLiteral("48"));
    EXPECT_EQ(items[49], QStringLiteral("50"));
    EXPECT_EQ(items[84], QStringLiteral("1"));
    // Outside tournament mode the bracket items are zero and the losers' flag false.
    EXPECT_EQ(items.mid(94).join(u','), QStringLiteral("0,0,0,0,0,#FALSE#\r\n"));

    BatterExportRecord batter;
    batter.GameID = 12;
    batter.GameDate = QStringLiteral("04/08/1985");
    batter.TeamID = QStringLiteral("BOS");
    batter.PlayerID = 77;
    batter.R = 1;
    batter.AB = 4;
    batter.Doubles = 2;
    batter.TourneyGame = 1;
    // Counted from 1, R is item 5, AB item 8 and Doubles item 11; the zeros between them are
    // fields left at their defaults.
    EXPECT_TRUE(exportLine(batter).startsWith(QStringLiteral("12,\"04/08/1985\",77,\"BOS\",1,0,0,4,0,0,2,0,")))
        << exportLine(batter).toStdString();
    EXPECT_TRUE(exportLine(batter).endsWith(QStringLiteral(",0,1\r\n")));

    PitcherExportRecord pitcher;
    pitcher.Position = QStringLiteral("a\"b");
    pitcher.OppHBP = 17;
    pitcher.WP = 18;
    pitcher.W = 22;
    const QStringList pitcherItems = exportLine(pitcher).split(QLatin1Char(','));
    ASSERT_EQ(pitcherItems.size(), PitcherExportItems);
    EXPECT_EQ(pitcherItems[16], QStringLiteral("17"));
    EXPECT_EQ(pitcherItems[17], QStringLiteral("18"));
    EXPECT_EQ(pitcherItems[21], QStringLiteral("22"));
    // A quote inside a text is doubled and the whole enclosed in quotes, so a"b takes six
    // characters in the file.
    EXPECT_EQ(pitcherItems[45], QStringLiteral("\"a\"\"b\""));
}

TEST(GameExportCodec, TextWithALineBreakIsNotWritten)
{
    BatterExportRecord batter
        = sampleLine<BatterExportRecord>(1, QStringLiteral("04/08/1985"), QStringLiteral("BOS"), 1);
    // A line break is what separates records, so the writer throws for a text that holds one and
    // no line is produced.
    batter.Position = QStringLiteral("\r\n");
    EXPECT_THROW(exportLine(batter), std::invalid_argument);
}

// A valid batter line with item `item` (from 1) replaced by `text`.
QByteArray batterLineWith(int item, const QString& text)
{
    const BatterExportRecord batter
        = sampleLine<BatterExportRecord>(1, QStringLiteral("04/08/1985"), QStringLiteral("BOS"), 1);
    // The two characters of the line end come off before the split and go back on after the join.
    // Otherwise replacing the last item, 57, would take the line end away with it.
    QStringList items = exportLine(batter).chopped(2).split(QLatin1Char(','));
    items[item - 1] = text;
    return (items.join(u',') + QStringLiteral("\r\n")).toUtf8();
}

TEST(GameExportCodec, TheReaderRefusesEveryItemOutsideItsKind)
{
    // `text` goes into the line exactly as given, quotes included, so a case can also get the
    // quoting wrong. Numbers have a single accepted spelling: 05, +5, -0 and a trailing space are
    // refused although their value would fit. Dates must exist in the calendar, as 02/30 shows,
    // and the range cases sit one step past a limit, such as 32768 against 32767.
    const struct {
        int item;
        const char* text;
        const char* why;
    } cases[] = {
        {1, "0", "outside 1 to 2147483647"},
        {1, "2147483648", "outside"},
        {1, "+5", "whole number"},
        {1, "05", "whole number"},
        {1, "-0", "whole number"},
        {1, "1 ", "whole number"},
        {1, "", "whole number"},
        {1, "\"5\"", "whole number"},
        {2, "\"13/01/1985\"", "date"},
        {2, "\"4/8/1985\"", "date"},
        {2, "\"02/30/1985\"", "date"},
        {2, "04/08/1985", "double quotes"},
        {3, "-1", "outside 0 to"},
        {4, "\"BOSX\"", "team code"},
        {4, "\"\"", "team code"},
        {8, "-1", "outside 0 to 32767"},
        {8, "32768", "outside"},
        {8, "#TRUE#", "whole number"},
        {44, "\"04/08/1985X\"", "injury date"},
        {45, "-32769", "outside -32768 to 32767"},
        {48, "\"SSS\"", "position"},
        {48, "\"S\tS\"", "control character"},
        {57, "2", "outside 0 to 1"},
    };
    for (const auto& c : cases) {
        const auto read = readBatterExportFile(batterLineWith(c.item, QString::fromUtf8(c.text)));
        ASSERT_TRUE(read.fault) << c.item << " " << c.text;
        // A fault comes with an empty record list, so a caller cannot pick up part of a refused
        // file.
        EXPECT_TRUE(read.records.empty());
        EXPECT_EQ(read.fault->line, 1);
        EXPECT_EQ(read.fault->item, c.item) << c.text;
        EXPECT_TRUE(read.fault->what.contains(QLatin1String(c.why))) << read.fault->describe().toStdString();
    }
}

TEST(GameExportCodec, TheReaderRefusesBrokenLinesAndResultFilesOutsideTheFolder)
{
    const ScheduleExportRecord game = sampleGame(3, QStringLiteral("04/08/1985"));
    const QByteArray good = exportLine(game).toUtf8();
    // The changed name goes through the writer, which quotes it correctly and does not object to
    // it; the refusal tested below is the reader's.
    const auto withResultFile = [&](const char* name) {
        ScheduleExportRecord changed = game;
        changed.ResultsFile1 = QString::fromUtf8(name);
        return exportLine(changed).toUtf8();
    };
    // Item 0 marks a fault of the line as a whole, item 8 the first result file. An empty second
    // line is not skipped: it counts as a line of 1 item. The text 3,"04/08/1985" is 14 characters
    // long, so mid(14) resumes at the comma after the date and the cases with broken quotes damage
    // nothing else.
    const struct {
        QByteArray file;
        int line;
        int item;
        const char* why;
    } cases[] = {
        {good + good.left(good.lastIndexOf(',')) + "\r\n", 2, 0, "99 items, 100 were expected"},
        {good + "\r\n", 2, 0, "1 items"},
        {good.left(good.size() - 2) + ",0\r\n", 1, 0, "101 items"},
        {good.left(30) + "\r" + good.mid(30), 1, 0, "carriage return"},
        {"3,\"04/08/1985\"x" + good.mid(14), 1, 0, "after the closing quote"},
        {"3,\"04/08/1985" + good.mid(14), 1, 0, "closing quote"},
        {"3,0\"4/08/1985\"" + good.mid(14), 1, 0, "double quote outside"},
        {withResultFile("../BoxScore3.htm"), 1, 8, "bare file name"},
        {withResultFile("Game Results\\BoxScore3.htm"), 1, 8, "bare file name"},
        {withResultFile(".."), 1, 8, "bare file name"},
        {withResultFile(QByteArray(256, 'x').constData()), 1, 8, "bare file name"},
    };
    for (const auto& c : cases) {
        const auto read = readScheduleExportFile(c.file);
        ASSERT_TRUE(read.fault) << c.why;
        EXPECT_EQ(read.fault->line, c.line) << c.why;
        EXPECT_EQ(read.fault->item, c.item) << c.why;
        EXPECT_TRUE(read.fault->what.contains(QLatin1String(c.why))) << read.fault->describe().toStdString();
    }
    // An empty name is accepted, since a game may come without a result file.
    EXPECT_EQ(readScheduleExportFile(withResultFile("")).fault, std::nullopt);
}

TEST(GameExportCodec, FilesReadAsUtf8OrWindows1252WithEitherLineEnd)
{
    // An empty file is no fault at this level; that a schedule must hold a game is checked when
    // the three files are read together.
    EXPECT_TRUE(readPitcherExportFile(QByteArray()).records.empty());
    EXPECT_FALSE(readPitcherExportFile(QByteArray()).fault);

    PitcherExportRecord pitcher
        = sampleLine<PitcherExportRecord>(2, QStringLiteral("04/08/1985"), QStringLiteral("MÉX"), 9);
    QByteArray utf8 = exportLine(pitcher).toUtf8();
    utf8.chop(2); // the last line without its end
    // The first line now ends in a bare line feed and the second has no end at all, and both must
    // count as lines.
    auto read = readPitcherExportFile(utf8 + "\n" + utf8);
    ASSERT_FALSE(read.fault) << read.fault->describe().toStdString();
    ASSERT_EQ(read.records.size(), 2u);
    EXPECT_EQ(read.records[1].TeamID, QStringLiteral("MÉX"));

    // The same line from an older copy: 0x80 is the euro sign and É one byte.
    QByteArray windows = utf8;
    // After the M, byte 0x80 cannot begin a character in UTF-8, so the file is not valid UTF-8 and
    // is read as Windows-1252. The three bytes then give the three characters M€É.
    windows.replace("M\xC3\x89X", "M\x80\xC9");
    read = readPitcherExportFile(windows);
    ASSERT_FALSE(read.fault) << read.fault->describe().toStdString();
    EXPECT_EQ(read.records[0].TeamID, QStringLiteral("M€É"));

    // Undefined in Windows-1252, so a control character, which no text may hold.
    windows.replace("M\x80\xC9", "M\x81X");
    read = readPitcherExportFile(windows);
    ASSERT_TRUE(read.fault);
    EXPECT_EQ(read.fault->item, 4);
}

TEST(GameExportCodec, FaultsNameTheFileLineAndItem)
{
    EXPECT_EQ((ExportFileFault{QStringLiteral("ZOLT Batter Export.txt"), 3, 8, QStringLiteral("AB"),
                   QStringLiteral("a whole number was expected, found \"x\"")})
                  .describe(),
        QStringLiteral("ZOLT Batter Export.txt, line 3, item 8 (AB): a whole number was expected, found \"x\""));
    // With line and item both 0, the description leaves those parts out and gives just the file
    // and the reason.
    EXPECT_EQ(
        (ExportFileFault{QStringLiteral("ZOLT Batter Export.txt"), 0, 0, {}, QStringLiteral("the file is missing")})
            .describe(),
        QStringLiteral("ZOLT Batter Export.txt: the file is missing"));
}

// A player's injury days in the player-state file (a copy's own): none below 0 or beyond a season's
// days, and those still to serve no further from 0 than that (below 0 is what the posting leaves
// of an injury served with days to spare), the fault naming the game and the player.
TEST(GameExportCodec, InjuryDaysOutsideASeasonAreRefusedWithTheGameAndThePlayer)
{
    PlayerStateExportRecord state;
    state.GameID = 7;
    state.GameDate = QStringLiteral("09/30/1985");
    state.TeamID = QStringLiteral("BOS");
    state.PlayerType = QStringLiteral("B");
    state.PlayerID = 123;
    const struct {
        std::int16_t days;
        std::int16_t remaining;
        const char* fault; // none when the line reads
    } cases[] = {
        {0, 0, nullptr},
        {366, 366, nullptr},
        {12, -5, nullptr},
        {0, -366, nullptr},
        {-1, 0, "item 8 (InjuredDays), game 7, player 123 of BOS: -1 is outside 0 to 366"},
        {367, 12, "item 8 (InjuredDays), game 7, player 123 of BOS: 367 is outside 0 to 366"},
        {12, -367, "item 9 (InjuredDaysRemaining), game 7, player 123 of BOS: -367 is outside -366 to 366"},
        {12, 32767, "item 9 (InjuredDaysRemaining), game 7, player 123 of BOS: 32767 is outside -366 to 366"},
    };
    for (const auto& c : cases) {
        // The same record serves all cases, so both fields are set in each round and nothing
        // carries over from the round before.
        state.InjuredDays = c.days;
        state.InjuredDaysRemaining = c.remaining;
        const auto read = readPlayerStateExportFile(exportLine(state).toUtf8());
        if (!c.fault) {
            EXPECT_FALSE(read.fault) << read.fault->describe().toStdString();
            continue;
        }
        ASSERT_TRUE(read.fault) << c.days << " " << c.remaining;
        // The whole description is compared, so the game, player and team in it must be right as
        // well as the item and the range.
        EXPECT_EQ(read.fault->describe(), QStringLiteral("ZOLT Player State Export.txt, line 1, ") + c.fault);
    }
}

// The tables that bind items to fields: each field once, each kind on a field that holds its range.
template <class Record> void expectSoundTable(int items)
{
    const auto fields = exportFieldsOf<Record>();
    ASSERT_EQ(int(fields.size()), items);
    std::set<QString> names;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        const ExportField<Record>& field = fields[i];
        // insert reports false in `second` when the name is already in the set, which is how a
        // repeated name is caught.
        EXPECT_TRUE(names.insert(QLatin1String(field.name)).second) << field.name;
        // Comparing with the earlier entries covers each pair once. Two entries bound to the same
        // field would write it twice and let the later item overwrite the earlier one on reading.
        for (std::size_t j = 0; j < i; ++j)
            EXPECT_FALSE(fields[j].member == field.member) << field.name << " and " << fields[j].name;
        // The visit calls the lambda with the member pointer the entry holds, and T becomes the
        // type of the field it points to, which decides the checks that apply.
        std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(std::declval<Record>().*member)>;
                if constexpr (std::is_same_v<T, QString>) {
                    EXPECT_TRUE(isTextKind(field.kind)) << field.name;
                } else if constexpr (std::is_same_v<T, bool>) {
                    EXPECT_EQ(field.kind, ExportItemKind::Boolean) << field.name;
                } else {
                    // The kind's range must fit inside the field's type, or a value the reader
                    // accepts could be cut when stored. A kind of 0 to 32767 fits a 16-bit field
                    // but would fail on an unsigned byte, whose maximum is 255.
                    const ExportItemRange range = exportItemRange(field.kind);
                    EXPECT_FALSE(isTextKind(field.kind)) << field.name;
                    EXPECT_LT(range.min, range.max) << field.name;
                    EXPECT_GE(range.min, std::numeric_limits<T>::min()) << field.name;
                    EXPECT_LE(range.max, std::numeric_limits<T>::max()) << field.name;
                }
            },
            field.member);
    }
}

TEST(GameExportCodec, EachTableBindsEveryFieldOnceToAKindItCanHold)
{
    // The counts are the items in one line of each file, so a new field needs its table entry and
    // its number here changed together.
    expectSoundTable<ScheduleExportRecord>(100);
    expectSoundTable<BatterExportRecord>(57);
    expectSoundTable<PitcherExportRecord>(56);
    expectSoundTable<PlayerStateExportRecord>(12);
}

} // namespace
} // namespace game_export_codec_tests
