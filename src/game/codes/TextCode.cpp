// Codes' texts made once.
#include "game/codes/TextCode.h"

#include <unordered_map>

const QString& textOf(QLatin1StringView code)
{
    // By the characters' address: a code is nearly always a literal, found again at once; the
    // characters decide.
    thread_local std::unordered_map<const char*, QString> texts;
    auto found = texts.find(code.data());
    if (found == texts.end() || !isCode(found->second, code)) {
        if (texts.size() > 4096)
            texts.clear();
        found = texts.insert_or_assign(code.data(), QString(code)).first;
    }
    return found->second;
}
