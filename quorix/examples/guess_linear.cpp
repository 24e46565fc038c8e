// A wrong solution of the guessing example: tries 1, 2, 3, ... and runs out
// of guesses for any number above 20.
#include <cstdio>
#include <cstring>

int main() {
    int n = 0;
    if (std::scanf("%d", &n) != 1) return 1;
    char reply[16] = "";
    for (int guess = 1; guess <= n; ++guess) {
        std::printf("%d\n", guess);
        std::fflush(stdout);
        if (std::scanf("%15s", reply) != 1 || std::strcmp(reply, "correct") == 0) return 0;
    }
    return 0;
}
