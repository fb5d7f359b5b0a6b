// Radio buttons and check boxes widened to their captions within their line.
#include "platform/forms/BoxCaptionRoom.h"

#include "platform/forms/WrappingCheckBox.h"

#include <QCheckBox>
#include <QRadioButton>

#include <algorithm>

namespace {

bool onOneLine(const QRect& one, const QRect& other)
{
    return one.top() <= other.bottom() && other.top() <= one.bottom();
}

// The right edge (exclusive) the box may reach: the next control on its line, or the area's edge.
int reachOf(const QWidget& box, const QWidget& area)
{
    int reach = area.contentsRect().right() + 1;
    for (const QWidget* other : area.findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (other != &box && !other->isHidden() && other->x() > box.x() && other->x() >= box.geometry().right()
            && onOneLine(other->geometry(), box.geometry()))
            reach = std::min(reach, other->x());
    return reach;
}

} // namespace

void widenBoxesToCaptions(QWidget& area)
{
    for (QWidget* box : area.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        const bool fixedBox = qobject_cast<QRadioButton*>(box)
            || (qobject_cast<QCheckBox*>(box) && !qobject_cast<WrappingCheckBox*>(box));
        if (!fixedBox)
            continue;
        const int wanted = box->sizeHint().width();
        if (wanted <= box->width())
            continue;
        const int width = std::min(wanted, reachOf(*box, area) - box->x());
        if (width > box->width())
            box->resize(width, box->height());
    }
}
