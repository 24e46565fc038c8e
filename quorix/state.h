// The library's global state, created before the program's entry runs in this
// order, and released at process end in the reverse order.
#pragma once

#include <string>

#include "random.h"
#include "streams.h"

// Report outcomes by verdict code (after _dirt has become _pe); entry 5 serves every partial grade.
inline const std::string outcomeTable[6] = {"accepted", "wrong-answer", "presentation-error",
                                            "fail",     "fail",         "partially-correct"};

inline InStream inputStream;   // the test input
inline InStream outputStream;  // the contestant's output
inline InStream answerStream;  // the jury's answer

// Where a checker's verdict goes; empty means the console.
inline std::string reportFileName;

inline std::string checkerTitle = "untitled checker";

// The generator at its fixed default seed, reseeded by registerGen.
inline random_t rnd;

// The report file is a one-line XML document (checker option "-appes").
inline bool xmlReport = false;
