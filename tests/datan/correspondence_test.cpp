// Correspondence analysis against the SVD of the standardised residuals (R:
// P <- N / sum(N); r <- rowSums(P); c <- colSums(P);
// s <- svd(diag(1 / sqrt(r)) %*% (P - r %o% c) %*% diag(1 / sqrt(c)));
// F <- diag(1 / sqrt(r)) %*% s$u %*% diag(s$d); G <- diag(1 / sqrt(c)) %*% s$v %*% diag(s$d)),
// which are FactoMineR::CA's coordinates.
#include <cmath>

#include "fixture.h"

namespace {
// MASS::caith: eye colour (rows) by hair colour (columns), by columns.
const std::vector<std::vector<double>> kCaith = {
    {326, 688, 343, 98}, {38, 116, 84, 48}, {241, 584, 909, 403}, {110, 188, 412, 681}, {3, 4, 26, 85}};
const double kCaithValues[] = {1.99244752028191e-01, 3.00867741004118e-02, 8.59481358062011e-04};
const double kCaithRows[] = {0.4002998450379455, 0.4407076420351779, -0.0336143380687177, -0.7027388041208525};
const double kCaithColumns[] = {0.5439953305663000, 0.2332609708204155, 0.0420241165422142, -0.5887085292470333,
                                -1.0943882753957130};
}  // namespace

TEST_F(DatAnTest, CorrespondenceWorkedExample) {
    loadColumns(&AD_InitDataAFC, {{10, 20}, {30, 40}});
    EXPECT_EQ(AD_ClAFC(), 1);
    EXPECT_NEAR(AD_RetMAFC(0), 0.4, 1e-15);
    EXPECT_NEAR(AD_RetPAFC(1), 0.7, 1e-15);
    EXPECT_NEAR(AD_RetVPAFC(0), 1.0 / 126, 1e-15);
    // The sign rule makes row 0's axis component positive, as the worked example has it.
    EXPECT_NEAR(AD_RetF(0, 0, 1), 0.10911, 5e-6);
    EXPECT_NEAR(AD_RetF(0, 1, 1), -0.07274, 5e-6);
    EXPECT_NEAR(AD_RetF(0, 0, 2), -0.13608, 5e-6);
    EXPECT_NEAR(AD_RetF(0, 1, 2), 0.05832, 5e-6);
    const double r[] = {0.4, 0.6};
    EXPECT_NEAR(AD_CTR(r, 0, 0, 1) + AD_CTR(r, 0, 1, 1), 1.0, 1e-14);
}

TEST_F(DatAnTest, CorrespondenceMatchesTheSvdOnCaith) {
    loadColumns(&AD_InitDataAFC, kCaith);
    EXPECT_EQ(AD_ClAFC(), 3);
    for (int32_t k = 0; k < 3; ++k) EXPECT_NEAR(AD_RetVPAFC(k), kCaithValues[k], 1e-12 * kCaithValues[k]);
    const double sign = AD_RetF(0, 0, 1) > 0 ? 1 : -1;
    for (int32_t i = 0; i < 4; ++i) EXPECT_NEAR(AD_RetF(0, i, 1), sign * kCaithRows[i], 1e-10);
    for (int32_t j = 0; j < 5; ++j) EXPECT_NEAR(AD_RetF(0, j, 2), sign * kCaithColumns[j], 1e-10);
}

// A row of zeros placed first: the zero pair is passed over, no factor is lost, every
// coordinate stays finite and the zero row's coordinates are 0.
TEST_F(DatAnTest, CorrespondenceWithAZeroRowFirstKeepsEveryFactor) {
    std::vector<std::vector<double>> table = kCaith;
    for (auto& c : table) c.insert(c.begin(), 0.0);
    loadColumns(&AD_InitDataAFC, table);
    EXPECT_EQ(AD_ClAFC(), 4);
    for (int32_t k = 0; k < 3; ++k) EXPECT_NEAR(AD_RetVPAFC(k), kCaithValues[k], 1e-12 * kCaithValues[k]);
    EXPECT_EQ(AD_RetVPAFC(3), 0.0);
    for (int32_t k = 0; k < 4; ++k) EXPECT_EQ(AD_RetF(k, 0, 1), 0.0);
    const double sign = AD_RetF(0, 1, 1) > 0 ? 1 : -1;
    for (int32_t i = 0; i < 4; ++i) EXPECT_NEAR(AD_RetF(0, i + 1, 1), sign * kCaithRows[i], 1e-10);
    for (int32_t i = 0; i < 5; ++i)
        for (int32_t k = 0; k < 4; ++k) EXPECT_TRUE(std::isfinite(AD_RetF(k, i, 1)));
}

// Supplementary copies of an active column and of an active row land on them, and a
// supplementary row does not move when another is added (transition formulas with
// the active masses).
TEST_F(DatAnTest, CorrespondenceSupplementaryCopiesLandOnTheActiveElements) {
    loadColumns(&AD_InitDataAFC, kCaith);
    ASSERT_EQ(AD_ClAFC(), 3);
    int32_t flag = 0;
    AD_InitDataAFC(kCaith[3].data(), 4, 1, &flag);  // column 3 again
    const double row1[] = {688, 116, 584, 188, 4};  // row 1, twice the counts
    const double row1Twice[] = {2 * 688, 2 * 116, 2 * 584, 2 * 188, 8};
    const double other[] = {5, 0, 1, 40, 2};
    AD_InitDataAFC(row1, 5, 1, &flag);
    AD_InitDataAFC(row1Twice, 5, 1, &flag);
    AD_ClVCS(5, 1);
    AD_ClVLS(5, 1, 2);
    for (int32_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(AD_RetAFCS(k, 0, 1), AD_RetF(k, 3, 2), 1e-12);
        EXPECT_EQ(AD_RetCorFV(k, 0), AD_RetAFCS(k, 0, 1));
        EXPECT_NEAR(AD_RetAFCS(k, 0, 2), AD_RetF(k, 1, 1), 1e-12);
        EXPECT_NEAR(AD_RetAFCS(k, 1, 2), AD_RetF(k, 1, 1), 1e-12);
    }
    const double before = AD_RetAFCS(0, 0, 2);
    AD_InitDataAFC(other, 5, 1, &flag);
    AD_ClVLS(5, 1, 3);
    EXPECT_EQ(AD_RetAFCS(0, 0, 2), before);
}

TEST_F(DatAnTest, CorrespondenceRefusesATableWithoutCounts) {
    loadColumns(&AD_InitDataAFC, {{0, 0}, {0, 0}});
    const datan::DatAnState before = datan::state();
    EXPECT_EQ(AD_ClAFC(), 0);
    AD_ClVCS(3, 1);
    EXPECT_TRUE(datan::state() == before);
}
