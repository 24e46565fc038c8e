// The interactor of an example interactive problem: guess a number. The test
// is a line "n x" (1 <= x <= n <= 1000000). The interactor tells the solution
// n; the solution then guesses, one number per line, and hears "higher",
// "lower" or "correct" after each guess. At most 20 guesses are allowed.
//   guess_interactor <input-file> [<report-file>]   (started by interact)
#include "quorix.h"

#include <cstdio>

int main(int argc, char* argv[]) {
    registerInteraction(argc, argv);
    int n = inputStream.readInt(1, 1000000, "n");
    int x = inputStream.readInt(1, n, "x");
    std::printf("%d\n", n);  // standard output goes to the solution, a line at a time
    for (int guesses = 1;; ++guesses) {
        int guess = outputStream.readInt(1, n, "guess");
        if (guess == x) {
            std::printf("correct\n");
            quitf(_ok, "%d found in %d guesses", x, guesses);
        }
        if (guesses == 20) quitf(_wa, "20 guesses, and %d not found", x);
        std::printf(guess < x ? "higher\n" : "lower\n");
    }
}
