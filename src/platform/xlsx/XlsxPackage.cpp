// The parts of a workbook package (a ZIP archive), read with limits: a workbook is outside input.
#include "platform/xlsx/XlsxPackage.h"

#include <QFile>
#include <QStringList>

#include <zip.h>

namespace {

// A part name as stored: forward slashes, no leading slash, no "." or ".." steps.
bool isSafeEntryName(const QString& name)
{
    // The colon keeps out names with a drive prefix such as "C:", and the backslash keeps out
    // names that some systems would split into folders differently.
    if (name.isEmpty() || name.startsWith(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || name.contains(QChar(0)) || name.contains(QLatin1Char(':')))
        return false;
    // Empty steps are kept by the split and pass, so "xl//a.xml" is accepted; a step has to be
    // exactly "." or ".." to be refused, so "a..b.xml" is accepted too.
    for (const auto& step : name.split(QLatin1Char('/')))
        if (step == QLatin1String("..") || step == QLatin1String("."))
            return false;
    return true;
}

} // namespace

std::unique_ptr<XlsxPackage> XlsxPackage::open(const QString& path, QString& error)
{
    int openError = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &openError);
    if (!archive) {
        error = openError == ZIP_ER_NOENT || openError == ZIP_ER_OPEN
            ? QStringLiteral("the file cannot be opened")
            : QStringLiteral("it is not a workbook in the .xlsx format");
        return nullptr;
    }
    // From here on the package owns the archive, so each early return below closes it through the
    // destructor.
    std::unique_ptr<XlsxPackage> package(new XlsxPackage(archive));
    const zip_int64_t entries = zip_get_num_entries(archive, 0);
    // The count is checked before the loop, so an archive with an enormous directory is refused
    // without walking it.
    if (entries < 0 || entries > MaxEntries) {
        error = QStringLiteral("it holds too many parts to be a workbook");
        return nullptr;
    }
    for (zip_int64_t index = 0; index < entries; ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        // The name field is only filled in when its flag is set, so the flag is tested before
        // stat.name is read below.
        if (zip_stat_index(archive, zip_uint64_t(index), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME)) {
            error = QStringLiteral("it is damaged");
            return nullptr;
        }
        const QString name = QString::fromUtf8(stat.name);
        if (!name.endsWith(QLatin1Char('/')) && !isSafeEntryName(name)) {
            error = QStringLiteral("it holds a part named \"%1\", which no workbook has").arg(name);
            return nullptr;
        }
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE) {
            error = QStringLiteral("it is encrypted");
            return nullptr;
        }
    }
    return package;
}

XlsxPackage::XlsxPackage(zip* archive)
    : archive_(archive)
{
}

XlsxPackage::~XlsxPackage()
{
    // Discarding closes the archive without writing anything back. The pointer is never null here,
    // because open() constructs a package only after zip_open has succeeded.
    zip_discard(archive_);
}

std::optional<qint64> XlsxPackage::findEntry(const QString& partName) const
{
    // Entries are stored without a leading slash, so "/xl/workbook.xml" is looked up as
    // "xl/workbook.xml".
    QString name = partName;
    if (name.startsWith(QLatin1Char('/')))
        name.remove(0, 1);
    const zip_int64_t index = zip_name_locate(archive_, name.toUtf8().constData(), ZIP_FL_NOCASE);
    if (index < 0)
        return std::nullopt;
    // Index 0 is a valid entry, which is why absence is told by an empty optional and not by a
    // zero.
    return qint64(index);
}

std::optional<QByteArray> XlsxPackage::read(const QString& partName, QString& error)
{
    const auto index = findEntry(partName);
    if (!index) {
        error = QStringLiteral("its part %1 is missing").arg(partName);
        return std::nullopt;
    }
    zip_file_t* file = zip_fopen_index(archive_, zip_uint64_t(*index), 0);
    if (!file) {
        error = QStringLiteral("its part %1 cannot be read").arg(partName);
        return std::nullopt;
    }
    // The sizes an archive declares may lie: count what actually comes out.
    QByteArray bytes;
    char buffer[65536];
    for (;;) {
        const zip_int64_t got = zip_fread(file, buffer, sizeof buffer);
        if (got < 0) {
            zip_fclose(file);
            error = QStringLiteral("its part %1 is damaged").arg(partName);
            return std::nullopt;
        }
        if (got == 0)
            break;
        bytes.append(buffer, qsizetype(got));
        // This total runs over the package's whole life and is never reset: reading a part twice
        // counts it twice, and the bytes of a read that fails later still count.
        bytesRead_ += got;
        // Checking after each block of at most 64 KiB stops an overlong part soon after it passes
        // a limit. A part of exactly MaxPartBytes is still accepted.
        if (bytes.size() > MaxPartBytes || bytesRead_ > MaxTotalBytes) {
            zip_fclose(file);
            error = QStringLiteral("its part %1 is too large").arg(partName);
            return std::nullopt;
        }
    }
    zip_fclose(file);
    return bytes;
}

QString resolvePartName(const QString& sourcePart, const QString& target)
{
    QStringList steps;
    if (!target.startsWith(QLatin1Char('/'))) {
        steps = sourcePart.split(QLatin1Char('/'), Qt::SkipEmptyParts);
        if (!steps.isEmpty())
            steps.removeLast(); // the source part's own name
    }
    // With the source "xl/worksheets/sheet1.xml" and the target "../drawings/drawing1.xml", the
    // steps start as "xl", "worksheets"; ".." removes "worksheets", and the result is
    // "xl/drawings/drawing1.xml".
    for (const auto& step : target.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (step == QLatin1String("."))
            continue;
        if (step == QLatin1String("..")) {
            if (steps.isEmpty())
                return {};
            steps.removeLast();
            continue;
        }
        steps << step;
    }
    return steps.join(QLatin1Char('/'));
}
