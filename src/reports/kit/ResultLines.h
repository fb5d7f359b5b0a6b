// A report's or result file's text, gathered line by line in memory and written whole.
#pragma once

#include <QByteArray>
#include <QString>

class ResultLines {
public:
    void line(const QString& text) { text_ += text + QStringLiteral("\r\n"); }
    // UTF-8, every line ended by CR LF.
    QByteArray bytes() const { return text_.toUtf8(); }
    const QString& text() const { return text_; }

private:
    QString text_;
};
