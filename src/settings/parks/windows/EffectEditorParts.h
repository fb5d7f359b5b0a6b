// What the ballpark and year-effect editors build and ask alike.
#pragma once

#include "settings/parks/EntryRefusal.h"

#include <QString>

#include <cstdint>
#include <optional>

class CommandButton;
class QLabel;
class QLineEdit;
class QWidget;
struct Program;

namespace effecteditor {

QLabel* whiteLabel(const char* name, const QString& text, QWidget* parent);
QLineEdit* textBox(const char* name, int maxLength, QWidget* parent);
CommandButton* button(const char* name, const char* caption, std::uint32_t back, QWidget* parent);

// Shows a refused entry's message and puts the focus on its box; false when nothing was refused.
bool showRefusal(Program& program, QWidget& window, const std::optional<EntryRefusal>& refusal, const QString& title);

enum class SaveAnswer { Yes, No, Cancel };
// Asks whether the changed `what` ("Ballpark settings", "Year Effects") are to be saved.
SaveAnswer askToSaveChanges(Program& program, const QString& what, const QString& title);

} // namespace effecteditor
