// What the pieces of the run-time support share among themselves.
#pragma once

#include <cstdint>

#include "runtime.h"

namespace support {

constexpr int kEndOfInput = -1;

// Refills the empty buffer; false at the end of the data.
bool refillInput();

// The next byte without taking it; the byte 26 ends the input wherever it
// stands, and stays unread, so everything after it reads as the end too.
inline int peekByte() {
    if (input.pos == input.len && !refillInput()) return kEndOfInput;
    int c = input.buf[input.pos];
    return c == 26 ? kEndOfInput : c;
}
inline void takeByte() { ++input.pos; }

// Keeps the first I/O error.
inline void noteError(int code) {
    extern int ioResult;
    if (ioResult == 0) ioResult = code;
}

// The closing steps of a failed run, safe inside a signal handler: the output
// buffer written out, then (after the report) both files closed.
void writeOutPending();
void closeFiles();

// Remembers where the program's image starts; done once before the body runs.
void recordImageBase();
// The report, the closing sequence and the exit, for a failure detected at
// the given code address. Safe inside a signal handler.
[[noreturn]] void endWithError(int code, std::uintptr_t address);

}  // namespace support
