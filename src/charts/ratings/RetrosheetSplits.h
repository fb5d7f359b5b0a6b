// The splits workbook: real left/right splits of players of the seasons it covers, one worksheet
// per season named like the season, one player a row.
#pragma once

#include <QString>

#include <memory>
#include <utility>
#include <vector>

class XlsxSheet;
class XlsxWorkbook;

// The workbook's name in DATA08. Only the .xlsx form is read; the .xls form is named to the user.
inline constexpr char RetrosheetSplitsFile[] = "Retrosheet_Splits_1961-1977.xlsx";
inline constexpr char RetrosheetSplitsOldFile[] = "Retrosheet_Splits_1961-1977.xls";

class RetrosheetSplits {
public:
    // Opens the workbook in the data folder's DATA08 and its worksheet named `seasonName`.
    // Nothing, with `message` saying why for the user, when there is no .xlsx workbook (an .xls
    // one is to be saved as .xlsx), it cannot be read, or it has no such worksheet.
    static std::unique_ptr<RetrosheetSplits> open(const QString& dataPath, const QString& seasonName, QString& message);
    ~RetrosheetSplits();

    struct Lookup {
        bool found = false;
        // The 22 split fields of LahmanBatting the workbook supplies (all but vsLeftGIDP and
        // vsRightGIDP) with their values; an empty cell gives 0.
        std::vector<std::pair<QString, int>> fields;
        // When a cell of the player's row holds no count a field can store: what and where.
        // Then `found` is false and `fields` empty.
        QString problem;
    };

    // The player's splits from the first row of rows 3..1000 whose column B holds his name
    // (the whole cell, without regard to case or surrounding blanks) and whose column A holds
    // his team ID (as part of its text, letter case counting). When the first such name's row
    // belongs to another team, the next row of the name is tried, and no further one; after the
    // last row the search goes on from the first, as a spreadsheet's continued search does.
    Lookup ReadRetrosheetSplits(const QString& playerName, const QString& teamId) const;

private:
    RetrosheetSplits() = default;

    std::unique_ptr<XlsxWorkbook> workbook_;
    const XlsxSheet* sheet_ = nullptr;
};
