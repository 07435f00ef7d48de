// The planar-rotation kernel through its exports, on a weighted least-squares problem
// fitted in R 4.2:
//   x1 <- c(1,2,3,4,5,6,7,8); x2 <- c(2,1,4,3,6,5,8,9)
//   y <- c(1.2,1.9,3.2,3.8,5.5,5.9,7.4,8.8); w <- c(1,2,1,3,1,2,1,0.5)
//   m <- lm(y ~ x1 + x2, weights = w)   # = lm.wfit(cbind(1, x1, x2), y, w)
//   coef(m); hatvalues(m); sqrt(diag(vcov(m))); summary(m)$sigma^2
#include <cmath>
#include <vector>

#include "../fixture.h"

namespace {

const std::vector<double> kX1 = {1, 2, 3, 4, 5, 6, 7, 8};
const std::vector<double> kX2 = {2, 1, 4, 3, 6, 5, 8, 9};
const std::vector<double> kY = {1.2, 1.9, 3.2, 3.8, 5.5, 5.9, 7.4, 8.8};
const std::vector<double> kW = {1, 2, 1, 3, 1, 2, 1, 0.5};
const std::vector<double> kBeta = {-0.0533873343151677, 0.789138438880707, 0.251325478645066};
const std::vector<double> kHat = {0.497422680412372, 0.471281296023564, 0.270618556701031, 0.428571428571428,
                                  0.229381443298969, 0.471281296023564, 0.373711340206185, 0.257731958762887};
const std::vector<double> kSe = {0.107437462209562, 0.053659925689119, 0.0459699334063497};
const double kSigma2 = 0.0228667157584684;

class Kernel : public BaseTest {
protected:
    void includeRows(const std::vector<double>& weights) {
        startup(2, 1);
        for (std::size_t i = 0; i < kY.size(); ++i) {
            double row[3] = {1, kX1[i], kX2[i]};
            includ(weights[i], row, kY[i]);
        }
    }
};

TEST_F(Kernel, ReproducesTheWeightedLeastSquaresFit) {
    includeRows(kW);
    uint8_t lindep[3] = {9, 9, 9};
    sing(lindep, 0);
    for (uint8_t flag : lindep) EXPECT_EQ(flag, 0);
    double beta[3];
    regcf(beta, 3, 0);
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(beta[j], kBeta[static_cast<std::size_t>(j)], 1e-12);
    // hdiag leaves out the row's weight: R's hat value is w_i times it.
    for (std::size_t i = 0; i < kY.size(); ++i) {
        const double row[3] = {1, kX1[i], kX2[i]};
        EXPECT_NEAR(kW[i] * hdiag(row, 3, 0), kHat[i], 1e-12) << i;
    }
    double covmat[6], sterr[3];
    EXPECT_NEAR(cov(3, covmat, 6, sterr, 0), kSigma2, 1e-14);
    for (int j = 0; j < 3; ++j) EXPECT_NEAR(sterr[j], kSe[static_cast<std::size_t>(j)], 1e-12);
    // The nested residual sums: the full model's is sigma^2 (n - 3).
    ss();
    EXPECT_NEAR(base::state().kernel.rss[2], kSigma2 * 5, 1e-13);
    // The inverse of R times R is the identity (unit diagonal, rows of the upper triangle).
    double rinv[3];
    inv(3, rinv);
    const auto& q = base::state().kernel;
    EXPECT_NEAR(rinv[0] + q.r(0, 1), 0, 1e-12);
    EXPECT_NEAR(rinv[1] + rinv[0] * q.r(1, 2) + q.r(0, 2), 0, 1e-12);
}

TEST_F(Kernel, ARowOfWeightZeroChangesNothingButTheRowCount) {
    includeRows(kW);
    const base::QrKernel before = base::state().kernel;
    double row[3] = {1, 50, -7};
    includ(0.0, row, 123.0);
    base::QrKernel after = base::state().kernel;
    EXPECT_EQ(after.nobs, before.nobs + 1);
    after.nobs = before.nobs;
    EXPECT_EQ(after, before);
}

TEST_F(Kernel, ADuplicatedColumnIsSingularWithCoefficientZero) {
    startup(3, 1);
    for (std::size_t i = 0; i < kY.size(); ++i) {
        double row[4] = {1, kX1[i], kX1[i], kX2[i]};
        includ(kW[i], row, kY[i]);
    }
    uint8_t lindep[4];
    sing(lindep, 0);
    EXPECT_EQ(lindep[0] + lindep[1] + lindep[3], 0);
    EXPECT_EQ(lindep[2], 1);
    double beta[4];
    regcf(beta, 4, 0);
    EXPECT_EQ(beta[2], 0);
    // The model without the copy: the fit of the three distinct columns.
    EXPECT_NEAR(beta[0], kBeta[0], 1e-10);
    EXPECT_NEAR(beta[1], kBeta[1], 1e-10);
    EXPECT_NEAR(beta[3], kBeta[2], 1e-10);
    double covmat[10], sterr[4];
    // The copy leaves one degree of freedom fewer in var = rss / (nobs - 4).
    const double var = cov(4, covmat, 10, sterr, 0);
    EXPECT_NEAR(var, kSigma2 * 5 / 4, 1e-13);
    EXPECT_EQ(sterr[2], 0);
    EXPECT_NEAR(sterr[3], kSe[2] * std::sqrt(var / kSigma2), 1e-10);
}

TEST_F(Kernel, CallsOutsideTheProblemAreRefused) {
    double beta[3] = {7, 7, 7}, covmat[6], sterr[3];
    double row[3] = {1, 2, 3};
    // Before any startup.
    includ(1, row, 1);
    regcf(beta, 3, 0);
    EXPECT_EQ(beta[0], 7);
    EXPECT_EQ(cov(3, covmat, 6, sterr, 0), 0);
    EXPECT_EQ(hdiag(row, 3, 0), 0);
    EXPECT_EQ(base::state().kernel, base::QrKernel{});
    startup(-1, 1);
    startup(0, 0);
    EXPECT_FALSE(base::state().kernel.initialized);
    includeRows(kW);
    const base::QrKernel before = base::state().kernel;
    regcf(beta, 4, 0);
    regcf(beta, 0, 0);
    EXPECT_EQ(cov(4, covmat, 6, sterr, 0), 0);
    EXPECT_EQ(hdiag(row, 0, 0), 0);
    sing(nullptr, 0);
    EXPECT_EQ(beta[0], 7);
    EXPECT_EQ(base::state().kernel, before);
}

}  // namespace
