// A correct solution of the guessing example: halves the range each time.
#include <cstdio>
#include <cstring>

int main() {
    int n = 0;
    if (std::scanf("%d", &n) != 1) return 1;
    int low = 1, high = n;
    char reply[16] = "";
    while (low <= high) {
        int guess = low + (high - low) / 2;
        std::printf("%d\n", guess);
        std::fflush(stdout);  // the interactor waits for the line
        if (std::scanf("%15s", reply) != 1 || std::strcmp(reply, "correct") == 0) return 0;
        if (std::strcmp(reply, "higher") == 0) low = guess + 1;
        else high = guess - 1;
    }
    return 0;
}
