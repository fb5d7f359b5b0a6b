// Writing .xlsx workbooks through libxlsxwriter, into a temporary folder and read back whole.
#include "platform/xlsx/XlsxWriter.h"
#include "platform/sys/CNumbers.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <xlsxwriter.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstring>
#include <numeric>

#include <stdio_ext.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// libxlsxwriter sizes a picture in pixels at 96 to the inch; a point is 1/72 inch.
constexpr double PixelsPerPoint = 96.0 / 72.0;
constexpr int MaxSheetNameLength = 31;

std::uint8_t borderOf(XlsxStyle::Border border)
{
    switch (border) {
    case XlsxStyle::Border::None:
        break;
    case XlsxStyle::Border::Thin:
        return LXW_BORDER_THIN;
    case XlsxStyle::Border::Medium:
        return LXW_BORDER_MEDIUM;
    }
    return LXW_BORDER_NONE;
}

// The first `count` characters of the text, a character outside the basic plane counting once.
QString firstCharacters(const QString& text, int count)
{
    qsizetype at = 0;
    for (int taken = 0; taken < count && at < text.size(); ++taken)
        at += text[at].isHighSurrogate() && at + 1 < text.size() ? 2 : 1;
    return text.left(at);
}

int characterCount(const QString& text)
{
    return int(text.toUcs4().size());
}

class Formats {
public:
    explicit Formats(lxw_workbook* workbook)
        : workbook_(workbook)
    {
    }

    lxw_format* of(const XlsxStyle& style)
    {
        if (style == XlsxStyle{})
            return nullptr;
        for (const auto& [known, format] : made_)
            if (known == style)
                return format;
        lxw_format* format = workbook_add_format(workbook_);
        if (style.fill) {
            format_set_pattern(format, LXW_PATTERN_SOLID);
            format_set_bg_color(format, lxw_color_t(*style.fill));
        }
        if (style.fontColor)
            format_set_font_color(format, lxw_color_t(*style.fontColor));
        if (style.bold)
            format_set_bold(format);
        if (style.fontSize > 0)
            format_set_font_size(format, style.fontSize);
        if (!style.fontName.isEmpty())
            format_set_font_name(format, style.fontName.toUtf8().constData());
        if (style.top != XlsxStyle::Border::None)
            format_set_top(format, borderOf(style.top));
        if (style.bottom != XlsxStyle::Border::None)
            format_set_bottom(format, borderOf(style.bottom));
        if (style.left != XlsxStyle::Border::None)
            format_set_left(format, borderOf(style.left));
        if (style.right != XlsxStyle::Border::None)
            format_set_right(format, borderOf(style.right));
        switch (style.align) {
        case XlsxStyle::Align::General:
            break;
        case XlsxStyle::Align::Left:
            format_set_align(format, LXW_ALIGN_LEFT);
            break;
        case XlsxStyle::Align::Center:
            format_set_align(format, LXW_ALIGN_CENTER);
            break;
        case XlsxStyle::Align::Right:
            format_set_align(format, LXW_ALIGN_RIGHT);
            break;
        }
        if (!style.numberFormat.isEmpty())
            format_set_num_format(format, style.numberFormat.toUtf8().constData());
        made_.emplace_back(style, format);
        return format;
    }

private:
    lxw_workbook* workbook_;
    std::vector<std::pair<XlsxStyle, lxw_format*>> made_;
};

lxw_error writeCell(lxw_worksheet* sheet, int row, int column, const XlsxOutCell& cell, lxw_format* format)
{
    const auto r = lxw_row_t(row - 1);
    const auto c = lxw_col_t(column - 1);
    switch (cell.kind) {
    case XlsxOutCell::Kind::Blank:
        return format ? worksheet_write_blank(sheet, r, c, format) : LXW_NO_ERROR;
    case XlsxOutCell::Kind::Text:
        return worksheet_write_string(sheet, r, c, cell.text.toUtf8().constData(), format);
    case XlsxOutCell::Kind::Number:
        return worksheet_write_number(sheet, r, c, cell.number, format);
    case XlsxOutCell::Kind::Date: {
        // Spreadsheets count days from 1900 and disagree on its first two months (one counts a
        // 29 February 1900), so an earlier date is written as its text.
        if (cell.date < QDate(1900, 3, 1))
            return worksheet_write_string(
                sheet, r, c, cell.date.toString(QStringLiteral("MM/dd/yyyy")).toUtf8().constData(), format);
        lxw_datetime when{cell.date.year(), cell.date.month(), cell.date.day(), 0, 0, 0};
        return worksheet_write_datetime(sheet, r, c, &when, format);
    }
    case XlsxOutCell::Kind::Url: {
        const QByteArray text = cell.text.toUtf8();
        // A link the workbook refuses (too long, too many) still shows its text.
        if (worksheet_write_url_opt(sheet, r, c, cell.url.toUtf8().constData(), format, text.constData(), nullptr)
            == LXW_NO_ERROR)
            return LXW_NO_ERROR;
        return worksheet_write_string(sheet, r, c, text.constData(), format);
    }
    }
    return LXW_NO_ERROR;
}

// Inserts the picture scaled to its size in points, from the pixels and resolution libxlsxwriter
// read from the file. False when the file is no picture it can read.
bool insertPicture(lxw_worksheet* sheet, const XlsxPicture& picture)
{
    lxw_image_options options{};
    options.x_scale = options.y_scale = 1;
    if (worksheet_insert_image_opt(sheet, lxw_row_t(picture.row - 1), lxw_col_t(picture.column - 1),
            QFile::encodeName(picture.path).constData(), &options)
        != LXW_NO_ERROR)
        return false;
    // The picture just inserted is the last of the sheet's list.
    lxw_object_properties* inserted = nullptr;
    lxw_object_properties* props = nullptr;
    STAILQ_FOREACH(props, sheet->image_props, list_pointers)
    {
        inserted = props;
    }
    if (!inserted || inserted->width <= 0 || inserted->height <= 0)
        return true;
    const double xDpi = inserted->x_dpi > 0 ? inserted->x_dpi : 96;
    const double yDpi = inserted->y_dpi > 0 ? inserted->y_dpi : 96;
    inserted->x_scale = picture.widthPoints * PixelsPerPoint * xDpi / (96.0 * inserted->width);
    inserted->y_scale = picture.heightPoints * PixelsPerPoint * yDpi / (96.0 * inserted->height);
    return true;
}

// A break before row r is stored as the row above it (counted from 0: r - 1), in a list that a
// 0 ends; a break before row 1 or a repeated one means nothing and is dropped.
bool setPageBreaks(lxw_worksheet* sheet, const std::vector<int>& rowsBeginningPages)
{
    std::vector<lxw_row_t> breaks;
    for (const int row : rowsBeginningPages)
        if (row >= 2)
            breaks.push_back(lxw_row_t(row - 1));
    std::sort(breaks.begin(), breaks.end());
    breaks.erase(std::unique(breaks.begin(), breaks.end()), breaks.end());
    if (breaks.empty())
        return true;
    breaks.push_back(0);
    return worksheet_set_h_pagebreaks(sheet, breaks.data()) == LXW_NO_ERROR;
}

} // namespace

XlsxOutCell& XlsxOutSheet::at(int row, int column)
{
    const auto [found, made] = cells_.try_emplace({row, column});
    if (made)
        if (const Paint* paint = paintOver(row, column)) {
            found->second.style.fill = paint->fill;
            found->second.style.fontColor = paint->fontColor;
        }
    return found->second;
}

const XlsxOutSheet::Paint* XlsxOutSheet::paintOver(int row, int column) const
{
    for (auto paint = paints_.rbegin(); paint != paints_.rend(); ++paint)
        if (paint->covers(row, column))
            return &*paint;
    return nullptr;
}

void XlsxOutSheet::paint(int top, int left, int bottom, int right, std::uint32_t fill, std::uint32_t fontColor)
{
    if (top > bottom || left > right)
        return;
    paints_.push_back({top, left, bottom, right, fill, fontColor});
    for (int row = top; row <= bottom; ++row)
        for (auto cell = cells_.lower_bound({row, left}); cell != cells_.end() && cell->first <= std::pair{row, right};
             ++cell) {
            cell->second.style.fill = fill;
            cell->second.style.fontColor = fontColor;
        }
}

void XlsxOutSheet::setText(int row, int column, const QString& text)
{
    XlsxOutCell& cell = at(row, column);
    cell.kind = XlsxOutCell::Kind::Text;
    cell.text = text;
}

void XlsxOutSheet::setNumber(int row, int column, double number)
{
    XlsxOutCell& cell = at(row, column);
    cell.kind = XlsxOutCell::Kind::Number;
    cell.number = number;
}

void XlsxOutSheet::setDate(int row, int column, const QDate& date)
{
    XlsxOutCell& cell = at(row, column);
    cell.kind = XlsxOutCell::Kind::Date;
    cell.date = date;
}

void XlsxOutSheet::setUrl(int row, int column, const QString& url, const QString& text)
{
    XlsxOutCell& cell = at(row, column);
    cell.kind = XlsxOutCell::Kind::Url;
    cell.url = url;
    cell.text = text;
}

XlsxStyle& XlsxOutSheet::style(int row, int column)
{
    return at(row, column).style;
}

std::optional<XlsxOutCell> XlsxOutSheet::cell(int row, int column) const
{
    if (const auto found = cells_.find({row, column}); found != cells_.end())
        return found->second;
    const Paint* paint = paintOver(row, column);
    if (!paint)
        return std::nullopt;
    XlsxOutCell painted;
    painted.style.fill = paint->fill;
    painted.style.fontColor = paint->fontColor;
    return painted;
}

void XlsxOutSheet::forEachCell(const std::function<void(int row, int column, const XlsxOutCell& cell)>& visit) const
{
    std::vector<size_t> byTop(paints_.size());
    std::iota(byTop.begin(), byTop.end(), size_t(0));
    std::stable_sort(byTop.begin(), byTop.end(), [&](size_t a, size_t b) { return paints_[a].top < paints_[b].top; });
    size_t started = 0;
    std::vector<size_t> over; // the paints over the row, in the order they were made
    auto next = cells_.begin();
    XlsxOutCell painted;
    for (int row = 1;; ++row) {
        std::erase_if(over, [&](size_t paint) { return paints_[paint].bottom < row; });
        if (over.empty()) {
            // Nothing painted here: on to the next row that holds anything.
            const int nextCell = next == cells_.end() ? INT_MAX : next->first.first;
            const int nextPaint = started == byTop.size() ? INT_MAX : paints_[byTop[started]].top;
            row = std::max(row, std::min(nextCell, nextPaint));
            if (row == INT_MAX)
                return;
        }
        for (; started < byTop.size() && paints_[byTop[started]].top <= row; ++started)
            over.insert(std::upper_bound(over.begin(), over.end(), byTop[started]), byTop[started]);
        std::erase_if(over, [&](size_t paint) { return paints_[paint].bottom < row; });
        int right = 0;
        for (size_t paint : over)
            right = std::max(right, paints_[paint].right);
        int column = 1;
        // The painted cells from `column` up to the one before `before`.
        const auto paintTo = [&](int before) {
            for (; column < before && column <= right; ++column) {
                const Paint* last = nullptr;
                for (auto paint = over.rbegin(); paint != over.rend() && !last; ++paint)
                    if (paints_[*paint].left <= column && column <= paints_[*paint].right)
                        last = &paints_[*paint];
                if (!last)
                    continue;
                painted.style.fill = last->fill;
                painted.style.fontColor = last->fontColor;
                visit(row, column, painted);
            }
        };
        for (; next != cells_.end() && next->first.first == row; ++next) {
            paintTo(next->first.second);
            visit(row, next->first.second, next->second);
            column = std::max(column, next->first.second + 1);
        }
        paintTo(right + 1);
    }
}

QString xlsxSheetName(const QString& wanted, const QStringList& taken)
{
    QString name;
    for (const QChar c : wanted) {
        if (c.unicode() < 32)
            continue;
        name += QStringView(u"[]:*?/\\").contains(c) ? QChar(u'_') : c;
    }
    name = firstCharacters(name, MaxSheetNameLength);
    while (name.startsWith(QLatin1Char('\'')))
        name.remove(0, 1);
    while (name.endsWith(QLatin1Char('\'')))
        name.chop(1);
    if (name.isEmpty())
        name = QStringLiteral("Sheet");
    const auto used = [&](const QString& candidate) {
        return taken.contains(candidate, Qt::CaseInsensitive)
            || candidate.compare(QLatin1String("History"), Qt::CaseInsensitive) == 0;
    };
    QString unique = name;
    for (int number = 2; used(unique); ++number) {
        const QString suffix = QStringLiteral(" (%1)").arg(number);
        QString base = firstCharacters(name, MaxSheetNameLength - characterCount(suffix));
        while (base.endsWith(QLatin1Char('\'')) || base.endsWith(QLatin1Char(' ')))
            base.chop(1);
        unique = base + suffix;
    }
    return unique;
}

namespace {

// The library spills each sheet's rows to a temporary file, removed from its folder as soon as
// it is made, and does not check those writes: on a full disk it packs the rows it kept into a
// workbook it calls whole. A sheet whose rows could not all be kept is found here first.
bool rowsKept(const std::vector<lxw_worksheet*>& sheets)
{
    for (lxw_worksheet* sheet : sheets)
        if (sheet->optimize_tmpfile
            && (std::fflush(sheet->optimize_tmpfile) != 0 || std::ferror(sheet->optimize_tmpfile)))
            return false;
    return true;
}

QString descriptorTarget(int descriptor)
{
    return QFile::symLinkTarget(QStringLiteral("/proc/self/fd/%1").arg(descriptor));
}

bool descriptorInFolder(int descriptor, const QString& inFolder)
{
    return descriptorTarget(descriptor).startsWith(inFolder);
}

// A sheet's spill file, taken while the sheet still exists: its stream, and what its descriptor
// names, to know the stream again once the library is done.
struct SpillFile {
    FILE* stream;
    int descriptor;
    dev_t device;
    ino_t inode;
    QString target;

    // The library closes the spill file of each sheet it writes but leaves the pointer to its
    // stream, and gives the descriptor to the next file it opens in the same folder: the stream
    // is still open only where its descriptor names the very file it did.
    bool stillOpen() const
    {
        struct stat now { };
        return ::fstat(descriptor, &now) == 0 && now.st_dev == device && now.st_ino == inode
            && descriptorTarget(descriptor) == target;
    }
};

std::vector<SpillFile> spillFiles(const std::vector<lxw_worksheet*>& sheets)
{
    std::vector<SpillFile> files;
    for (lxw_worksheet* sheet : sheets) {
        struct stat taken { };
        if (!sheet->optimize_tmpfile || ::fstat(fileno(sheet->optimize_tmpfile), &taken) != 0)
            continue;
        const int descriptor = fileno(sheet->optimize_tmpfile);
        files.push_back(
            {sheet->optimize_tmpfile, descriptor, taken.st_dev, taken.st_ino, descriptorTarget(descriptor)});
    }
    return files;
}

// A workbook whose writing fails, or that is dropped, leaves the spill files of the sheets not
// written yet open: their room would stay taken until the program ends, and the next export,
// saved game or posting would find the disk fuller. What is still open in the workbook's own
// folder is closed once the library is done with it. The sheets' own files go first: where the
// workbook failed because the program may open no more files, the listing of the open files
// cannot be opened until they are closed.
lxw_error closeWorkbook(
    lxw_workbook* workbook, const std::vector<lxw_worksheet*>& sheets, const QString& folder, bool drop)
{
    const std::vector<SpillFile> spills = spillFiles(sheets);
    lxw_error closed = LXW_NO_ERROR;
    if (drop)
        lxw_workbook_free(workbook);
    else
        closed = workbook_close(workbook);
    const QString inFolder = QFileInfo(folder).canonicalFilePath() + QLatin1Char('/');
    // A spill file still open is one the library left (that of a sheet without rows even when
    // the workbook is written): its stream is closed with the rows it could not write dropped.
    // Its descriptor closed alone, those rows would go at the process's end (or any flush of
    // every stream) to whatever file has that descriptor by then.
    for (const SpillFile& spill : spills)
        if (spill.target.startsWith(inFolder) && spill.stillOpen()) {
            __fpurge(spill.stream);
            std::fclose(spill.stream);
        }
    if (!drop && closed == LXW_NO_ERROR)
        return closed;
    const QDir open(QStringLiteral("/proc/self/fd"));
    for (const QString& entry : open.entryList(QDir::NoDotAndDotDot | QDir::AllEntries | QDir::System)) {
        bool number = false;
        const int descriptor = entry.toInt(&number);
        if (number && descriptor > 2 && descriptorInFolder(descriptor, inFolder))
            ::close(descriptor);
    }
    return closed;
}

// Why the library made no sheet: it opens a file for each sheet as it is added.
QString sheetRefusal(const QString& name, int error)
{
    const QString refused = QStringLiteral("the sheet \"%1\" could not be added").arg(name);
    if (error == EMFILE || error == ENFILE)
        return refused
            + QStringLiteral(": the program may open no more files at once (%1), and a workbook keeps one open for "
                             "each of its sheets until it is written")
                  .arg(QString::fromLocal8Bit(std::strerror(error)));
    if (error != 0)
        return refused + QStringLiteral(" (%1)").arg(QString::fromLocal8Bit(std::strerror(error)));
    return refused;
}

} // namespace

XlsxWriteResult xlsxWorkbookBytes(const std::vector<XlsxOutSheet>& sheets)
{
    // The library writes the cells' numbers, the column widths and the margins with printf.
    const CNumbersInThisThread cNumbers;
    XlsxWriteResult result;
    QTemporaryDir folder;
    if (!folder.isValid()) {
        result.error = QStringLiteral("no temporary folder could be made");
        return result;
    }
    const QByteArray path = QFile::encodeName(folder.filePath(QStringLiteral("workbook.xlsx")));
    const QByteArray tmpdir = QFile::encodeName(folder.path());
    lxw_workbook_options options{};
    options.tmpdir = const_cast<char*>(tmpdir.constData());
    // Each row goes to the sheet's file when the next begins instead of every cell of every sheet
    // being held to the end; texts are then written in their cells, not as shared strings.
    options.constant_memory = LXW_TRUE;
    lxw_workbook* workbook = workbook_new_opt(path.constData(), &options);
    if (!workbook) {
        result.error = QStringLiteral("the workbook could not be started");
        return result;
    }

    Formats formats(workbook);
    lxw_error failure = LXW_NO_ERROR;
    std::vector<lxw_worksheet*> added;
    for (const XlsxOutSheet& out : sheets) {
        const QString name = xlsxSheetName(out.name(), result.sheetNames);
        errno = 0;
        lxw_worksheet* sheet = workbook_add_worksheet(workbook, name.toUtf8().constData());
        if (!sheet) {
            result.error = sheetRefusal(name, errno);
            closeWorkbook(workbook, added, folder.path(), true);
            return result;
        }
        added.push_back(sheet);
        result.sheetNames << name;
        if (out.landscape())
            worksheet_set_landscape(sheet);
        if (out.printScale())
            worksheet_set_print_scale(sheet, std::uint16_t(std::clamp(*out.printScale(), 10, 400)));
        if (!setPageBreaks(sheet, out.pageBreaks()) && failure == LXW_NO_ERROR)
            failure = LXW_ERROR_PARAMETER_VALIDATION;
        if (const auto& area = out.printArea())
            worksheet_print_area(sheet, lxw_row_t(area->firstRow - 1), lxw_col_t(area->firstColumn - 1),
                lxw_row_t(area->lastRow - 1), lxw_col_t(area->lastColumn - 1));
        for (const auto& [column, width] : out.columnWidths())
            worksheet_set_column(sheet, lxw_col_t(column - 1), lxw_col_t(column - 1), width, nullptr);
        out.forEachCell([&](int row, int column, const XlsxOutCell& cell) {
            const lxw_error error = writeCell(sheet, row, column, cell, formats.of(cell.style));
            if (error != LXW_NO_ERROR && failure == LXW_NO_ERROR)
                failure = error;
        });
        for (const XlsxPicture& picture : out.pictures())
            if (!insertPicture(sheet, picture))
                result.picturesLeftOut << picture.path;
    }
    if (!rowsKept(added)) {
        closeWorkbook(workbook, added, folder.path(), true);
        result.error = QStringLiteral("the sheets' rows could not be written to the temporary folder %1 (the disk "
                                      "may be full)")
                           .arg(QDir::toNativeSeparators(folder.path()));
        return result;
    }
    const lxw_error closed = closeWorkbook(workbook, added, folder.path(), false);
    if (failure == LXW_NO_ERROR)
        failure = closed;
    if (failure != LXW_NO_ERROR) {
        result.error = QString::fromUtf8(lxw_strerror(failure));
        return result;
    }
    QFile file(QFile::decodeName(path));
    if (!file.open(QIODevice::ReadOnly)) {
        result.error = QStringLiteral("the workbook written could not be read back");
        return result;
    }
    result.bytes = file.readAll();
    return result;
}
