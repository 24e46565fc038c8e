// Generator options by name. registerGen keeps the command line; opt<T>(name)
// then finds "name=value" or "-name value" among the arguments after the
// program name and converts the value to T, or ends the run with _fail
// naming the option. The seed still comes from every argument, options
// included, so a generator run is reproducible from its whole command line.
#pragma once

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <type_traits>
#include <vector>

#include "verdicts.h"

namespace quorix_detail {

struct CommandLine {
    bool registered;
    std::vector<std::string> arguments;  // after the program name
};

inline CommandLine& commandLine() {
    static CommandLine line = {false, std::vector<std::string>()};
    return line;
}

inline void keepArguments(int argc, char* argv[]) {
    CommandLine& line = commandLine();
    line.registered = true;
    line.arguments.clear();
    for (int i = 1; i < argc; ++i) line.arguments.push_back(argv[i] ? argv[i] : "");
}

// An argument "-x..." names an option when a letter or '_' follows the dash,
// so that a negative number stays a plain argument.
inline bool namesOption(const std::string& argument) {
    if (argument.size() < 2 || argument[0] != '-') return false;
    char c = argument[1];
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
}

[[noreturn]] inline void optionFailure(const std::string& name, const std::string& what) {
    libraryFail("Option \"" + name + "\" " + what);
}

template <typename T>
std::string integerTypeName() {
    return "a " + std::to_string(sizeof(T) * 8) + (std::is_signed<T>::value ? "-bit integer" : "-bit unsigned integer");
}

// Finds the option's text; false when it is not given. "-name" takes the
// next argument as its value, whatever it is; an option given twice is refused.
inline bool findOption(const std::string& name, std::string& text) {
    const CommandLine& line = commandLine();
    if (!line.registered) optionFailure(name, "is read before registerGen(argc, argv)");
    bool found = false;
    const std::vector<std::string>& a = line.arguments;
    for (std::size_t i = 0; i < a.size(); ++i) {
        bool here = false;
        std::string value;
        if (namesOption(a[i])) {
            if (a[i].compare(1, std::string::npos, name) == 0) {
                if (i + 1 == a.size()) optionFailure(name, "has no value after it");
                here = true;
                value = a[i + 1];
            }
            ++i;  // the next argument is the value of the option named here
        } else if (a[i].size() > name.size() && a[i].compare(0, name.size(), name) == 0 && a[i][name.size()] == '=') {
            here = true;
            value = a[i].substr(name.size() + 1);
        }
        if (!here) continue;
        if (found) optionFailure(name, "is given twice");
        found = true;
        text = value;
    }
    return found;
}

[[noreturn]] inline void notOfType(const std::string& name, const std::string& text, const std::string& type) {
    optionFailure(name, "is \"" + abbreviate(text) + "\", not " + type);
}

// Integers: an optional '-' and decimal digits, within the type's range.
template <typename T>
typename std::enable_if<std::is_integral<T>::value && !std::is_same<T, bool>::value, T>::type
optionValue(const std::string& name, const std::string& text, T*) {
    bool negative = !text.empty() && text[0] == '-';
    std::size_t start = negative ? 1 : 0;
    if (text.size() == start || (negative && !std::is_signed<T>::value)) notOfType(name, text, integerTypeName<T>());
    // The magnitude allowed: the maximum, or one more for the minimum of a signed type.
    unsigned long long limit = static_cast<unsigned long long>(std::numeric_limits<T>::max()) + (negative ? 1 : 0);
    unsigned long long value = 0;
    for (std::size_t i = start; i < text.size(); ++i) {
        unsigned digit = static_cast<unsigned>(static_cast<unsigned char>(text[i])) - '0';
        if (digit > 9 || value > (limit - digit) / 10) notOfType(name, text, integerTypeName<T>());
        value = value * 10 + digit;
    }
    return negative ? static_cast<T>(0 - value) : static_cast<T>(value);
}

// Reals: the whole text is one finite number.
inline double optionValue(const std::string& name, const std::string& text, double*) {
    const char* begin = text.c_str();
    char* end = nullptr;
    errno = 0;
    double value = std::strtod(begin, &end);
    if (text.empty() || end != begin + text.size() || text.find('\0') != std::string::npos || !std::isfinite(value))
        notOfType(name, text, "a real number");
    return value;
}

inline bool optionValue(const std::string& name, const std::string& text, bool*) {
    if (text == "true" || text == "1") return true;
    if (text == "false" || text == "0") return false;
    notOfType(name, text, "true, false, 1 or 0");
}

inline std::string optionValue(const std::string&, const std::string& text, std::string*) { return text; }

}  // namespace quorix_detail

// Whether the option is given.
inline bool hasOpt(const std::string& name) {
    std::string text;
    return quorix_detail::findOption(name, text);
}

// A required option: opt<int>("n") for "n=10" or "-n 10". Integer types,
// double, bool and std::string are read.
template <typename T>
T opt(const std::string& name) {
    std::string text;
    if (!quorix_detail::findOption(name, text)) quorix_detail::optionFailure(name, "is missing");
    return quorix_detail::optionValue(name, text, static_cast<T*>(nullptr));
}

// An option with a default for when it is not given.
template <typename T>
T opt(const std::string& name, const T& defaultValue) {
    std::string text;
    if (!quorix_detail::findOption(name, text)) return defaultValue;
    return quorix_detail::optionValue(name, text, static_cast<T*>(nullptr));
}

inline std::string opt(const std::string& name, const char* defaultValue) {
    return opt<std::string>(name, std::string(defaultValue));
}
