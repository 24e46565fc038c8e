// The scorer's test groups, as the verifier shows and selects them.
#pragma once

namespace verify {

struct TestGroupInfo {
    int first, last;
    const char* points;   // how the group scores, for the table's group lines
};

const TestGroupInfo testGroups[] = {
    {1, 2, "0 points"},
    {3, 19, "30 points, all tests"},
    {20, 30, "30 points, all tests"},
    {31, 34, "10 points a test, from 60 points on"},
};
const int groupCount = sizeof testGroups / sizeof testGroups[0];

// The 1-based group of a test, or 0.
inline int groupOf(int test) {
    for (int g = 0; g < groupCount; ++g)
        if (test >= testGroups[g].first && test <= testGroups[g].last) return g + 1;
    return 0;
}

}  // namespace verify
