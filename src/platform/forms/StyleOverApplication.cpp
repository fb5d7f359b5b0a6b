/*
 * Keeps one proxy style and makes it again when the application style's name changes or the proxy
 * is gone.
 */
#include "platform/forms/StyleOverApplication.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

StyleOverApplication::StyleOverApplication(Over over)
    : over_(over)
{
}

QStyle* StyleOverApplication::style()
{
    const QString current = QApplication::style()->name();
    if (!style_ || madeFor_ != current) {
        QStyle* base = QStyleFactory::create(current);
        if (!base)
            return QApplication::style();
        // The proxy this replaces is left to qApp, its parent.
        style_ = over_(base);
        style_->setParent(qApp);
        madeFor_ = current;
    }
    return style_;
}
