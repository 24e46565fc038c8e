/*
 * Starts programs through the runner and turns one solution's run on one test into a verdict.
 * Solutions and helper programs share one way to the runner but get different limits. Judging runs
 * the solution, looks at how it ended, asks the checker only if that leaves the verdict open, and
 * finally removes the run's files. Failures of the machinery travel as exceptions, which the
 * thread helper carries back to its caller. The scratch counter is atomic, so helper runs can
 * start from several threads at once.
 */
#include "judging.h"

#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <fstream>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "text.h"

namespace verify {

// Threads draw indices from one shared counter, so a slow job doesn't hold up the others. The
// calling thread works too, which is why the loop below starts at 1: 8 jobs for a count of 3 make
// two new threads. A count of 0 starts none.
void parallelFor(int count, int jobs, const std::function<void(int)>& f) {
    std::atomic<int> next{0};
    std::mutex failing;
    std::exception_ptr failure;
    auto worker = [&] {
        for (int i = next++; i < count && !interruptedBy; i = next++) {
            try {
                f(i);
            } catch (...) {
                std::lock_guard<std::mutex> hold(failing);
                // Only the first exception is kept; moving next to count makes the other workers
                // find no further index.
                if (!failure) failure = std::current_exception();
                next = count;
            }
        }
    };
    std::vector<std::thread> threads;
    for (int t = 1; t < jobs && t < count; ++t) threads.emplace_back(worker);
    worker();
    // Joining comes before rethrowing, because the workers use this function's locals and
    // destroying a joinable thread ends the program.
    for (auto& t : threads) t.join();
    if (failure) std::rethrow_exception(failure);
}

void mustWrite(const std::string& path, const std::string& bytes) {
    if (!writeFile(path, bytes)) throw std::runtime_error("cannot write " + path + ": " + std::strerror(errno));
}

void makeDir(const std::string& path) {
    // An existing path is accepted, so a folder can be asked for twice. Just one level is made;
    // the parent has to exist.
    if (mkdir(path.c_str(), 0755) != 0 && errno != EEXIST) throw std::runtime_error("cannot make folder " + path);
}

namespace {

// A nonzero result ends nftw's walk, so the first entry that can't be removed stops the rest.
int removeEntry(const char* path, const struct stat*, int, FTW*) { return remove(path); }

}  // namespace

void removeTree(const std::string& dir) { nftw(dir.c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS); }

std::string makeWorkDir() {
    const char* base = std::getenv("TMPDIR");
    std::string templ = std::string(base && *base ? base : "/tmp") + "/velmora-verify-XXXXXX";
    // mkdtemp writes the final name over the X characters, so it needs a writable, null-terminated
    // copy.
    std::vector<char> buf(templ.begin(), templ.end());
    buf.push_back('\0');
    if (!mkdtemp(buf.data())) throw std::runtime_error("cannot make a temporary folder");
    return buf.data();
}

// A file that can't be opened gives an empty line, since nothing is read. The 512 bytes leave room
// to notice a line longer than 300, which is cut there and marked with dots.
std::string firstLine(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    char buf[512];
    in.read(buf, sizeof buf);
    std::string bytes(buf, static_cast<size_t>(in.gcount()));
    std::string line = bytes.substr(0, bytes.find('\n'));
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > 300) line = line.substr(0, 300) + "...";
    return line;
}

bool regularFile(const std::string& path) {
    struct stat st;
    // lstat looks at a symbolic link itself instead of its target, and a link count of 1 excludes
    // hard links to other files.
    return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink == 1;
}

// config is kept by reference, so it must outlive this object. The limits are worked out here once
// and then stay the same.
Judging::Judging(const Config& config, const std::string& workDir) : config_(config), work_(workDir) {
    makeDir(work_ + "/scratch");
    // The generous limits of gen, the validator, the checker and the
    // scorer (verify/README.md states them).
    helper_.cpuSeconds = 60;
    helper_.wallSeconds = 120;
    helper_.memoryBytes = 2LL << 30;
    helper_.outputBytes = helper_.fileBytes = 256LL << 20;
    helper_.processes = 64;
    solution_.cpuSeconds = config.limits.cpuSeconds;
    solution_.memoryBytes = config.limits.memoryBytes;
    solution_.outputBytes = solution_.fileBytes = config.limits.outputBytes;
    solution_.processes = 64;
    // The guard grows with the runs that share a core, so that a run
    // that computes is stopped by its CPU time, never by the guard.
    double shared = double(config.jobs) / availableCores();
    // With 2 CPU seconds and 8 jobs on 4 cores, shared is 2 and the guard is (5 * 2 + 2) * 2 = 24
    // seconds. With fewer jobs than cores the factor stays 1.
    solution_.wallSeconds = (5 * config.limits.cpuSeconds + 2) * (shared > 1 ? shared : 1);
#ifndef VELMORA_SANITIZED
    // Only a safety net: the solutions reserve a stack of a gigabyte as
    // address space, so memory is judged by the peak resident set.
    solution_.addressBytes = config.limits.memoryBytes + (2LL << 30);
#endif
}

ProcessResult Judging::launch(const std::string& program, const std::vector<std::string>& args, const std::string& dir,
                          const Redirect& io, const Limits& limits,
                          const std::vector<std::pair<std::string, std::string>>& readOnly) {
    runner::Command c;
    c.program = program;
    c.args = args;
    c.dir = dir;
    c.io = io;
    c.limits = limits;
    c.sandbox = config_.sandbox;
    c.readOnly = readOnly;
    // An argument is replaced by the path the program will see only if it equals a read-only
    // file's path exactly, so callers must pass the same string in both places.
    for (auto& a : c.args)
        for (const auto& f : readOnly)
            if (a == f.first) a = c.visible(f.first);
    ProcessResult r = runner::run(c);
    if (!r.fault.empty()) throw std::runtime_error(r.fault);
    return r;
}

ProcessResult Judging::helperRun(const std::string& program, const std::vector<std::string>& args, const Redirect& io,
                             const std::vector<std::pair<std::string, std::string>>& readOnly) {
    // The increment hands each call its own number, so helpers running side by side don't share a
    // folder.
    const std::string dir = work_ + "/scratch/" + std::to_string(++scratch_);
    makeDir(dir);
    ProcessResult r = launch(bin(program), args, dir, io, helper_, readOnly);
    if (!config_.keep) removeTree(dir);
    return r;
}

void Judging::forget(const std::string& stem) const {
    if (config_.keep) return;
    removeTree(stem);
    for (const char* stream : {".stdout", ".stderr", ".checker"}) unlink((stem + stream).c_str());
}

ProcessResult Judging::runSolution(const std::string& program, const std::string& test, const std::string& stem) {
    makeDir(stem);
    std::string bytes;
    if (!readFile(test, bytes)) throw std::runtime_error("cannot read " + test);
    // The solution gets a copy under the name velmora.in in its own folder, so writing to it
    // leaves the test file unchanged.
    mustWrite(stem + "/velmora.in", bytes);
    Redirect io;
    io.stdoutFile = stem + ".stdout";
    io.stderrFile = stem + ".stderr";
    return launch(bin(program), {}, stem, io, solution_);
}

int Judging::check(const std::string& test, const std::string& output, const std::string& answer,
               const std::string& stem, std::string& line) {
    Redirect io;
    io.stdoutFile = stem + ".checker";
    ProcessResult r = helperRun("checker", {test, output, answer}, io,
                                {{test, "input"}, {output, "output"}, {answer, "answer"}});
    line = firstLine(io.stdoutFile);
    return r.exitCode;
}

ProcessResult Judging::judge(const std::string& solution, const std::string& test, const std::string& answer,
                             const std::string& stem, RunInfo& run) {
    ProcessResult r = runSolution(solution, test, stem);
    run.cpuMs = r.cpuMs;
    run.peakKiB = r.peakKiB;
    run.exitCode = r.exitCode;
    run.signal = r.signal;
    run.report = firstLine(stem + ".stdout");
    run.verdict = verdictOfEnd(r, config_.limits);
    // The order of these branches matters. An interruption comes first, because the way the run
    // ended then says nothing about the solution; the wall and CPU stops come before the notes
    // chosen by outcome.
    if (r.interrupted) {
        run.verdict = Verdict{};
        run.note = "interrupted";
    } else if (r.wallStopped) {
        run.note = "stopped by the wall-clock guard";
    } else if (r.cpuStopped) {
        run.note = "stopped when its CPU time ran out";
    } else if (run.verdict.outcome == Outcome::ML && r.memoryStopped) {
        run.note = "stopped at its memory limit";
    } else if (run.verdict.outcome == Outcome::OL) {
        run.note = "stopped at the output limit of " + std::to_string(config_.limits.outputBytes >> 20) + " MiB";
    } else if (run.verdict.outcome == Outcome::RE && r.signal) {
        run.note = std::string("ended by ") + signalName(r.signal) + " (" + strsignal(r.signal) + ")";
    }
    // NotRun here means that the end of the run decided nothing, so the output file has to.
    if (run.verdict.outcome == Outcome::NotRun && !r.interrupted) {
        struct stat st;
        if (lstat((stem + "/velmora.out").c_str(), &st) != 0) {
            run.verdict.outcome = Outcome::PE;
            run.note = "no velmora.out";
        } else if (!regularFile(stem + "/velmora.out")) {
            // A link could show the checker any file; only the run's own file counts.
            run.verdict.outcome = Outcome::PE;
            run.note = "velmora.out is not a regular file";
        } else {
            run.verdict = verdictOfChecker(check(test, stem + "/velmora.out", answer, stem, run.checker));
            // The interruption may have hit the checker, so its exit code can't be used as a
            // verdict.
            if (interruptedBy) {
                run.verdict = Verdict{};
                run.note = "interrupted";
            }
        }
    }
    // This comes last because the report line, the output and the checker's line are all read from
    // these files.
    forget(stem);
    return r;
}

// The empty string is reserved for acceptance, so a rejection without any output gets a substitute
// text with its exit code.
std::string Judging::validate(const std::string& test) {
    Redirect io;
    io.stdinFile = test;
    io.stdoutFile = test + ".validator";
    ProcessResult v = helperRun("validator", {}, io);
    if (v.exitCode == 0) return "";
    std::string line = firstLine(io.stdoutFile);
    return line.empty() ? "(exit code " + std::to_string(v.exitCode) + ", no verdict line)" : line;
}

}  // namespace verify
