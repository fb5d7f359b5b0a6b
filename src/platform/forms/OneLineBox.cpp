// A text box that keeps what it holds on one line.
#include "platform/forms/OneLineBox.h"

#include <QLineEdit>
#include <QValidator>

namespace {

bool isControl(QChar c)
{
    const char16_t unit = c.unicode();
    return unit < 0x20 || (unit >= 0x7F && unit <= 0x9F) || unit == 0x2028 || unit == 0x2029;
}

// A validator may rewrite what the box is given: the box then holds the rewritten text, with the
// same length, so the cursor and the box's length limit stay as they were.
class OneLineValidator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override
    {
        input = oneLineText(input);
        return Acceptable;
    }
};

} // namespace

QString oneLineText(const QString& text)
{
    QString line = text;
    for (QChar& c : line)
        if (isControl(c))
            c = QLatin1Char(' ');
    return line;
}

void keepOneLine(QLineEdit& box)
{
    box.setValidator(new OneLineValidator(&box));
}
