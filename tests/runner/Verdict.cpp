#include "runner/Verdict.h"

namespace runner {

namespace {

std::string Why(const TJobOutcome& outcome, DWORD limitSeconds) {
    switch (outcome.kind) {
    case TJobOutcome::TKind::Exited:
        return outcome.code == 0 ? "" : "exit code " + std::to_string(outcome.code);
    case TJobOutcome::TKind::TimedOut:
        return "still running after " + std::to_string(limitSeconds) + " s, ended" +
               (outcome.contained ? " with whatever it had started" : " by its own process");
    case TJobOutcome::TKind::NotStarted:
        break;
    }
    return "could not be started, error " + std::to_string(outcome.code);
}

} // namespace

TVerdict VerdictOf(const TJobOutcome& outcome, DWORD limitSeconds) {
    const std::string why = Why(outcome, limitSeconds);
    std::string text = why.empty() ? "passed" : "FAILED, " + why;
    if (!outcome.contained && outcome.kind != TJobOutcome::TKind::NotStarted)
        text += ", not contained (Windows put it in no job of its own: what it started may have "
                "outlived it)";
    return {why.empty(), text};
}

} // namespace runner
