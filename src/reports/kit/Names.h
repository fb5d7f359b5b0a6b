// Names made from data: page names that stay in their folder and do not repeat, and season names
// cut for the sheet names of the full export.
#pragma once

#include <QString>
#include <QStringList>

// The first `count` characters of the text (a character outside the basic plane counting once).
QString cutName(const QString& text, int count);

// The page names of one folder: each name given becomes a file name part (fileNamePart,
// platform/sys/Paths.h; "_" for an empty one or one of dots only), and a name already given,
// letter case aside, gets " (2)", " (3)", ... The same team asks once; the links to its page use
// the name it got.
class PageNames {
public:
    QString take(const QString& name);
    const QStringList& taken() const { return taken_; }

private:
    QStringList taken_;
};
