// The line format of the saved-game file: comma-separated items, texts between double quotes
// (a double quote inside a text doubled), numbers bare with a decimal point, flags as "Y" or
// "N", every line ending with CR LF.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <concepts>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <vector>

// Builds the file line by line.
class SaveLineWriter {
public:
    SaveLineWriter& text(const QString& value);
    SaveLineWriter& number(std::int64_t value);
    // As many digits as read back to the same value.
    SaveLineWriter& real(double value);
    SaveLineWriter& single(float value);
    SaveLineWriter& flag(std::int16_t value); // "Y" for a set flag (-1), else "N"
    // A bool would arrive as 1 and be written "N": it goes through storedFlag() first.
    template <class T>
    requires std::same_as<T, bool> SaveLineWriter& flag(T value) = delete;
    SaveLineWriter& unsignedNumber(std::uint64_t value);
    // A line of its own, written as it is.
    void rawLine(const QString& line);
    // Starts a name=value line: the next item follows the "=".
    SaveLineWriter& name(const QString& name);
    void endLine();
    // The file: UTF-8.
    QByteArray bytes() const { return out_.toUtf8(); }

private:
    void separate();
    QString out_;
    bool lineStarted_ = false;
};

// A saved-game file that cannot be read: what is wrong, and on which line.
struct SaveFileFault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Reads the file back item by item in the order it was written. Every take checks the item's
// kind and range and raises SaveFileFault when the file is short, out of step or damaged.
class SaveLineReader {
public:
    // The file as UTF-8, or Windows-1252 when it is not valid UTF-8; CR LF or LF line ends.
    explicit SaveLineReader(const QByteArray& bytes);

    // Starts the next line; raises at the end of the file.
    void nextLine();
    bool atEnd() const { return next_ >= lines_.size(); }
    // Whether the current line has an item left (the trailing items of a later version).
    bool hasItem() const { return item_ < items_.size(); }
    // The whole current line, for the name=value lines.
    const QString& lineText() const { return line_; }
    int lineNumber() const { return int(next_); }

    QString text();
    // A text of a fixed length, padded with blanks when shorter.
    QString fixedText(int length);
    std::int64_t number(std::int64_t min, std::int64_t max);
    template <typename T> T integer()
    {
        return T(number(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    }
    double real();
    std::int16_t flag(); // -1 for "Y", 0 for anything else
    // Raises unless every item of the line was read.
    void endLine();

    [[noreturn]] void fail(const QString& what) const;

private:
    const QString& take();
    std::vector<QString> lines_;
    std::size_t next_ = 0;
    QString line_;
    QStringList items_;
    std::vector<bool> quoted_;
    qsizetype item_ = 0;
    bool quotedItem_ = false;
};
