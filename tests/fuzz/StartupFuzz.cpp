/*
 * Plays the host towards a StartupReceiver over in-memory pipes and judges each frame by the
 * guest's program before and after it. stored() turns what the receiver may fill into text,
 * capFaults() holds the lists to their limits, and isStartupRecord() tells which frames left
 * unacknowledged count as refusals. fuzzStartup() writes a frame, pumps until all is quiet,
 * compares the snapshots and stops at the first fault.
 */
#include "fuzz/FuzzEntries.h"

#include "net/ManualTimers.h"
#include "net/SeededMutator.h"

#include "net/protocol/MessageCodec.h"
#include "net/session/NetSession.h"
#include "net/startup/StartupReceiver.h"
#include "platform/net/MemoryPipe.h"
#include "program/Program.h"
#include "state/game/StoredFlag.h"
#include "support/FakeServices.h"

#include <QDir>
#include <QTemporaryDir>

namespace {

// What the receiver stores into the guest's program, as text. The session's own state (the
// host's rules in force, the roles) is left out when asked: an ended session puts it back.
QByteArray stored(const Program& program, const StartupReceiver& receiver, bool withSessionState = true)
{
    // Only what is added here is watched: a newly stored field must be added too, or a refused
    // record could change it unnoticed.
    QByteArray text;
    const auto add = [&](const QString& item) { text += item.toUtf8() + '|'; };
    const LeagueRules& rules = program.rules;
    if (withSessionState)
        add(QStringLiteral("rules %1 %2 %3")
                .arg(rules.UseYearEffects)
                .arg(rules.UseErrorRatings)
                .arg(rules.RelieverMaxIPOuts));
    for (Side side : BothSides) {
        const GameSide& s = program.game.side(side);
        add(QStringLiteral("side %1 %2 %3").arg(s.TeamIdx).arg(s.Team.fullName, s.Team.LogoPath));
        for (const BatterRecord& b : s.Batters)
            add(QStringLiteral("b %1 %2 %3 %4").arg(b.playerID).arg(b.playerName, b.DefText, b.ImagePath));
        for (const PitcherRecord& p : s.Pitchers)
            add(QStringLiteral("p %1 %2 %3").arg(p.playerID).arg(p.playerName, p.ImagePath));
        for (const LineupRecord& l : s.Lineups)
            add(QStringLiteral("l %1 %2 %3").arg(l.lineupID).arg(l.LineupType).arg(l.BattingvsL));
        for (const ActualBattingUsage& a : s.ActualStats)
            add(QStringLiteral("ab %1 %2").arg(a.playerID).arg(a.AB));
        for (const ActualPitchingUsage& a : s.ActualPitchingStats)
            add(QStringLiteral("ap %1 %2").arg(a.playerID).arg(a.IPOuts));
        for (const GameBatterEntry& e : s.GameBatters)
            add(QStringLiteral("gb %1").arg(e.PlayerID));
    }
    const PreGame& pregame = program.pregame;
    add(QStringLiteral("pregame %1 %2 %3 %4 %5")
            .arg(pregame.GameDate.toString(Qt::ISODate))
            .arg(pregame.GameParkID)
            .arg(storedFlag(pregame.UseDH))
            .arg(storedFlag(pregame.ResumingSavedGame))
            .arg(pregame.CurrentGameID));
    add(program.gameData.ParkStadium + program.gameData.EraName);
    if (withSessionState)
        add(program.net.GuestTeamSide + program.net.InternetControl);
    for (const QString& page : program.net.GuestPages)
        add(page);
    // finished() is part of the text, so finishing alone makes two snapshots differ; fuzzStartup()
    // counts that step as acceptance.
    add(QStringLiteral("ab %1 ip %2 done %3")
            .arg(program.game.ActualTeamAB)
            .arg(program.game.ActualTeamIPOuts)
            .arg(receiver.finished()));
    return text;
}

QStringList capFaults(const Program& program, const StartupReceiver& receiver)
{
    QStringList faults;
    for (Side side : BothSides) {
        const GameSide& s = program.game.side(side);
        // A list exactly at its cap passes; one entry more is a fault.
        for (std::size_t size : {s.Batters.size(), s.Pitchers.size(), s.Lineups.size()})
            if (size > std::size_t(kMaxStartupListCount))
                faults << QStringLiteral("a list of %1 entries").arg(size);
        for (std::size_t size : {s.ActualStats.size(), s.ActualPitchingStats.size()})
            if (size > std::size_t(kMaxStartupActualCount))
                faults << QStringLiteral("%1 real-life lines").arg(size);
        // Once a header is in, the sizes must match it after each frame, not just at the end: 25
        // batters announced and 24 held is a fault. The real-life lines are held to their cap
        // alone.
        if (const auto& header = receiver.header()) {
            const StartupHeader::Team& t = side == Side::Visitor ? header->visitor : header->home;
            if (s.Batters.size() != std::size_t(t.batters) || s.Pitchers.size() != std::size_t(t.pitchers)
                || s.Lineups.size() != std::size_t(t.lineups))
                faults << QStringLiteral("the lists differ from the header's counts");
        }
    }
    return faults;
}

bool isStartupRecord(const QByteArray& frame)
{
    // A frame that does not decode is no record, so it is not counted as refused; if it ends the
    // session, that is noticed separately.
    const auto decoded = decodeMessage(NetChannel::Main, frame);
    if (!decoded)
        return false;
    const MessageCode code = codeOf(decoded.value());
    // Done is left out, so one that is not taken does not count as a refused record.
    return code != MessageCode::Done && catalogueEntry(code).startup;
}

} // namespace

FuzzOutcome fuzzStartup(const QByteArray& bytes)
{
    // One folder serves all inputs of the process, while the program, session and receiver below
    // are new for each call.
    static QTemporaryDir folder;
    static const bool made = QDir(folder.path()).mkpath(QStringLiteral("DATA08"));
    (void)made;

    FuzzOutcome outcome;
    ManualTimers timers;
    FakeServices fakes;
    Program program(FakeServices::make(fakes));
    program.app.DataPath = folder.path();
    NetTimings timings;
    timings.noticePause = timings.beforeDone = timings.afterDone = 0;
    NetSession session(program, timers, timings);
    session.startJoining(QStringLiteral("Release 13.4"), QDateTime(QDate(1998, 4, 1), QTime(19, 5)));
    MemoryPipe mainPipe;
    MemoryPipe sidePipe;
    session.attach(NetChannel::Main, mainPipe.takeEnd(1));
    session.attach(NetChannel::Side, sidePipe.takeEnd(1));
    // The guest's session holds end 1 of both pipes and this function end 0. Frames are written to
    // the main channel whatever their code.
    std::unique_ptr<Transport> host = mainPipe.takeEnd(0);
    std::unique_ptr<Transport> hostSide = sidePipe.takeEnd(0);
    // Gathers all the guest sends on the main channel and is never emptied, so acknowledgements
    // are told by a rise in their count.
    QByteArray answered;
    host->setEvents({.received = [&](const QByteArray& got) { answered += got; }});
    hostSide->setEvents({});
    StartupReceiver receiver(program, session);
    // A fixed time, a minute after the session's stamp, keeps the same input giving the same
    // result.
    receiver.hooks.now = [] { return QDateTime(QDate(1998, 4, 1), QTime(19, 6)); };

    const auto pump = [&] {
        // Each pass does one piece of work, trying main, side, then a due timer; a pass that finds
        // none means rest. The limit turns endless traffic into a fault instead of a hang.
        for (int i = 0; i < 100000; ++i)
            if (!mainPipe.pump() && !sidePipe.pump() && !timers.runOne())
                return true;
        return false;
    };
    bool refusedEarlier = false;
    bool ended = false;
    // After an error a few frames more show whether anything is still taken.
    int framesAfterError = 3;
    QByteArray before = stored(program, receiver);
    QByteArray beforeWithoutSession = stored(program, receiver, false);
    for (const QByteArray& frame : splitFrames(bytes)) {
        // The count starts falling only after an error: it reads 3, 2, 1 for three more frames and
        // stops the loop at 0 before a fourth.
        if ((refusedEarlier || ended) && framesAfterError-- == 0)
            break;
        // Both are read before the write, since afterwards the frame's own effect could not be
        // told from earlier ones.
        const qsizetype acks = answered.count("ACK,\n");
        const bool wasFinished = receiver.finished();
        host->write(frame + '\n');
        if (!pump()) {
            outcome.faults << QStringLiteral("the guest never came to rest");
            break;
        }
        const QByteArray after = stored(program, receiver);
        const QByteArray afterWithoutSession = stored(program, receiver, false);
        // True only for the frame that ends the session, as `ended` is not updated until further
        // down.
        const bool endedNow = !ended && !program.app.InternetGuest;
        const bool acknowledged = answered.count("ACK,\n") > acks;
        const bool accepted = acknowledged || (!wasFinished && receiver.finished());
        const QString shown = QString::fromUtf8(frame.left(60).toPercentEncoding());
        // A frame not taken must leave the snapshot as it was. For the one that ends the session
        // the shorter snapshots are compared, because ending puts the session's own state back.
        if (accepted)
            ++outcome.accepted;
        else if (endedNow ? afterWithoutSession != beforeWithoutSession : after != before)
            outcome.faults << QStringLiteral("not taken, yet stored: ") + shown;
        // Both flags still describe the earlier frames here, so the frame that causes the first
        // error is not blamed for itself.
        if (accepted && (refusedEarlier || ended))
            outcome.faults << QStringLiteral("taken after an error: ") + shown;
        if (!accepted && isStartupRecord(frame)) {
            ++outcome.refused;
            refusedEarlier = true;
        }
        outcome.faults << capFaults(program, receiver);
        ended = ended || !program.app.InternetGuest;
        if (!outcome.faults.isEmpty())
            break;
        // The baseline moves on with each frame, so a change is charged to the frame that made it.
        before = after;
        beforeWithoutSession = afterWithoutSession;
    }
    return outcome;
}
