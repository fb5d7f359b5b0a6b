// The teams a report window offers in its team list: "Full Name (CODE)" in stored order.
#pragma once

#include "reports/kit/ReportSource.h"

#include <QString>

#include <vector>

class Database;

struct ReportTeamChoice {
    qint32 teamIdx = 0;
    QString teamId; // as stored, blanks kept
    QString caption;
};

std::vector<ReportTeamChoice> reportTeamChoices(Database& db, Source source);
