// The host's report pages for the guest: the five pages, the record code each travels under and
// the guest's page files. The guest keeps one file per page per start-up in
// "DATA08/Internet Guest Game Results", named after the page and the minute the start-up began.
#pragma once

#include "net/protocol/Catalogue.h"

#include <QDateTime>
#include <QString>

#include <array>
#include <optional>
#include <vector>

struct StartupRecord;

// In the order the pages travel.
enum class GuestReportPage { BattingLeaders, PitchingLeaders, Standings, LeagueStats, TeamStats };
inline constexpr std::array<GuestReportPage, 5> kGuestReportPages
    = {GuestReportPage::BattingLeaders, GuestReportPage::PitchingLeaders, GuestReportPage::Standings,
        GuestReportPage::LeagueStats, GuestReportPage::TeamStats};

MessageCode pageCode(GuestReportPage page);
std::optional<GuestReportPage> pageOfCode(MessageCode code);
// The guest's progress text while the page's lines arrive.
QString pageProgressText(GuestReportPage page);

// One page of the host's, as its report writer made it.
struct HostReportPage {
    GuestReportPage page = GuestReportPage::Standings;
    QString text;
};
// The page's records, one per line of its text (without the line ends).
std::vector<StartupRecord> pageRecords(const HostReportPage& page);

// The folder of the guest's page files.
QString guestPagesFolder(const QString& dataPath);
// "Standings_InternetGuest_03-10-2017-1405.htm" for the standings of a start-up begun then.
QString guestPageFileName(GuestReportPage page, const QDateTime& startup);
// The page file of that name in the guest's folder; nothing when the name is not a plain file
// name (a separator, a drive letter, "." or ".." in it), so no name can reach outside the folder.
std::optional<QString> guestPagePath(const QString& dataPath, const QString& fileName);

// The largest page the guest keeps: far above any report, low enough that a peer cannot fill
// the disk.
inline constexpr qint64 kMaxGuestPageBytes = 16 * 1024 * 1024;

// Writes the lines of the pages of one start-up: a page's first line starts its file afresh,
// each later line is added to it; each line ends with CR LF, in UTF-8.
class GuestPageWriter {
public:
    GuestPageWriter(QString dataPath, QDateTime startup);
    // The file's name once the line is in it, or nothing (with `error` set) when the folder or
    // the file cannot be written or the page would pass kMaxGuestPageBytes; `diskRefused`, when
    // given, says whether the disk refused it (the error then names the file and the reason). A
    // page refused after its first line is removed, not left cut short.
    [[nodiscard]] std::optional<QString> append(
        GuestReportPage page, const QString& line, QString& error, bool* diskRefused = nullptr);

private:
    QString dataPath_;
    QDateTime startup_;
    std::array<bool, kGuestReportPages.size()> started_{};
    std::array<qint64, kGuestReportPages.size()> written_{};
};
