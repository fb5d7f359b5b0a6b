// The seed corpus of the fuzz tests: the files of one folder of tests/net/corpus, by name.
#pragma once

#include <QByteArray>
#include <QString>

#include <map>

std::map<QString, QByteArray> readFuzzCorpus(const QString& folder);
