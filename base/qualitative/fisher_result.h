// Result block of the Fisher exact test.
#pragma once

namespace base {

// The p-value of the last call, which the export both returns and keeps.
struct FisherResult {
    double lastPValue = 0.0;
    bool operator==(const FisherResult&) const = default;
};

}  // namespace base
