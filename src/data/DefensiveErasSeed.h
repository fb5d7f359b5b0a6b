// Making sure the common database has its DefensiveEras table.
#pragma once

#include <QString>

struct Program;

enum class ErasTableOutcome {
    Existed, // the table was there; nothing was read or changed
    Created, // the table was created and filled from the eras file
    NotSeeded, // the eras file is missing or malformed; no table was created
    Failed, // a database error; reported through the error log
};

struct [[nodiscard]] ErasTableResult {
    ErasTableOutcome outcome = ErasTableOutcome::Existed;
    int rows = 0; // rows stored when created
    QString error; // why it was not created
};

// When the common database lacks DefensiveEras, creates it and stores one row per record of
// "DefensiveEras.txt" in DATA08, in file order, all in one transaction: the table appears whole
// or not at all. A table that exists, even an empty one, is left alone. An error other than the
// table being missing stops here: it is reported through WriteErrorLog and nothing is created.
ErasTableResult CreateDefensiveErasTable(Program& program);
