// The confidence band that the regression chart draws around its line: the interval of
// the mean response, checked against R on its cars data.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "charts/regression_chart.h"
#include "io/csv.h"
#include "sheet/document.h"

namespace {

// R's cars, as bundled with the examples.
std::vector<std::vector<double>> cars() {
    host::Report notes;
    return host::numericColumns(host::readCsv(std::string(ZTK_EXAMPLES_DIR) + "/cars.csv"), "speed,dist", notes, true);
}

TEST(RegressionBand, IsTheIntervalOfTheMeanResponse) {
    const struct {
        bool origin;
        double slope, intercept;
        double fit[3], lower[3], upper[3];
    } cases[] = {
        // m <- lm(dist ~ speed, cars); coef(m);
        // predict(m, data.frame(speed = c(4, 15, 25)), interval = "confidence")
        {false,
         3.9324087591240855,
         -17.5790948905108948,
         {-1.84945985401455, 41.40703649635039, 80.73112408759124},
         {-12.3295433285444, 37.0211521535371, 71.5960826527307},
         {8.63062362051534, 45.79292083916368, 89.86616552245179}},
        // The same through the origin: m <- lm(dist ~ 0 + speed, cars)
        {true,
         2.9091321439371018,
         0,
         {11.6365285757484, 43.6369821590565, 72.7283035984275},
         {10.5001649228421, 39.3756184606579, 65.6260307677632},
         {12.7728922286547, 47.8983458574551, 79.8305764290919}},
    };
    const std::vector<std::vector<double>> data = cars();
    ASSERT_EQ(data[0].size(), 50u);
    for (const auto& c : cases) {
        const host::charts::Band band =
            host::charts::meanResponseBand(data[0], data[1], c.slope, c.intercept, c.origin, {4, 15, 25});
        ASSERT_EQ(band.fit.size(), 3u);
        for (std::size_t k = 0; k < 3; ++k) {
            EXPECT_NEAR(band.fit[k], c.fit[k], 1e-9) << c.origin << " " << k;
            EXPECT_NEAR(band.lower[k], c.lower[k], 1e-9) << c.origin << " " << k;
            EXPECT_NEAR(band.upper[k], c.upper[k], 1e-9) << c.origin << " " << k;
        }
    }
}

TEST(RegressionBand, NeedsMoreObservationsThanParameters) {
    EXPECT_TRUE(host::charts::meanResponseBand({1, 2}, {1, 2}, 1, 0, false, {1}).fit.empty());
    EXPECT_TRUE(host::charts::meanResponseBand({}, {}, 1, 0, true, {1}).fit.empty());
    EXPECT_EQ(host::charts::meanResponseBand({1, 2}, {1, 3}, 1.4, 0, true, {1}).fit.size(), 1u);
}

}  // namespace
