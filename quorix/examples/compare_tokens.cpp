// A ready-made checker: the contestant's output against the jury's answer,
// token by token.
//   compare_tokens <input-file> <output-file> <answer-file> [<report-file> [-appes]]
#include "quorix.h"

int main(int argc, char* argv[]) {
    setName("compares the output with the answer token by token");
    registerChecker(argc, argv);
    compareTokens();
}
