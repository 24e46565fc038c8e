// Reads of InStream checked against a pattern.
#pragma once

#include "patterns.h"
#include "verdicts.h"
