// Survival tables: the sort of the subjects, actuarial and Kaplan-Meier tables with
// Greenwood's variance against hand computation and survival::survfit, and the mends of
// the actuarial table (a non-integer maximum time, rows after the last subject).
#include <cmath>
#include <cstring>

#include "fixture.h"

namespace {

std::string labelOf(int32_t i, int32_t g) {
    char buffer[50] = "unset";
    char* destination = buffer;
    Med_RetObsEtat(&destination, i, g);
    return buffer;
}

TEST_F(MedTest, EventsComeFirstAtTiedTimesAndOtherwiseEntryOrderIsKept) {
    loadGroup({8, 5, 3, 5, 5}, {"D", "perdu", "D", "D", "vivant"}, 0);
    Med_ClSurKap("D", 3, 0);
    const double times[] = {3, 5, 5, 5, 8};
    const char* labels[] = {"D", "D", "perdu", "vivant", "D"};
    for (int32_t i = 0; i < 5; ++i) {
        EXPECT_EQ(Med_RetObsTps(i, 0), times[i]) << i;
        EXPECT_EQ(labelOf(i, 0), labels[i]) << i;
    }
}

TEST_F(MedTest, EventBeforeCensoringInARunOfTiedTimes) {
    loadGroup({3, 5, 5, 8}, {"event", "censored", "event", "event"}, 0);
    Med_ClSurKap("event", 3, 0);
    const char* labels[] = {"event", "event", "censored", "event"};
    for (int32_t i = 0; i < 4; ++i) EXPECT_EQ(labelOf(i, 0), labels[i]) << i;
    EXPECT_EQ(Med_RetObsTps(2, 0), 5.0);
}

TEST_F(MedTest, KaplanMeierTableOfFiveSubjects) {
    loadGroup({2, 3, 4, 6, 6}, {"D", "C", "D", "C", "C"}, 0);
    ASSERT_EQ(Med_RetND("D", 0), 2);
    Med_ClSurKap("D", 2, 0);
    EXPECT_EQ(Med_RetSurTps(0, 0), 2.0);
    EXPECT_EQ(Med_RetSurTot(0, 0), 5.0);
    EXPECT_EQ(Med_RetSurCen(0, 0), 0.0);
    EXPECT_EQ(Med_RetSurTps(1, 0), 4.0);
    EXPECT_EQ(Med_RetSurTot(1, 0), 3.0);
    EXPECT_EQ(Med_RetSurCen(1, 0), 1.0);
    EXPECT_EQ(Med_RetSurDec(1, 0), 1.0);
    EXPECT_DOUBLE_EQ(Med_RetSurSTot(0, 0), 0.8);
    EXPECT_DOUBLE_EQ(Med_RetSurSTot(1, 0), 0.8 * 2 / 3);
    // Greenwood: S^2 (1 / (5 x 4) + 1 / (3 x 2)).
    EXPECT_DOUBLE_EQ(Med_RetSurVarS(1, 0), std::pow(0.8 * 2 / 3, 2) * (1.0 / 20 + 1.0 / 6));
    EXPECT_EQ(Med_RetSurSTot(2, 0), 0.0);  // past the table
}

// R 4.2, survival 3.4: summary(survfit(Surv(time, status) ~ 1,
// subset(aml, x == "Nonmaintained"))): survival and std.err at each event time. Tied
// events take one row each here; the last row of each run matches R's row.
TEST_F(MedTest, KaplanMeierMatchesSurvfitAtTheLastRowOfEachTiedRun) {
    const Csv csv("aml.csv");
    std::vector<double> times;
    std::vector<std::string> states;
    for (std::size_t i = 0; i < csv.text("x").size(); ++i)
        if (csv.text("x")[i] == "Nonmaintained") {
            times.push_back(std::stod(csv.text("time")[i]));
            states.push_back(csv.text("status")[i]);
        }
    loadGroup(times, states, 0);
    const int32_t events = Med_RetND("1", 0);
    ASSERT_EQ(events, 11);
    Med_ClSurKap("1", events, 0);
    struct Row {
        double time, survival, stdErr;
    };
    const Row kSurvfit[] = {{5, 0.833333333333, 0.107582870728},  {8, 0.666666666667, 0.136082763488},
                            {12, 0.583333333333, 0.142318760638}, {23, 0.486111111111, 0.148130062553},
                            {27, 0.388888888889, 0.146986183948}, {30, 0.291666666667, 0.138715169135},
                            {33, 0.194444444444, 0.121874505380}, {43, 0.097222222222, 0.091866364968}};
    std::size_t checked = 0;
    for (int32_t r = 0; r < events; ++r) {
        const bool lastOfRun = r + 1 == events || Med_RetSurTps(r + 1, 0) != Med_RetSurTps(r, 0);
        if (!lastOfRun) continue;
        for (const Row& row : kSurvfit)
            if (row.time == Med_RetSurTps(r, 0)) {
                EXPECT_NEAR(Med_RetSurSTot(r, 0), row.survival, 1e-12) << row.time;
                EXPECT_NEAR(std::sqrt(Med_RetSurVarS(r, 0)), row.stdErr, 1e-12) << row.time;
                ++checked;
            }
    }
    EXPECT_EQ(checked, 8u);
    EXPECT_EQ(Med_RetSurSTot(events - 1, 0), 0.0);
}

TEST_F(MedTest, IntervalWidthAndCount) {
    const struct {
        double maxTime;
        int32_t width;
    } kWidths[] = {{10, 2}, {10.5, 4}, {50, 10}, {100, 20}, {100.5, 40}, {30000, 5000}, {30001, 10000}, {0, 2}};
    for (const auto& c : kWidths) EXPECT_EQ(Med_RetPal(c.maxTime), c.width) << c.maxTime;
    EXPECT_EQ(Med_RetNPal(95.7, 20), 5);
    EXPECT_EQ(Med_RetNPal(100, 20), 5);
    EXPECT_EQ(Med_RetNPal(101, 20), 6);
    EXPECT_EQ(Med_RetNPal(100.5, 20), 5);
}

TEST_F(MedTest, ActuarialTableWithEffectiveNumbersAtRisk) {
    // Width 10 over 30: deaths at 2, 5, 12, 25; censorings at 8, 15, 15, 28; a death at 30.
    loadGroup({2, 5, 8, 12, 15, 15, 25, 28, 30}, {"D", "D", "C", "D", "C", "C", "D", "C", "D"}, 0);
    Med_ClSurAct("D", 30, 10, 3, 0);
    const double atRisk[] = {9, 6, 3}, deaths[] = {2, 1, 2}, censored[] = {1, 2, 1}, bounds[] = {10, 20, 30};
    double s = 1, gw = 0;
    for (int32_t j = 0; j < 3; ++j) {
        EXPECT_EQ(Med_RetSurTps(j, 0), bounds[j]);
        EXPECT_EQ(Med_RetSurTot(j, 0), atRisk[j]);
        EXPECT_EQ(Med_RetSurDec(j, 0), deaths[j]);
        EXPECT_EQ(Med_RetSurCen(j, 0), censored[j]);
        const double n = atRisk[j] - censored[j] / 2;
        s *= 1 - deaths[j] / n;
        gw += deaths[j] / (n * (n - deaths[j]));
        EXPECT_DOUBLE_EQ(Med_RetSurSTot(j, 0), s);
        EXPECT_DOUBLE_EQ(Med_RetSurVarS(j, 0), s * s * gw);
    }
}

TEST_F(MedTest, ActuarialRowWhereEveryoneDies) {
    loadGroup({1, 2, 3}, {"D", "D", "D"}, 0);
    Med_ClSurAct("D", 4, 2, 2, 0);
    EXPECT_EQ(Med_RetSurSTot(1, 0), 0.0);  // 1 at risk, 1 death
    EXPECT_EQ(Med_RetSurVarS(1, 0), 0.0);
    EXPECT_EQ(med::state().lifeTables.records[0].greenwood[1], 0.0);
}

// Mend: with maxTime 100.5 and width 20 the last of the 5 intervals closes at 100.5,
// so the death at 100.5 is counted (an integer bound of 100 lost it).
TEST_F(MedTest, NonIntegerMaximumTimeClosesTheLastInterval) {
    loadGroup({10, 50, 100.5}, {"C", "D", "D"}, 0);
    const int32_t intervals = Med_RetNPal(100.5, 20);
    ASSERT_EQ(intervals, 5);
    Med_ClSurAct("D", 100.5, 20, intervals, 0);
    EXPECT_EQ(Med_RetSurTps(4, 0), 100.5);
    EXPECT_EQ(Med_RetSurDec(4, 0), 1.0);
    EXPECT_EQ(Med_RetSurTot(4, 0), 1.0);
    EXPECT_EQ(Med_RetSurSTot(4, 0), 0.0);
}

// Mend: after a final censoring nobody is at risk; the rows keep the last survival
// (not 0, which reads as "everyone died") and are labelled by their bounds.
TEST_F(MedTest, RowsAfterTheLastSubjectCarryTheSurvivalForward) {
    loadGroup({3, 8, 15}, {"D", "C", "C"}, 0);
    Med_ClSurAct("D", 35, 10, 4, 0);
    const double s = 1 - 1 / (3 - 0.5);  // row 0: 3 at risk, 1 censored, 1 death
    EXPECT_DOUBLE_EQ(Med_RetSurSTot(0, 0), s);
    EXPECT_DOUBLE_EQ(Med_RetSurSTot(1, 0), s);  // 1 at risk, censored
    for (int32_t j = 2; j < 4; ++j) {
        EXPECT_EQ(Med_RetSurTot(j, 0), 0.0);
        EXPECT_DOUBLE_EQ(Med_RetSurSTot(j, 0), s) << j;
        EXPECT_DOUBLE_EQ(Med_RetSurVarS(j, 0), Med_RetSurVarS(1, 0)) << j;
    }
    EXPECT_EQ(Med_RetSurTps(2, 0), 30.0);
    EXPECT_EQ(Med_RetSurTps(3, 0), 35.0);
}

TEST_F(MedTest, DurationsFromDatesReplaceTheStartSample) {
    loadValues({1, 5, 7}, 0);
    loadValues({10, 20, 30}, 1);
    loadValues({0}, 2);
    double durations[3] = {};
    Med_TrDur(durations, 0);
    const double expected[] = {9, 15, 23};
    EXPECT_TRUE(std::equal(durations, durations + 3, expected));
    EXPECT_EQ(med::state().samples.records.size(), 1u);
    EXPECT_EQ(Med_RetMax(0), 23.0);
    EXPECT_EQ(Med_AccDur(0, 7), 3);
    EXPECT_EQ(med::state().samples.records[0].entered[1], 105.0);
    EXPECT_EQ(Med_RetMax(0), 23.0);  // the statistics are not recomputed
}

TEST_F(MedTest, BuildingAGroupDetachesTheLaterOnes) {
    for (int32_t g = 0; g < 3; ++g) {
        loadGroup({1, 2}, {"D", "C"}, g);
        Med_ClSurKap("D", 1, g);
    }
    EXPECT_EQ(med::state().lifeTables.records.size(), 3u);
    Med_ClSurKap("D", 1, 1);
    EXPECT_EQ(med::state().lifeTables.records.size(), 2u);
    EXPECT_EQ(med::state().observations.records.size(), 2u);
}

}  // namespace
