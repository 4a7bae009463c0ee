// What the runner prints after a test's name on its result line.
#pragma once

#include "runner/JobRun.h"

#include <string>

namespace runner {

struct TVerdict {
    bool passed;
    // "passed", or "FAILED, " and why; either followed by ", not contained ..." when the test ran
    // outside a job of its own.
    std::string text;
};

TVerdict VerdictOf(const TJobOutcome& outcome, DWORD limitSeconds);

} // namespace runner
