// Storing the game-play settings.
#include "settings/game/SaveGameSettings.h"

#include "program/GameSettingsFields.h"
#include "program/InternetPort.h"

#include "platform/db/Database.h"
#include "platform/db/DbError.h"
#include "program/Program.h"
#include "state/game/StoredFlag.h"

#include <QLocale>
#include <QUrl>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace {

// On is -1, all bits set, the value Visual Basic and Access use for True. Readers of these fields
// test for nonzero, not for 1.
qint16 flag(bool on)
{
    return on ? qint16(-1) : qint16(0);
}

// The stored pair of a sample: 0 and 0 while it shows its built-in colours.
ColorPair storedColors(const ColorPair& shown, ColorSample sample)
{
    // The reverse of shownColors. Both halves must match: the score board's {15392, White} is
    // stored as {0, 0}, but with another text colour both numbers are stored as they are.
    return shown == builtInColors(sample) ? ColorPair{} : shown;
}

// settingsAfter indexes SettingsColorPairs by sample number. This checks only that the counts
// agree; the order of the two must be kept by hand.
static_assert(std::size(SettingsColorPairs) == ColorSampleCount);

// The settings in memory once the form is saved.
GameSettings settingsAfter(const GameSettings& before, const GameSettingsForm& form, bool rolesStand)
{
    // Starting from a copy keeps each setting that the form has no value for, and leaves `before`
    // intact should the write fail.
    GameSettings s = before;
    s.ManualDiceRolls = flag(form.ManualDiceRolls);
    s.ComputerMgrAutoClick = flag(form.ComputerMgrAutoClick);
    s.AuxChartsAutoClick = flag(form.AuxChartsAutoClick);
    s.PromptSpectatorMode = flag(form.PromptSpectatorMode);
    s.SoundWhenMsgReceived = flag(form.SoundWhenMsgReceived);
    s.GameSounds = flag(form.GameSounds);
    s.DiceRollSounds = flag(form.DiceRollSounds);
    s.BetweenInningsSounds = flag(form.BetweenInningsSounds);
    s.BetweeInnRandom = flag(form.BetweeInnRandom);
    s.DisplayChances = flag(form.DisplayChances);
    s.DisplayCompMgrChanges = flag(form.DisplayCompMgrChanges);
    s.QuickPlayMode = flag(form.QuickPlayMode);
    s.SaveBoxScore = flag(form.SaveBoxScore);
    s.SaveScoreSheet = flag(form.SaveScoreSheet);
    s.SaveStats = flag(form.SaveStats);
    if (!form.ResultsFormat.isEmpty())
        s.ResultsFormat = form.ResultsFormat;
    // One box sets two fields: showGameSettings reads GameAnimationLite, and UseReportColors is
    // kept equal to it.
    s.GameAnimationLite = flag(form.UseReportColors);
    s.UseReportColors = s.GameAnimationLite;
    s.ShowBanner = flag(form.Banner);
    // An empty optional means that no item was chosen, so the old delay stays. The listed values
    // end at MaxResultDelay, 10, and fit the narrower type.
    if (form.PlayResultDelay)
        s.PlayResultDelay = quint8(*form.PlayResultDelay);
    // When the roles do not stand, the copy keeps the standing roles and writeRow skips their
    // columns as well.
    if (rolesStand) {
        s.CompRoadMgrLineups = storedFlag(form.Roles.Visitor.Lineups);
        s.CompRoadMgrSubs = storedFlag(form.Roles.Visitor.Subs);
        s.CompRoadMgrGame = storedFlag(form.Roles.Visitor.Game);
        s.CompHomeMgrLineups = storedFlag(form.Roles.Home.Lineups);
        s.CompHomeMgrSubs = storedFlag(form.Roles.Home.Subs);
        s.CompHomeMgrGame = storedFlag(form.Roles.Home.Game);
    }
    s.UserGamePlaySounds = flag(form.UserGamePlaySounds);
    s.GameAnimation = flag(form.GameAnimation);
    s.BaseRunnerAnimation = flag(form.BaseRunnerAnimation);
    s.PitcherRestWarning = flag(form.PitcherRestWarning);
    s.PitcherBatterWarning = flag(form.PitcherBatterWarning);
    s.PlayByPlayResults = flag(form.PlayByPlayResults);
    s.PlayByPlayAndZOLTResults = flag(form.PlayByPlayAndZOLTResults);
    s.HideChartDuringGame = flag(form.HideChartDuringGame);
    if (form.InternetPauseTime)
        s.InternetPauseTime = quint8(*form.InternetPauseTime);
    // The table holds pointers to members, so one loop fills the back and text colour of each
    // sample.
    for (int i = 0; i < ColorSampleCount; ++i) {
        const ColorPair stored = storedColors(form.Colors[size_t(i)], ColorSample(i));
        s.*SettingsColorPairs[i].backMember = stored.back;
        s.*SettingsColorPairs[i].foreMember = stored.fore;
    }
    if (form.GameAniSpeed2)
        s.GameAniSpeed2 = *form.GameAniSpeed2;
    // The clamp keeps the index inside the three letters: -1, a list with nothing chosen, gives
    // "C", and 2 gives "R".
    s.DefaultChartType = QString(QLatin1Char(ChartTypeLetters[size_t(std::clamp(form.ChartType, 0, 2))]));
    s.InternetLocalPort = form.InternetLocalPort;
    s.AddressEchoUrl = form.AddressEchoUrl;
    if (form.ScoreBoardFontSize)
        s.ScoreBoardFontSize = qint16(*form.ScoreBoardFontSize);
    if (form.PlayByPlayFontSize)
        s.PlayByPlayFontSize = qint16(*form.PlayByPlayFontSize);
    if (form.ReportsFontSize)
        s.ReportsFontSize = qint16(*form.ReportsFontSize);
    if (!form.MainMenuImage.isEmpty())
        s.MainMenuImage = form.MainMenuImage;
    return s;
}

// Writes the flags, the values and the condensed box score as one unit. A DbError thrown on the
// way leaves the function before commit() is reached, and SaveGameSettings turns it into its
// result.
void writeRow(Database& common, const GameSettings& s, bool rolesStand, bool condensedBoxScore)
{
    Transaction transaction(common);
    auto rs = common.openTable(QStringLiteral("GameSettings"));
    // A missing row is an error; none is added in its place. Otherwise only the first row is
    // edited.
    if (rs.empty())
        throw DbError(DbErrorCode::NoCurrentRecord, QStringLiteral("The GameSettings row is missing."));
    rs.moveFirst();
    rs.edit();
    // The field table decides which flags are written here: those marked Always or Later on each
    // save, those marked Roles only when the roles stand. Flags with another use are passed over.
    // The columns get a bool, so -1 in memory becomes true.
    for (const auto& field : SettingsFlagFields)
        if (field.use == SettingsFlagUse::Always || field.use == SettingsFlagUse::Later
            || (field.use == SettingsFlagUse::Roles && rolesStand))
            rs.setField(QLatin1String(field.name), s.*field.member != 0);
    if (!s.MainMenuImage.isEmpty())
        rs.setField(QStringLiteral("MainMenuImage"), s.MainMenuImage);
    rs.setField(QStringLiteral("ResultsFormat"), s.ResultsFormat);
    rs.setField(QStringLiteral("DefaultChartType"), s.DefaultChartType);
    rs.setField(QStringLiteral("GameAniSpeed2"), s.GameAniSpeed2);
    rs.setField(QStringLiteral("PlayResultDelay"), int(s.PlayResultDelay));
    rs.setField(QStringLiteral("InternetPauseTime"), int(s.InternetPauseTime));
    for (const auto& colour : SettingsColorPairs) {
        rs.setField(QLatin1String(colour.back), s.*colour.backMember);
        rs.setField(QLatin1String(colour.fore), s.*colour.foreMember);
    }
    rs.setField(QStringLiteral("ScoreBoardFontSize"), int(s.ScoreBoardFontSize));
    rs.setField(QStringLiteral("PlayByPlayFontSize"), int(s.PlayByPlayFontSize));
    rs.setField(QStringLiteral("ReportsFontSize"), int(s.ReportsFontSize));
    rs.setField(QStringLiteral("InternetLocalPort"), s.InternetLocalPort);
    rs.setField(QStringLiteral("AddressEchoUrl"), s.AddressEchoUrl);
    // The banner flag is stored in FieldZ as 1 or 0, not as the -1 it has in memory.
    rs.setField(QStringLiteral("FieldZ"), s.ShowBanner != 0 ? 1 : 0);
    rs.update();
    // Its box is saved with the others, so that it is kept also when the program is closed by
    // its close box, which leaves the rest of the screen settings as they were.
    common.execute(QStringLiteral("UPDATE ScreenSettings SET CondensedBoxScore = ?"), {Value(condensedBoxScore)});
    // Must stay after both the row and the ScreenSettings update, so that the two tables change
    // together.
    transaction.commit();
}

} // namespace

std::optional<DbError> SaveGameSettings(Program& program, const GameSettingsForm& form, bool gameUnderWay)
{
    // Either side of an internet game counts, host or guest.
    const bool internet = program.app.InternetGuest || program.app.InternetHost;
    const bool rolesStand = !internet && !gameUnderWay;
    // Worked out beforehand and kept aside: the row is written from it, and memory takes the same
    // values afterwards.
    const GameSettings next = settingsAfter(program.settings, form, rolesStand);
    try {
        writeRow(*program.CommonDb, next, rolesStand, form.CondensedBoxScore);
    } catch (const DbError& error) {
        // Returning here leaves program as it was. Only a DbError is turned into a result; any
        // other exception goes on to the caller.
        return error;
    }
    // Reached only once the transaction is committed, so memory never runs ahead of the database.
    program.settings = next;
    program.screens.CondensedBoxScore = flag(form.CondensedBoxScore);
    // Completes the three cases for the roles: no game and no internet play changes the standing
    // roles, a game outside internet play changes only that game's roles, and internet play
    // changes neither.
    if (gameUnderWay && !internet)
        program.game.Roles = form.Roles;
    return std::nullopt;
}

std::optional<QString> checkAddressEchoUrl(const QString& text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return std::nullopt;
    // Strict parsing reports a malformed address as invalid, where the tolerant mode would try to
    // repair it.
    const QUrl url(trimmed, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (trimmed.size() > 255 || !url.isValid() || url.host().isEmpty()
        || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return QStringLiteral("Address Echo Page must be empty or an http:// or https:// address");
    return std::nullopt;
}

PortEntry checkInternetPort(const QString& text)
{
    bool numeric = false;
    // The C locale makes the reading independent of the user's regional settings: the decimal sign
    // is a point everywhere.
    const double value = QLocale::c().toDouble(text.trimmed(), &numeric);
    if (!numeric)
        return {std::nullopt, QStringLiteral("Internet Local Port must be numeric")};
    // Only a whole number within a port's range is converted: "inf" and "1e30" read as numbers too.
    if (value != std::floor(value) || value < 0 || value > 65535 || !internetPortAllowed(qint64(value)))
        return {std::nullopt, QStringLiteral("Internet Local Port must be between 1024 and 65534")};
    return {qint32(value), QString()};
}
