// The texts of a player's chart cells, shared by the copies of his record until one of them writes
// a cell: a game copies a club's kept records into its sides each game, and reads their charts
// without writing them.
#pragma once

#include "vocabulary/ChartNumbers.h"

#include <QString>

#include <array>
#include <memory>

class SharedCellTexts {
public:
    using Texts = std::array<QString, ChartCells>;

    SharedCellTexts()
        : texts_(empty())
    {
    }

    const Texts& texts() const { return *texts_; }
    operator const Texts&() const { return *texts_; }
    // The texts to write: this record's own from now on.
    Texts& edit()
    {
        if (texts_.use_count() > 1)
            texts_ = std::make_shared<Texts>(*texts_);
        return *texts_;
    }

    const QString& operator[](size_t k) const { return (*texts_)[k]; }
    QString& operator[](size_t k) { return edit()[k]; }
    Texts::const_iterator begin() const { return texts_->begin(); }
    Texts::const_iterator end() const { return texts_->end(); }
    static constexpr size_t size() { return ChartCells; }

    friend bool operator==(const SharedCellTexts& a, const SharedCellTexts& b)
    {
        return a.texts_ == b.texts_ || *a.texts_ == *b.texts_;
    }

private:
    static const std::shared_ptr<Texts>& empty()
    {
        static const std::shared_ptr<Texts> texts = std::make_shared<Texts>();
        return texts;
    }

    std::shared_ptr<Texts> texts_;
};
