// A saved-game file between two clubs, as small as the reader takes: for tests that care about
// whose game a file is, not about the game in it.
#pragma once

#include <QByteArray>
#include <QString>

QByteArray clubsSavedGame(
    qint32 visitors, const QString& visitorsId, qint32 home, const QString& homeId, qint32 gameId = 0);
