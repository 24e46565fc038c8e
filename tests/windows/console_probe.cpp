// Prints whether the library colours the verdict word where this program's
// standard output goes: "console" for a Windows console or a terminal, else
// "no console" (a pipe or a file, where the output holds the text alone).
#include <cstdio>

#include "quorix.h"

int main() {
    std::printf("%s\n", quorix_detail::stdoutIsConsole() ? "console" : "no console");
    return 0;
}
