// The benchmark's floor: reads "velmora.in" whole and writes m letters and
// CR LF to "velmora.out", with no method and no checks.
#include <cstdio>
#include <cstdlib>
#include <string>

int main() {
    std::FILE* in = std::fopen("velmora.in", "rb");
    if (!in) return 2;
    std::string text;
    char block[1 << 16];
    for (size_t got; (got = std::fread(block, 1, sizeof block, in)) > 0;) text.append(block, got);
    std::fclose(in);
    long n = 0, m = 0;
    if (std::sscanf(text.c_str(), "%ld %ld", &n, &m) != 2 || m < 0) return 3;
    std::string letters(static_cast<size_t>(m), 'M');
    for (long i = 1; i < m; i += 2) letters[static_cast<size_t>(i)] = 'W';
    letters += "\r\n";
    std::FILE* out = std::fopen("velmora.out", "wb");
    if (!out) return 2;
    std::fwrite(letters.data(), 1, letters.size(), out);
    return std::fclose(out) == 0 ? 0 : 1;
}
