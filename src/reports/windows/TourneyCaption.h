// The caption's end in a report window the tournament window opened.
#pragma once

#include "reports/kit/ReportSource.h"

#include <QString>

// " (Post Season)" for a post season ("P"), " (Tournament)" for a tournament ("T" or "D"), and
// nothing for the season or another tournament type.
QString tourneyCaptionSuffix(Source source, const QString& tourneyType);
