// Patterns: matching and generation in process (neither can fail), and every
// failure as a whole process through a probe that builds the pattern.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "process.h"
#include "quorix.h"

namespace {

struct MatchCase {
    std::string ptrn;
    std::string subject;
    bool expected;
};

TEST(Patterns, Matching) {
    // The count constructor keeps the zero byte; a std::string made from the literal "\0" would
    // stop at it and be empty.
    const std::string nul(1, '\0');
    // Repetition is greedy and gives nothing back: in a{1,3}a the count takes all three letters of
    // "aaa" and the last a finds none, while "aaaa" leaves one. Unescaped spaces are dropped from
    // the pattern but count in the subject, a{3,} means exactly three, and a second count such as
    // the {3} in a{2}{3} is plain text.
    std::vector<MatchCase> cases = {
        {"[0-9]+ [a-z]?", "12a", true},      {"[0-9]+ [a-z]?", "12", true},   {"[0-9]+ [a-z]?", "12 a", false},
        {"a\\ b", "a b", true},              {"a\\ b", "ab", false},          {"[^a]", "b", true},
        {"[^a]", "a", false},                {"[^a]", "^", false},            {"[^a]", nul, true},
        {"[^a]", "\xff", false},             {"[a-]", "a", true},             {"[a-]", "-", true},
        {"x|[a-]", "-", true},               {"[a\\|b]", "|", true},          {"[()]", "(", true},
        {"[()]", ")", true},                 {"a{3,}", "aaa", true},          {"a{3,}", "aaaa", false},
        {"a{3x}", "aaa", true},              {"a{ 3}", "aaa", true},          {"a**", "aaa*", true},
        {"a**", "aaa", false},               {"a{2}{3}", "aa{3}", true},      {"a(b|c)", "ab", true},
        {"a(b|c)", "ac", true},              {"a(b|c)", "a", false},          {"x(a|ab)", "xa", true},
        {"x(a|ab)", "xab", true},            {"[a-z]*z", "z", false},         {"[a-z]*z", "az", false},
        {"a{1,3}a", "aaaa", true},           {"a{1,3}a", "aa", false},        {"a{1,3}a", "aaa", false},
        {"a{0}", "", true},                  {"a{0}", "a", false},            {"a{-2,1}", "", true},
        {"a{-2,1}", "a", true},              {"ab|c(d|e)", "ab", true},       {"ab|c(d|e)", "ce", true},
        {"ab|c(d|e)", "c", false},           {"(a|b)|c", "b", true},          {"((a))", "a", true},
        {"[]?", "", true},                   {"[]", "", false},               {"\\\\", "\\", true},
        {"\\[\\]\\n", "[]n", true},          {"\\(a\\)", "(a)", true},        {"a\\|b", "a|b", true},
        {"a(b)", "ab", true},            {"[\\]a]", "]", true},
        {"[\x80-\xff]", "\xc0", true},       {"[\x80-\xff]", "a", false},     {"[~-\x7f]", "\x7f", true},
        {"[^-a]", "b", true},                {"[^-a]", "_", false},           {"[^-a]", "^", false},
        {"[-a]", "-", true},                 {"[a-c-e]", "-", true},          {"[a-c-e]", "d", false},
        {"[a\\-c]", "b", false},             {"[a\\-c]", "-", true},          {"[+-]", "-", true},
        {"a{2,3}b{0,1}", "aaab", true},      {"a{2,3}b{0,1}", "ab", false},   {"[ab]{2}" + nul, "ba" + nul, true},
    };
    for (const MatchCase& c : cases)
        EXPECT_EQ(pattern(c.ptrn).matches(c.subject), c.expected)
            << harness::visible(c.ptrn) << " on " << harness::visible(c.subject);
}

// Strings generated one after another from a generator at its default seed.
struct GenerationCase {
    std::string ptrn;
    std::vector<std::string> generated;
};

TEST(Patterns, GenerationDrawsInOrder) {
    // The expected strings depend on the draws and their order, so a changed order in
    // pattern::next can show up here. An empty set with count 0 yields an empty string, as no
    // character has to be picked; a lone [] fails to generate, as the Failures test shows.
    std::vector<GenerationCase> cases = {
        {"[a-z]{3,7}", {"mzbmwe"}},
        {"[aab]{5}", {"abaaa"}},
        {"a{2,9}b?", {"aaaab"}},
        {"ab|c(d|e)", {"ab"}},
        // next(4) draws 1 then 3: counts -1 (nothing) and 1.
        {"a{-2,1}", {"", "a"}},
        {"a{0}", {"", ""}},
        {"[]{0}", {""}},
    };
    for (const GenerationCase& c : cases) {
        // The generator is made anew for each case; if it were shared, the results would depend on
        // the order of the rows.
        random_t r;
        for (const std::string& expected : c.generated) EXPECT_EQ(pattern(c.ptrn).next(r), expected) << c.ptrn;
    }
    // a is drawn twice as often as b from the set a, a, b.
    random_t r;
    pattern p("[aab]");
    int as = 0;
    for (int i = 0; i < 3000; ++i) as += p.next(r) == "a";
    // Two of the three entries are a, so 3000 * 2 / 3 = 2000 is expected. The standard deviation
    // is about 26, which puts the tolerance near four of them, while a set that dropped the
    // duplicate would land near 1500.
    EXPECT_NEAR(as, 2000, 100);
}

// A node with alternatives has no characters of its own and one child per alternative. A node with
// characters holds the rest of its sequence as its single child, or no child at the end, so "ab"
// is a node a with a child b.
TEST(Patterns, TreeShape) {
    pattern p("ab|c(d|e)");
    ASSERT_EQ(p.children.size(), 2u);
    EXPECT_TRUE(p.chars.empty());
    EXPECT_EQ(p.from, 0);
    EXPECT_EQ(p.to, 0);
    const pattern& a = p.children[0];
    EXPECT_EQ(a.chars, std::vector<char>{'a'});
    ASSERT_EQ(a.children.size(), 1u);
    EXPECT_EQ(a.children[0].chars, std::vector<char>{'b'});
    EXPECT_TRUE(a.children[0].children.empty());
    // The child of c is the group (d|e). The parentheses make a node of their own with one child,
    // and that child holds the alternatives d and e, hence the two levels checked below.
    const pattern& group = p.children[1].children.at(0);
    EXPECT_TRUE(group.chars.empty());
    ASSERT_EQ(group.children.size(), 1u);
    ASSERT_EQ(group.children[0].children.size(), 2u);
    EXPECT_EQ(group.children[0].children[1].chars, std::vector<char>{'e'});

    EXPECT_EQ(pattern("[aab]").chars, (std::vector<char>{'a', 'a', 'b'}));
    // Characters are kept in order of their signed value: \x80 is -128, \xff is -1 and \x01 is 1.
    EXPECT_EQ(pattern("[\x01\xff\x80]").chars, (std::vector<char>{'\x80', '\xff', '\x01'}));
    // 255 bytes less the listed a and '^'; the byte 255 is never in a negated set.
    pattern negated("[^a]");
    EXPECT_EQ(negated.chars.size(), 253u);
    EXPECT_EQ(negated.chars.front(), '\x80');
    EXPECT_EQ(negated.chars.back(), '\x7f');
    pattern star("a*");
    EXPECT_EQ(star.from, 0);
    // The largest int stands for no upper limit. Generation refuses it even when the pattern
    // spells it out, as a row of the Failures test shows.
    EXPECT_EQ(star.to, 2147483647);
}

// A pattern of 100000 elements is a chain 100000 nodes deep, and 50000
// nested groups are as deep: neither may exhaust the stack.
TEST(Patterns, LongPatterns) {
    const std::size_t n = 100000;
    pattern chain(std::string(n, 'a'));
    EXPECT_TRUE(chain.matches(std::string(n, 'a')));
    EXPECT_FALSE(chain.matches(std::string(n - 1, 'a')));
    random_t r;
    EXPECT_EQ(chain.next(r), std::string(n, 'a'));
    pattern copy = chain;
    EXPECT_TRUE(copy.matches(std::string(n, 'a')));
    // Assigning over the copy also discards a tree 100000 nodes deep, so releasing nodes has to
    // avoid deep recursion just as matching does.
    copy = pattern("b");
    EXPECT_TRUE(copy.matches("b"));

    std::string nested = std::string(n / 2, '(') + "a|b" + std::string(n / 2, ')');
    pattern groups(nested);
    EXPECT_TRUE(groups.matches("b"));
    EXPECT_FALSE(groups.matches("ab"));
    // Either letter is a right answer, so only the length is fixed.
    EXPECT_EQ(groups.next(r).size(), 1u);

    // Here there are many alternatives instead of a long sequence: 50001 times a and then one b,
    // so the match has to get through to the last of them.
    std::string alternatives = "a";
    for (std::size_t i = 0; i < n / 2; ++i) alternatives += "|a";
    alternatives += "|b";
    EXPECT_TRUE(pattern(alternatives).matches("b"));
}

struct ProbeCase {
    const char* title;
    std::vector<std::string> args;  // the pattern, then "=<subject>" or "next"
    std::string out;
    int exitCode;
};

// The library quotes the fragment it was parsing, not the whole pattern: for ab{2 the a is already
// split off and the message names b{2.
std::string illegal(const std::string& part) { return "FAIL pattern: Illegal pattern (or part) \"" + part + "\"\n"; }

TEST(Patterns, Failures) {
    const std::string star = "FAIL pattern::next(random_t& rnd): can't process character '*' for generation\n";
    const std::string badBound = "FAIL random_t::next(int n): n must be positive\n";
    std::string longChain(100000, 'a');
    // The span row allows 2147483646 + 2147483648 + 1 = 4294967295 different counts, more than an
    // int holds, so the draw is refused. [^\x80-\x7f] excludes the signed values from -128 to 127
    // and leaves nothing to pick. Where a match comes before the failing draw, its "1" is still
    // expected in the output.
    std::vector<ProbeCase> cases = {
        {"legal", {"[a-z]{3,7}", "=abc", "next"}, "1\nmzbmwe\nbuilt\n", 0},
        {"rest of a sequence", {"ab{2"}, illegal("b{2"), 3},
        {"group not enclosing the text", {"(ab)c"}, illegal("ab)c"), 3},
        {"count after a group", {"(a|b)*"}, illegal("a|b)*"), 3},
        {"empty", {""}, illegal(""), 3},
        {"empty group", {"()"}, illegal(""), 3},
        {"empty last alternative", {"a|"}, illegal(""), 3},
        {"empty middle alternative", {"a||b"}, illegal(""), 3},
        {"'|' inside a set splits", {"[a|b]"}, illegal("[a"), 3},
        {"'(' inside a set counts", {"[(]"}, illegal("[(]"), 3},
        {"range to the closing bracket", {"[a-]x"}, illegal("[a-]x"), 3},
        {"range swallows the bracket", {"[+-]x"}, illegal("[+-]x"), 3},
        {"descending range", {"[z-a]"}, illegal("[z-a]"), 3},
        {"descending by signed value", {"[\x7f-\x80]"}, illegal("[\x7f-\x80]"), 3},
        {"set never closed", {"[ab"}, illegal("[ab"), 3},
        {"dash at the very end", {"[a-"}, illegal("[a-"), 3},
        {"empty first part", {"a{,3}"}, illegal("a{,3}"), 3},
        {"no parts", {"a{}"}, illegal("a{}"), 3},
        {"three parts", {"a{1,2,3}"}, illegal("a{1,2,3}"), 3},
        {"maximum below minimum", {"a{3,1}"}, illegal("a{3,1}"), 3},
        {"no number", {"a{x}"}, illegal("a{x}"), 3},
        {"count never closed", {"a{3"}, illegal("a{3"), 3},
        {"more closed than opened", {"a)b("}, illegal("a)b("), 3},
        {"closed before opened", {")("}, illegal("("), 3},
        {"unescaped spaces removed from the quote", {"a {"}, illegal("a{"), 3},
        {"lone backslash at the end", {"ab\\"}, illegal("\\"), 3},
        {"lone backslash as an alternative", {"x|\\"}, illegal("\\"), 3},
        {"escaped backslash at the end", {"a\\\\", "=a\\"}, "1\nbuilt\n", 0},
        {"escaped space at the end", {"a\\ ", "=a "}, "1\nbuilt\n", 0},
        {"generating '*'", {"a*", "=aa", "next"}, "1\n" + star, 3},
        {"generating '+'", {"a+", "next"}, star, 3},
        {"generating an explicit largest maximum", {"a{1,2147483647}", "next"}, star, 3},
        {"generating from an empty set", {"[]", "next"}, badBound, 3},
        {"generating from a set of every byte but 255", {"[^\x80-\x7f]", "next"}, badBound, 3},
        {"count span beyond the generator", {"a{-2147483648,2147483646}", "next"}, badBound, 3},
        {"illegal deep in a long chain", {longChain + "{"}, illegal("a{"), 3},
        {"long chain", {longChain, "=" + longChain}, "1\nbuilt\n", 0},
    };
    // A failure ends the process it happens in, so a case gets a child of its own; run in this
    // process, the first one would stop the whole test program.
    for (const ProbeCase& c : cases) {
        harness::Invocation invocation;
        invocation.program = "pattern_probe";
        invocation.args = c.args;
        harness::Result r = harness::run(invocation);
        EXPECT_EQ(harness::visible(r.out), harness::visible(c.out)) << c.title;
        EXPECT_EQ(r.exitCode, c.exitCode) << c.title;
    }
}

}  // namespace
