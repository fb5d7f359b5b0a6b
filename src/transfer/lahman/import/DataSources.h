// The "Data sources.txt" of a season built from a Lahman database: what it was built from, how
// the program made its charts, and the licence and attribution the data ask for.
#pragma once

#include <QList>
#include <QString>

struct DataSourcesFacts {
    QString seasonName;
    QList<int> years; // the years of its clubs
    QString lahmanSource; // the Lahman database as the user named it (a folder or a file); may be empty
    QString gameLog; // the Retrosheet game log its schedule came from; empty when none
};

// The file's text. The Lahman attribution and licence always; the Retrosheet notice, word for
// word, when a game log gave the schedule.
QString seasonDataSources(const DataSourcesFacts& facts);

// The Lahman database as the file names it: a CSV folder by the folder's name, another source by
// its file name (never the whole path).
QString lahmanSourceName(const QString& chosenFile);

// What two builds of one season share and where they differ, as the file tells it.
QString chartChancesNote();
