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
        const std::vector<bool>& escaped;  // preceded by an odd run of backslashes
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

    static std::vector<bool> escapeFlags(const std::string& s);
    static char readEscaped(const Text& t, std::size_t& pos);
    static std::vector<char> parseCharSet(const Text& t, std::size_t& pos);
    static void parseCount(const Text& t, std::size_t& pos, int& from, int& to);

    static bool signedLess(char a, char b) { return static_cast<signed char>(a) < static_cast<signed char>(b); }
    bool holds(char c) const { return std::binary_search(chars.begin(), chars.end(), c, signedLess); }
};

inline std::vector<bool> pattern::escapeFlags(const std::string& s) {
    std::vector<bool> escaped(s.size(), false);
    for (std::size_t i = 1; i < s.size(); ++i) escaped[i] = s[i - 1] == '\\' && !escaped[i - 1];
    return escaped;
}

// One character of an element, a set or a count: a backslash and the
// character after it stand for that character. A backslash with nothing
// after it has nothing to escape, and the text is illegal.
inline char pattern::readEscaped(const Text& t, std::size_t& pos) {
    if (t.s[pos] != '\\') return t.s[pos++];
    if (pos + 1 >= t.end) t.illegal();
    pos += 2;
    return t.s[pos - 1];
}

inline std::vector<char> pattern::parseCharSet(const Text& t, std::size_t& pos) {
    if (pos >= t.end) t.illegal();
    if (!t.isUnescaped(pos, '[')) return {readEscaped(t, pos)};
    ++pos;
    // The '^' stays in the list: a negated set excludes it as well.
    bool negated = t.isUnescaped(pos, '^');
    std::vector<char> list;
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
        std::vector<bool> listed(256, false);
        for (char c : list) listed[static_cast<unsigned char>(c)] = true;
        list.clear();
        for (int v = 0; v <= 254; ++v)
            if (!listed[static_cast<std::size_t>(v)]) list.push_back(static_cast<char>(static_cast<unsigned char>(v)));
    }
    std::stable_sort(list.begin(), list.end(), signedLess);
    return list;
}

inline void pattern::parseCount(const Text& t, std::size_t& pos, int& from, int& to) {
    from = to = 1;
    if (pos >= t.end) return;
    if (t.isUnescaped(pos, '{')) {
        ++pos;
        std::vector<std::string> parts;
        std::string part;
        while (pos < t.end && !t.isUnescaped(pos, '}')) {
            if (t.isUnescaped(pos, ',')) {
                parts.push_back(part);
                part.clear();
                ++pos;
            } else {
                part.push_back(readEscaped(t, pos));
            }
        }
        if (!part.empty()) parts.push_back(part);  // "{3,}" reads as "{3}"
        if (!t.isUnescaped(pos, '}')) t.illegal();
        ++pos;
        if (parts.empty() || parts.size() > 2) t.illegal();
        int numbers[2] = {0, 0};
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (parts[i].empty() || std::sscanf(parts[i].c_str(), "%d", &numbers[i]) != 1) t.illegal();
        from = numbers[0];
        to = parts.size() == 2 ? numbers[1] : numbers[0];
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

// Reads every part of one pattern text. What a single left-to-right scan for
// parentheses and '|' would find in a part, it answers from tables built once
// for the whole text, so that the parts of a long text (each the rest of a
// sequence, or the inside of a group) are not scanned again and again.
class pattern::Parser {
public:
    Parser(const std::string& s, const std::vector<bool>& escaped) : s_(s), escaped_(escaped), depth_(s.size() + 1, 0) {
        std::size_t n = s.size();
        std::vector<int> otherDepth(n);
        for (std::size_t i = 0; i < n; ++i) {
            bool open = s[i] == '(' && !escaped[i];
            bool close = s[i] == ')' && !escaped[i];
            depth_[i + 1] = depth_[i] + (open ? 1 : 0) - (close ? 1 : 0);
            otherDepth[i] = open || close ? INT_MAX : depth_[i];
            if (close) closes_.push_back({depth_[i + 1], i});
            if (s[i] == '|' && !escaped[i]) bars_.push_back({depth_[i], i});
        }
        std::sort(closes_.begin(), closes_.end());
        std::sort(bars_.begin(), bars_.end());
        // A tree of minima over the depth at every character that is not a parenthesis.
        minTree_.assign(2 * n, INT_MAX);
        std::copy(otherDepth.begin(), otherDepth.end(), minTree_.begin() + static_cast<std::ptrdiff_t>(n));
        for (std::size_t i = n; i-- > 1;) minTree_[i] = std::min(minTree_[2 * i], minTree_[2 * i + 1]);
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
            int base = depth_[a];
            // Unbalanced parentheses, or a character where more have closed than opened.
            if (depth_[b] != base || lowestOtherDepth(a, b) < base) t.illegal();
            std::vector<std::size_t> separators;
            for (auto it = std::lower_bound(bars_.begin(), bars_.end(), std::make_pair(base, a));
                 it != bars_.end() && it->first == base && it->second < b; ++it)
                separators.push_back(it->second);
            if (!separators.empty()) {
                node.children.reserve(separators.size() + 1);
                for (std::size_t i = 0; i <= separators.size(); ++i) node.children.push_back(pattern(Blank{}));
                for (std::size_t i = separators.size() + 1; i-- > 0;) {
                    std::size_t segBegin = i == 0 ? a : separators[i - 1] + 1;
                    std::size_t segEnd = i == separators.size() ? b : separators[i];
                    work.push_back({&node.children[i], segBegin, segEnd});
                }
                return;
            }
            // A group only when the first parenthesis to close back to the
            // outer level is the last character and the text opens with '('.
            auto close = std::lower_bound(closes_.begin(), closes_.end(), std::make_pair(base, a));
            bool closesAtEnd = close != closes_.end() && close->first == base && close->second == b - 1;
            if (closesAtEnd && t.isUnescaped(a, '(')) {
                node.children.push_back(pattern(Blank{}));
                work.push_back({&node.children[0], a + 1, b - 1});
                return;
            }
        }
        std::size_t pos = a;
        node.chars = parseCharSet(t, pos);
        parseCount(t, pos, node.from, node.to);
        if (pos < b) {
            node.children.push_back(pattern(Blank{}));
            work.push_back({&node.children[0], pos, b});
        }
    }

    int lowestOtherDepth(std::size_t begin, std::size_t end) const {
        int lowest = INT_MAX;
        std::size_t n = s_.size();
        for (std::size_t l = begin + n, r = end + n; l < r; l /= 2, r /= 2) {
            if (l & 1) lowest = std::min(lowest, minTree_[l++]);
            if (r & 1) lowest = std::min(lowest, minTree_[--r]);
        }
        return lowest;
    }

    const std::string& s_;
    const std::vector<bool>& escaped_;
    std::vector<int> depth_;                              // depth before each character
    std::vector<std::pair<int, std::size_t>> closes_;    // (depth after, position) of each ')'
    std::vector<std::pair<int, std::size_t>> bars_;      // (depth, position) of each '|'
    std::vector<int> minTree_;
};

inline pattern::pattern(std::string s) {
    // Unescaped spaces are dropped first; a space that belongs to the
    // pattern is written with a backslash before it.
    std::vector<bool> escaped = escapeFlags(s);
    Text original{s, escaped, 0, s.size()};
    std::string text;
    text.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i)
        if (!original.isUnescaped(i, ' ')) text.push_back(s[i]);
    std::vector<bool> textEscaped = escapeFlags(text);
    Parser(text, textEscaped).build(*this);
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
// runs with a child that still has children of its own.
inline pattern::~pattern() {
    if (children.empty()) return;
    std::vector<pattern> pending = std::move(children);
    children.clear();
    while (!pending.empty()) {
        pattern node = std::move(pending.back());
        pending.pop_back();
        for (pattern& child : node.children) pending.push_back(std::move(child));
        node.children.clear();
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
