// The answer checker of velmora: judges one line of letters against the test.
//
//   checker <input-file> <output-file> <answer-file> [<report-file> [-appes]]
//
// The jury's answer is judged first and by the same code as the contestant's:
// every complaint goes through the stream being judged, so the library turns a
// complaint about the jury's answer into a failure of the package itself.
#include <string>
#include <vector>

#include "quorix.h"

namespace {

const int maxN = 100000;
const int maxM = 100000;

struct Test {
    int n = 0;
    std::vector<int> row, column;  // of each cell, in input order
    int m() const { return static_cast<int>(row.size()); }
};

Test readTest() {
    Test t;
    t.n = inputStream.readInt(1, maxN, "n");
    int m = inputStream.readInt(1, maxM, "m");
    t.row.resize(static_cast<std::size_t>(m));
    t.column.resize(static_cast<std::size_t>(m));
    for (int i = 0; i < m; ++i) {
        t.row[static_cast<std::size_t>(i)] = inputStream.readInt(1, t.n, "x");
        t.column[static_cast<std::size_t>(i)] = inputStream.readInt(1, t.n, "y");
    }
    return t;
}

// A byte of the answer as a message shows it: printable characters quoted,
// anything else by its code.
std::string shown(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    if (u > 32 && u < 127) return std::string("'") + c + "'";
    return "#" + std::to_string(u);
}

// The counts of "M" and "W" per line of one direction, and the first line
// whose counts differ by more than one.
struct LineCounts {
    std::vector<int> m, w;
    explicit LineCounts(int n) : m(static_cast<std::size_t>(n) + 1), w(static_cast<std::size_t>(n) + 1) {}
    void add(int line, char letter) { ++(letter == 'M' ? m : w)[static_cast<std::size_t>(line)]; }
    int firstUnbalanced() const {
        for (std::size_t i = 1; i < m.size(); ++i)
            if (m[i] > w[i] + 1 || w[i] > m[i] + 1) return static_cast<int>(i);
        return 0;
    }
    int used() const {
        int count = 0;
        for (std::size_t i = 1; i < m.size(); ++i) count += m[i] + w[i] > 0;
        return count;
    }
    std::string describe(const char* kind, int line) const {
        std::size_t i = static_cast<std::size_t>(line);
        return std::string(kind) + " " + std::to_string(line) + " has " + std::to_string(m[i]) + " M and " +
               std::to_string(w[i]) + " W";
    }
};

struct Summary {
    int rows, columns;
};

// Reads one answer from the stream and checks it against the test; returns
// only when the answer is a balanced colouring.
Summary judge(InStream& answer, const Test& t) {
    const std::string expected = "expected " + std::to_string(t.m()) + " letters";
    if (answer.seekEof()) answer.quit(_pe, expected + ", found nothing");
    std::string letters = answer.readToken();
    if (letters.size() != static_cast<std::size_t>(t.m()))
        answer.quit(_pe, expected + ", found " + std::to_string(letters.size()));

    LineCounts rows(t.n), columns(t.n);
    for (std::size_t i = 0; i < letters.size(); ++i) {
        char c = letters[i];
        if (c != 'M' && c != 'W')
            answer.quit(_pe, "letter " + std::to_string(i + 1) + " of " + std::to_string(t.m()) + " is " +
                                 shown(c) + ", expected 'M' or 'W'");
        rows.add(t.row[i], c);
        columns.add(t.column[i], c);
    }
    if (int r = rows.firstUnbalanced()) answer.quit(_wa, rows.describe("row", r));
    if (int c = columns.firstUnbalanced()) answer.quit(_wa, columns.describe("column", c));
    return Summary{rows.used(), columns.used()};
}

}  // namespace

int main(int argc, char* argv[]) {
    setName("velmora: every row and column balanced");
    registerChecker(argc, argv);
    Test t = readTest();
    judge(answerStream, t);
    Summary s = judge(outputStream, t);
    quitf(_ok, "%d letters, %d rows and %d columns balanced", t.m(), s.rows, s.columns);
}
