// What the second file of the shared-globals program tells the first.
#pragma once

#include <string>

#include "quorix.h"

struct SeenGlobals {
    InStream* input;
    InStream* output;
    InStream* answer;
    random_t* generator;
    std::string* title;
};

SeenGlobals seenFromOtherFile();
long long drawInOtherFile();
int readIntInOtherFile();
