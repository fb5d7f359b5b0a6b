// The whole content of a database as text, to tell that nothing in it changed.
#pragma once

#include <QString>

class Database;

// Every table in name order with its definition and its rows in rowid order.
QString dumpDatabase(Database& db);
