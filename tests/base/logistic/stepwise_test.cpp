// Stepwise logistic regression on R's mtcars, am on the candidates wt (0) and hp (1).
// The likelihood-ratio p-values from R 4.2, with f(a, b) = pchisq(2 * (logLik(a) -
// logLik(b)), 1, lower.tail = FALSE) over the models glm(am ~ 1), am ~ wt, am ~ hp and
// am ~ wt + hp: f(wt, 1) = 9.36885737485889e-07, f(hp, 1) = 0.157074437706151,
// f(wt + hp, wt) = 0.002532484811991, f(wt + hp, hp) = 2.3657942806122e-08.
// The steps are traced by hand from the rule: screen, admit the best, test the
// removal of each variable of the model, rank the candidates left outside.
#include <cmath>
#include <vector>

#include "../fixture.h"
#include "biopsy.h"
#include "logistic_data.h"

namespace {

using logistic_test::codes;
using logistic_test::loadModel;
using logistic_test::readExample;

constexpr double kWt = 9.36885737485889e-07, kHp = 0.157074437706151, kHpGivenWt = 0.002532484811991,
                 kWtGivenHp = 2.3657942806122e-08;

class LogisticStepwise : public BaseTest {
protected:
    void SetUp() override {
        BaseTest::SetUp();
        const auto data = readExample("mtcars.csv");
        loadModel({data.at("wt"), data.at("hp")}, codes(data.at("am")));
    }
    static void expectRow(int32_t s, int32_t entered, int32_t removal, const std::vector<double>& p) {
        EXPECT_EQ(retLogIndVarSW(s), entered) << s;
        EXPECT_EQ(retLogIndVarSW2(s), removal) << s;
        for (int32_t j = 0; j < 2; ++j) {
            const double e = p[static_cast<std::size_t>(j)];
            if (e < 0)
                EXPECT_EQ(retLogPval(s, j), -1.0) << s << " " << j;
            else
                EXPECT_NEAR(retLogPval(s, j), e, 2e-5 * e) << s << " " << j;
        }
    }
};

// Both candidates pass 0.05: both enter (two candidates no longer stop the steps).
TEST_F(LogisticStepwise, EveryCandidateThatPassesEnters) {
    StepwiseLogistic(2, 0, 0.05, 0.10);
    ASSERT_EQ(retLogNbStep(), 3);
    EXPECT_EQ(retLogNbvarSW(), 2);
    expectRow(0, 0, -1, {kWt, kHp});
    expectRow(1, 1, -1, {kWt, kHpGivenWt});
    expectRow(2, -1, 1, {kWtGivenHp, kHpGivenWt});
    // The final model is glm(am ~ wt + hp).
    EXPECT_NEAR(retLogBeta(1), -8.08347518244463, 1e-4);
    EXPECT_NEAR(retLogBeta(2), 0.0362555960822165, 1e-7);
    EXPECT_NEAR(retLogDev(), 10.059110472267, 1e-7);
}

// Below the best screening p-value nothing enters: the constant-only model, with the
// best candidate still named at step 0. ln(13 / 19) is the constant of glm(am ~ 1).
TEST_F(LogisticStepwise, NothingEntersBelowTheBestScreeningPValue) {
    StepwiseLogistic(2, 0, 1e-7, 0.10);
    ASSERT_EQ(retLogNbStep(), 1);
    EXPECT_EQ(retLogNbvarSW(), 0);
    expectRow(0, 0, -1, {kWt, kHp});
    EXPECT_NEAR(retLogBeta(0), std::log(13.0 / 19.0), 1e-9);
}

// A removal threshold below hp's p-value takes hp out again: its entry becomes -1 and
// the final model is glm(am ~ wt).
TEST_F(LogisticStepwise, AVariableAboveTheRemovalThresholdLeaves) {
    StepwiseLogistic(2, 0, 0.05, 1e-3);
    ASSERT_EQ(retLogNbStep(), 3);
    EXPECT_EQ(retLogNbvarSW(), 1);
    expectRow(0, 0, -1, {kWt, kHp});
    expectRow(1, -1, -1, {kWt, kHpGivenWt});
    expectRow(2, -1, 1, {kWtGivenHp, kHpGivenWt});
    EXPECT_NEAR(retLogBeta(1), -4.02397005559188, 1e-4);  // coef(glm(am ~ wt, binomial, mtcars))
}

// Two candidates with the same screening p-value: the higher index is proposed first.
TEST_F(LogisticStepwise, TiesGoToTheHigherIndex) {
    base::resetState();
    const auto data = readExample("mtcars.csv");
    loadModel({data.at("wt"), data.at("wt")}, codes(data.at("am")));
    StepwiseLogistic(2, 0, 0.05, 0.10);
    EXPECT_EQ(retLogIndVarSW(0), 1);
    EXPECT_EQ(retLogNbvarSW(), 1);
}

// MASS::biopsy, class on V1 ... V9 (683 complete cases). Every screening p-value lies
// below 1e-37, where 1 - P cancelled to 0 and the tie between zeros went to V9, the
// weakest. The procedure's rules run in R over glm fits (R 4.2, MASS 7.3):
//   ll <- function(v) logLik(glm(y ~ X[, v], binomial)); p = pchisq(2 (ll(a) - ll(b)),
//   1, lower.tail = FALSE); the smallest p enters, ties to the highest index;
// enter V2, V6, V1, V7, V4, V8 with pEnter 0.05 and pRemove 0.10.
TEST_F(LogisticStepwise, BiopsyEntersByRealComparisonsOfTinyPValues) {
    base::resetState();
    std::vector<std::vector<double>> xs(9);
    std::vector<int> y;
    for (const auto& row : logistic_test::kBiopsy) {
        for (std::size_t j = 0; j < 9; ++j) xs[j].push_back(row[j]);
        y.push_back(row[9]);
    }
    loadModel(xs, y);
    StepwiseLogistic(9, 0, 0.05, 0.10);
    ASSERT_EQ(retLogNbvarSW(), 6);
    const int32_t entered[] = {1, 5, 0, 6, 3, 7};  // V2, V6, V1, V7, V4, V8
    for (int32_t s = 0; s < 6; ++s) EXPECT_EQ(retLogIndVarSW(s), entered[s]) << s;
    // Step 0: pchisq(2 * (ll(j) - ll0), 1, lower.tail = FALSE), ll0 of glm(y ~ 1); the
    // one-variable fits converge as far as glm's, and the p-values agree to 1e-11.
    const double screening[] = {1.2894319708297638e-94, 6.1357150323482988e-139, 3.7809869108610216e-136,
                                1.473388618411002e-93,  7.772229011974486e-96,   2.9216460819504304e-120,
                                6.5959492709324354e-110, 2.376206717960703e-93,  3.6371709730993763e-38};
    for (int32_t j = 0; j < 9; ++j) EXPECT_NEAR(retLogPval(0, j), screening[j], 1e-10 * screening[j]) << j;
}

// With every threshold passed, the model stops at n - 1 variables, the last that leave
// the fit a degree of freedom.
TEST_F(LogisticStepwise, TheModelKeepsADegreeOfFreedom) {
    base::resetState();
    loadModel({{1, 4, 2, 8, 5}, {3, 1, 4, 1, 5}, {2, 7, 1, 8, 2}, {9, 2, 6, 5, 3}, {1, 1, 2, 3, 5}}, {0, 1, 0, 1, 1});
    StepwiseLogistic(5, 0, 1.1, 1.1);
    EXPECT_LE(retLogNbvarSW(), 4);
    EXPECT_GE(retLogNbStep(), 1);
}

TEST_F(LogisticStepwise, RefusedCallsChangeNothing) {
    const base::BaseState before = base::state();
    StepwiseLogistic(0, 0, 0.05, 0.1);
    StepwiseLogistic(3, 0, 0.05, 0.1);  // one series too many
    StepwiseLogistic(2, 0, kNan, 0.1);
    EXPECT_TRUE(base::state() == before);
}

TEST(JDiffAll, TrueExactlyWhenNoElementEqualsTheValue) {
    const int32_t list[] = {3, -1, 7};
    EXPECT_EQ(jDiffAll(4, list, 3), 1);
    EXPECT_EQ(jDiffAll(7, list, 3), 0);
    EXPECT_EQ(jDiffAll(7, list, 2), 1);
    EXPECT_EQ(jDiffAll(3, list, 0), 1);
    EXPECT_EQ(jDiffAll(3, list, -5), 1);
}

}  // namespace
