// The program's services for a tool run from a terminal: messages go to the error stream, no
// window, sound or browser is ever opened.
#pragma once

#include "program/Services.h"

Services consoleServices();
