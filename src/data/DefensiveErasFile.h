// Reading "DefensiveEras.txt", the seed of the DefensiveEras table.
#pragma once

#include "platform/db/Value.h"

#include <QString>

#include <vector>

struct DefensiveErasFile {
    std::vector<std::vector<Value>> records; // each the 254 values of one row, in field order
    QString error; // empty when the whole file was read
};

// Reads the records of the eras file: items separated by commas or line ends, numbers in
// decimal, texts in double quotes; every 254 items make one record, whatever the lines. Each item
// is checked against its field (a whole number that fits, a text of at most the field's size),
// and an empty value text becomes one blank. A file that cannot be read, holds no record, ends inside a record or
// holds an item that does not fit gives no records and says why.
DefensiveErasFile readDefensiveErasFile(const QString& path);
