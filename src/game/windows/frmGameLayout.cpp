// The game screen's layout: the design places of its controls, the layout the game settings
// choose, the caption, and the scaling that follows the window's size.
#include "game/windows/frmGame.h"

#include "data/DataErrors.h"
#include "data/TourneyText.h"
#include "game/windows/BattingOrder.h"
#include "game/windows/FieldLabelLayout.h"
#include "game/windows/anim/FieldAnimation.h"
#include "game/windows/frmReminder.h"
#include "platform/db/DbError.h"
#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Fonts.h"
#include "platform/forms/GridView.h"
#include "platform/forms/PictureDensity.h"
#include "platform/forms/Placement.h"
#include "platform/forms/ScrollingPage.h"
#include "platform/forms/Twips.h"
#include "platform/forms/WindowPicture.h"
#include "platform/sys/Paths.h"
#include "platform/ui/Palette.h"
#include "program/ErrorLog.h"
#include "program/Program.h"

#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QMovie>
#include <QPlainTextEdit>
#include <QScreen>

namespace {

// The window at scale 1, in twips: the players grid, the field picture and 480 across; the
// design's height less its title bar, so that the window fits a 1024 x 768 screen.
constexpr int DesignWidth = 15285;
constexpr int DesignHeight = 11070;
// The smallest screen on which the game screen may keep its normal size, in pixels.
constexpr int NormalScreenWidth = 1152;
constexpr int NormalScreenHeight = 900;

constexpr int ParkLeft = 120;
constexpr int ParkTopChartShown = 3240;
constexpr int ParkTopChartHidden = 2520;
// Both layouts end at the same line: 3240 + 7500 and 2520 + 8220 are both 10740. A change to one
// top needs the matching change of its height.
constexpr int ParkHeightChartShown = 7500;
constexpr int ParkHeightChartHidden = 8220;
constexpr int ParkWidth = 11055;
// The difference between the two park tops, 3240 - 2520. Added to the hidden chart's park top, it
// keeps the markers' origin at 3240 at scale 1.
constexpr int HiddenChartOriginShift = 720;

// The active chart: its place, and rows of one line of its 8-point font. The design's 615 twips
// hold three such rows; a fourth (the park and the year rows both shown) makes the grid taller.
constexpr int ChartLeft = 120;
constexpr int ChartTop = 2610;
constexpr int OpponentActionsTop = 3300;
constexpr int ChartWidth = 14850;
constexpr int ChartDesignHeight = 615;
constexpr int ChartRowHeight = 195;
// Three rows come to 3 * 195 + 30 = 615, the design height; four come to 810.
constexpr int ChartFrameHeight = 30;

// Field labels: their design places and sizes (left, top, width, height).
constexpr int FieldLabelDesign[FieldLabelCount][4] = {{4920, 8520, 1395, 300}, {4920, 9960, 1395, 255},
    {7680, 7560, 1395, 255}, {6120, 6960, 1395, 255}, {1680, 7560, 1395, 255}, {3480, 7080, 1395, 255},
    {2280, 6000, 1395, 255}, {5280, 5760, 1395, 255}, {7680, 6240, 1395, 255}, {5880, 9480, 1395, 300},
    {3960, 9480, 1395, 300}, {6960, 8160, 1395, 255}, {4920, 7440, 1395, 255}, {2640, 8160, 1395, 255}};

QString spinningBall()
{
    return programFolder() + QStringLiteral("/baseball-spinning.gif");
}

void showAnimation(QLabel* label, const QString& file)
{
    // Without the file the label stays as it is, and no movie is made.
    if (!QFileInfo(file).isFile())
        return;
    // The label is the movie's parent and so deletes it with itself.
    auto* movie = new QMovie(file, QByteArray(), label);
    label->setMovie(movie);
    label->setScaledContents(true);
    movie->start();
}

} // namespace

// Gives each control its design place and fixed look. The window is sized first because
// placeScaled measures it while there is no page yet; at the design size both scales are 1. Later
// layout changes start from the places recorded here.
void frmGame::layOut()
{
    resize(twipsSize(DesignWidth, DesignHeight));
    // The plain colour is the fallback for a background picture that could not be set.
    if (!setWindowPicture(*this, QStringLiteral("background_12.jpg"))) {
        setBackColor(*this, Palette::MenuGreen);
    }
    setFont(windowsFont(QStringLiteral("Arial"), 8.25, true));

    place(aicVisitorPlayer, 240, 240, 1050, 1200);
    place(aicHomePlayer, 11040, 240, 1050, 1200);
    place(lblVisitorPlayerName, 1560, 360, 2655, 255);
    place(lblHomePlayerName, 12360, 360, 2655, 255);
    place(lblVisitorTeamName, 1560, 900, 2655, 255);
    place(lblHomeTeamName, 12360, 900, 2655, 255);
    place(grdVisitorPlayer, 150, 1440, 4110, 900);
    place(grdHomePlayer, 10940, 1440, 4110, 900);
    place(grdScoreBoard, 4440, 0, 6300, 870);
    place(lblOuts, 4440, 870, 1575, 270);
    place(lblInning, 6000, 870, 1695, 270);
    place(lblDefAdj, 7680, 870, 3075, 270);
    place(lblAutoOuts, 4560, 1140, 6300, 210);
    place(lblDiceRoll, 4410, 1500, 1815, 255);
    place(lblPlay, 6540, 1500, 1005, 255);
    place(lblPark, 7620, 1500, 1005, 255);
    place(lblYear, 8710, 1500, 1005, 255);
    place(lblErrorRating, 9840, 1500, 765, 255);
    const std::pair<QLabel*, int> boxes[] = {{lbl10Dice, 4590}, {lblDice1, 5210}, {lblDice2, 5810}, {lblResult, 6720},
        {lblParkResult, 7760}, {lblYearResult, 8850}, {lblErrorResult, 10020}};
    for (const auto& [box, left] : boxes) {
        place(box, left, 1710, 555, 555);
        box->setAlignment(Qt::AlignCenter);
        box->setFont(windowsFont(QStringLiteral("Arial"), 14, true));
        box->setFrameShape(QFrame::Box);
        setBackColor(*box, Palette::White);
        setForeColor(*box, Palette::Black);
    }
    // Wider than its 6000 twips of design, so that the longest prompt shows whole.
    place(lblBanner, 3600, 2370, 9000, 240);
    place(lblWebPlayResult, 0, 2430, 4200, 210);
    place(imgBaseball1, 11600, 2520, 735, 735);
    place(imgBaseball2, 12920, 2520, 735, 735);
    place(imgBaseball3, 14240, 2520, 735, 735);
    place(grdActiveChart, ChartLeft, ChartTop, ChartWidth, ChartDesignHeight);
    place(aicPark, ParkLeft, ParkTopChartShown, ParkWidth, ParkHeightChartShown);
    place(framPlayByPlay, 5280, 3240, 5775, 1110);
    place(txtPlayByPlay, 0, 240, 5655, 915);
    place(framInternetChat, 120, OpponentActionsTop, 4935, 690);
    place(txtChatMsg, 0, 240, 4800, 324);
    place(aicPlayer, 1800, 4560, 750, 750);
    place(lblErrorFielder, 8640, 4800, 450, 450);
    place(imgBall, 4680, 8880, 210, 210);
    place(lblLineupTeamName, 12000, 3480, 2175, 255);
    place(aicTeam, 11580, 3810, 1320, 1320);
    place(chkLineup, 13200, 3900, 1455, 435);
    place(chkOpp, 13200, 4500, 1455, 435);
    place(grdPlayers, 11220, 5190, 3870, 2400);
    place(lblInternetControl, 11340, 7800, 1335, 240);
    place(shapInternetControl, 12840, 7800, 375, 375);
    place(chkInternetControl, 13440, 7800, 1455, 420);
    place(lblPleaseWait, 11400, 8370, 3255, 210);
    place(lblInternetWait, 11370, 8400, 3255, 210);
    place(lblInputDiceRoll, 10620, 8520, 615, 615);
    place(cmbManualDice, 10620, 9120, 615, 345);
    place(cmdManualRoll, 10620, 9390, 615, 375);
    const int buttonCols[] = {11520, 12720, 13920};
    const int buttonRows[] = {8640, 9360, 10080};
    QWidget* const buttons[3][3]
        = {{cmdPlay, chkBunt, chkQuickPlay}, {chkcurrPrev, chkSteal, chkSettings}, {chkScore, chkIntBB, cmdQuit}};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) {
            // The two real command buttons are 20 twips narrower and 15 lower than the check boxes
            // that share their grid.
            const bool command = buttons[r][c] == cmdPlay || buttons[r][c] == cmdQuit;
            place(buttons[r][c], buttonCols[c], buttonRows[r], command ? 1075 : 1095, command ? 480 : 495);
        }
    place(lblReports, 180, 8700, 1500, 300);
    const std::pair<QLabel*, int> links[] = {{lblStandings, 9000}, {lblLeadersBatting, 9240},
        {lblLeadersPitching, 9480}, {lblTeamStats, 9720}, {lblLeagueStats, 9960}};
    for (const auto& [link, top] : links)
        place(link, 180, top, 1500, 255);
    place(lblBallPark, 180, 10560, 3300, 255);
    place(Label1, 4560, 10560, 6615, 255);

    for (int k = 0; k < FieldLabelCount; ++k) {
        QLabel* field = fieldLabels_[std::size_t(k)];
        place(field, FieldLabelDesign[k][0], FieldLabelDesign[k][1], FieldLabelDesign[k][2], FieldLabelDesign[k][3]);
        field->setAlignment(Qt::AlignCenter);
        field->setFont(windowsFont(QStringLiteral("Verdana"), 9.75));
        field->setAutoFillBackground(true);
        // The fielders' labels come first in the array and show from the start; those of the
        // batter and runners wait for SetPlayerLabels.
        field->setVisible(k < FielderLabelCount);
    }

    for (QLabel* caption : {lblDiceRoll, lblPlay, lblPark, lblYear, lblErrorRating, lblOuts, lblInning, lblDefAdj,
             lblAutoOuts, lblBallPark, Label1, lblReports, lblStandings, lblLeadersBatting, lblLeadersPitching,
             lblTeamStats, lblLeagueStats, lblLineupTeamName, lblInputDiceRoll})
        setForeColor(*caption, Palette::White);
    lblInputDiceRoll->setWordWrap(true);
    lblInputDiceRoll->setAlignment(Qt::AlignCenter);
    setForeColor(*lblBanner, Palette::Yellow);
    lblBanner->setAlignment(Qt::AlignCenter);
    setForeColor(*lblPleaseWait, Palette::Yellow);
    lblPleaseWait->hide();
    lblInternetWait->hide();
    lblWebPlayResult->hide();
    lblErrorFielder->hide();
    lblErrorFielder->setAlignment(Qt::AlignCenter);
    setBackColor(*lblErrorFielder, Palette::Yellow);
    aicPlayer->hide();
    // The picture is drawn to the label's own size, so this must follow the placing of imgBall
    // above.
    imgBall->setPixmap(ballPicture(imgBall->size(), pictureDensity(*imgBall)));
    imgBall->hide();
    for (QLabel* picture : {aicPark, aicPlayer, aicVisitorPlayer, aicHomePlayer, aicTeam})
        picture->setScaledContents(true);
    for (QLabel* name :
        {lblVisitorPlayerName, lblHomePlayerName, lblVisitorTeamName, lblHomeTeamName, lblLineupTeamName}) {
        name->setAlignment(Qt::AlignCenter);
        name->setAutoFillBackground(true);
    }
    for (QPlainTextEdit* text : {txtPlayByPlay, txtChatMsg})
        text->setReadOnly(true);
    // The panels' and the chart's narrow columns show their figures and results ("(hr)", "(SF)")
    // whole, without the cells' inner margins.
    for (GridView* panel : {grdVisitorPlayer, grdHomePlayer, grdActiveChart}) {
        panel->setTextElideMode(Qt::ElideNone);
        panel->setStyleSheet(QStringLiteral("QTableView::item { padding: 0px; }"));
    }
    grdVisitorPlayer->setFont(windowsFont(QStringLiteral("Verdana"), 7.5));
    grdHomePlayer->setFont(windowsFont(QStringLiteral("Verdana"), 8.25));
    for (GridView* view : {grdVisitorPlayer, grdHomePlayer, grdScoreBoard, grdPlayers, grdActiveChart}) {
        view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }
    grdActiveChart->setFont(windowsFont(QStringLiteral("Arial"), 8));
    grdPlayers->setFont(windowsFont(QStringLiteral("Arial"), 8));
    // Puts the park picture beneath its sibling controls, so that the labels and the ball are
    // drawn over it.
    aicPark->lower();
    cmdPlay->setDefaultRole();
    // Sizing the chart's columns also fits its height, which reads the chart's design place; it
    // must therefore follow the place calls, and come before the page is fitted to the controls.
    BuildColWidths();
    // Maximised above a desktop's panel the window may be shorter than its controls reach: they
    // scroll inside it, rather than run under the panel.
    page_ = new ScrollingPage(*this);
    fitPageToControls();
    // Narrower than this the controls would no longer fit across, since placeScaled does not
    // shrink them below their design size.
    setMinimumWidth(twipsToPixels(DesignWidth));
}

// Tells the page the least area it must offer, found as the union of the recorded design places.
// With those of layOut the grid of players reaches furthest right (11220 + 3870 = 15090) and the
// lowest captions furthest down (10560 + 255 = 10815).
void frmGame::fitPageToControls()
{
    QRect reach;
    for (const auto& [widget, rect] : design_)
        reach |= rect;
    // QRect's right and bottom are the last unit inside, hence the + 1 to get a width and a
    // height. The height is capped at the design's, so a control reaching lower does not lengthen
    // the page.
    page_->setLeastSize(twipsSize(reach.right() + 1, std::min(DesignHeight, reach.bottom() + 1)));
}

void frmGame::place(QWidget* widget, int left, int top, int width, int height)
{
    placeScaled(widget, QRect(left, top, width, height));
}

// Records the place in design twips, then sets the widget's geometry from it at the present scale.
// Callers must pass unscaled twips: a rectangle that was already scaled would be stored and scaled
// again at the next resize.
void frmGame::placeScaled(QWidget* widget, const QRect& designTwips)
{
    // Replaces the earlier place, so designRect returns the latest one given and not necessarily
    // that of layOut.
    design_[widget] = designTwips;
    // Once the page exists its size counts, not the window's.
    const QSize room = page_ ? page_->pageSize() : size();
    // The scale stops at 1: in a smaller room the controls keep their design size and the page
    // scrolls. In a room half as wide again, a left of 4440 becomes 6660 and a width of 6300
    // becomes 9450.
    const double sx = std::max(1.0, double(room.width()) / twipsToPixels(DesignWidth));
    const double sy = std::max(1.0, double(room.height()) / twipsToPixels(DesignHeight));
    QRect placed = twipsRect(int(designTwips.left() * sx), int(designTwips.top() * sy), int(designTwips.width() * sx),
        int(designTwips.height() * sy));
    // The batting order's rows keep their height at any scale: its frame must not cut the last one.
    if (widget == grdPlayers)
        placed.setHeight(std::max(placed.height(), grdPlayers->wholeSize().height()));
    widget->setGeometry(placed);
}

QRect frmGame::designRect(QWidget* widget) const
{
    const auto found = design_.find(widget);
    // A widget that was never placed gives a null rectangle, of height 0 and bottom -1.
    return found == design_.end() ? QRect() : found->second;
}

// Places the controls anew from their design rectangles after a change of size. The field labels
// are merely resized here; their positions follow the picture and are set by PositionFieldMarkers.
void frmGame::applyScale()
{
    // placeScaled writes to design_ during this loop. That is allowed because the key is already
    // there: the entry is assigned its own value and nothing is inserted.
    for (const auto& [widget, rect] : design_)
        if (std::find(fieldLabels_.begin(), fieldLabels_.end(), widget) == fieldLabels_.end())
            placeScaled(widget, rect);
    for (int k = 0; k < FieldLabelCount; ++k) {
        QLabel* field = fieldLabels_[std::size_t(k)];
        // The labels grow with the field's scales, so RescaleFieldOnResize sets those before it
        // calls applyScale.
        field->resize(twipsSize(int(FieldLabelDesign[k][2] * FieldScaleX), int(FieldLabelDesign[k][3] * FieldScaleY)));
    }
}

// Moves labels that would overlap apart, beginning at their homes and not where the last call left
// them. Needed after any change of a label's text, visibility or home.
void frmGame::ArrangeFieldLabels()
{
    constexpr int TextMargin = 8; // pixels beside a label's text
    FieldLabelRects places;
    for (int k = 0; k < FieldLabelCount; ++k) {
        QLabel* field = fieldLabels_[std::size_t(k)];
        // isVisibleTo asks whether the label would show if the window did, so the labels can be
        // arranged before the window is on screen. A hidden label goes home and leaves its entry
        // empty, so it pushes no other aside.
        if (!field->isVisibleTo(this)) {
            field->move(fieldLabelHomes_[std::size_t(k)]);
            continue;
        }
        // A label is as wide as its design or its text, whichever is more: a design width of 93
        // pixels with a text of 100 gives 108 with the margin.
        const int designWidth = twipsToPixels(int(FieldLabelDesign[k][2] * FieldScaleX));
        const int textWidth = field->fontMetrics().horizontalAdvance(field->text()) + TextMargin;
        places[std::size_t(k)]
            = QRect(fieldLabelHomes_[std::size_t(k)], QSize(std::max(designWidth, textWidth), field->height()));
    }
    // The picture's rectangle is passed along as the area the labels belong to, so aicPark must
    // already stand in its final place.
    const FieldLabelRects arranged = separateFieldLabels(places, aicPark->geometry());
    for (int k = 0; k < FieldLabelCount; ++k)
        if (arranged[std::size_t(k)])
            fieldLabels_[std::size_t(k)]->setGeometry(*arranged[std::size_t(k)]);
}

// Works out the field's scales and origin from where the picture really stands, then resizes and
// places the labels by them. The picture must be placed before this is called, or the old geometry
// is measured.
void frmGame::RescaleFieldOnResize()
{
    if (program_.game.Modes.QuickPlayActive)
        return;
    const bool chartHidden = program_.settings.HideChartDuringGame != 0;
    const QRect park(pixelsToTwips(aicPark->x()), pixelsToTwips(aicPark->y()), pixelsToTwips(aicPark->width()),
        pixelsToTwips(aicPark->height()));
    const int baseTop = chartHidden ? ParkTopChartHidden : ParkTopChartShown;
    // The picture's top was itself scaled from baseTop, so their quotient gives back the window's
    // scale: 4860 over 3240 is 1.5. Pixel rounding may make it slightly less than exact, and the
    // floor of 1 absorbs that at the design size.
    FieldScaleY = std::max(1.0, double(park.top()) / baseTop);
    FieldScaleX = std::max(1.0, double(park.left()) / ParkLeft);
    // With the chart hidden the picture starts higher, but stored marker places still count from
    // the shown chart's top: at scale 1, 2520 + 720 = 3240.
    FieldOriginTop = park.top() + (chartHidden ? HiddenChartOriginShift : 0);
    FieldOriginLeft = park.left();
    applyScale();
    // Comes after applyScale because the arranging at its end uses the labels' new heights.
    PositionFieldMarkers();
}

// Applies the settings and league rules to the screen: colours, fonts, which boxes show, and where
// the picture, chart, banner and play-by-play stand. Labels are shown first and hidden again where
// a layout has no room for them, so a repeated call does not depend on the layout before it.
void frmGame::SetGamePlayScreen()
{
    const GameSettings& settings = program_.settings;
    const LeagueRules& rules = program_.rules;
    lblBanner->setVisible(settings.ShowBanner != 0);

    // Two zeros mean that no colours were chosen, and the present ones stay. If one of the two is
    // set, a zero in the other is used as a colour, black.
    if (settings.ScoreBoardBackColor != 0 || settings.ScoreBoardForeColor != 0) {
        const auto back = std::uint32_t(settings.ScoreBoardBackColor);
        const auto fore = std::uint32_t(settings.ScoreBoardForeColor);
        GridModel& board = grdScoreBoard->grid();
        board.setBackColor(back);
        board.setBackColorFixed(back);
        board.setForeColor(fore);
        board.setForeColorFixed(fore);
        grdScoreBoard->setGridColor(back);
        grdScoreBoard->setBackColorBkg(back);
        // Selected cells get the same colours as the others, so a selection does not stand out on
        // the board.
        grdScoreBoard->setSelectionColors(back, fore);
        for (QLabel* label : {lblOuts, lblInning, lblDefAdj, lblAutoOuts}) {
            label->setAutoFillBackground(true);
            setBackColor(*label, back);
            setForeColor(*label, fore);
        }
    }
    if (settings.PlayByPlayBackColor != 0 || settings.PlayByPlayForeColor != 0) {
        for (QWidget* widget : {static_cast<QWidget*>(txtPlayByPlay), static_cast<QWidget*>(framPlayByPlay)}) {
            setBackColor(*widget, std::uint32_t(settings.PlayByPlayBackColor));
            setForeColor(*widget, std::uint32_t(settings.PlayByPlayForeColor));
        }
        // The text box draws its text on its own field, not on the window colour behind it.
        QPalette field = txtPlayByPlay->palette();
        field.setColor(QPalette::Base, winColor(std::uint32_t(settings.PlayByPlayBackColor)));
        field.setColor(QPalette::Text, winColor(std::uint32_t(settings.PlayByPlayForeColor)));
        txtPlayByPlay->setPalette(field);
    }
    const QFont playByPlayFont = windowsFont(QStringLiteral("Arial"), settings.PlayByPlayFontSize);
    framPlayByPlay->setFont(playByPlayFont);
    txtPlayByPlay->setFont(playByPlayFont);
    const QFont scoreFont = windowsFont(QStringLiteral("Arial"), settings.ScoreBoardFontSize, true);
    for (QLabel* label : {lblOuts, lblInning, lblDefAdj, lblAutoOuts})
        label->setFont(scoreFont);
    grdScoreBoard->setFont(scoreFont);

    const bool manual = settings.ManualDiceRolls != 0;
    for (QWidget* widget : {static_cast<QWidget*>(lblInputDiceRoll), static_cast<QWidget*>(cmbManualDice),
             static_cast<QWidget*>(cmdManualRoll)})
        widget->setVisible(manual);
    if (manual) {
        BuildManualDiceList();
        // With the computer manager's automatic click on, the manual dice controls are visible but
        // disabled.
        cmdManualRoll->setEnabled(settings.ComputerMgrAutoClick == 0);
        cmbManualDice->setEnabled(settings.ComputerMgrAutoClick == 0);
    }
    // Hidden until the settings further down ask for it, so that a frame left from an earlier
    // layout goes away.
    framPlayByPlay->hide();

    const auto showEffectLabels = [&] {
        lblPark->setVisible(rules.UseParkEffects != 0);
        lblParkResult->setVisible(rules.UseParkEffects != 0);
        lblYear->setVisible(rules.UseYearEffects != 0);
        lblYearResult->setVisible(rules.UseYearEffects != 0);
        lblErrorRating->setVisible(rules.UseErrorRatings != 0);
        lblErrorResult->setVisible(rules.UseErrorRatings != 0);
    };
    showEffectLabels();
    for (QLabel* label : {lblDiceRoll, lblPlay, lblResult, lblDice1, lblDice2, lbl10Dice})
        label->show();

    const bool chartHidden = settings.HideChartDuringGame != 0;
    for (QLabel* ball : {imgBaseball1, imgBaseball2, imgBaseball3}) {
        ball->setVisible(chartHidden);
        if (chartHidden)
            showAnimation(ball, spinningBall());
    }
    const int parkTop = chartHidden ? ParkTopChartHidden : ParkTopChartShown;
    placeScaled(
        aicPark, QRect(ParkLeft, parkTop, ParkWidth, chartHidden ? ParkHeightChartHidden : ParkHeightChartShown));
    // The pitcher's chart has the most rows: its own, the park's and the year's.
    fitChartRows(2 + int(rules.UseParkEffects != 0) + int(rules.UseYearEffects != 0));
    // What stands at the top of the field stands below a chart that reaches over it.
    const int fieldTop = chartHidden ? parkTop : std::max(parkTop, designRect(grdActiveChart).bottom() + 1);
    QRect opponentActions = designRect(framInternetChat);
    // With three chart rows the field starts at 3240 and the frame stays at 3300. Four rows end at
    // 2610 + 810 = 3420, so it moves down to 3480.
    opponentActions.moveTop(std::max(OpponentActionsTop, fieldTop + 60));
    placeScaled(framInternetChat, opponentActions);
    QRect banner = designRect(lblBanner);
    // The banner's place is worked out in a local copy, as the branches below may move it again;
    // it is applied once, after them.
    banner.moveTop(fieldTop);
    grdActiveChart->setVisible(!chartHidden);

    // A ChartMode of 0 brings up the play-by-play even when its own setting is off.
    if (settings.PlayByPlayResults != 0 || settings.ChartMode == 0) {
        framPlayByPlay->show();
        // Two layouts: here the frame lies over the field and the dice and result boxes stay;
        // otherwise it takes the room of those boxes, which are hidden.
        if (settings.PlayByPlayAndZOLTResults != 0) {
            placeScaled(framPlayByPlay, QRect(5280, fieldTop + 60, 5775, designRect(framPlayByPlay).height()));
            placeScaled(txtPlayByPlay, QRect(0, 240, 5665, designRect(txtPlayByPlay).height()));
            for (QLabel* label : {lbl10Dice, lblDice1, lblDice2, lblResult, lblDiceRoll, lblPlay})
                label->show();
            // The banner makes way for the frame and goes right above the chart: 2610 - 240 =
            // 2370, its place in layOut.
            banner.moveTop(designRect(grdActiveChart).top() - banner.height());
            showEffectLabels();
        } else {
            const QRect autoOuts = designRect(lblAutoOuts);
            // Starts 45 twips under the line of automatic outs: with layOut's places 1140 + 210 +
            // 45 = 1395. It ends at 2505, above the chart's top of 2610.
            placeScaled(framPlayByPlay, QRect(4440, autoOuts.bottom() + 1 + 45, 6300, 1110));
            placeScaled(txtPlayByPlay, QRect(0, 240, 6240, 1110 - 240));
            for (QLabel* label : {lbl10Dice, lblDice1, lblDice2, lblResult, lblParkResult, lblYearResult, lblDiceRoll,
                     lblYear, lblPlay, lblPark, lblErrorRating, lblErrorResult})
                label->hide();
        }
    }
    placeScaled(lblBanner, banner);
    // Has to follow the placing of aicPark above, whose geometry it measures.
    RescaleFieldOnResize();
    update();
}

void frmGame::SetGameCaption()
{
    const GameState& game = program_.game;
    const bool exhibition = program_.pregame.ExhibitionGame;
    const auto record = [&](const GameSide& side) {
        // The whole text after the colon belongs to the second case: an exhibition shows no
        // record, another game one like " (12-5)", wins first.
        return exhibition ? QString()
                          : QStringLiteral(" (") + QString::number(side.Team.W) + QLatin1Char('-')
                + QString::number(side.Team.L) + QLatin1Char(')');
    };
    QString caption = QStringLiteral("Tarquel PC Baseball - ") + game.Visitor.TeamName + record(game.Visitor)
        + QStringLiteral(" @ ") + game.Home.TeamName + record(game.Home);
    if (exhibition)
        caption += QStringLiteral(" (Exhibition Game)");
    const QString series = seriesCaptionText();
    if (!series.isEmpty())
        caption += QStringLiteral("   ") + series;
    setWindowTitle(caption);
}

// Besides returning the text it stores it in the pregame data, and it may read the season's
// database and show a message. An empty result means that the caption gets no series part.
QString frmGame::seriesCaptionText()
{
    PreGame& pregame = program_.pregame;
    if (pregame.ExhibitionGame)
        return QString();
    // A guest returns here, before the database is touched. The text "NADA" stands for no series
    // and is not shown.
    if (program_.app.InternetGuest) // the host's text, sent with the game
        return pregame.SeriesStatusText == QLatin1String("NADA") ? QString() : pregame.SeriesStatusText;
    if (program_.rules.TourneyMode == 0)
        return QString();
    program_.flags.ReportFromTourney = false;
    // Cleared before the read, so that a database error leaves an empty text and not that of an
    // earlier game.
    pregame.SeriesStatusText.clear();
    try {
        const std::optional<QString> text = seriesTextOfGame(seasonDatabase(program_), pregame.CurrentGameID);
        // No value means the text could not be made out, and the user is told; this differs from
        // an empty text, which is accepted silently.
        if (!text) {
            program_.messages().msgBox(QString::fromLatin1(TeamDataErrorText), MsgButtons::OKOnly, MsgIcon::Exclamation,
                QStringLiteral("Get Tourney Text"));
            return QString();
        }
        pregame.SeriesStatusText = *text;
    } catch (const DbError& error) {
        // A failed read is logged under the caller's name and goes no further: the caption is then
        // built without the series.
        WriteErrorLog(program_, windowErrorLocation(objectName(), QStringLiteral("SetGameCaption")), error);
    }
    return pregame.SeriesStatusText;
}

void frmGame::BuildColWidths()
{
    if (program_.game.Modes.QuickPlayActive)
        return;
    for (GridView* panel : {grdVisitorPlayer, grdHomePlayer}) {
        GridModel& grid = panel->grid();
        // Columns 0 to 2 and 8 to 9 get 450 twips and the five between get 360, in all 4050 of the
        // panel's 4110.
        for (int col = 0; col < 10; ++col)
            grid.setColWidth(col, col <= 2 || col >= 8 ? 450 : 360);
        panel->applySizes();
    }
    GridModel& board = grdScoreBoard->grid();
    board.setColWidth(0, 1800);
    for (int col = 1; col <= 13; ++col)
        board.setColWidth(col, 350);
    grdScoreBoard->applySizes();
    // Also fits the chart's height to its rows, besides the widths.
    setChartSizes(grdActiveChart->grid());
    grdActiveChart->applySizes();
    GridModel& players = grdPlayers->grid();
    for (int col = 0; col < BattingOrderCols; ++col)
        players.setColWidth(col, BattingOrderColWidths[col]);
    grdPlayers->applySizes();
}

void frmGame::RefreshGameScreen()
{
    const GameState& game = program_.game;
    const GameSettings& settings = program_.settings;
    if (!game.Modes.SpectatorMode)
        return;
    // repaint draws at once, where update would wait for the event loop; the result must be on
    // screen before the pause begins.
    repaint();
    // The pause is skipped when the animation is on, in quick play, or when there is no engine to
    // lend its pacer.
    if (settings.PlayResultDelay > 0 && !game.Modes.QuickPlayActive && settings.GameAnimation == 0 && engine_)
        engine_->seams().pacer->pause(settings.PlayResultDelay, PauseKind::Spectator);
}

void frmGame::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    Form_Resize();
}

void frmGame::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // A change between normal, minimised and maximised is handled here too, so that the recorded
    // window state does not depend on a resize event arriving.
    if (event->type() == QEvent::WindowStateChange)
        Form_Resize();
    // A window closed over the screen while its report or score sheet is up (the game goes on
    // under it in an internet game, whose opponent's notices show the screen), or beside the
    // reminder, gives the screen back; the report, the score sheet or the reminder still holds it.
    if (event->type() == QEvent::EnabledChange && isEnabled()
        && (reportUp_ || scoreSheetUp_ || (reminder_ && reminder_->isVisible())))
        setEnabled(false);
}

// Makes the chart tall enough for its rows but does not shrink it: after four rows (810) a chart
// of three keeps that height.
void frmGame::fitChartRows(int rows)
{
    const int height = std::max(ChartDesignHeight, rows * ChartRowHeight + ChartFrameHeight);
    if (designRect(grdActiveChart).height() < height)
        placeScaled(grdActiveChart, QRect(ChartLeft, ChartTop, ChartWidth, height));
    // The taller chart can reach over the top of the field, so it is brought in front.
    grdActiveChart->raise();
}

// Sets the widths for 33 columns: 2500 + 30 * 375 + 2 * 425 = 14600 twips, within the chart's
// 14850. The height fitted at the end is that of grdActiveChart.
void frmGame::setChartSizes(GridModel& chart)
{
    chart.setColWidth(0, 2500);
    for (int col = 1; col <= 30; ++col)
        chart.setColWidth(col, 375);
    chart.setColWidth(31, 425);
    chart.setColWidth(32, 425);
    for (int row = 0; row < chart.rows(); ++row)
        chart.setRowHeight(row, ChartRowHeight);
    fitChartRows(chart.rows());
}

// One short side is enough: a screen of 1920 x 800 counts as small. When no screen is known the
// limits themselves are used, which count as normal.
bool frmGame::onSmallScreen() const
{
    const QScreen* screen = this->screen();
    const QSize pixels = screen ? screen->size() : QSize(NormalScreenWidth, NormalScreenHeight);
    return pixels.width() < NormalScreenWidth || pixels.height() < NormalScreenHeight;
}

void frmGame::Form_Resize()
{
    const GameState& game = program_.game;
    if (program_.pregame.PlayToActive || game.Modes.QuickPlayActive)
        return;
    // Setting the state or size below can raise another resize or state event, which calls this
    // method again. The flag makes that inner call skip this block and go straight to the scaling.
    if (!GameLoading && !ResizeInProgress) {
        ResizeInProgress = true;
        if (!isMinimized() && onSmallScreen())
            setWindowState(windowState() | Qt::WindowMaximized);
        // The recorded state is 1 for minimised, 2 for maximised and 0 for normal; minimised is
        // tested first.
        program_.screens.GameS = isMinimized() ? 1 : isMaximized() ? 2 : 0;
        // A visible normal window is put back to its design size and centred, so larger scales
        // come from a maximised window.
        if (program_.screens.GameS == 0 && isVisible()) {
            resize(twipsSize(DesignWidth, DesignHeight));
            centreOnScreen(*this);
        }
        ResizeInProgress = false;
    }
    // The picture must be scaled first, because RescaleFieldOnResize derives the field's scales
    // from its new place.
    applyScale();
    RescaleFieldOnResize();
    fitAutoOutsLine();
}
