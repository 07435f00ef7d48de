// Discriminant analysis: the worked example, MASS::lda on iris, and the membership
// probabilities of an observation far from every group.
#include <cmath>

#include "fixture.h"
#include "iris.h"

namespace {

void loadGroups(const std::vector<std::string>& labels, const std::vector<std::string>& groups) {
    int32_t flag = 0;
    AD_InitDataQAFD(static_cast<int32_t>(labels.size()), static_cast<int32_t>(groups.size()), 0, &flag);
    for (std::size_t i = 0; i < labels.size(); ++i) AD_InitTabQ(labels[i].c_str(), static_cast<int32_t>(i), 0);
    AD_InitMod(static_cast<int32_t>(groups.size()), 0);
    for (std::size_t g = 0; g < groups.size(); ++g) AD_InitTabMod(groups[g].c_str(), static_cast<int32_t>(g), 0);
}

}  // namespace

TEST_F(DatAnTest, DiscriminantWorkedExample) {
    loadColumns(&AD_InitDataAFD, {{1, 2, 3, 4, 6, 5}, {2, 1, 3, 5, 4, 7}});
    loadGroups({"A", "A", "A", "B", "B", "B"}, {"A", "B"});
    ASSERT_EQ(AD_ClAFD(2), 1);
    EXPECT_NEAR(AD_RetCoV(0, 0, 1), 2.0 / 3, 1e-15);
    EXPECT_NEAR(AD_RetCoV(1, 1, 1), 10.0 / 9, 1e-15);
    EXPECT_NEAR(AD_RetCoV(1, 0, 2), 2.5, 1e-15);
    EXPECT_NEAR(AD_RetCoV(0, 0, 3), 35.0 / 12, 1e-15);
    EXPECT_NEAR(AD_RetVP1(0), 47.0 / 55, 1e-14);
    EXPECT_NEAR(AD_RetVP1(1), 0.0, 1e-14);
    EXPECT_NEAR(AD_RetVP4(0, 0), 0.9, 1e-14);
    EXPECT_EQ(AD_RetVP4(0, 1), 1.0);
    const double coords[] = {-0.70909, -0.64364, -0.18545, 0.27273, 0.53455, 0.73091};
    for (int32_t i = 0; i < 6; ++i) EXPECT_NEAR(AD_RetF(0, i, 2), coords[i], 5e-6);
    EXPECT_NEAR(AD_RetBary(0, 0), -0.51273, 5e-6);
    EXPECT_NEAR(AD_RetBary(0, 1), 0.51273, 5e-6);
    double out[6];
    EXPECT_EQ(AD_StatDescAFD(out, 0, 0), 3);
    const double stats[] = {2, 1, 1, 2, 1.5, 2.5};
    for (int c = 0; c < 6; ++c) EXPECT_NEAR(out[c], stats[c], 1e-15);
    AD_StatDescAFD(out, 1, 0);
    AD_StatDescAFD(out, 0, 1);
    AD_StatDescAFD(out, 1, 1);
    EXPECT_NEAR(AD_CalDisBary(2, 0, 0, 0), 1.5, 1e-13);
    EXPECT_NEAR(AD_CalDisBary(2, 1, 0, 0), 34, 1e-12);
    EXPECT_NEAR(AD_CalProBa(0, 0), std::exp(-0.75) / (std::exp(-0.75) + std::exp(-17.0)), 1e-15);
}

// Far from every group exp(-D^2 / 2) underflows for all groups; relative to the
// closest group the probabilities stay defined and add up to 1.
TEST_F(DatAnTest, MembershipProbabilitiesFarFromEveryGroup) {
    loadColumns(&AD_InitDataAFD, {{1, 2, 3, 4, 6, 5}, {2, 1, 3, 5, 4, 7}});
    const double far0[] = {1000}, far1[] = {1010};
    AD_InitDataIS(far0, 1, 0, 0);
    AD_InitDataIS(far1, 1, 0, 0);
    loadGroups({"A", "A", "A", "B", "B", "B"}, {"A", "B"});
    ASSERT_EQ(AD_ClAFD(2), 1);
    const double a = AD_CalDisBary(2, 0, 0, 1), b = AD_CalDisBary(2, 1, 0, 1);
    ASSERT_GT(std::min(a, b), 1600.0);
    const double pa = AD_CalProBa(0, 0), pb = AD_CalProBa(1, 0);
    EXPECT_NEAR(pa + pb, 1.0, 1e-15);
    EXPECT_NEAR(pb, 1 / (1 + std::exp(-(a - b) / 2)), 1e-12);
}

// R: l <- MASS::lda(Species ~ ., iris); l$svd. lda's singular values d relate to the
// eigenvalues of B T^-1 by d^2 = lambda / (1 - lambda) (N - K) / (K - 1).
TEST_F(DatAnTest, DiscriminantMatchesMassLda) {
    const Iris iris = readIris();
    loadColumns(&AD_InitDataAFD, iris.columns);
    loadGroups(iris.species, {"setosa", "versicolor", "virginica"});
    ASSERT_EQ(AD_ClAFD(4), 2);
    const double svd[] = {48.64264380225890, 4.57998271097129};
    for (int32_t k = 0; k < 2; ++k) {
        const double l = AD_RetVP1(k);
        EXPECT_NEAR(std::sqrt(l / (1 - l) * 147.0 / 2), svd[k], 1e-10 * svd[k]);
    }
    for (int32_t k = 2; k < 4; ++k) EXPECT_EQ(AD_RetVP1(k), 0.0);
}

TEST_F(DatAnTest, SingularTotalMatrixStopsTheAnalysis) {
    loadColumns(&AD_InitDataAFD, {{1, 2, 3, 4}, {2, 4, 6, 8}});
    loadGroups({"A", "A", "B", "B"}, {"A", "B"});
    EXPECT_EQ(AD_ClAFD(2), -1);
    EXPECT_NEAR(AD_RetCoV(0, 0, 3), 1.25, 1e-15);
    EXPECT_TRUE(datan::state().slots.eigenValues.empty());
}

// One variable: B T^-1 is 1 x 1, the variable is isolated and its pair is (B / T, (1)).
TEST_F(DatAnTest, DiscriminantOfOneVariableIsItsIsolatedPair) {
    loadColumns(&AD_InitDataAFD, {{1, 2, 3, 4, 6, 5}});
    loadGroups({"A", "A", "A", "B", "B", "B"}, {"A", "B"});
    ASSERT_EQ(AD_ClAFD(1), 1);
    EXPECT_NEAR(AD_RetVP1(0), 2.25 / (35.0 / 12), 1e-15);
    EXPECT_EQ(AD_RetVP4(0, 0), 1.0);
}
