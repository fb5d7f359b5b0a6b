// What the ballpark editor does: choosing, showing, creating and saving parks, the effect
// summaries, the chart's drops, the picture and its field markers.
#include "settings/parks/windows/frmSettingsPark.h"

#include "charts/effects/EffectCounts.h"
#include "charts/effects/EffectTargets.h"
#include "game/pregame/ListFamilies.h"
#include "platform/db/DbError.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/PictureFile.h"
#include "platform/forms/Twips.h"
#include "platform/sys/Paths.h"
#include "program/ErrorLog.h"
#include "program/MainMenu.h"
#include "program/Program.h"
#include "settings/parks/BallparkRecords.h"
#include "settings/parks/EffectInputs.h"
#include "settings/parks/EntryNumbers.h"
#include "settings/parks/FieldMarkers.h"
#include "settings/parks/ParkEntries.h"
#include "settings/parks/windows/EffectEditorParts.h"
#include "ui/services/ShowWhole.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>

namespace {

// Keeps one park record, park_, in step with the window's boxes, chart and picture. Choosing a
// park loads park_ and baseline_, and the Show methods spread them over the controls. Edits stay
// in the boxes and the chart until a save or a refresh takes them back into park_, while a dropped
// marker or a chosen picture goes there at once. setChanged drives the Save button and decides
// whether choosing, creating or cancelling first asks to save. Cells are counted from the chart on
// show, so the chart must be filled before the count and the variance lines.
QString picturesFolder(const Program& program)
{
    return joinPath(program.app.DataPath, QStringLiteral("\\Ballpark Images"));
}

// A name the picture list can hold: a file of the folder itself, no folder part.
bool isBareFileName(const QString& name)
{
    // Either kind of slash rules a name out, so dome.bmp passes while old/dome.bmp and .. do not.
    // An empty name is refused too, since it names no file in the folder.
    return !name.isEmpty() && !name.contains(QLatin1Char('/')) && !name.contains(QLatin1Char('\\'))
        && name != QLatin1String(".") && name != QLatin1String("..");
}

} // namespace

void frmSettingsPark::connectControls()
{
    // QComboBox sends activated when the user picks a row, not when code calls setCurrentIndex, so
    // LoadBallparkList can refill and select without starting parkChosen.
    connect(cmbParks, &QComboBox::activated, this, &frmSettingsPark::parkChosen);
    connect(cmdSave, &QPushButton::clicked, this, &frmSettingsPark::saveClicked);
    connect(cmdCancel, &QPushButton::clicked, this, &frmSettingsPark::cancelClicked);
    connect(cmdCreate, &QPushButton::clicked, this, &frmSettingsPark::createClicked);
    connect(cmdOriginal, &QPushButton::clicked, this, &frmSettingsPark::originalClicked);
    connect(cmdEffects, &QPushButton::clicked, this, &frmSettingsPark::effectsClicked);
    connect(cmdImage, &QPushButton::clicked, this, &frmSettingsPark::imageClicked);
    connect(
        FileList, &QListWidget::itemActivated, this, [this](QListWidgetItem* item) { choosePicture(item->text()); });
    FileList->installEventFilter(this);
    effecteditor::watchEntries(*this, textFields(), [this] { setChanged(true); });
}

// A marker is dragged by press and release alone. The press notes its index, and Qt sends the
// release to the widget that took the press, even when the pointer has left it. Returning true
// ends the event here, so Space closes the picture list without choosing a picture.
bool frmSettingsPark::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == FileList && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Space) {
        FileList->hide();
        return true;
    }
    effecteditor::selectOnFocus(watched, event);
    const auto marker = std::find(markers.begin(), markers.end(), watched);
    if (marker != markers.end()) {
        if (event->type() == QEvent::MouseButtonPress) {
            pickedMarker_ = int(marker - markers.begin());
            return true;
        }
        if (event->type() == QEvent::MouseButtonRelease && pickedMarker_ >= 0) {
            // The event's own position is relative to the marker, so the global one is mapped into
            // the picture and then turned into twips, the unit park_ keeps. A release outside the
            // picture leaves the marker where it was.
            const QPoint at = aicPark->mapFromGlobal(static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
            if (aicPark->rect().contains(at))
                dropMarker(pickedMarker_, QPoint(pixelsToTwips(at.x()), pixelsToTwips(at.y())));
            pickedMarker_ = -1;
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmSettingsPark::LoadBallparkList()
{
    LoadingParkList = true;
    cmbParks->clear();
    const std::vector<ComboEntry> parks = ::LoadBallparkList(*program_.CommonDb);
    // Stays -1 when no entry carries GameParkID, which leaves the box with no row chosen.
    int chosen = -1;
    for (std::size_t k = 0; k < parks.size(); ++k) {
        cmbParks->addItem(parks[k].text, parks[k].itemData);
        if (parks[k].itemData == program_.pregame.GameParkID)
            chosen = int(k);
    }
    cmbParks->setCurrentIndex(chosen);
    LoadingParkList = false;
}

void frmSettingsPark::setParkFieldsEnabled(bool enabled)
{
    cmdImage->setEnabled(enabled);
    for (QLineEdit* box : textFields())
        box->setEnabled(enabled);
    cmdEffects->setEnabled(enabled);
    cmdOriginal->setEnabled(enabled);
}

void frmSettingsPark::EnableParkFields()
{
    setParkFieldsEnabled(true);
    // Must follow setParkFieldsEnabled, which has just switched this button on with the rest; a
    // park without averages has no original factors to return to.
    cmdOriginal->setEnabled(hasParkAverages(park_));
}

void frmSettingsPark::setChanged(bool changed)
{
    ParkChanged = changed;
    cmdSave->setEnabled(changed);
}

// True tells the caller to stop before it takes anything from the boxes into park_.
bool frmSettingsPark::refused(const std::optional<EntryRefusal>& refusal)
{
    return effecteditor::showRefusal(program_, *this, refusal, BallparkSettingsTitle);
}

effecteditor::SavePrompt frmSettingsPark::askToSave()
{
    return effecteditor::askToSave(
        program_, QStringLiteral("Ballpark settings"), BallparkSettingsTitle, [this] { return saveShownPark(true); });
}

// The pick is carried by the park's key, not its row: a save at the question may rename the shown
// park and reorder the list, so a pick made at row 5 can stand at row 4 afterwards. Without a
// valid pick, the park in GameParkID is loaded again.
void frmSettingsPark::parkChosen(int index)
{
    if (NewParkMode || (LoadingParkList && !fromTeamInfo_))
        return;
    // A save at the question fills the list again, in the order of the names as saved.
    const QVariant chosen = index >= 0 ? cmbParks->itemData(index) : QVariant();
    // Cancel keeps the park shown with its changes, as the question says, and so does a refused save.
    if (ParkChanged && effecteditor::staysOnShown(askToSave())) {
        // The box already stands on the row just picked; refilling puts it back on GameParkID,
        // which has not been changed yet.
        LoadBallparkList();
        return;
    }
    if (chosen.isValid()) {
        program_.pregame.GameParkID = std::int16_t(chosen.toInt());
        cmbParks->setCurrentIndex(cmbParks->findData(chosen));
    }
    showChosenPark();
}

// GameParkID says which park to load, so parkChosen sets it first. When nothing is loaded, park_,
// baseline_ and shownParkID_ keep their values.
void frmSettingsPark::showChosenPark()
{
    const auto load = loadBallparkForEditor(*program_.CommonDb, program_.app.DataPath, program_.pregame.GameParkID);
    if (!load) {
        program_.messages().setDialogColors(DialogScheme::Warning);
        program_.messages().msgBox(
            BallparkNotFound.text, MsgButtons::OKOnly, MsgIcon::Exclamation, BallparkNotFound.title);
        return;
    }
    park_ = load->park;
    baseline_ = load->yearBaseline;
    shownParkID_ = program_.pregame.GameParkID;
    NewParkMode = false;
    ShowParkImage();
    ShowParkEffects();
    EnableParkFields();
    // Comes last, so that filling the boxes cannot leave a freshly loaded park marked as changed.
    setChanged(false);
}

// The order matters: the targets go into summary_ first, the chart must be shown before its codes
// are counted, and the variance lines read the finished summary.
void frmSettingsPark::ShowParkEffects()
{
    lblParkEff->setText(QStringLiteral("ZOLT Ballpark Effects "));
    showEntries(parkEntries(park_));
    ComputeEffectTargets(
        summary_, EffectEditor::Ballpark, EffectOccasion::Show, parkEffectFactors(park_), effectBaseline(baseline_));
    summary_.AutoOutDefShare = defensiveShare(park_.ParkDefAdjustment);
    drops_.showPalette(effectPalette(EffectEditor::Ballpark));
    lblAdjusters->show();
    drops_.showChart(park_.ParkRoll, park_.ParkRollColor);
    CountEffectCells();
    ShowVarianceLines();
}

void frmSettingsPark::CountEffectCells()
{
    ::CountEffectCells(summary_, EffectEditor::Ballpark, drops_.chartCodes());
}

void frmSettingsPark::ShowVarianceLines()
{
    // The labels are matched by position. The sixth place is the one the year effect editor fills
    // with its strikeout label; here it holds nullptr.
    effecteditor::showVarianceLines(
        summary_, {lbl1BVar, lbl2BVar, lbl3BVar, lblHRVar, lblHitVar, nullptr, lblAutoOutVar});
}

// The clicked signal carries a bool that is false for a plain button. Connected straight to
// saveShownPark, it would arrive as checked and skip the entry check.
void frmSettingsPark::saveClicked()
{
    saveShownPark(true);
}

// Returns true only once the park is stored. Each earlier return leaves ParkChanged and
// NewParkMode alone, so the user can correct the entries and save again, and askToSave can tell a
// failed save from a good one.
bool frmSettingsPark::saveShownPark(bool checked)
{
    if (checked && refused(checkParkEntries(entries(), EntryCommand::Save)))
        return false;
    if (!NewParkMode && !shownParkID_)
        return false;
    takeParkEntries(entries(), park_);
    drops_.takeChart(park_.ParkRoll, park_.ParkRollColor);
    ParkSaveResult result;
    try {
        // A new park goes in without a key, even if shownParkID_ still holds the park shown before
        // it; the key it was stored under comes back in result.parkID.
        result = SaveBallpark(*program_.CommonDb, park_, NewParkMode ? std::nullopt : shownParkID_);
    } catch (const DbError& error) {
        // Nothing was written: the park shown keeps its changes, as with a refused entry.
        WriteErrorLog(program_, windowErrorLocation(objectName(), QStringLiteral("SaveBallpark")), error);
        return false;
    }
    if (!result.saved()) {
        program_.messages().setDialogColors(DialogScheme::Warning);
        program_.messages().msgBox(result.message, MsgButtons::OKOnly, MsgIcon::Exclamation, BallparkSettingsTitle);
        return false;
    }
    // The park saved is the park shown from now on, a new one under its own new key.
    shownParkID_ = result.parkID;
    // Set before the list is refilled, because LoadBallparkList selects the row whose key equals
    // GameParkID.
    program_.pregame.GameParkID = result.parkID;
    LoadBallparkList();
    // Undoes the locks of createClicked: the new park now has a key and a row in the list, so
    // choosing and creating may go on.
    if (NewParkMode) {
        NewParkMode = false;
        cmdCreate->setEnabled(true);
        cmbParks->setEnabled(true);
    }
    setChanged(false);
    return true;
}

void frmSettingsPark::createClicked()
{
    // The changes of the park shown are asked about first, as when another park is chosen.
    if (ParkChanged && effecteditor::staysOnShown(askToSave()))
        return;
    // Set only after the question, since a save made there must still go to the row in
    // shownParkID_ and not create a new park.
    NewParkMode = true;
    park_ = newBallparkDefaults();
    ShowParkImage();
    ShowParkEffects();
    EnableParkFields();
    // An untouched new park can be left without a question, and Save stays off until the first
    // change.
    setChanged(false);
    cmbParks->setCurrentIndex(-1);
    txt1BRate->setFocus();
    cmdCreate->setEnabled(false);
    cmbParks->setEnabled(false);
}

void frmSettingsPark::originalClicked()
{
    if (refused(checkParkEntries(entries(), EntryCommand::OriginalFactors)))
        return;
    // A false result ends the command before any box or summary is touched.
    if (!setOriginalParkFactors(park_, baseline_))
        return;
    // Only the factors and their summaries change: the other boxes and the chart keep their edits.
    showWhole(*txt1BRate, factorText(park_.ParkSinglesRate));
    showWhole(*txt2BRate, factorText(park_.ParkDoublesRate));
    showWhole(*txt3BRate, factorText(park_.ParkTriplesRate));
    showWhole(*txtHRRate, factorText(park_.ParkHRRate));
    showWhole(*txtHitRate, factorText(park_.ParkHitRate));
    ComputeEffectTargets(
        summary_, EffectEditor::Ballpark, EffectOccasion::Show, parkEffectFactors(park_), effectBaseline(baseline_));
    CountEffectCells();
    ShowVarianceLines();
}

// Takes the factor boxes into park_ and recomputes the targets from them, without writing to the
// database. The chart is left as it is, but its cells are counted again for the new summary.
void frmSettingsPark::effectsClicked()
{
    if (refused(checkParkEntries(entries(), EntryCommand::Refresh)))
        return;
    takeParkFactorEntries(entries(), park_);
    ComputeEffectTargets(
        summary_, EffectEditor::Ballpark, EffectOccasion::Refresh, parkEffectFactors(park_), effectBaseline(baseline_));
    summary_.AutoOutDefShare = defensiveShare(park_.ParkDefAdjustment);
    CountEffectCells();
    ShowVarianceLines();
}

void frmSettingsPark::imageClicked()
{
    // The list is raised above its sibling controls and given the focus, so that the keys, Space
    // included, reach it.
    FileList->show();
    FileList->raise();
    FileList->setFocus();
}

void frmSettingsPark::choosePicture(const QString& fileName)
{
    if (!isBareFileName(fileName))
        return;
    park_.ParkImagePath = QDir(picturesFolder(program_)).filePath(fileName);
    // Places stored for this picture replace those in park_, and this must happen before
    // ShowParkImage, which positions the markers from park_. Without stored places the park keeps
    // its own.
    if (const auto places = markerPlacesOfPicture(*program_.CommonDb, fileName))
        for (const FieldMarker& marker : fieldMarkers()) {
            park_.*marker.top = (*places).*marker.top;
            park_.*marker.left = (*places).*marker.left;
        }
    ShowParkImage();
    FileList->hide();
    lblBallPark->setText(fileName);
    setChanged(true);
}

// Handles both states of the picture. Without one, the markers are hidden as well, which also
// makes dropMarker refuse them; with one, they are shown and then placed.
void frmSettingsPark::ShowParkImage()
{
    const QPixmap picture = pictureFromFile(park_.ParkImagePath);
    const bool shown = !picture.isNull();
    if (!shown) {
        aicPark->clear();
        lblBallPark->hide();
        lblNoImage->show();
        lblNoImage->raise();
        lblDragLabels->hide();
        showMarkers(false);
        return;
    }
    aicPark->setPixmap(picture);
    lblBallPark->setText(QFileInfo(park_.ParkImagePath).fileName());
    lblBallPark->show();
    lblNoImage->hide();
    lblDragLabels->show();
    showMarkers(true);
    PlaceParkMarkers();
}

void frmSettingsPark::showMarkers(bool shown)
{
    for (QLabel* marker : markers) {
        marker->setVisible(shown);
        // The markers lie over the picture, so they must be above it to be seen and to receive the
        // mouse.
        if (shown)
            marker->raise();
    }
}

void frmSettingsPark::PlaceParkMarkers()
{
    for (std::size_t k = 0; k < markers.size(); ++k) {
        const FieldMarker& marker = fieldMarkers()[k];
        // park_ keeps places relative to the picture, while move works in the coordinates of the
        // picture's parent, hence the added aicPark->pos(). With the picture at x 300 and a left
        // of 100 pixels, the marker lands at x 400. A marker not in use is not moved.
        if (markerInUse(park_, marker))
            markers[k]->move(
                aicPark->pos() + QPoint(twipsToPixels(park_.*marker.left), twipsToPixels(park_.*marker.top)));
    }
}

void frmSettingsPark::dropMarker(int marker, QPoint twipsInPicture)
{
    // An index outside the markers or a hidden marker is ignored, so no place is stored for a
    // marker the user cannot see.
    if (marker < 0 || marker >= int(markers.size()) || !markers[size_t(marker)]->isVisible())
        return;
    const FieldMarker& field = fieldMarkers()[size_t(marker)];
    // The pointer's position is converted to the top and left to be stored, and the marker is
    // moved to that same result, so the screen agrees with what a save will write.
    const DroppedMarkerPlace place = droppedMarkerPlace(twipsInPicture.x(), twipsInPicture.y());
    park_.*field.top = place.top;
    park_.*field.left = place.left;
    markers[size_t(marker)]->move(aicPark->pos() + QPoint(twipsToPixels(place.left), twipsToPixels(place.top)));
    setChanged(true);
}

// A drop changes the counts but not the factors, so the targets in summary_ stand and are not
// computed again.
void frmSettingsPark::codeDropped()
{
    CountEffectCells();
    ShowVarianceLines();
    setChanged(true);
}

void frmSettingsPark::cancelClicked()
{
    if (ParkChanged && effecteditor::staysOnShown(askToSave()))
        return;
    leave();
}

// Reached once the changes are saved or given up, so the flag is cleared before closing. Control
// goes back to the opener if the window came from there and a way back was given, otherwise to the
// main menu if there is one.
void frmSettingsPark::leave()
{
    setChanged(false);
    program_.flags.ParkEditorFromTeamInfo = false;
    close();
    if (fromTeamInfo_ && links_.returnToOpener)
        links_.returnToOpener();
    else if (program_.mainMenu)
        program_.mainMenu->returnToMainMenu();
}
