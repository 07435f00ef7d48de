// One-way analysis of variance. Reference values from R 4.2: summary(aov()) and
// bartlett.test() on its PlantGrowth data and on a 6 x 4 repeated-measures table,
// and the small cases worked by hand.
#include <cmath>
#include <limits>

#include "../fixture.h"
#include "repeated_table.h"

namespace {

const std::vector<std::vector<double>> kPlantGrowth = {
    {4.17, 5.58, 5.18, 6.11, 4.5, 4.61, 5.17, 4.53, 5.33, 5.14},
    {4.81, 4.17, 4.41, 3.59, 5.87, 3.83, 6.03, 4.89, 4.32, 4.69},
    {6.31, 5.12, 5.54, 5.5, 5.37, 5.29, 4.92, 6.15, 5.8, 5.26},
};

// Six subjects (rows of each treatment) under four treatments.
const std::vector<std::vector<double>>& kRepeated = kRepeatedTable;

class Anova : public BaseTest {
protected:
    static void loadGroups(const std::vector<std::vector<double>>& groups) {
        for (std::size_t j = 0; j < groups.size(); ++j) load(groups[j], j == 0 ? 0 : 1);
    }
};

TEST_F(Anova, IndependentGroupsMatchR) {
    loadGroups(kPlantGrowth);
    // summary(aov(weight ~ group, PlantGrowth)); bartlett.test(weight ~ group, PlantGrowth)
    const double between = ClVF(3);
    const double within = ClVR(3, 0, 0);
    EXPECT_NEAR(between, 1.883169999999999, 1e-12);
    EXPECT_NEAR(within, 0.3885959259259258, 1e-13);
    EXPECT_NEAR(ClF(between, within), 4.846087862380135, 1e-12);
    EXPECT_NEAR(Bartlett(3), 2.878573787236093, 1e-12);
    EXPECT_EQ(ClAD(3), 2);
}

TEST_F(Anova, RepeatedMeasuresMatchR) {
    loadGroups(kRepeated);
    // summary(aov(y ~ treatment + subject)): mean squares 132.375, 208.84167, 10.108333
    EXPECT_EQ(ClAD(4), 3);
    EXPECT_NEAR(RetVF(), 132.3749999999998, 1e-11);
    EXPECT_NEAR(RetVS(), 208.8416666666666, 1e-11);
    EXPECT_NEAR(RetVR(), 10.10833333333333, 1e-11);
    EXPECT_EQ(Retdf(), 15);
}

TEST_F(Anova, SmallCasesByHand) {
    loadGroups({{1, 2, 3}, {4, 5, 6}, {7, 8, 9}});
    EXPECT_DOUBLE_EQ(ClVF(3), 27.0);
    EXPECT_DOUBLE_EQ(ClVR(3, 0, 0), 1.0);
    EXPECT_DOUBLE_EQ(ClF(27, 1), 27.0);

    // Treatments 1, 2, 3 and 2, 4, 6: SS 16 = 6 (treatments) + 9 (subjects) + 1.
    base::resetState();
    loadGroups({{1, 2, 3}, {2, 4, 6}});
    EXPECT_DOUBLE_EQ(ClVR(2, 0, 1), 0.5);  // returns the residual mean square only
    EXPECT_DOUBLE_EQ(RetVF(), 6.0);
    EXPECT_DOUBLE_EQ(RetVS(), 4.5);
    EXPECT_EQ(RetVR(), 0.0);
    EXPECT_EQ(Retdf(), 2);
    EXPECT_EQ(ClAD(2), 1);
    EXPECT_DOUBLE_EQ(RetVR(), 0.5);
}

TEST_F(Anova, RepeatedMeasuresKeepPrecisionOverALargeCommonPart) {
    // The same table shifted by 1e9: the mean squares do not change.
    std::vector<std::vector<double>> shifted = kRepeated;
    for (auto& g : shifted)
        for (double& x : g) x += 1e9;
    loadGroups(shifted);
    EXPECT_EQ(ClAD(4), 3);
    EXPECT_NEAR(RetVF(), 132.375, 1e-6);
    EXPECT_NEAR(RetVS(), 208.8416666666666, 1e-6);
    EXPECT_NEAR(RetVR(), 10.10833333333333, 1e-6);
}

TEST_F(Anova, RatiosAndPairwiseStatistics) {
    EXPECT_EQ(ClF(0, 0), 0.0);
    EXPECT_EQ(ClF(2, 0), 99999999.0);
    EXPECT_DOUBLE_EQ(ClF(3, 4), 0.75);
    EXPECT_DOUBLE_EQ(PPDS(2, 2.1, 4), 2.1);
    EXPECT_DOUBLE_EQ(TTM(2, 5, 3, 4, 4), 2.0);  // |5 - 3| / sqrt(2/4 + 2/4)
    EXPECT_EQ(TTM(0, 5, 5, 4, 4), 0.0);         // variance term not positive
}

TEST_F(Anova, BartlettOnEqualAndOnZeroVariances) {
    loadGroups({{1, 2, 3}, {11, 12, 13}, {-4, -3, -2}});
    EXPECT_EQ(Bartlett(3), 0.0);
    // A group of variance 0 beside positive ones: plainly heterogeneous, never NaN or -inf.
    base::resetState();
    loadGroups({{1, 2, 3}, {5, 5, 5}});
    EXPECT_EQ(Bartlett(2), 99999999.0);
    // Every group constant: the variances are all equal.
    base::resetState();
    loadGroups({{4, 4, 4}, {5, 5, 5}});
    EXPECT_EQ(Bartlett(2), 0.0);
}

TEST_F(Anova, RefusedCallsAnswerZeroAndKeepTheBlock) {
    loadGroups({{1, 2, 3}, {2, 4, 6}, {1, 1}});
    ASSERT_EQ(ClAD(2), 1);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        double got;
    } cases[] = {
        {"ClVF with k = 1", ClVF(1)},
        {"ClVF with more groups than records", ClVF(4)},
        {"ClVR with selector 3", ClVR(2, 3, 0)},
        {"ClVR on an empty factor chain", ClVR(2, 1, 0)},
        {"ClVR repeated on records of unequal length", ClVR(3, 0, 1)},
        {"ClAD with unequal lengths", static_cast<double>(ClAD(3))},
        {"ClAD with k = 0", static_cast<double>(ClAD(0))},
        {"Bartlett with k past the chain", Bartlett(9)},
        {"TTM with nA = 0", TTM(1, 2, 3, 0, 4)},
        {"TTM with a NaN variance", TTM(nan, 2, 3, 4, 4)},
        {"PPDS with n = 0", PPDS(1, 2, 0)},
        {"PPDS with a negative variance", PPDS(-1, 2, 4)},
    };
    for (const auto& c : cases) EXPECT_EQ(c.got, 0.0) << c.name;
    EXPECT_DOUBLE_EQ(RetVF(), 6.0);
    EXPECT_DOUBLE_EQ(RetVR(), 0.5);
    EXPECT_EQ(Retdf(), 2);

    // One value per group leaves no residual degree of freedom.
    base::resetState();
    loadGroups({{1}, {2}});
    EXPECT_EQ(ClVR(2, 0, 0), 0.0);
    EXPECT_EQ(ClAD(2), 0);
}

}  // namespace
