// The outcome cache of verify_package: what a step found (a test made and
// validated, a jury's answer, a solution's run and its judgement) is kept in
// a folder of the build, one file an entry, under a key that is the SHA-256
// of everything the outcome depends on. A later verification with the same
// inputs takes the outcome from the cache instead of running the step; any
// change of any input gives another key, so no stale outcome is ever used.
// An entry carries the SHA-256 of its own contents: a damaged or cut entry
// does not match and is ignored, and the step runs again.
#pragma once

#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace verify {

// The named fields of one cached outcome.
using CacheEntry = std::map<std::string, std::string>;

// A key built from the named parts an outcome depends on. Each part is taken
// with its name and length, so that no two different lists give one key.
class CacheKey {
public:
    explicit CacheKey(const std::string& step) { add("step", step); }
    CacheKey& add(const std::string& name, const std::string& value);
    CacheKey& add(const std::string& name, long long value) { return add(name, std::to_string(value)); }
    std::string hex() const;  // the SHA-256 of the parts

private:
    std::string parts_;
};

class OutcomeCache {
public:
    // An empty folder gives a cache that keeps nothing; enabled false one that
    // keeps only the timings.
    OutcomeCache(const std::string& dir, bool enabled);

    bool enabled() const { return enabled_; }
    // The entry under the key; false when there is none or it is damaged.
    bool find(const std::string& key, CacheEntry& entry) const;
    // Keeps the entry under the key (written whole, then renamed into place,
    // so that a reader never sees half an entry).
    void put(const std::string& key, const CacheEntry& entry) const;
    // Drops the entry under the key, if there is one.
    void forget(const std::string& key) const;

    // The SHA-256 of a file's bytes, read once per verification; empty when
    // it cannot be read.
    std::string fileDigest(const std::string& path);

    // How long a step took the last time (wall milliseconds), by its name,
    // so that the slowest can be started first; -1 when not known.
    long long lastMillis(const std::string& name) const;
    void noteMillis(const std::string& name, long long millis);
    void saveTimings() const;

private:
    std::string path(const std::string& key) const { return dir_ + "/" + key; }

    std::string dir_;
    bool enabled_;  // outcomes are looked up and kept
    bool timed_;    // timings are read and kept
    mutable std::mutex mutex_;
    std::map<std::string, std::string> digests_;
    std::map<std::string, long long> timings_;
};

// Whether an entry has all the named fields.
bool hasFields(const CacheEntry& entry, const std::vector<std::string>& names);

}  // namespace verify
