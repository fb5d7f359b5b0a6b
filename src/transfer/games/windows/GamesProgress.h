// What the export and import windows show while they work through the chosen games: the window
// disabled under a wait cursor, a progress window over the games, and the list's current row on
// the game at work.
#pragma once

#include <QListWidget>
#include <QString>

#include <memory>
#include <vector>

class frmProgress;

class GamesProgress {
public:
    GamesProgress(QWidget& window, QListWidget& list, const QString& title, std::vector<int> gameIds);
    ~GamesProgress();
    GamesProgress(const GamesProgress&) = delete;
    GamesProgress& operator=(const GamesProgress&) = delete;

    // `done` games are through; while games remain, the list marks the next and `text` shows.
    void showGame(int done, const QString& text);
    void showText(const QString& text);
    // Closes the progress window and gives the window back; the destructor does it otherwise.
    void finish();

private:
    QWidget& window_;
    QListWidget& list_;
    std::vector<int> gameIds_;
    std::unique_ptr<frmProgress> progress_;
};

// The GameIDs of the games, in order.
template <class Entry> std::vector<int> gameIdsOf(const std::vector<Entry>& games)
{
    std::vector<int> ids;
    ids.reserve(games.size());
    for (const Entry& game : games)
        ids.push_back(game.GameID);
    return ids;
}

// The games whose rows the list has selected; the list holds one row for each game, in order.
template <class Entry> std::vector<Entry> selectedGames(const QListWidget& list, const std::vector<Entry>& games)
{
    std::vector<Entry> chosen;
    for (int row = 0; row < list.count(); ++row)
        if (list.item(row)->isSelected())
            chosen.push_back(games[std::size_t(row)]);
    return chosen;
}

void selectAllGames(QListWidget& list, bool selected);
