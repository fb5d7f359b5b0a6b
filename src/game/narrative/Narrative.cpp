// The play-by-play narrative: each event's sentence joined to the text of the play.
#include "game/narrative/Narrative.h"

#include "game/codes/TextCode.h"
#include "game/engine/GameEngine.h"
#include "game/narrative/NarrativeContext.h"
#include "game/narrative/NarrativeTable.h"
#include "program/Program.h"
#include "state/game/GameState.h"

namespace {

// Turns the event key in game.pbp into a sentence and adds it to the text of the play.
// PlayByPlayResults checks whether narration is silenced, finds the event, has its writer word it
// from a fresh NarrativeContext, and passes the view just the part added. The text grows from
// event to event until one joins as New and replaces it.
constexpr int SeparatorBeside = 54; // asterisks with the charts shown beside the narrative
constexpr int SeparatorAlone = 62;

bool silenced(const GameState& game, const GameSettings& settings)
{
    const QString& event = game.pbp.PlayByPlayEvent;
    if (game.Modes.QuickPlayStopReached || event == TextCode("Done")
        || (event == TextCode("BuntMiss") && game.play.SheetCode == ChartSheet::Pitcher))
        return true;
    // Tested after the stops above, so the flag overrides the settings and quick play but cannot
    // bring back "Done" or a stopped game.
    if (game.pbp.NarrateUnattended)
        return false;
    return (settings.PlayByPlayResults == 0 && settings.ChartMode != 0) || game.Modes.QuickPlayActive;
}

QString joinText(NarrativeJoin join, const GameSettings& settings)
{
    switch (join) {
    // Neither adds text; they differ in PlayByPlayResults, which replaces the text for New and
    // appends for Same.
    case NarrativeJoin::New:
    case NarrativeJoin::Same:
        return {};
    case NarrativeJoin::Line:
        return QLatin1String(LineBreak);
    case NarrativeJoin::Separated:
        return LineBreak
            + QString(settings.PlayByPlayAndZOLTResults != 0 ? SeparatorBeside : SeparatorAlone, QLatin1Char('*'))
            + LineBreak;
    case NarrativeJoin::Blank:
        return QStringLiteral(" ");
    }
    return {};
}

} // namespace

void PlayByPlayResults(GameEngine& engine)
{
    GameState& game = engine.game();
    const Program& program = engine.program();
    if (silenced(game, program.settings))
        return;
    QString appended;
    if (const NarrativeEvent* event = findNarrativeEvent(game.pbp.PlayByPlayEvent)) {
        NarrativeContext context(game, program, event->join);
        if (const std::optional<QString> sentence = event->write(context)) {
            // The join is read from the context after the writer has run, because a writer may
            // change it, as pitcherResult does for a balk. An empty sentence still gets its join
            // text; a missing one adds nothing.
            appended = joinText(context.join, program.settings) + *sentence;
            if (context.join == NarrativeJoin::New)
                game.pbp.PlayByPlayText = appended;
            else
                game.pbp.PlayByPlayText += appended;
        }
    }
    engine.seams().view->narrative(appended);
}

void Narrate(GameEngine& engine, const char* key)
{
    engine.game().pbp.PlayByPlayEvent = textOf(QLatin1StringView(key));
    PlayByPlayResults(engine);
}
