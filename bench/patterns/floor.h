// The floor of the pattern benchmark: the least a pattern can cost within the
// rules the library keeps. It builds the same tree (a node per element, its
// characters in a vector sorted by signed byte value, its rest as the one
// child; groups and alternations as nodes without characters), matches
// greedily with a binary search per character and retries only
// alternatives, draws from random_t in the library's order, and takes long
// chains apart without recursion. What it leaves out is only what these texts do
// not need: it reads legal texts of the benchmark's kinds (characters, sets
// with ranges, counts, '|', groups) in one pass and reports nothing.
#pragma once

#include <algorithm>
#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "random.h"

namespace floor_patterns {

struct Node {
    std::vector<Node> children;
    std::vector<char> chars;
    int from = 0;
    int to = 0;

    Node() = default;
    Node(Node&&) noexcept = default;
    Node& operator=(Node&&) noexcept = default;

    // Deep chains are taken apart one node at a time.
    ~Node() {
        std::vector<Node> pending = std::move(children);
        while (!pending.empty()) {
            std::vector<Node> below = std::move(pending.back().children);
            pending.pop_back();
            if (pending.empty()) pending.swap(below);
            else
                for (Node& n : below) pending.push_back(std::move(n));
        }
    }
};

inline bool signedLess(char a, char b) { return static_cast<signed char>(a) < static_cast<signed char>(b); }

inline int number(const std::string& s, std::size_t& pos) {
    int v = 0;
    while (pos < s.size() && s[pos] >= '0' && s[pos] <= '9') v = v * 10 + (s[pos++] - '0');
    return v;
}

// One element at pos into node: its characters, then its count.
inline void element(const std::string& s, std::size_t& pos, Node& node, std::vector<char>& scratch) {
    scratch.clear();
    if (s[pos] != '[') {
        scratch.push_back(s[pos++]);
    } else {
        for (++pos; s[pos] != ']';) {
            if (pos + 2 < s.size() && s[pos + 1] == '-' && s[pos + 2] != ']') {
                for (int c = s[pos]; c <= s[pos + 2]; ++c) scratch.push_back(static_cast<char>(c));
                pos += 3;
            } else {
                scratch.push_back(s[pos++]);
            }
        }
        ++pos;
        if (!std::is_sorted(scratch.begin(), scratch.end(), signedLess))
            std::sort(scratch.begin(), scratch.end(), signedLess);
    }
    node.chars.assign(scratch.begin(), scratch.end());
    node.from = node.to = 1;
    if (pos == s.size()) return;
    char c = s[pos];
    if (c == '?' || c == '*' || c == '+') {
        node.from = c == '+' ? 1 : 0;
        node.to = c == '?' ? 1 : INT_MAX;
        ++pos;
    } else if (c == '{') {
        ++pos;
        node.from = node.to = number(s, pos);
        if (s[pos] == ',') node.to = number(s, ++pos);
        ++pos;
    }
}

// Reads a legal text in one pass. Each open part (the whole text, or the
// inside of a group) writes into its slot: a chain of elements, turned into
// an alternation at its first '|'.
inline void parse(const std::string& s, Node& root) {
    struct Part {
        Node* slot;
        Node* tail;  // the last element of the alternative being read, if any
        bool alternation;
    };
    std::vector<Part> open{{&root, nullptr, false}};
    std::vector<char> scratch;
    for (std::size_t pos = 0; pos < s.size();) {
        Part& part = open.back();
        if (s[pos] == '|') {
            if (!part.alternation) {
                Node alternation;
                alternation.children.push_back(std::move(*part.slot));
                *part.slot = std::move(alternation);
                part.alternation = true;
            }
            part.slot->children.emplace_back();
            part.tail = nullptr;
            ++pos;
            continue;
        }
        if (s[pos] == ')') {
            open.pop_back();
            ++pos;
            continue;
        }
        Node* at = part.alternation ? &part.slot->children.back() : part.slot;
        if (part.tail) {
            part.tail->children.reserve(1);
            part.tail->children.emplace_back();
            at = &part.tail->children[0];
        }
        part.tail = at;
        if (s[pos] == '(') {
            at->children.reserve(1);
            at->children.emplace_back();
            open.push_back({&at->children[0], nullptr, false});
            ++pos;
            continue;
        }
        element(s, pos, *at, scratch);
    }
}

inline bool holds(const Node& n, char c) { return std::binary_search(n.chars.begin(), n.chars.end(), c, signedLess); }

// The match of node at pos: the run of its characters (counted to its end),
// then the children in turn. The benchmark's patterns to match are shallow,
// so a call per node is as the rules have it.
inline bool matchFrom(const Node& node, const std::string& s, std::size_t pos) {
    if (node.to > 0) {
        std::size_t run = 0;
        while (pos + run < s.size() && holds(node, s[pos + run])) ++run;
        if (static_cast<long long>(run) < node.from) return false;
        pos += std::min(run, static_cast<std::size_t>(node.to));
    }
    if (node.children.empty()) return pos == s.size();
    for (const Node& child : node.children)
        if (matchFrom(child, s, pos)) return true;
    return false;
}

inline bool matches(const Node& root, const std::string& s) { return matchFrom(root, s, 0); }

inline std::string next(const Node& root, random_t& rnd) {
    std::string result;
    for (const Node* node = &root;;) {
        if (node->to > 0) {
            int count = node->from + rnd.next(node->to - node->from + 1);
            for (int i = 0; i < count; ++i)
                result.push_back(node->chars[static_cast<std::size_t>(rnd.next(static_cast<int>(node->chars.size())))]);
        }
        if (node->children.empty()) return result;
        node = &node->children[static_cast<std::size_t>(rnd.next(static_cast<int>(node->children.size())))];
    }
}

}  // namespace floor_patterns
