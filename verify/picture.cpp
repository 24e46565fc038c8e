/*
 * Turns a test's raw bytes into one SVG string. testPicture parses the bytes with readTest, then
 * hands the cells to cellPicture for a small grid or to densityMap for a large one; both open the
 * image with svgStart and build their path data from square. The cell list keeps the order of the
 * input, because a cell's index is also the index of its letter in the answer. Cells are 1-based
 * as read and 0-based as drawn.
 */
#include "picture.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <vector>

namespace verify {

namespace {

// Row 0 marks a placeholder for a cell outside the grid; both drawing functions skip it.
struct Cell {
    long long row, column;
};

// n and the cells of a test, read leniently: numbers separated by any blanks,
// cells outside the grid left out (the validator judges the layout).
bool readTest(const std::string& bytes, long long& n, std::vector<Cell>& cells) {
    const char* p = bytes.c_str();
    // strtoll leaves end at p when it finds no number, so the end of the input and a stray word
    // both give false, and p stays where it was.
    auto next = [&](long long& v) {
        char* end;
        v = std::strtoll(p, &end, 10);
        if (end == p) return false;
        p = end;
        return true;
    };
    long long m;
    // An m of 0 is accepted and gives an empty grid.
    if (!next(n) || !next(m) || n < 1 || m < 0) return false;
    for (long long i = 0; i < m; ++i) {
        Cell c;
        // A list shorter than m ends the loop early; the cells read so far are still drawn.
        if (!next(c.row) || !next(c.column)) break;
        // A cell outside the grid still takes a slot, so the cells after it keep their own
        // letters.
        if (c.row >= 1 && c.row <= n && c.column >= 1 && c.column <= n) cells.push_back(c);
        else cells.push_back({0, 0});
    }
    return true;
}

// size is the side in drawing units, displayed the side on the page. The title goes in unescaped,
// so it must hold no markup characters. The svg element is left open for the caller to close.
std::string svgStart(long long size, long long displayed, const std::string& title) {
    std::string s = std::to_string(size), d = std::to_string(displayed);
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" class=\"picture\" width=\"" + d + "\" height=\"" + d +
           "\" viewBox=\"0 0 " + s + " " + s + "\" shape-rendering=\"crispEdges\"><title>" + title +
           "</title><rect width=\"" + s + "\" height=\"" + s + "\" fill=\"#f4f4f4\"/>";
}

// A path of unit squares, one "M<x> <y>h<w>v1h-<w>z" per run along a row.
std::string square(long long x, long long y, long long width = 1) {
    // x 2, y 0 and width 3 give "M2 0h3v1h-3z".
    std::string w = std::to_string(width);
    return "M" + std::to_string(x) + " " + std::to_string(y) + "h" + w + "v1h-" + w + "z";
}

std::string cellPicture(long long n, const std::vector<Cell>& cells, const std::string& letters) {
    std::string paths[3];  // M, W, any other letter
    for (size_t i = 0; i < cells.size(); ++i) {
        if (cells[i].row == 0) continue;
        // An answer with fewer letters than cells leaves the remaining cells grey.
        char letter = i < letters.size() ? letters[i] : '?';
        paths[letter == 'M' ? 0 : letter == 'W' ? 1 : 2] += square(cells[i].column - 1, cells[i].row - 1);
    }
    // Four units a cell, held between 120 and 400: n = 10 gives 120, n = 50 gives 200, n = 150
    // gives 400.
    std::string svg = svgStart(n, std::min<long long>(400, std::max<long long>(120, n * 4)),
                               "n = " + std::to_string(n) + ", " + std::to_string(cells.size()) +
                                   " cells: M blue, W orange, no letter grey");
    if (n <= 40) {
        // The grid's lines, where a cell is large enough to show them.
        std::string lines;
        for (long long i = 1; i < n; ++i)
            lines += "M0 " + std::to_string(i) + "H" + std::to_string(n) + "M" + std::to_string(i) + " 0V" + std::to_string(n);
        // Added before the cells, so that the cells are painted over the lines.
        svg += "<path d=\"" + lines + "\" stroke=\"#d8d8d8\" stroke-width=\"0.04\"/>";
    }
    const char* colours[3] = {"#2166ac", "#e08214", "#888888"};
    for (int k = 0; k < 3; ++k)
        if (!paths[k].empty()) svg += "<path class=\"cells-" + std::string("MW?").substr(size_t(k), 1) + "\" fill=\"" +
                                      colours[k] + "\" d=\"" + paths[k] + "\"/>";
    return svg + "</svg>";
}

std::string densityMap(long long n, const std::vector<Cell>& cells) {
    const long long most = 64;                      // squares a side at most
    // Both divisions round up, so the last square may reach past the grid: n = 1000 gives k = 16
    // and side = 63, which covers 1008 cells.
    const long long k = (n + most - 1) / most;      // cells a square's side
    const long long side = (n + k - 1) / k;
    // Keyed by row, then column, so iteration goes along a row from left to right; the merging of
    // runs below depends on that order.
    std::map<std::pair<long long, long long>, long long> count;
    long long peak = 0;
    for (const auto& c : cells)
        if (c.row) peak = std::max(peak, ++count[{(c.row - 1) / k, (c.column - 1) / k}]);
    // Eight shades, each one path; squares of one shade next to each other in
    // a row are one run.
    const int shades = 8;
    std::string paths[shades];
    for (auto it = count.begin(); it != count.end();) {
        // Rounds up, so a count of 1 already gets shade 0 and the peak gets shade 7: with a peak
        // of 10, count 1 gives 17 / 10 - 1 = 0 and count 10 gives 89 / 10 - 1 = 7. The map holds
        // no zero counts, so peak is at least 1 here.
        int shade = int((it->second * shades + peak - 1) / peak) - 1;
        long long row = it->first.first, column = it->first.second, width = 1;
        auto next = std::next(it);
        while (next != count.end() && next->first.first == row && next->first.second == column + width &&
               int((next->second * shades + peak - 1) / peak) - 1 == shade) {
            ++width;
            ++next;
        }
        // The keys are already 0-based; the column becomes x and the row y.
        paths[shade] += square(column, row, width);
        it = next;
    }
    std::string svg = svgStart(side, 320,
                               "density map: n = " + std::to_string(n) + ", " + std::to_string(cells.size()) +
                                   " cells; a square is " + std::to_string(k) + " x " + std::to_string(k) +
                                   " cells, the darkest holds " + std::to_string(peak));
    for (int s = 0; s < shades; ++s) {
        if (paths[s].empty()) continue;
        char opacity[16];
        std::snprintf(opacity, sizeof opacity, "%.3g", double(s + 1) / shades);
        svg += "<path fill=\"#08306b\" fill-opacity=\"" + std::string(opacity) + "\" d=\"" + paths[s] + "\"/>";
    }
    return svg + "</svg>";
}

}  // namespace

std::string testPicture(const std::string& testBytes, const std::string& letters) {
    long long n;
    std::vector<Cell> cells;
    if (!readTest(testBytes, n, cells)) return "";
    // The answer ends at the first blank or line break; without one, find_first_of returns npos
    // and substr keeps the whole string.
    std::string first = letters.substr(0, letters.find_first_of(" \r\n"));
    return n <= pictureCellLimit ? cellPicture(n, cells, first) : densityMap(n, cells);
}

}  // namespace verify
