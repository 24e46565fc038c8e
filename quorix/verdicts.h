// Verdict reporting: the one operation that ends every run. It first decides
// the final verdict (whose fault a failure is by the failing stream's role,
// extra data in the contestant's output before accepting), then shows it on
// the console or writes it to the report file (plain or XML), closes the
// three streams' files and exits with the verdict's exit code.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#if defined(_WIN32)
// Only the console calls are needed; keep the rest of the header (and its
// min and max macros) out of the programs that include the library.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>
#else
#include <unistd.h>
#endif

#include "result_code.h"
#include "state.h"

namespace quorix_detail {

// Formatted messages are built in a buffer of this many bytes, the NUL
// included; a longer message is cut to fit.
constexpr std::size_t messageBufferSize = 2097152;

inline std::string formatMessage(const char* format, std::va_list args) {
    std::unique_ptr<char[]> buffer(new char[messageBufferSize]);
    int n = std::vsnprintf(buffer.get(), messageBufferSize, format, args);
    if (n < 0) return std::string();
    std::size_t length = static_cast<std::size_t>(n) < messageBufferSize ? static_cast<std::size_t>(n)
                                                                          : messageBufferSize - 1;
    return std::string(buffer.get(), length);
}

inline void writeBytes(const std::string& text) { std::fwrite(text.data(), 1, text.size(), stdout); }

}  // namespace quorix_detail

namespace quorix_detail {

// Whether the verdict word is coloured: standard output is a console
// (Windows) or a terminal. Anywhere else the output holds the text alone.
inline bool stdoutIsConsole() {
#if defined(_WIN32)
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0;
#else
    return isatty(fileno(stdout)) != 0;
#endif
}

}  // namespace quorix_detail

// Console text attributes (blue 1, green 2, red 4, intensity 8; 7 is normal):
// set on a Windows console through its text attributes, shown as ANSI colours
// on a terminal elsewhere; where standard output is neither, nothing.
inline void setTextColour(unsigned short attribute) {
    static unsigned short current = 7;
    if (attribute == current || !quorix_detail::stdoutIsConsole()) return;
    current = attribute;
#if defined(_WIN32)
    // The text printed so far keeps the colour it was printed in.
    std::fflush(stdout);
    SetConsoleTextAttribute(GetStdHandle(STD_OUTPUT_HANDLE), attribute);
#else
    if ((attribute & 15) == 7) {
        std::fputs("\x1b[0m", stdout);
        return;
    }
    int colour = ((attribute & 4) ? 1 : 0) | ((attribute & 2) ? 2 : 0) | ((attribute & 1) ? 4 : 0);
    std::printf("\x1b[%dm", ((attribute & 8) ? 90 : 30) + colour);
#endif
}

inline void printColoured(unsigned short attribute, const std::string& text) {
    if (!reportFileName.empty()) return;
    setTextColour(attribute);
    quorix_detail::writeBytes(text);
    setTextColour(7);
}

inline void printColoured(unsigned short attribute, const char* text) { printColoured(attribute, std::string(text)); }

// Writes text into an XML report: markup characters as entities, control bytes as full stops.
inline void writeEscaped(std::FILE* file, const std::string& text) {
    for (char ch : text) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c == '&') std::fputs("&amp;", file);
        else if (c == '<') std::fputs("&lt;", file);
        else if (c == '>') std::fputs("&gt;", file);
        else if (c == '"') std::fputs("&quot;", file);
        else if (c < 32) std::fputc('.', file);
        else std::fputc(c, file);
    }
}

inline void writeEscaped(std::FILE* file, const char* text) { writeEscaped(file, std::string(text)); }

namespace quorix_detail {

// Set by registerInteraction: the program talks to a solution through its
// standard streams, so a verdict goes to standard error (and the report
// file), and accepting never waits for more of the solution's output.
inline bool& interacting() {
    static bool on = false;
    return on;
}

// A verdict as it will be shown: nothing in it changes while it is written.
struct Verdict {
    ResultCode code;        // after every rewrite; _dirt has become _pe
    std::string word;       // the console word, with its trailing blank
    unsigned short colour;  // the console word's colour
    std::string message;
    int exitCode;
};

// The word, colour and exit code of a final code (_dirt is shown in its own
// colour but counts as _pe from here on). Codes are never negative here.
inline Verdict verdictOf(ResultCode code, const std::string& message) {
    Verdict v = {code, "", 12, message, code};
    if (code == _ok) {
        v.word = "ok ";
        v.colour = 10;
    } else if (code == _wa) {
        v.word = "wrong answer ";
    } else if (code == _pe) {
        v.word = "wrong output format ";
    } else if (code == _fail) {
        v.word = "FAIL ";
    } else if (code == _dirt) {
        v.word = "wrong output format ";
        v.colour = 11;
        v.code = _pe;
        v.exitCode = _pe;
    } else {
        v.word = "partially correct (" + std::to_string(code - 5) + ") ";
        v.colour = 14;
        v.exitCode = code - 5;
    }
    return v;
}

// Decides the final verdict: whose fault a failure is (by the stream's
// role), extra output after an accepted one, an unknown code.
inline Verdict decide(InStream& stream, ResultCode code, const std::string& message) {
    // A failure of the input or answer stream is the data's or the checker's.
    if (stream.role != roleOutput && code != _fail) return verdictOf(_fail, message + " (" + stream.name + ")");
    if (code == _ok && !interacting() && !outputStream.seekEof())
        return verdictOf(_dirt, "Extra information in the output file");
    if (code < 0) return verdictOf(_fail, "What is the code ??? ");
    return verdictOf(code, message);
}

// Writes the verdict into the report file; false when the file cannot take it.
inline bool writeReportFile(const Verdict& v) {
    std::FILE* out = std::fopen(reportFileName.c_str(), "w");
    if (!out) return false;
    if (xmlReport) {
        std::fputs("<?xml version=\"1.0\" encoding=\"windows-1251\"?>", out);
        if (v.code >= 5)
            std::fprintf(out, "<result outcome = \"%s\" pctype = \"%d\">", outcomeTable[5].c_str(), v.code - 5);
        else
            std::fprintf(out, "<result outcome = \"%s\">", outcomeTable[v.code].c_str());
        writeEscaped(out, v.message);
        std::fputs("</result>\n", out);
    } else {
        std::fwrite(v.message.data(), 1, v.message.size(), out);
    }
    return std::fclose(out) == 0;
}

// Shows the decided verdict, closes the three streams' files and exits.
[[noreturn]] inline void writeAndExit(Verdict v) {
    // The one verdict that writing itself decides: a report file that cannot
    // be written gives way to a failure shown on the console.
    if (!reportFileName.empty() && !writeReportFile(v)) {
        reportFileName.clear();
        v = verdictOf(_fail, "Can not write to Result file");
    }
    if (interacting()) {
        // Standard output belongs to the solution.
        std::fwrite(v.word.data(), 1, v.word.size(), stderr);
        std::fwrite(v.message.data(), 1, v.message.size(), stderr);
        std::fputc('\n', stderr);
    } else {
        printColoured(v.colour, v.word);
        printColoured(7, v.message);
        std::fputc('\n', stdout);
    }
    for (InStream* s : {&inputStream, &outputStream, &answerStream}) {
        if (s->file) {
            std::fclose(s->file);
            s->file = nullptr;
        }
    }
    if (!interacting()) {
        setTextColour(7);
        if (!reportFileName.empty()) std::fputs("See file to check exit message\n", stdout);
    }
    std::exit(v.exitCode);
}

[[noreturn]] inline void report(InStream& stream, ResultCode code, const std::string& message) {
    writeAndExit(decide(stream, code, message));
}

}  // namespace quorix_detail

inline void InStream::quit(ResultCode code, const std::string& message) {
    quorix_detail::report(*this, code, message);
}

inline void InStream::quit(ResultCode code, const char* message) {
    quorix_detail::report(*this, code, std::string(message));
}

inline void quit(ResultCode code, const char* message) { outputStream.quit(code, message); }

inline void quit(ResultCode code, const std::string& message) { outputStream.quit(code, message); }

inline void quitf(ResultCode code, const char* format, ...) {
    std::va_list args;
    va_start(args, format);
    std::string message = quorix_detail::formatMessage(format, args);
    va_end(args);
    quit(code, message);
}

inline void ensuref(bool condition, const char* format, ...) {
    if (condition) return;
    std::va_list args;
    va_start(args, format);
    std::string message = quorix_detail::formatMessage(format, args);
    va_end(args);
    quit(_fail, message);
}

inline void libraryFail(const std::string& message) { quit(_fail, message); }

// Shortens a value for a message: a value of more than 64 characters is shown
// as its first 30, "..." and its last 31.
inline std::string abbreviate(const std::string& value) {
    if (value.size() <= 64) return value;
    return value.substr(0, 30) + "..." + value.substr(value.size() - 31);
}

// An assertion for checkers, validators and generators: a false condition
// ends the run with _fail and the message (or "Condition failed" without one).
inline void ensure(bool condition, const std::string& message = "") {
    if (!condition) libraryFail(message.empty() ? std::string("Condition failed") : message);
}
