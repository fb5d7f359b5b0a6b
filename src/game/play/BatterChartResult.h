// Settling a throw on the batter's chart, where the park, year and pitcher words of the pitcher's
// throw change hits into other hits, and on the walk/strikeout sub-chart.
#pragma once

#include <QString>

class GameEngine;
class ResultNarratives;

// The hit a green batter's cell gives under the throw's words, first match: a home run reduced
// by any word is a "1+", increased by any word a "HR"; a double reduced by the park or year is
// a "1+", a single increased to a double "2"; a triple reduced "1+"; a single or double increased
// to a triple "3"; otherwise the cell's text. Sets the narratives of the words that changed it.
QString modifiedHit(const QString& cellText, const QString& parkWord, const QString& yearWord,
    const QString& pitcherWord, ResultNarratives& narratives);

void SettleBatterChart(GameEngine& engine);
// Shows, narrates and closes a settled batter's-chart play (unless another machine's decision is
// awaited), then puts up the next sheet.
void CloseBatterChartPlay(GameEngine& engine, const ResultNarratives& narratives);
// A chart number below the batter's value (40 for an empty value) lets the walk or strikeout
// stand; any other puts the batter's chart in force for a swing.
void SettleWalkStrikeoutChart(GameEngine& engine);
