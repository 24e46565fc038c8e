// A ready-made checker: the contestant's output against the jury's answer,
// as reals with an absolute or relative error below 1e-6.
//   compare_reals <input-file> <output-file> <answer-file> [<report-file> [-appes]]
#include "quorix.h"

int main(int argc, char* argv[]) {
    setName("compares the output with the answer as reals with an absolute or relative error below 1e-6");
    registerChecker(argc, argv);
    compareReals(1e-6);
}
