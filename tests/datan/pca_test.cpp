// Principal component analysis: the worked example, R's prcomp on iris, and the
// supplementary elements with weights.
#include <cmath>

#include "fixture.h"
#include "iris.h"

namespace {

void runPca(const std::vector<std::vector<double>>& columns, const std::vector<double>& varWeights,
            const std::vector<double>& obsWeights) {
    const auto p = static_cast<int32_t>(columns.size());
    const auto n = static_cast<int32_t>(columns[0].size());
    AD_ClMCM(varWeights.data(), obsWeights.data(), p);
    AD_ClVPVP(p, 1);
    AD_ClFI(p, p, n);
}

}  // namespace

// Variables (1, 2, 3) and (1, 3, 2): R = [[1, .5], [.5, 1]]. One denominator, n - 1,
// makes the eigenvalues those of R (1.5 and 0.5, adding up to p) and every variable's
// distance to the centre 1. R: prcomp(cbind(c(1,2,3), c(1,3,2)), scale. = TRUE).
TEST_F(DatAnTest, PcaWorkedExampleOnTheCorrelationScale) {
    loadColumns(&AD_InitData, {{1, 2, 3}, {1, 3, 2}});
    runPca({{1, 2, 3}, {1, 3, 2}}, {1, 1}, {1, 1, 1});
    EXPECT_NEAR(AD_RetMCM(0, 1), 0.5, 1e-15);
    EXPECT_EQ(AD_RetMCM(1, 1), 1.0);
    EXPECT_NEAR(AD_RetVP1(0), 1.5, 1e-15);
    EXPECT_NEAR(AD_RetVP1(1), 0.5, 1e-15);
    EXPECT_NEAR(AD_RetVP2(0, 0), M_SQRT1_2, 1e-15);
    EXPECT_NEAR(AD_RetVP2(1, 0), -M_SQRT1_2, 1e-15);
    EXPECT_NEAR(AD_RetVP2(1, 1), M_SQRT1_2, 1e-15);
    // prcomp's scores Xs V: PC1 = (-2, 1, 1) / sqrt 2.
    EXPECT_NEAR(AD_RetF(0, 0, 0), -std::sqrt(2.0), 1e-14);
    EXPECT_NEAR(AD_RetF(0, 1, 0), 1 / std::sqrt(2.0), 1e-14);
    EXPECT_NEAR(AD_RetF(0, 0, 1), -1, 1e-14);
    // G = sqrt(lambda) V, the correlations of the variables with the factors.
    EXPECT_NEAR(AD_RetF(0, 0, 2), std::sqrt(0.75), 1e-14);
    EXPECT_NEAR(AD_RetF(1, 0, 2), -0.5, 1e-14);
    EXPECT_NEAR(AD_DIS(2, 0, 2, 0), 1.0, 1e-14);
    EXPECT_NEAR(AD_DIS(2, 1, 2, 0), 1.0, 1e-14);
    EXPECT_NEAR(AD_ITI(1.0), 0.5, 1e-14);
    const double w[] = {1, 1, 1};
    EXPECT_NEAR(AD_CTR(w, 0, 0, 1), 2.0 / 3, 1e-14);
    EXPECT_NEAR(AD_CTR(w, 0, 0, 1) + AD_CTR(w, 0, 1, 1) + AD_CTR(w, 0, 2, 1), 1.0, 1e-14);
    EXPECT_NEAR(AD_QLT(2, 0, 1, 1), 0.5, 1e-14);
}

// R: p <- prcomp(iris[, 1:4], scale. = TRUE); p$sdev^2; p$rotation; p$x[1, ]. Columns
// whose k-th component R gives negative are negated by the sign rule.
TEST_F(DatAnTest, PcaMatchesPrcompOnIris) {
    const Iris iris = readIris();
    loadColumns(&AD_InitData, iris.columns);
    runPca(iris.columns, {1, 1, 1, 1}, std::vector<double>(150, 1.0));
    const double values[] = {2.9184978165319961, 0.9140304714680699, 0.1467568755713150, 0.0207148364286192};
    const double pc1[] = {0.521065914670120, -0.269347442505942, 0.580413095796294, 0.564856535779361};
    const double pc2[] = {0.3774176155645673, 0.9232956595407146, 0.0244916090855855, 0.0669419869680580};
    const double scores[] = {-2.2571411756481177, 0.4784238321249010, -0.1272796237064245, 0.0240875084587275};
    for (int32_t k = 0; k < 4; ++k) {
        EXPECT_NEAR(AD_RetVP1(k), values[k], 1e-12 * values[k]);
        EXPECT_NEAR(AD_RetVP2(0, k), pc1[k], 1e-10);
        EXPECT_NEAR(AD_RetVP2(1, k), pc2[k], 1e-10);
    }
    EXPECT_NEAR(AD_RetF(0, 0, 0), scores[0], 1e-10);
    for (int32_t k = 1; k < 4; ++k) EXPECT_NEAR(AD_RetF(k, 0, 0), scores[k], 1e-10);
    double sum = 0;
    for (int32_t k = 0; k < 4; ++k) sum += AD_RetVP1(k);
    EXPECT_NEAR(sum, 4.0, 1e-13);
}

// A supplementary copy of an active observation lands on its classical scores, and a
// supplementary copy of an active variable on its coordinates, also with weights
// other than 1 (the weights of the active elements apply to the supplementary ones).
TEST_F(DatAnTest, PcaSupplementaryCopiesLandOnTheActiveElements) {
    const std::vector<std::vector<double>> x = {{2, 4, 1, 7, 5, 3}, {1, 1, 4, 2, 6, 5}, {9, 7, 8, 3, 2, 4}};
    loadColumns(&AD_InitData, x);
    // Observations 1 and 4 as supplementary observations, then variable 2 again.
    for (const auto& c : x) {
        const double sup[] = {c[1], c[4]};
        AD_InitDataIS(sup, 2, 0, 0);
    }
    int32_t flag = 0;
    AD_InitData(x[2].data(), 6, 1, &flag);
    runPca(x, {0.5, 2, 1}, {1, 3, 0.5, 2, 1, 1});
    AD_ClISC(3);
    AD_ClVSC(6, 1);
    for (int32_t k = 0; k < 3; ++k) {
        EXPECT_NEAR(AD_RetIS(k, 0), AD_RetF(k, 1, 0), 1e-12) << k;
        EXPECT_NEAR(AD_RetIS(k, 1), AD_RetF(k, 4, 0), 1e-12) << k;
        EXPECT_NEAR(AD_RetVS(k, 0), AD_RetF(k, 2, 2), 1e-12) << k;
    }
}

TEST_F(DatAnTest, PcaRefusesWhatItCannotCompute) {
    loadColumns(&AD_InitData, {{1, 2, 3}, {1, 3}});
    const double w[] = {1, 1, 1};
    const datan::DatAnState before = datan::state();
    AD_ClMCM(w, w, 2);  // columns of different lengths
    AD_ClMCM(w, w, 3);  // more variables than records
    AD_ClMCM(nullptr, w, 1);
    AD_ClVPVP(2, 1);  // nothing to diagonalise
    AD_ClFI(2, 2, 3);
    AD_ClISC(1);
    EXPECT_TRUE(datan::state() == before);
    const double negative[] = {-1};
    AD_ClMCM(negative, w, 1);
    EXPECT_TRUE(datan::state() == before);
}

// Right after the diagonalisation the variable coordinates come from D^-1 V Lambda; they
// equal the product dataTranspose W F that any other state computes.
TEST_F(DatAnTest, PcaVariableCoordinatesClosedFormEqualsTheProduct) {
    const std::vector<std::vector<double>> x = {{2, 4, 1, 7, 5, 3, 8}, {1, 1, 4, 2, 6, 5, 0}, {9, 7, 8, 3, 2, 4, 1}};
    loadColumns(&AD_InitData, x);
    runPca(x, {0.5, 2, 1}, {1, 3, 0.5, 2, 1, 1, 2});
    double closed[3][3];
    for (int32_t k = 0; k < 3; ++k)
        for (int32_t j = 0; j < 3; ++j) closed[k][j] = AD_RetF(k, j, 2);
    datan::state().pca.factorsFromInertia = false;
    AD_ClFI(3, 3, 7);
    for (int32_t k = 0; k < 3; ++k)
        for (int32_t j = 0; j < 3; ++j) EXPECT_NEAR(AD_RetF(k, j, 2), closed[k][j], 1e-13) << k << j;
}
