// A ready-made checker: the contestant's output against the jury's answer,
// as integers of up to 64 bits.
//   compare_integers <input-file> <output-file> <answer-file> [<report-file> [-appes]]
#include "quorix.h"

int main(int argc, char* argv[]) {
    setName("compares the output with the answer as integers of up to 64 bits");
    registerChecker(argc, argv);
    compareIntegers();
}
