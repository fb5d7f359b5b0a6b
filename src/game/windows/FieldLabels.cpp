// The texts and places of the field labels.
#include "game/windows/FieldLabels.h"

#include "state/game/GameState.h"
#include "state/gamedata/BallparkData.h"
#include "state/season/LeagueRules.h"

namespace {

// Builds the field labels' texts from the two sides' lineups and maps the ballpark's marker fields
// to and from places. The fielding side's lineup gives the fielder labels, the batting side's
// gives the batter and runners, and the batter's box also depends on the fielding side's pitcher.
// Position codes, marker fields, default places and object names are parallel tables in FieldLabel
// order, so a label's number indexes each of them and a change of order must be made in all of
// them.
constexpr std::int32_t Left = 255;
constexpr std::int32_t Right = 65280;
constexpr std::int32_t Both = 65535;

// Codes are compared whole, so the blank after P and C is part of the match. The index found is
// the FieldLabel value.
const char* const FielderPositions[] = {"P ", "C ", "1B", "2B", "3B", "SS", "LF", "CF", "RF"};

QString pitcherLabel(const QString& name, const LineupDetails& lineup, bool errorRatings)
{
    // Tired is tested before the intermediate state, so two stars win when both flags are set. A
    // tired Smith rated 9 with error letter B reads "Smith** 9B".
    QString text = labelName(name);
    if (lineup.PitcherTired)
        text += QStringLiteral("**");
    else if (lineup.PitcherIntermediateTired)
        text += QLatin1Char('*');
    text += QLatin1Char(' ') + QString::number(lineup.PitcherPositionRating);
    if (errorRatings)
        text += lineup.PitcherErrorRating;
    return text;
}

// The 28 marker fields in label order, as (top, left) pairs.
std::array<std::pair<std::int32_t BallparkData::*, std::int32_t BallparkData::*>, FieldLabelCount> markerFields()
{
    using B = BallparkData;
    // Pointers to members let one table serve both reading a park and writing the defaults. Each
    // pair is top first, then left, as in MarkerPlace.
    return {{{&B::ParkPos1Top, &B::ParkPos1Left}, {&B::ParkPos2Top, &B::ParkPos2Left},
        {&B::ParkPos3Top, &B::ParkPos3Left}, {&B::ParkPos4Top, &B::ParkPos4Left}, {&B::ParkPos5Top, &B::ParkPos5Left},
        {&B::ParkPos6Top, &B::ParkPos6Left}, {&B::ParkPos7Top, &B::ParkPos7Left}, {&B::ParkPos8Top, &B::ParkPos8Left},
        {&B::ParkPos9Top, &B::ParkPos9Left}, {&B::ParkPosBatterLTop, &B::ParkPosBatterLLeft},
        {&B::ParkPosBatterRTop, &B::ParkPosBatterRLeft}, {&B::ParkPosRunner1BTop, &B::ParkPosRunner1BLeft},
        {&B::ParkPosRunner2BTop, &B::ParkPosRunner2BLeft}, {&B::ParkPosRunner3BTop, &B::ParkPosRunner3BLeft}}};
}

// Top and left in label order: the first pair puts the pitcher's label at top 5210, left 5230.
constexpr MarkerPlace DefaultPlaces[FieldLabelCount]
    = {{5210, 5230}, {6740, 5050}, {4445, 8050}, {3920, 6655}, {4460, 2740}, {3950, 4165}, {3050, 1975}, {2495, 4780},
        {2960, 7585}, {6305, 6115}, {6305, 4120}, {4805, 7060}, {4220, 5275}, {4985, 2980}};

} // namespace

const std::array<const char*, FieldLabelCount> FieldLabelNames = {"lblP", "lblC", "lbl1B", "lbl2B", "lbl3B", "lblSS",
    "lblLF", "lblCF", "lblRF", "lblLH", "lblRH", "lblBR1", "lblBR2", "lblBR3"};

std::array<std::optional<FieldLabelText>, FielderLabelCount> fielderLabels(
    const GameState& game, const LeagueRules& rules, bool useDH)
{
    std::array<std::optional<FieldLabelText>, FielderLabelCount> labels;
    const LineupDetails& lineup = game.fielding().LineupDetails;
    const bool errorRatings = rules.UseErrorRatings != 0;
    // Slots are places in the batting order, not positions. Should two slots hold the same
    // position, the later one's label stays.
    for (int slot = 1; slot <= 9; ++slot) {
        const QString& position = lineup.Position[slot];
        const auto found = std::find(std::begin(FielderPositions), std::end(FielderPositions), position);
        // A slot whose position is none of the nine, such as a designated hitter's, gets no label.
        if (found == std::end(FielderPositions))
            continue;
        const auto label = std::size_t(found - std::begin(FielderPositions));
        // The pitcher's rating, error letter and picture come from the lineup's own pitcher
        // fields; only his name is taken from the slot.
        if (label == std::size_t(FieldLabel::Pitcher)) {
            labels[label]
                = FieldLabelText{pitcherLabel(lineup.PlayerName[slot], lineup, errorRatings), lineup.PitcherImageFile};
            continue;
        }
        QString text
            = labelName(lineup.PlayerName[slot]) + QLatin1Char(' ') + QString::number(lineup.PositionRating[slot]);
        // The marks follow the rating, and the error letter closes up to whatever stands last: a
        // catcher rated 8 with both marks and error letter B reads "Smith 8 I OB".
        if (label == std::size_t(FieldLabel::Catcher)) {
            if (lineup.CatcherIRating)
                text += QStringLiteral(" I");
            if (rules.CatcherORating != 0 && lineup.CatcherORating)
                text += QStringLiteral(" O");
        }
        if (errorRatings)
            text += lineup.ErrorRating[slot];
        labels[label] = FieldLabelText{text, lineup.ImageFile[slot]};
    }
    // With the DH the pitcher does not bat, so his label is filled from the pitcher fields after
    // the loop, replacing anything a slot put there.
    if (useDH)
        labels[std::size_t(FieldLabel::Pitcher)]
            = FieldLabelText{pitcherLabel(lineup.PitcherName, lineup, errorRatings), lineup.PitcherImageFile};
    return labels;
}

PlayerLabels playerLabels(const GameState& game)
{
    PlayerLabels labels;
    const LineupDetails& lineup = game.batting().LineupDetails;
    const int up = lineup.BatterUp;
    // With no valid slot up, the batter's text stays empty and he gets no box, but the runners
    // below are still filled in.
    if (OneBased<int, 9>::contains(up)) {
        labels.batter
            = {labelName(lineup.PlayerName[up]) + QLatin1Char(' ') + lineup.BuntRating[up], lineup.ImageFile[up]};
        labels.batterRunRating = lineup.RunRating[up];
        const std::int32_t bats = lineup.Bats[up];
        const std::int32_t throws = game.fielding().LineupDetails.PitcherThrows;
        // A switch hitter goes to the left box only against a pitcher coded Right; any other
        // throwing value sends him to the right box. A batting value that is none of the three
        // codes leaves the box unset.
        if (bats == Left || (bats == Both && throws == Right))
            labels.batterBox = FieldLabel::LeftBox;
        else if (bats == Right || bats == Both)
            labels.batterBox = FieldLabel::RightBox;
    }
    // Each base holds the runner's batting slot, not a flag: 4 on second fills runners[1] from
    // slot 4. A value outside the slots leaves the text unset and the run rating at -1.
    const std::uint8_t bases[] = {lineup.RunnerOnFirst, lineup.RunnerOnSecond, lineup.RunnerOnThird};
    for (int base = 0; base < 3; ++base)
        if (OneBased<int, 9>::contains(bases[base])) {
            labels.runners[std::size_t(base)] = FieldLabelText{labelName(lineup.PlayerName[bases[base]])
                    + QLatin1Char(' ') + QString::number(lineup.RunRating[bases[base]]),
                lineup.ImageFile[bases[base]]};
            labels.runnerRunRatings[std::size_t(base)] = lineup.RunRating[bases[base]];
        }
    return labels;
}

// Copies the fields as they are, zeros included; the caller must apply the rule that both values
// be above 0.
std::array<MarkerPlace, FieldLabelCount> parkMarkerPlaces(const BallparkData& park)
{
    std::array<MarkerPlace, FieldLabelCount> places;
    const auto fields = markerFields();
    for (std::size_t k = 0; k < places.size(); ++k)
        places[k] = {park.*fields[k].first, park.*fields[k].second};
    return places;
}

// Overwrites every marker field, including places the park had already set.
void setDefaultMarkerPlaces(BallparkData& park)
{
    const auto fields = markerFields();
    for (std::size_t k = 0; k < fields.size(); ++k) {
        park.*fields[k].first = DefaultPlaces[k].top;
        park.*fields[k].second = DefaultPlaces[k].left;
    }
}
