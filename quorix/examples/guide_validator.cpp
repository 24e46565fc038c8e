// The guide's validator: reads of many values. The test is a line with n
// (1 <= n <= 1000), a line of n integers in [-1000, 1000] and a line of n
// words of 1 to 10 small letters, single spaces, CR LF after each line.
//   guide_validator < test
#include "quorix.h"

#include <vector>

int main() {
    registerValidation();
    int n = inputStream.readInt(1, 1000, "n");
    inputStream.readEoln();
    std::vector<int> a = inputStream.readInts(n, -1000, 1000, "a");  // "a[3]" in a message is the third
    inputStream.readEoln();
    std::vector<std::string> words = inputStream.readTokens(n, "[a-z]{1,10}", "w");
    inputStream.readEoln();
    inputStream.readEof();
    return 0;
}
