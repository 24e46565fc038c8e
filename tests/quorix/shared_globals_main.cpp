// Built from this file and shared_globals_other.cpp, which both include the
// library: the program's globals must be one set of objects, whatever the
// standard. Reads "5 6" from standard input; prints "shared" when the other
// file sees the same streams, generator and title, else a FAIL line.
#include <cstdio>
#include <string>

#include "quorix.h"
#include "shared_globals.h"

int main(int argc, char* argv[]) {
    registerGen(argc, argv);
    registerValidation();
    setName("named in the main file");
    SeenGlobals seen = seenFromOtherFile();
    ensure(seen.input == &inputStream && seen.output == &outputStream && seen.answer == &answerStream,
           "the other file has streams of its own");
    ensure(seen.generator == &rnd, "the other file has a generator of its own");
    ensure(*seen.title == "named in the main file", "the other file has a title of its own");

    random_t expected;
    expected.seedFromArguments(argc, argv);
    ensure(drawInOtherFile() == expected.nextBits(), "the other file's generator was not seeded here");
    ensure(rnd.nextBits() == expected.nextBits(), "a draw in the other file did not advance this file's generator");

    ensure(readIntInOtherFile() == 5, "the other file's input stream is not standard input");
    inputStream.readSpace();
    ensure(inputStream.readInt() == 6, "the other file's read did not move this file's input stream");
    std::printf("shared\n");
    return 0;
}
