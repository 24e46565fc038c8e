/*
 * Runs the chosen solutions on random small tests and shrinks the first failure of each one not
 * held to be correct. Workers take the tests in parallel, and each test is generated, validated,
 * answered and judged in its own folder and result slot. The slots are then read in test order,
 * which fixes each solution's first failure whatever order the workers finished in. Last, the
 * failing solutions are shrunk in parallel, each worker changing only its own solution's entry.
 * The shrunk tests go to the output folder, the rest to a work folder that is removed at the end
 * unless it is to be kept.
 */
#include "stress.h"

#include <algorithm>

#include "judging.h"
#include "picture.h"
#include "text.h"

namespace verify {

namespace {

// A small generator of its own (splitmix64), so that the tests depend on the
// seed and k and on nothing else.
class Draw {
public:
    Draw(unsigned long long seed, int k) : state_(seed * 0x9E3779B97F4A7C15ULL + static_cast<unsigned long long>(k)) {}
    // A number in [low, high].
    long long in(long long low, long long high) {
        // Each call moves the state on, so the calls made before it also decide the result. low
        // must not exceed high: in(1, 8) takes z % 8 and adds 1, but with low = high + 1 the
        // divisor would be 0.
        unsigned long long z = (state_ += 0x9E3779B97F4A7C15ULL);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
        z ^= z >> 31;
        return low + static_cast<long long>(z % static_cast<unsigned long long>(high - low + 1));
    }

private:
    unsigned long long state_;
};

std::string joined(const std::vector<std::string>& w) {
    std::string s;
    for (const auto& x : w) s += (s.empty() ? "" : " ") + x;
    return s;
}

// Expected to pass every test: a rule "all OK" over every test.
bool expectedCorrect(const Expectations& e, const std::string& name) {
    // A solution without an entry is not taken as correct. A single range must cover tests 1 to
    // testCount; two ranges that do so together are not recognised, nor is a rule that allows
    // another outcome beside OK.
    auto entry = e.bySolution.find(name);
    if (entry == e.bySolution.end()) return false;
    for (const auto& r : entry->second)
        if (r.kind == Rule::All && r.outcomes.size() == 1 && r.outcomes[0].outcome == Outcome::OK && r.tests.size() == 1 &&
            r.tests[0].first == 1 && r.tests[0].second == testCount)
            return true;
    return false;
}

}  // namespace

// The arguments of gen for test k. All draws come from one sequence, so adding, removing or
// reordering one changes the tests that a given seed yields. maxN and maxM must be at least 1, or
// some draw would have an empty range.
std::vector<std::string> stressTestArgs(unsigned long long seed, int k, int maxN, int maxM) {
    Draw d(seed, k);
    const long long n = d.in(1, maxN);
    const long long most = std::min<long long>(n * n, maxM);
    auto s = [](long long v) { return std::to_string(v); };
    std::vector<std::string> args;
    switch (d.in(0, 6)) {
    case 0:
        args = {"random", s(n), s(d.in(1, most))};
        break;
    case 1: {
        long long h = d.in(1, n), w = d.in(1, n);
        args = {"block", s(n), s(d.in(1, std::min<long long>(h * w, maxM))), s(h), s(w)};
        break;
    }
    case 2: {
        // With n = 8 and maxM = 24 the side falls to 4, since 5 * 5 = 25 is one too many.
        long long side = n;
        while (side * side > maxM) --side;
        args = {"full", s(side)};
        break;
    }
    case 3: {
        long long r = d.in(1, n);
        args = {"rows", s(n), s(d.in(1, std::min<long long>(r * n, maxM))), s(r)};
        break;
    }
    case 4:
        args = {"perm", s(n), s(d.in(1, std::min<long long>(n, maxM)))};
        break;
    // The diagonals are cut first: with n = 8 and maxM = 24 a drawn 7 falls to 5 and then to 3,
    // whose square fits.
    case 5: {
        // d odd diagonals over k lines: k(d) ≥ m > (k - 1)d, k ≥ d, k ≤ n.
        long long diagonals = 2 * d.in(0, (n - 1) / 2) + 1;
        while (diagonals > 1 && diagonals * diagonals > maxM) diagonals -= 2;
        // Lines are dropped until the smallest m they need fits. With maxM = 10 and 3 diagonals, 8
        // lines need 22 cells, so lines falls to 4, where 3 * 3 + 1 = 10 is the only m left. The
        // loop may stop at lines = diagonals because that square already fits.
        long long lines = d.in(diagonals, n);
        while (lines > diagonals && (lines - 1) * diagonals + 1 > maxM) --lines;
        args = {"odd", s(n), s(d.in((lines - 1) * diagonals + 1, std::min<long long>(lines * diagonals, maxM))),
                s(diagonals)};
        break;
    }
    default:
        args = {"stair", s(n), s(d.in(1, std::min<long long>(2 * n - 1, maxM)))};
        break;
    }
    if (d.in(0, 1)) args.push_back("shuffled");
    if (d.in(0, 1)) args.push_back("transposed");
    // The tag makes the arguments of every test differ, and shows the seed and k wherever a report
    // quotes them.
    args.push_back("tag=stress-" + std::to_string(seed) + "-" + std::to_string(k));
    return args;
}

namespace {

class Stress {
public:
    // Both references are kept, so config and progress must outlive this object.
    Stress(const Config& config, Progress& progress)
        : config_(config), progress_(progress), work_(makeWorkDir()), judging_(config, work_) {}
    ~Stress() {
        if (!config_.keep) removeTree(work_);
    }

    Report run(const Expectations& expectations) {
        Report report;
        report.cpuSeconds = config_.limits.cpuSeconds;
        report.memoryMiB = config_.limits.memoryBytes >> 20;
        report.jobs = config_.jobs;
        report.jury = config_.jury;
        report.groups = config_.groups;
        // Named only when kept, because the destructor removes the folder otherwise.
        if (config_.keep) report.workDir = work_;
        const StressOptions& o = config_.stress;
        StressInfo& info = report.stress;
        info.run = true;
        info.count = o.count;
        info.seed = o.seed;
        info.maxN = o.maxN;
        info.maxM = o.maxM;
        for (const auto& name : config_.solutions) {
            StressSolution s;
            s.name = name;
            // This flag decides what a failure means: for a correct solution it is a problem in
            // the report, for another one it is a test to shrink.
            s.correct = name == config_.jury || expectedCorrect(expectations, name) ||
                        std::count(config_.alsoCorrect.begin(), config_.alsoCorrect.end(), name);
            info.solutions.push_back(s);
        }

        // Per test: its problems and each solution's verdict, filled by one worker.
        struct TestResult {
            std::vector<std::string> args;
            std::vector<std::string> problems;
            std::vector<RunInfo> runs;
            bool judged = false;
        };
        // One slot more than there are tests, so that slot k belongs to test k and a first failure
        // of 0 can mean none. The vector keeps its size while the workers run, so each can fill
        // its own slot without a lock.
        std::vector<TestResult> tests(size_t(o.count) + 1);
        progress_.begin("stress tests", o.count);
        parallelFor(o.count, config_.jobs, [&](int i) {
            int k = i + 1;
            TestResult& t = tests[size_t(k)];
            t.args = stressTestArgs(o.seed, k, o.maxN, o.maxM);
            // runs[j] belongs to solutions[j]; runTest writes into these places and does not add
            // any.
            t.runs.resize(info.solutions.size());
            t.judged = runTest(k, t.args, info.solutions, t.runs, t.problems);
            progress_.advance("test " + std::to_string(k));
        });
        progress_.end();

        for (int k = 1; k <= o.count; ++k) {
            const TestResult& t = tests[size_t(k)];
            report.problems.insert(report.problems.end(), t.problems.begin(), t.problems.end());
            // The runs of an unjudged test were not all filled in, so they must not count as
            // failures. Its problems are already in the report.
            if (!t.judged) continue;
            for (size_t j = 0; j < info.solutions.size(); ++j) {
                StressSolution& s = info.solutions[j];
                const RunInfo& r = t.runs[j];
                if (r.verdict.outcome == Outcome::OK) continue;
                ++s.failed;
                if (s.correct)
                    report.problems.push_back(testName(k, t.args) + ": the correct solution " + s.name + " got " +
                                              r.verdict.name() + describe(r));
                // k rises, so the smallest failing test is kept and later failures only add to the
                // count.
                if (s.first == 0) {
                    s.first = k;
                    s.firstSource = "gen " + joined(t.args);
                    s.verdict = r.verdict.name();
                    s.checker = r.checker;
                    s.report = r.report;
                }
            }
        }

        // The indices are distinct, so no two workers shrink into the same entry.
        std::vector<size_t> broken;
        for (size_t j = 0; j < info.solutions.size(); ++j)
            if (info.solutions[j].first != 0 && !info.solutions[j].correct) broken.push_back(j);
        if (!broken.empty()) makeDir(o.outDir);
        std::vector<std::string> shrinkProblems(broken.size());
        progress_.begin("shrinking", int(broken.size()));
        parallelFor(int(broken.size()), config_.jobs, [&](int i) {
            StressSolution& s = info.solutions[broken[size_t(i)]];
            shrink(s, testFile(s.first), shrinkProblems[size_t(i)]);
            progress_.advance(s.name + " " + std::to_string(s.shrunk.cells.size()) + " cells");
        });
        progress_.end();
        for (const auto& p : shrinkProblems)
            if (!p.empty()) report.problems.push_back(p);
        return report;
    }

private:
    std::string testDir(int k) const { return work_ + "/" + std::to_string(k); }
    std::string testFile(int k) const { return testDir(k) + "/test"; }
    static std::string testName(int k, const std::vector<std::string>& args) {
        return "stress test " + std::to_string(k) + " (gen " + joined(args) + ")";
    }
    static std::string describe(const RunInfo& r) {
        std::string d = !r.report.empty() ? r.report : r.checker;
        return d.empty() ? "" : ": " + d;
    }

    // Makes, validates and answers test k, then judges every solution on it;
    // false when the test could not be judged.
    bool runTest(int k, const std::vector<std::string>& args, const std::vector<StressSolution>& solutions,
                 std::vector<RunInfo>& runs, std::vector<std::string>& problems) {
        makeDir(testDir(k));
        Redirect io;
        io.stdoutFile = testFile(k);
        io.stderrFile = testFile(k) + ".gen-stderr";
        ProcessResult g = judging_.helperRun("gen", args, io);
        if (g.exitCode != 0) {
            // The standard output of gen went into the test file, so a message may stand there as
            // well as in the error file.
            problems.push_back(testName(k, args) + ": gen failed: " + trim(firstLine(testFile(k)) + " " + firstLine(io.stderrFile)));
            return false;
        }
        // An empty string means that the validator accepts the test.
        std::string verdict = judging_.validate(testFile(k));
        if (!verdict.empty()) {
            problems.push_back(testName(k, args) + ": rejected by the validator: " + verdict);
            return false;
        }
        std::string answer;
        if (!answerTest(testFile(k), testDir(k), answer, &problems, testName(k, args))) return false;
        for (size_t j = 0; j < solutions.size(); ++j)
            judging_.judge(solutions[j].name, testFile(k), answer, testDir(k) + "/" + solutions[j].name, runs[j]);
        return true;
    }

    // The jury's answer to a test, checked; when `problems` is given, every
    // correct solution must answer too and have its answer accepted.
    bool answerTest(const std::string& test, const std::string& dir, std::string& answer,
                    std::vector<std::string>* problems, const std::string& name) {
        // The jury comes first and the first accepted answer is returned, so another program's
        // answer serves only when the jury's is missing or rejected. Without `problems` the jury
        // alone runs, which keeps a shrinking step cheap.
        std::vector<std::string> correct{config_.jury};
        if (problems) correct.insert(correct.end(), config_.alsoCorrect.begin(), config_.alsoCorrect.end());
        answer.clear();
        for (const auto& program : correct) {
            const std::string stem = dir + "/answer-" + program;
            ProcessResult r = judging_.runSolution(program, test, stem);
            Verdict v = verdictOfEnd(r, config_.limits);
            std::string line;
            // NotRun means here that the run itself ended well and its output is still to be
            // judged. The checker below gets that output in both places, since there is no other
            // answer to compare it with yet.
            if (v.outcome != Outcome::NotRun || !regularFile(stem + "/velmora.out")) {
                if (problems)
                    problems->push_back(name + ": the correct solution " + program + " gave no answer (" +
                                        (v.outcome != Outcome::NotRun ? v.name() : "no velmora.out") + ")");
            } else if (judging_.check(test, stem + "/velmora.out", stem + "/velmora.out", stem, line) != 0) {
                if (problems) problems->push_back(name + ": the checker rejects the answer of " + program + ": " + line);
            } else if (answer.empty()) {
                answer = stem + "/velmora.out";
            }
        }
        return !answer.empty();
    }

    // Shrinks the first failing test of s and stores the result in s. A failure is left in
    // `problem` for the caller to collect, so that workers do not write to the shared report.
    void shrink(StressSolution& s, const std::string& firstTest, std::string& problem) {
        std::string bytes;
        SmallTest start;
        if (!readFile(firstTest, bytes) || !readSmallTest(bytes, start)) {
            problem = s.name + ": its failing stress test cannot be read back";
            return;
        }
        // Named after the solution, so that shrinks running at the same time keep their files
        // apart.
        const std::string dir = work_ + "/shrink-" + s.name;
        makeDir(dir);
        int step = 0;
        // True only when the jury answers the candidate and the solution gets the same verdict as
        // at first; following a different verdict could end at a different bug. Each candidate has
        // a numbered folder, so no run meets the files of an earlier one. Candidates are not
        // validated, only the final test is.
        auto stillFails = [&](const SmallTest& candidate) {
            const std::string stepDir = dir + "/" + std::to_string(++step);
            makeDir(stepDir);
            const std::string test = stepDir + "/test";
            mustWrite(test, candidate.text());
            std::string answer;
            if (!answerTest(test, stepDir, answer, nullptr, "")) return false;
            RunInfo run;
            judging_.judge(s.name, test, answer, stepDir + "/run", run);
            if (run.verdict.name() != s.verdict) return false;
            // shrinkTest keeps every candidate accepted here, so these texts belong to the test it
            // returns. If it accepts none, those of the first failure stay.
            s.checker = run.checker;
            s.report = run.report;
            return true;
        };
        Shrunk result = shrinkTest(start, stillFails);
        s.shrunk = result.test;
        s.runs = result.runs;
        s.file = config_.stress.outDir + "/" + s.name + ".txt";
        // Written before the validation below, so a rejected test can still be looked at.
        if (!writeFile(s.file, s.shrunk.text())) {
            problem = s.name + ": cannot write " + s.file;
            return;
        }
        // Validated as a copy, so that nothing but the test lands beside it.
        mustWrite(dir + "/minimal", s.shrunk.text());
        std::string verdict = judging_.validate(dir + "/minimal");
        if (!verdict.empty()) problem = s.name + ": the validator rejects the shrunk test " + s.file + ": " + verdict;
        // Without an answer from the jury, letters stays empty and the picture is made from the
        // test and no answer.
        std::string answer, letters;
        if (answerTest(dir + "/minimal", dir, answer, nullptr, "")) readFile(answer, letters);
        s.picture = testPicture(s.shrunk.text(), letters);
    }

    const Config& config_;
    Progress& progress_;
    // Must stay declared before judging_, which is constructed from it: members are initialised in
    // the order of their declaration.
    std::string work_;
    Judging judging_;
};

}  // namespace

// The work folder may vanish with s on return, so whatever the report needs from it must have been
// copied in by then.
Report stressPackage(const Config& config, const Expectations& expectations, Progress& progress) {
    Stress s(config, progress);
    return s.run(expectations);
}

}  // namespace verify
