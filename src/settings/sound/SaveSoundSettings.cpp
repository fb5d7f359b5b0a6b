// Storing the sound preferences.
#include "settings/sound/SaveSoundSettings.h"

#include "platform/db/Database.h"
#include "program/Program.h"
#include "state/gamedata/GameSounds.h"

#include <algorithm>

namespace {

// Moves the sound preferences between the program's memory, the sound window and the common
// database. A save works on copies: the window's values are applied to them, the copies are
// written in one transaction, and only after the commit do they replace the settings in memory. A
// database error therefore leaves the memory as it was. Switches are held as -1 for on and 0 for
// off, and anything other than 0 is read as on.
qint16 flag(bool on)
{
    return on ? qint16(-1) : qint16(0);
}

// Changes the held value as well as returning it: a held 75 becomes 60 and 60 is shown. A held -1
// stays -1 and gives no value, which applyWindow later takes as "leave alone".
std::optional<int> shownDuration(qint16& held)
{
    if (held > MaxSoundDuration)
        held = MaxSoundDuration;
    if (held < 0)
        return std::nullopt;
    return held;
}

// The settings and event sounds in memory once the window is saved.
void applyWindow(GameSettings& s, GameSounds& sounds, const SoundSwitches& switches, const SoundGrids& grids)
{
    s.MiscSounds = flag(switches.MiscSounds);
    s.BetweenInningsSounds = flag(switches.BetweenInningsSounds);
    s.BetweeInnRandom = flag(switches.BetweeInnRandom);
    s.GameSounds = flag(switches.GameSounds);
    s.UserGamePlaySounds = flag(switches.UserGamePlaySounds);
    // An absent duration keeps the value already in the copy, so a negative one survives the save
    // unchanged.
    if (switches.AnthemDuration)
        s.AnthemDuration = qint16(*switches.AnthemDuration);
    if (switches.SoundDuration)
        s.SoundDuration = qint16(*switches.SoundDuration);
    // Play list numbers, grid rows and indexes of Sound all start at 1 here, so n serves for all
    // three. Row 0 is the header.
    for (int n = 1; n <= BetweenInningsSoundCount; ++n)
        s.Sound[size_t(n)] = grids.betweenInnings.text(n, SoundPathCol);
    const auto& programRows = programSoundRows();
    // Entry i of the table sits in grid row i + 1. This holds because BuildSoundGrids fills the
    // rows from the same table in the same order.
    for (int i = 0; i < int(programRows.size()); ++i)
        s.*(programRows[size_t(i)].member) = grids.sounds.text(i + 1, SoundPathCol);
    const auto& eventRows = eventSoundRows();
    for (int i = 0; i < int(eventRows.size()); ++i) {
        // Event sounds are taken from the name column, since their grids have no path column.
        sounds.*(eventRows[size_t(i)].visitor) = grids.visitorSounds.text(i + 1, SoundNameCol);
        sounds.*(eventRows[size_t(i)].home) = grids.homeSounds.text(i + 1, SoundNameCol);
    }
}

// The GamePlaySounds field a GameSounds member stands for: its name without "Sound".
QString eventField(QString GameSounds::*member)
{
    static const std::vector<std::pair<QString, QString GameSounds::*>> fields = [] {
        std::vector<std::pair<QString, QString GameSounds::*>> list;
// Each event yields two pairs. Single, for example, gives "VisitorSingle" with SoundVisitorSingle
// and "HomeSingle" with SoundHomeSingle.
#define TARQUEL_SOUND_FIELDS(event)                                                                                    \
    list.emplace_back(QStringLiteral("Visitor" #event), &GameSounds::SoundVisitor##event);                             \
    list.emplace_back(QStringLiteral("Home" #event), &GameSounds::SoundHome##event);
        TARQUEL_GAME_SOUND_EVENTS(TARQUEL_SOUND_FIELDS)
#undef TARQUEL_SOUND_FIELDS
        return list;
    }();
    for (const auto& [name, each] : fields)
        if (each == member)
            return name;
    // Reached only by a member missing from TARQUEL_GAME_SOUND_EVENTS. Each member used in
    // eventSoundRows must be in that list, or writeRows has no field name for it.
    return QString();
}

void writeRows(Database& common, const GameSettings& s, const GameSounds& sounds)
{
    // An exception anywhere below skips the commit, so the two tables change together or not at
    // all.
    Transaction transaction(common);
    auto settings = common.openTable(QStringLiteral("GameSettings"));
    // A missing settings row is an error, whereas a missing GamePlaySounds row is merely passed
    // over further down.
    if (settings.empty())
        throw DbError(DbErrorCode::NoCurrentRecord, QStringLiteral("The GameSettings row is missing."));
    settings.moveFirst();
    settings.edit();
    settings.setField(QStringLiteral("MiscSounds"), s.MiscSounds != 0);
    settings.setField(QStringLiteral("BetweenInningsSounds"), s.BetweenInningsSounds != 0);
    settings.setField(QStringLiteral("BetweeInnRandom"), s.BetweeInnRandom != 0);
    settings.setField(QStringLiteral("GameSounds"), s.GameSounds != 0);
    settings.setField(QStringLiteral("UserGamePlaySounds"), s.UserGamePlaySounds != 0);
    settings.setField(QStringLiteral("AnthemDuration"), int(s.AnthemDuration));
    settings.setField(QStringLiteral("SoundDuration"), int(s.SoundDuration));
    for (const ProgramSoundRow& row : programSoundRows())
        settings.setField(QLatin1String(row.field), soundFileName(s.*row.member));
    for (int n = 1; n <= BetweenInningsSoundCount; ++n)
        settings.setField(QStringLiteral("Sound%1").arg(n), soundFileName(s.Sound[size_t(n)]));
    settings.update();

    auto events = common.openTable(QStringLiteral("GamePlaySounds"));
    if (!events.empty()) {
        events.moveFirst();
        events.edit();
        for (const EventSoundRow& row : eventSoundRows()) {
            events.setField(eventField(row.visitor), sounds.*row.visitor);
            events.setField(eventField(row.home), sounds.*row.home);
        }
        // These two have no entry in eventSoundRows, so the loop above does not reach them.
        events.setField(QStringLiteral("VisitorBadPlay"), sounds.SoundVisitorBadPlay);
        events.setField(QStringLiteral("HomeBadPlay"), sounds.SoundHomeBadPlay);
        events.update();
    }
    transaction.commit();
}

} // namespace

SoundSwitches ShowSoundSwitches(Program& program)
{
    GameSettings& s = program.settings;
    SoundSwitches shown;
    shown.BetweenInningsSounds = s.BetweenInningsSounds != 0;
    shown.BetweeInnRandom = s.BetweeInnRandom != 0;
    shown.MiscSounds = s.MiscSounds != 0;
    shown.AnthemDuration = shownDuration(s.AnthemDuration);
    shown.SoundDuration = shownDuration(s.SoundDuration);
    shown.UserGamePlaySounds = s.UserGamePlaySounds != 0;
    // Relies on UserGamePlaySounds having been set just above. If both are held on, GameSounds
    // shows as off, and saving the switches as shown then stores it as off.
    shown.GameSounds = s.GameSounds != 0 && !shown.UserGamePlaySounds;
    return shown;
}

std::optional<DbError> SaveSoundSettings(Program& program, const SoundSwitches& switches, const SoundGrids& grids)
{
    GameSettings settings = program.settings;
    // Copies only the GameSounds part of gameData. The assignment after the commit writes back
    // just that part, leaving the rest of gameData alone.
    GameSounds sounds = program.gameData;
    applyWindow(settings, sounds, switches, grids);
    try {
        writeRows(*program.CommonDb, settings, sounds);
    } catch (const DbError& error) {
        return error;
    }
    program.settings = settings;
    static_cast<GameSounds&>(program.gameData) = sounds;
    return std::nullopt;
}
