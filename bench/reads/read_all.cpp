// Reads n and then n integers into a vector in one call, as a validator does.
#include "quorix.h"

int main() {
    registerValidation();
    int n = inputStream.readInt(1, 1000000, "n");
    inputStream.readEoln();
    std::vector<int> a = inputStream.readInts(n, -1000000000, 1000000000, "a");
    inputStream.readEoln();
    inputStream.readEof();
    return a.empty() ? 1 : 0;
}
