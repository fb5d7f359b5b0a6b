// The export: every ticked report written, in the export's fixed order, into one workbook, one
// HTML document or one text file, made whole in memory before anything is written.
#pragma once

#include "reports/export/ExportSeason.h"

#include <QByteArray>
#include <QStringList>

// The file an export makes.
struct ExportDocument {
    ExportRun run; // `written` once the bytes are complete
    QByteArray bytes;
    QStringList sheetNames; // a workbook's sheets, in order
};

// Writes the ticked reports in the form. Text and HTML take each report's title or heading line
// before the report (and the HTML document its frame); the workbook takes one sheet per report,
// per team and per leader board, in the order of plannedSheetNames. Team logos are placed in
// `logoFolder` when the choices include them. A stop asked for between two units, or a failure
// (named by its unit's progress text), ends the run without bytes.
ExportDocument exportDocument(const ExportSeason& season, const ExportChoices& choices, ExportForm form,
    const QString& logoFolder, ExportProgress& progress);

// Makes the document and writes it whole to the path (the file that was there stays unless the new
// one is complete). Logos go beside the file.
ExportRun exportReports(const ExportSeason& season, const ExportChoices& choices, ExportForm form, const QString& path,
    ExportProgress& progress);
