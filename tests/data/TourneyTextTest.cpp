// The standing of a tournament series as the game's caption and the bracket show it.
#include "data/TourneyText.h"

#include "support/SeasonBuilder.h"
#include "support/TestDataFolder.h"

#include <gtest/gtest.h>

namespace {

// Checks the words for a series, first from plain numbers through tourneyText, then through
// GetTourneyText, which reads the wins and losses from the database. Rounds are named by their
// distance from the last: round 1 of 3 is the Quarter-Finals, round 1 of 4 the First Round. The
// part about the series and the round name drop out independently, so either can stand alone or
// both be absent.
TEST(TourneyText, StandingsAndRoundNames)
{
    struct Case {
        // games is the number of wins that take the series: 4 gives "Best of 7", as 2 * 4 - 1, and
        // a side with 4 wins has won. The winner's figure comes first, so 2 and 4 read "Owls Win
        // ... 4-2".
        int w, l, round, games, rounds;
        bool roundName;
        const char* text;
    };
    const Case cases[] = {
        {3, 2, 2, 4, 2, true, "Hawks lead Best of 7 Series 3-2 (Finals)"},
        {2, 4, 2, 4, 2, true, "Owls Win Best of 7 Series 4-2 (Finals)"},
        {4, 1, 2, 4, 2, true, "Hawks Win Best of 7 Series 4-1 (Finals)"},
        {1, 1, 1, 3, 3, true, "Best of 5 Series tied 1-1 (Quarter-Finals)"},
        {0, 0, 1, 2, 4, true, "Game 1 of a Best of 3 Series  (First Round)"},
        {0, 0, 1, 1, 1, true, "Game 1 of a 1 Game Series  (Finals)"},
        {1, 0, 1, 1, 1, true, "Hawks Win 1 Game Series 1-0 (Finals)"}, // one text for either side
        {0, 1, 1, 1, 1, true, "Owls Win 1 Game Series 1-0 (Finals)"},
        {1, 3, 1, 4, 4, true, "Owls lead Best of 7 Series 3-1 (First Round)"},
        {3, 2, 2, 4, 2, false, "Hawks lead Best of 7 Series 3-2"},
        {2, 1, 1, 6, 3, false, "Hawks lead Best of 2-1"}, // no length words for 6
        {2, 1, 1, 0, 3, false, "Hawks lead Best of 2-1"},
        {1, 1, 0, 4, 1, true, " (Finals)"}, // no series part outside rounds 1 to 4
        {1, 1, 5, 4, 4, true, ""},
        {0, 0, 3, 2, 2, true, "Game 1 of a Best of 3 Series "}, // round 3 of two has no name
        {0, 0, 4, 2, 3, true, "Game 1 of a Best of 3 Series "},
        {0, 0, 1, 2, 5, true, "Game 1 of a Best of 3 Series "},
    };
    for (const Case& c : cases) {
        const TourneyTextInput input{c.w, c.l, c.round, c.games, c.rounds, c.roundName, "Hawks", "Owls"};
        EXPECT_EQ(tourneyText(input), QString::fromLatin1(c.text)) << c.text;
    }
}

TEST(TourneyText, ReadsTheVisitorsPairOfTheGamesBracket)
{
    TestDataFolder folder;
    auto db = Database::open(folder.addSeason("Cup", true));
    SeasonBuilder season(*db);
    const qint32 hawks = season.addTeam("HAW", "Hawks");
    season.addTeam("OWL", "Owls");
    season.makeTournament({"HAW", "OWL"});
    // The two pairs differ, 1-0 and 2-1, so the text shows which one was read. The row belongs to
    // the visitors; nothing is set for the Owls.
    season.update("TourneyTeams", "TeamIdx", hawks, {{"Round2W", 1}, {"Round2L", 0}, {"LRound2W", 2}, {"LRound2L", 1}});

    TourneyGame game{hawks, 2, 3, true, 3, true, "Hawks", "Owls"};
    EXPECT_EQ(GetTourneyText(*db, game), "Hawks lead Best of 5 Series 2-1 (Semi-Finals)");
    // The same game now takes Round2W and Round2L in place of LRound2W and LRound2L.
    game.losersBracket = false;
    EXPECT_EQ(GetTourneyText(*db, game), "Hawks lead Best of 5 Series 1-0 (Semi-Finals)");

    game.visitorTeamIdx = 999; // no row: the caller warns
    EXPECT_EQ(GetTourneyText(*db, game), std::nullopt);
}

} // namespace
