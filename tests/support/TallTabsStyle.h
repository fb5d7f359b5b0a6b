// A style whose tabs are taller than the windows' design leaves them, as GNOME's are.
#pragma once

#include <QProxyStyle>
#include <QStyleFactory>

#include <algorithm>

// Fusion but for its tabs, which ask 36 pixels down where the design leaves them 30.
class TallTabsStyle : public QProxyStyle {
public:
    TallTabsStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("fusion")))
    {
    }
    QSize sizeFromContents(
        ContentsType type, const QStyleOption* option, const QSize& size, const QWidget* widget) const override
    {
        QSize asked = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_TabBarTab)
            asked.setHeight(std::max(asked.height(), 36));
        return asked;
    }
};
