// The chart writer's pieces that a reader sees: tick values and their French labels,
// and text escaped for XML.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "charts/svg.h"

namespace {

using host::svg::tickLabel;
using host::svg::ticks;

TEST(SvgTicks, CoverTheRangeInRoundSteps) {
    const struct {
        double lo, hi;
        std::vector<double> expected;
    } cases[] = {
        {0, 1, {0, 0.2, 0.4, 0.6, 0.8, 1}},
        {4.3, 7.9, {4.5, 5, 5.5, 6, 6.5, 7, 7.5}},
        {-3.2, 2.9, {-3, -2, -1, 0, 1, 2}},
        {0, 1048576, {0, 200000, 400000, 600000, 800000, 1000000}},
        {5, 5, {4.6, 4.8, 5, 5.2, 5.4}},  // one value: a range around it
    };
    for (const auto& c : cases) {
        const std::vector<double> t = ticks(c.lo, c.hi, 6);
        ASSERT_EQ(t.size(), c.expected.size()) << c.lo << " " << c.hi;
        for (std::size_t k = 0; k < t.size(); ++k) EXPECT_NEAR(t[k], c.expected[k], 1e-9) << c.lo << " " << c.hi;
    }
    EXPECT_EQ(ticks(NAN, 1).size(), 1u);  // a non-finite range gives one tick, not a loop
    EXPECT_EQ(ticks(-1.7e308, 1.7e308), (std::vector<double>{-1.7e308, 1.7e308}));  // no finite step
}

TEST(SvgTicks, LabelsAreWrittenTheFrenchWay) {
    EXPECT_EQ(tickLabel(0.25, 0.05), "0,25");
    EXPECT_EQ(tickLabel(-0.0, 0.2), "0,0");
    EXPECT_EQ(tickLabel(3, 1), "3");
    EXPECT_EQ(tickLabel(200000, 200000), "200\u202F000");
    EXPECT_EQ(tickLabel(-1500, 500), "-1\u202F500");
    EXPECT_EQ(tickLabel(2.5e-7, 1e-7), "2,5e-07");
    // The decimals the step needs: a step of 0.25 writes 0,25 and 0,75, not 0,2 and 0,8.
    EXPECT_EQ(tickLabel(0.25, 0.25), "0,25");
    EXPECT_EQ(tickLabel(0.75, 0.25), "0,75");
    EXPECT_EQ(tickLabel(0.5, 0.25), "0,50");
    EXPECT_EQ(tickLabel(1.5, 0.5), "1,5");
    EXPECT_EQ(tickLabel(0.3, 0.1), "0,3");  // 0.1 is not exact in binary: still one decimal
}

TEST(SvgText, IsEscapedForXml) {
    EXPECT_EQ(host::svg::escaped("a < b & \"c\" > 'd'\x01"), "a &lt; b &amp; &quot;c&quot; &gt; &apos;d&apos;");
}

}  // namespace
