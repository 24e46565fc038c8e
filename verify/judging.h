// What the plan's verification and the stress runs share: the work folder,
// running jobs side by side, every run through the runner (in the sandbox
// when there is one), and running and judging one solution on one test file.
#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "process.h"
#include "report.h"
#include "session.h"

namespace verify {

// Runs f(0) … f(count − 1) on `jobs` threads at once. What one of them
// throws stops the others from taking more and is thrown again here, once
// every thread has ended; an interruption stops them taking more too.
void parallelFor(int count, int jobs, const std::function<void(int)>& f);
// Our own file writes: a failed one ends the verification (no run may be
// judged on a file that was not written whole).
void mustWrite(const std::string& path, const std::string& bytes);
void makeDir(const std::string& path);
// Removes a folder with everything in it, children first, links not followed.
void removeTree(const std::string& dir);
std::string makeWorkDir();
// The first line of a file, without its line end, at most 300 characters;
// only the file's start is read, however much a run wrote.
std::string firstLine(const std::string& path);
// A file of its own: not a link, not a second name of another file.
bool regularFile(const std::string& path);

class Judging {
public:
    // Runs happen below `workDir`, which gets a folder "scratch".
    Judging(const Config& config, const std::string& workDir);

    std::string bin(const std::string& name) const { return config_.binDir + "/" + name; }

    // Every run goes through here: in the sandbox when there is one. A fault
    // of the runner's own (a file it could not write) ends the verification.
    ProcessResult launch(const std::string& program, const std::vector<std::string>& args, const std::string& dir,
                         const Redirect& io, const Limits& limits,
                         const std::vector<std::pair<std::string, std::string>>& readOnly = {});
    // A helper program's run in a folder of its own, removed afterwards.
    ProcessResult helperRun(const std::string& program, const std::vector<std::string>& args, const Redirect& io,
                            const std::vector<std::pair<std::string, std::string>>& readOnly = {});
    // A judged run's files go at once, unless they are to be kept.
    void forget(const std::string& stem) const;

    // Runs one solution on a test file in a fresh folder; `stem` names the
    // folder and, beside it, the files of its standard streams.
    ProcessResult runSolution(const std::string& program, const std::string& test, const std::string& stem);
    // The checker's exit code and verdict line for an output and an answer,
    // which it (like the input) may read but not change.
    int check(const std::string& test, const std::string& output, const std::string& answer, const std::string& stem,
              std::string& line);
    // Runs a solution on a test and judges its end and its output against the answer.
    ProcessResult judge(const std::string& solution, const std::string& test, const std::string& answer,
                        const std::string& stem, RunInfo& run);
    // The validator's verdict line for a test file, or "" when it accepts it.
    std::string validate(const std::string& test);

    const Limits& solutionLimits() const { return solution_; }

private:
    const Config& config_;
    std::string work_;
    Limits helper_, solution_;
    std::atomic<long> scratch_{0};
};

}  // namespace verify
