// The services of a running program: real message boxes, file dialogs, desktop, sound, clock
// and dice.
#pragma once

#include "program/Services.h"

Services realServices();
