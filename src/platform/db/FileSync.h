// Whether the databases this process opens wait for their writes to reach the disk.
#pragma once

// On by default. Test programs turn it off before they open anything: their databases are
// temporary, and waiting for the disk is most of their running time.
void setDatabaseFileSync(bool on);
bool databaseFileSync();
