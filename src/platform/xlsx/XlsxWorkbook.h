// Reading .xlsx workbooks: the sheets in workbook order, the values and styles of their cells and
// where their pictures stand. The old binary .xls format is not read.
#pragma once

#include "platform/xlsx/XlsxCell.h"

#include <QHash>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class XlsxPackage;
namespace pugi {
class xml_node;
}

// How a cell is drawn, as far as the reader follows it. Colours are 0xRRGGBB, resolved from
// what the workbook states: RGB, an indexed colour or a theme colour, with its tint.
struct XlsxCellStyle {
    // The fill's colour: a solid fill's, or the background of a patterned fill; nothing for a cell
    // without fill or with an automatic colour.
    std::optional<std::uint32_t> fill;
    QString fillPattern; // "solid", "gray125", ...; empty for no fill
    std::optional<std::uint32_t> fontColor; // nothing for the automatic colour
    bool bold = false;
    double fontSize = 0; // 0 where the workbook does not say
    QString fontName; // empty where the workbook does not say
    QString horizontal; // "center", "right", ... ; empty for the general alignment
    QString numberFormat; // a format code the workbook defines; empty for a built-in format
    // Each edge's line ("thin", "medium", ...); empty for none.
    QString top;
    QString bottom;
    QString left;
    QString right;
};

// How a sheet is printed: "landscape", "portrait" or empty where the sheet does not say, and the
// scale in per cent (0 where it does not say).
// The rows that begin a page at a manual break, ascending, and the printed range as an absolute
// reference without the sheet's name ("$A$1:$AI$40"; empty where the workbook sets none).
struct XlsxPageSetup {
    QString orientation;
    int scale = 0;
    std::vector<int> pageBreaks;
    QString printArea;
};

// A picture of a sheet: the cell of its top-left corner and its size in points.
struct XlsxSheetPicture {
    int row = 0;
    int column = 0;
    double widthPoints = 0;
    double heightPoints = 0;
};

// The cells of one worksheet that hold something; every other cell reads as empty.
class XlsxSheet {
public:
    // The worksheet's name, as the workbook lists it.
    const QString& name() const { return name_; }
    XlsxCell cell(int row, int column) const;
    // The cell at an A1 reference; an empty cell for text that is no reference.
    XlsxCell cell(QStringView reference) const;
    // The style of a cell, blank and missing cells included: the cell's own, else its row's (a
    // row formatted as a whole), else its column's, else the default style.
    XlsxCellStyle style(int row, int column) const;
    // The cell's fill as the program's colour number (0x00BBGGRR); 16777215 (white) for a cell
    // without fill.
    std::uint32_t interiorColor(int row, int column) const;
    // The cell's font colour as the program's colour number; 0 (black) for the automatic colour.
    std::uint32_t fontColor(int row, int column) const;
    const std::vector<XlsxSheetPicture>& pictures() const { return pictures_; }
    // A column's width in characters as a spreadsheet shows it, where the sheet gives one.
    std::optional<double> columnWidth(int column) const;
    // The address a cell links to (a link to a place in the workbook as its location); empty for
    // a cell without a link.
    QString hyperlink(int row, int column) const { return hyperlinks_.value(key(row, column)); }
    const XlsxPageSetup& pageSetup() const { return pageSetup_; }
    // Why the sheet's styles, and so its colours, cannot be trusted: a style its cells, rows or
    // columns name that the workbook lacks, or styles that are missing or name parts they lack.
    // Empty when the styles are sound (a sheet that names no style has nothing to miss).
    const QString& styleProblem() const { return styleProblem_; }
    // The highest row and column that hold a cell; 0 for an empty sheet.
    int lastRow() const { return lastRow_; }
    int lastColumn() const { return lastColumn_; }

private:
    friend class XlsxWorkbook;
    static quint64 key(int row, int column) { return (quint64(row) << 16) | quint64(column); }

    struct ColumnStyle {
        int first = 0;
        int last = 0;
        int style = 0;
    };
    int styleIndex(int row, int column) const;

    QHash<quint64, XlsxCell> cells_;
    QHash<quint64, int> styleIndexes_; // cells that name their style
    QHash<int, int> rowStyles_; // rows formatted as a whole
    std::vector<ColumnStyle> columnStyles_;
    const std::vector<XlsxCellStyle>* styles_ = nullptr;
    std::vector<XlsxSheetPicture> pictures_;
    std::vector<std::pair<std::pair<int, int>, double>> columnWidths_; // first and last column, width
    QHash<quint64, QString> hyperlinks_;
    XlsxPageSetup pageSetup_;
    QString styleProblem_;
    QString name_;
    int lastRow_ = 0;
    int lastColumn_ = 0;
};

class XlsxWorkbook {
public:
    // Opens a workbook; nothing, with `error` saying why in a few words ("it is in the old .xls
    // format"), when the file is missing, damaged, encrypted or of another format.
    static std::unique_ptr<XlsxWorkbook> open(const QString& path, QString& error);
    ~XlsxWorkbook();

    const QStringList& sheetNames() const { return sheetNames_; }
    // The worksheet of that name (matched without regard to letter case, as spreadsheets name
    // sheets), read on first use; nullptr with `error` set when there is none or it is damaged.
    const XlsxSheet* sheet(const QString& name, QString& error);

private:
    XlsxWorkbook() = default;
    [[nodiscard]] bool readWorkbook(QString& error);
    [[nodiscard]] bool readSharedStrings(const QString& partName, QString& error);
    [[nodiscard]] bool readStyles(const QString& partName, const QString& themePart, QString& error);
    [[nodiscard]] bool readSheet(const QString& partName, XlsxSheet& sheet, QString& error);
    QString styleProblemOf(const XlsxSheet& sheet) const;
    [[nodiscard]] bool readPictures(
        const QString& sheetPart, const QString& relationshipId, XlsxSheet& sheet, QString& error);
    [[nodiscard]] bool readLinks(
        const QString& sheetPart, const pugi::xml_node& worksheet, XlsxSheet& sheet, QString& error);

    std::unique_ptr<XlsxPackage> package_;
    QStringList sheetNames_;
    QStringList sheetParts_; // the part of each sheet, in the same order
    QHash<int, QString> printAreas_; // by index in sheetNames_
    QStringList sharedStrings_;
    std::vector<XlsxCellStyle> cellStyles_; // by the cells' style index
    QString stylesDamage_; // what is wrong with the styles part, or that there is none
    std::map<int, XlsxSheet> loaded_; // by index in sheetNames_
};
