#include <gtest/gtest.h>
#include "ZTKBase.h"
TEST(Loaders, Smoke) { double v[] = {1, 2, 3}; int32_t f = 1; EXPECT_EQ(InitData(v, 3, 0, &f), 3); EXPECT_EQ(RetM(0), 2); }
