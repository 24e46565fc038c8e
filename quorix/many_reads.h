// Reads of many values of InStream: a count of integers, reals or
// pattern-checked tokens into a vector, each value checked as the single
// read checks it, with its position in the message ("a[3]" is the third
// value read under the name "a"; positions count from 1). In strict mode the
// values are separated by single spaces, with nothing before the first or
// after the last; in lenient mode blanks are skipped as by every read.
#pragma once

#include <string>
#include <vector>

#include "further_reads.h"
#include "pattern_reads.h"
#include "verdicts.h"

namespace quorix_detail {

// The name of the value at index i (from 0), or the empty name that selects
// the unnamed message.
inline std::string elementName(const std::string& variableName, int i) {
    return variableName.empty() ? variableName : variableName + "[" + std::to_string(i + 1) + "]";
}

// Room for the values: a count read from the input cannot make the program
// reserve more than this before the values are actually there.
inline std::size_t reservation(int count) { return static_cast<std::size_t>(count < (1 << 20) ? count : (1 << 20)); }

inline void checkCount(const char* call, int count) {
    if (count < 0) libraryFail(std::string(call) + ": count = " + std::to_string(count) + " is negative");
}

}  // namespace quorix_detail

// Each loop is written out, so that the single read inlines into it: one
// loop shared through a function object cost 5 % more instructions per value
// (bench_reads).

inline std::vector<int> InStream::readInts(int count, int minv, int maxv, const std::string& variableName) {
    quorix_detail::checkCount("readInts", count);
    std::vector<int> values;
    values.reserve(quorix_detail::reservation(count));
    for (int i = 0; i < count; ++i) {
        if (strict && i > 0) readSpace();
        int v = readInt();
        if (v < minv || v > maxv)
            rangeFailure("Integer", numberToText(v), numberToText(minv), numberToText(maxv),
                         quorix_detail::elementName(variableName, i));
        values.push_back(v);
    }
    return values;
}

inline std::vector<long long> InStream::readLongs(int count, long long minv, long long maxv,
                                                  const std::string& variableName) {
    quorix_detail::checkCount("readLongs", count);
    std::vector<long long> values;
    values.reserve(quorix_detail::reservation(count));
    for (int i = 0; i < count; ++i) {
        if (strict && i > 0) readSpace();
        long long v = readLong();
        if (v < minv || v > maxv)
            rangeFailure("Integer", numberToText(v), numberToText(minv), numberToText(maxv),
                         quorix_detail::elementName(variableName, i));
        values.push_back(v);
    }
    return values;
}

inline std::vector<double> InStream::readDoubles(int count, double minv, double maxv,
                                                 const std::string& variableName) {
    quorix_detail::checkCount("readDoubles", count);
    std::vector<double> values;
    values.reserve(quorix_detail::reservation(count));
    for (int i = 0; i < count; ++i) {
        if (strict && i > 0) readSpace();
        double v = readDouble();
        if (v < minv || v > maxv)
            rangeFailure("Double", numberToText(v), numberToText(minv), numberToText(maxv),
                         quorix_detail::elementName(variableName, i));
        values.push_back(v);
    }
    return values;
}

// The pattern is built once, before anything is read.
inline std::vector<std::string> InStream::readTokens(int count, const std::string& ptrn,
                                                     const std::string& variableName) {
    pattern p(ptrn);
    quorix_detail::checkCount("readTokens", count);
    std::vector<std::string> values;
    values.reserve(quorix_detail::reservation(count));
    for (int i = 0; i < count; ++i) {
        if (strict && i > 0) readSpace();
        values.push_back(readToken());
        if (!p.matches(values.back()))
            quorix_detail::patternMismatch(*this, values.back(), ptrn, quorix_detail::elementName(variableName, i),
                                           "Token", "Token parameter");
    }
    return values;
}
