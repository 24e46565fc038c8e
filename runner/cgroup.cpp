/*
 * Confines runs in Linux control groups that cap memory and process count and account for
 * processor time. open must succeed first: it picks v1 or v2, makes a folder named after this
 * process in each hierarchy used, and keeps the choice in version_ and ours_. make then adds a
 * numbered subfolder per run to each of those folders and hands back the files through which
 * processes join. The usage readers need these subfolders, so they come before remove; close comes
 * last, because a group that still has subgroups cannot be removed.
 */
#include "cgroup.h"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <thread>

namespace runner {

namespace {

// A file that cannot be opened reads as empty text, which number and keyed turn into -1.
std::string readText(const std::string& path) {
    std::ifstream in(path);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool writeText(const std::string& path, const std::string& text) {
    std::ofstream out(path);
    out << text;
    // The kernel rejects a bad control value at the write itself, so the buffer is flushed before
    // the stream's state is taken as the answer.
    out.flush();
    return bool(out);
}

// Text after the digits, such as the newline ending a control file, is ignored; text with no
// leading number, such as "max", gives -1.
long long number(const std::string& text) {
    try {
        return std::stoll(text);
    } catch (...) {
        return -1;
    }
}

// The value after `key` in a "key value" file such as memory.events.
long long keyed(const std::string& path, const std::string& key) {
    std::istringstream in(readText(path));
    std::string k;
    long long v;
    while (in >> k >> v)
        if (k == key) return v;
    return -1;
}

// Compares whole items, so "cpuacct" is found in "cpu,cpuacct" but not in a list holding just
// "cpu".
bool contains(const std::string& commaList, const std::string& item) {
    std::istringstream in(commaList);
    std::string part;
    while (std::getline(in, part, ','))
        if (part == item) return true;
    return false;
}

struct Mount {
    std::string root, point, type, options;
};

std::vector<Mount> mounts() {
    std::vector<Mount> list;
    std::istringstream in(readText("/proc/self/mountinfo"));
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream f(line);
        std::string id, parent, dev, root, point, opts, word;
        f >> id >> parent >> dev >> root >> point >> opts;
        // A mountinfo line has a varying number of optional fields, closed by a lone "-"; the
        // type, source and super options follow it. For v1 the super options name the controllers.
        while (f >> word && word != "-") {}
        Mount m;
        m.root = root;
        m.point = point;
        f >> m.type >> word >> m.options;
        list.push_back(m);
    }
    return list;
}

// The folder of the group this process is in, under the mount of its hierarchy.
std::string folderOf(const Mount& m, const std::string& path) {
    std::string rel = path;
    // With root "/box", mount point "/cg" and path "/box/job", the result is "/cg/job". A bare "/"
    // becomes empty so that callers can append "/velmora-..." without doubling the slash.
    if (m.root != "/" && rel.compare(0, m.root.size(), m.root) == 0) rel = rel.substr(m.root.size());
    if (rel == "/") rel.clear();
    return m.point + rel;
}

// Our folders beside `dir` that a process left when it was killed outright
// (SIGKILL leaves no time to clean up): their owner is gone, their runs
// ended with it. Emptied and removed, so that they do not pile up.
void removeOrphans(const std::string& dir) {
    std::string parent = dir.substr(0, dir.rfind('/'));
    DIR* d = opendir(parent.c_str());
    if (!d) return;
    while (dirent* e = readdir(d)) {
        std::string name = e->d_name;
        if (name.compare(0, 8, "velmora-") != 0) continue;
        std::string pid = name.substr(8);
        if (pid.empty() || pid.find_first_not_of("0123456789") != std::string::npos) continue;
        // A folder whose process number is still in use is kept, which also spares the folder this
        // process has just made.
        if (access(("/proc/" + pid).c_str(), F_OK) == 0) continue;
        std::string folder = parent + "/" + name;
        if (DIR* runs = opendir(folder.c_str())) {
            while (dirent* r = readdir(runs)) {
                std::string run = r->d_name;
                if (run.compare(0, 4, "run-") != 0) continue;
                Cgroups::Run left;
                // Each hierarchy is swept on its own, so the leftover is described as a single
                // folder in the v2 form, even under v1.
                left.version = 2;
                left.dirs = {folder + "/" + run};
                Cgroups::remove(left);
            }
            closedir(runs);
        }
        rmdir(folder.c_str());
    }
    closedir(d);
}

}  // namespace

bool Cgroups::open(std::string& why) {
    std::istringstream in(readText("/proc/self/cgroup"));
    std::string line;
    std::vector<std::pair<std::string, std::string>> groups;  // controllers, path
    while (std::getline(in, line)) {
        // "4:memory:/job" splits into "memory" and "/job"; the v2 entry "0::/job" yields an empty
        // controller list, by which it is recognised further down.
        size_t a = line.find(':'), b = line.find(':', a + 1);
        if (a == std::string::npos || b == std::string::npos) continue;
        groups.push_back({line.substr(a + 1, b - a - 1), line.substr(b + 1)});
    }
    std::vector<Mount> all = mounts();
    const std::string name = "/velmora-" + std::to_string(getpid());

    // v1 where the memory controller is mounted as a v1 hierarchy.
    std::vector<std::string> v1;
    for (const char* controller : {"memory", "pids", "cpuacct"}) {
        std::string found;
        for (const auto& g : groups)
            for (const auto& m : all)
                if (found.empty() && contains(g.first, controller) && m.type == "cgroup" && contains(m.options, controller))
                    found = folderOf(m, g.second) + name;
        if (!found.empty()) v1.push_back(found);
    }
    // v1 is used only when all three controllers were found; otherwise the v2 group is tried.
    if (v1.size() == 3) {
        // An existing folder is accepted, since an earlier process with the same number may have
        // left it.
        for (const auto& dir : v1)
            if (mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST) {
                why = "cannot make the control group " + dir + ": " + std::strerror(errno);
                for (const auto& d : v1) rmdir(d.c_str());
                return false;
            }
        version_ = 1;
        ours_ = v1;
        for (const auto& dir : ours_) removeOrphans(dir);
        return true;
    }
    for (const auto& g : groups) {
        if (!g.first.empty()) continue;
        for (const auto& m : all) {
            if (m.type != "cgroup2") continue;
            std::string base = folderOf(m, g.second);
            std::string enabled = readText(base + "/cgroup.subtree_control");
            // A child group gets just the controllers its parent lists here, so without both of
            // them the limit files would not appear in our folder.
            if (enabled.find("memory") == std::string::npos || enabled.find("pids") == std::string::npos) {
                why = "the memory and pids controllers are not delegated to " + base;
                return false;
            }
            std::string dir = base + name;
            if (mkdir(dir.c_str(), 0755) != 0 && errno != EEXIST) {
                why = "cannot make the control group " + dir + ": " + std::strerror(errno);
                return false;
            }
            // The same step one level down: it gives the run folders their memory and pids files.
            if (!writeText(dir + "/cgroup.subtree_control", "+memory +pids")) {
                rmdir(dir.c_str());
                why = "cannot enable the memory and pids controllers in " + dir;
                return false;
            }
            version_ = 2;
            ours_ = {dir};
            removeOrphans(dir);
            return true;
        }
    }
    why = "no memory, pids and cpuacct control groups (v1) and no cgroup2 group found";
    return false;
}

void Cgroups::close() {
    // Fails without notice while a run folder remains; a later open by another process can sweep
    // up what is left once this one has ended.
    for (const auto& dir : ours_) rmdir(dir.c_str());
    ours_.clear();
}

bool Cgroups::make(Run& run, long long memoryBytes, int processes, std::vector<std::string>& procsFiles,
                   std::string& why) {
    std::string leaf = "/run-" + std::to_string(++next_);
    run.version = version_;
    run.dirs.clear();
    for (const auto& dir : ours_) {
        std::string d = dir + leaf;
        if (mkdir(d.c_str(), 0755) != 0) {
            why = "cannot make the control group " + d + ": " + std::strerror(errno);
            remove(run);
            return false;
        }
        // Recorded only after mkdir succeeded, so that remove on a later failure undoes just what
        // was made. procsFiles is appended to, not cleared.
        run.dirs.push_back(d);
        procsFiles.push_back(d + "/cgroup.procs");
    }
    std::string mem = std::to_string(memoryBytes), pids = std::to_string(processes);
    bool ok;
    if (version_ == 1) {
        // The memory limit goes first because the kernel refuses a memory-plus-swap limit lower
        // than it.
        ok = writeText(run.memory() + "/memory.limit_in_bytes", mem) && writeText(run.pids() + "/pids.max", pids);
        // Without swap in the limit, a run could grow past it into swap.
        if (ok && access((run.memory() + "/memory.memsw.limit_in_bytes").c_str(), F_OK) == 0)
            writeText(run.memory() + "/memory.memsw.limit_in_bytes", mem);
    } else {
        ok = writeText(run.memory() + "/memory.max", mem) && writeText(run.pids() + "/pids.max", pids);
        // v2 limits swap separately from memory, so zero keeps the run out of swap.
        if (ok && access((run.memory() + "/memory.swap.max").c_str(), F_OK) == 0)
            writeText(run.memory() + "/memory.swap.max", "0");
    }
    if (!ok) {
        why = "cannot set the limits of the control group " + run.memory();
        remove(run);
        return false;
    }
    return true;
}

double Cgroups::cpuSeconds(const Run& run) {
    // v1 counts nanoseconds and v2 microseconds: a usage_usec of 2500000 gives 2.5 seconds. An
    // unreadable counter comes out slightly below zero.
    if (run.version == 1) return double(number(readText(run.cpu() + "/cpuacct.usage"))) / 1e9;
    return double(keyed(run.cpu() + "/cpu.stat", "usage_usec")) / 1e6;
}

long long Cgroups::peakBytes(const Run& run) {
    if (run.version == 1) return number(readText(run.memory() + "/memory.max_usage_in_bytes"));
    long long peak = number(readText(run.memory() + "/memory.peak"));
    // Kernels without memory.peak leave only the present usage, which can be lower than the peak.
    return peak >= 0 ? peak : number(readText(run.memory() + "/memory.current"));
}

long long Cgroups::oomKills(const Run& run) {
    if (run.version == 1) return keyed(run.memory() + "/memory.oom_control", "oom_kill");
    return keyed(run.memory() + "/memory.events", "oom_kill");
}

void Cgroups::killAll(const Run& run) {
    if (run.dirs.empty()) return;
    // cgroup.kill ends the whole group in one step, including processes being forked meanwhile;
    // where it cannot be written, the listed processes are signalled one by one.
    if (run.version == 2 && writeText(run.dirs[0] + "/cgroup.kill", "1")) return;
    // Every process of the run is in each of its groups; one list suffices.
    std::istringstream in(readText(run.pids() + "/cgroup.procs"));
    long pid;
    // A listed 0 stands for a process outside our pid namespace, and kill with 0 would hit our own
    // process group.
    while (in >> pid)
        if (pid > 0) kill(pid_t(pid), SIGKILL);
}

void Cgroups::remove(const Run& run) {
    for (const auto& dir : run.dirs) {
        // A group stays busy until its killed processes are gone, so it is killed again and
        // retried after a millisecond, up to 200 times per folder. Other errors, such as a folder
        // already gone, end the loop at once.
        for (int attempt = 0; rmdir(dir.c_str()) != 0 && errno == EBUSY && attempt < 200; ++attempt) {
            killAll(run);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
}

}  // namespace runner
