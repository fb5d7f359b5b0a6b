// The field picture and its fourteen labels: who fields, bats and runs, and where each label
// stands on the picture.
#include "game/windows/frmGame.h"

#include "game/windows/ClubColors.h"
#include "platform/forms/Colors.h"
#include "platform/forms/PictureFile.h"
#include "platform/forms/Twips.h"
#include "platform/sys/Paths.h"
#include "program/Program.h"

#include <QFileInfo>
#include <QLabel>

namespace {

// In twips. Hiding the chart raises the picture by 720 (3240 to 2520), but the markers' origin
// stays at 3240 and this lift of 360 is taken off each stored place.
constexpr int HiddenChartLabelLift = 360;
const QString ParkImagesFolder = QStringLiteral("\\Ballpark Images");
const QString DamagedParkPicture = QStringLiteral("fbarlingtonb.jpg");
const QString DefaultParkPicture = QStringLiteral("BallparkArlington2.JPG");

// Both first and last are coloured, so the fielders' call passes FielderLabelCount - 1 as its end.
void colourLabels(
    const std::array<QLabel*, FieldLabelCount>& labels, int first, int last, const GameTeamRecord& team, Side side)
{
    for (int k = first; k <= last; ++k)
        setClubColors(*labels[std::size_t(k)], team, side);
}

// The path of a picture of the ballpark images, as the folder spells it on disk.
QString parkPicture(const QString& dataPath, const QString& name)
{
    const QString folder = joinPath(dataPath, ParkImagesFolder);
    // An empty path means that the folder has no such picture in any spelling of case;
    // SetBallparkImage tests for it before it turns to the default.
    return findFileIgnoringCase(folder, name).value_or(QString());
}

} // namespace

void frmGame::SetFielderLabels()
{
    const GameState& game = program_.game;
    if (game.Modes.QuickPlayActive)
        return;
    const Side fielding = game.fieldingSide();
    colourLabels(fieldLabels_, 0, FielderLabelCount - 1, game.side(fielding).Team, fielding);
    const auto labels = fielderLabels(game, program_.rules, program_.pregame.UseDH);
    // A position without an entry keeps its label's text and picture file as they were.
    for (std::size_t k = 0; k < labels.size(); ++k)
        if (labels[k]) {
            fieldLabels_[k]->setText(labels[k]->text);
            FieldLabelImageFile[k] = labels[k]->imageFile;
        }
    // This comes after the texts are set, because a longer name widens its label and may push its
    // neighbours aside.
    ArrangeFieldLabels();
}

void frmGame::SetPlayerLabels()
{
    const GameState& game = program_.game;
    if (game.Modes.QuickPlayActive)
        return;
    // All five are hidden first, so that a batter's box or base that is now empty loses the label
    // of the play before.
    for (QLabel* label : {lblLH, lblRH, lblBR1, lblBR2, lblBR3})
        label->hide();
    const Side batting = game.battingSide();
    colourLabels(fieldLabels_, int(FieldLabel::LeftBox), int(FieldLabel::Runner3), game.side(batting).Team, batting);
    const PlayerLabels labels = playerLabels(game);
    // The ratings are kept beside the labels for shownRunRating, which answers by label rather
    // than by player.
    BatterRunRating = labels.batterRunRating;
    RunnerRunRating = labels.runnerRunRatings;
    const auto show = [&](FieldLabel which, const FieldLabelText& text) {
        QLabel* label = fieldLabel(which);
        label->setText(text.text);
        FieldLabelImageFile[std::size_t(which)] = text.imageFile;
        label->show();
    };
    if (labels.batterBox)
        show(*labels.batterBox, labels.batter);
    const FieldLabel runners[] = {FieldLabel::Runner1, FieldLabel::Runner2, FieldLabel::Runner3};
    for (std::size_t base = 0; base < 3; ++base)
        if (labels.runners[base])
            show(runners[base], *labels.runners[base]);
    // Arranging leaves hidden labels out, so it must wait until the right ones are shown.
    ArrangeFieldLabels();
}

int frmGame::shownRunRating(FieldLabel label) const
{
    switch (label) {
    case FieldLabel::LeftBox:
    case FieldLabel::RightBox:
        return BatterRunRating;
    case FieldLabel::Runner1:
    case FieldLabel::Runner2:
    case FieldLabel::Runner3:
        // Counts from Runner1: Runner1 gives index 0 and Runner3 gives 2, which needs the three
        // values to stay consecutive in the enum.
        return RunnerRunRating[std::size_t(int(label) - int(FieldLabel::Runner1))];
    default:
        return -1;
    }
}

void frmGame::PositionFieldMarkers()
{
    for (int k = 0; k < FielderLabelCount; ++k)
        fieldLabels_[std::size_t(k)]->hide();
    const auto places = parkMarkerPlaces(program_.gameData);
    const bool lifted = program_.settings.HideChartDuringGame != 0;
    for (std::size_t k = 0; k < places.size(); ++k) {
        const MarkerPlace& place = places[k];
        // A coordinate of zero or less counts as no place set: the label goes to its last design
        // place, scaled with the window instead of the picture.
        if (place.top <= 0 || place.left <= 0) {
            placeScaled(fieldLabels_[k], designRect(fieldLabels_[k]));
            continue;
        }
        // At scale 1 with the chart shown, a stored top of 5000 gives 5000 + 3240 = 8240 twips;
        // with the chart hidden the origin is the same and the lift makes it 7880.
        const int top = int(place.top * FieldScaleY + FieldOriginTop) - (lifted ? HiddenChartLabelLift : 0);
        const int left = int(place.left * FieldScaleX + FieldOriginLeft);
        fieldLabels_[k]->move(twipsToPixels(left), twipsToPixels(top));
    }
    for (int k = 0; k < FielderLabelCount; ++k) {
        fieldLabels_[std::size_t(k)]->show();
        fieldLabels_[std::size_t(k)]->raise();
    }
    for (int k = FielderLabelCount; k < FieldLabelCount; ++k)
        fieldLabels_[std::size_t(k)]->raise();
    // The homes are noted before the labels are spread apart. ArrangeFieldLabels starts from them
    // each time, so repeated calls do not make the labels drift.
    for (int k = 0; k < FieldLabelCount; ++k)
        fieldLabelHomes_[std::size_t(k)] = fieldLabels_[std::size_t(k)]->pos();
    ArrangeFieldLabels();
}

void frmGame::SetBallparkImage()
{
    if (program_.game.Modes.QuickPlayActive)
        return;
    const QString& dataPath = program_.app.DataPath;
    const QString& own = program_.gameData.ParkImagePath;
    QPixmap picture;
    // A park's own picture that cannot be read gives way to the DamagedParkPicture file, not to
    // the menu's picture.
    if (!own.isEmpty()) {
        picture = pictureFromFile(own);
        if (picture.isNull())
            picture = pictureFromFile(parkPicture(dataPath, DamagedParkPicture));
    } else {
        const QString& menuPicture = program_.settings.MainMenuImage;
        QString path = menuPicture.trimmed().isEmpty() ? QString() : parkPicture(dataPath, menuPicture);
        // Reached both when no menu picture is set and when the one named is not in the folder.
        if (path.isEmpty())
            path = parkPicture(dataPath, DefaultParkPicture);
        picture = pictureFromFile(path);
    }
    if (picture.isNull())
        aicPark->clear();
    else
        aicPark->setPixmap(picture);
}

void frmGame::SetDefaultMarkerPositions()
{
    // The places are written into the game data first, since PositionFieldMarkers reads them from
    // there.
    setDefaultMarkerPlaces(program_.gameData);
    PositionFieldMarkers();
}
