// Runs one program with its standard input, output and error on files in a
// folder (no pipes, so nothing of a huge input or output sits in this
// process twice) and reports, besides the exit status, the child's peak
// resident memory.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>
#include <vector>

#include "process.h"

namespace robustness {

struct Measured {
    int exitCode = -1;  // -1 when ended by a signal
    int signal = 0;
    long peakKb = 0;
};

// Runs program (a name under the build's bin folder) in dir with args;
// standard input is dir/stdinName ("" for /dev/null); standard output and
// error go to dir/stdout and dir/stderr.
inline Measured runMeasured(const std::string& dir, const std::string& program, const std::vector<std::string>& args,
                            const std::string& stdinName = "") {
    std::string path = harness::bin(program);
    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        if (chdir(dir.c_str()) != 0) _exit(126);
        int in = open(stdinName.empty() ? "/dev/null" : stdinName.c_str(), O_RDONLY);
        int out = open("stdout", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        int err = open("stderr", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || err < 0) _exit(126);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        std::vector<char*> argv{const_cast<char*>(path.c_str())};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(path.c_str(), argv.data());
        _exit(127);
    }
    int status = 0;
    struct rusage usage {};
    while (wait4(pid, &status, 0, &usage) < 0)
        if (errno != EINTR) throw std::runtime_error("wait failed");
    Measured m;
    if (WIFEXITED(status)) m.exitCode = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) m.signal = WTERMSIG(status);
    m.peakKb = usage.ru_maxrss;
    return m;
}

}  // namespace robustness
