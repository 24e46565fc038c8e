// The second file of the shared-globals program (see shared_globals_main.cpp).
#include "quorix.h"
#include "shared_globals.h"

SeenGlobals seenFromOtherFile() {
    SeenGlobals seen = {&inputStream, &outputStream, &answerStream, &rnd, &checkerTitle};
    return seen;
}

long long drawInOtherFile() { return rnd.nextBits(); }

int readIntInOtherFile() { return inputStream.readInt(); }
