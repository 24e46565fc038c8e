/*
 * Carries a package from its plan to the finished report, in a work folder of its own. The stages
 * build on each other: tests are made and validated, the validator is tried on bad inputs, the
 * jury's answers are made, and then the solutions run and are scored and checked. Within a stage,
 * jobs run in parallel and write to slots of their own, with problems collected per test to keep
 * their order. An outcome cache, keyed by digests of what a step depends on, replaces steps whose
 * ingredients are unchanged. An interruption keeps its cut results out of the cache.
 */
#include "session.h"

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <climits>
#include <cstdio>
#include <stdexcept>
#include <thread>

#include "judging.h"
#include "picture.h"
#include "cache.h"
#include "sha256.h"
#include "text.h"

namespace verify {

// Zero while nothing has interrupted the verification, otherwise the number of the signal. The
// type is one that a signal handler may write while the program reads it.
volatile std::sig_atomic_t interruptedBy = 0;

namespace {

// 7 becomes "07" and 12 stays "12", so that file names sort by test number. A number with three
// digits is not cut.
std::string two(int n) {
    char b[16];
    std::snprintf(b, sizeof b, "%02d", n);
    return b;
}

// Ends each entry with a line break, so a cached list of problems can be split again with lines().
// An empty list gives an empty text, which stands for no problems.
std::string joinLines(const std::vector<std::string>& list) {
    std::string text;
    for (const auto& line : list) text += line + "\n";
    return text;
}

// Both ends of a range count: 3 to 5 takes tests 3, 4 and 5. Without any range every test is
// chosen.
bool chosen(int test, const Config& config) {
    if (config.tests.empty()) return true;
    for (const auto& r : config.tests)
        if (test >= r.first && test <= r.second) return true;
    return false;
}

// Holds one verification: its work folder, the judging, the cache and the state the stages share.
// The configuration and the progress display are only referred to and must outlive it.
class Verification {
public:
    Verification(const Config& config, Progress& progress)
        : config_(config), progress_(progress), work_(makeWorkDir()), judging_(config, work_),
          cache_(config.cacheDir, config.useCache) {
        // The stages write to these folders without creating them, so they have to exist first.
        for (const char* sub : {"/tests", "/inputs", "/answers", "/jury", "/runs"}) makeDir(work_ + sub);
        // On Linux this path is the running program's own file. Its digest goes into the cache
        // keys, so that outcomes kept by a different build are not reused.
        ownBuild_ = cache_.fileDigest("/proc/self/exe");
    }
    // Also runs when a stage throws, so the folder does not stay behind unless it is to be kept.
    ~Verification() {
        if (!config_.keep) removeTree(work_);
    }

    Report run(const Plan& plan, const Expectations& expectations) {
        Report report;
        report.cpuSeconds = config_.limits.cpuSeconds;
        // The shift by 20 turns bytes into MiB and rounds down: 268435456 becomes 256.
        report.memoryMiB = config_.limits.memoryBytes >> 20;
        report.outputMiB = config_.limits.outputBytes >> 20;
        report.sandbox = config_.sandboxState;
        report.jobs = config_.jobs;
        report.jury = config_.jury;
        report.groups = config_.groups;
        report.problems = plan.problems;
        if (config_.keep) report.workDir = work_;
        // runKey reads the tests through this pointer. It is good only as long as this report
        // lives, so run keys have to be made while run is at work.
        tests_ = &report.tests;
        // Tests that the plan lacks get an entry too, which puts test n at index n - 1. Other
        // stages count on that when they look up a test.
        for (int n = 1; n <= testCount; ++n) {
            TestInfo t;
            t.number = n;
            auto p = plan.tests.find(n);
            if (p != plan.tests.end()) t.plan = p->second;
            t.selected = p != plan.tests.end() && chosen(n, config_);
            report.tests.push_back(t);
        }
        // One list per test, with slot 0 unused. Workers thus need no lock, and the problems come
        // out by test number, whichever worker finishes first.
        std::vector<std::vector<std::string>> testProblems(testCount + 1);
        makeTests(plan, report, testProblems);
        checkInputs(report);
        makeAnswers(report, testProblems);
        // Has to wait for both stages that fill the lists. The problems found by checkInputs were
        // added to the report directly and therefore come before these.
        for (const auto& list : testProblems) report.problems.insert(report.problems.end(), list.begin(), list.end());
        runSolutions(report);
        if (interruptedBy) {
            // What was done is reported as it is; nothing is scored or checked.
            report.interrupted = signalName(interruptedBy);
            return report;
        }
        score(report);

        // Only tests that were made count towards the bounds. A test that was not selected is not
        // made either, so running a selection leaves allTestsMade false.
        std::map<int, TestShape> shapes;
        report.allTestsMade = true;
        for (const auto& t : report.tests) {
            if (t.made) shapes[t.number] = t.shape;
            else report.allTestsMade = false;
        }
        report.bounds = boundsReached(shapes);
        std::vector<BoundReach> own = groupBoundsReached(config_.groups, shapes);
        report.bounds.insert(report.bounds.end(), own.begin(), own.end());
        std::vector<std::string> over = groupLimitViolations(config_.groups, shapes);
        report.problems.insert(report.problems.end(), over.begin(), over.end());

        std::vector<SolutionOutcomes> outcomes;
        for (const auto& s : report.solutions) {
            SolutionOutcomes o;
            o.name = s.name;
            o.scored = s.scored;
            o.score = s.score;
            for (const auto& r : s.runs) o.verdicts[r.first] = r.second.verdict;
            outcomes.push_back(o);
        }
        report.checks = checkExpectations(expectations, outcomes, config_.unbuilt);
        // Needs the checks of the line before, and the run keys, which depend on this report's
        // tests.
        forgetDoubtfulTimeouts(report);
        return report;
    }

    // A TL can come of a machine too busy for the run as much as of the run
    // itself. Where a solution's expectations fail, its TLs are therefore not
    // kept: the next verification runs them again instead of repeating them.
    void forgetDoubtfulTimeouts(const Report& report) {
        for (const auto& c : report.checks) {
            if (c.state != RuleCheck::Failed) continue;
            for (const auto& s : report.solutions) {
                if (s.name != c.solution) continue;
                // The key is built just as judge built it, so it names the entry that judge kept
                // or reused.
                for (const auto& r : s.runs)
                    if (r.second.verdict.outcome == Outcome::TL) cache_.forget(runKeyHex(s.name, r.first));
            }
        }
    }

    // Adds the jury's answer to the ingredients of the run, because the checker judges against it:
    // when the answer changes, the old verdict no longer counts. makeAnswers must have filled in
    // the digest for this test before.
    std::string runKeyHex(const std::string& solution, int test) {
        CacheKey key = runKey("run", solution, test);
        key.add("answer", answerDigests_[std::size_t(test)]);
        return key.hex();
    }

private:
    std::string bin(const std::string& name) const { return config_.binDir + "/" + name; }

    ProcessResult helperRun(const std::string& program, const std::vector<std::string>& args, const Redirect& io) {
        return judging_.helperRun(program, args, io);
    }
    void forget(const std::string& stem) const { judging_.forget(stem); }
    std::string testFile(int n) const { return work_ + "/tests/" + two(n); }
    std::string answerFile(int n) const { return work_ + "/answers/" + two(n); }

    // Lists the numbers of the selected tests. makeTests asks for all of them, since none is made
    // yet; the later stages ask only for those that have a file.
    std::vector<int> testsWhere(const Report& report, bool needMade) const {
        std::vector<int> list;
        for (const auto& t : report.tests)
            if (t.selected && (!needMade || t.made)) list.push_back(t.number);
        return list;
    }

    void makeTests(const Plan& plan, Report& report, std::vector<std::vector<std::string>>& problems) {
        std::vector<int> list = testsWhere(report, false);
        progress_.begin("making and validating tests", int(list.size()));
        parallelFor(int(list.size()), config_.jobs, [&](int i) {
            // Each worker touches one test and that test's list of problems, and neither vector
            // changes its size while the workers run.
            TestInfo& t = report.tests[list[i] - 1];
            makeTest(plan, t, problems[t.number]);
            progress_.advance("test " + std::to_string(t.number));
        });
        progress_.end();
    }

    // The bytes come from the cache, from gen, or from a file of the plan, in this order of
    // preference. Whichever it is, the test ends up as a file in the work folder, and then
    // checksum and validation follow the same path.
    void makeTest(const Plan& plan, TestInfo& t, std::vector<std::string>& problems) {
        const std::string name = "test " + std::to_string(t.number) + ": ";
        const std::string file = testFile(t.number);
        std::string bytes;
        CacheKey made("gen");
        // A generated test is known by the gen program, this build and the arguments in their
        // order. Changing any of them makes the test anew.
        made.add("gen", cache_.fileDigest(bin("gen"))).add("build", ownBuild_);
        for (const auto& a : t.plan.genArgs) made.add("arg", a);
        CacheEntry madeEntry;
        if (t.plan.generated && cache_.find(made.hex(), madeEntry) && hasFields(madeEntry, {"bytes"})) {
            bytes = madeEntry["bytes"];
            // A cached test must still be written out, since the validator and the solutions read
            // it from this file.
            mustWrite(file, bytes);
        } else if (t.plan.generated) {
            // Standard output becomes the test file itself, so standard error goes to a second
            // file and messages cannot end up in the test.
            Redirect io;
            io.stdoutFile = file;
            io.stderrFile = file + ".gen-stderr";
            ProcessResult r = helperRun("gen", t.plan.genArgs, io);
            // Leaving here keeps the test marked as not made, and the stages after this one pass
            // over it.
            if (r.exitCode != 0) {
                std::string how = r.signal ? "signal " + std::to_string(r.signal) : "exit code " + std::to_string(r.exitCode);
                // gen says why on standard output (its FAIL line), anything else on standard error.
                std::string why = trim(firstLine(file) + " " + firstLine(io.stderrFile));
                problems.push_back(name + "\"" + t.plan.source + "\" failed (" + how + ")" + (why.empty() ? "" : ": " + why));
                return;
            }
            readFile(file, bytes);
            // An interruption may have cut gen's output short, and a cut test must not be taken
            // for the real one next time.
            if (!interruptedBy) cache_.put(made.hex(), CacheEntry{{"bytes", bytes}});
        } else if (!readFile(config_.planDir + "/" + t.plan.path, bytes)) {
            problems.push_back(name + "cannot read " + config_.planDir + "/" + t.plan.path);
            return;
        } else {
            mustWrite(file, bytes);
        }
        t.made = true;
        t.sha256 = sha256Hex(bytes);
        t.shape = shapeOf(bytes);
        auto sum = plan.sums.find(t.number);
        t.checksumOk = sum != plan.sums.end() && sum->second == t.sha256;
        if (sum != plan.sums.end() && !t.checksumOk)
            problems.push_back(name + "checksum " + t.sha256 + " differs from sha256sums (" + sum->second + ")");

        // Keyed by the content of the test, not its number: moving a test within the plan does not
        // call for a new validation.
        CacheKey validated("validation");
        validated.add("validator", cache_.fileDigest(bin("validator"))).add("test", t.sha256).add("build", ownBuild_);
        CacheEntry entry;
        if (cache_.find(validated.hex(), entry) && hasFields(entry, {"accepted", "verdict"})) {
            t.accepted = entry["accepted"] == "1";
            t.validatorVerdict = entry["verdict"];
        } else {
            Redirect io;
            io.stdinFile = file;
            io.stdoutFile = file + ".validator";
            ProcessResult v = helperRun("validator", {}, io);
            // The exit code alone decides. The output is read only after a rejection, to say why.
            t.accepted = v.exitCode == 0;
            if (!t.accepted) {
                t.validatorVerdict = firstLine(io.stdoutFile);
                if (t.validatorVerdict.empty())
                    t.validatorVerdict = "(exit code " + std::to_string(v.exitCode) + ", no verdict line)";
            }
            if (kept(v))
                cache_.put(validated.hex(), CacheEntry{{"accepted", t.accepted ? "1" : "0"}, {"verdict", t.validatorVerdict}});
        }
        // Placed after both branches, so a cached rejection is reported just like a fresh one. The
        // test still counts as made, so answers and runs are produced for it all the same.
        if (!t.accepted) problems.push_back(name + "rejected by the validator: " + t.validatorVerdict);
    }

    // Whether an outcome may be kept: the run took place and was not cut short
    // by the verification's own interruption.
    static bool kept(const ProcessResult& r) { return r.started && !r.interrupted && !interruptedBy; }

    // What a run's outcome depends on besides the program and the test: the
    // limits, how runs are confined, the checker and this program's own build.
    CacheKey runKey(const std::string& step, const std::string& program, int test) {
        const TestInfo& t = tests_->at(std::size_t(test - 1));
        // The step ("run", "jury" or "correct") keeps apart entries that store different fields
        // for the same program and test.
        CacheKey key(step);
        // A program may act by the name it is started as, so the name counts too.
        key.add("name", program)
            .add("program", cache_.fileDigest(bin(program)))
            .add("test", t.sha256)
            .add("cpu-ms", (long long)(config_.limits.cpuSeconds * 1000 + 0.5))
            .add("memory", config_.limits.memoryBytes)
            .add("output", config_.limits.outputBytes)
            .add("address", judging_.solutionLimits().addressBytes)
            .add("files", judging_.solutionLimits().fileBytes)
            .add("processes", judging_.solutionLimits().processes)
            .add("sandbox", config_.sandboxState)
            .add("checker", cache_.fileDigest(bin("checker")))
            .add("build", ownBuild_);
        return key;
    }

    ProcessResult runSolution(const std::string& program, int test, const std::string& stem) {
        return judging_.runSolution(program, testFile(test), stem);
    }
    int check(int test, const std::string& output, const std::string& answer, const std::string& stem, std::string& line) {
        return judging_.check(testFile(test), output, answer, stem, line);
    }

    // The validator on the plan's malformed inputs and on mutations of every
    // valid test that was made.
    void checkInputs(Report& report) {
        InvalidTable table = readInvalidInputs(config_.planDir);
        report.problems.insert(report.problems.end(), table.errors.begin(), table.errors.end());
        // The table's cases come first and the mutations are appended. A case from the table has
        // an empty origin, which is how the worker below tells the two apart.
        std::vector<InputCheck> checks = table.cases;
        // A mutation is known by its test's checksum and its name (this
        // program makes it), which spares hashing every mutated copy.
        std::vector<std::string> origin(checks.size());
        for (const auto& t : report.tests) {
            std::string bytes;
            // Only accepted tests are mutated: if the test were rejected to begin with, the
            // rejection of a copy would say nothing about the mutation.
            if (t.made && t.accepted && readFile(testFile(t.number), bytes)) {
                std::vector<InputCheck> more = mutationsOf(t.number, bytes);
                checks.insert(checks.end(), more.begin(), more.end());
                // Growing the list gives this test's checksum to the new slots only; the earlier
                // ones keep theirs.
                origin.resize(checks.size(), t.sha256);
            }
        }
        // One slot per check, written by one worker. A text left empty means that the validator
        // did what was expected.
        std::vector<std::string> found(checks.size());
        progress_.begin("invalid inputs", int(checks.size()));
        const std::string validator = cache_.fileDigest(bin("validator"));
        parallelFor(int(checks.size()), config_.jobs, [&](int i) {
            CacheKey key("input-check");
            key.add("validator", validator).add("build", ownBuild_);
            // A case from the table has no test behind it and is known by its own bytes.
            if (origin[i].empty()) key.add("input", sha256Hex(checks[i].bytes));
            else key.add("test", origin[i]).add("mutation", checks[i].what);
            CacheEntry entry;
            long long exitCode;
            // The conditions are tried in turn, and an entry that is missing, incomplete or
            // unreadable leads to a new run. Either way exitCode is set when the block is left.
            if (!cache_.find(key.hex(), entry) || !hasFields(entry, {"exit", "out"}) ||
                !parseInt(entry["exit"], INT_MIN, INT_MAX, exitCode)) {
                const std::string stem = work_ + "/inputs/" + std::to_string(i);
                mustWrite(stem, checks[i].bytes);
                Redirect io;
                io.stdinFile = stem;
                io.stdoutFile = stem + ".validator";
                ProcessResult v = helperRun("validator", {}, io);
                std::string out;
                readFile(io.stdoutFile, out);
                exitCode = v.exitCode;
                // The output is cut to 4096 bytes before it is judged, not just before it is kept,
                // so a fresh result and a cached one are judged on the same text.
                entry = CacheEntry{{"exit", std::to_string(v.exitCode)}, {"out", out.substr(0, 4096)}};
                if (kept(v)) cache_.put(key.hex(), entry);
            }
            // The cache holds what the validator did, not whether that was right; the judgement is
            // made anew each time.
            found[i] = judgeInputCheck(checks[i], int(exitCode), entry["out"]);
            progress_.advance(checks[i].what);
        });
        progress_.end();
        InvalidSummary& s = report.invalid;
        s.run = true;
        // Counted after the workers are done, so plain counters will do. If 43 of 44 inputs that
        // should be rejected were, rejecting is 44, rejected is 43 and one problem is added.
        for (size_t i = 0; i < checks.size(); ++i) {
            const InputCheck& c = checks[i];
            bool ok = found[i].empty();
            if (!c.fromTable) s.mutations += 1, s.mutationsRejected += ok;
            else if (c.mustAccept) s.accepting += 1, s.accepted += ok;
            else s.rejecting += 1, s.rejected += ok;
            if (!ok) report.problems.push_back(found[i]);
        }
    }

    // A correct solution besides the jury's program must answer every test,
    // and the checker must take its answer both as output and as answer.
    void checkOtherAnswer(const std::string& program, int n, std::vector<std::string>& problems) {
        std::string key = runKey("correct", program, n).hex();
        CacheEntry entry;
        if (cache_.find(key, entry) && hasFields(entry, {"problems"})) {
            for (const auto& p : lines(entry["problems"])) problems.push_back(p);
            return;
        }
        std::vector<std::string> found;
        // The program's name is part of the folder, which keeps it apart from the jury's run on
        // the same test and from other correct solutions.
        const std::string stem = work_ + "/jury/" + program + "-" + two(n);
        ProcessResult r = runSolution(program, n, stem);
        Verdict v = verdictOfEnd(r, config_.limits);
        const std::string name = "test " + std::to_string(n) + ": ";
        // NotRun here means that the way the run ended decided nothing, so the checker has the
        // say. Any other outcome, such as a time limit, means there is no usable answer.
        if (v.outcome != Outcome::NotRun || !fileExists(stem + "/velmora.out")) {
            found.push_back(name + "the correct solution " + program + " gave no answer (" +
                            (v.outcome != Outcome::NotRun ? v.name() : "no velmora.out") + ")");
        } else {
            std::string line;
            // The same file serves as the output and as the answer, so the checker has to accept
            // it in both roles.
            if (check(n, stem + "/velmora.out", stem + "/velmora.out", stem, line) != 0)
                found.push_back(name + "the checker rejects the answer of " + program + ": " + line);
        }
        // A failure is kept as well: the next verification repeats the problem from the cache
        // without running the program.
        if (kept(r)) cache_.put(key, CacheEntry{{"problems", joinLines(found)}});
        problems.insert(problems.end(), found.begin(), found.end());
    }

    // The jury's answer to test n into answerFile(n), and what was wrong with it.
    void juryAnswer(int n, std::string& answer, std::vector<std::string>& problems) {
        std::string key = runKey("jury", config_.jury, n).hex();
        CacheEntry entry;
        if (cache_.find(key, entry) && hasFields(entry, {"answer", "problems"})) {
            answer = entry["answer"];
            // The runs are judged against this file, so it has to be there even when the jury's
            // program is not started.
            mustWrite(answerFile(n), answer);
            for (const auto& p : lines(entry["problems"])) problems.push_back(p);
            return;
        }
        std::vector<std::string> found;
        const std::string stem = work_ + "/jury/" + two(n);
        ProcessResult r = runSolution(config_.jury, n, stem);
        Verdict v = verdictOfEnd(r, config_.limits);
        bool haveAnswer = regularFile(stem + "/velmora.out") && readFile(stem + "/velmora.out", answer);
        // Written even if the program gave no answer, so that the later steps find a file under
        // this name.
        mustWrite(answerFile(n), answer);
        const std::string name = "test " + std::to_string(n) + ": ";
        if (v.outcome != Outcome::NotRun || !haveAnswer) {
            found.push_back(name + "the jury's program " + config_.jury + " gave no answer (" +
                            (haveAnswer ? v.name() : "no velmora.out") + ")");
        } else {
            std::string line;
            if (check(n, answerFile(n), answerFile(n), stem, line) != 0)
                found.push_back(name + "the checker rejects the jury's answer: " + line);
        }
        forget(stem);
        // Kept are both the answer and what was wrong with it, so that a hit restores the file and
        // the problems together.
        if (kept(r)) cache_.put(key, CacheEntry{{"answer", answer}, {"problems", joinLines(found)}});
        problems.insert(problems.end(), found.begin(), found.end());
    }

    void makeAnswers(Report& report, std::vector<std::vector<std::string>>& problems) {
        std::vector<int> list = testsWhere(report, true);
        progress_.begin("jury's answers by " + config_.jury, int(list.size()));
        parallelFor(int(list.size()), config_.jobs, [&](int i) {
            int n = list[i];
            std::string answer, test;
            juryAnswer(n, answer, problems[n]);
            // Must follow juryAnswer, which fills in the answer, and must be done before
            // runSolutions asks for run keys. If the jury gave nothing, the empty text is what
            // gets hashed.
            answerDigests_[std::size_t(n)] = sha256Hex(answer);
            if (readFile(testFile(n), test)) report.tests[n - 1].picture = testPicture(test, answer);
            // These programs run on the test in the same worker as the jury's answer, so this
            // test's list of problems still has a single writer.
            for (const auto& other : config_.alsoCorrect) checkOtherAnswer(other, n, problems[n]);
            progress_.advance("test " + std::to_string(n));
        });
        progress_.end();
    }

    void runSolutions(Report& report) {
        std::vector<int> list = testsWhere(report, true);
        for (const auto& name : config_.solutions) {
            SolutionInfo info;
            info.name = name;
            // The cells are created up front, so the workers never insert into the map.
            for (int n : list) info.runs[n] = RunInfo{};
            report.solutions.push_back(info);
            makeDir(work_ + "/runs/" + name);
        }
        // Each worker fills only its own cell, found before the workers start.
        // The runs that took longest the last time start first, then those on
        // the largest tests, so that no long run is left to the end alone.
        struct Job { const std::string* solution; int test; RunInfo* run; long long lastMs; long long cells; };
        std::vector<Job> jobs;
        // The jobs point into the solutions, so this loop may only start when the list is
        // complete; adding another solution could move the others and leave the pointers dangling.
        for (auto& s : report.solutions)
            for (auto& r : s.runs)
                jobs.push_back({&s.name, r.first, &r.second, cache_.lastMillis(timingName(s.name, r.first)),
                                report.tests[std::size_t(r.first - 1)].shape.m});
        // A run that last took 900 ms goes before one of 200 ms. With equal times, a test of 5000
        // cells goes before one of 10, and full ties keep the order of solutions and tests.
        std::stable_sort(jobs.begin(), jobs.end(), [](const Job& a, const Job& b) {
            return a.lastMs != b.lastMs ? a.lastMs > b.lastMs : a.cells > b.cells;
        });
        report.cacheUsed = cache_.enabled();
        report.runsTotal = int(jobs.size());
        progress_.begin("runs", int(jobs.size()));
        parallelFor(int(jobs.size()), config_.jobs, [&](int i) {
            const Job& job = jobs[i];
            judge(*job.solution, job.test, *job.run);
            progress_.advance(*job.solution + " test " + std::to_string(job.test) + " " + job.run->verdict.name());
        });
        progress_.end();
        // Read after the workers have finished, when the count no longer changes.
        report.runsReused = reused_;
        cache_.saveTimings();
    }

    // Holds only the solution and the test, as in "name 7", without any digest. A solution that
    // was rebuilt therefore still finds its earlier time, which is good enough for ordering.
    static std::string timingName(const std::string& solution, int test) {
        return solution + " " + std::to_string(test);
    }

    // A run's outcome from the cache, or from running and judging it (then kept).
    void judge(const std::string& solution, int test, RunInfo& run) {
        const std::string key = runKeyHex(solution, test);
        CacheEntry entry;
        // fromEntry refuses an entry it cannot read in full, and the run is then made as if
        // nothing had been kept.
        if (cache_.find(key, entry) && fromEntry(entry, run)) {
            ++reused_;
            return;
        }
        ProcessResult r = runAndJudge(solution, test, run);
        // The time is noted even for a run that is not cached, since it serves only to order the
        // jobs and has no part in a verdict.
        cache_.noteMillis(timingName(solution, test), (long long)(r.wallSeconds * 1000));
        // A run that could not be started, or that the interruption cut, is made again next time.
        if (kept(r) && run.note != "interrupted") cache_.put(key, toEntry(run));
    }

    // The field names must match those fromEntry asks for. The outcome is stored as its number, so
    // the order of the enumeration is part of the format; the build's digest in the key keeps
    // formats of different builds apart.
    static CacheEntry toEntry(const RunInfo& run) {
        return CacheEntry{{"outcome", std::to_string(int(run.verdict.outcome))},
                          {"error", std::to_string(run.verdict.errorNumber)},
                          {"verdict-signal", std::to_string(run.verdict.signal)},
                          {"cpu-ms", std::to_string(run.cpuMs)},
                          {"peak-kib", std::to_string(run.peakKiB)},
                          {"exit", std::to_string(run.exitCode)},
                          {"signal", std::to_string(run.signal)},
                          {"report", run.report},
                          {"checker", run.checker},
                          {"note", run.note}};
    }

    static bool fromEntry(CacheEntry& e, RunInfo& run) {
        // All numbers are read and checked before the first is assigned, so a damaged entry leaves
        // the run untouched. The range check on the outcome keeps the cast below from producing a
        // value beyond FL.
        long long outcome, error, verdictSignal, cpu, peak, exitCode, signal;
        if (!hasFields(e, {"outcome", "error", "verdict-signal", "cpu-ms", "peak-kib", "exit", "signal", "report",
                           "checker", "note"}) ||
            !parseInt(e["outcome"], 0, int(Outcome::FL), outcome) || !parseInt(e["error"], INT_MIN, INT_MAX, error) ||
            !parseInt(e["verdict-signal"], 0, 1000, verdictSignal) || !parseInt(e["cpu-ms"], 0, LLONG_MAX, cpu) ||
            !parseInt(e["peak-kib"], 0, LLONG_MAX, peak) || !parseInt(e["exit"], INT_MIN, INT_MAX, exitCode) ||
            !parseInt(e["signal"], 0, 1000, signal))
            return false;
        run.verdict.outcome = Outcome(outcome);
        run.verdict.errorNumber = int(error);
        run.verdict.signal = int(verdictSignal);
        run.cpuMs = cpu;
        run.peakKiB = peak;
        run.exitCode = int(exitCode);
        run.signal = int(signal);
        run.report = e["report"];
        run.checker = e["checker"];
        run.note = e["note"];
        return true;
    }

    ProcessResult runAndJudge(const std::string& solution, int test, RunInfo& run) {
        return judging_.judge(solution, testFile(test), answerFile(test), work_ + "/runs/" + solution + "/" + two(test), run);
    }

    // Scores need the whole plan: if a single test was left out, the scorer is not started for any
    // solution.
    void score(Report& report) {
        for (const auto& t : report.tests)
            if (!t.selected) return;
        progress_.begin("scoring", int(report.solutions.size()));
        for (auto& s : report.solutions) {
            std::vector<ScoreRecord> records;
            // Adds one record per test in the order of their numbers. A test without a run keeps a
            // default record, since skipping it would move the later results to the wrong tests.
            for (const auto& t : report.tests) {
                ScoreRecord rec;
                auto run = s.runs.find(t.number);
                if (run != s.runs.end()) {
                    rec.verdict = run->second.verdict;
                    rec.cpuMs = run->second.cpuMs;
                }
                records.push_back(rec);
            }
            s.scorerInput = scorerFeed(records);
            // Lies in the folder that runSolutions made for this solution, next to its runs.
            const std::string stem = work_ + "/runs/" + s.name + "/scorer";
            mustWrite(stem + ".in", s.scorerInput);
            Redirect io;
            io.stdinFile = stem + ".in";
            io.stdoutFile = stem + ".out";
            io.stderrFile = stem + ".err";
            ProcessResult r = helperRun("scorer", {}, io);
            std::string out;
            readFile(io.stdoutFile, out);
            long long total;
            // A score counts only if the scorer ended with 0 and its output, once trimmed, is a
            // whole number from -1000000 to 1000000. Otherwise total is not looked at, and the
            // output is quoted in a problem.
            s.scored = r.exitCode == 0 && parseInt(trim(out), -1000000, 1000000, total);
            if (s.scored) s.score = int(total);
            else
                report.problems.push_back("the scorer gave no score for " + s.name + " (exit code " +
                                          std::to_string(r.exitCode) + ", output \"" + out + "\")");
            progress_.advance(s.name);
        }
        progress_.end();
    }

    const Config& config_;
    Progress& progress_;
    // Has to be declared before judging_, which receives it in the constructor: members are
    // initialised in the order of their declaration.
    std::string work_;
    Judging judging_;
    OutcomeCache cache_;
    std::string ownBuild_;  // the SHA-256 of this program
    const std::vector<TestInfo>* tests_ = nullptr;
    // Atomic because the workers add to it at the same time.
    std::atomic<int> reused_{0};
    // Indexed by test number, with slot 0 unused. Each slot is written by one worker in
    // makeAnswers and only read afterwards.
    std::vector<std::string> answerDigests_ = std::vector<std::string>(testCount + 1);  // of the jury's answers
};

}  // namespace

// Asks first which cores this process may use: a process bound to 2 cores of a machine with 16
// gets 2. If that fails, the machine's own count is taken, and because that may be 0 when it is
// unknown, the result is at least 1.
int availableCores() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0) return CPU_COUNT(&set);
    unsigned n = std::thread::hardware_concurrency();
    return n > 0 ? int(n) : 1;
}

Report verifyPackage(const Config& config, const Expectations& expectations, Progress& progress) {
    // The plan is read before the Verification is created, which is what sets up the work folder.
    Plan plan = readPlan(config.planDir);
    Verification v(config, progress);
    return v.run(plan, expectations);
}

}  // namespace verify
