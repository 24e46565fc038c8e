// Runs one program and prints its peak resident memory in KiB. The benchmarks
// start the program through this small process: a child inherits the memory
// high-water mark of the process it was started from, so measuring from the
// benchmark itself would count the benchmark's own test data.
//   bench_peak_runner <program> <args...>      (prints "<KiB>" on standard error)
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>

int main(int argc, char* argv[]) {
    if (argc < 2) return 100;
    pid_t pid = fork();
    if (pid == 0) {
        execvp(argv[1], argv + 1);
        _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    std::fprintf(stderr, "peak-kib %ld\n", usage.ru_maxrss);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}
