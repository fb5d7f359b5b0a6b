// The events of the play-by-play narrative: each key with the way its sentence joins the text and
// the routine that words it.
#pragma once

#include <QString>
#include <QStringView>

#include <optional>
#include <span>

struct NarrativeContext;

// How a sentence joins the text: it replaces it, follows a line break, follows a line break and
// a separator line, follows on the same line, or follows one blank.
enum class NarrativeJoin { New, Line, Separated, Same, Blank };

// Words the sentence of an event; nothing at all (not even the join) when the event adds nothing
// in the play's state, an empty text when it leaves only its join.
using NarrativeWriter = std::optional<QString> (*)(NarrativeContext&);

struct NarrativeEvent {
    const char* key;
    NarrativeJoin join;
    NarrativeWriter write;
};

// Every event that writes text, in the order of the families: pitch and pitcher, balls in play,
// errors, modifiers, bunts, steals, manager decisions, injuries, runs, innings, lineup changes.
std::span<const NarrativeEvent> narrativeEvents();
// The event of a key (keys match exactly); null for "Done" and any key no event has.
const NarrativeEvent* findNarrativeEvent(QStringView key);
