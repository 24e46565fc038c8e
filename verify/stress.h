// Stress: random small tests through gen, each validated, answered by the
// correct solutions and judged for every chosen solution; the first test
// that breaks a solution expected to fail is shrunk to a minimal one and
// written to <outDir>/<solution>.txt. The same seed and count give the same
// tests and the same shrunk results whatever the number of jobs.
#pragma once

#include <string>
#include <vector>

#include "expectations.h"
#include "progress.h"
#include "report.h"
#include "session.h"

namespace verify {

// gen's arguments for stress test k: a shape, sizes up to the maxima and a
// tag, all drawn from the seed and k alone.
std::vector<std::string> stressTestArgs(unsigned long long seed, int k, int maxN, int maxM);

Report stressPackage(const Config& config, const Expectations& expectations, Progress& progress);

}  // namespace verify
