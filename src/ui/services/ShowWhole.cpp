// A stored value shown whole in a text box that takes fewer characters by typing.
#include "ui/services/ShowWhole.h"

#include <QLineEdit>
#include <QString>
#include <QVariant>

#include <algorithm>

namespace {

// The property that keeps how many characters the box takes by typing, from its first showWhole.
constexpr const char* TypingLength = "typingLength";

int typingLength(QLineEdit& box)
{
    const QVariant kept = box.property(TypingLength);
    if (kept.isValid())
        return kept.toInt();
    const int length = box.maxLength();
    box.setProperty(TypingLength, length);
    QLineEdit* const edited = &box;
    QObject::connect(edited, &QLineEdit::textChanged, edited, [edited, length](const QString& text) {
        if (text.size() <= length && edited->maxLength() != length)
            edited->setMaxLength(length);
    });
    return length;
}

} // namespace

void showWhole(QLineEdit& box, const QString& text)
{
    if (box.text() == text)
        return;
    const int typing = typingLength(box);
    // Widened before the text is set, and narrowed after, so that neither text is ever cut.
    box.setMaxLength(std::max({typing, int(text.size()), box.maxLength()}));
    box.setText(text);
    box.setMaxLength(std::max(typing, int(text.size())));
    // A value wider than its box reads from its first character, not its last.
    box.setCursorPosition(0);
}
