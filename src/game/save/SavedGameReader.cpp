// Reading the saved-game file, version 1, 2 or 3, into a SavedGame apart from the program.
#include "game/save/SavedGame.h"

#include "charts/vocabulary/ChartNumbers.h"
#include "game/save/SaveFileLines.h"
#include "game/save/SavedGameExtras.h"
#include "game/save/SavedGameSeal.h"
#include "program/GameSettings.h"

#include <cmath>
#include <map>
#include <type_traits>

namespace {

// The first line of the files written before the end record.
constexpr QLatin1StringView Version2FirstLine{"TPB-SAVE,2"};
constexpr int RecordedInnings = 30;
// Limits of the original's counts: they keep a damaged count from asking for millions of lines.
constexpr int MaxPlayers = 255;
constexpr int MaxLines = 255;
constexpr int MaxActualLines = 32767;
constexpr int MaxGridCells = 100000;

struct Counts {
    int batters = 0, pitchers = 0, lineups = 0, battingLines = 0, fieldingLines = 0, pitcherLines = 0, resting = 0,
        actualBatting = 0, actualPitching = 0;
};

struct Reading {
    SaveLineReader& in;
    SavedGame& saved;
    GameState& game;
    std::array<Counts, 2> counts;
    std::array<std::pair<int, int>, 5> gridSizes; // columns, rows
};

Counts& countsOf(Reading& r, Side side)
{
    return r.counts[side == Side::Visitor ? 0 : 1];
}

int count(SaveLineReader& in, int max)
{
    return int(in.number(0, max));
}

void readHeaderSide(Reading& r, Side side)
{
    SaveLineReader& in = r.in;
    GameSide& s = r.game.side(side);
    GameTeamRecord& team = s.Team;
    Counts& c = countsOf(r, side);
    const bool visitors = side == Side::Visitor;
    team.fullName = in.text();
    team.shortName = in.text();
    team.teamID = in.text();
    s.TeamIdx = in.integer<std::int32_t>();
    s.LineupIdx = in.integer<std::uint8_t>();
    team.divIdx = in.integer<std::uint8_t>();
    (visitors ? team.RdBackClr : team.HmBackClr) = in.integer<std::int32_t>();
    (visitors ? team.RdForeClr : team.HmForeClr) = in.integer<std::int32_t>();
    team.LogoPath = in.text();
    team.ImageFile = in.text();
    c.batters = count(in, MaxPlayers);
    c.pitchers = count(in, MaxPlayers);
    c.lineups = count(in, MaxPlayers);
    c.battingLines = count(in, MaxLines);
    c.fieldingLines = count(in, MaxLines);
    team.W = in.integer<std::int16_t>();
    team.L = in.integer<std::int16_t>();
    c.pitcherLines = count(in, MaxLines);
    c.resting = count(in, MaxLines);
    c.actualBatting = count(in, MaxActualLines);
    c.actualPitching = count(in, MaxActualLines);
    LineupDetails& d = s.LineupDetails;
    // The batter up and the runners are batting slots.
    d.BatterUp = std::uint8_t(in.number(0, 9));
    d.RunnerOnFirst = std::uint8_t(in.number(0, 9));
    d.RunnerOnSecond = std::uint8_t(in.number(0, 9));
    d.RunnerOnThird = std::uint8_t(in.number(0, 9));
    s.Runs = in.integer<std::int16_t>();
    s.Hits = in.integer<std::int16_t>();
    s.Errors = in.integer<std::int16_t>();
    s.LOB = in.integer<std::int16_t>();
}

void readHeader(Reading& r)
{
    SaveLineReader& in = r.in;
    in.nextLine();
    readHeaderSide(r, Side::Visitor);
    readHeaderSide(r, Side::Home);
    const GameTeamRecord& visitors = r.game.Visitor.Team;
    const GameTeamRecord& home = r.game.Home.Team;
    if (r.game.Visitor.TeamIdx == r.game.Home.TeamIdx
        || (!visitors.teamID.trimmed().isEmpty()
            && visitors.teamID.trimmed().compare(home.teamID.trimmed(), Qt::CaseInsensitive) == 0))
        in.fail(QStringLiteral("both sides are one club (\"%1\", team %2, and \"%3\", team %4)")
                    .arg(visitors.teamID, QString::number(r.game.Visitor.TeamIdx), home.teamID,
                        QString::number(r.game.Home.TeamIdx)));
    r.game.Home.Team.HomeDH = in.text() == QLatin1String("Y");
    r.saved.UseDH = r.game.Home.Team.HomeDH;
    r.saved.GameParkID = in.integer<std::int16_t>();
    in.text(); // the date: the pre-game window's date stands
    r.saved.GameDayNbr = in.integer<std::int16_t>();
    r.saved.CurrentGameID = in.integer<std::int32_t>();
    r.saved.LeagueCount = in.integer<std::uint8_t>();
    r.saved.SelectedEraID = in.integer<std::int16_t>();
    // Files written before the internet roles were kept hold two empty items here.
    r.saved.InternetHost = in.flag() != 0;
    r.saved.GuestTeamSide = in.text();
    if (!r.saved.GuestTeamSide.isEmpty() && r.saved.GuestTeamSide != QLatin1String("V")
        && r.saved.GuestTeamSide != QLatin1String("H"))
        in.fail(QStringLiteral("the internet guest's side is \"%1\"").arg(r.saved.GuestTeamSide));
    r.saved.InternetControl = in.text();
    if (!r.saved.InternetControl.isEmpty() && r.saved.InternetControl != QLatin1String("H")
        && r.saved.InternetControl != QLatin1String("G"))
        in.fail(QStringLiteral("the internet control is \"%1\"").arg(r.saved.InternetControl));
    r.game.ActualTeamAB = in.integer<std::int32_t>();
    r.game.ActualTeamIPOuts = in.integer<std::int32_t>();
    r.game.Inning = std::uint8_t(in.number(1, 255));
    r.game.Outs = std::uint8_t(in.number(0, 3));
    r.game.HalfInningRuns = in.integer<std::int16_t>();
    const QString halfInning = in.text();
    if (const std::optional<Side> batting = sideFromLetter(halfInning))
        r.game.HalfInning = *batting;
    else
        in.fail(QStringLiteral("the half-inning is \"%1\"").arg(halfInning));
    // The name=value lines may name the sheet again; with none named, no sheet is refused below.
    r.game.play.SheetCode = chartSheetOfCode(in.text()).value_or(ChartSheet::None);
    for (auto& [cols, rows] : r.gridSizes) {
        cols = int(in.number(0, MaxGridCells));
        rows = int(in.number(0, MaxGridCells));
        if (std::int64_t(cols) * rows > MaxGridCells)
            in.fail(QStringLiteral("a score-sheet grid of %1 by %2 cells").arg(rows).arg(cols));
    }
    in.endLine();
}

void readBallparkAndEra(Reading& r)
{
    SaveLineReader& in = r.in;
    BallparkData& park = r.saved.Park;
    in.nextLine();
    park.ParkStadium = in.text();
    park.ParkCapacity = in.integer<std::int32_t>();
    park.ParkYearID = in.integer<std::int16_t>();
    for (std::int16_t* value :
        {&park.ParkLFFence, &park.ParkCFFence, &park.ParkRFFence, &park.ParkAlleyLF, &park.ParkAlleyRF,
            &park.ParkDefAdjustment, &park.ParkPitcherTiredAdjustment, &park.ParkSecondWindAdjustment})
        *value = in.integer<std::int16_t>();
    park.ParkImagePath = in.text();
    park.ParkImageLoc = in.text();
    for (std::int32_t* value : {&park.ParkPos1Top, &park.ParkPos1Left, &park.ParkPos2Top, &park.ParkPos2Left,
             &park.ParkPos3Top, &park.ParkPos3Left, &park.ParkPos4Top, &park.ParkPos4Left, &park.ParkPos5Top,
             &park.ParkPos5Left, &park.ParkPos6Top, &park.ParkPos6Left, &park.ParkPos7Top, &park.ParkPos7Left,
             &park.ParkPos8Top, &park.ParkPos8Left, &park.ParkPos9Top, &park.ParkPos9Left, &park.ParkPosBatterLTop,
             &park.ParkPosBatterLLeft, &park.ParkPosBatterRTop, &park.ParkPosBatterRLeft, &park.ParkPosRunner1BTop,
             &park.ParkPosRunner1BLeft, &park.ParkPosRunner2BTop, &park.ParkPosRunner2BLeft, &park.ParkPosRunner3BTop,
             &park.ParkPosRunner3BLeft})
        *value = in.integer<std::int32_t>();
    in.endLine();
    for (int k = 1; k <= ChartCells; ++k) {
        in.nextLine();
        park.ParkRoll[k] = in.text();
        park.ParkRollColor[k] = in.integer<std::int32_t>();
        in.endLine();
    }
    YearEffectData& era = r.saved.Era;
    in.nextLine();
    era.EraId = in.integer<std::int32_t>();
    era.EraName = in.text();
    era.EraYearID = in.integer<std::int16_t>();
    era.EraDefAdjustment = in.integer<std::int16_t>();
    in.endLine();
    for (int k = 1; k <= ChartCells; ++k) {
        in.nextLine();
        era.EraRoll[k] = in.text();
        era.EraRollColor[k] = in.integer<std::int32_t>();
        in.endLine();
    }
}

// The trailing items of a version-2 line; a version-1 line ends before them.
bool hasVersion2Items(SaveLineReader& in, int version)
{
    return version >= 2 && in.hasItem();
}

void readPositions(SaveLineReader& in, auto& positions, auto& ratings, auto& errors)
{
    for (std::size_t j = 0; j < positions.size(); ++j) {
        in.nextLine();
        positions[j] = in.fixedText(2);
        ratings[j] = in.integer<qint16>();
        errors[j] = in.fixedText(1);
        in.endLine();
    }
}

void readChart(SaveLineReader& in, auto& cells, auto& colours)
{
    for (std::size_t k = 0; k < std::size_t(ChartCells); ++k) {
        in.nextLine();
        cells[k] = in.text();
        colours[k] = in.integer<qint32>();
        in.endLine();
    }
}

BatterRecord readBatter(SaveLineReader& in, int version)
{
    BatterRecord b;
    in.nextLine();
    b.Inactive = in.flag();
    b.NoLongerWithTeam = in.flag();
    b.CatcherIRating = in.flag();
    b.CatcherORating = in.flag();
    b.playerID = in.integer<qint32>();
    b.runRating = in.integer<quint8>();
    b.BuntRating = in.text();
    b.DefText = in.text();
    b.playerName = in.text();
    b.bats = in.integer<qint32>();
    b.InjuredDaysRemaining = in.integer<qint16>();
    b.InjuryDate = in.text();
    b.InjuryNbrDate = in.integer<qint16>();
    b.InjuredDays = in.integer<qint16>();
    b.BBRating = in.integer<quint8>();
    b.SORating = in.integer<quint8>();
    for (double* value : {&b.vsLSinglesChance, &b.vsLDoublesChance, &b.vsLTriplesChance, &b.vsLHRChance,
             &b.vsLBBorHBPChance, &b.vsLSOChance, &b.vsRSinglesChance, &b.vsRDoublesChance, &b.vsRTriplesChance,
             &b.vsRHRChance, &b.vsRBBorHBPChance, &b.vsRSOChance})
        *value = in.real();
    for (qint16* value : {&b.G, &b.AB, &b.R, &b.H, &b.Doubles, &b.Triples, &b.HR, &b.RBI, &b.SB, &b.CS, &b.BB, &b.SO,
             &b.HBP, &b.SH, &b.SF, &b.GIDP})
        *value = in.integer<qint16>();
    for (double* value : {&b.Avg, &b.OBP, &b.SLG, &b.OPS, &b.RC})
        *value = in.real();
    for (qint16* value : {&b.vsLeftAB, &b.vsLeftH, &b.vsLeft2B, &b.vsLeft3B, &b.vsLeftHR, &b.vsLeftRBI, &b.vsLeftBB,
             &b.vsLeftSO, &b.vsLeftHBP, &b.vsLeftSH, &b.vsLeftSF, &b.vsLeftGIDP})
        *value = in.integer<qint16>();
    for (double* value : {&b.vsLeftAvg, &b.vsLeftOBP, &b.vsLeftSLG, &b.vsLeftOPS, &b.vsLeftRC})
        *value = in.real();
    for (qint16* value : {&b.vsRightAB, &b.vsRightH, &b.vsRight2B, &b.vsRight3B, &b.vsRightHR, &b.vsRightRBI,
             &b.vsRightBB, &b.vsRightSO, &b.vsRightHBP, &b.vsRightSH, &b.vsRightSF, &b.vsRightGIDP})
        *value = in.integer<qint16>();
    for (double* value : {&b.vsRightAvg, &b.vsRightOBP, &b.vsRightSLG, &b.vsRightOPS, &b.vsRightRC})
        *value = in.real();
    b.ImagePath = in.text();
    b.ImageFile = in.text();
    b.LahmanPlayerID = in.text();
    if (hasVersion2Items(in, version)) {
        b.lgIdx = in.integer<quint8>();
        b.CombinedPlayerID = in.integer<qint32>();
        b.teamID = in.text();
        b.vsLPowerRating = in.integer<quint8>();
        b.vsRPowerRating = in.integer<quint8>();
        b.SBRating = in.integer<quint8>();
        b.IBB = in.integer<qint16>();
        b.PositionCount = in.integer<quint8>();
        b.GameCounted = in.integer<qint16>();
    }
    in.endLine();
    readPositions(in, b.Position, b.PositionRating, b.ErrorRating);
    readChart(in, b.vsLCell, b.vsLColor);
    readChart(in, b.vsRCell, b.vsRColor);
    return b;
}

PitcherRecord readPitcher(SaveLineReader& in, int version)
{
    PitcherRecord p;
    in.nextLine();
    p.Inactive = in.flag();
    p.NoLongerWithTeam = in.flag();
    p.PitchLessRest = in.flag();
    p.PitchLessRest2 = in.flag();
    p.playerID = in.integer<qint32>();
    p.runRating = in.integer<quint8>();
    p.BuntRating = in.text();
    p.playerName = in.text();
    p.bats = in.integer<qint32>();
    p.Throws = in.integer<qint32>();
    p.pitcherType = in.text();
    p.InjuredDaysRemaining = in.integer<qint16>();
    p.InjuryDate = in.text();
    p.InjuryNbrDate = in.integer<qint16>();
    p.InjuredDays = in.integer<qint16>();
    p.BBRating = in.integer<quint8>();
    p.SORating = in.integer<quint8>();
    p.tiredRating = in.integer<quint8>();
    p.secondWindRating = in.integer<quint8>();
    p.PitchedOnDay = in.integer<qint16>();
    p.PitcherRestDays = in.integer<quint8>();
    for (double* value : {&p.SOChance, &p.OutChance, &p.RunnerAdvanceChance, &p.BBorHBPChance, &p.HRReduceChance,
             &p.HRIncreaseChance, &p.AllowHitChance, &p.GreenKChance, &p.BatSinglesChance, &p.BatDoublesChance,
             &p.BatTriplesChance, &p.BatHRChance, &p.BatBBorHBPChance, &p.BatSOChance})
        *value = in.real();
    for (qint16* value : {&p.Games, &p.GS, &p.CG, &p.SHO, &p.SV, &p.IPOuts, &p.OppHits, &p.OppHR, &p.ER, &p.OppBB,
             &p.OppSO, &p.OppIBB, &p.OppHBP, &p.WP, &p.OppRuns, &p.OppAB, &p.BF, &p.W, &p.L})
        *value = in.integer<qint16>();
    for (double* value : {&p.Pct, &p.ERA, &p.WHIP, &p.OppAvg})
        *value = in.real();
    for (qint16* value : {&p.AB, &p.BB, &p.R, &p.H, &p.Doubles, &p.Triples, &p.HR, &p.RBI, &p.SB, &p.CS, &p.SO, &p.HBP,
             &p.SH, &p.SF, &p.GIDP, &p.IBB})
        *value = in.integer<qint16>();
    for (double* value : {&p.Avg, &p.OBP, &p.SLG, &p.OPS, &p.RC})
        *value = in.real();
    p.ImagePath = in.text();
    p.ImageFile = in.text();
    p.LahmanPlayerID = in.text();
    if (hasVersion2Items(in, version)) {
        p.lgIdx = in.integer<quint8>();
        p.CombinedPlayerID = in.integer<qint32>();
        p.teamID = in.text();
        p.PowerRating = in.integer<quint8>();
        p.SBRating = in.integer<quint8>();
        p.PitcherAutoOuts = in.integer<qint16>();
        p.IPOutsToday = in.integer<quint8>();
        p.DefText = in.text();
        p.PositionCount = in.integer<quint8>();
        p.TourneyGames = in.integer<qint16>();
        p.TourneyPitcherRestDays = in.integer<quint8>();
        p.TourneyPitchedOnDay = in.integer<qint16>();
    }
    in.endLine();
    readPositions(in, p.Position, p.PositionRating, p.ErrorRating);
    readChart(in, p.PitchCell, p.PitchColor);
    readChart(in, p.BatCell, p.BatColor);
    return p;
}

LineupRecord readLineup(SaveLineReader& in, int version)
{
    LineupRecord l;
    in.nextLine();
    l.BattingvsL = in.flag();
    l.BattingvsR = in.flag();
    l.lineupID = in.integer<qint32>();
    l.DepthType = in.fixedText(2);
    l.LineupType = in.fixedText(1);
    l.LineupName = in.text();
    l.playerIDP = in.integer<qint32>();
    if (hasVersion2Items(in, version)) {
        l.DH = in.flag() != 0;
        l.GameID = in.integer<qint32>();
    }
    in.endLine();
    for (std::size_t n = 0; n < 9; ++n) {
        in.nextLine();
        l.playerID[n] = in.integer<qint32>();
        l.Position[n] = in.fixedText(2);
        l.PlayerType[n] = in.fixedText(1);
        in.endLine();
    }
    return l;
}

// Box-score lines name a batting slot: 1..9, or 10 for the pitcher under the DH rule.
std::uint8_t battingSlot(SaveLineReader& in)
{
    return std::uint8_t(in.number(0, 10));
}

GameBatterEntry readBattingLine(SaveLineReader& in)
{
    GameBatterEntry e;
    in.nextLine();
    e.Active = in.flag() != 0;
    e.PlayerID = in.integer<std::int32_t>();
    e.PlayerType = in.text();
    e.PlayerName = in.text();
    e.Position = in.text();
    e.BattingSlot = battingSlot(in);
    for (std::int16_t* value : {&e.AB, &e.BB, &e.R, &e.H, &e.Doubles, &e.Triples, &e.HR, &e.RBI, &e.SO, &e.HBP, &e.SH,
             &e.SF, &e.GIDP, &e.SB, &e.CS, &e.vsLeftAB, &e.vsLeftH, &e.vsLeft2B, &e.vsLeft3B, &e.vsLeftHR, &e.vsLeftRBI,
             &e.vsLeftBB, &e.vsLeftSO, &e.vsLeftHBP, &e.vsLeftSH, &e.vsLeftSF, &e.vsLeftGIDP, &e.vsRightAB, &e.vsRightH,
             &e.vsRight2B, &e.vsRight3B, &e.vsRightHR, &e.vsRightRBI, &e.vsRightBB, &e.vsRightSO, &e.vsRightHBP,
             &e.vsRightSH, &e.vsRightSF, &e.vsRightGIDP, &e.Spare1, &e.Spare2})
        *value = in.integer<std::int16_t>();
    in.endLine();
    return e;
}

GameFielderEntry readFieldingLine(SaveLineReader& in, int version)
{
    GameFielderEntry e;
    in.nextLine();
    e.Active = in.flag() != 0;
    e.PlayerID = in.integer<std::int32_t>();
    e.PlayerName = in.text();
    e.PlayerType = in.text();
    e.BattingSlot = battingSlot(in);
    e.Position = in.text();
    in.integer<std::int32_t>(); // the player's number again
    for (std::int16_t* value :
        {&e.PutOuts, &e.Assists, &e.DoublePlays, &e.Errors, &e.OpponentCS, &e.OpponentSB, &e.PassBalls})
        *value = in.integer<std::int16_t>();
    if (hasVersion2Items(in, version))
        e.GreatDefensivePlays = in.integer<std::int16_t>();
    in.endLine();
    return e;
}

UsedPitcherSlot readPitcherLine(SaveLineReader& in, int version, LineupDetails& details)
{
    UsedPitcherSlot e;
    in.nextLine();
    e.WinFlag = in.flag() != 0;
    e.LossFlag = in.flag() != 0;
    e.SaveFlag = in.flag() != 0;
    // The side's current pitcher's tiredness, the same on every line of the side.
    const QString tired = in.text();
    details.PitcherTired = tired == QLatin1String("1");
    details.PitcherIntermediateTired = tired == QLatin1String("2");
    details.PitcherTiredRating = in.integer<std::uint8_t>();
    details.PitcherSecondWindRating = in.integer<std::uint8_t>();
    e.PitcherName = in.text();
    e.PitcherID = in.integer<std::int32_t>();
    for (std::int16_t* value :
        {&e.IPOuts, &e.OppHits, &e.OppBB, &e.OppSO, &e.OppHR, &e.OppHBP, &e.OppRuns, &e.ER, &e.BF})
        *value = in.integer<std::int16_t>();
    in.integer<std::int16_t>(); // hit batters again
    e.RunnersOnBase = std::uint8_t(in.number(0, 3));
    e.StarterRecordIdx = in.integer<std::uint8_t>();
    e.PitcherType = in.text();
    e.InjuredDaysRemaining = in.integer<std::int16_t>();
    e.InjuryDate = in.integer<std::int16_t>();
    if (hasVersion2Items(in, version)) {
        e.PitcherAutoOuts = in.integer<std::int16_t>();
        e.MustBeReplaced = in.flag() != 0;
        e.RestReminderShown = in.flag() != 0;
        e.BattingReminderShown = in.flag() != 0;
    }
    in.endLine();
    return e;
}

// Lines the reader passes over: a resumed game reads the real-life lines again.
void skipLines(SaveLineReader& in, std::int64_t lines)
{
    for (std::int64_t i = 0; i < lines; ++i)
        in.nextLine();
}

// A name=value value: a quoted text or a bare number, kept as its text.
struct ExtraValue {
    QString text;
    bool quoted = false;
};

// Reads each field of the extras from the name=value lines; a name not in the file leaves the
// field as it is, and a value of the wrong kind or out of range is a fault.
struct ExtrasReader {
    const std::map<QString, ExtraValue>& values;
    SaveLineReader& in;
    QString prefix;

    template <typename N, typename T> void operator()(const N& name, T& value)
    {
        read(prefix + extraName(name), value);
    }
    template <typename N> void flag(const N& name, bool& value) { read(prefix + extraName(name), value); }
    template <typename F> void prefixed(const char* more, F&& visit)
    {
        const QString kept = prefix;
        prefix += QLatin1String(more);
        visit();
        prefix = kept;
    }

private:
    const ExtraValue* find(const QString& name)
    {
        const auto it = values.find(name);
        return it == values.end() ? nullptr : &it->second;
    }
    void read(const QString& name, QString& value)
    {
        if (const ExtraValue* found = find(name)) {
            if (!found->quoted)
                in.fail(QStringLiteral("%1 is not a text").arg(name));
            value = found->text;
        }
    }
    void read(const QString& name, ChartSheet& value)
    {
        if (const ExtraValue* found = find(name)) {
            const std::optional<ChartSheet> sheet = chartSheetOfCode(found->text);
            if (!found->quoted || !sheet)
                in.fail(QStringLiteral("%1 names no sheet: %2").arg(name, found->text));
            value = *sheet;
        }
    }
    void read(const QString& name, bool& value)
    {
        std::int16_t number = value ? 1 : 0;
        read(name, number);
        value = number != 0;
    }
    void read(const QString& name, double& value)
    {
        if (const ExtraValue* found = find(name)) {
            bool ok = false;
            const double number = found->text.toDouble(&ok);
            if (found->quoted || !ok || !std::isfinite(number))
                in.fail(QStringLiteral("%1 holds %2").arg(name, found->text));
            value = number;
        }
    }
    template <typename T> void read(const QString& name, T& value) requires std::is_integral_v<T>
    {
        if (const ExtraValue* found = find(name)) {
            bool ok = false;
            const qlonglong number = found->text.toLongLong(&ok);
            if (found->quoted || !ok || number < qlonglong(std::numeric_limits<T>::min())
                || (number > 0 && quint64(number) > quint64(std::numeric_limits<T>::max())))
                in.fail(QStringLiteral("%1 holds %2").arg(name, found->text));
            value = T(number);
        }
    }
    template <typename T, int N> void read(const QString& name, OneBased<T, N>& values)
    {
        for (int i = 1; i <= N; ++i)
            read(name + QLatin1Char('.') + QString::number(i), values[i]);
    }
};

std::map<QString, ExtraValue> readExtraLines(SaveLineReader& in)
{
    std::map<QString, ExtraValue> values;
    while (!in.atEnd()) {
        in.nextLine();
        const QString& line = in.lineText();
        const qsizetype equals = line.indexOf(QLatin1Char('='));
        if (equals < 1)
            in.fail(QStringLiteral("a name=value line was expected"));
        ExtraValue value;
        QString text = line.mid(equals + 1);
        if (text.size() >= 2 && text.startsWith(QLatin1Char('"')) && text.endsWith(QLatin1Char('"'))) {
            text = text.mid(1, text.size() - 2);
            text.replace(QLatin1String("\"\""), QLatin1String("\""));
            value.quoted = true;
        }
        value.text = text;
        values[line.left(equals)] = value;
    }
    return values;
}

std::optional<std::uint64_t> unsignedValue(
    const std::map<QString, ExtraValue>& values, const QString& name, SaveLineReader& in)
{
    const auto it = values.find(name);
    if (it == values.end())
        return std::nullopt;
    bool ok = false;
    const qulonglong value = it->second.text.toULongLong(&ok);
    if (!ok || it->second.quoted)
        in.fail(QStringLiteral("%1 holds %2").arg(name, it->second.text));
    return value;
}

constexpr int MaxChartRows = 10;
constexpr int MaxChartCols = 40;
constexpr int MaxTwips = 100000;

std::int64_t extraNumber(
    const ExtraValue& value, const QString& name, std::int64_t min, std::int64_t max, SaveLineReader& in)
{
    bool ok = false;
    const qlonglong number = value.text.toLongLong(&ok);
    if (value.quoted || !ok || number < min || number > max)
        in.fail(QStringLiteral("%1 holds %2").arg(name, value.text));
    return number;
}

// The chart in force: its size, then the cells and widths named "ActiveChart.<what>.<row>.<col>".
std::optional<SavedChart> readChartInForce(const std::map<QString, ExtraValue>& values, SaveLineReader& in)
{
    const auto rows = values.find(QStringLiteral("ActiveChart.Rows"));
    const auto cols = values.find(QStringLiteral("ActiveChart.Cols"));
    if (rows == values.end() || cols == values.end())
        return std::nullopt;
    SavedChart chart;
    chart.rows = int(extraNumber(rows->second, rows->first, 1, MaxChartRows, in));
    chart.cols = int(extraNumber(cols->second, cols->first, 1, MaxChartCols, in));
    if (const auto current = values.find(QStringLiteral("ActiveChart.CurrentRow")); current != values.end())
        chart.currentRow = int(extraNumber(current->second, current->first, 0, chart.rows, in));
    const QLatin1String prefix("ActiveChart.");
    for (auto it = values.lower_bound(prefix); it != values.end() && it->first.startsWith(prefix); ++it) {
        const QStringList parts = it->first.split(QLatin1Char('.'));
        const QString& what = parts[1];
        if (what == QLatin1String("Width") && parts.size() == 3) {
            const int col = int(extraNumber({parts[2], false}, it->first, 0, chart.cols - 1, in));
            chart.widths[col] = int(extraNumber(it->second, it->first, -1, MaxTwips, in));
            continue;
        }
        if (parts.size() != 4)
            continue;
        const int row = int(extraNumber({parts[2], false}, it->first, 0, chart.rows - 1, in));
        const int col = int(extraNumber({parts[3], false}, it->first, 0, chart.cols - 1, in));
        SavedChartCell& cell = chart.cells[{row, col}];
        if (what == QLatin1String("Text")) {
            if (!it->second.quoted)
                in.fail(QStringLiteral("%1 is not a text").arg(it->first));
            cell.text = it->second.text;
        } else if (what == QLatin1String("Back")) {
            cell.back = std::uint32_t(extraNumber(it->second, it->first, 0, 0xFFFFFFFF, in));
        } else if (what == QLatin1String("Fore")) {
            cell.fore = std::uint32_t(extraNumber(it->second, it->first, 0, 0xFFFFFFFF, in));
        } else if (what == QLatin1String("Align")) {
            cell.align = int(extraNumber(it->second, it->first, 0, int(GridAlign::General), in));
        }
    }
    return chart;
}

void readExtras(Reading& r)
{
    SaveLineReader& in = r.in;
    const std::map<QString, ExtraValue> values = readExtraLines(in);
    ExtrasReader extras{values, in, {}};
    visitGameExtras(extras, r.game);
    for (Side side : BothSides) {
        GameSide& s = r.game.side(side);
        const QString prefix = side == Side::Visitor ? QStringLiteral("Visitor.") : QStringLiteral("Home.");
        std::uint8_t innings = RecordedInnings;
        extras(prefix + QStringLiteral("RunsByInningCount"), innings);
        s.RunsByInning.resize(innings);
        for (std::size_t k = RecordedInnings; k < s.RunsByInning.size(); ++k)
            extras(prefix + QStringLiteral("RunsByInning.%1").arg(k + 1), s.RunsByInning[k]);
    }
    std::uint8_t sounds = BetweenInningsSoundCount;
    extras(QStringLiteral("BetweenInningsSoundCount"), sounds);
    r.game.BetweenInningsSoundPlayed.resize(sounds);
    // A file without the line took the home club's flag for the game's.
    if (const auto dh = values.find(QStringLiteral("UseDH")); dh != values.end())
        r.saved.UseDH = extraNumber(dh->second, dh->first, -1, 1, in) != 0;
    const auto seed = unsignedValue(values, QStringLiteral("RandomSeed"), in);
    const auto draws = unsignedValue(values, QStringLiteral("RandomDraws"), in);
    if (seed && draws)
        r.saved.Random = GameRandomPosition{*seed, *draws};
    r.saved.Chart = readChartInForce(values, in);
}

constexpr int MgrDecRows = 6;
constexpr int BuntChartRows = 4;
constexpr int StealChartRows = 18;

// The numbers the game uses as indexes must name what they index, wherever they came from.
void checkIndexes(Reading& r)
{
    SaveLineReader& in = r.in;
    const Play& play = r.game.play;
    if (play.SheetCode == ChartSheet::None)
        in.fail(QStringLiteral("no sheet is in force"));
    if (play.MgrDecColumn > MgrDecRows || (play.SheetCode == ChartSheet::MgrDecision && play.MgrDecColumn == 0))
        in.fail(QStringLiteral("the manager-decision row is %1").arg(play.MgrDecColumn));
    if (play.BuntChartColumn < 1 || play.BuntChartColumn > BuntChartRows)
        in.fail(QStringLiteral("the bunt chart's row is %1").arg(play.BuntChartColumn));
    if (play.StealChartColumn < 1 || play.StealChartColumn > StealChartRows)
        in.fail(QStringLiteral("the stolen-base chart's row is %1").arg(play.StealChartColumn));
    for (int slot : {play.StealRunnerFrom1B, play.StealRunnerFrom2B, play.StealRunnerFrom3B, play.InjuredBatterSlot})
        if (slot > 9)
            in.fail(QStringLiteral("a runner stealing from slot %1").arg(slot));
    for (Side side : BothSides) {
        const GameSide& s = r.game.side(side);
        const LineupDetails& d = s.LineupDetails;
        for (int slot : {int(d.BatterUp), int(d.RunnerOnFirst), int(d.RunnerOnSecond), int(d.RunnerOnThird)})
            if (slot > 9)
                in.fail(QStringLiteral("a runner or batter in slot %1").arg(slot));
        for (int slot : d.ScoredOnPlay)
            if (slot > 9)
                in.fail(QStringLiteral("a run scored from slot %1").arg(slot));
        if (s.UsedPitchers.empty())
            in.fail(QStringLiteral("a side without a pitcher"));
        for (const UsedPitcherSlot& pitcher : s.UsedPitchers)
            if (pitcher.StarterRecordIdx > s.Pitchers.size())
                in.fail(
                    QStringLiteral("a starter's record %1 of %2").arg(pitcher.StarterRecordIdx).arg(s.Pitchers.size()));
    }
}

void readFile(Reading& r)
{
    SaveLineReader& in = r.in;
    const int version = r.saved.version;
    GameState& game = r.game;
    readHeader(r);
    in.nextLine();
    for (Side side : BothSides) {
        SideRoles& roles = game.Roles.side(side);
        roles.Lineups = in.flag() != 0;
        roles.Subs = in.flag() != 0;
        roles.Game = in.flag() != 0;
    }
    in.endLine();
    readBallparkAndEra(r);
    for (Side side : BothSides)
        for (int i = 0; i < countsOf(r, side).batters; ++i)
            game.side(side).Batters.push_back(readBatter(in, version));
    for (Side side : BothSides)
        for (int i = 0; i < countsOf(r, side).pitchers; ++i)
            game.side(side).Pitchers.push_back(readPitcher(in, version));
    for (Side side : BothSides)
        for (int i = 0; i < countsOf(r, side).resting; ++i) {
            RestingPitcherEntry entry;
            in.nextLine();
            entry.playerName = in.text();
            entry.playerID = in.integer<std::int32_t>();
            entry.RestDaysLeft = in.integer<std::uint8_t>();
            in.endLine();
            game.side(side).RestingPitchers.push_back(entry);
        }
    for (Side side : BothSides) {
        GameSide& s = game.side(side);
        for (int i = 0; i < countsOf(r, side).lineups; ++i)
            s.Lineups.push_back(readLineup(in, version));
        // An index past the written lineups (an older writer put 2 for none) names an empty one.
        if (std::size_t(s.LineupIdx) > s.Lineups.size())
            s.Lineups.resize(std::size_t(s.LineupIdx));
        s.StartLineupIdx = s.LineupIdx;
    }
    for (Side side : BothSides)
        for (int i = 0; i < countsOf(r, side).battingLines; ++i)
            game.side(side).GameBatters.push_back(readBattingLine(in));
    for (Side side : BothSides)
        for (int i = 0; i < countsOf(r, side).fieldingLines; ++i)
            game.side(side).GameFielders.push_back(readFieldingLine(in, version));
    for (Side side : BothSides) {
        GameSide& s = game.side(side);
        for (int i = 0; i < countsOf(r, side).pitcherLines; ++i)
            s.UsedPitchers.push_back(readPitcherLine(in, version, s.LineupDetails));
    }
    for (std::size_t g = 0; g < r.gridSizes.size(); ++g) {
        SavedScoreGrid& grid = r.saved.ScoreSheet[g];
        std::tie(grid.cols, grid.rows) = r.gridSizes[g];
        for (int cell = 0; cell < grid.rows * grid.cols; ++cell) {
            in.nextLine();
            grid.cells.push_back(in.text());
            in.endLine();
        }
    }
    for (Side side : BothSides) {
        GameSide& s = game.side(side);
        s.RunsByInning.assign(RecordedInnings, 0);
        for (std::int16_t& runs : s.RunsByInning) {
            in.nextLine();
            runs = in.integer<std::int16_t>();
            in.endLine();
        }
    }
    game.BetweenInningsSoundPlayed.assign(BetweenInningsSoundCount, false);
    for (std::size_t k = 0; k < game.BetweenInningsSoundPlayed.size(); ++k) {
        in.nextLine();
        game.BetweenInningsSoundPlayed[k] = in.flag() != 0;
        in.endLine();
    }
    for (Side side : BothSides)
        skipLines(in, std::int64_t(countsOf(r, side).actualBatting) * 9);
    for (Side side : BothSides)
        skipLines(in, countsOf(r, side).actualPitching);
    in.nextLine();
    const double seconds = in.real();
    if (seconds < 0 || seconds > 1e9)
        in.fail(QStringLiteral("a playing time of %1 seconds").arg(seconds));
    r.saved.GameTimeSeconds = float(seconds);
    in.endLine();
    if (version >= 2) {
        readExtras(r);
    } else {
        if (!in.atEnd())
            in.fail(QStringLiteral("lines after the playing time"));
        // The original resumes on the pitcher's chart for the batter up.
        game.play.SheetCode = ChartSheet::Pitcher;
    }
    checkIndexes(r);
}

} // namespace

GameStateLinesRead ReadGameStateLines(const QStringList& lines, GameState& game)
{
    GameStateLinesRead result;
    const QByteArray bytes = lines.join(QStringLiteral("\r\n")).toUtf8();
    try {
        // Read into a scratch game first, so that a fault leaves the game as it was.
        for (GameState* target : {static_cast<GameState*>(nullptr), &game}) {
            SaveLineReader in(bytes);
            SavedGame saved;
            Reading reading{in, saved, target ? *target : *saved.game, {}, {}};
            readExtras(reading);
            result.chart = saved.Chart;
        }
    } catch (const SaveFileFault& fault) {
        result.fault = QString::fromStdString(fault.what());
        return result;
    }
    result.read = true;
    return result;
}

SavedGame::SavedGame()
    : game(std::make_unique<GameState>())
{
}

SavedGameParse ParseSavedGame(const QByteArray& bytes)
{
    SavedGameParse parse;
    auto saved = std::make_unique<SavedGame>();
    try {
        SaveLineReader first(bytes);
        if (first.atEnd())
            first.fail(QStringLiteral("the file is empty"));
        first.nextLine();
        QByteArray lines = bytes;
        if (first.lineText() == SavedGameFirstLine) {
            SealedLines sealed = unsealSavedGame(bytes);
            if (!sealed.lines)
                throw SaveFileFault(sealed.fault.toStdString());
            lines = *sealed.lines;
            saved->version = SavedGameVersion;
        } else if (first.lineText() == Version2FirstLine) {
            saved->version = 2;
        } else if (first.lineText().startsWith(QLatin1String("TPB-SAVE,"))) {
            first.fail(QStringLiteral("a saved game of a later version (%1)").arg(first.lineText().mid(9)));
        } else {
            saved->version = 1;
        }
        SaveLineReader in(lines);
        if (saved->version >= 2)
            in.nextLine();
        Reading reading{in, *saved, *saved->game, {}, {}};
        readFile(reading);
    } catch (const SaveFileFault& fault) {
        parse.fault = QString::fromStdString(fault.what());
        return parse;
    }
    parse.saved = std::move(saved);
    return parse;
}
