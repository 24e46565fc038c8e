// Verdict codes and the ways a run ends. Every run of a program built on the
// library ends in exactly one verdict; the operations declared here are
// defined in verdicts.h, once the global streams exist.
#pragma once

#include <string>

// A plain signed verdict code.
typedef int ResultCode;

const ResultCode _ok = 0;
const ResultCode _wa = 1;
const ResultCode _pe = 2;
const ResultCode _fail = 3;
const ResultCode _dirt = 4;

// Partially correct with the grade n.
constexpr ResultCode _pc(int n) { return 5 + n; }

// Exit code for checkers that compute one themselves.
inline int resultExitCode(ResultCode code) {
    if (code < 0) return 3;
    if (code >= 5) return code - 5;
    return code;
}

#if defined(__GNUC__) || defined(__clang__)
#define QUORIX_PRINTF(fmt, args) __attribute__((format(printf, fmt, args)))
#else
#define QUORIX_PRINTF(fmt, args)
#endif

[[noreturn]] inline void quit(ResultCode code, const char* message);
[[noreturn]] inline void quit(ResultCode code, const std::string& message);
[[noreturn]] inline void quitf(ResultCode code, const char* format, ...) QUORIX_PRINTF(2, 3);
inline void ensuref(bool condition, const char* format, ...) QUORIX_PRINTF(2, 3);
[[noreturn]] inline void libraryFail(const std::string& message);
