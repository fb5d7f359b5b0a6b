// The host's report pages for its guest, written by the report writers into the active season's
// folder ("Standings_To_InternetGuest.htm", ...) and read back as the texts that travel.
#pragma once

#include "net/startup/GuestReportPages.h"

#include <vector>

struct Program;

// The five pages of the host's season (or tournament), in their order; a page that could not be
// written is left out, and the start-up goes on without it. Raises DbError when the season's
// database fails.
std::vector<HostReportPage> writeHostReportPages(Program& program);
