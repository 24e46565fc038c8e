/*
 * Reports steps and items on standard error under one mutex, so threads may call it at the same
 * time; shown_ keeps the width of the line on screen, so that a shorter line or end can blank out
 * the rest.
 */
#include "progress.h"

#include <cstdio>

namespace verify {

void Progress::begin(const std::string& step, int total) {
    std::lock_guard<std::mutex> hold(lock_);
    step_ = step;
    total_ = total;
    done_ = 0;
    if (!terminal_) std::fprintf(stderr, "%s: %d\n", step.c_str(), total);
}

void Progress::advance(const std::string& what) {
    std::lock_guard<std::mutex> hold(lock_);
    ++done_;
    if (!terminal_) return;
    std::string line = step_ + " " + std::to_string(done_) + "/" + std::to_string(total_) + "  " + what;
    // A line that wrapped could not be rewritten, because "\r" goes back only to the start of the
    // last row.
    if (line.size() > 78) line.resize(78);
    std::string pad(shown_ > line.size() ? shown_ - line.size() : 0, ' ');
    std::fprintf(stderr, "\r%s%s", line.c_str(), pad.c_str());
    std::fflush(stderr);
    shown_ = line.size();
}

void Progress::end() {
    std::lock_guard<std::mutex> hold(lock_);
    if (terminal_ && shown_) {
        std::fprintf(stderr, "\r%s\r", std::string(shown_, ' ').c_str());
        std::fflush(stderr);
    }
    shown_ = 0;
}

}  // namespace verify
