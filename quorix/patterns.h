// Patterns: a small language that describes tokens and lines, for checking
// what is read and for generating random strings of a given form.
#pragma once

#include "random.h"
#include "streams.h"
