// A park saved by the editor is the park a game at its team's home plays in: its cells show under
// the pitcher's chart on the game screen.
#include "support/FixtureGame.h"
#include "support/GameFakes.h"

#include "game/windows/frmGame.h"
#include "platform/forms/CommandButton.h"
#include "program/Program.h"
#include "settings/parks/BallparkRecords.h"

#include <gtest/gtest.h>

// Writes a changed park to the common database, then plays a game until the pitcher's chart
// carries that park's row. The save comes before the game opens, so the screen can get the edited
// cells only by reading them from storage. The game is driven by presses of Play alone, with fakes
// answering its prompts.
TEST(ParkOnGameScreen, TheEditedParksCellsShowUnderThePitchersChart)
{
    FixtureGame fixture;
    Program& program = fixture.program();
    const std::int16_t homePark = 3;
    auto loaded = loadBallparkForEditor(*program.CommonDb, program.app.DataPath, homePark);
    ASSERT_TRUE(loaded.has_value());
    BallparkData park = loaded->park;
    park.ParkStadium = QStringLiteral("Edited Yard");
    park.ParkRoll.fill(QStringLiteral(" "));
    // Chart number n sits at index n - 9, so 24 is index 15 and 27 is 18. Grid columns below share
    // the offset; column 0 holds the row's label.
    park.ParkRoll[24 - 9] = QStringLiteral("HR");
    park.ParkRoll[27 - 9] = QStringLiteral("F");
    park.ParkRollColor[27 - 9] = 255;
    ASSERT_TRUE(SaveBallpark(*program.CommonDb, park, homePark).saved());
    program.rules.UseParkEffects = -1;

    FakeGameSeams fakes;
    ManagerRoles roles = ManagerRoles::all(false);
    roles.Home = {true, true, true};
    QPointer<frmGame> screen = fixture.open(roles, FakeGameSeams::make(fakes));
    ASSERT_TRUE(screen);
    fakes.prompter->answers.assign(100, PromptAnswer::No);

    const ActiveChart& chart = program.game.activeChart;
    bool seen = false;
    // The limit of 40 ends the test if the chart does not come up, and the QPointer turns null if
    // a press destroys the window.
    for (int presses = 0; presses < 40 && screen && !seen; ++presses) {
        const ChartCellGrid& grid = chart.grid();
        if (grid.rows() >= 3 && grid.text(2, 0).endsWith(QStringLiteral("Edited Yard Effect"))) {
            seen = true;
            EXPECT_EQ(grid.text(2, 24 - 9), "HR");
            EXPECT_EQ(grid.text(2, 27 - 9), "F");
            EXPECT_EQ(grid.text(2, 10 - 9), " ");
            break;
        }
        screen->cmdPlay->click();
    }
    EXPECT_TRUE(seen) << "the pitcher's chart came up with the park row";
    if (screen)
        delete screen.data();
}
