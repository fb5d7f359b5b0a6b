// Names made from data: parts of file names, page names that stay in their folder and do not
// repeat, and season names cut for the sheet names of the full export.
#pragma once

#include <QString>
#include <QStringList>

// The text as a part of a file name: control characters and "/", "\", ":", "*", "?", '"', "<",
// ">" and "|" become "_", so the name never leaves its folder.
QString fileNamePart(const QString& text);

// The first `count` characters of the text (a character outside the basic plane counting once).
QString cutName(const QString& text, int count);

// The page names of one folder: each name given becomes a file name part (fileNamePart; "_" for
// an empty one or one of dots only), and a name already given, letter case aside, gets " (2)",
// " (3)", ... The same team asks once; the links to its page use the name it got.
class PageNames {
public:
    QString take(const QString& name);
    const QStringList& taken() const { return taken_; }

private:
    QStringList taken_;
};
