// The main menu's command table: each row of the five command grids, what it needs and which
// window it opens, and the shared flags it sets first.
#pragma once

#include <QString>

#include <vector>

struct Program;

enum class MenuGrid { GamePlay, Leagues, Charts, Settings, Reports };

// What happens to the main window while the opened window is open.
enum class WhileOpen { Disabled, Hidden };

struct MenuCommand {
    MenuGrid grid;
    int row;
    QString caption; // empty for the rows whose caption follows the tournament mode
    QString refusalTitle; // the title of the refusal without an active season; empty: no refusal
    QString window; // the window it opens; empty for the outside web page
    WhileOpen main = WhileOpen::Disabled;
};

// Every command, grid by grid, rows in order.
const std::vector<MenuCommand>& mainMenuCommands();
// The command of a row; nullptr for a row without one.
const MenuCommand* findMenuCommand(MenuGrid grid, int row);

// The address the "Link to Lahman Database" row opens.
QString lahmanDatabaseAddress();

// Sets and clears the shared flags the row sets before its window opens, and closes the season
// database where the window works on the season files itself (the flag SeasonDbOpen stays set;
// that window activates the season again when it closes).
void prepareMenuCommand(Program& program, const MenuCommand& command);
// The flags a row clears once its window is open.
void finishMenuCommand(Program& program, const MenuCommand& command);
