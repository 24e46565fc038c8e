// An example checker for a made-up problem: the test is a list of integers,
// the answer is their sum. It compares the contestant's sum with the jury's.
//   example_checker <input-file> <output-file> <answer-file> [<report-file> [-appes]]
//   example_checker --help
#include "quorix.h"

int main(int argc, char* argv[]) {
    setName("compares the sum of a list with the jury's answer");
    registerChecker(argc, argv);

    // The test input. A reading failure here is the test's fault: FAIL.
    int n = inputStream.readInt();
    long long sum = 0;
    for (int i = 0; i < n; ++i) sum += inputStream.readInt();

    // The jury's answer. A wrong one is the jury's fault: ensuref reports FAIL.
    int expected = answerStream.readInt();
    ensuref(expected == sum, "jury's answer is %d, but the numbers sum to %lld", expected, sum);

    // The contestant's output. A reading failure here is a presentation error;
    // anything left after the number when accepting turns the verdict into one too.
    int found = outputStream.readInt();
    if (found != expected) quitf(_wa, "expected %d, found %d", expected, found);
    quitf(_ok, "the sum of %d numbers is %d", n, expected);
}
