// Storing the game-play settings: the GameSettings row and the settings in memory.
#pragma once

#include "platform/db/DbError.h"
#include "settings/game/GameSettingsForm.h"

#include <QString>

#include <optional>

struct Program;

// Writes the form into the GameSettings row of the common database in one transaction and,
// once it is committed, into program.settings (and CondensedBoxScore into program.screens).
// The manager roles go to the row and the settings only when no game is under way and this copy
// is in no internet game; while a game is under way outside internet play they change the
// game's own roles instead, and in an internet game they change nothing. A colour pair left at
// its built-in colours is stored as 0 and 0. MainMenuImage, MiscSounds and the sound files are
// not changed here (an empty MainMenuImage keeps the stored name). Returns the database's error
// when the row is missing or cannot be written; nothing has changed then.
[[nodiscard]] std::optional<DbError> SaveGameSettings(
    Program& program, const GameSettingsForm& form, bool gameUnderWay);

// The port typed for internet play: a whole number from 1024 to 65534, or the message to show.
struct PortEntry {
    std::optional<qint32> port;
    QString message;
};
PortEntry checkInternetPort(const QString& text);

// The address-echo page typed: empty, or an http or https address of at most 255 characters.
// The message to show when it is neither.
std::optional<QString> checkAddressEchoUrl(const QString& text);
