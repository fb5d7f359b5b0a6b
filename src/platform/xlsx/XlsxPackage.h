// The parts of a workbook package (a ZIP archive), read with limits: a workbook is outside input.
#pragma once

#include <QByteArray>
#include <QString>

#include <memory>
#include <optional>

struct zip;

class XlsxPackage {
public:
    // Most entries, and most bytes of one part and of all parts read, that a package may have.
    static constexpr qint64 MaxEntries = 10000;
    static constexpr qint64 MaxPartBytes = 64 * 1024 * 1024;
    static constexpr qint64 MaxTotalBytes = 256 * 1024 * 1024;

    // Opens the archive; nothing with `error` set when it is no ZIP archive, has too many
    // entries, an encrypted entry, or an entry whose name is absolute or climbs out with "..".
    static std::unique_ptr<XlsxPackage> open(const QString& path, QString& error);
    ~XlsxPackage();
    XlsxPackage(const XlsxPackage&) = delete;
    XlsxPackage& operator=(const XlsxPackage&) = delete;

    bool has(const QString& partName) const { return findEntry(partName).has_value(); }
    // The bytes of a part ("xl/workbook.xml", matched without regard to letter case); nothing
    // with `error` set when it is missing, damaged, or larger than the limits allow.
    std::optional<QByteArray> read(const QString& partName, QString& error);

private:
    explicit XlsxPackage(zip* archive);
    std::optional<qint64> findEntry(const QString& partName) const;

    zip* archive_;
    qint64 bytesRead_ = 0;
};

// A relationship's target resolved against the folder of the part that names it
// ("xl/workbook.xml" + "worksheets/sheet1.xml" gives "xl/worksheets/sheet1.xml"; a target
// starting with "/" is from the package's root). Empty when it climbs out of the package.
QString resolvePartName(const QString& sourcePart, const QString& target);
