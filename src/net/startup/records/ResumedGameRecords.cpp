/*
 * Turns a game in progress into a run of records, and turns each record back into checked values.
 * resumedGameRecords calls the encoders in travelling order: the game record, the batting,
 * fielding and pitching lines, then the five score-sheet grids. Each encoder has a decoder that
 * reads the fields in the same order, so a field added, dropped or moved in one has to change in
 * the other. The decoders work on a RecordReader inside readRecord and touch no GameState; they
 * only fill a message.
 */
#include "net/startup/records/ResumedGameRecords.h"

#include "net/startup/records/RecordFields.h"

namespace {

constexpr qint64 kMaxTotal = 32767;
constexpr qint64 kMaxInningRuns = 99;
// Two sides of 13 fields make 26, the inning, outs, half-inning runs and half letter bring 30, the
// empty field 31, and two sides of 30 innings 91. A change to writeSide or to kResumedInnings
// changes this number.
constexpr int kRecordedFields = 91; // the fixed fields before the name=value lines
constexpr int kMaxStateLine = 4096;
constexpr int kMaxCellText = 4096;
// A grid's number is its index here. The order must match the grids array in resumedGameRecords,
// or a grid would travel under another's name.
const std::array<const char*, 5> kSections = {"Teams", "VBatters", "VPitchers", "HBatters", "HPitchers"};

const char* sideText(Side side)
{
    return side == Side::Visitor ? "V" : "H";
}

Side readSide(RecordReader& r)
{
    return r.oneOf({"V", "H"}) == QLatin1String("V") ? Side::Visitor : Side::Home;
}

qint16 count(RecordReader& r)
{
    return qint16(r.number(0, kMaxTotal));
}

// Writes the 13 fields readSide takes back. The last three are the sizes of the lists whose lines
// follow in records of their own.
void writeSide(RecordWriter& w, const GameSide& s)
{
    const LineupDetails& d = s.LineupDetails;
    w.integer(s.TeamIdx).integer(s.LineupIdx);
    w.integer(d.BatterUp).integer(d.RunnerOnFirst).integer(d.RunnerOnSecond).integer(d.RunnerOnThird);
    w.integer(s.Runs).integer(s.Hits).integer(s.Errors).integer(s.LOB);
    w.integer(qint64(s.GameBatters.size())).integer(qint64(s.GameFielders.size()));
    w.integer(qint64(s.UsedPitchers.size()));
}

void readSide(RecordReader& r, ResumedSide& s, qint32 headerTeamIdx)
{
    s.teamIdx = r.integer32();
    // The side must be the same team, in the same place, as in the start-up header: a record with
    // visitors and home swapped fails here.
    if (s.teamIdx != headerTeamIdx)
        r.fail(QStringLiteral("not the header's team"));
    s.lineupIdx = quint8(r.number(0, 255));
    s.batterUp = quint8(r.number(1, 9));
    s.runnerOnFirst = quint8(r.number(0, 9));
    s.runnerOnSecond = quint8(r.number(0, 9));
    s.runnerOnThird = quint8(r.number(0, 9));
    s.runs = count(r);
    s.hits = count(r);
    s.errors = count(r);
    s.lob = count(r);
    s.batterLines = int(r.number(0, kMaxResumedLines));
    s.fielderLines = int(r.number(0, kMaxResumedLines));
    // At least one pitcher line is required, while a side may have no batter or fielder lines.
    s.pitcherLines = int(r.number(1, kMaxResumedLines));
}

const QString kRestingName = QStringLiteral("RestingPitcher");
const QString kUseDHName = QStringLiteral("UseDH");

QString restingLine(Side side, const RestingPitcherEntry& resting)
{
    return kRestingName + u'=' + QLatin1String(sideText(side)) + u',' + QString::number(resting.playerID) + u','
        + QString::number(resting.RestDaysLeft) + u',' + resting.playerName;
}

// "V,<playerID>,<days left>,<name>": the name last, so a comma in it stays part of it.
void readRestingLine(RecordReader& r, const QString& value, ResumedGameMessage& m)
{
    // For V,1234,3,Ace, Jr the split gives five parts, of which only the first three are used; the
    // name is cut from the whole value further down. Four parts are the least, and the fourth may
    // be empty. The code below indexes parts[1] and parts[2], so it relies on fail not returning.
    const QStringList parts = value.split(u',');
    if (parts.size() < 4 || (parts[0] != QLatin1String("V") && parts[0] != QLatin1String("H")))
        r.fail(QStringLiteral("not a resting pitcher"));
    bool idOk = false;
    bool daysOk = false;
    const qint64 id = parts[1].toLongLong(&idOk);
    const uint days = parts[2].toUInt(&daysOk);
    // Comparing each number with its own text form accepts one spelling only: 7 passes, while 007
    // and +7 parse but are refused. The bounds keep the casts to qint32 and quint8 below lossless.
    if (!idOk || id < 1 || id > INT32_MAX || parts[1] != QString::number(id) || !daysOk || days > 255
        || parts[2] != QString::number(days))
        r.fail(QStringLiteral("not a resting pitcher"));
    RestingPitcherEntry entry;
    entry.playerID = qint32(id);
    entry.RestDaysLeft = quint8(days);
    entry.playerName = value.section(u',', 3);
    if (entry.playerName.size() > 255)
        r.fail(QStringLiteral("name too long"));
    auto& list = m.resting[parts[0] == QLatin1String("V") ? 0 : 1];
    // Tested before adding, so the 255th pitcher of a side is kept and the 256th refused.
    if (int(list.size()) >= kMaxResumedLines)
        r.fail(QStringLiteral("too many resting pitchers"));
    list.push_back(std::move(entry));
}

// Both texts a line may hold for who the player is.
QString readPlayerType(RecordReader& r)
{
    return r.oneOf({"B", "P"});
}

} // namespace

StartupRecord encodeResumedGame(GameState& game, bool useDH)
{
    RecordWriter w(MessageCode::RGD);
    writeSide(w, game.Visitor);
    writeSide(w, game.Home);
    w.integer(game.Inning).integer(game.Outs).integer(game.HalfInningRuns).text(sideLetter(game.HalfInning));
    // The decoder refuses any text in this field, and it counts as one of the fixed 91.
    w.text(QString());
    // All thirty innings of both sides go out however far the game has got, which keeps the fixed
    // part the same length. The decoder fills the visitors first, so BothSides has to start with
    // them.
    for (Side side : BothSides)
        for (int inning = 1; inning <= kResumedInnings; ++inning)
            w.integer(game.side(side).runsInInning(inning));
    for (const QString& line : FormatGameStateLines(game))
        w.text(line);
    // The decoder picks this line and the resting pitchers out by name, so their place among the
    // state lines does not matter to it.
    w.text(kUseDHName + (useDH ? QStringLiteral("=-1") : QStringLiteral("=0")));
    for (Side side : BothSides)
        for (const RestingPitcherEntry& resting : game.side(side).RestingPitchers)
            w.text(restingLine(side, resting));
    return w.take();
}

ProtocolResult<ResumedGameMessage> decodeResumedGame(const StartupRecord& record, const StartupHeader& header)
{
    return readRecord<ResumedGameMessage>(record, [&](RecordReader& r) {
        ResumedGameMessage m;
        readSide(r, m.sides[0], header.visitor.teamIdx);
        readSide(r, m.sides[1], header.home.teamIdx);
        m.inning = quint8(r.number(1, 255));
        m.outs = quint8(r.number(0, 3));
        m.halfInningRuns = count(r);
        m.halfInning = r.oneOf({"V", "H"}) == QLatin1String("H") ? Side::Home : Side::Visitor;
        if (!r.text(0).isEmpty())
            r.fail(QStringLiteral("not empty"));
        for (ResumedSide& side : m.sides) {
            qint64 total = 0;
            for (qint16& runs : side.runsByInning) {
                runs = qint16(r.number(0, kMaxInningRuns));
                total += runs;
            }
            if (total > kMaxTotal)
                r.fail(QStringLiteral("too many runs"));
        }
        // field only counts the lines; the reader keeps its own place. The two agree only while
        // kRecordedFields equals the number of fields read above. A record of exactly 91 fields
        // has no lines and skips the loop.
        for (int field = kRecordedFields; field < int(record.fields.size()); ++field) {
            QString line = r.text(kMaxStateLine);
            // Only the first equals sign divides the line, so a value may hold more of them: A=b=c
            // is A with b=c. A result below 1 means no sign at all (-1) or an empty name (0).
            const qsizetype equals = line.indexOf(QLatin1Char('='));
            if (equals < 1)
                r.fail(QStringLiteral("not a name=value line"));
            // The whole name must match; a longer name that merely begins alike stays a state
            // line.
            if (QStringView(line).left(equals) == kRestingName) {
                readRestingLine(r, line.mid(equals + 1), m);
            } else if (QStringView(line).left(equals) == kUseDHName) {
                const QString value = line.mid(equals + 1);
                // A second mark is refused even if it repeats the first.
                if (m.useDH.has_value() || (value != QLatin1String("-1") && value != QLatin1String("0")))
                    r.fail(QStringLiteral("not the DH's mark"));
                m.useDH = value == QLatin1String("-1");
            } else
                m.stateLines.push_back(std::move(line));
        }
        return m;
    });
}

// line is the entry's place in the side's list, counted from 1. The 41 statistics after the
// batting slot carry no names; their order alone tells them apart.
StartupRecord encodeResumedBatting(Side side, int line, const GameBatterEntry& e)
{
    RecordWriter w(MessageCode::RBD);
    w.text(QLatin1String(sideText(side))).integer(line);
    w.flag(e.Active).integer(e.PlayerID).text(e.PlayerType).text(e.PlayerName).text(e.Position);
    w.integer(e.BattingSlot);
    for (qint16 value : {e.AB, e.BB, e.R, e.H, e.Doubles, e.Triples, e.HR, e.RBI, e.SO, e.HBP, e.SH, e.SF, e.GIDP, e.SB,
             e.CS, e.vsLeftAB, e.vsLeftH, e.vsLeft2B, e.vsLeft3B, e.vsLeftHR, e.vsLeftRBI, e.vsLeftBB, e.vsLeftSO,
             e.vsLeftHBP, e.vsLeftSH, e.vsLeftSF, e.vsLeftGIDP, e.vsRightAB, e.vsRightH, e.vsRight2B, e.vsRight3B,
             e.vsRightHR, e.vsRightRBI, e.vsRightBB, e.vsRightSO, e.vsRightHBP, e.vsRightSH, e.vsRightSF, e.vsRightGIDP,
             e.Spare1, e.Spare2})
        w.integer(value);
    return w.take();
}

ProtocolResult<ResumedLine<GameBatterEntry>> decodeResumedBatting(const StartupRecord& record)
{
    return readRecord<ResumedLine<GameBatterEntry>>(record, [&](RecordReader& r) {
        ResumedLine<GameBatterEntry> m;
        m.side = readSide(r);
        m.line = int(r.number(1, kMaxResumedLines));
        GameBatterEntry& e = m.entry;
        e.Active = r.flag() != 0;
        // An entry must name a player: an ID of 0 is refused.
        e.PlayerID = qint32(r.number(1, INT32_MAX));
        e.PlayerType = readPlayerType(r);
        e.PlayerName = r.text();
        e.Position = r.text(2);
        e.BattingSlot = quint8(r.number(0, 10));
        // Pointers, so that each value read lands in the entry itself. The list has to keep the
        // encoder's order: two statistics swapped in one list would still be read without
        // complaint and end up in each other's place.
        for (qint16* value : {&e.AB, &e.BB, &e.R, &e.H, &e.Doubles, &e.Triples, &e.HR, &e.RBI, &e.SO, &e.HBP, &e.SH,
                 &e.SF, &e.GIDP, &e.SB, &e.CS, &e.vsLeftAB, &e.vsLeftH, &e.vsLeft2B, &e.vsLeft3B, &e.vsLeftHR,
                 &e.vsLeftRBI, &e.vsLeftBB, &e.vsLeftSO, &e.vsLeftHBP, &e.vsLeftSH, &e.vsLeftSF, &e.vsLeftGIDP,
                 &e.vsRightAB, &e.vsRightH, &e.vsRight2B, &e.vsRight3B, &e.vsRightHR, &e.vsRightRBI, &e.vsRightBB,
                 &e.vsRightSO, &e.vsRightHBP, &e.vsRightSH, &e.vsRightSF, &e.vsRightGIDP, &e.Spare1, &e.Spare2})
            *value = r.integer16();
        return m;
    });
}

StartupRecord encodeResumedFielding(Side side, int line, const GameFielderEntry& e)
{
    RecordWriter w(MessageCode::RFD);
    w.text(QLatin1String(sideText(side))).integer(line);
    // Name comes before type and slot before position here, the reverse of the batting record, so
    // the two kinds of line cannot share this part.
    w.flag(e.Active).integer(e.PlayerID).text(e.PlayerName).text(e.PlayerType).integer(e.BattingSlot);
    w.text(e.Position);
    for (qint16 value :
        {e.PutOuts, e.Assists, e.DoublePlays, e.Errors, e.OpponentCS, e.OpponentSB, e.PassBalls, e.GreatDefensivePlays})
        w.integer(value);
    return w.take();
}

ProtocolResult<ResumedLine<GameFielderEntry>> decodeResumedFielding(const StartupRecord& record)
{
    return readRecord<ResumedLine<GameFielderEntry>>(record, [&](RecordReader& r) {
        ResumedLine<GameFielderEntry> m;
        m.side = readSide(r);
        m.line = int(r.number(1, kMaxResumedLines));
        GameFielderEntry& e = m.entry;
        e.Active = r.flag() != 0;
        e.PlayerID = qint32(r.number(1, INT32_MAX));
        e.PlayerName = r.text();
        e.PlayerType = readPlayerType(r);
        e.BattingSlot = quint8(r.number(0, 10));
        e.Position = r.text(2);
        for (qint16* value : {&e.PutOuts, &e.Assists, &e.DoublePlays, &e.Errors, &e.OpponentCS, &e.OpponentSB,
                 &e.PassBalls, &e.GreatDefensivePlays})
            *value = r.integer16();
        return m;
    });
}

StartupRecord encodeResumedPitching(Side side, int line, const UsedPitcherSlot& e)
{
    RecordWriter w(MessageCode::RPD);
    w.text(QLatin1String(sideText(side))).integer(line);
    w.flag(e.WinFlag).flag(e.LossFlag).flag(e.SaveFlag).flag(e.MustBeReplaced).text(e.PitcherName);
    w.integer(e.PitcherID);
    // OppHBP goes out twice, as the sixth and the tenth value; the decoder holds the two against
    // each other.
    for (qint16 value : {e.IPOuts, e.OppHits, e.OppBB, e.OppSO, e.OppHR, e.OppHBP, e.OppRuns, e.ER, e.BF, e.OppHBP})
        w.integer(value);
    w.integer(e.RunnersOnBase).integer(e.StarterRecordIdx).text(e.PitcherType).integer(e.InjuredDaysRemaining);
    w.integer(e.InjuryDate);
    w.integer(e.PitcherAutoOuts).flag(e.RestReminderShown).flag(e.BattingReminderShown);
    return w.take();
}

ProtocolResult<ResumedLine<UsedPitcherSlot>> decodeResumedPitching(const StartupRecord& record)
{
    return readRecord<ResumedLine<UsedPitcherSlot>>(record, [&](RecordReader& r) {
        ResumedLine<UsedPitcherSlot> m;
        m.side = readSide(r);
        m.line = int(r.number(1, kMaxResumedLines));
        UsedPitcherSlot& e = m.entry;
        e.WinFlag = r.flag() != 0;
        e.LossFlag = r.flag() != 0;
        e.SaveFlag = r.flag() != 0;
        e.MustBeReplaced = r.flag() != 0;
        e.PitcherName = r.text();
        e.PitcherID = qint32(r.number(1, INT32_MAX));
        for (qint16* value : {&e.IPOuts, &e.OppHits, &e.OppBB, &e.OppSO, &e.OppHR, &e.OppHBP, &e.OppRuns, &e.ER, &e.BF})
            *value = r.integer16();
        // With 2 as the sixth value, a tenth of 3 refuses the record. The read is needed although
        // nothing is stored, since the next field would otherwise be taken from the wrong place.
        if (r.integer16() != e.OppHBP)
            r.fail(QStringLiteral("differs from its first copy"));
        e.RunnersOnBase = quint8(r.number(0, 3));
        e.StarterRecordIdx = quint8(r.number(0, 255));
        e.PitcherType = r.text(2);
        e.InjuredDaysRemaining = r.integer16();
        e.InjuryDate = r.integer16();
        e.PitcherAutoOuts = r.integer16();
        e.RestReminderShown = r.flag() != 0;
        e.BattingReminderShown = r.flag() != 0;
        return m;
    });
}

// grid indexes kSections without a check, so it must be 0 to 4. Each cell takes three fields, its
// row, its column and its text, row by row.
StartupRecord encodeResumedSheet(int grid, const GridModel& model)
{
    RecordWriter w(MessageCode::RSD);
    w.text(QLatin1String(kSections[std::size_t(grid)])).integer(model.cols()).integer(model.rows());
    for (int row = 0; row < model.rows(); ++row)
        for (int col = 0; col < model.cols(); ++col)
            w.integer(row).integer(col).text(model.text(row, col));
    return w.take();
}

ProtocolResult<ResumedSheetSection> decodeResumedSheet(const StartupRecord& record)
{
    return readRecord<ResumedSheetSection>(record, [&](RecordReader& r) {
        ResumedSheetSection m;
        const QString name = r.oneOf({kSections[0], kSections[1], kSections[2], kSections[3], kSections[4]});
        for (std::size_t k = 0; k < kSections.size(); ++k)
            if (name == QLatin1String(kSections[k]))
                m.grid = int(k);
        SavedScoreGrid& grid = m.cells;
        grid.cols = int(r.number(0, kMaxSheetSide));
        grid.rows = int(r.number(0, kMaxSheetSide));
        // Checked before any cell is read. A grid of 2 columns and 3 rows needs 3 + 3 * 6 = 21
        // fields and an empty one just 3; the largest, 255 by 255, gives 195078, which an int
        // holds.
        if (record.fields.size() != std::size_t(3 + 3 * grid.rows * grid.cols))
            r.fail(QStringLiteral("the cells do not fill the grid"));
        for (int row = 0; row < grid.rows; ++row)
            for (int col = 0; col < grid.cols; ++col) {
                // The row has to be read before the column, which the left-to-right order of ||
                // guarantees.
                if (r.number(0, kMaxSheetSide) != row || r.number(0, kMaxSheetSide) != col)
                    r.fail(QStringLiteral("a cell out of its place"));
                grid.cells.push_back(r.text(kMaxCellText));
            }
        return m;
    });
}

// Both sides' batters come before any fielder, and both sides' fielders before any pitcher. Two
// sides with 9 batters, 10 fielders and 1 pitcher each make 1 + 18 + 20 + 2 + 5 = 46 records.
std::vector<StartupRecord> resumedGameRecords(GameState& game, bool useDH)
{
    // The game record announces the sizes of the lists walked below, so the lists must not change
    // until the last line is encoded.
    std::vector<StartupRecord> records{encodeResumedGame(game, useDH)};
    for (Side side : BothSides) {
        const GameSide& s = game.side(side);
        for (std::size_t i = 0; i < s.GameBatters.size(); ++i)
            records.push_back(encodeResumedBatting(side, int(i + 1), s.GameBatters[i]));
    }
    for (Side side : BothSides) {
        const GameSide& s = game.side(side);
        for (std::size_t i = 0; i < s.GameFielders.size(); ++i)
            records.push_back(encodeResumedFielding(side, int(i + 1), s.GameFielders[i]));
    }
    for (Side side : BothSides) {
        const GameSide& s = game.side(side);
        for (std::size_t i = 0; i < s.UsedPitchers.size(); ++i)
            records.push_back(encodeResumedPitching(side, int(i + 1), s.UsedPitchers[i]));
    }
    const ScoreSheet& sheet = game.scoreSheet;
    // In the order of kSections, since g picks both the grid and its name.
    const GridModel* grids[]
        = {&sheet.Teams, &sheet.VisitorBatters, &sheet.VisitorPitchers, &sheet.HomeBatters, &sheet.HomePitchers};
    for (int g = 0; g < 5; ++g)
        records.push_back(encodeResumedSheet(g, *grids[g]));
    return records;
}
