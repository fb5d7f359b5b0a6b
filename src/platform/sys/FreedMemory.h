// Memory the program freed handed back to the system.
#pragma once

// After a large piece of work (a season's build), the allocator keeps the memory the work freed
// for later use; this gives what it can of it back, so that the program's resident size falls to
// what it holds.
void giveBackFreedMemory();
