// Headers compiled once for every test file: the windows' own, the test framework, and the printer
// that shows a QString in a failure as its text. Every test file sees the printer, so every one
// prints QStrings alike.
#pragma once

#include "pch/pch.h"

#include "support/QStringPrinting.h"

#include <gtest/gtest.h>
