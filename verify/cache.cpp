/*
 * Stores outcomes as self-checking files named by a digest of their inputs, and keeps step timings
 * in one text file beside them. A caller builds a key with CacheKey, asks find, and on a miss runs
 * the step and calls put. Failed reads and writes are not reported: they end as a miss or an
 * unknown time. Timings are loaded by the constructor, changed in memory under the mutex that also
 * guards the file digests, and reach the disk only through saveTimings.
 */
#include "cache.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <sstream>

#include "sha256.h"
#include "text.h"

namespace verify {

namespace {

const char* const header = "velmora-outcome 1\n";
const char* const timingsFile = "timings.txt";

// The entry's fields, each "<name> <length>\n<bytes>\n", after the header;
// the whole is followed by "sha256 <digest of all before it>\n".
std::string serialize(const CacheEntry& entry) {
    // The length before each value lets it hold any bytes, newlines included, but a field name
    // must contain neither space nor newline. A field "ms" with value "12" becomes "ms 2\n12\n".
    std::string body = header;
    for (const auto& field : entry) {
        body += field.first + " " + std::to_string(field.second.size()) + "\n";
        body += field.second;
        body += "\n";
    }
    return body + "sha256 " + sha256Hex(body) + "\n";
}

bool deserialize(const std::string& bytes, CacheEntry& entry) {
    const std::size_t tail = 7 + 64 + 1;  // "sha256 " + digest + "\n"
    if (bytes.size() < tail || bytes.compare(0, std::string(header).size(), header) != 0) return false;
    std::string body = bytes.substr(0, bytes.size() - tail);
    // The digest is compared before any field is parsed. The checks in the loop still keep each
    // length inside the body.
    if (bytes.compare(body.size(), tail, "sha256 " + sha256Hex(body) + "\n") != 0) return false;
    CacheEntry read;
    std::size_t at = std::string(header).size();
    while (at < body.size()) {
        std::size_t space = body.find(' ', at), end = body.find('\n', at);
        if (space == std::string::npos || end == std::string::npos || space > end) return false;
        long long length;
        if (!parseInt(body.substr(space + 1, end - space - 1), 0, 1LL << 40, length)) return false;
        std::size_t start = end + 1;
        if (start + std::size_t(length) + 1 > body.size() || body[start + std::size_t(length)] != '\n') return false;
        read[body.substr(at, space - at)] = body.substr(start, std::size_t(length));
        at = start + std::size_t(length) + 1;
    }
    // Swapped in only after the last field, so a failed read leaves the caller's entry as it was.
    entry.swap(read);
    return true;
}

bool makeDirs(const std::string& dir) {
    // Starting at 1 skips a leading '/'. For "a/b/c" the loop makes "a", "a/b" and then, when find
    // gives npos, the whole path; folders that exist already are no failure.
    for (std::size_t slash = dir.find('/', 1);; slash = dir.find('/', slash + 1)) {
        std::string part = dir.substr(0, slash);
        if (mkdir(part.c_str(), 0755) != 0 && errno != EEXIST) return false;
        if (slash == std::string::npos) return true;
    }
}

}  // namespace

CacheKey& CacheKey::add(const std::string& name, const std::string& value) {
    // The length keeps the parts apart: ("a", "bc") adds "a 2\nbc\n" and ("ab", "c") adds "ab
    // 1\nc\n". The order of the calls is part of the key.
    parts_ += name + " " + std::to_string(value.size()) + "\n" + value + "\n";
    return *this;
}

std::string CacheKey::hex() const { return sha256Hex(parts_); }

OutcomeCache::OutcomeCache(const std::string& dir, bool enabled)
    : dir_(dir), enabled_(enabled && !dir.empty()), timed_(!dir.empty()) {
    // The timings serve the order of the runs also when outcomes are not used.
    if (timed_ && !makeDirs(dir_)) enabled_ = timed_ = false;
    std::string text;
    if (!timed_ || !readFile(dir_ + "/" + timingsFile, text)) return;
    for (const auto& line : lines(text)) {
        // Split at the last space, because a step's name may hold spaces itself; a line without a
        // valid number is skipped.
        std::size_t space = line.rfind(' ');
        long long millis;
        if (space != std::string::npos && parseInt(line.substr(space + 1), 0, 1LL << 40, millis))
            timings_[line.substr(0, space)] = millis;
    }
}

bool OutcomeCache::find(const std::string& key, CacheEntry& entry) const {
    std::string bytes;
    return enabled_ && readFile(path(key), bytes) && deserialize(bytes, entry);
}

void OutcomeCache::put(const std::string& key, const CacheEntry& entry) const {
    if (!enabled_) return;
    // The process number keeps two verifications that share the folder from writing the same
    // temporary file.
    std::string temporary = path(key) + ".part" + std::to_string(getpid());
    if (writeFile(temporary, serialize(entry))) std::rename(temporary.c_str(), path(key).c_str());
    else std::remove(temporary.c_str());
}

void OutcomeCache::forget(const std::string& key) const {
    if (enabled_) std::remove(path(key).c_str());
}

std::string OutcomeCache::fileDigest(const std::string& file) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        auto known = digests_.find(file);
        if (known != digests_.end()) return known->second;
    }
    // The file is read and hashed outside the lock so that other threads need not wait; two
    // threads may both do the work for one file. A failed read is remembered too, as an empty
    // digest.
    std::string bytes, digest;
    if (readFile(file, bytes)) digest = sha256Hex(bytes);
    std::lock_guard<std::mutex> lock(mutex_);
    digests_[file] = digest;
    return digest;
}

long long OutcomeCache::lastMillis(const std::string& name) const {
    std::lock_guard<std::mutex> lock(mutex_);
    auto t = timings_.find(name);
    return t == timings_.end() ? -1 : t->second;
}

void OutcomeCache::noteMillis(const std::string& name, long long millis) {
    std::lock_guard<std::mutex> lock(mutex_);
    timings_[name] = millis;
}

void OutcomeCache::saveTimings() const {
    if (!timed_) return;
    std::string text;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Writes the whole map, so times loaded at the start survive for steps that did not run
        // this time.
        for (const auto& t : timings_) text += t.first + " " + std::to_string(t.second) + "\n";
    }
    std::string temporary = dir_ + "/" + timingsFile + ".part" + std::to_string(getpid());
    if (writeFile(temporary, text)) std::rename(temporary.c_str(), (dir_ + "/" + timingsFile).c_str());
}

bool hasFields(const CacheEntry& entry, const std::vector<std::string>& names) {
    for (const auto& n : names)
        if (!entry.count(n)) return false;
    return true;
}

}  // namespace verify
