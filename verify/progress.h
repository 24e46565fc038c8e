// What the verifier is doing, on standard error: one line rewritten in place
// on a terminal, plain lines (one per step) otherwise.
#pragma once

#include <mutex>
#include <string>

namespace verify {

class Progress {
public:
    explicit Progress(bool terminal) : terminal_(terminal) {}
    // Starts a step of `total` items.
    void begin(const std::string& step, int total);
    // One item of the current step is done; `what` names it.
    void advance(const std::string& what);
    // The current step is over.
    void end();

private:
    std::mutex lock_;
    bool terminal_;
    std::string step_;
    int total_ = 0, done_ = 0;
    size_t shown_ = 0;
};

}  // namespace verify
