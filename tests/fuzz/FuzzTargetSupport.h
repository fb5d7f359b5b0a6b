// What the libFuzzer targets over the program's copies share: the application object, made as the
// tests' main makes it (headless, silent, the database files not synced), and the finding.
#pragma once

#include <QStringList>

// Makes the application object once, before the first input; later calls do nothing.
void startFuzzApplication();

// Ends the run as a finding when the entry reported broken properties, printed first.
void reportFaults(const char* target, const QStringList& faults);
