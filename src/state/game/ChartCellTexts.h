// The texts a chart's cells hold, each kept once and named by a code: a cell holds the code, and
// its text is read only where someone reads it.
#pragma once

#include <QHash>
#include <QString>

#include <array>
#include <cstdint>
#include <deque>

class ChartCellTexts {
public:
    // Code 0 is the empty text.
    ChartCellTexts();

    // The code of a text, given it the first time. The same text object again (a rating's text,
    // a literal) is known by its data without looking the text up.
    std::uint32_t codeOf(const QString& text)
    {
        Recent& recent = recent_[(reinterpret_cast<std::uintptr_t>(text.constData()) >> 4) % recent_.size()];
        if (recent.text.constData() == text.constData() && recent.text.size() == text.size())
            return recent.code;
        return lookUp(text, recent);
    }
    // The text of a code this table gave; an empty text for any other. Stays where it is while
    // the table lives.
    const QString& text(std::uint32_t code) const { return code < texts_.size() ? texts_[code] : texts_.front(); }

private:
    // A text looked up lately, held so that its data stays what it was.
    struct Recent {
        QString text;
        std::uint32_t code = 0;
    };
    std::uint32_t lookUp(const QString& text, Recent& recent);

    std::deque<QString> texts_;
    QHash<QString, std::uint32_t> codes_;
    std::array<Recent, 64> recent_;
};
