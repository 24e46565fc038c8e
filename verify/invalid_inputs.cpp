/*
 * Turns the plan's table text into checks, derives further checks by damaging a valid test, and
 * judges the validator's answer to either kind. Parsing collects problems in the table's error
 * list instead of stopping at the first one. The two flags in a check carry its origin and its
 * expectation: the parser sets them, mutations leave both false, and judging picks its rule from
 * them. Decoding and escaping move between the table's spelling and raw bytes, one in each
 * direction.
 */
#include "invalid_inputs.h"

#include "text.h"

namespace verify {

namespace {

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Reads escapes from `s` at `pos` up to the closing quote (quoted) or the end;
// false for an unknown escape or a missing closing quote.
bool unescape(const std::string& s, size_t& pos, bool quoted, std::string& out) {
    while (pos < s.size()) {
        char c = s[pos++];
        // An escaped quote is consumed together with its backslash further down, so only a bare
        // quote ends the input. On success pos stands just past it, where the verdict text begins.
        if (quoted && c == '"') return true;
        if (c != '\\') {
            out += c;
            continue;
        }
        if (pos >= s.size()) return false;
        char e = s[pos++];
        if (e == 'r') out += '\r';
        else if (e == 'n') out += '\n';
        else if (e == 't') out += '\t';
        else if (e == '\\' || e == '"') out += e;
        else if (e == 'x' && pos + 1 < s.size() && hexDigit(s[pos]) >= 0 && hexDigit(s[pos + 1]) >= 0) {
            // Both digits were checked before this point: \x1f gives 1 * 16 + 15 = 31.
            out += static_cast<char>(hexDigit(s[pos]) * 16 + hexDigit(s[pos + 1]));
            pos += 2;
        } else return false;
    }
    // Running out of text is the normal end of a verdict, but means a missing quote for an input.
    return !quoted;
}

}  // namespace

InvalidTable parseInvalidInputs(const std::string& text, const std::string& fileName) {
    InvalidTable table;
    std::vector<std::string> all = lines(text);
    for (size_t i = 0; i < all.size(); ++i) {
        std::string line = trim(all[i]);
        if (line.empty() || line[0] == '#') continue;
        // Blank and comment lines count too, so the number matches the line in the file.
        const std::string where = fileName + ":" + std::to_string(i + 1) + ": ";
        size_t space = line.find_first_of(" \t");
        size_t quote = space == std::string::npos ? std::string::npos : line.find_first_not_of(" \t", space);
        if (quote == std::string::npos || line[quote] != '"') {
            table.errors.push_back(where + "expected <name> \"<input>\" [<verdict line>]");
            continue;
        }
        InputCheck c;
        c.fromTable = true;
        c.what = "invalid input " + line.substr(0, space);
        size_t pos = quote + 1;
        std::string verdict;
        if (!unescape(line, pos, true, c.bytes)) {
            table.errors.push_back(where + "the input needs a closing quote, and escapes only \\r \\n \\t \\\\ \\\" \\xHH");
            continue;
        }
        // Trimming comes before decoding, so a blank spelled \x20 at the edge of a verdict
        // survives.
        std::string rest = trim(line.substr(pos));
        pos = 0;
        if (!unescape(rest, pos, false, c.verdict)) {
            table.errors.push_back(where + "the verdict has an unknown escape");
            continue;
        }
        c.mustAccept = c.verdict.empty();
        if (c.mustAccept) c.what = "accepted input " + line.substr(0, space);
        for (const auto& other : table.cases)
            if (other.what == c.what) table.errors.push_back(where + "a second case named " + line.substr(0, space));
        table.cases.push_back(c);
    }
    // A table with nothing but comments would otherwise count as read while testing nothing.
    if (table.cases.empty() && table.errors.empty()) table.errors.push_back(fileName + ": no cases");
    return table;
}

InvalidTable readInvalidInputs(const std::string& planDir) {
    const std::string file = planDir + "/invalid/inputs.txt";
    std::string text;
    if (!readFile(file, text)) {
        InvalidTable table;
        table.errors.push_back("cannot read the table of invalid inputs " + file);
        return table;
    }
    return parseInvalidInputs(text, file);
}

// For "2 1\r\n1 1\r\n" the four results are "2 1\r\n1 1\n", "2 1\r\n1 1\r\n1 1\r\n", "2 2\r\n1
// 1\r\n" and "2  1\r\n1 1\r\n". A mutation whose pattern is absent is left out, so the list can be
// empty.
std::vector<InputCheck> mutationsOf(int test, const std::string& bytes) {
    std::vector<InputCheck> out;
    auto add = [&](const std::string& what, const std::string& mutated) {
        InputCheck c;
        c.what = "test " + std::to_string(test) + " with " + what;
        c.bytes = mutated;
        out.push_back(c);
    };
    const size_t firstEnd = bytes.find("\r\n");
    if (bytes.size() >= 2 && bytes.compare(bytes.size() - 2, 2, "\r\n") == 0)
        add("the last CR dropped", bytes.substr(0, bytes.size() - 2) + "\n");
    if (firstEnd != std::string::npos) {
        size_t cellEnd = bytes.find("\r\n", firstEnd + 2);
        if (cellEnd != std::string::npos) {
            std::string cell = bytes.substr(firstEnd + 2, cellEnd + 2 - (firstEnd + 2));
            add("one cell line doubled", bytes.substr(0, cellEnd + 2) + cell + bytes.substr(cellEnd + 2));
        }
        size_t space = bytes.find(' ');
        long long m;
        // The number is raised only if the first space lies in the first line and the rest of that
        // line parses as an integer from 1 to 2^40.
        if (space != std::string::npos && space < firstEnd &&
            parseInt(bytes.substr(space + 1, firstEnd - space - 1), 1, 1LL << 40, m))
            add("m + 1", bytes.substr(0, space + 1) + std::to_string(m + 1) + bytes.substr(firstEnd));
        if (space != std::string::npos) add("one space doubled", bytes.substr(0, space) + " " + bytes.substr(space));
    }
    return out;
}

std::string escapedBytes(const std::string& bytes) {
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (char ch : bytes) {
        // Plain char may be signed; without the cast a byte such as 0xE9 could be negative and
        // index outside hex. As unsigned it gives hex[14] and hex[9], so \xe9.
        unsigned char c = static_cast<unsigned char>(ch);
        if (c == '\r') out += "\\r";
        else if (c == '\n') out += "\\n";
        else if (c == '\t') out += "\\t";
        else if (c == '\\') out += "\\\\";
        else if (c < 32 || c > 126) (out += "\\x") += std::string{hex[c >> 4], hex[c & 15]};
        else out += ch;
    }
    return out;
}

std::string judgeInputCheck(const InputCheck& check, int exitCode, const std::string& out) {
    std::string line = out.substr(0, out.find('\n'));
    std::string said = exitCode == 0 && out.empty() ? "accepted by the validator"
                                                    : "the validator said \"" + escapedBytes(line) + "\" (exit code " +
                                                          std::to_string(exitCode) + ")";
    if (check.mustAccept) return exitCode == 0 && out.empty() ? "" : check.what + ": " + said + ", expected to be accepted";
    // A mutation has no verdict line to compare with, so exit code 3 is enough whatever was
    // printed.
    if (!check.fromTable) return exitCode == 3 ? "" : check.what + ": " + said + ", expected a rejection";
    // The whole output is compared, so extra lines after a correct verdict fail, although the
    // message quotes just the first line.
    if (exitCode == 3 && out == check.verdict + "\n") return "";
    return check.what + ": " + said + ", expected \"" + escapedBytes(check.verdict) + "\"";
}

}  // namespace verify
