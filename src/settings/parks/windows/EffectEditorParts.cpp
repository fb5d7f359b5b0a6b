#include "settings/parks/windows/EffectEditorParts.h"

#include "platform/forms/Colors.h"
#include "platform/forms/CommandButton.h"
#include "platform/ui/Palette.h"
#include "program/Program.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>

namespace effecteditor {

QLabel* whiteLabel(const char* name, const QString& text, QWidget* parent)
{
    auto* shown = new QLabel(text, parent);
    shown->setObjectName(QLatin1String(name));
    setForeColor(*shown, Palette::White);
    return shown;
}

QLineEdit* textBox(const char* name, int maxLength, QWidget* parent)
{
    auto* box = new QLineEdit(parent);
    box->setObjectName(QLatin1String(name));
    box->setMaxLength(maxLength);
    return box;
}

CommandButton* button(const char* name, const char* caption, std::uint32_t back, QWidget* parent)
{
    auto* pushed = new CommandButton(QLatin1String(name), QLatin1String(caption), parent);
    pushed->setColors(back, Palette::White);
    return pushed;
}

bool showRefusal(Program& program, QWidget& window, const std::optional<EntryRefusal>& refusal, const QString& title)
{
    if (!refusal)
        return false;
    program.messages().setDialogColors(DialogScheme::Warning);
    program.messages().msgBox(refusal->message, MsgButtons::OKOnly, MsgIcon::Exclamation, title);
    if (auto* box = window.findChild<QLineEdit*>(refusal->field)) {
        box->setFocus();
        box->selectAll();
    }
    return true;
}

SaveAnswer askToSaveChanges(Program& program, const QString& what, const QString& title)
{
    QApplication::beep();
    program.messages().setDialogColors(DialogScheme::SaveChanges);
    const MsgAnswer answer
        = program.messages().msgBox(QStringLiteral("%1 have changed. Do you want to save your changes?\n"
                                                   "Click Yes to save changes. Click Cancel to remain on this screen.\n"
                                                   "Click No to leave this screen and discard changes.")
                                        .arg(what),
            MsgButtons::YesNoCancel, MsgIcon::Question, title);
    if (answer == MsgAnswer::Yes)
        return SaveAnswer::Yes;
    return answer == MsgAnswer::No ? SaveAnswer::No : SaveAnswer::Cancel;
}

} // namespace effecteditor
