// Extracting a ZIP archive into a folder, every entry directly into it under its own name.
#pragma once

#include <QString>

struct zip;

// Results of Unzip other than 0.
namespace UnzipResult {
inline constexpr qint32 Ok = 0;
inline constexpr qint32 EntryFailed = 2; // an entry could not be read (damaged, encrypted)
inline constexpr qint32 Refused = 3; // an entry is no bare file name; nothing was extracted
inline constexpr qint32 TooLarge = 4; // it unpacks to more than the limits allow; nothing of it is kept
inline constexpr qint32 NoArchive = 9; // the archive is missing or is no ZIP archive
inline constexpr qint32 WriteFailed = 50; // the target folder or a file in it could not be written
} // namespace UnzipResult

class CGUnzipFiles {
public:
    // Properties, set before Unzip. ZipFileName, ExtractDir and OverWriteFiles decide what is
    // done; the others are kept and given back. MessageLevel, ExtractList and Privilege must lie
    // within -32768 to 32767.
    bool ExtractNewer = false;
    bool SpaceToUnderScore = false;
    bool PromptOverwrite = false;
    qint32 MessageLevel = 2;
    bool WriteToStdOut = false;
    bool TestZip = false;
    qint32 ExtractList = 0;
    bool ExtractOnlyNewer = false;
    bool DisplayComment = false;
    bool HonorDirectories = true;
    bool OverWriteFiles = true; // off: a file there already is kept
    bool ConvertCRtoCRLF = false;
    bool Verbose = false;
    bool CaseSensitive = true;
    qint32 Privilege = 0;
    QString ZipFileName; // the archive's path
    QString ExtractDir; // the target folder, created when missing

    // Limits against an archive made to fill the disk: the bytes all entries may unpack to, and
    // how many times its packed size an entry may unpack to once it is past RatioFreeBytes.
    qint64 MaxUnpackedBytes = qint64(4) << 30;
    qint64 MaxExpansion = 200;
    qint64 RatioFreeBytes = qint64(8) << 20;
    // Stricter limits for an archive from another copy of the program, each off at 0 or false:
    // more entries than MaxEntries; an entry whose name ends in ".txt" (without regard to case)
    // beyond MaxTextEntryBytes, another beyond MaxOtherEntryBytes; two names equal but for their
    // case (they would be one file on some systems); an encrypted entry, or one packed by another
    // method than stored or deflated. Each refuses the whole archive before anything is written
    // (TooLarge for the sizes and the count, Refused for the others); sizes are checked again as
    // the entries are written.
    qint64 MaxEntries = 0;
    qint64 MaxTextEntryBytes = 0;
    qint64 MaxOtherEntryBytes = 0;
    bool RefuseCaseTwins = false;
    bool RefuseUnusualEntries = false;

    // Extracts every entry of the archive directly into the target folder under its name,
    // replacing a file of that name (each written whole through a temporary file, so a damaged
    // entry leaves no half file). A non-empty argument first replaces ZipFileName or ExtractDir.
    // An archive comes from outside: when any entry's name is empty, ".", "..", or has a folder
    // part (a slash or backslash, so also an absolute path), nothing is extracted and Refused is
    // returned; nothing is ever written outside the target folder. Returns 0 when every entry
    // was extracted, otherwise an UnzipResult code with GetLastMessage saying why. An archive that
    // says or turns out to unpack to more than the limits is refused with TooLarge, and the files
    // this run extracted from it are removed. A property outside the 16-bit range raises error 6
    // before anything is read.
    qint32 Unzip(const QString& archive = {}, const QString& targetFolder = {});

    // The messages of this object's latest run.
    QString GetLastMessage() const { return lastMessage_; }

private:
    QString tooLarge() const;
    // The largest size an entry of that name may unpack to under the stricter limits; 0 for none.
    qint64 entryLimit(const QString& name) const;
    // The first of the stricter checks the archive fails, as a result code; Ok when none.
    qint32 checkEntries(zip* archive, const QStringList& names);
    QString lastMessage_;
};

// Whether an entry name of an archive from outside may be extracted: a bare file name.
bool isBareEntryName(const QString& name);
