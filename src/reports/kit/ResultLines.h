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
        put(piece.bytes_.data(), qsizetype(piece.used_));
        return *this;
    }
    ResultLines& escaped(QStringView text);
    void endLine() { put("\r\n", 2); }

    // UTF-8, every line ended by CR LF.
    QByteArray bytes() const { return QByteArray(bytes_.data(), qsizetype(used_)); }
    QString text() const { return QString::fromUtf8(bytes_.data(), qsizetype(used_)); }

private:
    void append(QStringView text);
    // Room for `size` more bytes after the used ones.
    char* room(std::size_t size)
    {
        if (bytes_.size() - used_ < size)
            grow(size);
        return bytes_.data() + used_;
    }
    void grow(std::size_t size);
    // A page is a great many short pieces, most of them markup of a known length: each is copied
    // straight into room kept ahead, with no library call for each piece.
    void put(const char* data, qsizetype size)
    {
        std::memcpy(room(std::size_t(size)), data, std::size_t(size));
        used_ += std::size_t(size);
    }

    std::string bytes_; // the text in its first used_ bytes, then room kept ahead
    std::size_t used_ = 0;
};
