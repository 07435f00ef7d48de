// The command-line host's own pieces: its distribution functions (reference values
// from R 4.2: qt, pt, pbeta), its reading of CSV cells and its text conversion.
#include <gtest/gtest.h>

#include "csv.h"
#include "distributions.h"
#include "texts.h"

TEST(Distributions, StudentQuantilesMatchR) {
    // R: qt(0.975, df)
    const struct {
        double df, t;
    } cases[] = {{1, 12.7062047361747}, {2, 4.30265272974946}, {3, 3.18244630528371}, {5, 2.57058183563631},
                 {10, 2.22813885198627}, {29, 2.0452296421327}, {100, 1.98397151852355}, {1e4, 1.96020123989063}};
    for (const auto& c : cases) EXPECT_NEAR(host::studentQuantileUpper(0.025, c.df), c.t, 1e-10 * c.t) << c.df;
}

TEST(Distributions, TailsAndIncompleteBetaMatchR) {
    EXPECT_NEAR(host::incompleteBeta(2.5, 4, 0.3), 0.352197585906767, 1e-13);  // pbeta(0.3, 2.5, 4)
    EXPECT_NEAR(host::incompleteBeta(0.5, 30, 0.9), 1, 1e-13);                // pbeta(0.9, 0.5, 30)
    EXPECT_NEAR(host::studentUpperTail(2.1, 7), 0.0369355981064613, 1e-13);     // pt(-2.1, 7)
    EXPECT_NEAR(host::studentUpperTail(1.5, 150), 0.0678581278810356, 1e-13);   // pt(1.5, 150, lower = FALSE)
    EXPECT_NEAR(host::studentUpperTail(-1.5, 150), 1 - 0.0678581278810356, 1e-13);
}

TEST(Csv, CellsAreNumbersOnlyWhenWhollyNumeric) {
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
            EXPECT_EQ(*v, c.value) << c.cell;
        }
    }
}

TEST(Texts, Windows1252BecomesUtf8) {
    EXPECT_EQ(host::windows1252ToUtf8("Chi\xB2 d'ind\xE9pendance \x80"), "Chi² d'indépendance €");
}
