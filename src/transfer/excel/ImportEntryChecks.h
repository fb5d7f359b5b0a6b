// The import window's entry checks of the row boxes and the season name, before any season is
// opened or made.
#pragma once

#include "transfer/excel/FindRowBlocks.h"

#include <QString>

#include <optional>

// The boxes of the import window, as typed.
struct ImportEntries {
    QString BatterStartingRow;
    QString BatterEndingRow;
    QString StarterStartingRow;
    QString StarterEndingRow;
    QString RelieverStartingRow;
    QString RelieverEndingRow;
    QString TeamID;
    QString TeamShortName;
    QString TeamFullName;
    QString SeasonName;
};

// The box an entry check is about; the window puts the focus there.
enum class ImportBox {
    BatterStartingRow,
    BatterEndingRow,
    StarterStartingRow,
    StarterEndingRow,
    RelieverStartingRow,
    RelieverEndingRow,
    TeamID,
    TeamShortName,
    TeamFullName,
    SeasonName,
};

struct [[nodiscard]] ImportRefusal {
    QString message;
    QString title;
    std::optional<ImportBox> box; // nothing when no box is at fault
};

inline const QString ExcelImportTitle = QStringLiteral("Import Season From Excel");

// The six row boxes in order, the first failing test giving its message ("Invalid Batter Starting
// Row.", "Batter Ending Row must exceed Batter Starting Row.", "A maximum of 500 batters can be
// imported at a time.", ...). A box is numeric when its trimmed text is a decimal number; rows
// are rounded to whole numbers, a half to the even one, and must lie on a worksheet (0 to
// 1,048,576). On success `rows` holds the six rows.
[[nodiscard]] std::optional<ImportRefusal> checkImportRows(const ImportEntries& entries, RowBlocks& rows);

// The season name: "Please specify Season Name." when empty or blank, and a refusal when it
// cannot be a season's folder name.
[[nodiscard]] std::optional<ImportRefusal> checkImportSeasonName(const QString& seasonName);
