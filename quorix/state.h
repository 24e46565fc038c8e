// The library's global state, created before the program's entry runs in this
// order, and released at process end in the reverse order.
//
// Every file of a program that includes the library must see the same
// objects. Before C++17 a header can define a variable once for the whole
// program only as a static member of a class template, so the state is one
// such member, its parts in their order of creation (a class builds its
// members in order and destroys them in reverse); the global names are
// references to its parts, bound at compile time (each file has its own
// references, all to the same objects).
#pragma once

#include <string>

#include "random.h"
#include "streams.h"

namespace quorix_detail {

struct GlobalState {
    // Report outcomes by verdict code (after _dirt has become _pe); entry 5 serves every partial grade.
    const std::string outcomeTable[6] = {"accepted", "wrong-answer", "presentation-error",
                                         "fail",     "fail",         "partially-correct"};

    InStream inputStream;   // the test input
    InStream outputStream;  // the contestant's output
    InStream answerStream;  // the jury's answer

    // Where a checker's verdict goes; empty means the console.
    std::string reportFileName;

    std::string checkerTitle = "untitled checker";

    // The generator at its fixed default seed, reseeded by registerGen.
    random_t rnd;

    // The report file is a one-line XML document (checker option "-appes").
    bool xmlReport = false;
};

template <typename Unused = void>
struct Globals {
    static GlobalState state;
};

template <typename Unused>
GlobalState Globals<Unused>::state;

inline random_t& globalRandom() { return Globals<>::state.rnd; }

}  // namespace quorix_detail

static constexpr const std::string (&outcomeTable)[6] = quorix_detail::Globals<>::state.outcomeTable;
static constexpr InStream& inputStream = quorix_detail::Globals<>::state.inputStream;
static constexpr InStream& outputStream = quorix_detail::Globals<>::state.outputStream;
static constexpr InStream& answerStream = quorix_detail::Globals<>::state.answerStream;
static constexpr std::string& reportFileName = quorix_detail::Globals<>::state.reportFileName;
static constexpr std::string& checkerTitle = quorix_detail::Globals<>::state.checkerTitle;
static constexpr random_t& rnd = quorix_detail::Globals<>::state.rnd;
static constexpr bool& xmlReport = quorix_detail::Globals<>::state.xmlReport;

// The operations on the state; included last, so that this header stands alone.
#include "verdicts.h"
