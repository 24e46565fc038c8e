// The run-time support through a small program on it: integer reading, the
// buffered output on failure, and the report of every kind of failure.
#include "solution_run.h"

namespace solutions {
namespace {

harness::Result probe(std::vector<std::string> args, const std::string& input = "") {
    harness::Invocation invocation;
    invocation.program = "solution_support_probe";
    invocation.args = std::move(args);
    invocation.files["velmora.in"] = input;
    invocation.closeInput = true;
    return harness::run(invocation);
}

TEST(Support, ReadingIntegers) {
    using namespace std::string_literals;
    const std::string zeros32(32, '0');
    struct Case { std::string input; int count; std::string values; int code; };
    const Case cases[] = {
        {" \t\r\n\x01\x00" "17\x1f-4"s, 2, "17 -4 ", 0},
        {"+5 -0 007", 3, "5 0 7 ", 0},
        {"2147483647 -2147483648", 2, "2147483647 -2147483648 ", 0},
        {"2147483648", 1, "0 ", 106},
        {"-2147483649", 1, "0 ", 106},
        {"$ff x1A X7fffffff 0xFFFFFFFF 0X80000000", 5, "255 26 2147483647 -1 -2147483648 ", 0},
        {"-$10 +0x10 -0x80000000 $000000000001", 4, "-16 16 -2147483648 1 ", 0},
        {"$100000000", 1, "0 ", 106},
        {"$ 0x", 1, "0 ", 106},
        {"0x", 1, "0 ", 106},
        {"12x", 1, "0 ", 106},
        {"1 1e3", 2, "1 0 ", 106},
        {"+ 5", 1, "0 ", 106},
        {"--5", 1, "0 ", 106},
        {zeros32 + "7 8", 3, "0 7 8 ", 0},
        {"-" + zeros32 + "5", 2, "0 5 ", 0},
        {"3", 3, "3 0 0 ", 0},
        {"", 2, "0 0 ", 0},
        {"4\x1a" "5 6", 2, "4 0 ", 0},
        {"\xff", 1, "0 ", 106},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(harness::visible(c.input));
        harness::Result r = probe({"read", std::to_string(c.count)}, c.input);
        EXPECT_EQ(r.exitCode, c.code);
        EXPECT_EQ(r.file("velmora.out"), c.values);
        if (c.code != 0) {
            EXPECT_TRUE(isReport(r.out, c.code));
        }
    }
}

// Numerals of every length at every place of the 128-byte blocks, across
// their ends too: each read gives the numeral's value. The byte 255 (what
// stands behind the data in the buffer) is a token's byte like any other,
// also where it opens the next block.
TEST(Support, ReadingAcrossBlocks) {
    std::mt19937 gen(21);
    const char* blanks[] = {" ", "\r\n", "\t", "  ", "\x01", "\r\n\r\n"};
    std::string input, values;
    int count = 0;
    for (; count < 3000; ++count) {
        int digits = 1 + static_cast<int>(gen() % 10);
        std::uint64_t value = gen() % 10;
        for (int d = 1; d < digits; ++d) value = value * 10 + gen() % 10;
        if (value > 2147483647u) value /= 10;
        std::string numeral = std::to_string(value);
        if (gen() % 8 == 0) numeral = std::string(gen() % 4, '0') + numeral;  // leading zeros
        bool negative = gen() % 8 == 0;
        input += (negative ? "-" : "") + numeral + blanks[gen() % 6];
        values += std::to_string(negative ? -static_cast<std::int64_t>(value) : static_cast<std::int64_t>(value)) + " ";
    }
    harness::Result r = probe({"read", std::to_string(count)}, input);
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.file("velmora.out") == values);
    for (std::string tail : {"12\xff 5", "1234567\xff", "\xff"}) {
        r = probe({"read", "2"}, std::string(126, ' ') + tail);
        EXPECT_EQ(r.exitCode, 106) << harness::visible(tail);
        EXPECT_EQ(r.file("velmora.out"), "0 ") << harness::visible(tail);
    }
}

// A run-time error writes the buffered letters first: 300 letters are two full
// blocks and 44 in the buffer, all of them in the file.
TEST(Support, BufferedLettersBeforeReport) {
    harness::Result r = probe({"letters", "300"});
    EXPECT_EQ(r.exitCode, 201);
    EXPECT_TRUE(isReport(r.out, 201));
    EXPECT_EQ(r.file("velmora.out"), std::string(300, 'M'));
}

TEST(Support, FailureKinds) {
    struct Case { std::string mode; int code; };
    const Case cases[] = {{"assert", 227}, {"range", 201}, {"overflow", 215}};
    for (const Case& c : cases) {
        harness::Result r = probe({c.mode});
        EXPECT_EQ(r.exitCode, c.code) << c.mode;
        EXPECT_TRUE(isReport(r.out, c.code)) << c.mode;
    }
}

}  // namespace
}  // namespace solutions
