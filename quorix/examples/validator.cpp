// An example validator for the made-up problem of the example checker: a line
// with n (1 <= n <= 1000), then a line of n integers in [-1000, 1000] separated
// by single spaces, CR LF after each line, nothing after the last.
//   example_validator < test
#include "quorix.h"

int main() {
    registerValidation();  // standard input, strict: every byte of the layout counts
    int n = inputStream.readInt(1, 1000, "n");
    inputStream.readEoln();
    for (int i = 0; i < n; ++i) {
        if (i > 0) inputStream.readSpace();
        inputStream.readInt(-1000, 1000, "a_i");
    }
    inputStream.readEoln();
    inputStream.readEof();
    return 0;  // accepted: no output, exit code 0
}
