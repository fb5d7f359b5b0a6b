// Writing .xlsx workbooks from sheets laid out in memory: values, cell styles, column widths and
// pictures.
#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <optional>
#include <utility>
#include <vector>

// How a cell looks. Colours are 0xRRGGBB.
struct XlsxStyle {
    enum class Align { General, Left, Center, Right };

    std::optional<std::uint32_t> fill;
    std::optional<std::uint32_t> fontColor;
    bool bold = false;
    double fontSize = 0; // 0: the workbook's default size
    Align align = Align::General;
    QString numberFormat; // empty: "General"

    bool operator==(const XlsxStyle&) const = default;
};

struct XlsxOutCell {
    enum class Kind { Blank, Text, Number, Date };

    Kind kind = Kind::Blank;
    QString text;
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

// One worksheet. Rows and columns count from 1 (A1 is row 1, column 1).
class XlsxOutSheet {
public:
    explicit XlsxOutSheet(QString name)
        : name_(std::move(name))
    {
    }

    const QString& name() const { return name_; }

    void setText(int row, int column, const QString& text);
    void setNumber(int row, int column, double number);
    void setDate(int row, int column, const QDate& date);
    // The cell's style; a cell not written yet becomes a blank one.
    XlsxStyle& style(int row, int column);
    // The cell, or nullptr when nothing was written there.
    const XlsxOutCell* cell(int row, int column) const;

    void setColumnWidth(int column, double characters) { columnWidths_[column] = characters; }
    void addPicture(const XlsxPicture& picture) { pictures_.push_back(picture); }

    const std::map<std::pair<int, int>, XlsxOutCell>& cells() const { return cells_; }
    const std::map<int, double>& columnWidths() const { return columnWidths_; }
    const std::vector<XlsxPicture>& pictures() const { return pictures_; }

private:
    XlsxOutCell& at(int row, int column);

    QString name_;
    std::map<std::pair<int, int>, XlsxOutCell> cells_;
    std::map<int, double> columnWidths_;
    std::vector<XlsxPicture> pictures_;
};

struct XlsxWriteResult {
    std::optional<QByteArray> bytes; // the whole workbook; nothing on failure
    QString error; // why there are no bytes
    QStringList picturesLeftOut; // pictures whose file could not be read as PNG, JPEG, BMP or GIF
};

// The sheets, in order, as the bytes of an .xlsx workbook. A picture that cannot be read is left
// out (and named in picturesLeftOut); the rest of the workbook is still written.
XlsxWriteResult xlsxWorkbookBytes(const std::vector<XlsxOutSheet>& sheets);
