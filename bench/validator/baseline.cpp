// The validator's baseline: reads all of standard input and counts its line ends.
#include <cstdio>

int main() {
    static char buffer[1 << 16];
    long lines = 0;
    std::size_t got;
    while ((got = std::fread(buffer, 1, sizeof buffer, stdin)) > 0)
        for (std::size_t i = 0; i < got; ++i) lines += buffer[i] == '\n';
    std::printf("%ld\n", lines);
    return 0;
}
