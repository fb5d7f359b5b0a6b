// The game-play settings as the window shows them.
#include "settings/game/GameSettingsForm.h"

#include "platform/ui/Palette.h"
#include "program/Program.h"

#include <algorithm>

namespace {

// Both limits are allowed values. A number outside them becomes an empty optional, so the window's
// list has no chosen item and settingsAfter leaves the stored value alone: with limits 0 and 10, a
// delay of 10 is shown and one of 11 gives nullopt.
std::optional<int> inRange(int value, int low, int high)
{
    if (value < low || value > high)
        return std::nullopt;
    return value;
}

// The pair is taken or replaced as a whole, never half by half. Back 0 with fore 255 is shown as
// {0, 255}, since one value is above 0; 0 with 0 gives the built-in pair.
ColorPair shownColors(qint32 back, qint32 fore, ColorSample sample)
{
    if (back > 0 || fore > 0)
        return {back, fore};
    return builtInColors(sample);
}

} // namespace

// The numbers are 0x00BBGGRR, so 16711680 (0xFF0000) is pure blue text. Showing and saving both
// rely on this table: a sample stored as 0 and 0 takes its colours from here, so changing a number
// also changes what those settings show.
ColorPair builtInColors(ColorSample sample)
{
    constexpr qint32 White = Palette::White;
    switch (sample) {
    case ColorSample::ScoreBoard:
        return {15392, White};
    case ColorSample::PlayByPlay:
        return {4475136, White};
    case ColorSample::ReportGrids:
        return {16192, White};
    case ColorSample::MainGrids:
        return {35936, 16711680};
    }
    // Reached only with a value that is none of the four enumerators.
    return {};
}

GameSettingsForm showGameSettings(const Program& program, bool gameUnderWay)
{
    const GameSettings& s = program.settings;
    GameSettingsForm form;
    // Flags count as on for any nonzero value. The save stores -1 for on, so a test against 1
    // would show every saved box as off.
    form.ManualDiceRolls = s.ManualDiceRolls != 0;
    form.ComputerMgrAutoClick = s.ComputerMgrAutoClick != 0;
    form.AuxChartsAutoClick = s.AuxChartsAutoClick != 0;
    form.PromptSpectatorMode = s.PromptSpectatorMode != 0;
    form.SoundWhenMsgReceived = s.SoundWhenMsgReceived != 0;
    form.GameSounds = s.GameSounds != 0;
    form.UserGamePlaySounds = s.UserGamePlaySounds != 0;
    form.DiceRollSounds = s.DiceRollSounds != 0;
    form.BetweenInningsSounds = s.BetweenInningsSounds != 0;
    form.BetweeInnRandom = s.BetweeInnRandom != 0;
    form.DisplayChances = s.DisplayChances != 0;
    form.DisplayCompMgrChanges = s.DisplayCompMgrChanges != 0;
    form.QuickPlayMode = s.QuickPlayMode != 0;
    form.SaveBoxScore = s.SaveBoxScore != 0;
    form.SaveScoreSheet = s.SaveScoreSheet != 0;
    form.SaveStats = s.SaveStats != 0;
    form.GameAnimation = s.GameAnimation != 0;
    form.BaseRunnerAnimation = s.BaseRunnerAnimation != 0;
    form.PitcherRestWarning = s.PitcherRestWarning != 0;
    form.PitcherBatterWarning = s.PitcherBatterWarning != 0;
    form.PlayByPlayResults = s.PlayByPlayResults != 0;
    form.PlayByPlayAndZOLTResults = s.PlayByPlayAndZOLTResults != 0;
    form.HideChartDuringGame = s.HideChartDuringGame != 0;
    // The one box kept with the screen settings; SaveGameSettings writes it back to
    // program.screens.
    form.CondensedBoxScore = program.screens.CondensedBoxScore != 0;
    form.UseReportColors = s.GameAnimationLite != 0;
    form.Banner = s.ShowBanner != 0;

    // Any other stored text leaves the form's format empty, and the save then keeps that text.
    if (s.ResultsFormat == QLatin1String("X") || s.ResultsFormat == QLatin1String("H")
        || s.ResultsFormat == QLatin1String("T"))
        form.ResultsFormat = s.ResultsFormat;
    form.Roles = gameUnderWay
        ? program.game.Roles
        : ManagerRoles{{s.CompRoadMgrLineups != 0, s.CompRoadMgrSubs != 0, s.CompRoadMgrGame != 0},
            {s.CompHomeMgrLineups != 0, s.CompHomeMgrSubs != 0, s.CompHomeMgrGame != 0}};
    // The order must follow ColorSample, because the save turns the array index back into a
    // sample.
    form.Colors = {shownColors(s.ScoreBoardBackColor, s.ScoreBoardForeColor, ColorSample::ScoreBoard),
        shownColors(s.PlayByPlayBackColor, s.PlayByPlayForeColor, ColorSample::PlayByPlay),
        shownColors(s.ReportGridsBackColor, s.ReportGridsForeColor, ColorSample::ReportGrids),
        shownColors(s.MainGridsBackColor, s.MainGridsForeColor, ColorSample::MainGrids)};
    // An empty setting becomes a space, which is not among the letters. Not found means index 0,
    // so "R" gives 2 while "" or "r" gives 0, and the next save stores "C" for those.
    const auto letter = std::find(ChartTypeLetters.begin(), ChartTypeLetters.end(),
        s.DefaultChartType.isEmpty() ? ' ' : s.DefaultChartType.at(0).toLatin1());
    form.ChartType = letter == ChartTypeLetters.end() ? 0 : int(letter - ChartTypeLetters.begin());

    form.PlayResultDelay = inRange(s.PlayResultDelay, 0, MaxResultDelay);
    form.InternetPauseTime = inRange(s.InternetPauseTime, 0, MaxOpponentWait);
    // Compared exactly: 1.33 is found, while 1.3 leaves the speed without a choice.
    if (std::find(AnimationSpeeds.begin(), AnimationSpeeds.end(), s.GameAniSpeed2) != AnimationSpeeds.end())
        form.GameAniSpeed2 = s.GameAniSpeed2;
    // The score board has the lower upper limit: a stored 12 is shown for the other two sizes but
    // not here.
    form.ScoreBoardFontSize = inRange(s.ScoreBoardFontSize, MinFontSize, MaxScoreBoardFontSize);
    form.PlayByPlayFontSize = inRange(s.PlayByPlayFontSize, MinFontSize, MaxFontSize);
    form.ReportsFontSize = inRange(s.ReportsFontSize, MinFontSize, MaxFontSize);

    form.InternetLocalPort = s.InternetLocalPort;
    form.AddressEchoUrl = s.AddressEchoUrl;
    form.MainMenuImage = s.MainMenuImage;
    return form;
}
