// A proxy style over a copy of the application's style, made again when that style changes.
#pragma once

#include <QPointer>
#include <QString>

class QStyle;

class StyleOverApplication {
public:
    // Makes the proxy over `base`, which it takes.
    using Over = QStyle* (*)(QStyle* base);

    explicit StyleOverApplication(Over over);

    // The proxy over the application's current style, owned by the application; the application's
    // own style where no copy of it can be made.
    QStyle* style();

private:
    Over over_;
    QPointer<QStyle> style_;
    QString madeFor_;
};
