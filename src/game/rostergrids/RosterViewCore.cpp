// The views by kind, their tabs and the default view.
#include "game/rostergrids/RosterViewCore.h"

// Routes each view kind to its builder and derives a window's opening view and its tab captions.
// Nothing is kept between calls, so results depend on the arguments alone. The pitchers'
// statistics are built after the switch, which gives the function a return on every path.
RosterView buildRosterView(RosterViewKind kind, const RosterViewInput& input, const RosterProfile& profile)
{
    switch (kind) {
    case RosterViewKind::BatterChart:
        return buildBatterChart(input, profile);
    case RosterViewKind::BatterProb:
        return buildBatterProb(input, profile);
    case RosterViewKind::BatterStats:
        return buildBatterStats(input, profile);
    case RosterViewKind::PitcherChart:
        return buildPitcherChart(input, profile);
    case RosterViewKind::PitcherProb:
        return buildPitcherProb(input, profile);
    case RosterViewKind::PitcherStats:
        break;
    }
    return buildPitcherStats(input, profile);
}

RosterViewKind defaultRosterView(const QString& DefaultChartType, bool batters)
{
    if (DefaultChartType == QLatin1String("P"))
        return batters ? RosterViewKind::BatterProb : RosterViewKind::PitcherProb;
    if (DefaultChartType == QLatin1String("R"))
        return batters ? RosterViewKind::BatterStats : RosterViewKind::PitcherStats;
    return batters ? RosterViewKind::BatterChart : RosterViewKind::PitcherChart;
}

QString rosterTabCaption(RosterViewKind kind, const RosterProfile& profile)
{
    // Indexed by the enum's value, so the order must stay that of RosterViewKind: value 2 gives
    // "Batter Computer Stats".
    static const char* const captions[] = {"Batter Chart", "Batter Probabilities", "Batter Computer Stats",
        "Pitcher Chart", "Pitcher Probabilities", "Pitcher Computer Stats"};
    QString caption = QString::fromLatin1(captions[int(kind)]);
    // The removed text includes its trailing space, so "Pitcher Computer Stats" becomes "Pitcher
    // Stats" with a single gap.
    if (!profile.computerStatsCaptions)
        caption.remove(QStringLiteral("Computer "));
    return caption;
}
