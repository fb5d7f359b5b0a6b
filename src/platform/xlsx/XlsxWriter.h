// Writing .xlsx workbooks from sheets laid out in memory: values, cell styles, column widths,
// pictures and page set-up.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <utility>
#include <vector>

// How a cell looks. Colours are 0xRRGGBB.
struct XlsxStyle {
    enum class Align { General, Left, Center, Right };
    enum class Border { None, Thin, Medium };

    std::optional<std::uint32_t> fill;
    std::optional<std::uint32_t> fontColor;
    bool bold = false;
    double fontSize = 0; // 0: the workbook's default size
    QString fontName; // empty: the workbook's default font
    Align align = Align::General;
    QString numberFormat; // empty: "General"
    Border top = Border::None;
    Border bottom = Border::None;
    Border left = Border::None;
    Border right = Border::None;

    bool operator==(const XlsxStyle&) const = default;
};

struct XlsxOutCell {
    enum class Kind { Blank, Text, Number, Date, Url };

    Kind kind = Kind::Blank;
    QString text; // a text, or the text a link shows
    QString url;
    double number = 0;
    QDate date;
    XlsxStyle style;
};

// A picture from a file, its top-left corner on a cell, drawn at a size in points.
struct XlsxPicture {
    int row = 1;
    int column = 1;
    QString path;
    double widthPoints = 0;
    double heightPoints = 0;
};

// One worksheet. Rows and columns count from 1 (A1 is row 1, column 1). A cell written or styled
// on its own is held on its own; a painted range is held as the range, however many cells it
// covers.
class XlsxOutSheet {
public:
    explicit XlsxOutSheet(QString name)
        : name_(std::move(name))
    {
    }

    const QString& name() const { return name_; }

    void setText(int row, int column, const QString& text);
    void setNumber(int row, int column, double number);
    // A date the sheet shows through its number format; one before 1 March 1900 is written as the
    // text "mm/dd/yyyy".
    void setDate(int row, int column, const QDate& date);
    // A link showing `text`. A link the workbook cannot hold (too long) is written as the text.
    void setUrl(int row, int column, const QString& url, const QString& text);
    // The cell's style; a cell not written yet becomes a blank one.
    XlsxStyle& style(int row, int column);
    // Gives every cell from top-left to bottom-right this fill and font colour, keeping the rest of
    // its style: a cell not written yet becomes a blank one.
    void paint(int top, int left, int bottom, int right, std::uint32_t fill, std::uint32_t fontColor);
    // The cell as it will be written, or nothing when nothing was written, styled or painted there.
    std::optional<XlsxOutCell> cell(int row, int column) const;
    // Every cell that will be written, row by row and left to right, each as cell() gives it.
    void forEachCell(const std::function<void(int row, int column, const XlsxOutCell& cell)>& visit) const;

    void setColumnWidth(int column, double characters) { columnWidths_[column] = characters; }
    void addPicture(const XlsxPicture& picture) { pictures_.push_back(picture); }
    // Page set-up: printed across the page, and at a scale in per cent (10 to 400).
    void setLandscape(bool landscape) { landscape_ = landscape; }
    void setPrintScale(int percent) { printScale_ = percent; }
    // A manual page break: the printed page begins with this row (2 or more).
    void addPageBreak(int row) { pageBreaks_.push_back(row); }
    // The cells that are printed, from the first row and column to the last.
    void setPrintArea(int firstRow, int firstColumn, int lastRow, int lastColumn)
    {
        printArea_ = PrintArea{firstRow, firstColumn, lastRow, lastColumn};
    }
    struct PrintArea {
        int firstRow = 1;
        int firstColumn = 1;
        int lastRow = 1;
        int lastColumn = 1;
    };

    // The cells written or styled on their own (a painted range's other cells are not among them).
    const std::map<std::pair<int, int>, XlsxOutCell>& cells() const { return cells_; }
    const std::map<int, double>& columnWidths() const { return columnWidths_; }
    const std::vector<XlsxPicture>& pictures() const { return pictures_; }
    bool landscape() const { return landscape_; }
    const std::optional<int>& printScale() const { return printScale_; }
    const std::vector<int>& pageBreaks() const { return pageBreaks_; }
    const std::optional<PrintArea>& printArea() const { return printArea_; }

private:
    struct Paint {
        int top, left, bottom, right;
        std::uint32_t fill, fontColor;
        bool covers(int row, int column) const
        {
            return row >= top && row <= bottom && column >= left && column <= right;
        }
    };

    XlsxOutCell& at(int row, int column);
    // The last paint over the cell, or nullptr.
    const Paint* paintOver(int row, int column) const;

    QString name_;
    std::map<std::pair<int, int>, XlsxOutCell> cells_;
    std::vector<Paint> paints_; // in the order they were made: a later one paints over an earlier
    std::map<int, double> columnWidths_;
    std::vector<XlsxPicture> pictures_;
    bool landscape_ = false;
    std::optional<int> printScale_;
    std::vector<int> pageBreaks_;
    std::optional<PrintArea> printArea_;
};

// A name a workbook accepts for a sheet, made from `wanted`: "[", "]", ":", "*", "?", "/" and
// "\" become "_", control characters are dropped, leading and trailing apostrophes go, the name
// is cut to 31 characters, and a name already in `taken` (letter case aside), or the reserved
// "History", gets " (2)", " (3)", ... within those 31 (the name cut shorter first, with no blank
// or apostrophe left before the number). An empty name becomes "Sheet".
QString xlsxSheetName(const QString& wanted, const QStringList& taken);

struct [[nodiscard]] XlsxWriteResult {
    std::optional<QByteArray> bytes; // the whole workbook; nothing on failure
    QString error; // why there are no bytes
    QStringList sheetNames; // the names the sheets were written under (xlsxSheetName)
    QStringList picturesLeftOut; // pictures whose file could not be read as PNG, JPEG, BMP or GIF
};

// The sheets, in order, as the bytes of an .xlsx workbook, each sheet's cells written row by row
// (texts in their cells, not as shared strings). Each sheet is named through
// xlsxSheetName, so no name refuses the workbook. A picture that cannot be read is left out (and
// named in picturesLeftOut); the rest of the workbook is still written.
XlsxWriteResult xlsxWorkbookBytes(const std::vector<XlsxOutSheet>& sheets);
