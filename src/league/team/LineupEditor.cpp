// The lineup editor's records, grid rows and edits.
#include "league/team/LineupEditor.h"

#include <algorithm>
#include <iterator>

namespace {

// Keeps the ten grid rows and the lineup record behind them in step during editing. Choosing a
// kind, a lineup or a depth chart clears the rows and puts the index of the record found in
// shown_, from which showRecord fills the rows. drop and removePlayer change grid and record
// together, so they need a shown record first. Rows count from 1 but slots from 0: row 9 is slot
// 8, and row 10 is the record's separate playerIDP.
const QString batting = QStringLiteral("L");

bool isBlank(const QString& text)
{
    return text.trimmed().isEmpty();
}

} // namespace

// "C" becomes "C ", an empty position two blanks, and a longer text is cut to two characters.
// findFrom compares DepthType exactly, so a search with an unpadded "C" would miss a stored "C ".
QString storedPosition(const QString& position)
{
    return position.left(2).leftJustified(2, QLatin1Char(' '));
}

// The three vectors are held by reference and must outlive the editor. The shown record is kept as
// an index, so it survives copyLineup adding a record at the end, but a replaced or reordered list
// needs reset().
LineupEditor::LineupEditor(std::vector<LineupRecord>& lineups, const std::vector<BatterRecord>& batters,
    const std::vector<PitcherRecord>& pitchers)
    : lineups_(lineups)
    , batters_(batters)
    , pitchers_(pitchers)
{
}

QStringList LineupEditor::positionChoices() const
{
    QStringList choices;
    if (kind_ == batting)
        choices << QStringLiteral("P");
    choices << QStringList{"C", "1B", "2B", "3B", "SS", "LF", "CF", "RF", "DH"};
    if (kind_ == QLatin1String("D"))
        choices << QStringLiteral("PH");
    return choices;
}

std::vector<LineupChoice> LineupEditor::lineupChoices() const
{
    std::vector<LineupChoice> choices;
    // The number is the place among all records, so kinds left out leave gaps: batting lineups at
    // indexes 0 and 2 are listed as 1) and 3).
    for (std::size_t i = 0; i < lineups_.size(); ++i)
        if (lineups_[i].LineupType == batting)
            choices.push_back(
                {QString::number(i + 1) + QStringLiteral(") ") + lineups_[i].LineupName, lineups_[i].lineupID});
    return choices;
}

void LineupEditor::showKind(const QString& kind)
{
    // Set before showRecord runs, which reads the kind for its row count and to decide whether
    // positions are shown.
    kind_ = kind;
    clearRows();
    shown_.reset();
    if (kind == QLatin1String("D"))
        showDepthChart(QStringLiteral("C "));
    else if (kind != batting)
        showRecord(findFrom(BattingLineupCount, kind));
}

void LineupEditor::chooseLineup(qint32 lineupID)
{
    chosenLineupID_ = lineupID;
    kind_ = batting;
    clearRows();
    shown_.reset();
    for (std::size_t i = 0; i < lineups_.size(); ++i)
        if (lineups_[i].LineupType == batting && lineups_[i].lineupID == lineupID) {
            showRecord(i);
            break;
        }
}

void LineupEditor::showDepthChart(const QString& position)
{
    depthPosition_ = storedPosition(position);
    clearRows();
    showRecord(findFrom(BattingLineupCount, QStringLiteral("D"), depthPosition_));
}

void LineupEditor::reset()
{
    kind_.clear();
    clearRows();
    shown_.reset();
    changed_ = false;
}

void LineupEditor::clearRows()
{
    rows_.fill({});
}

// Starting at BattingLineupCount passes over indexes 0 to 49. An empty depth matches any
// DepthType.
std::optional<std::size_t> LineupEditor::findFrom(std::size_t first, const QString& kind, const QString& depth) const
{
    for (std::size_t i = first; i < lineups_.size(); ++i)
        if (lineups_[i].LineupType == kind && (depth.isEmpty() || lineups_[i].DepthType == depth))
            return i;
    return std::nullopt;
}

// Slots holding 0 are skipped, not blanked, so callers must clear the rows first or the previous
// record's players would stay in the grid.
void LineupEditor::showRecord(std::optional<std::size_t> record)
{
    shown_ = record;
    if (!record)
        return;
    const LineupRecord& lineup = lineups_[*record];
    const bool isBatting = kind_ == batting;
    for (int k = 0; k < rowCount() && k < 9; ++k) {
        if (lineup.playerID[k] == 0)
            continue;
        rows_[k] = {lineup.playerID[k], playerName(lineup.playerID[k], lineup.PlayerType[k]),
            isBatting ? lineup.Position[k] : QString()};
    }
    if (!isBatting)
        return;
    if (lineup.BattingvsL != 0)
        setVersus(true);
    else if (lineup.BattingvsR != 0)
        setVersus(false);
    if (lineup.playerIDP != 0)
        rows_[PitcherRow - 1] = {lineup.playerIDP, playerName(lineup.playerIDP, QStringLiteral("P")), {}};
}

QString LineupEditor::playerName(qint32 playerID, const QString& playerType) const
{
    if (playerType == QLatin1String("B")) {
        for (const BatterRecord& batter : batters_)
            if (batter.playerID == playerID)
                return batter.playerName;
    } else if (playerType == QLatin1String("P")) {
        for (const PitcherRecord& pitcher : pitchers_)
            if (pitcher.playerID == playerID)
                return pitcher.playerName;
    }
    return {};
}

// The first two characters of DefText decide: "CF" and "SS" are returned as they are, while "C"
// followed by anything but "F" gives "C". An unknown player gives an empty text, on which drop
// leaves the position blank.
QString LineupEditor::primaryPosition(qint32 playerID) const
{
    for (const BatterRecord& batter : batters_)
        if (batter.playerID == playerID) {
            const QString first = batter.DefText.left(2);
            if (first.startsWith(QLatin1Char('C')) && first != QLatin1String("CF"))
                return QStringLiteral("C");
            return first;
        }
    return {};
}

void LineupEditor::clearSlot(std::size_t slot)
{
    LineupRecord& lineup = shown();
    lineup.playerID[slot] = 0;
    lineup.PlayerType[slot] = QStringLiteral(" ");
    lineup.Position[slot] = QStringLiteral("  ");
}

// Takes the player from the grid row, so drop must have put him there before the call. The slot's
// position, playerIDP and row 10 change together.
void LineupEditor::makePitcher(int row)
{
    LineupGridRow& slotRow = rows_[row - 1];
    slotRow.position = QStringLiteral("P");
    shown().Position[row - 1] = QStringLiteral("P ");
    shown().playerIDP = slotRow.playerID;
    rows_[PitcherRow - 1].playerID = slotRow.playerID;
    rows_[PitcherRow - 1].name = slotRow.name;
}

LineupEditOutcome LineupEditor::drop(int targetRow, const LineupDrop& player)
{
    if (kind_.isEmpty())
        return LineupEditOutcome::Ignored;
    if (!shown_)
        return LineupEditOutcome::ChooseLineupFirst;
    // Clamped before any row is read: 12 becomes 10 in a batting lineup and 5 in a depth chart.
    targetRow = std::clamp(targetRow, 1, rowCount());
    // Only rows 1 to 9 of a batting lineup count as a source; any other drag is handled like a
    // drop from a roster view.
    const int source = kind_ == batting && player.sourceRow >= 1 && player.sourceRow <= 9 ? player.sourceRow : 0;
    LineupRecord& lineup = shown();
    // A copy, since target refers to the same row and is overwritten next, while the swap at the
    // end needs the old player and position.
    const LineupGridRow formerTarget = rows_[targetRow - 1];
    const QString sourcePosition = source != 0 ? rows_[source - 1].position : QString();
    LineupGridRow& target = rows_[targetRow - 1];
    target.playerID = player.playerID;
    target.name = player.name;

    // A row dragged onto the pitcher row hands its slot the former pitcher as a pitcher.
    QString formerTargetType = formerTarget.playerID != 0 ? QStringLiteral("P") : QStringLiteral(" ");
    if (targetRow < PitcherRow) {
        const std::size_t k = static_cast<std::size_t>(targetRow - 1);
        lineup.playerID[k] = player.playerID;
        if (source == 0) {
            lineup.PlayerType[k] = player.fromBatterView ? QStringLiteral("B") : QStringLiteral("P");
        } else {
            lineup.Position[k] = storedPosition(sourcePosition);
            // The target's old type is read before the source's type replaces it, because the
            // source slot receives it below.
            formerTargetType = lineup.PlayerType[k];
            lineup.PlayerType[k] = lineup.PlayerType[source - 1];
            target.position = sourcePosition;
        }
        // A slot that already shows a position keeps it for the new player. A blank one gets "P"
        // for a pitcher or the batter's primary position.
        if (kind_ == batting && isBlank(target.position)) {
            const bool isPitcher = lineup.PlayerType[k] != QLatin1String("B");
            const QString position = isPitcher ? QStringLiteral("P") : primaryPosition(player.playerID);
            if (isPitcher) {
                makePitcher(targetRow);
            } else if (!position.isEmpty()) {
                target.position = position;
                lineup.Position[k] = storedPosition(position);
            }
        }
    } else {
        lineup.playerIDP = player.playerID;
        // Without the DH the pitcher row and the ninth slot hold the same player, so both are
        // written.
        if (!useDH_) {
            lineup.playerID[8] = player.playerID;
            lineup.Position[8] = QStringLiteral("P ");
            lineup.PlayerType[8] = QStringLiteral("P");
            rows_[8] = {player.playerID, player.name, QStringLiteral("P")};
        }
    }
    // Completes the swap. Dragging row 2 (player 12, "SS") to row 5 (player 30, "CF") leaves 12
    // with "SS" in row 5 and 30 with "CF" in row 2; an empty target leaves the source row without
    // a player.
    if (source != 0) {
        const std::size_t k = static_cast<std::size_t>(source - 1);
        rows_[k] = formerTarget;
        lineup.playerID[k] = formerTarget.playerID;
        lineup.PlayerType[k] = formerTargetType;
        lineup.Position[k] = storedPosition(formerTarget.position);
    }
    changed_ = true;
    return LineupEditOutcome::Done;
}

LineupEditOutcome LineupEditor::removePlayer(int row)
{
    if (!shown_ || row < 1 || row > rowCount())
        return LineupEditOutcome::Ignored;
    LineupRecord& lineup = shown();
    LineupGridRow& removed = rows_[row - 1];
    removed.playerID = 0;
    removed.name.clear();
    // Tested before the position is cleared below, as it tells whether this slot's player is also
    // the lineup's pitcher.
    if (removed.position.trimmed() == QLatin1String("P")) {
        rows_[PitcherRow - 1].playerID = 0;
        rows_[PitcherRow - 1].name.clear();
        lineup.playerIDP = 0;
    }
    removed.position.clear();
    if (row < PitcherRow) {
        clearSlot(static_cast<std::size_t>(row - 1));
    } else {
        lineup.playerIDP = 0;
        if (!useDH_) {
            clearSlot(8);
            rows_[8] = {};
        }
    }
    changed_ = true;
    return LineupEditOutcome::Done;
}

LineupEditOutcome LineupEditor::choosePosition(int row, const QString& position)
{
    // In a depth chart the position list picks the chart to show. No record is edited, so changed_
    // stays as it was.
    if (kind_ == QLatin1String("D")) {
        showDepthChart(position);
        return LineupEditOutcome::Done;
    }
    if (kind_ != batting || row < 1 || row > PitcherRow)
        return LineupEditOutcome::Ignored;
    LineupGridRow& chosen = rows_[row - 1];
    chosen.position = position;
    // Only the standard lineups and their slots take a chosen position; elsewhere only the cell.
    if (shown_ && *shown_ < BattingLineupCount && row < PitcherRow) {
        shown().Position[row - 1] = storedPosition(position);
        if (position == QLatin1String("P") && chosen.playerID != 0) {
            shown().playerIDP = chosen.playerID;
            rows_[PitcherRow - 1].playerID = chosen.playerID;
            rows_[PitcherRow - 1].name = chosen.name;
        }
    }
    changed_ = true;
    return LineupEditOutcome::Done;
}

LineupEditOutcome LineupEditor::nameLineup(const QString& name)
{
    if (!versusLeft_ && !versusRight_)
        return LineupEditOutcome::ChooseVersusFirst;
    if (!shown_)
        return LineupEditOutcome::Ignored;
    LineupRecord& lineup = shown();
    lineup.LineupName = name.left(MaxNameLength);
    lineup.BattingvsL = versusLeft_ ? -1 : 0;
    lineup.BattingvsR = versusLeft_ ? 0 : -1;
    changed_ = true;
    return LineupEditOutcome::Done;
}

LineupEditOutcome LineupEditor::checkCopy(const QString& nameBox) const
{
    if (chosenLineupID_ == 0)
        return LineupEditOutcome::NoLineupToCopy;
    if (nameBox.isEmpty())
        return LineupEditOutcome::NoNamedLineupToCopy;
    return LineupEditOutcome::Done;
}

LineupEditOutcome LineupEditor::copyLineup()
{
    const auto source = std::find_if(lineups_.begin(), lineups_.end(),
        [&](const LineupRecord& lineup) { return lineup.lineupID == chosenLineupID_; });
    if (chosenLineupID_ == 0 || source == lineups_.end())
        return LineupEditOutcome::NoLineupToCopy;
    // Copied by value, because emplace_back below may move the vector's storage and leave source
    // dangling.
    const LineupRecord copied = *source;
    auto target = std::find_if(lineups_.begin(), lineups_.end(), [](const LineupRecord& lineup) {
        return lineup.LineupType == batting && (lineup.LineupName.isEmpty() || lineup.LineupName == QLatin1String(" "));
    });
    if (target == lineups_.end()) {
        lineups_.emplace_back();
        target = std::prev(lineups_.end());
    }
    target->LineupType = copied.LineupType;
    // The limit applies after the suffix is added: a name of 45 characters grows to 52 and is cut
    // to 50, ending in " (cop".
    target->LineupName = (copied.LineupName + QStringLiteral(" (copy)")).left(MaxNameLength);
    target->BattingvsL = copied.BattingvsL;
    target->BattingvsR = copied.BattingvsR;
    target->playerID = copied.playerID;
    target->Position = copied.Position;
    target->PlayerType = copied.PlayerType;
    target->playerIDP = copied.playerIDP;
    target->DH = copied.DH;
    changed_ = true;
    return LineupEditOutcome::Done;
}
