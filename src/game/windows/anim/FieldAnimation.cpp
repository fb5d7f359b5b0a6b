// Drawing a play's animation on the game screen.
#include "game/windows/anim/FieldAnimation.h"

#include "game/anim/AnimationHooks.h"
#include "game/seams/AnimationRequest.h"
#include "game/windows/frmGame.h"
#include "platform/forms/PictureDensity.h"
#include "platform/forms/Twips.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPainter>

namespace {

// Plays an animation by moving the screen's own labels. animateOnField reads their places into a
// FieldMarkers value in twips, runPlayAnimation works on that value, and at each wait ScreenSteps
// copies it back to the labels and pauses. Both directions go through this index: numbers below
// FieldLabelCount are the field labels, and the one after them is the ball.
QLabel* labelOf(const frmGame& screen, int k)
{
    return k < FieldLabelCount ? screen.fieldLabel(FieldLabel(k)) : screen.imgBall;
}

// Each step is drawn, then paused by the game's pacer; the window repaints meanwhile and the
// user's clicks and keys wait until the play has been shown.
class ScreenSteps : public StepSink {
public:
    ScreenSteps(frmGame& screen, Pacer& pacer)
        : screen_(screen)
        , pacer_(pacer)
    {
    }
    // Drawing comes first and the waiting events are handled next, so the step gets its repaint
    // even when the pacer returns at once for a pause of zero.
    void wait(const FieldMarkers& field, double seconds) override
    {
        showField(screen_, field);
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
        pacer_.pause(seconds, PauseKind::AnimationStep);
    }

private:
    frmGame& screen_;
    Pacer& pacer_;
};

} // namespace

FieldMarkers shownField(const frmGame& screen)
{
    FieldMarkers field;
    for (int k = 0; k < MarkerCount; ++k) {
        const QLabel* label = labelOf(screen, k);
        MarkerState& marker = field.markers[std::size_t(k)];
        marker.left = pixelsToTwips(label->x());
        marker.top = pixelsToTwips(label->y());
        // isHidden tells the label's own state; isVisible would also be false whenever a parent
        // window is not shown.
        marker.visible = !label->isHidden();
        marker.caption = label->text();
        // The ball has no run rating and gets -1.
        marker.runRating = k < FieldLabelCount ? screen.shownRunRating(FieldLabel(k)) : -1;
    }
    const QLabel* park = screen.aicPark;
    // The order here is top, left, width, so y comes before x.
    field.park = {pixelsToTwips(park->y()), pixelsToTwips(park->x()), pixelsToTwips(park->width())};
    return field;
}

void showField(frmGame& screen, const FieldMarkers& field)
{
    for (int k = 0; k < MarkerCount; ++k) {
        QLabel* label = labelOf(screen, k);
        const MarkerState& marker = field.markers[std::size_t(k)];
        label->move(twipsToPixels(marker.left), twipsToPixels(marker.top));
        // Text is set only when it differs, and the ball's is left alone.
        if (label->text() != marker.caption && k < FieldLabelCount)
            label->setText(marker.caption);
        label->setVisible(marker.visible);
        // Raising in index order puts later markers over earlier ones, with the ball on top.
        if (marker.visible)
            label->raise();
    }
}

QPixmap ballPicture(QSize size, qreal density)
{
    QPixmap picture = blankPicture(size, density);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    // Half a unit is taken off each side so that the outline, one unit wide, is not clipped at the
    // picture's edge.
    const QRectF ball = QRectF(QPointF(), picture.deviceIndependentSize()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.setPen(QPen(Qt::darkGray, 1));
    painter.setBrush(Qt::white);
    painter.drawEllipse(ball);
    painter.setPen(QPen(Qt::red, 1));
    painter.setBrush(Qt::NoBrush);
    // The seams are arcs of the same circle moved sideways by 45% of its width, 8.55 for a ball 19
    // wide. Qt counts angles in sixteenths of a degree, hence the factor 16; the spans from -50
    // and from 130 degrees mirror each other.
    const double inset = ball.width() * 0.45;
    painter.drawArc(ball.translated(-inset, 0), -50 * 16, 100 * 16);
    painter.drawArc(ball.translated(inset, 0), 130 * 16, 100 * 16);
    return picture;
}

void animateOnField(frmGame& screen, const AnimationRequest& request)
{
    // Without hooks or with the screen hidden nothing is moved and no pause is taken.
    if (!request.hooks || screen.isHidden())
        return;
    FieldMarkers field = shownField(screen);
    ScreenSteps steps(screen, *screen.engine().seams().pacer);
    runPlayAnimation(field, request, steps);
    // Changes made after the last wait have not been drawn yet, so the final field is shown once
    // more.
    showField(screen, field);
    screen.PositionFieldMarkers();
    // This has to follow showField, which would show the ball again if its marker ended visible.
    screen.imgBall->hide();
}
