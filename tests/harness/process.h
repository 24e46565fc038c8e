// Runs one program as a child process, the way a judging system does: given
// bytes on standard input, given files in a fresh temporary folder that is its
// working directory. Returns everything the run left: standard output and
// error, exit code or signal, and every regular file in the folder afterwards.
#pragma once

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace harness {

struct Invocation {
    std::string program;                        // path, or a name under the build's bin folder
    std::vector<std::string> args;              // arguments after the program name
    std::string input;                          // bytes on standard input
    bool closeInput = false;                    // true: standard input is /dev/null-like (closed pipe at once)
    std::map<std::string, std::string> files;   // files placed in the working folder first
    double timeoutSeconds = 120;                // wall-clock guard against a hang
};

struct Result {
    std::string out;                            // standard output
    std::string err;                            // standard error
    int exitCode = -1;                          // exit code, or -1 when ended by a signal
    int signal = 0;                             // the ending signal, or 0
    bool timedOut = false;
    std::map<std::string, std::string> files;   // regular files in the working folder afterwards
    bool has(const std::string& name) const { return files.count(name) != 0; }
    const std::string& file(const std::string& name) const {
        static const std::string none;
        auto it = files.find(name);
        return it == files.end() ? none : it->second;
    }
};

// The build's folder of programs.
inline std::string binDir() {
#ifdef VELMORA_BIN_DIR
    return VELMORA_BIN_DIR;
#else
    return ".";
#endif
}

inline std::string bin(const std::string& name) { return binDir() + "/" + name; }

inline std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) throw std::runtime_error("cannot write " + path);
}

// A temporary folder removed (with its files) when the object goes.
class TempDir {
public:
    TempDir() {
        const char* base = std::getenv("TMPDIR");
        std::string templ = std::string(base && *base ? base : "/tmp") + "/velmora-run-XXXXXX";
        std::vector<char> buf(templ.begin(), templ.end());
        buf.push_back('\0');
        if (!mkdtemp(buf.data())) throw std::runtime_error("mkdtemp failed");
        path_ = buf.data();
    }
    ~TempDir() { removeTree(path_); }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string operator/(const std::string& name) const { return path_ + "/" + name; }

    static void removeTree(const std::string& dir) {
        if (DIR* d = opendir(dir.c_str())) {
            while (dirent* e = readdir(d)) {
                std::string n = e->d_name;
                if (n == "." || n == "..") continue;
                std::string p = dir + "/" + n;
                struct stat st;
                if (lstat(p.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) removeTree(p);
                else unlink(p.c_str());
            }
            closedir(d);
        }
        rmdir(dir.c_str());
    }

private:
    std::string path_;
};

inline std::map<std::string, std::string> regularFiles(const std::string& dir) {
    std::map<std::string, std::string> files;
    if (DIR* d = opendir(dir.c_str())) {
        while (dirent* e = readdir(d)) {
            std::string p = dir + "/" + e->d_name;
            struct stat st;
            if (lstat(p.c_str(), &st) == 0 && S_ISREG(st.st_mode)) files[e->d_name] = readFile(p);
        }
        closedir(d);
    }
    return files;
}

// Runs the program in the given folder (which must exist) and collects its
// streams and exit status; the folder's files are read afterwards.
inline Result runIn(const std::string& dir, const Invocation& invocation) {
    for (const auto& f : invocation.files) writeFile(dir + "/" + f.first, f.second);
    std::string program = invocation.program.find('/') == std::string::npos ? bin(invocation.program) : invocation.program;

    int inPipe[2], outPipe[2], errPipe[2];
    if (pipe(inPipe) || pipe(outPipe) || pipe(errPipe)) throw std::runtime_error("pipe failed");
    pid_t pid = fork();
    if (pid < 0) throw std::runtime_error("fork failed");
    if (pid == 0) {
        dup2(inPipe[0], 0);
        dup2(outPipe[1], 1);
        dup2(errPipe[1], 2);
        for (int fd : {inPipe[0], inPipe[1], outPipe[0], outPipe[1], errPipe[0], errPipe[1]}) close(fd);
        signal(SIGPIPE, SIG_DFL);
        if (chdir(dir.c_str()) != 0) _exit(126);
        std::vector<char*> argv;
        argv.push_back(const_cast<char*>(program.c_str()));
        for (const auto& a : invocation.args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    close(inPipe[0]);
    close(outPipe[1]);
    close(errPipe[1]);
    signal(SIGPIPE, SIG_IGN);

    Result r;
    size_t written = 0;
    int inFd = inPipe[1];
    if (invocation.closeInput || invocation.input.empty()) { close(inFd); inFd = -1; }
    else fcntl(inFd, F_SETFL, O_NONBLOCK);
    int outFd = outPipe[0], errFd = errPipe[0];
    auto deadline = std::chrono::steady_clock::now() +
                    std::chrono::milliseconds(static_cast<long long>(invocation.timeoutSeconds * 1000));
    char buf[65536];
    while (outFd >= 0 || errFd >= 0) {
        pollfd fds[3];
        int n = 0;
        if (outFd >= 0) fds[n++] = {outFd, POLLIN, 0};
        if (errFd >= 0) fds[n++] = {errFd, POLLIN, 0};
        if (inFd >= 0) fds[n++] = {inFd, POLLOUT, 0};
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count();
        if (left <= 0) { r.timedOut = true; kill(pid, SIGKILL); break; }
        int ready = poll(fds, static_cast<nfds_t>(n), static_cast<int>(left));
        if (ready < 0 && errno == EINTR) continue;
        for (int i = 0; i < n; ++i) {
            if (!fds[i].revents) continue;
            if (fds[i].fd == inFd) {
                ssize_t w = write(inFd, invocation.input.data() + written, invocation.input.size() - written);
                if (w > 0) written += static_cast<size_t>(w);
                if (w < 0 && errno != EAGAIN) written = invocation.input.size();
                if (written >= invocation.input.size()) { close(inFd); inFd = -1; }
            } else {
                ssize_t got = read(fds[i].fd, buf, sizeof buf);
                if (got > 0) {
                    (fds[i].fd == outFd ? r.out : r.err).append(buf, static_cast<size_t>(got));
                } else if (got == 0 || (got < 0 && errno != EINTR && errno != EAGAIN)) {
                    close(fds[i].fd);
                    if (fds[i].fd == outFd) outFd = -1; else errFd = -1;
                }
            }
        }
    }
    if (inFd >= 0) close(inFd);
    if (outFd >= 0) close(outFd);
    if (errFd >= 0) close(errFd);
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {}
    if (WIFEXITED(status)) r.exitCode = WEXITSTATUS(status);
    else if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);
    r.files = regularFiles(dir);
    return r;
}

// Runs the program in a fresh temporary folder, removed afterwards.
inline Result run(const Invocation& invocation) {
    TempDir dir;
    return runIn(dir.path(), invocation);
}

// Shorthand: program with standard input only.
inline Result runWithInput(const std::string& program, const std::string& input,
                           std::vector<std::string> args = {}) {
    Invocation s;
    s.program = program;
    s.input = input;
    s.args = std::move(args);
    return run(s);
}

// Shows bytes readably in test failure messages.
inline std::string visible(const std::string& s) {
    std::string v;
    for (unsigned char c : s) {
        if (c == '\r') v += "\\r";
        else if (c == '\n') v += "\\n";
        else if (c == '\t') v += "\\t";
        else if (c < 32 || c >= 127) { char b[8]; std::snprintf(b, sizeof b, "\\x%02X", c); v += b; }
        else v += static_cast<char>(c);
    }
    return v;
}

}  // namespace harness
