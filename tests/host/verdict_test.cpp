// The verdicts: a statistic with its law becomes a p-value on the complementary tails,
// and a marker, a statistic that is not finite or a law without degrees of freedom
// becomes the reason why the test cannot conclude, never a p-value.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "../case_name.h"
#include "verdicts/distribution_functions.h"
#include "verdicts/markers.h"
#include "verdicts/verdict.h"

namespace {

using host::Law;
using host::Tail;

// Checks how a statistic, with its law, degrees of freedom and tail, becomes a p-value, and how
// that p-value becomes the text and value of a cell. Two tables feed parameterized tests through
// pValueOf: rows of the first must give a number, rows of the second must give NaN with a reason,
// which then goes on through pCell. The plain tests below cover ready-made p-values, printed
// bounds, figures, labels and the edges of the distribution functions. Tests share only constants,
// so they can run in any order.
constexpr double kInf = std::numeric_limits<double>::infinity();
// NaN compares unequal even to itself, so results are checked with std::isnan and not with
// EXPECT_EQ.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// The inner braces give value, law, two degrees of freedom, tail and markers. A row may stop
// early: {5, Law::chiSquare, 2} names no tail and expects the upper one, exp(-5 / 2) = 0.0821.
struct PCase {
    const char* name;
    host::Statistic statistic;
    double expected;
};

// Reference figures from R (the call beside each row).
const PCase kPCases[] = {
    {"NormalFarTail", {8.3, Law::normal, 0, 0, Tail::twoSided}, 1.04111394898e-16},        // 2*pnorm(-8.3)
    {"NormalNegative", {-8.3, Law::normal, 0, 0, Tail::twoSided}, 1.04111394898e-16},       // 2*pnorm(-8.3)
    {"NormalUpper", {8.3, Law::normal, 0, 0, Tail::upper}, 5.20556974489e-17},              // pnorm(-8.3)
    {"Student", {-3, Law::student, 10, 0, Tail::twoSided}, 0.0133436550226},                // 2*pt(-3, 10)
    {"ChiSquare", {5, Law::chiSquare, 2}, 0.0820849986239},                 // pchisq(5, 2, lower.tail=FALSE)
    {"Fisher", {4, Law::fisher, 2, 10}, 0.0529221494013},                   // pf(4, 2, 10, lower.tail=FALSE)
    {"VarianceRatio", {3, Law::fisher, 5, 7, Tail::twoSided}, 0.184493122041},  // 2*pf(3, 5, 7, lower.tail=FALSE)
    {"VarianceRatioCapped", {0.5, Law::fisher, 5, 7, Tail::twoSided}, 1.0},     // min(1, 2*pf(0.5, 5, 7, ...))
    {"ZeroChiSquare", {0, Law::chiSquare, 3}, 1.0},
    {"Underflow", {40, Law::normal, 0, 0, Tail::twoSided}, 0.0},                // 2*pnorm(-40) is 7e-350
};

class PValues : public ::testing::TestWithParam<PCase> {};

TEST_P(PValues, AreTheComplementaryTails) {
    const host::PValue p = host::pValueOf(GetParam().statistic);
    // Stops with the reason as message, because comparing the NaN of an undefined result would not
    // tell why it failed.
    ASSERT_TRUE(p.defined()) << p.reason;
    // The tolerance is relative: for 1.04e-16 it is about 1e-26, so a tail taken as 1 minus the
    // cumulative probability, with its rounding near 1e-16, would fail. The 1e-300 term keeps a
    // tolerance above zero when the expected value is 0.
    EXPECT_NEAR(p.p, GetParam().expected, 1e-10 * GetParam().expected + 1e-300);
}

INSTANTIATE_TEST_SUITE_P(R, PValues, ::testing::ValuesIn(kPCases),
                         CaseName());

// A row lists the markers its statistic may equal, and the reason shows which one must match:
// ZeroMinimumRatio lists two and expects the second. The negative correlation row shows that a
// marker also matches with its sign reversed.
struct UndefinedCase {
    const char* name;
    host::Statistic statistic;
    const char* reason;
};

// Every marker of the libraries and every statistic without a value.
const UndefinedCase kUndefinedCases[] = {
    {"ZeroDivisorF", {ZTK_ZERO_DIVISOR, Law::fisher, 2, 9, Tail::upper, {host::kZeroDivisorMarker}}, host::why::kZeroDivisor},
    {"ZeroDivisorRatio",
     {ZTK_ZERO_DIVISOR, Law::fisher, 39, 39, Tail::twoSided, {host::kZeroDivisorMarker}}, host::why::kZeroDivisor},
    {"PerfectCorrelationT",
     {ZTK_PERFECT_CORRELATION_T, Law::student, 8, 0, Tail::twoSided, {host::kPerfectCorrelationMarker}},
     host::why::kPerfectCorrelation},
    {"PerfectNegativeCorrelationT",
     {-ZTK_PERFECT_CORRELATION_T, Law::student, 8, 0, Tail::twoSided, {host::kPerfectCorrelationMarker}},
     host::why::kPerfectCorrelation},
    {"UndefinedRatio", {ZTK_UNDEFINED_RATIO, Law::chiSquare, 1, 0, Tail::upper, {host::kUndefinedRatioMarker}},
     host::why::kUndefinedRatio},
    {"ZeroStandardError",
     {ZTK_ZERO_STANDARD_ERROR, Law::normal, 0, 0, Tail::twoSided, {host::kZeroStandardErrorMarker}},
     host::why::kZeroStandardError},
    {"ZeroMinimumRatio",
     {ZTK_ZERO_MINIMUM_RATIO, Law::fisher, 9, 9, Tail::twoSided, {host::kZeroDivisorMarker, host::kZeroMinimumRatioMarker}},
     host::why::kZeroMinimum},
    {"NaN", {kNaN, Law::chiSquare, 1}, host::why::kUndefined},                      // log-rank with no event
    {"MinusNaN", {-kNaN, Law::fisher, 1, 2}, host::why::kUndefined},                // lines with tied X
    {"Infinite", {kInf, Law::normal, 0, 0, Tail::twoSided}, host::why::kUndefined},
    {"NoStudentDf", {2, Law::student, 0, 0, Tail::twoSided}, host::why::kNoDegreeOfFreedom},
    {"NegativeChiSquareDf", {2, Law::chiSquare, -1}, host::why::kNoDegreeOfFreedom},
    {"NoFisherDf", {2, Law::fisher, 1, 0}, host::why::kNoDegreeOfFreedom},
    {"NaNDf", {2, Law::student, kNaN, 0, Tail::twoSided}, host::why::kNoDegreeOfFreedom},
};

class Undefined : public ::testing::TestWithParam<UndefinedCase> {};

TEST_P(Undefined, GivesAReasonAndNoP) {
    const host::PValue p = host::pValueOf(GetParam().statistic);
    EXPECT_FALSE(p.defined());
    EXPECT_TRUE(std::isnan(p.p));
    EXPECT_EQ(p.reason, GetParam().reason);
    const host::Cell cell = host::pCell(p);
    // Must be an ASSERT: the next line dereferences the optional, which is undefined when it is
    // empty.
    ASSERT_TRUE(cell.value.has_value());
    EXPECT_TRUE(std::isnan(*cell.value));  // json writes null
    EXPECT_EQ(cell.text, "non calculable");
}

INSTANTIATE_TEST_SUITE_P(Markers, Undefined, ::testing::ValuesIn(kUndefinedCases),
                         CaseName());

TEST(Verdicts, AMarkerIsAStatisticWhereTheTestDoesNotListIt) {
    // 9999 is an ordinary chi-square unless the library that computed it may answer it.
    const host::PValue p = host::pValueOf({9999, Law::chiSquare, 1});
    ASSERT_TRUE(p.defined());
    // Exact equality holds because the tail is near exp(-5000), far below the smallest double.
    EXPECT_EQ(p.p, 0.0);
}

TEST(Verdicts, GivenPValuesAreKeptOnlyWhenTheyAreProbabilities) {
    EXPECT_EQ(host::givenP(0.25).p, 0.25);
    EXPECT_FALSE(host::givenP(kNaN).defined());
    EXPECT_FALSE(host::givenP(-1).defined());
    EXPECT_FALSE(host::givenP(1.5).defined());
    // This marker is 9999, so it also lies outside the range from 0 to 1.
    EXPECT_FALSE(host::givenP(ZTK_UNDEFINED_RATIO, {host::kUndefinedRatioMarker}).defined());
}

TEST(Verdicts, SmallPValuesPrintAsABound) {
    // Values under 1e-300, zero included, print as a bound; larger ones print with up to 12
    // significant digits and no trailing zeros.
    EXPECT_EQ(host::pText(0.0), "< 1e-300");
    EXPECT_EQ(host::pText(1e-301), "< 1e-300");
    EXPECT_EQ(host::pText(1.04111394898e-16), "1.04111394898e-16");
    EXPECT_EQ(host::pText(1.0), "1");
    // After "p < " in a conclusion: never 0.
    EXPECT_EQ(host::thresholdText(0.0), "1e-300");
    EXPECT_EQ(host::thresholdText(0.0133436550226), "0.0133436550226");
    // The whole path: the tail at 40 underflows to 0 and the cell shows the bound.
    EXPECT_EQ(host::pCell(host::pValueOf({40, Law::normal, 0, 0, Tail::twoSided})).text, "< 1e-300");
}

TEST(Verdicts, TheStatisticOfATestWithoutPIsNoFigure) {
    const host::PValue none = host::cannotConclude(host::why::kConstant);
    // The 0 is finite, but the statistic follows its p-value: without a p, no number is shown.
    EXPECT_EQ(host::statisticCell(0, none).text, "non calculable");
    EXPECT_EQ(host::statisticCell(2.5, host::givenP(0.1)).text, "2.5");
}

TEST(Verdicts, FiguresThatAreMarkersOrNotFiniteAreNoFigures) {
    // The marker counts only because the call lists it; NaN and infinity are refused by
    // themselves.
    for (const double v : {ZTK_UNDEFINED_RATIO, kNaN, kInf}) {
        const host::Cell cell = host::figureCell(v, {host::kUndefinedRatioMarker});
        EXPECT_EQ(cell.text, "non défini");
        ASSERT_TRUE(cell.value.has_value());
        EXPECT_TRUE(std::isnan(*cell.value));
    }
    EXPECT_EQ(host::figureCell(0.5).text, "0.5");
    EXPECT_EQ(host::figureCell(ZTK_UNDEFINED_RATIO).text, "9999");  // a figure where no marker is listed
}

// The cell text already starts with "<", so keeping the sign would print "p = < 1e-300". Spaces
// around the sign go too, and an ordinary value keeps its label.
TEST(Verdicts, ABoundTakesTheEqualsSignOffItsLabel) {
    EXPECT_EQ(host::boundLabel("p =", host::Cell("< 1e-300", 0)), "p");
    EXPECT_EQ(host::boundLabel("p = ", host::Cell("< 1e-300", 0)), "p");
    EXPECT_EQ(host::boundLabel("p =", host::Cell("0.5", 0.5)), "p =");
}

// Outside their domains the distribution functions answer NaN; Boost's exceptions,
// and their English texts, never leave them.
TEST(DistributionFunctions, AnswerNaNOutsideTheirDomain) {
    EXPECT_TRUE(std::isnan(host::studentUpperTail(kNaN, 5)));
    EXPECT_TRUE(std::isnan(host::studentUpperTail(1, 0)));
    EXPECT_TRUE(std::isnan(host::studentQuantileUpper(0.025, -1)));
    // A tail probability of 0 would need an infinite quantile, so it counts as outside the domain.
    EXPECT_TRUE(std::isnan(host::studentQuantileUpper(0, 5)));
    EXPECT_TRUE(std::isnan(host::chiSquareUpperTail(kNaN, 1)));
    EXPECT_TRUE(std::isnan(host::chiSquareQuantileUpper(1.5, 1)));
    EXPECT_TRUE(std::isnan(host::fisherUpperTail(2, 0, 3)));
    EXPECT_TRUE(std::isnan(host::normalQuantileUpper(0)));
    EXPECT_TRUE(std::isnan(host::normalUpperTail(kNaN)));
    // Infinity is inside the domain here and leaves an empty tail, whereas pValueOf refuses an
    // infinite statistic.
    EXPECT_EQ(host::studentUpperTail(kInf, 5), 0.0);
}

}  // namespace
