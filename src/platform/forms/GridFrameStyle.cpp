// The style that keeps a grid's frame one pixel wide and its cells as large as their texts' room.
#include "platform/forms/GridFrameStyle.h"

#include "platform/forms/GridView.h"
#include "platform/forms/StyleOverApplication.h"

#include <QCommonStyle>
#include <QProxyStyle>
#include <QStyleOptionViewItem>

#include <algorithm>

namespace {

class GridStyle : public QProxyStyle {
public:
    explicit GridStyle(QStyle* base)
        : QProxyStyle(base)
        , common_(new QCommonStyle)
    {
        common_->setParent(this);
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_DefaultFrameWidth && qobject_cast<const GridView*>(widget))
            return 1;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }

    QSize sizeFromContents(
        ContentsType type, const QStyleOption* option, const QSize& size, const QWidget* widget) const override
    {
        const auto* cell = qstyleoption_cast<const QStyleOptionViewItem*>(option);
        if (type == CT_ItemViewItem && cell && qobject_cast<const GridView*>(widget))
            return cellSize(*cell, size, widget);
        return QProxyStyle::sizeFromContents(type, option, size, widget);
    }

private:
    // The common measure of a cell, with what the style's own text room in a cell of that size
    // falls short of the common one's.
    QSize cellSize(const QStyleOptionViewItem& cell, const QSize& size, const QWidget* widget) const
    {
        const QSize common = common_->sizeFromContents(CT_ItemViewItem, &cell, size, widget);
        QStyleOptionViewItem laidOut = cell;
        laidOut.rect = QRect(QPoint(0, 0), common);
        const QRect ownText = baseStyle()->subElementRect(SE_ItemViewItemText, &laidOut, widget);
        const QRect commonText = common_->subElementRect(SE_ItemViewItemText, &laidOut, widget);
        return common
            + QSize(
                std::max(0, commonText.width() - ownText.width()), std::max(0, commonText.height() - ownText.height()));
    }

    QCommonStyle* common_;
};

} // namespace

QStyle* gridStyleOver(QStyle* base)
{
    return new GridStyle(base);
}

QStyle* gridFrameStyle()
{
    static StyleOverApplication style(gridStyleOver);
    return style.style();
}
