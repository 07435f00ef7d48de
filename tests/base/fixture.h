// Every test starts from a freshly loaded library, as a host's new analysis would.
#pragma once

#include <gtest/gtest.h>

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
