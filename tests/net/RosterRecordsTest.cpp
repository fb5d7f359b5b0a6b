// The batter and pitcher records: every player of a fixture game arrives as the host holds him,
// the guest rebuilds the defence text and finds the picture only in its own folder, and a record
// with a field out of its range or cut short is refused whole.
#include "support/FixtureGame.h"

#include "game/seams/GameRandom.h"
#include "game/setup/GameSetup.h"
#include "net/protocol/MessageCodec.h"
#include "net/startup/records/BatterRosterRecord.h"
#include "net/startup/records/PitcherRosterRecord.h"
#include "program/Program.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Passes a record through encodeMessage and decodeMessage on the Main channel, so that the
// decoders under test read fields that have been through the wire text and its escaping, not the
// sender's own object. std::get throws if the text comes back as another kind of message.
StartupRecord overTheWire(const StartupRecord& sent)
{
    auto received = decodeMessage(NetChannel::Main, encodeMessage(sent));
    EXPECT_TRUE(received.ok()) << received.error().describe().toStdString();
    return std::get<StartupRecord>(received.value());
}

// A batter whose values sit on edges: a name holding the separator and the percent sign, 255 in a
// rating that is refused at 256, negative counts, and doubles with no short decimal form. Other
// tests spell out results that follow from these values (the defence text, vsRCell[4], 1e-7), so a
// change here has to be carried over to them.
BatterRecord sampleBatter()
{
    BatterRecord b;
    b.playerID = 77;
    b.playerName = QStringLiteral("O'Neil, Jr. 100%");
    b.bats = 65535;
    b.BuntRating = QStringLiteral("B");
    b.runRating = 255;
    b.BBRating = 40;
    b.SORating = 12;
    b.CatcherIRating = -1;
    b.CatcherORating = -1;
    // Slots 0, 2 and 7 are filled and the slots between are blank, so the expected PositionCount
    // of 3 holds only if blank slots are skipped rather than taken as the end of the list.
    b.Position = {QStringLiteral("C "), QStringLiteral("  "), QStringLiteral("1B"), QStringLiteral("  "),
        QStringLiteral("  "), QStringLiteral("  "), QStringLiteral("  "), QStringLiteral("SS")};
    b.PositionRating = {2, 0, -1, 0, 0, 0, 0, 0};
    b.ErrorRating = {QStringLiteral("B"), QStringLiteral(" "), QStringLiteral("D"), QStringLiteral(" "),
        QStringLiteral(" "), QStringLiteral(" "), QStringLiteral(" "), QStringLiteral("A")};
    for (std::size_t i = 0; i < 30; ++i) {
        // Cells 0, 4, 8 and so on are a single blank, which has to arrive as a blank field. The
        // vsRCell texts each hold a comma, so an unescaped one would shift the fields behind it.
        b.vsLCell[i] = i % 4 == 0 ? QStringLiteral(" ") : QStringLiteral("1B*%1").arg(i);
        b.vsLColor[i] = qint32(i * 100);
        b.vsRCell[i] = QStringLiteral("K,%1").arg(i);
        b.vsRColor[i] = 16777215;
    }
    // In doubles 0.1 + 0.2 is not 0.3 but 0.30000000000000004, so the exact comparison later fails
    // if the wire text is rounded to fewer digits.
    b.vsLHRChance = 0.1 + 0.2;
    b.vsRSOChance = 1.0 / 3.0;
    b.G = 162;
    b.AB = 32767;
    b.SO = -5;
    b.Avg = 0.3333333333333333;
    b.vsRightGIDP = 9;
    b.vsLeftRC = 1e-7;
    b.Inactive = -1;
    b.InjuredDaysRemaining = 12;
    b.LahmanPlayerID = QStringLiteral("oneilpa01");
    return b;
}

// What the guest holds of a batter the host holds: every field that travels, the defence text
// and count that the roster loader builds, and nothing of what stays with the host.
void expectBatterArrived(const BatterRecord& got, const BatterRecord& sent, bool links)
{
    // Compares by encoding both records again, which covers every travelling field at once. The
    // code and index are fixed at SVB and 1 so that side and place do not count. The received
    // record is always encoded with links on: it already holds either the real LahmanPlayerID or
    // "xyz", and that text must equal what the sender wrote under its own setting.
    EXPECT_EQ(encodeBatter(MessageCode::SVB, 1, got, true), encodeBatter(MessageCode::SVB, 1, sent, links));
    EXPECT_EQ(got.LahmanPlayerID, links ? sent.LahmanPlayerID : QStringLiteral("xyz"));
    EXPECT_EQ(got.ImageFile, sent.ImageFile);
    EXPECT_EQ(got.lgIdx, 0);
    EXPECT_TRUE(got.teamID.isEmpty());
    EXPECT_EQ(got.IBB, 0);
}

// The field a batter or pitcher record (two slots on its side) is refused at; 0 when it is taken.
int refusedField(const StartupRecord& record, PlayerPictureFolder& pictures)
{
    // The record's code picks the decoder. Fields are numbered from 1, which leaves 0 free to mean
    // that the record was taken. The count of 2 makes 1 and 2 the valid indexes, and the error
    // rule is off.
    if (record.code == MessageCode::SVB || record.code == MessageCode::SHB) {
        auto got = decodeBatter(record, 2, 0, pictures);
        return got.ok() ? 0 : got.error().field;
    }
    auto got = decodePitcher(record, 2, 0, pictures);
    return got.ok() ? 0 : got.error().field;
}

} // namespace

TEST(RosterRecords, EveryPlayerOfAFixtureGameArrivesAsTheHostHoldsHim)
{
    FixtureGame fixture;
    Program& program = fixture.program();
    SeededGameRandom random(5);
    // Setup has to succeed before the rosters are read, hence the ASSERT; the fixed seed above
    // gives the same draws on each run.
    ASSERT_TRUE(SetupUnattendedLineups(program, random, [] {}).ready);
    QTemporaryDir guestFolder;
    PlayerPictureFolder pictures(guestFolder.path());
    for (bool links : {true, false}) {
        for (const GameSide* side : {&program.game.Visitor, &program.game.Home}) {
            const bool visitor = side == &program.game.Visitor;
            const int batters = int(side->Batters.size());
            ASSERT_GT(batters, 9);
            // Indexes on the wire run from 1 while the vector runs from 0, so index 1 carries
            // Batters[0]. The roster size is also passed to decodeBatter as the highest index it
            // may accept.
            for (int index = 1; index <= batters; ++index) {
                const BatterRecord& sent = side->Batters[std::size_t(index - 1)];
                const StartupRecord record
                    = encodeBatter(visitor ? MessageCode::SVB : MessageCode::SHB, index, sent, links);
                ASSERT_EQ(record.fields.size(), 226u);
                auto got = decodeBatter(overTheWire(record), batters, program.rules.UseErrorRatings, pictures);
                ASSERT_TRUE(got.ok()) << got.error().describe().toStdString();
                EXPECT_EQ(got->index, index);
                expectBatterArrived(got->batter, sent, links);
                EXPECT_EQ(got->batter.PositionCount, sent.PositionCount);
            }
            const int pitchers = int(side->Pitchers.size());
            ASSERT_GT(pitchers, 5);
            for (int index = 1; index <= pitchers; ++index) {
                const PitcherRecord& sent = side->Pitchers[std::size_t(index - 1)];
                const StartupRecord record
                    = encodePitcher(visitor ? MessageCode::SVP : MessageCode::SHP, index, sent, links, false);
                ASSERT_EQ(record.fields.size(), 211u);
                auto got = decodePitcher(overTheWire(record), pitchers, program.rules.UseErrorRatings, pictures);
                ASSERT_TRUE(got.ok()) << got.error().describe().toStdString();
                EXPECT_EQ(got->index, index);
                // The same comparison as for batters: one code and one index for both, links on
                // for the received record and the sender's own setting for the sent one. The
                // tourney flag stays false throughout, so the ordinary rest pair is the one
                // compared.
                EXPECT_EQ(encodePitcher(MessageCode::SVP, 1, got->pitcher, true, false),
                    encodePitcher(MessageCode::SVP, 1, sent, links, false));
                EXPECT_EQ(got->pitcher.PositionCount, sent.PositionCount);
                EXPECT_EQ(got->pitcher.IPOutsToday, 0);
            }
        }
    }
}

// Decodes one batter under both error rules; only the defence text may differ. Index 3 of 3 is the
// highest index accepted, and the doubles are compared exactly, without a tolerance.
TEST(RosterRecords, ABatterKeepsEveryValueAndItsDefenceTextFollowsTheErrorRule)
{
    const BatterRecord sent = sampleBatter();
    QTemporaryDir folder;
    PlayerPictureFolder pictures(folder.path());
    for (qint16 useErrorRatings : {qint16(-1), qint16(0)}) {
        auto got
            = decodeBatter(overTheWire(encodeBatter(MessageCode::SHB, 3, sent, true)), 3, useErrorRatings, pictures);
        ASSERT_TRUE(got.ok()) << got.error().describe().toStdString();
        EXPECT_EQ(got->index, 3);
        expectBatterArrived(got->batter, sent, true);
        EXPECT_EQ(got->batter.vsRCell[4], QStringLiteral("K,4"));
        EXPECT_EQ(got->batter.vsLHRChance, sent.vsLHRChance);
        EXPECT_EQ(got->batter.vsLeftRC, 1e-7);
        EXPECT_EQ(got->batter.PositionCount, 3);
        // Each filled slot gives its position, its signed rating and, under the error rule, its
        // error letter, then a comma and a blank. "C " with 2 gives "C +2", the two catcher
        // ratings of -1 add " I O", and the rule adds "B". A rating of 0 is written as a blank, so
        // "SS" becomes "SS A, " with the rule and "SS , " without it.
        EXPECT_EQ(got->batter.DefText,
            useErrorRatings ? QStringLiteral("C +2 I OB, 1B-1D, SS A, ") : QStringLiteral("C +2 I O, 1B-1, SS , "));
    }
}

TEST(RosterRecords, APitcherCarriesTheRestInForceAndNoCatcherMarks)
{
    PitcherRecord p;
    p.playerID = 9;
    p.playerName = QStringLiteral("Arm");
    p.pitcherType = QStringLiteral("S");
    p.Position[0] = QStringLiteral("P ");
    p.PositionRating[0] = 0;
    p.ErrorRating[0] = QStringLiteral("A");
    p.PitchedOnDay = 120;
    p.PitcherRestDays = 2;
    p.TourneyPitchedOnDay = 290;
    p.TourneyPitcherRestDays = 4;
    p.Pct = 0.625;
    p.OppAvg = 0.25;
    p.IBB = 3;
    p.PitchCell[0] = QStringLiteral("tbd");
    p.PitchColor[0] = 65280;
    p.LahmanPlayerID = QStringLiteral("armxx01");
    QTemporaryDir folder;
    PlayerPictureFolder pictures(folder.path());
    for (bool tourney : {false, true}) {
        // The last argument chooses which pair of rest values is sent: 120 and 2, or 290 and 4.
        // Both pairs use the same two fields, numbers 150 and 151, which are elements 149 and 150
        // here.
        const StartupRecord record = encodePitcher(MessageCode::SVP, 1, p, false, tourney);
        EXPECT_EQ(record.fields[149], tourney ? QStringLiteral("290") : QStringLiteral("120"));
        EXPECT_EQ(record.fields[150], tourney ? QStringLiteral("4") : QStringLiteral("2"));
        auto got = decodePitcher(overTheWire(record), 1, -1, pictures);
        ASSERT_TRUE(got.ok()) << got.error().describe().toStdString();
        EXPECT_EQ(got->pitcher.PitchedOnDay, tourney ? 290 : 120);
        EXPECT_EQ(got->pitcher.PitcherRestDays, tourney ? 4 : 2);
        // The guest gets the chosen pair in the ordinary members even when it came from the
        // tourney ones, so code on the guest reads PitchedOnDay and PitcherRestDays in both cases
        // and finds the tourney day at 0.
        EXPECT_EQ(got->pitcher.TourneyPitchedOnDay, 0);
        EXPECT_EQ(got->pitcher.LahmanPlayerID, QStringLiteral("xyz"));
        EXPECT_EQ(got->pitcher.Pct, 0.625);
        EXPECT_EQ(got->pitcher.IBB, 3);
        EXPECT_EQ(got->pitcher.PitchCell[0], QStringLiteral("tbd"));
        // The position "P ", a blank for the rating of 0 and the error letter "A" make "P  A, "
        // with two blanks. No " I" or " O" appears, as those marks belong to a catcher.
        EXPECT_EQ(got->pitcher.DefText, QStringLiteral("P  A, "));
    }
}

TEST(RosterRecords, APictureIsFoundOnlyByItsBareNameInTheGuestsOwnFolder)
{
    QTemporaryDir folder;
    QDir(folder.path()).mkpath(QStringLiteral("Player Images"));
    // The file is written before the PlayerPictureFolder is made, so the test holds whether the
    // folder is read at construction or at lookup. Its name differs in case from the one sent
    // below: the lookup must ignore case, yet return the path as spelled on disk.
    QFile file(folder.path() + QStringLiteral("/Player Images/Slugger.JPG"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    PlayerPictureFolder pictures(folder.path());

    BatterRecord b = sampleBatter();
    b.ImageFile = QStringLiteral("slugger.jpg");
    auto found = decodeBatter(encodeBatter(MessageCode::SVB, 1, b, true), 1, 0, pictures);
    ASSERT_TRUE(found.ok());
    EXPECT_EQ(found->batter.ImagePath, folder.path() + QStringLiteral("/Player Images/Slugger.JPG"));
    EXPECT_EQ(found->batter.ImageFile, QStringLiteral("slugger.jpg"));
    // An empty name or a picture the guest lacks is no error: the record is taken and only
    // ImagePath stays empty.
    for (const char* missing : {"", "other.jpg"}) {
        b.ImageFile = QString::fromLatin1(missing);
        auto got = decodeBatter(encodeBatter(MessageCode::SVB, 1, b, true), 1, 0, pictures);
        ASSERT_TRUE(got.ok());
        EXPECT_TRUE(got->batter.ImagePath.isEmpty()) << missing;
    }
    PitcherRecord p;
    p.playerID = 4;
    // Names with a parent folder, either kind of slash or a drive prefix refuse the whole record,
    // unlike a picture that is merely absent. The picture name is field 225 for a batter and 210
    // for a pitcher.
    for (const char* outside : {"../Team Images/x.jpg", "..\\x.jpg", "C:x.jpg", "..", "/etc/passwd"}) {
        b.ImageFile = p.ImageFile = QString::fromLatin1(outside);
        auto batter = decodeBatter(encodeBatter(MessageCode::SVB, 1, b, true), 1, 0, pictures);
        ASSERT_FALSE(batter.ok()) << outside;
        EXPECT_EQ(batter.error().field, 225) << outside;
        auto pitcher = decodePitcher(encodePitcher(MessageCode::SVP, 1, p, true, false), 1, 0, pictures);
        ASSERT_FALSE(pitcher.ok()) << outside;
        EXPECT_EQ(pitcher.error().field, 210) << outside;
    }
}

TEST(RosterRecords, AFieldOutOfItsRangeOrARecordCutShortIsRefusedWithItsNumber)
{
    QTemporaryDir folder;
    PlayerPictureFolder pictures(folder.path());
    // Both base records are valid at index 2 of 2, so a refusal below comes from the one field
    // that a case changes.
    const StartupRecord batter = encodeBatter(MessageCode::SVB, 2, sampleBatter(), true);
    PitcherRecord pitcher;
    pitcher.playerID = 8;
    const StartupRecord pitcherRecord = encodePitcher(MessageCode::SHP, 2, pitcher, true, false);
    struct Case {
        const char* what;
        bool isBatter;
        int field;
        QString value;
    };
    // Several values lie one step past a limit: index 3 with two slots, 256 for a byte, 32768 for
    // a signed 16-bit number. The numeric texts "+3", "0,5" and "inf" check that the parser takes
    // only the plain form, whatever the locale.
    const Case cases[] = {
        {"index 0", true, 1, QStringLiteral("0")},
        {"an index past the count", true, 1, QStringLiteral("3")},
        {"a lower-case flag", true, 2, QStringLiteral("y")},
        {"no player", true, 4, QStringLiteral("0")},
        {"a running rating past a byte", true, 5, QStringLiteral("256")},
        {"a name with a control character", true, 7, QStringLiteral("A\nB")},
        {"a hand that is no number", true, 8, QStringLiteral("right")},
        {"a position of three letters", true, 12, QStringLiteral("1BX")},
        {"a rating past 16 bits", true, 13, QStringLiteral("32768")},
        {"a chart cell far too long", true, 36, QString(40, QLatin1Char('X'))},
        {"a chance with a decimal comma", true, 158, QStringLiteral("0,5")},
        {"a chance that is no finite number", true, 163, QStringLiteral("inf")},
        {"a count with a plus sign", true, 170, QStringLiteral("+3")},
        {"a pitcher's index past the count", false, 1, QStringLiteral("5")},
        {"a stamina past a byte", false, 146, QStringLiteral("-1")},
        {"a rest past a byte", false, 151, QStringLiteral("300")},
        {"an earned run average that is text", false, 186, QStringLiteral("x")},
    };
    for (const Case& c : cases) {
        // Each case starts from a fresh copy, so faults do not add up. The field number counts
        // from 1, so field 151 is written to fields[150].
        StartupRecord bad = c.isBatter ? batter : pitcherRecord;
        bad.fields[std::size_t(c.field - 1)] = c.value;
        EXPECT_EQ(refusedField(bad, pictures), c.field) << c.what;
    }

    // Without its last field a batter record has 225 fields and is refused at 226, the number of
    // the missing one; a pitcher record is refused at 211. The message codec must refuse the short
    // text as well, before a roster decoder would see it.
    for (const StartupRecord& whole : {batter, pitcherRecord}) {
        StartupRecord cut = whole;
        cut.fields.pop_back();
        const int last = int(whole.fields.size());
        EXPECT_EQ(refusedField(cut, pictures), last);
        EXPECT_FALSE(decodeMessage(NetChannel::Main, encodeMessage(cut)).ok());
    }
}
