// Export records for tests: every field filled through the field tables, a game's records, files
// made of records, and the fields in which two records differ.
#pragma once

#include "transfer/games/GameExportCodec.h"
#include "transfer/games/GameExportFields.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <type_traits>
#include <vector>

namespace export_samples {

// Each number field a value within its range that follows from its place in the file, so that
// a field read into the wrong place shows.
template <class Record> Record distinctRecord(int seed)
{
    Record record;
    std::int64_t n = seed; // wide: a seed may be the largest game number
    for (const ExportField<Record>& field : exportFieldsOf<Record>()) {
        ++n;
        std::visit(
            [&](auto member) {
                using T = std::remove_cvref_t<decltype(record.*member)>;
                if constexpr (std::is_same_v<T, bool>) {
                    record.*member = n % 2 == 0;
                } else if constexpr (!std::is_same_v<T, QString>) {
                    const ExportItemRange range = exportItemRange(field.kind);
                    record.*member = T(range.min + (n % (range.max - range.min + 1)));
                }
            },
            field.member);
    }
    record.GameDate = QStringLiteral("05/%1/1985").arg(seed % 28 + 1, 2, 10, QLatin1Char('0'));
    return record;
}

inline ScheduleExportRecord sampleGame(std::int32_t gameId, const QString& date)
{
    ScheduleExportRecord game = distinctRecord<ScheduleExportRecord>(gameId);
    game.GameID = gameId;
    game.GameDate = date;
    game.ResultsFile1 = QStringLiteral("BoxScoreBOS@CAL%1.htm").arg(gameId);
    game.ResultsFile2 = QString();
    return game;
}

template <class Line> Line sampleLine(std::int32_t gameId, const QString& date, const QString& teamId, int seed)
{
    Line line = distinctRecord<Line>(seed);
    line.GameID = gameId;
    line.GameDate = date;
    line.TeamID = teamId;
    line.InjuryDate = QStringLiteral("0");
    line.Position = QStringLiteral("SS");
    line.TourneyGame = 0;
    return line;
}

template <class Record> QByteArray fileOf(const std::vector<Record>& records)
{
    QString text;
    for (const Record& record : records)
        text += exportLine(record);
    return text.toUtf8();
}

// Every field of two records that differs, by its stored name.
template <class Record> QStringList differences(const Record& a, const Record& b)
{
    QStringList names;
    for (const ExportField<Record>& field : exportFieldsOf<Record>())
        std::visit(
            [&](auto member) {
                if (!(a.*member == b.*member))
                    names << QLatin1String(field.name);
            },
            field.member);
    return names;
}

} // namespace export_samples
