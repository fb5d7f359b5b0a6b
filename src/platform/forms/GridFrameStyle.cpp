// The style that keeps a grid's frame one pixel wide.
#include "platform/forms/GridFrameStyle.h"

#include "platform/forms/GridView.h"

#include <QApplication>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>

namespace {

class OneLineGridFrame : public QProxyStyle {
public:
    explicit OneLineGridFrame(QStyle* base)
        : QProxyStyle(base)
    {
    }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override
    {
        if (metric == PM_DefaultFrameWidth && qobject_cast<const GridView*>(widget))
            return 1;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

} // namespace

QStyle* gridFrameStyle()
{
    static QPointer<QStyle> style;
    static QString madeFor;
    const QString current = QApplication::style()->name();
    if (!style || madeFor != current) {
        QStyle* base = QStyleFactory::create(current);
        if (!base)
            return QApplication::style();
        style = new OneLineGridFrame(base);
        style->setParent(qApp);
        madeFor = current;
    }
    return style;
}
