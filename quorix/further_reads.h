// Further reads of InStream: 64-bit integers, reals, whole lines.
#pragma once

#include "verdicts.h"
