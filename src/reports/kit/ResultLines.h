// A report's or result file's text, gathered line by line in memory as UTF-8 and written whole.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <cstring>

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
        put(piece.bytes_.constData(), qsizetype(piece.used_));
        return *this;
    }
    ResultLines& escaped(QStringView text);
    void endLine() { put("\r\n", 2); }

    // UTF-8, every line ended by CR LF.
    // The bytes themselves, not a copy: the room ahead is let go.
    QByteArray bytes() const
    {
        bytes_.resize(qsizetype(used_));
        return bytes_;
    }
    QString text() const { return QString::fromUtf8(bytes_.constData(), qsizetype(used_)); }
    // Room kept ahead for a text of about `size` bytes, so that it is not moved as it grows.
    void reserve(std::size_t size)
    {
        if (std::size_t(bytes_.size()) < size)
            bytes_.resize(qsizetype(size));
    }

private:
    void append(QStringView text);
    // Room for `size` more bytes after the used ones.
    char* room(std::size_t size)
    {
        if (std::size_t(bytes_.size()) - used_ < size)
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

    mutable QByteArray bytes_; // the text in its first used_ bytes, then room kept ahead (not filled)
    std::size_t used_ = 0;
};
