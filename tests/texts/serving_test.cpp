#include <gtest/gtest.h>
#include "ZTKFra.h"
TEST(Serving, Smoke) { EXPECT_EQ(TestT(), 69); }
