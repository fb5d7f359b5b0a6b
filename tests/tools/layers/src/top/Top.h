#pragma once
#include "../middle/Middle.h"
#include "ground/Ground.h"
#include "middle/Middle.h"
