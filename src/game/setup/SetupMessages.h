// The titles and side prefixes of the game set-up's messages, and the two kinds of box it shows.
#pragma once

#include "game/seams/Prompter.h"
#include "state/game/Side.h"

#include <QString>

inline const QString ChoosePitchersTitle = QStringLiteral("Choose Pitchers and Lineups");
inline const QString ComputerManagerLineupsTitle = QStringLiteral("Computer Manager Lineups");
inline const QString ComputerManagerTitle = QStringLiteral("Computer Manager");
inline const QString PreGameLineupsTitle = QStringLiteral("Pre-Game Lineups");
inline const QString NoAvailablePitchersTitle = QStringLiteral("No Available Pitchers");

// "Visitor Lineups - " or "Home Lineups - ".
inline QString lineupsPrefix(Side side)
{
    return side == Side::Visitor ? QStringLiteral("Visitor Lineups - ") : QStringLiteral("Home Lineups - ");
}

// An exclamation box with OK, black on red.
inline Prompt refusalPrompt(const QString& id, const QString& text, const QString& title)
{
    return Prompt{id, text, title, PromptButtons::OK, PromptTone::Refusal};
}

// A Yes/No question, blue on dark orange.
inline Prompt questionPrompt(const QString& id, const QString& text, const QString& title)
{
    return Prompt{id, text, title, PromptButtons::YesNo, PromptTone::Question};
}
