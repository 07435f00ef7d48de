// The command-line host's own pieces: its distribution functions (reference values
// from R 4.2: qt, pt, pnorm, pchisq, pf), its reading of CSV cells and its text conversion.
#include <gtest/gtest.h>

#include "io/csv.h"
#include "verdicts/distribution_functions.h"
#include "texts.h"

// Compares the host's distribution functions with reference values, then checks the parsing of
// single CSV cells and one text conversion. The tests need no file or shared state: each calls the
// functions directly on a few inputs. Tolerances are relative to the expected value, so a tiny
// tail is held to as many digits as a large one.
TEST(Distributions, StudentQuantilesMatchR) {
    // R: qt(0.975, df)
    const struct {
        double df, t;
    } cases[] = {{1, 12.7062047361747}, {2, 4.30265272974946}, {3, 3.18244630528371}, {5, 2.57058183563631},
                 {10, 2.22813885198627}, {29, 2.0452296421327}, {100, 1.98397151852355}, {1e4, 1.96020123989063}};
    for (const auto& c : cases) EXPECT_NEAR(host::studentQuantileUpper(0.025, c.df), c.t, 1e-10 * c.t) << c.df;
}

TEST(Distributions, TailsMatchR) {
    // The first entry relies on symmetry: the lower tail at -2.1 equals the upper tail at 2.1.
    const struct {
        const char* call;
        double got, expected;
    } cases[] = {
        {"pt(-2.1, 7)", host::studentUpperTail(2.1, 7), 0.0369355981064613},
        {"pt(1.5, 150, lower = FALSE)", host::studentUpperTail(1.5, 150), 0.0678581278810356},
        {"pt(-1.5, 150, lower = FALSE)", host::studentUpperTail(-1.5, 150), 1 - 0.0678581278810356},
        {"pnorm(-1.3)", host::normalCdf(-1.3), 0.0968004845856103},
        {"pchisq(7.3, 3, lower = FALSE)", host::chiSquareUpperTail(7.3, 3), 0.0629262364590432},
        {"pchisq(200, 4, lower = FALSE)", host::chiSquareUpperTail(200, 4), 3.75727673578104e-42},
        {"pf(3.2, 2, 27, lower = FALSE)", host::fisherUpperTail(3.2, 2, 27), 0.0566022264085008},
    };
    // An absolute 1e-12 would accept 0 for the chi-square tail near 3.76e-42.
    for (const auto& c : cases) EXPECT_NEAR(c.got, c.expected, 1e-12 * c.expected) << c.call;
    // The whole distribution lies above 0, so the tail is exactly 1.
    EXPECT_EQ(host::chiSquareUpperTail(0, 3), 1.0);
    EXPECT_EQ(host::fisherUpperTail(0, 2, 5), 1.0);
}

TEST(Csv, CellsAreNumbersOnlyWhenWhollyNumeric) {
    // "1e999" overflows a double and is refused, as is "nan".
    const struct {
        const char* cell;
        char separator;
        bool number;
        double value;
    } cases[] = {{"3.25", ',', true, 3.25},  {"3,25", ';', true, 3.25}, {"-1e3", ',', true, -1000},
                 {"", ',', false, 0},        {"abc", ',', false, 0},    {"12kg", ',', false, 0},
                 {"1e999", ',', false, 0},   {"nan", ',', false, 0},    {"3,25", ',', false, 0}};
    for (const auto& c : cases) {
        const auto v = host::numberIn(c.cell, c.separator);
        EXPECT_EQ(v.has_value(), c.number) << c.cell;
        if (v && c.number) {
            // These values have exact binary forms, so no tolerance is needed.
            EXPECT_EQ(*v, c.value) << c.cell;
        }
    }
}

TEST(Texts, Windows1252BecomesUtf8) {
    EXPECT_EQ(host::windows1252ToUtf8("Chi\xB2 d'ind\xE9pendance \x80"), "Chi² d'indépendance €");
}
