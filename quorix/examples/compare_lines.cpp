// A ready-made checker: the contestant's output against the jury's answer,
// line by line.
//   compare_lines <input-file> <output-file> <answer-file> [<report-file> [-appes]]
#include "quorix.h"

int main(int argc, char* argv[]) {
    setName("compares the output with the answer line by line");
    registerChecker(argc, argv);
    compareLines();
}
