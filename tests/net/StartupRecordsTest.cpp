// The start-up records: each goes over the wire and back unchanged, and a record that is short,
// out of range or names a path outside its folder is refused whole.
#include "support/FixtureGame.h"

#include "game/seams/GameRandom.h"
#include "game/setup/GameSetup.h"
#include "net/protocol/MessageCodec.h"
#include "net/startup/records/BallparkRecord.h"
#include "net/startup/records/LeagueRulesRecord.h"
#include "net/startup/records/SavedLineupRecord.h"
#include "net/startup/records/StartupHeaderRecord.h"
#include "net/startup/records/YearEffectRecord.h"
#include "program/Program.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace {

// The record as the guest receives it: framed text decoded on the main channel.
StartupRecord overTheWire(const StartupRecord& sent)
{
    // A gtest ASSERT needs a void function, so a failed decode is only reported here. The std::get
    // then insists that the message came back as a start-up record: any other kind throws and
    // fails the calling test.
    auto received = decodeMessage(NetChannel::Main, encodeMessage(sent));
    EXPECT_TRUE(received.ok()) << received.error().describe().toStdString();
    return std::get<StartupRecord>(received.value());
}

// Works on its own copy, so the caller's record stays whole for comparison. The record must have
// at least one field, since pop_back on an empty vector is undefined.
StartupRecord withoutLastField(StartupRecord record)
{
    record.fields.pop_back();
    return record;
}

// The comma, the quotes and the percent sign in the name are there to try the framing of the text.
// ParkLocation is filled in although it does not travel, so a decoder that took it from the host
// would be noticed.
BallparkData samplePark()
{
    BallparkData park;
    park.ParkStadium = QStringLiteral("Field, \"Old\" 100%");
    park.ParkLocation = QStringLiteral("kept by the guest");
    park.ParkCapacity = 45123;
    park.ParkYearID = 9999;
    park.ParkLFFence = 330;
    park.ParkCFFence = 405;
    park.ParkRFFence = 325;
    park.ParkDefAdjustment = -2;
    park.ParkPitcherTiredAdjustment = 1;
    park.ParkSecondWindAdjustment = -1;
    // The charts count from 1. Every third roll is a single blank and the others name their chart:
    // 1B1, 1B2, blank, 1B4. The colours differ too (1000, 2000, 3000), so an entry that lands one
    // slot off changes the comparison.
    for (int chart = 1; chart <= ChartTexts::size(); ++chart) {
        park.ParkRoll[chart] = chart % 3 == 0 ? QStringLiteral(" ") : QStringLiteral("1B%1").arg(chart);
        park.ParkRollColor[chart] = chart * 1000;
    }
    park.ParkImageLoc = QStringLiteral("Stadium.JPG");
    park.ParkPos1Top = 1200;
    park.ParkPosRunner3BLeft = 7000;
    return park;
}

// The two sides are filled by position, so the values must follow the order in which the side's
// members are declared. The sides differ in nearly all their values, which makes a swap of visitor
// and home visible.
StartupHeader sampleHeader()
{
    StartupHeader h;
    h.visitor = {QStringLiteral("Visiting, Club"), QStringLiteral("Visitors"), QStringLiteral("VIS"), 4, 255, 65535,
        QStringLiteral("vis.jpg"), 25, 12, 30, 17, 15, 0, 0};
    h.home = {QStringLiteral("Home 100% Club"), QStringLiteral("Home"), QStringLiteral("HOM"), 9, 1, 2, QString(), 24,
        11, 0, 16, 16, 20, 10};
    h.anthemType = QStringLiteral("C");
    h.homeDH = true;
    h.parkID = 3;
    h.date = QDate(1998, 5, 10);
    // Worked out from the date, not typed in: 10 May 1998 is day 31+28+31+30+10 = 130. The
    // scheduled-game test depends on the two agreeing, because it turns this same header into a
    // scheduled one.
    h.dayNbr = qint16(h.date.dayOfYear());
    h.gameID = 812;
    h.leagueCount = 2;
    h.eraID = 17;
    h.guestSide = QLatin1Char('H');
    h.exhibition = true;
    h.seriesText = QStringLiteral("Game 3, series tied 1-1");
    h.resume = true;
    return h;
}

} // namespace

TEST(StartupRecords, HeaderRoundTripsAndRefusesWhatCannotHold)
{
    const StartupHeader sent = sampleHeader();
    const StartupRecord record = encodeStartupHeader(sent);
    // Refusals count fields from 1 while the vector counts from 0, so field 32 is fields[31]. The
    // indexes used below hold only as long as the header has these 40 fields in this order.
    ASSERT_EQ(record.fields.size(), 40u);
    auto got = decodeStartupHeader(overTheWire(record));
    ASSERT_TRUE(got.ok()) << got.error().describe().toStdString();
    // Compares the whole header, so a member that sampleHeader sets but the record does not carry
    // fails here.
    EXPECT_EQ(*got, sent);

    StartupRecord fullest = record;
    // Indexes 7 to 9 are the visitor's batter, pitcher and lineup counts. 255 is the highest value
    // taken; the cases below show 256 refused for batters and for lineups.
    fullest.fields[7] = fullest.fields[8] = fullest.fields[9] = QStringLiteral("255");
    EXPECT_TRUE(decodeStartupHeader(fullest).ok()) << "a byte's worth of each list";

    StartupRecord blankAnthem = record;
    // An empty anthem is not refused: it is read as one blank, and later code can count on a
    // character being there.
    blankAnthem.fields[23].clear();
    EXPECT_EQ(decodeStartupHeader(blankAnthem)->anthemType, QStringLiteral(" "));
    StartupRecord begin = record;
    // Index 37 holds the kind of game and index 39 the kind of start. The sample has both flags
    // set, so reading them as false here proves that they follow the text and are not just left at
    // a default.
    begin.fields[37] = QStringLiteral("S");
    begin.fields[39] = QStringLiteral("Begin");
    EXPECT_FALSE(decodeStartupHeader(begin)->exhibition);
    EXPECT_FALSE(decodeStartupHeader(begin)->resume);

    // The field number serves twice: less one it is the index to spoil, and as it stands it is the
    // number the refusal must report.
    struct Case {
        const char* what;
        int field;
        QString value;
    };
    const Case cases[] = {
        {"a logo outside its folder", 7, QStringLiteral("../../x.jpg")},
        {"more batters than any club", 8, QStringLiteral("100000")},
        {"256 batters", 8, QStringLiteral("256")},
        {"1000 pitchers", 9, QStringLiteral("1000")},
        {"256 saved lineups", 10, QStringLiteral("256")},
        {"a negative lineup count", 28, QStringLiteral("-1")},
        {"a date that does not exist", 32, QStringLiteral("02/30/1998")},
        {"a side other than V or H", 37, QStringLiteral("G")},
        {"a kind of start not known", 40, QStringLiteral("Later")},
        {"one team on both sides", 40, QString()},
    };
    for (const Case& c : cases) {
        StartupRecord bad = record;
        // An empty value marks the one case that breaks a rule between two fields. Copying index 3
        // over index 19 gives both sides the same team, and the refusal is reported under field
        // 40, not under the field that was changed.
        if (c.value.isEmpty())
            bad.fields[19] = bad.fields[3];
        else
            bad.fields[std::size_t(c.field - 1)] = c.value;
        auto refused = decodeStartupHeader(bad);
        // This must stop the test when the record is taken, because error() has a meaning only for
        // a refused result.
        ASSERT_FALSE(refused.ok()) << c.what;
        EXPECT_EQ(refused.error().field, c.field) << c.what;
    }
}

TEST(StartupRecords, OnlyAScheduledGameMustCarryItsDateAndItsDay)
{
    const StartupRecord exhibition = encodeStartupHeader(sampleHeader());
    // Only the kind of game changes. The record is still accepted because the sample's date and
    // day already agree, so the refusals further down come from the date and day put in, not from
    // the switch to "S".
    StartupRecord scheduled = exhibition;
    scheduled.fields[37] = QStringLiteral("S");
    ASSERT_TRUE(decodeStartupHeader(scheduled).ok());

    struct Case {
        const char* what;
        QString date;
        QString day;
        int refusedField; // 0: taken
    };
    // An exhibition takes a date and a day that disagree: 8 April 1985 is day 98, yet 160 passes.
    // Each value must still be possible by itself, so 30 February fails under field 32 and day
    // 367, beyond even a leap year, under field 33.
    const Case exhibitionCases[] = {
        {"no date before any scheduled game was looked at", QString(), QStringLiteral("0"), 0},
        {"a date and the day of another game", QStringLiteral("04/08/1985"), QStringLiteral("160"), 0},
        {"a date that does not exist", QStringLiteral("02/30/1998"), QStringLiteral("0"), 32},
        {"a day past the year", QString(), QStringLiteral("367"), 33},
    };
    for (const Case& c : exhibitionCases) {
        StartupRecord record = exhibition;
        record.fields[31] = c.date;
        record.fields[32] = c.day;
        auto got = decodeStartupHeader(record);
        if (c.refusedField == 0) {
            ASSERT_TRUE(got.ok()) << c.what << ": " << got.error().describe().toStdString();
            // QDate::fromString gives an invalid date for an empty text, so in the first case this
            // checks that the decoded date is invalid too.
            EXPECT_EQ(got->date, QDate::fromString(c.date, QStringLiteral("MM/dd/yyyy"))) << c.what;
            EXPECT_EQ(got->dayNbr, c.day.toInt()) << c.what;
            // Encoding again must give back the same fields. A missing date has to return as an
            // empty text and not as some made-up date.
            EXPECT_EQ(encodeStartupHeader(*got).fields, record.fields) << c.what;
        } else {
            ASSERT_FALSE(got.ok()) << c.what;
            EXPECT_EQ(got.error().field, c.refusedField) << c.what;
        }
    }
    // For a scheduled game the same gaps are refused. The last case sends day 12 with 10 May 1998,
    // which is day 130, so the day is checked against the date and not only against a range.
    const Case scheduledCases[] = {
        {"no date", QString(), QStringLiteral("0"), 32},
        {"no day", QStringLiteral("05/10/1998"), QStringLiteral("0"), 33},
        {"a day number not the date's", QStringLiteral("05/10/1998"), QStringLiteral("12"), 33},
    };
    for (const Case& c : scheduledCases) {
        StartupRecord record = scheduled;
        record.fields[31] = c.date;
        record.fields[32] = c.day;
        auto refused = decodeStartupHeader(record);
        ASSERT_FALSE(refused.ok()) << c.what;
        EXPECT_EQ(refused.error().field, c.refusedField) << c.what;
    }
}

TEST(StartupRecords, ParkArrivesWholeAndFindsThePictureOnlyInItsFolder)
{
    const QString dataPath = QDir::tempPath() + QStringLiteral("/startup-park-test");
    QDir(dataPath).mkpath(QStringLiteral("Ballpark Images"));
    // The file is in lower case while the park's record says "Stadium.JPG", so the picture is
    // found only if the search ignores case. It can stay empty, as only its presence in the folder
    // matters here.
    QFile picture(dataPath + QStringLiteral("/Ballpark Images/stadium.jpg"));
    ASSERT_TRUE(picture.open(QIODevice::WriteOnly));
    picture.close();

    const BallparkData sent = samplePark();
    // The guest's own park goes into the decoder as the base. What the record does not carry, here
    // the location and the home run rate, must come out of it unchanged.
    BallparkData kept;
    kept.ParkLocation = QStringLiteral("the guest's own");
    kept.ParkHRRate = 1.25;
    auto got = decodeBallpark(overTheWire(encodeBallpark(sent)), kept, dataPath);
    ASSERT_TRUE(got.ok()) << got.error().describe().toStdString();
    BallparkData expected = sent;
    expected.ParkLocation = kept.ParkLocation;
    expected.ParkHRRate = kept.ParkHRRate;
    expected.ParkImagePath = got->ParkImagePath;
    EXPECT_EQ(got->ParkStadium, expected.ParkStadium);
    EXPECT_EQ(got->ParkRoll, expected.ParkRoll);
    EXPECT_EQ(got->ParkRollColor, expected.ParkRollColor);
    EXPECT_EQ(got->ParkDefAdjustment, -2);
    EXPECT_EQ(got->ParkPos1Top, 1200);
    EXPECT_EQ(got->ParkPosRunner3BLeft, 7000);
    EXPECT_EQ(got->ParkLocation, kept.ParkLocation);
    // The ending is compared without regard to case, since the path may carry the spelling of the
    // record or that of the disk.
    EXPECT_TRUE(got->ParkImagePath.endsWith(QStringLiteral("stadium.jpg"), Qt::CaseInsensitive));

    // A picture the guest does not have is no reason to refuse the park: the record is taken and
    // the path stays empty.
    BallparkData missing = sent;
    missing.ParkImageLoc = QStringLiteral("elsewhere.jpg");
    EXPECT_TRUE(decodeBallpark(encodeBallpark(missing), kept, dataPath)->ParkImagePath.isEmpty());

    // Four ways out of the folder: a parent with a slash, a parent with a backslash, a drive
    // letter and the bare parent. They are refused on any platform, even where a backslash or a
    // colon is an ordinary character in a file name. Unlike a missing picture, such a name refuses
    // the whole record.
    for (const char* outside : {"../Team Images/x.jpg", "..\\secret.jpg", "C:x.jpg", ".."}) {
        BallparkData escaping = sent;
        escaping.ParkImageLoc = QString::fromLatin1(outside);
        auto refused = decodeBallpark(encodeBallpark(escaping), kept, dataPath);
        ASSERT_FALSE(refused.ok()) << outside;
        EXPECT_EQ(refused.error().field, 72);
    }
    // Comes last because the decodes above look for the picture in this folder.
    QDir(dataPath).removeRecursively();
}

TEST(StartupRecords, YearEffectKeepsTheGuestsRatesAndFillsTheChartInOrder)
{
    YearEffectData sent;
    sent.EraId = 42;
    sent.EraName = QStringLiteral("1998");
    sent.EraYearID = 1998;
    sent.EraDefAdjustment = -3;
    for (int chart = 1; chart <= ChartTexts::size(); ++chart) {
        // Chart 1 becomes c10, chart 2 c11 and so on, so a text tells which chart it was made for.
        sent.EraRoll[chart] = QStringLiteral("c%1").arg(chart + 9);
        sent.EraRollColor[chart] = chart;
    }
    YearEffectData kept;
    kept.EraHRRate = 0.9;
    auto got = decodeYearEffect(overTheWire(encodeYearEffect(sent)), kept);
    ASSERT_TRUE(got.ok());
    YearEffectData expected = sent;
    expected.EraHRRate = kept.EraHRRate;
    EXPECT_EQ(got->EraRoll, expected.EraRoll);
    EXPECT_EQ(got->EraRollColor, expected.EraRollColor);
    EXPECT_EQ(got->EraHRRate, 0.9);
    EXPECT_EQ(got->EraDefAdjustment, -3);
    // Fixes the place on the wire: the fifth field holds chart 1. A round trip alone would still
    // pass if the encoder and the decoder both ran through the chart in the same wrong order.
    EXPECT_EQ(overTheWire(encodeYearEffect(sent)).fields.at(4), QStringLiteral("c10"));
}

TEST(StartupRecords, LeagueRulesTravelWithoutTheGuestsOwnSettings)
{
    // The flags hold 0 for off and -1 for on. TourneyMode and NextResultsFile are set on the host
    // only to show further down that they do not reach the guest.
    LeagueRules host;
    host.LeagueDH = 0;
    host.HometeamDH = -1;
    host.UseYearEffects = -1;
    host.RelieverMaxIPOuts = 9;
    host.COutOfPos = 3;
    host.CFOutOfPosErrorRating = QStringLiteral("C");
    host.PowerRatingEraID = 7;
    host.DefChartEraID = 1;
    host.TourneyMode = -1;
    host.NextResultsFile = 900;

    // The guest's rules are the base the decoder fills in. These four have to survive, because the
    // record does not bring the host's values for them.
    LeagueRules guest;
    guest.TourneyType = QStringLiteral("P");
    guest.NextResultsFile = 12;
    guest.FactorActualUsage = -1;
    guest.PitcherRestSettingCount = 3;

    auto got = decodeLeagueRules(overTheWire(encodeLeagueRules(host, true)), guest);
    ASSERT_TRUE(got.ok());
    EXPECT_TRUE(got->opponentAutoClick);
    EXPECT_EQ(got->rules.HometeamDH, -1);
    EXPECT_EQ(got->rules.UseYearEffects, -1);
    EXPECT_EQ(got->rules.RelieverMaxIPOuts, 9);
    EXPECT_EQ(got->rules.COutOfPos, 3);
    EXPECT_EQ(got->rules.CFOutOfPosErrorRating, QStringLiteral("C"));
    EXPECT_EQ(got->rules.PowerRatingEraID, 7);
    EXPECT_EQ(got->rules.DefChartEraID, 1);
    EXPECT_EQ(got->rules.TourneyMode, 0);
    EXPECT_EQ(got->rules.TourneyType, QStringLiteral("P"));
    EXPECT_EQ(got->rules.NextResultsFile, 12);
    EXPECT_EQ(got->rules.FactorActualUsage, -1);
    EXPECT_EQ(got->rules.PitcherRestSettingCount, 3);

    // With the league's rule off and the home team's on, the second argument decides. The league's
    // rule alone gives the DH even when that argument is false, and with both rules off true does
    // not bring it back.
    EXPECT_TRUE(gameUsesDH(got->rules, true));
    EXPECT_FALSE(gameUsesDH(got->rules, false));
    host.LeagueDH = -1;
    EXPECT_TRUE(gameUsesDH(host, false));
    host.LeagueDH = host.HometeamDH = 0;
    EXPECT_FALSE(gameUsesDH(host, true));
}

TEST(StartupRecords, BadFieldsAreRefusedWithTheirNumber)
{
    struct Case {
        const char* what;
        int field;
        QString value;
    };
    const StartupRecord rules = encodeLeagueRules(LeagueRules{}, false);
    // Each case spoils one field of an otherwise good record. The limits are those of a signed
    // 16-bit number: -32769 is one below the lowest and 40000 is above 32767. The flag is checked
    // by case as well, so a small y is refused.
    const Case cases[] = {
        {"a flag other than Y or N", 1, QStringLiteral("y")},
        {"an out-of-position penalty past 16 bits", 11, QStringLiteral("-32769")},
        {"a count past its range", 10, QStringLiteral("40000")},
        {"a rating that is no letter", 23, QStringLiteral("7")},
        {"a Long that is not a number", 31, QStringLiteral("x")},
    };
    for (const Case& c : cases) {
        StartupRecord bad = rules;
        bad.fields[std::size_t(c.field - 1)] = c.value;
        auto got = decodeLeagueRules(bad, LeagueRules{});
        ASSERT_FALSE(got.ok()) << c.what;
        EXPECT_EQ(got.error().field, c.field) << c.what;
    }
    StartupRecord emptyLetter = rules;
    // Index 22 is the same field 23 that refused a "7" above. Empty is allowed there and is read
    // as one blank.
    emptyLetter.fields[22].clear();
    EXPECT_EQ(decodeLeagueRules(emptyLetter, LeagueRules{})->rules.OFOutOfPosErrorRating, QStringLiteral(" "));

    // The out-of-position values are penalties: a new season's rules hold them below zero.
    LeagueRules penalties;
    penalties.OFOutOfPos = -3;
    penalties.CFOutOfPos = -5;
    penalties.IFOutOfPos = -5;
    penalties.FirstBaseOutOfPos = -2;
    // The lowest 16-bit value still travels, the counterpart of the -32769 refused above.
    penalties.COutOfPos = -32768;
    const auto arrived = decodeLeagueRules(encodeLeagueRules(penalties, true), LeagueRules{});
    ASSERT_TRUE(arrived.ok()) << arrived.error().describe().toStdString();
    EXPECT_EQ(arrived->rules.OFOutOfPos, -3);
    EXPECT_EQ(arrived->rules.CFOutOfPos, -5);
    EXPECT_EQ(arrived->rules.FirstBaseOutOfPos, -2);
    EXPECT_EQ(arrived->rules.COutOfPos, -32768);
}

TEST(StartupRecords, EveryRecordCutShortIsRefused)
{
    LineupRecord lineup;
    lineup.lineupID = 5;
    const StartupRecord records[] = {
        encodeStartupHeader(sampleHeader()),
        encodeBallpark(samplePark()),
        encodeYearEffect(YearEffectData{}),
        encodeLeagueRules(LeagueRules{}, false),
        encodeSavedLineup(MessageCode::SVL, 1, lineup),
    };
    for (const StartupRecord& record : records) {
        const StartupRecord cut = withoutLastField(record);
        // With the last field gone, the first one missing has the number of the old count. A
        // header of 40 fields cut to 39 must be refused under field 40.
        const int expectedField = int(record.fields.size());
        // Generic because each decoder returns a result of its own type. An ASSERT in here leaves
        // only the lambda, so the loop goes on to the other records.
        auto check = [&](const auto& result) {
            ASSERT_FALSE(result.ok()) << codeText(record.code).constData();
            EXPECT_EQ(result.error().field, expectedField) << codeText(record.code).constData();
        };
        switch (record.code) {
        case MessageCode::S1:
            check(decodeStartupHeader(cut));
            break;
        case MessageCode::SBP:
            check(decodeBallpark(cut, {}, QString()));
            break;
        case MessageCode::SYE:
            check(decodeYearEffect(cut, {}));
            break;
        case MessageCode::SLR:
            check(decodeLeagueRules(cut, {}));
            break;
        default:
            // The lineup was encoded with index 1 and a count of 1 allows it, so the missing field
            // is what gets refused and not the index.
            check(decodeSavedLineup(cut, 1));
            break;
        }
        // The wire refuses it before any codec sees it.
        EXPECT_FALSE(decodeMessage(NetChannel::Main, encodeMessage(cut)).ok());
    }
}

TEST(StartupRecords, FixtureSeasonsSavedLineupsRoundTripIntoTheirSlots)
{
    FixtureGame fixture;
    // A fixed seed gives the same lineups on each run.
    SeededGameRandom random(3);
    ASSERT_TRUE(SetupUnattendedLineups(fixture.program(), random, [] {}).ready);
    for (const GameSide* side : {&fixture.program().game.Visitor, &fixture.program().game.Home}) {
        // The side is told by its address, and the code has to match it: SVL for the visitor's
        // lineups, SHL for the home team's.
        const MessageCode code = side == &fixture.program().game.Visitor ? MessageCode::SVL : MessageCode::SHL;
        const int count = int(side->Lineups.size());
        ASSERT_GT(count, 4);
        for (int index = 1; index <= count; ++index) {
            // Lineup indexes count from 1 on the wire and from 0 in the vector.
            const LineupRecord& sent = side->Lineups[std::size_t(index - 1)];
            auto got = decodeSavedLineup(overTheWire(encodeSavedLineup(code, index, sent)), count);
            ASSERT_TRUE(got.ok()) << got.error().describe().toStdString();
            EXPECT_EQ(got->index, index);
            const LineupRecord& l = got->lineup;
            EXPECT_EQ(l.lineupID, sent.lineupID);
            EXPECT_EQ(l.LineupType, sent.LineupType);
            EXPECT_EQ(l.DepthType, sent.DepthType);
            EXPECT_EQ(l.LineupName, sent.LineupName);
            EXPECT_EQ(l.BattingvsL, sent.BattingvsL);
            EXPECT_EQ(l.BattingvsR, sent.BattingvsR);
            EXPECT_EQ(l.playerID, sent.playerID);
            EXPECT_EQ(l.Position, sent.Position);
            EXPECT_EQ(l.PlayerType, sent.PlayerType);
            EXPECT_EQ(l.playerIDP, sent.playerIDP);
            EXPECT_EQ(l.DH, sent.DH) << "lineup " << index;
        }
        const StartupRecord first = encodeSavedLineup(code, 1, side->Lineups.front());
        // The nearest values on either side of the valid range 1 to count. The index is the first
        // field, so the refusal names field 1.
        for (int outside : {0, count + 1}) {
            StartupRecord bad = first;
            bad.fields[0] = QString::number(outside);
            auto refused = decodeSavedLineup(bad, count);
            ASSERT_FALSE(refused.ok());
            EXPECT_EQ(refused.error().field, 1);
        }
        StartupRecord badType = first;
        badType.fields[9] = QStringLiteral("X");
        EXPECT_FALSE(decodeSavedLineup(badType, count).ok());
    }
}

#include "ManualTimers.h"
#include "SessionPair.h"

#include <QTemporaryDir>

TEST(StartupRecords, TheHostsRulesLastOnlyUntilTheSessionEnds)
{
    ManualTimers timers;
    QTemporaryDir folder;
    NetCopy guest(timers, folder.path(), NetTimings{});
    LeagueRules own;
    own.UseParkEffects = -1;
    own.RelieverMaxIPOuts = 12;
    own.COutOfPosErrorRating = QStringLiteral("B");
    own.TourneyType = QStringLiteral("T");
    guest.program.rules = own;
    // The rules are compared in encoded form, which covers only what travels. TourneyType does
    // not, so it is checked separately after the session has ended.
    const StartupRecord ownRecord = encodeLeagueRules(own, false);

    // One copy goes through all three endings, so the rules given back by one session are what the
    // next one starts from.
    for (SessionEnd how : {SessionEnd::GameOver, SessionEnd::StartupTimeout, SessionEnd::UserLeft}) {
        // Has to come before the host's rules are stored: the guest's own are remembered when it
        // starts joining, and that is what the end of the session puts back.
        guest.session.startJoining(QStringLiteral("Release 13.4"), QDateTime(QDate(1998, 4, 1), QTime(19, 5, 1)));
        LeagueRules host;
        host.LeagueDH = -1;
        host.RelieverMaxIPOuts = 3;
        auto received = decodeLeagueRules(encodeLeagueRules(host, true), guest.program.rules);
        ASSERT_TRUE(received.ok());
        guest.program.rules = received->rules;
        // Makes sure the rules really changed. Otherwise an ending that restored nothing would
        // pass the check below.
        ASSERT_NE(encodeLeagueRules(guest.program.rules, false), ownRecord);

        guest.session.endInternetSession(how);
        EXPECT_EQ(encodeLeagueRules(guest.program.rules, false), ownRecord);
        EXPECT_EQ(guest.program.rules.TourneyType, QStringLiteral("T"));
    }
}
