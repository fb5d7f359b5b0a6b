/*
 * Writes the start-up header as one record and reads it back in the same order, refusing a header
 * whose parts contradict each other. The two teams use the same helpers, but their fields are not
 * laid out alike: both sides' actual counts stand between the visitors' block and the home team's,
 * and the home team's counts come only after the anthem and DH fields. Encoder and decoder must
 * keep that order together.
 */
#include "net/startup/records/StartupHeaderRecord.h"

#include "net/startup/records/RecordFields.h"

namespace {
void writeTeamStart(RecordWriter& w, const StartupHeader::Team& t)
{
    w.text(t.fullName).text(t.shortName).text(t.teamID).integer(t.teamIdx);
    w.integer(t.backColour).integer(t.foreColour).text(t.imageFile);
}

void readTeamStart(RecordReader& r, StartupHeader::Team& t)
{
    t.fullName = r.text(255);
    t.shortName = r.text(255);
    t.teamID = r.text(3);
    t.teamIdx = qint32(r.number(1, INT32_MAX));
    t.backColour = r.colour();
    t.foreColour = r.colour();
    t.imageFile = r.fileName();
}

void writeCounts(RecordWriter& w, const StartupHeader::Team& t)
{
    w.integer(t.batters).integer(t.pitchers).integer(t.lineups).integer(t.W).integer(t.L);
}

void readCounts(RecordReader& r, StartupHeader::Team& t)
{
    t.batters = int(r.number(0, kMaxStartupListCount));
    t.pitchers = int(r.number(0, kMaxStartupListCount));
    t.lineups = int(r.number(0, kMaxStartupListCount));
    t.W = qint16(r.number(0, 32767));
    t.L = qint16(r.number(0, 32767));
}

int readActualCount(RecordReader& r)
{
    return int(r.number(0, kMaxStartupActualCount));
}

// A scheduled game's date and its day of the year. The exhibition window sets neither, so an
// exhibition game carries what the host's game set-up last held: no date at all, or the date and
// the day of two different scheduled games. The host's game runs on them; so must the guest's.
void readGameDay(const RecordReader& r, const QString& dateText, int dateField, StartupHeader& h)
{
    const int dayField = dateField + 1;
    // Only an exhibition may leave the date out; h.date then stays invalid.
    if (h.exhibition && dateText.isEmpty())
        return;
    h.date = QDate::fromString(dateText, QStringLiteral("MM/dd/yyyy"));
    // A date that is present has to be a real one, for an exhibition too: 30 February is refused.
    if (dateText.size() != 10 || !h.date.isValid())
        r.failField(dateField, QStringLiteral("not a date"));
    if (h.exhibition)
        return;
    // The range read earlier lets 0 through for exhibitions, so a scheduled game has to be stopped
    // here.
    if (h.dayNbr == 0)
        r.failField(dayField, QStringLiteral("not a day of the year"));
    // 1 February is day 32, so any other number with that date is refused.
    if (h.date.dayOfYear() != h.dayNbr)
        r.failField(dayField, QStringLiteral("day number is not the date's"));
}
} // namespace

StartupRecord encodeStartupHeader(const StartupHeader& h)
{
    RecordWriter w(MessageCode::S1);
    writeTeamStart(w, h.visitor);
    writeCounts(w, h.visitor);
    w.integer(h.visitor.actualBatting).integer(h.visitor.actualPitching);
    w.integer(h.home.actualBatting).integer(h.home.actualPitching);
    writeTeamStart(w, h.home);
    w.fixedText(h.anthemType, 1).flag(h.homeDH);
    writeCounts(w, h.home);
    // An invalid date becomes an empty text, which the decoder accepts only for an exhibition.
    w.integer(h.parkID).text(h.date.toString(QStringLiteral("MM/dd/yyyy"))).integer(h.dayNbr).integer(h.gameID);
    w.integer(h.leagueCount).integer(h.eraID).text(QString(h.guestSide));
    w.text(h.exhibition ? QStringLiteral("E") : QStringLiteral("S")).text(h.seriesText);
    w.text(h.resume ? QStringLiteral("Resume") : QStringLiteral("Begin"));
    return w.take();
}

ProtocolResult<StartupHeader> decodeStartupHeader(const StartupRecord& record)
{
    return readRecord<StartupHeader>(record, [](RecordReader& r) {
        StartupHeader h;
        readTeamStart(r, h.visitor);
        readCounts(r, h.visitor);
        h.visitor.actualBatting = readActualCount(r);
        h.visitor.actualPitching = readActualCount(r);
        h.home.actualBatting = readActualCount(r);
        h.home.actualPitching = readActualCount(r);
        readTeamStart(r, h.home);
        h.anthemType = r.letterOrBlank();
        h.homeDH = r.flag() != 0;
        readCounts(r, h.home);
        h.parkID = r.integer16();
        const QString dateText = r.text(10);
        // The date cannot be judged until the game's kind is read several fields on, so its text
        // and field number are kept for readGameDay, which can then name the right field in an
        // error.
        const int dateField = r.fieldNumber();
        h.dayNbr = qint16(r.number(0, 366));
        h.gameID = r.integer32();
        h.leagueCount = qint16(r.number(0, 255));
        h.eraID = r.integer16();
        h.guestSide = r.side();
        h.exhibition = r.oneOf({"E", "S"}) == QLatin1String("E");
        readGameDay(r, dateText, dateField, h);
        h.seriesText = r.text(255);
        h.resume = r.oneOf({"Resume", "Begin"}) == QLatin1String("Resume");
        if (h.visitor.teamIdx == h.home.teamIdx)
            r.fail(QStringLiteral("both sides are one team"));
        return h;
    });
}
