// verify_package's runs go through the project's one process runner
// (runner/run.h), started by Judging::launch (judging.h); these names keep
// the verifier's code short.
#pragma once

#include "run.h"

namespace verify {

using Limits = runner::Limits;
using ProcessResult = runner::Result;
using Redirect = runner::Streams;

}  // namespace verify
