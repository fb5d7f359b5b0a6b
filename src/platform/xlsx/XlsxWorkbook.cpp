// Reading .xlsx workbooks: the sheets in workbook order, the values of their cells and their styles.
#include "platform/xlsx/XlsxWorkbook.h"

#include "platform/sys/CNumbers.h"
#include "platform/ui/Palette.h"
#include "platform/xlsx/XlsxPackage.h"
#include "platform/xlsx/XlsxStyles.h"
#include "platform/xlsx/XlsxXml.h"

#include <QFile>

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace xlsxxml;

namespace {

// These are compared with the end of a relationship's type, so types that differ only in their
// leading namespace match alike. The slash makes the whole last step count: a type ending in
// "/tableStyles" is not taken for "/styles".
constexpr char OfficeDocumentType[] = "/officeDocument";
constexpr char SharedStringsType[] = "/sharedStrings";
constexpr char StylesType[] = "/styles";
constexpr char ThemeType[] = "/theme";
// An inch has 914,400 of these units and 72 points, which gives 12,700 units to a point.
constexpr double EmusPerPoint = 12700;
constexpr std::uint32_t UnfilledColorNumber = Palette::White;

// Characters a workbook cannot hold in XML are written as _xHHHH_.
QString unescapeOoxml(const QString& raw)
{
    if (!raw.contains(QLatin1String("_x")))
        return raw;
    QString out;
    out.reserve(raw.size());
    for (qsizetype at = 0; at < raw.size(); ++at) {
        // An escape is seven characters long, so the sixth after the underscore must still exist.
        // "_x000D_" becomes a carriage return.
        if (raw[at] == QLatin1Char('_') && at + 6 < raw.size() && raw[at + 1] == QLatin1Char('x')
            && raw[at + 6] == QLatin1Char('_')) {
            bool ok = false;
            const ushort code = raw.mid(at + 2, 4).toUShort(&ok, 16);
            // When the four characters are not hexadecimal, the underscore is copied as ordinary
            // text and the scan goes on with the next character.
            if (ok) {
                out += QChar(code);
                // Six here and one from the loop pass the whole escape, so its closing underscore
                // cannot begin another. That is how "_x005F_x000D_" yields the literal text
                // "_x000D_".
                at += 6;
                continue;
            }
        }
        out += raw[at];
    }
    return out;
}

// The text of a string item: its <t>, or the <t> of each run; phonetic runs are left out.
QString stringItemText(const pugi::xml_node& item)
{
    QString result;
    for (auto node : item.children()) {
        if (named(node, "t"))
            result += text(node.text().get());
        else if (named(node, "r"))
            result += text(child(node, "t").text().get());
    }
    return unescapeOoxml(result);
}

// The relationships of a part: its _rels file beside it.
QString relationshipsPart(const QString& partName)
{
    // "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels". Without a slash the index is -1, the
    // folder is empty and the whole name is kept: "_rels/workbook.xml.rels".
    const qsizetype slash = partName.lastIndexOf(QLatin1Char('/'));
    return partName.left(slash + 1) + QStringLiteral("_rels/") + partName.mid(slash + 1) + QStringLiteral(".rels");
}

bool isCompoundDocument(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened counts as no compound document, which leaves it to
    // XlsxPackage::open to report the reason.
    if (!file.open(QIODevice::ReadOnly))
        return false;
    return file.read(8) == QByteArray::fromHex("d0cf11e0a1b11ae1");
}

} // namespace

XlsxCell XlsxSheet::cell(int row, int column) const
{
    // A position without a stored value gives a default XlsxCell, which is of kind Empty.
    return cells_.value(key(row, column));
}

XlsxCell XlsxSheet::cell(QStringView reference) const
{
    const auto position = parseCellReference(reference);
    // A reference that cannot be parsed gives the same empty cell as a blank position, so callers
    // cannot tell the two apart from the result.
    return position ? cell(position->row, position->column) : XlsxCell{};
}

int XlsxSheet::styleIndex(int row, int column) const
{
    // The most specific style wins: the cell's own, then its row's, then its column's, then style
    // 0. The lookup tests for presence and not for a nonzero value, because a cell may state style
    // 0 to override its row.
    if (const auto own = styleIndexes_.constFind(key(row, column)); own != styleIndexes_.constEnd())
        return *own;
    if (const auto formattedRow = rowStyles_.constFind(row); formattedRow != rowStyles_.constEnd())
        return *formattedRow;
    for (const auto& columns : columnStyles_)
        if (column >= columns.first && column <= columns.last)
            return columns.style;
    return 0;
}

XlsxCellStyle XlsxSheet::style(int row, int column) const
{
    const int index = styleIndex(row, column);
    // The pointer is null until readSheet sets it, and the index comes from the file unchecked, so
    // both are tested. An unknown style gives a default XlsxCellStyle; styleProblemOf is where it
    // is reported.
    if (!styles_ || index < 0 || std::size_t(index) >= styles_->size())
        return {};
    return (*styles_)[std::size_t(index)];
}

std::uint32_t XlsxSheet::interiorColor(int row, int column) const
{
    const auto fill = style(row, column).fill;
    // No fill, an automatic colour and an unresolved one all look alike here and give the unfilled
    // colour.
    return fill ? colorNumberOfRgb(*fill) : UnfilledColorNumber;
}

std::uint32_t XlsxSheet::fontColor(int row, int column) const
{
    const auto color = style(row, column).fontColor;
    // A font without a colour of its own gives 0, which is black as a colour number.
    return color ? colorNumberOfRgb(*color) : 0;
}

std::optional<double> XlsxSheet::columnWidth(int column) const
{
    // The stored width counts the cell's padding of 5 pixels, with digits 7 pixels wide in the
    // default font; a spreadsheet shows the width without it, to two decimals.
    constexpr double DigitPixels = 7;
    constexpr double PaddingPixels = 5;
    // A stored 9.140625 gives (9.140625 * 7 - 5) / 7 = 8.426, and after rounding to two decimals
    // 8.43. A stored 0 would come out negative and is raised to 0. The first range that holds the
    // column decides; a column in no range gives nothing, and the default width is left to the
    // caller.
    for (const auto& [columns, stored] : columnWidths_)
        if (column >= columns.first && column <= columns.second)
            return std::max(0.0, std::trunc((stored * DigitPixels - PaddingPixels) / DigitPixels * 100 + 0.5) / 100);
    return std::nullopt;
}

XlsxWorkbook::~XlsxWorkbook() = default;

// Reads the workbook part, styles and shared strings at once, while each sheet is read on the
// first call of sheet(). The package therefore stays open as a member for the workbook's whole
// life.
std::unique_ptr<XlsxWorkbook> XlsxWorkbook::open(const QString& path, QString& error)
{
    // Checked first because such a file is no ZIP archive either, and the package would only
    // report it in general terms.
    if (isCompoundDocument(path)) {
        error = QStringLiteral("it is in the old .xls format, or encrypted");
        return nullptr;
    }
    std::unique_ptr<XlsxWorkbook> workbook(new XlsxWorkbook);
    workbook->package_ = XlsxPackage::open(path, error);
    if (!workbook->package_ || !workbook->readWorkbook(error))
        return nullptr;
    return workbook;
}

bool XlsxWorkbook::readWorkbook(QString& error)
{
    // pugixml reads the styles' tints and sizes with strtod.
    const CNumbersInThisThread cNumbers;
    // The workbook part is the package's office document; "xl/workbook.xml" where the package
    // does not say.
    QString workbookPart = QStringLiteral("xl/workbook.xml");
    // A package without this part falls back to the default name, but one whose part is present
    // and unreadable fails. If several relationships have the type, the last one decides.
    if (package_->has(QStringLiteral("_rels/.rels"))) {
        const auto bytes = package_->read(QStringLiteral("_rels/.rels"), error);
        pugi::xml_document rels;
        if (!bytes || !parse(rels, *bytes, QStringLiteral("_rels/.rels"), error))
            return false;
        // These targets are relative to the package's root, hence the empty source part.
        for (auto rel : child(rels, "Relationships").children())
            if (text(attribute(rel, "Type")).endsWith(QLatin1String(OfficeDocumentType)))
                workbookPart = resolvePartName(QString(), text(attribute(rel, "Target")));
    }
    if (!package_->has(workbookPart) && package_->has(QStringLiteral("mimetype"))) {
        // A spreadsheet program's own format, saved under the name the person chose.
        const auto mimeType = package_->read(QStringLiteral("mimetype"), error);
        // With any other type the code goes on, and the read of the workbook part below then fails
        // and reports that part as missing.
        if (mimeType && mimeType->startsWith("application/vnd.oasis.opendocument.spreadsheet")) {
            error = QStringLiteral("it is an OpenDocument spreadsheet (.ods), not an .xlsx workbook; save it as an "
                                   "Excel 2007-365 workbook (.xlsx) in the spreadsheet program");
            return false;
        }
    }
    const auto bytes = package_->read(workbookPart, error);
    pugi::xml_document workbook;
    if (!bytes || !parse(workbook, *bytes, workbookPart, error))
        return false;

    // Sheets name their part by relationship id, so this map has to be filled before the sheet
    // list is read below.
    QHash<QString, QString> targets; // relationship id -> part
    QString sharedStringsPart;
    QString stylesPart;
    QString themePart;
    const QString relsPart = relationshipsPart(workbookPart);
    if (package_->has(relsPart)) {
        const auto relBytes = package_->read(relsPart, error);
        pugi::xml_document rels;
        if (!relBytes || !parse(rels, *relBytes, relsPart, error))
            return false;
        for (auto rel : child(rels, "Relationships").children()) {
            // Targets are relative to the workbook part's folder: for "xl/workbook.xml",
            // "styles.xml" gives "xl/styles.xml".
            const QString target = resolvePartName(workbookPart, text(attribute(rel, "Target")));
            targets.insert(text(attribute(rel, "Id")), target);
            if (text(attribute(rel, "Type")).endsWith(QLatin1String(SharedStringsType)))
                sharedStringsPart = target;
            if (text(attribute(rel, "Type")).endsWith(QLatin1String(StylesType)))
                stylesPart = target;
            if (text(attribute(rel, "Type")).endsWith(QLatin1String(ThemeType)))
                themePart = target;
        }
    }
    // Missing styles do not stop the workbook from opening, since its values can still be read.
    // The text is kept, and styleProblemOf passes it on for sheets that name a style. A styles
    // part that is present but no XML does fail the opening.
    if (stylesPart.isEmpty() || !package_->has(stylesPart))
        stylesDamage_ = QStringLiteral("it has no styles part");
    else if (!readStyles(stylesPart, themePart, error))
        return false;
    // The usual name is tried only when no relationship names the part. A part that is named but
    // missing makes readSharedStrings fail.
    if (sharedStringsPart.isEmpty() && package_->has(QStringLiteral("xl/sharedStrings.xml")))
        sharedStringsPart = QStringLiteral("xl/sharedStrings.xml");
    if (!sharedStringsPart.isEmpty() && !readSharedStrings(sharedStringsPart, error))
        return false;

    for (auto sheet : child(child(workbook, "workbook"), "sheets").children()) {
        if (!named(sheet, "sheet"))
            continue;
        // Names and parts are appended in pairs, so one index serves both lists. A sheet whose id
        // is unknown gets an empty part, which becomes an error only when that sheet is asked for.
        sheetNames_ << text(sheet.attribute("name").value());
        sheetParts_ << targets.value(text(attribute(sheet, "id")));
    }
    if (sheetNames_.isEmpty()) {
        error = QStringLiteral("it has no worksheets");
        return false;
    }
    for (auto name : child(child(workbook, "workbook"), "definedNames").children()) {
        if (!named(name, "definedName") || text(name.attribute("name").value()) != QLatin1String("_xlnm.Print_Area"))
            continue;
        // "'Sheet 1'!$A$1:$AI$40": the range after the sheet's name.
        const QString range = text(name.child_value());
        // The last exclamation mark is searched for because a quoted sheet name may contain one
        // itself. Without any, bang is -1 and the whole text is kept.
        const qsizetype bang = range.lastIndexOf(QLatin1Char('!'));
        // localSheetId is the sheet's 0-based place in the workbook, the same index sheet() uses
        // for its lookup. A name without it goes under -1, which sheet() never asks for.
        printAreas_.insert(name.attribute("localSheetId").as_int(-1), range.mid(bang + 1));
    }
    return true;
}

bool XlsxWorkbook::readSharedStrings(const QString& partName, QString& error)
{
    const auto bytes = package_->read(partName, error);
    pugi::xml_document strings;
    if (!bytes || !parse(strings, *bytes, partName, error))
        return false;
    // Cells refer to strings by position, so an item with no text is still added; leaving it out
    // would shift every later string.
    for (auto item : child(strings, "sst").children())
        if (named(item, "si"))
            sharedStrings_ << stringItemText(item);
    return true;
}

bool XlsxWorkbook::readStyles(const QString& partName, const QString& themePart, QString& error)
{
    // The theme has to be settled before the styles are read, because their colours are resolved
    // against it at once. A theme part that cannot be read from the package fails; one that is no
    // XML leaves the standard colours.
    XlsxThemeColors theme = defaultThemeColors();
    if (!themePart.isEmpty() && package_->has(themePart)) {
        const auto themeBytes = package_->read(themePart, error);
        if (!themeBytes)
            return false;
        theme = readThemeColors(*themeBytes);
    }
    const auto bytes = package_->read(partName, error);
    return bytes && readCellStyles(*bytes, theme, partName, cellStyles_, error, stylesDamage_);
}

const XlsxSheet* XlsxWorkbook::sheet(const QString& name, QString& error)
{
    // An exact match goes first, so that it wins over a name differing only in case. Failing that,
    // the first name that matches without regard to case is taken.
    qsizetype index = sheetNames_.indexOf(name);
    for (qsizetype other = 0; index < 0 && other < sheetNames_.size(); ++other)
        if (sheetNames_[other].compare(name, Qt::CaseInsensitive) == 0)
            index = other;
    if (index < 0) {
        error = QStringLiteral("it has no worksheet named \"%1\"").arg(name);
        return nullptr;
    }
    // A sheet is parsed once and then served from loaded_. The returned pointers lead into that
    // container, so it has to keep its elements in place while other sheets are added.
    auto found = loaded_.find(int(index));
    if (found != loaded_.end())
        return &found->second;
    XlsxSheet sheet;
    if (sheetParts_[index].isEmpty() || !readSheet(sheetParts_[index], sheet, error)) {
        // A read that failed has already set its reason; this message covers a sheet without a
        // part. `error` therefore has to come in empty for it to appear.
        if (error.isEmpty())
            error = QStringLiteral("its worksheet \"%1\" is missing").arg(name);
        return nullptr;
    }
    // printAreas_ is keyed by the sheet's index, which readSheet does not know, so the area is
    // added here. Sheets that fail are not stored, and the next call tries them again.
    sheet.pageSetup_.printArea = printAreas_.value(int(index));
    sheet.name_ = sheetNames_[index];
    return &loaded_.emplace(int(index), std::move(sheet)).first->second;
}

bool XlsxWorkbook::readSheet(const QString& partName, XlsxSheet& sheet, QString& error)
{
    // pugixml reads the column widths and the pictures' extents with strtod.
    const CNumbersInThisThread cNumbers;
    const auto bytes = package_->read(partName, error);
    pugi::xml_document document;
    if (!bytes || !parse(document, *bytes, partName, error))
        return false;
    // All sheets share the workbook's style list by pointer, so a sheet must not be used after its
    // workbook is gone.
    sheet.styles_ = &cellStyles_;
    const auto worksheet = child(document, "worksheet");
    for (auto columns : child(worksheet, "cols").children()) {
        // Columns without a style are passed over here; their widths are picked up by a separate
        // loop after the cells.
        if (!named(columns, "col") || !columns.attribute("style"))
            continue;
        sheet.columnStyles_.push_back({columns.attribute("min").as_int(0), columns.attribute("max").as_int(0),
            columns.attribute("style").as_int(0)});
    }
    int row = 0;
    for (auto rowNode : child(worksheet, "sheetData").children()) {
        if (!named(rowNode, "row"))
            continue;
        const int stated = rowNode.attribute("r").as_int(0);
        // A row without a number follows the one before it: after row 5 comes row 6, and a first
        // row without a number is row 1.
        row = stated > 0 ? stated : row + 1;
        // The row's style index applies only when the row is marked as custom formatted; otherwise
        // the cells without a style fall through to their column's.
        if (rowNode.attribute("customFormat").as_bool(false) && rowNode.attribute("s"))
            sheet.rowStyles_.insert(row, rowNode.attribute("s").as_int(0));
        int column = 0;
        for (auto cellNode : rowNode.children()) {
            if (!named(cellNode, "c"))
                continue;
            const auto position = parseCellReference(text(cellNode.attribute("r").value()));
            // A cell's own reference wins over the running position and also moves it: after "C4",
            // a cell without a reference is D4.
            if (position) {
                row = position->row;
                column = position->column;
            } else {
                ++column;
            }
            // parseCellReference keeps to the sheet's limits, but rows taken from the row element
            // and positions reached by counting do not pass through it, so they are checked here.
            if (row > 1048576 || column > 16384) {
                error = QStringLiteral("its part %1 names a cell outside the sheet").arg(partName);
                return false;
            }

            // Stored before the value is looked at, because a formatted blank cell leaves the loop
            // early below and would lose its style.
            if (const auto styleIndex = cellNode.attribute("s"))
                sheet.styleIndexes_.insert(XlsxSheet::key(row, column), styleIndex.as_int(0));
            XlsxCell cell;
            const QString type = text(cellNode.attribute("t").value());
            const auto value = child(cellNode, "v");
            const QString valueText = text(value.text().get());
            // Inline strings keep their text in an "is" element and not in "v", so this test has
            // to come before the one for a missing value.
            if (type == QLatin1String("inlineStr")) {
                cell.kind = XlsxCell::Kind::Text;
                cell.string = stringItemText(child(cellNode, "is"));
            } else if (!value) {
                continue; // a styled cell without a value
            } else if (type == QLatin1String("s")) {
                bool ok = false;
                const int index = valueText.trimmed().toInt(&ok);
                // With 10 shared strings, indexes 0 to 9 are valid. Anything else fails the whole
                // sheet, so a wrong index never passes as an empty cell.
                if (!ok || index < 0 || index >= sharedStrings_.size()) {
                    error = QStringLiteral("its part %1 names a string it does not have").arg(partName);
                    return false;
                }
                cell.kind = XlsxCell::Kind::Text;
                cell.string = sharedStrings_[index];
            } else if (type == QLatin1String("str") || type == QLatin1String("d")) {
                cell.kind = XlsxCell::Kind::Text;
                cell.string = unescapeOoxml(valueText);
            } else if (type == QLatin1String("b")) {
                cell.kind = XlsxCell::Kind::Boolean;
                cell.number = valueText.trimmed() == QLatin1String("1") ? 1 : 0;
            } else if (type == QLatin1String("e")) {
                cell.kind = XlsxCell::Kind::Error;
                cell.string = valueText;
            } else {
                bool ok = false;
                // Reached for cells with no type as well as for numeric ones. QString's conversion
                // uses the C locale, so the point is the decimal sign on every system and "1.5E3"
                // gives 1500.
                cell.number = valueText.trimmed().toDouble(&ok);
                if (!ok) {
                    const QString place = columnLetters(column) + QString::number(row);
                    // A program that writes formulas without working them out leaves their values
                    // empty; a spreadsheet program works them out when it saves the workbook.
                    error = child(cellNode, "f") && valueText.trimmed().isEmpty()
                        ? QStringLiteral("its cell %1 holds a formula whose value was not saved with it; open the "
                                         "workbook in a spreadsheet program and save it again")
                              .arg(place)
                        : QStringLiteral("its part %1 holds \"%2\" as the number of cell %3")
                              .arg(partName, valueText, place);
                    return false;
                }
                cell.kind = XlsxCell::Kind::Number;
            }
            // If a position occurs twice, the later cell replaces the earlier one. The last row
            // and column grow only here, so cells that carry just a style do not extend them.
            sheet.cells_.insert(XlsxSheet::key(row, column), cell);
            sheet.lastRow_ = std::max(sheet.lastRow_, row);
            sheet.lastColumn_ = std::max(sheet.lastColumn_, column);
        }
    }
    for (auto column : child(worksheet, "cols").children())
        if (named(column, "col"))
            sheet.columnWidths_.push_back({{column.attribute("min").as_int(0), column.attribute("max").as_int(0)},
                column.attribute("width").as_double(0)});
    // Without this element pugixml yields an empty node, and the orientation stays empty and the
    // scale 0, which stand for "not stated".
    const auto pageSetup = child(worksheet, "pageSetup");
    sheet.pageSetup_.orientation = text(pageSetup.attribute("orientation").value());
    sheet.pageSetup_.scale = pageSetup.attribute("scale").as_int(0);
    // A break's id is the row above it, so id 40 is stored as 41, the first row of the new page.
    for (auto brk : child(worksheet, "rowBreaks").children())
        if (named(brk, "brk"))
            sheet.pageSetup_.pageBreaks.push_back(brk.attribute("id").as_int(0) + 1);
    std::sort(sheet.pageSetup_.pageBreaks.begin(), sheet.pageSetup_.pageBreaks.end());
    // Needs the style indexes of cells, rows and columns, so it comes after all three have been
    // read. A problem is only recorded; the sheet still loads.
    sheet.styleProblem_ = styleProblemOf(sheet);
    if (!readLinks(partName, worksheet, sheet, error))
        return false;
    const auto drawing = child(worksheet, "drawing");
    return !drawing || readPictures(partName, text(attribute(drawing, "id")), sheet, error);
}

QString XlsxWorkbook::styleProblemOf(const XlsxSheet& sheet) const
{
    std::vector<int> named;
    for (int index : sheet.styleIndexes_)
        named.push_back(index);
    for (int index : sheet.rowStyles_)
        named.push_back(index);
    for (const auto& columns : sheet.columnStyles_)
        named.push_back(columns.style);
    // A sheet that names no style has no style problem, even in a workbook whose styles part is
    // missing or damaged.
    if (named.empty())
        return {};
    // An index outside the list is explained by the workbook's own damage where there is any,
    // since a missing styles part makes every index unknown.
    for (int index : named)
        if (index < 0 || std::size_t(index) >= cellStyles_.size())
            return stylesDamage_.isEmpty()
                ? QStringLiteral("it names style %1, which the workbook does not have").arg(index)
                : stylesDamage_;
    // With all indexes valid, damage found while reading the styles is still reported, because a
    // style in the list may lack its font, fill or border.
    return stylesDamage_;
}

bool XlsxWorkbook::readLinks(
    const QString& sheetPart, const pugi::xml_node& worksheet, XlsxSheet& sheet, QString& error)
{
    const auto links = child(worksheet, "hyperlinks");
    if (!links)
        return true;
    QHash<QString, QString> targets;
    const QString relsPart = relationshipsPart(sheetPart);
    if (package_->has(relsPart)) {
        const auto relBytes = package_->read(relsPart, error);
        pugi::xml_document rels;
        if (!relBytes || !parse(rels, *relBytes, relsPart, error))
            return false;
        // Targets are stored as written and not resolved as part names, because a hyperlink's
        // target is an address and not a part of the package.
        for (auto rel : child(rels, "Relationships").children())
            targets.insert(text(attribute(rel, "Id")), text(attribute(rel, "Target")));
    }
    for (auto link : links.children()) {
        if (!named(link, "hyperlink"))
            continue;
        const auto position = parseCellReference(text(link.attribute("ref").value()));
        // A link whose reference is not a single cell is passed over and does not fail the sheet.
        if (!position)
            continue;
        const QString id = text(attribute(link, "id"));
        // A link with an id takes its address from the relationships; one without states a place
        // in its location attribute. An id with no relationship gives an empty address, which is
        // still stored for the cell.
        const QString address = id.isEmpty() ? text(link.attribute("location").value()) : targets.value(id);
        sheet.hyperlinks_.insert(XlsxSheet::key(position->row, position->column), address);
    }
    return true;
}

bool XlsxWorkbook::readPictures(
    const QString& sheetPart, const QString& relationshipId, XlsxSheet& sheet, QString& error)
{
    const QString relsPart = relationshipsPart(sheetPart);
    // Missing relationships or a missing drawing part leave the sheet without pictures and count
    // as success. A part that is present but unreadable fails the sheet.
    if (!package_->has(relsPart))
        return true;
    const auto relBytes = package_->read(relsPart, error);
    pugi::xml_document rels;
    if (!relBytes || !parse(rels, *relBytes, relsPart, error))
        return false;
    QString drawingPart;
    for (auto rel : child(rels, "Relationships").children())
        if (text(attribute(rel, "Id")) == relationshipId)
            drawingPart = resolvePartName(sheetPart, text(attribute(rel, "Target")));
    if (drawingPart.isEmpty() || !package_->has(drawingPart))
        return true;
    const auto bytes = package_->read(drawingPart, error);
    pugi::xml_document drawing;
    if (!bytes || !parse(drawing, *bytes, drawingPart, error))
        return false;
    // Only pictures standing directly in an anchor are taken; anchors that hold something else,
    // such as a chart, are passed over.
    for (auto anchor : child(drawing, "wsDr").children()) {
        const auto picture = child(anchor, "pic");
        if (!picture)
            continue;
        const auto from = child(anchor, "from");
        // The size comes from the picture's own transform and not from the anchor. Anchors count
        // rows and columns from 0, so 1 is added; a width of 1,270,000 units becomes 100 points.
        // Missing values read as 0, which places the picture at row 1, column 1 with no size.
        const auto extent = child(child(child(picture, "spPr"), "xfrm"), "ext");
        sheet.pictures_.push_back({child(from, "row").text().as_int(0) + 1, child(from, "col").text().as_int(0) + 1,
            extent.attribute("cx").as_double(0) / EmusPerPoint, extent.attribute("cy").as_double(0) / EmusPerPoint});
    }
    return true;
}
