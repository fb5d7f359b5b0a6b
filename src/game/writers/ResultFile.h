// A result file's text, gathered line by line, and written whole.
#pragma once

#include <QByteArray>
#include <QString>

class GameFiles;

class ResultLines {
public:
    void line(const QString& text) { text_ += text + QStringLiteral("\r\n"); }
    // UTF-8, every line ended by CR LF.
    QByteArray bytes() const { return text_.toUtf8(); }
    const QString& text() const { return text_; }

private:
    QString text_;
};

// The text padded with blanks to `width` characters; a longer text as it is.
QString padded(const QString& text, int width);

// Writes the file whole through a temporary file; false, with any earlier file left as it was,
// when it cannot be written.
bool writeResultFile(GameFiles& files, const QString& path, const ResultLines& lines);
