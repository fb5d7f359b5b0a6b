// The rows of the 1985 season that the ratings and splits read, built from the shipped 1985
// Lahman files the way the Lahman import writes them, as far as these tests need: pitchers with
// more than 90 outs, other batters with more than 50 at-bats, their batting lines, fielding rows
// from the most games down (outfield rows split into LF, CF and RF by games), and the two
// leagues on the shipped 1985 year effects.
#pragma once

class Database;

void buildSeason1985(Database& season, Database& common);
