// Log-rank comparisons against survival::survdiff (R 4.2, survival 3.4) on aml, lung
// and veteran, the worked single-interval example, and the mends of the merge of an
// exhausted group and of the actuarial arrays.
#include <algorithm>
#include <cmath>

#include "fixture.h"

namespace {

struct Groups {
    std::vector<std::vector<double>> times;
    std::vector<std::vector<std::string>> states;
};

// The subjects of a bundled example split by the group column, in order of appearance
// of the groups unless an order is given.
Groups groupsOf(const Csv& csv, const std::string& group, const std::vector<std::string>& order) {
    Groups out;
    out.times.resize(order.size());
    out.states.resize(order.size());
    const auto& g = csv.text(group);
    for (std::size_t i = 0; i < g.size(); ++i)
        for (std::size_t k = 0; k < order.size(); ++k)
            if (g[i] == order[k]) {
                out.times[k].push_back(std::stod(csv.text("time")[i]));
                out.states[k].push_back(csv.text("status")[i]);
            }
    return out;
}

// Kaplan-Meier tables of every group and the number of merged rows.
int32_t kaplanMeier(const Groups& groups, const char* event) {
    for (std::size_t g = 0; g < groups.times.size(); ++g) {
        MedTest::loadGroup(groups.times[g], groups.states[g], static_cast<int32_t>(g));
        Med_ClSurKap(event, Med_RetND(event, static_cast<int32_t>(g)), static_cast<int32_t>(g));
    }
    return Med_ClNDTLR(static_cast<int32_t>(groups.times.size()));
}

struct SurvdiffCase {
    const char* name;
    const char* file;
    const char* group;
    std::vector<std::string> order;
    double chisq;
    std::vector<double> observed;
    std::vector<double> expected;
};

void PrintTo(const SurvdiffCase& c, std::ostream* os) { *os << c.name; }

// survdiff(Surv(time, status) ~ group, data): $chisq, $obs, $exp.
const SurvdiffCase kSurvdiff[] = {
    {"aml", "aml.csv", "x", {"Maintained", "Nonmaintained"}, 3.3963886989776, {7, 11}, {10.68933599230072, 7.31066400769928}},
    {"lung by sex", "lung.csv", "sex", {"Homme", "Femme"}, 10.3267419548856, {112, 53}, {91.5817390295728, 73.4182609704272}},
    {"veteran by treatment", "veteran.csv", "trt", {"1", "2"}, 0.00822734320235077, {64, 64},
     {64.5001966636009, 63.4998033363991}},
    {"veteran by cell type", "veteran.csv", "celltype", {"squamous", "smallcell", "adeno", "large"}, 25.4037003457854,
     {31, 45, 26, 26}, {47.6546776724754, 30.1020793268148, 15.6937646143605, 34.5494783863493}},
};

class Survdiff : public MedTest, public ::testing::WithParamInterface<SurvdiffCase> {};

TEST_P(Survdiff, SeveralGroupStatisticAndCounts) {
    const SurvdiffCase& c = GetParam();
    const auto k = static_cast<int32_t>(c.order.size());
    const int32_t rows = kaplanMeier(groupsOf(Csv(c.file), c.group, c.order), "1");
    Med_InitMatHet(k);
    Med_ClLgRkKapHet(rows, k, 0);
    EXPECT_NEAR(Med_ClKapHet(k, rows), c.chisq, 1e-10 * c.chisq);
    for (int32_t g = 0; g < k; ++g) {
        double o = 0, e = 0;
        for (int32_t r = 0; r < rows; ++r) {
            o += Med_RetLgRkKapHet(5, r, g);
            e += Med_RetLgRkKapHet(7, r, g);
        }
        EXPECT_NEAR(o, c.observed[static_cast<std::size_t>(g)], 1e-12) << g;
        EXPECT_NEAR(e, c.expected[static_cast<std::size_t>(g)], 1e-10) << g;
    }
    const double rr = (c.observed[1] / c.expected[1]) / (c.observed[0] / c.expected[0]);
    EXPECT_NEAR(Med_RetRR2Het(0, 1, rows), rr, 1e-10);
    EXPECT_EQ(Med_RetRR2Het(1, 1, rows), 1.0);
}

class TwoGroupSurvdiff : public Survdiff {};

TEST_P(TwoGroupSurvdiff, StatisticAndCounts) {
    const SurvdiffCase& c = GetParam();
    const Groups groups = groupsOf(Csv(c.file), c.group, c.order);
    const int32_t rows = kaplanMeier(groups, "1");
    const int32_t rows0 = med::state().lifeTables.records[0].rows, rows1 = med::state().lifeTables.records[1].rows;
    Med_ClLgRkKap("1", "1", rows, rows0, rows1, 0);
    EXPECT_NEAR(Med_RetLgRk(1), c.chisq, 1e-10 * c.chisq);
    const auto& lr = med::state().logRank;
    EXPECT_NEAR(lr.o0, c.observed[0], 1e-12);
    EXPECT_NEAR(lr.o1, c.observed[1], 1e-12);
    EXPECT_NEAR(lr.e0, c.expected[0], 1e-10);
    EXPECT_NEAR(lr.e1, c.expected[1], 1e-10);
    const double peto = std::pow(c.observed[0] - c.expected[0], 2) / c.expected[0] +
                        std::pow(c.observed[1] - c.expected[1], 2) / c.expected[1];
    EXPECT_NEAR(Med_RetLgRk(2), peto, 1e-10);
    EXPECT_NEAR(Med_RetRR2(rows, 1), (c.observed[1] / c.expected[1]) / (c.observed[0] / c.expected[0]), 1e-10);
    EXPECT_EQ(Med_RetRR2(rows, 5), 1.0);
    // Sums of the merged rows agree with the accumulators.
    double d0 = 0, e0 = 0, v = 0;
    for (int32_t r = 0; r < rows; ++r) {
        d0 += Med_RetLgRkKap(3, r);
        e0 += Med_RetLgRkKap(9, r);
        v += Med_RetLgRkKap(11, r);
        EXPECT_EQ(Med_RetLgRkKap(7, r), Med_RetLgRkKap(1, r) + Med_RetLgRkKap(2, r));
        EXPECT_EQ(Med_RetPdsLR(r, 0), Med_RetLgRkKap(7, r));
    }
    EXPECT_NEAR(d0, c.observed[0], 1e-12);
    EXPECT_NEAR(e0, c.expected[0], 1e-10);
    EXPECT_NEAR(v, lr.v, 1e-10);
    // With two groups the several-group statistic is the log-rank statistic.
    Med_InitMatHet(2);
    Med_ClLgRkKapHet(rows, 2, 0);
    EXPECT_NEAR(Med_ClKapHet(2, rows), Med_RetLgRk(1), 1e-10);
}

INSTANTIATE_TEST_SUITE_P(R, Survdiff, ::testing::ValuesIn(kSurvdiff), CaseName());
// The first three cases compare two groups.
INSTANTIATE_TEST_SUITE_P(R, TwoGroupSurvdiff, ::testing::ValuesIn(std::begin(kSurvdiff), std::begin(kSurvdiff) + 3),
                         CaseName());

// Mend: group 0 has its last events at 4 with a censoring tied to that time. By the
// exhausted-group rule of "tau < t <= row time" that censoring was never removed and
// group 0 kept a subject at risk at 5 and 7. R: survdiff(Surv(time, status) ~ g,
// data.frame(time = c(2, 4, 4, 1, 3, 5, 6, 7), status = c(1, 1, 0, 1, 1, 1, 0, 1),
// g = c(0, 0, 0, 1, 1, 1, 1, 1))): chisq 0.227783640088572, exp 1.53690476190476.
// And a fixture with exhausted censorings at later event times: chisq 0.0607098089966826.
TEST_F(MedTest, ExhaustedGroupLosesItsCensoringsLikeTheOthers) {
    const struct {
        Groups groups;
        double chisq;
        double e0;
    } kCases[] = {
        {{{{2, 4, 4}, {1, 3, 5, 6, 7}}, {{"1", "1", "0"}, {"1", "1", "1", "0", "1"}}}, 0.227783640088572, 1.53690476190476},
        {{{{3, 3, 6, 6, 9}, {2, 3, 5, 5, 8, 10}}, {{"1", "0", "1", "0", "1"}, {"1", "1", "0", "1", "1", "0"}}},
         0.0607098089966826, 3.31645021645022},
    };
    for (const auto& c : kCases) {
        med::resetState();
        const int32_t rows = kaplanMeier(c.groups, "1");
        Med_ClLgRkKap("1", "1", rows, med::state().lifeTables.records[0].rows, med::state().lifeTables.records[1].rows, 4);
        EXPECT_NEAR(Med_RetLgRk(1), c.chisq, 1e-12);
        EXPECT_NEAR(med::state().logRank.e0, c.e0, 1e-12);
    }
}

// One interval: n0 = n1 = 10, d0 = 4, d1 = 1. E0 = E1 = 2.5, V = 5 x 15 / 19 x 100 / 400.
TEST_F(MedTest, ActuarialLogRankOfOneInterval) {
    loadGroup({1, 1, 1, 1, 12, 12, 12, 12, 12, 12}, {"D", "D", "D", "D", "C", "C", "C", "C", "C", "C"}, 0);
    loadGroup({1, 12, 12, 12, 12, 12, 12, 12, 12, 12}, {"D", "C", "C", "C", "C", "C", "C", "C", "C", "C"}, 1);
    Med_ClSurAct("D", 10, 10, 1, 0);
    Med_ClSurAct("D", 10, 10, 1, 1);
    const double expected[] = {20, 0, 5, 2.5, 2.5, 5.0 * 15 / 19 * 100 / 400};
    for (int32_t step = 1; step <= 6; ++step) EXPECT_DOUBLE_EQ(Med_ClLgRkAct(step, 0, 1, 1), expected[step - 1]) << step;
    EXPECT_NEAR(Med_RetLgRk(1), 2.25 / (75.0 / 76), 1e-12);  // 2.28
    EXPECT_NEAR(Med_RetLgRk(2), 1.8, 1e-12);
    EXPECT_NEAR(Med_RetRR1(1, 1, 1), (1 / 2.5) / (4 / 2.5), 1e-12);
    EXPECT_NEAR(Med_RetRR1(1, 1, 3), (1 / 2.5) / (4 / 2.5), 1e-12);
    EXPECT_EQ(Med_RetRR1(1, 1, 5), 1.0);
    EXPECT_EQ(Med_RetPdsLR(0, 0), 20.0);
    EXPECT_DOUBLE_EQ(Med_RetPdsLR(0, 1), 20.0 / 25);
    EXPECT_EQ(Med_ClLgRkAct(7, 0, 1, 1), 0.0);
    // Several groups, the actuarial drive: with k = 2 the same statistic.
    Med_ClSurAct("D", 10, 10, 1, 0);
    Med_ClSurAct("D", 10, 10, 1, 1);
    Med_InitMatHet(2);
    for (int32_t step = 1; step <= 6; ++step) Med_ClLgRkActHet(step, 0, 2);
    EXPECT_NEAR(Med_ClActHet(2, 1), 2.25 / (75.0 / 76), 1e-12);
    EXPECT_DOUBLE_EQ(Med_RetLgRkActHet(1, 0, 0), 2.5);
    EXPECT_DOUBLE_EQ(Med_RetLgRkActHet(2, 0, 1), 75.0 / 76);
    EXPECT_NEAR(Med_RetRR1Het(0, 1), 0.25, 1e-12);
    EXPECT_EQ(Med_RetRR1Het(1, 1), 1.0);
    EXPECT_EQ(Med_RetRR1Het(2, 2), 1.0);
}

// An interval with a single subject at risk has no variance.
TEST_F(MedTest, ActuarialIntervalWithOneSubjectAtRisk) {
    loadGroup({1}, {"D"}, 0);
    loadGroup({15}, {"C"}, 1);
    Med_ClSurAct("D", 20, 10, 2, 0);
    Med_ClSurAct("D", 20, 10, 2, 1);
    for (int32_t j = 0; j < 2; ++j)
        for (int32_t step = 1; step <= 5; ++step) Med_ClLgRkAct(step, j, 1, 2);
    EXPECT_EQ(Med_ClLgRkAct(6, 1, 1, 2), 0.0);  // interval 2: group 1 alone, rowN = 1
    EXPECT_EQ(Med_ClLgRkAct(1, 1, 1, 2), 1.0);
}

// Mend: the per-interval arrays are sized for the longer table; group 0 has 6
// intervals and group 1 only 2, and the drive walks all 6.
TEST_F(MedTest, ActuarialArraysServeTheLongerTable) {
    loadGroup({5, 15, 25, 35, 45, 55}, {"D", "D", "D", "D", "D", "D"}, 0);
    loadGroup({5, 15}, {"D", "C"}, 1);
    Med_ClSurAct("D", 60, 10, 6, 0);
    Med_ClSurAct("D", 20, 10, 2, 1);
    for (int32_t j = 0; j < 6; ++j)
        for (int32_t step = 1; step <= 6; ++step) Med_ClLgRkAct(step, j, 6, 2);
    EXPECT_EQ(Med_RetPdsLR(5, 0), 1.0);  // one subject of group 0 at risk in the last interval
    EXPECT_EQ(med::state().logRank.o0, 6.0);
    EXPECT_EQ(med::state().logRank.o1, 1.0);
    EXPECT_GT(Med_RetLgRk(1), 0.0);
}

// Calls out of the host's order stay inside the arrays: a merge of more rows than
// distinct event times, then the actuarial drive on those rows.
TEST_F(MedTest, CallsOutOfOrderStayInsideTheArrays) {
    loadGroup({1, 2}, {"D", "D"}, 0);
    loadGroup({1, 3}, {"D", "C"}, 1);
    Med_ClSurKap("D", 2, 0);
    Med_ClSurKap("D", 1, 1);
    ASSERT_EQ(Med_ClNDTLR(2), 2);
    Med_ClLgRkKap("D", "D", 6, 2, 1, 0);
    EXPECT_EQ(Med_RetLgRkKap(0, 5), 0.0);
    for (int32_t j = 0; j < 6; ++j)
        for (int32_t step = 1; step <= 6; ++step) Med_ClLgRkAct(step, j, 2, 1);
    EXPECT_EQ(Med_ClLgRkAct(4, 3, 2, 1), 0.0);
    EXPECT_TRUE(std::isfinite(Med_RetRR1(6, 6, 3)) || std::isnan(Med_RetRR1(6, 6, 3)));
    EXPECT_EQ(Med_RetPdsLR(99, 1), 0.0);
}

// Groups that nobody keeps at risk up to an event time have no expected events and a
// zero row in the covariance of all groups; survdiff leaves them out and counts one
// degree of freedom fewer for each. Group A's two subjects are censored before the
// first death: V of the other three has rank 2, rounding leaves a pivot of about 1e-16,
// and the inverse took it for a number (chi-square 6 with A last) or found A's zero row
// (singular with A first). R: survdiff(Surv(time, status) ~ g, data.frame(time = c(1, 2,
// 3, 5, 7, 4, 6, 8, 9, 5, 10, 11), status = c(0, 0, 1, 1, 0, 1, 1, 1, 0, 1, 1, 1),
// g = rep(c("A", "B", "C", "D"), c(2, 3, 4, 3)))): chisq 1.4182053424942 on 2 df, in every
// order of the groups.
TEST_F(MedTest, GroupsWithoutExpectedEventsAreLeftOutInAnyOrder) {
    const Groups subjects{{{1, 2}, {3, 5, 7}, {4, 6, 8, 9}, {5, 10, 11}},
                          {{"0", "0"}, {"1", "1", "0"}, {"1", "1", "1", "0"}, {"1", "1", "1"}}};
    const double expected[] = {0, 1.18888888888889, 2.59444444444444, 4.21666666666667};  // survdiff's $exp
    std::vector<std::size_t> order = {0, 1, 2, 3};
    do {
        med::resetState();
        Groups groups;
        for (std::size_t g : order) {
            groups.times.push_back(subjects.times[g]);
            groups.states.push_back(subjects.states[g]);
        }
        const int32_t rows = kaplanMeier(groups, "1");
        Med_InitMatHet(4);
        Med_ClLgRkKapHet(rows, 4, 0);
        EXPECT_NEAR(Med_ClKapHet(4, rows), 1.4182053424942, 1e-12)
            << order[0] << order[1] << order[2] << order[3];
        for (std::size_t g = 0; g < 4; ++g) {
            double e = 0;
            for (int32_t r = 0; r < rows; ++r) e += Med_RetLgRkKapHet(7, r, static_cast<int32_t>(g));
            EXPECT_NEAR(e, expected[order[g]], 1e-12);
        }
    } while (std::next_permutation(order.begin(), order.end()));
}

// The same rule in the actuarial drive, and the cases of few groups left. R:
// survdiff(Surv(time, status) ~ g, data.frame(time = c(1, 2, 0.5, 1, 3), status = c(1, 1,
// 0, 1, 1), g = c(0, 0, 1, 2, 2))): group 1 has no subject at any event time, chisq
// 0.428571428571429 on 1 df. With a single group of expected events survdiff gives 0 on
// 0 df; when every death falls at one time that kills everyone at risk, V is 0 (R's
// solve finds it singular) and the statistic is the marker.
TEST_F(MedTest, SeveralGroupStatisticOverTheGroupsWithExpectedEvents) {
    const struct {
        const char* name;
        Groups groups;
        double chisq;
    } cases[] = {
        {"one group never at risk", {{{1, 2}, {0.5}, {1, 3}}, {{"D", "D"}, {"C"}, {"D", "D"}}}, 0.428571428571429},
        {"one group with expected events", {{{0.5}, {0.7}, {1, 2}}, {{"C"}, {"C"}, {"D", "D"}}}, 0},
        {"no variance", {{{1, 1}, {1}, {1, 1}}, {{"D", "D"}, {"D"}, {"D", "D"}}}, ZTK_UNDEFINED_RATIO},
    };
    for (const auto& c : cases) {
        med::resetState();
        const int32_t rows = kaplanMeier(c.groups, "D");
        Med_InitMatHet(3);
        Med_ClLgRkKapHet(rows, 3, 0);
        EXPECT_NEAR(Med_ClKapHet(3, rows), c.chisq, 1e-12) << c.name;
    }
    // A row where only one group has subjects at risk has E equal to its deaths.
    med::resetState();
    const int32_t rows = kaplanMeier(cases[0].groups, "D");
    ASSERT_EQ(rows, 3);
    Med_InitMatHet(3);
    Med_ClLgRkKapHet(rows, 3, 0);
    EXPECT_EQ(Med_RetLgRkKapHet(7, 2, 2), Med_RetLgRkKapHet(5, 2, 2));
    EXPECT_EQ(Med_RetLgRkKapHet(8, 2, 2), 0.0);
    // The actuarial drive, intervals of width 1: group 1 leaves in the first interval,
    // which has no death; the statistic is that of groups 0 and 2 alone.
    const Groups actuarial{{{2, 3}, {0.5}, {2, 4.5}}, {{"D", "D"}, {"C"}, {"D", "D"}}};
    auto actuarialStatistic = [&](const std::vector<std::size_t>& groups) {
        med::resetState();
        const auto k = static_cast<int32_t>(groups.size());
        for (int32_t g = 0; g < k; ++g) {
            const std::size_t from = groups[static_cast<std::size_t>(g)];
            loadGroup(actuarial.times[from], actuarial.states[from], g);
            Med_ClSurAct("D", 5, 1, 5, g);
        }
        Med_InitMatHet(k);
        for (int32_t j = 0; j < 5; ++j)
            for (int32_t step = 1; step <= 6; ++step) Med_ClLgRkActHet(step, j, k);
        return Med_ClActHet(k, 5);
    };
    const double pair = actuarialStatistic({0, 2});
    ASSERT_GT(pair, 0.0);
    ASSERT_NE(pair, ZTK_UNDEFINED_RATIO);
    EXPECT_NEAR(actuarialStatistic({0, 1, 2}), pair, 1e-12);
    double e1 = 0;
    for (int32_t j = 0; j < 5; ++j) e1 += Med_RetLgRkActHet(1, j, 1);
    EXPECT_EQ(e1, 0.0);
    EXPECT_NEAR(actuarialStatistic({1, 2, 0}), pair, 1e-12);
}

}  // namespace
