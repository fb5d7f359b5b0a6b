// What the result writers read of a finished game, gathered once: the game itself, the game's
// set-up, the look chosen for the files, the logos and the playing time.
#pragma once

#include "game/writers/ResultNames.h"
#include "reports/kit/ReportColors.h"

#include <QDate>
#include <QString>

#include <cstdint>

struct GameOverOptions;
struct GameSettings;
struct GameState;
struct Program;

// The look of the files. Colours are colour numbers (0x00BBGGRR).
struct ResultLook {
    bool colours = false; // pages and sheets in the report colours
    std::uint32_t backColor = 0;
    std::uint32_t foreColor = 0;
    bool logos = false;
    bool condensed = false; // the HTML and text box scores' condensed layout

    ReportColours reportColours() const { return {backColor, foreColor}; }
};

// The report colours when the options ask for them: the game settings' pair, or 16192 and white
// when both are 0.
ResultLook resultLookOf(const GameOverOptions& options, const GameSettings& settings);

struct ResultGame {
    const GameState* game = nullptr; // both sides' line scores, box lines, records; the score sheet
    bool exhibition = false;
    bool internetGuest = false;
    bool useDH = false;
    bool tourneyMode = false;
    QString seriesStatusText; // a tournament game's series standing
    QDate gameDate;
    QDate today;
    int playTimeHours = 0;
    int playTimeMinutes = 0;
    int playTimeSeconds = 0;
    ResultLook look;
    ResultLogos logos;

    // Averages, earned run averages, records and the notes: not for an exhibition game nor on the
    // internet guest's copy.
    bool withSeasonFigures() const { return !exhibition && !internetGuest; }
    // The date the files show: today for an exhibition game, else the game's, as "mm/dd/yyyy".
    QString dateText() const;
};

// The result game of program.game with the game-over options and playing time of
// program.gameOver, the logos copied and today's date. On the internet guest's copy the series
// standing is the one the host sent, whatever the guest's own season is.
ResultGame resultGameOf(
    const Program& program, const ResultLogos& logos, const QDate& today, const QString& seriesStatusText = {});
