// Every test starts from a freshly loaded library, as a host's new analysis would.
#pragma once

#include <gtest/gtest.h>

#include <limits>
#include <ostream>
#include <vector>

#include "../case_name.h"
#include "ZTKBase.h"
#include "frame/state.h"

class BaseTest : public ::testing::Test {
protected:
    void SetUp() override { base::resetState(); }

    static int32_t load(const std::vector<double>& values, int32_t append = 0) {
        int32_t flag = 7;
        const int32_t n = InitData(values.data(), static_cast<int32_t>(values.size()), append, &flag);
        EXPECT_EQ(flag, 0);
        return n;
    }

    static std::size_t sampleCursor() { return base::state().samples.cursor; }
    static std::size_t chainLength() { return base::state().samples.size(); }
};

// A call outside the host's limits, named for the test listing. Each is run on a
// prepared state and must answer 0 and leave the whole state equal to what it was.
template <typename Result>
struct RefusedCall {
    const char* name;
    Result (*call)();
};

template <typename Result>
void PrintTo(const RefusedCall<Result>& c, std::ostream* os) {
    *os << c.name;
}

inline const double kNan = std::numeric_limits<double>::quiet_NaN();
inline const double kInf = std::numeric_limits<double>::infinity();
