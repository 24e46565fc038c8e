// Runs one program as a child process (through the project's runner,
// runner/run.h), the way a judging system does: given bytes on standard
// input, given files in a fresh temporary folder that is its working
// directory. Returns everything the run left: standard output and error,
// exit code or signal, and every regular file in the folder afterwards.
#pragma once

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "run.h"

namespace harness {

struct Invocation {
    std::string program;                        // path, or a name under the build's bin folder
    std::vector<std::string> args;              // arguments after the program name
    std::string input;                          // bytes on standard input
    bool closeInput = false;                    // true: standard input is /dev/null-like (closed pipe at once)
    std::map<std::string, std::string> files;   // files placed in the working folder first
    double timeoutSeconds = 120;                // wall-clock guard against a hang
    bool terminal = false;                      // standard output is a terminal (bytes as written), in Result::out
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

// The folder of the programs built against the one-file library, where the
// tests run a second time against them (VELMORA_ONE_FILE_BIN, see
// tests/one_file); empty in an ordinary run.
inline std::string oneFileBinDir() {
    const char* dir = std::getenv("VELMORA_ONE_FILE_BIN");
    return dir ? dir : "";
}

// A program by name: the one-file build's where there is one, else the build's own.
inline std::string bin(const std::string& name) {
    if (!oneFileBinDir().empty()) {
        std::string path = oneFileBinDir() + "/" + name;
        if (access(path.c_str(), X_OK) == 0) return path;
    }
    return binDir() + "/" + name;
}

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
    runner::Command c;
    c.program = invocation.program.find('/') == std::string::npos ? bin(invocation.program) : invocation.program;
    c.args = invocation.args;
    c.dir = dir;
    c.io.feedInput = true;
    if (!invocation.closeInput) c.io.input = invocation.input;
    c.io.capture = !invocation.terminal;
    c.io.terminal = invocation.terminal;
    c.limits.wallSeconds = invocation.timeoutSeconds;
    runner::Result run = runner::run(c);
    if (!run.started) throw std::runtime_error(run.fault);
    Result r;
    r.out = std::move(run.out);
    r.err = std::move(run.err);
    r.exitCode = run.exitCode;
    r.signal = run.signal;
    r.timedOut = run.wallStopped;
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
