#pragma once
#include "Beside.h"
#include "ground/Ground.h"
