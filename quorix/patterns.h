// Patterns: a small language that describes tokens and lines, for checking
// what is read and for generating random strings of a given form.
//
// A parsed pattern is a tree. Each node stands for a run of `from` to `to`
// characters taken from `chars`, followed by what one of `children` stands
// for, or by the end of the string when there are no children. A sequence of
// k elements is therefore a chain k nodes deep; so that a long pattern cannot
// exhaust the stack, parsing, matching, generating, copying and destroying
// all walk the tree with loops and explicit work lists instead of recursion.
#pragma once

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdio>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "random.h"
#include "streams.h"
#include "verdicts.h"

class pattern {
public:
    std::vector<pattern> children;
    std::vector<char> chars;  // sorted by signed byte value, duplicates kept
    int from = 0;
    int to = 0;  // INT_MAX: no upper bound

    pattern(std::string s);
    pattern(const pattern& other);
    pattern(pattern&&) noexcept = default;
    pattern& operator=(const pattern& other);
    pattern& operator=(pattern&&) noexcept = default;
    ~pattern();

    // Whether the whole of s has the form. Each element takes as many
    // characters as it can, up to its maximum; only alternatives are retried.
    bool matches(const std::string& s) const;

    // One random string of the form, drawn from rnd.
    std::string next(random_t& rnd) const;

private:
    // One text being parsed: the characters [begin, end) of the whole
    // (space-free) pattern text. A part always starts where no escape is
    // pending, so a character's escape status is the same in the part as in
    // the whole text and is worked out once for all of it.
    struct Text {
        const std::string& s;
        const std::vector<unsigned char>& escaped;  // 1: preceded by an odd run of backslashes
        std::size_t begin;
        std::size_t end;

        bool isUnescaped(std::size_t pos, char c) const { return pos < end && s[pos] == c && !escaped[pos]; }

        [[noreturn]] void illegal() const {
            libraryFail("pattern: Illegal pattern (or part) \"" + s.substr(begin, end - begin) + "\"");
        }
    };

    class Parser;

    // A node with nothing in it yet, and a node with other's fields but no children.
    struct Blank {};
    explicit pattern(Blank) {}
    pattern(Blank, const pattern& other) : chars(other.chars), from(other.from), to(other.to) {}

    static char readEscaped(const Text& t, std::size_t& pos);
    static void parseCharSet(const Text& t, std::size_t& pos, std::vector<char>& list);
    static void parseCount(const Text& t, std::size_t& pos, int& from, int& to);

    static bool signedLess(char a, char b) { return static_cast<signed char>(a) < static_cast<signed char>(b); }
    bool holds(char c) const { return std::binary_search(chars.begin(), chars.end(), c, signedLess); }
};

// One character of an element, a set or a count: a backslash and the
// character after it stand for that character. A backslash with nothing
// after it has nothing to escape, and the text is illegal.
inline char pattern::readEscaped(const Text& t, std::size_t& pos) {
    if (t.s[pos] != '\\') return t.s[pos++];
    if (pos + 1 >= t.end) t.illegal();
    pos += 2;
    return t.s[pos - 1];
}

// Reads one element's characters into list (emptied first), sorted.
inline void pattern::parseCharSet(const Text& t, std::size_t& pos, std::vector<char>& list) {
    list.clear();
    if (pos >= t.end) t.illegal();
    if (!t.isUnescaped(pos, '[')) {
        list.push_back(readEscaped(t, pos));
        return;
    }
    ++pos;
    // The '^' stays in the list: a negated set excludes it as well.
    bool negated = t.isUnescaped(pos, '^');
    bool pending = false;
    char last = 0;
    while (pos < t.end && !t.isUnescaped(pos, ']')) {
        if (pending && t.isUnescaped(pos, '-')) {
            if (pos + 1 == t.end - 1) {
                // Right before the last character of the text the '-' is a member.
                list.push_back(last);
                last = '-';
                ++pos;
                continue;
            }
            if (pos + 1 >= t.end) t.illegal();
            std::size_t p = pos + 1;
            char upper = readEscaped(t, p);
            pos = p;
            if (signedLess(upper, last)) t.illegal();
            for (int v = static_cast<signed char>(last); v <= static_cast<signed char>(upper); ++v)
                list.push_back(static_cast<char>(v));
            pending = false;
            continue;
        }
        if (pending) list.push_back(last);
        last = readEscaped(t, pos);
        pending = true;
    }
    if (pending) list.push_back(last);
    if (!t.isUnescaped(pos, ']')) t.illegal();
    ++pos;
    if (negated) {
        // The complement over the bytes 0 ... 254; the byte 255 is never a member.
        bool listed[256] = {};
        for (char c : list) listed[static_cast<unsigned char>(c)] = true;
        list.clear();
        for (int v = 0; v <= 254; ++v)
            if (!listed[v]) list.push_back(static_cast<char>(static_cast<unsigned char>(v)));
    }
    // Equal members are equal bytes, so any sort keeps the set as a stable
    // one would; ranges written in order are sorted already.
    if (!std::is_sorted(list.begin(), list.end(), signedLess)) std::sort(list.begin(), list.end(), signedLess);
}

inline void pattern::parseCount(const Text& t, std::size_t& pos, int& from, int& to) {
    from = to = 1;
    if (pos >= t.end) return;
    if (t.isUnescaped(pos, '{')) {
        ++pos;
        // Every illegal count gives the same message, so reading stops at
        // the first fault: a third part, an empty part, no closing brace.
        std::string parts[2];
        std::size_t count = 0;
        std::string part;
        while (pos < t.end && !t.isUnescaped(pos, '}')) {
            if (t.isUnescaped(pos, ',')) {
                if (count == 2 || part.empty()) t.illegal();
                parts[count++].swap(part);
                ++pos;
            } else {
                part.push_back(readEscaped(t, pos));
            }
        }
        if (!part.empty()) {  // "{3,}" reads as "{3}"
            if (count == 2) t.illegal();
            parts[count++].swap(part);
        }
        if (!t.isUnescaped(pos, '}')) t.illegal();
        ++pos;
        if (count == 0) t.illegal();
        int numbers[2] = {0, 0};
        for (std::size_t i = 0; i < count; ++i)
            if (std::sscanf(parts[i].c_str(), "%d", &numbers[i]) != 1) t.illegal();
        from = numbers[0];
        to = count == 2 ? numbers[1] : numbers[0];
        if (to < from) t.illegal();
    } else if (t.isUnescaped(pos, '?')) {
        from = 0;
        ++pos;
    } else if (t.isUnescaped(pos, '*')) {
        from = 0;
        to = INT_MAX;
        ++pos;
    } else if (t.isUnescaped(pos, '+')) {
        to = INT_MAX;
        ++pos;
    }
}

namespace quorix_detail {
const std::size_t noPosition = static_cast<std::size_t>(-1);
}  // namespace quorix_detail

// Reads every part of one pattern text in time linear in its length. Each
// part would be checked by a left-to-right scan for parentheses and '|';
// what that scan finds is known instead from tables built once for the
// whole text, and from the part the text came from:
// - only the whole text needs the scan for a character where more
//   parentheses have closed than opened: every other part lies inside one
//   that passed it, at the same depth (an alternative, the rest of a
//   sequence) or one deeper with no way back up before its end (a group);
// - a part's separators are the '|' at its starting depth before its end,
//   found by following, from its start, the next '|' at the same depth;
// - it is a group when the first ')' back to its starting depth is its last
//   character and it opens with '('.
class pattern::Parser {
public:
    Parser(const std::string& s, const std::vector<unsigned char>& escaped)
        : s_(s), escaped_(escaped), depth_(s.size() + 1, 0), nextClose_(new std::size_t[s.size()]),
          nextBar_(new std::size_t[s.size()]) {
        std::size_t n = s.size();
        int lowest = 0, highest = 0;
        for (std::size_t i = 0; i < n; ++i) {
            int d = depth_[i];
            if (!escaped[i] && s[i] == '(') ++d;
            else if (!escaped[i] && s[i] == ')') --d;
            else if (d < 0) wholeLegal_ = false;
            depth_[i + 1] = d;
            lowest = std::min(lowest, d);
            highest = std::max(highest, d);
        }
        if (depth_[n] != 0) wholeLegal_ = false;
        // From right to left, the nearest ')' and '|' seen so far at each depth.
        std::vector<std::size_t> closeAt(static_cast<std::size_t>(highest - lowest) + 1, quorix_detail::noPosition);
        std::vector<std::size_t> barAt(closeAt.size(), quorix_detail::noPosition);
        for (std::size_t i = n; i-- > 0;) {
            std::size_t level = static_cast<std::size_t>(depth_[i] - lowest);
            if (!escaped[i] && s[i] == ')') closeAt[level - 1] = i;
            if (!escaped[i] && s[i] == '|') barAt[level] = i;
            nextClose_[i] = closeAt[level];
            nextBar_[i] = barAt[level];
        }
    }

    // Builds the tree under root. Parts are read in the order a recursive
    // reading would take them (a node before its children, children left to
    // right), so the first illegal part found is the one reported.
    void build(pattern& root) {
        std::vector<Item> work{{&root, 0, s_.size()}};
        while (!work.empty()) {
            Item item = work.back();
            work.pop_back();
            read(item, work);
        }
    }

private:
    struct Item {
        pattern* node;
        std::size_t begin;
        std::size_t end;
    };

    void read(const Item& item, std::vector<Item>& work) {
        Text t{s_, escaped_, item.begin, item.end};
        pattern& node = *item.node;
        std::size_t a = item.begin, b = item.end;
        if (a < b) {
            bool whole = a == 0 && b == s_.size();
            if (depth_[b] != depth_[a] || (whole && !wholeLegal_)) t.illegal();
            if (nextBar_[a] < b) {
                std::size_t count = 1;
                for (std::size_t bar = nextBar_[a]; bar < b; bar = nextBar_[bar + 1]) {
                    ++count;
                    if (bar + 1 >= b) break;
                }
                node.children.reserve(count);
                for (std::size_t i = 0; i < count; ++i) node.children.push_back(pattern(Blank{}));
                // The segments, pushed last to first so that the first is read first.
                std::size_t at = work.size();
                work.resize(at + count);
                std::size_t segBegin = a;
                for (std::size_t i = 0; i < count; ++i) {
                    std::size_t bar = segBegin < b ? nextBar_[segBegin] : quorix_detail::noPosition;
                    std::size_t segEnd = bar < b ? bar : b;
                    work[at + count - 1 - i] = Item{&node.children[i], segBegin, segEnd};
                    segBegin = segEnd + 1;
                }
                return;
            }
            if (nextClose_[a] == b - 1 && t.isUnescaped(a, '(')) {
                node.children.reserve(1);
                node.children.push_back(pattern(Blank{}));
                work.push_back({&node.children[0], a + 1, b - 1});
                return;
            }
        }
        std::size_t pos = a;
        parseCharSet(t, pos, scratch_);
        node.chars.assign(scratch_.begin(), scratch_.end());
        parseCount(t, pos, node.from, node.to);
        if (pos < b) {
            node.children.reserve(1);
            node.children.push_back(pattern(Blank{}));
            work.push_back({&node.children[0], pos, b});
        }
    }

    const std::string& s_;
    const std::vector<unsigned char>& escaped_;
    std::vector<int> depth_;              // depth before each character
    std::unique_ptr<std::size_t[]> nextClose_;  // the first ')' at or after i that closes back to depth_[i]
    std::unique_ptr<std::size_t[]> nextBar_;    // the first '|' at or after i at depth depth_[i]
    bool wholeLegal_ = true;              // the scan of the whole text finds no fault
    std::vector<char> scratch_;           // one element's characters while they are read
};

// Drops every unescaped space, and marks each remaining character that an
// odd run of backslashes precedes.
inline pattern::pattern(std::string s) {
    std::string text;
    if (s.find(' ') == std::string::npos) {
        text.swap(s);
    } else {
        text.reserve(s.size());
        bool pendingEscape = false;
        for (char c : s) {
            if (c == ' ' && !pendingEscape) continue;
            text.push_back(c);
            pendingEscape = c == '\\' && !pendingEscape;
        }
    }
    std::vector<unsigned char> escaped(text.size(), 0);
    if (text.find('\\') != std::string::npos)
        for (std::size_t i = 1; i < text.size(); ++i) escaped[i] = text[i - 1] == '\\' && !escaped[i - 1];
    Parser(text, escaped).build(*this);
}

inline pattern::pattern(const pattern& other) : chars(other.chars), from(other.from), to(other.to) {
    std::vector<std::pair<pattern*, const pattern*>> work{{this, &other}};
    while (!work.empty()) {
        pattern* copy = work.back().first;
        const pattern* source = work.back().second;
        work.pop_back();
        copy->children.reserve(source->children.size());
        for (const pattern& child : source->children) copy->children.push_back(pattern(Blank{}, child));
        for (std::size_t i = 0; i < source->children.size(); ++i)
            work.push_back({&copy->children[i], &source->children[i]});
    }
}

inline pattern& pattern::operator=(const pattern& other) {
    if (this != &other) *this = pattern(other);
    return *this;
}

// Takes the subtrees apart one node at a time, so that no destructor ever
// runs with a child that still has children of its own. A node's children
// are moved out before it goes; when nothing else is pending (a chain) they
// simply become the pending list.
inline pattern::~pattern() {
    if (children.empty()) return;
    std::vector<pattern> pending = std::move(children);
    children.clear();
    while (!pending.empty()) {
        std::vector<pattern> grandchildren = std::move(pending.back().children);
        pending.back().children.clear();
        pending.pop_back();
        if (pending.empty()) pending.swap(grandchildren);
        else
            for (pattern& child : grandchildren) pending.push_back(std::move(child));
    }
}

inline bool pattern::matches(const std::string& s) const {
    // Alternatives still to try, each with the position its parent left.
    std::vector<std::pair<const pattern*, std::size_t>> untried;
    const pattern* node = this;
    std::size_t pos = 0;
    for (;;) {
        bool alive = true;
        if (node->to > 0) {
            // Counting the run past `to` changes nothing, since from <= to.
            std::size_t limit = std::min(s.size() - pos, static_cast<std::size_t>(node->to));
            std::size_t run = 0;
            while (run < limit && node->holds(s[pos + run])) ++run;
            if (static_cast<long long>(run) < node->from) alive = false;
            pos += run;
        }
        if (alive && node->children.empty()) {
            if (pos == s.size()) return true;
            alive = false;
        }
        if (alive) {
            for (std::size_t i = node->children.size(); i-- > 1;) untried.push_back({&node->children[i], pos});
            node = &node->children[0];
            continue;
        }
        if (untried.empty()) return false;
        node = untried.back().first;
        pos = untried.back().second;
        untried.pop_back();
    }
}

namespace quorix_detail {

// A bound for rnd.next: one beyond the generator's range becomes 0, which
// the generator itself reports as a bound that is not positive.
inline int drawBound(long long n) { return n <= INT_MAX ? static_cast<int>(n) : 0; }

}  // namespace quorix_detail

inline std::string pattern::next(random_t& rnd) const {
    std::string result;
    // What a node generates is followed by what its chosen child generates,
    // so the walk goes down one chosen path.
    for (const pattern* node = this;;) {
        if (node->to == INT_MAX)
            libraryFail("pattern::next(random_t& rnd): can't process character '*' for generation");
        if (node->to > 0) {
            int count = node->from + rnd.next(quorix_detail::drawBound(static_cast<long long>(node->to) - node->from + 1));
            for (int i = 0; i < count; ++i) {
                int index = rnd.next(quorix_detail::drawBound(static_cast<long long>(node->chars.size())));
                result.push_back(node->chars[static_cast<std::size_t>(index)]);
            }
        }
        if (node->children.empty()) return result;
        int choice = rnd.next(quorix_detail::drawBound(static_cast<long long>(node->children.size())));
        node = &node->children[static_cast<std::size_t>(choice)];
    }
}
