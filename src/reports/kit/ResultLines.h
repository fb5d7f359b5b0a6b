// A report's or result file's text, gathered line by line in memory as UTF-8 and written whole.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <cstring>
#include <string>

class ResultLines {
public:
    // A whole line: the text, then CR LF.
    void line(const QString& text)
    {
        append(text);
        endLine();
    }
    // The line being built, piece by piece, without a text object for each piece: markup, texts,
    // whole numbers in decimal, and texts as a page shows them (htmlEscaped).
    ResultLines& operator<<(const char* ascii)
    {
        put(ascii, qsizetype(std::strlen(ascii)));
        return *this;
    }
    ResultLines& operator<<(QStringView text)
    {
        append(text);
        return *this;
    }
    ResultLines& operator<<(const QString& text) { return *this << QStringView(text); }
    ResultLines& operator<<(int number);
    ResultLines& operator<<(const ResultLines& piece)
    {
        bytes_.append(piece.bytes_);
        return *this;
    }
    ResultLines& escaped(QStringView text);
    void endLine() { put("\r\n", 2); }

    // UTF-8, every line ended by CR LF.
    QByteArray bytes() const { return QByteArray(bytes_.data(), qsizetype(bytes_.size())); }
    QString text() const { return QString::fromUtf8(bytes_.data(), qsizetype(bytes_.size())); }

private:
    void append(QStringView text);
    // A page is a great many short pieces, each copied straight in: a standard string appends
    // one inline where a QByteArray goes through its library for every resize.
    void put(const char* data, qsizetype size) { bytes_.append(data, std::size_t(size)); }

    std::string bytes_;
};
