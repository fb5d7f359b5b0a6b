// A season's name with the word "Season".
#include "data/SeasonCaption.h"

namespace {

// Appends the separator and "Season" unless the name already ends in that word.
const QString SeasonWord = QStringLiteral("Season");

bool endsWithSeasonWord(const QString& name)
{
    if (!name.endsWith(SeasonWord, Qt::CaseInsensitive))
        return false;
    const qsizetype before = name.size() - SeasonWord.size() - 1;
    // "Season" alone gives -1 and counts; "Postseason" stops at the letter t and does not.
    return before < 0 || !name.at(before).isLetterOrNumber();
}

} // namespace

QString withSeasonWord(const QString& seasonName, QChar separator)
{
    if (endsWithSeasonWord(seasonName))
        return seasonName;
    return seasonName + separator + SeasonWord;
}
