// A host runs thousands of biomedical analyses in one session: every analysis reloads
// its chains from position 0 and rebuilds its tables, and what that made unreachable
// must be released.
#include <cstdio>

#include "../footprint.h"
#include "fixture.h"

namespace {

// One diagnostic table, one ROC area, the Kaplan-Meier and actuarial tables of three
// groups with the two-group and several-group log-rank tests.
void oneAnalysis(int round) {
    std::vector<double> times(300);
    std::vector<std::string> states(300);
    for (std::size_t k = 0; k < times.size(); ++k) {
        times[k] = static_cast<double>((k * 7919 + static_cast<std::size_t>(round)) % 400 + 1);
        states[k].assign(1, (k + static_cast<std::size_t>(round)) % 3 ? 'D' : 'C');
    }
    for (int32_t g = 0; g < 3; ++g) {
        MedTest::loadGroup(times, states, g);
        Med_ClSurKap("D", Med_RetND("D", g), g);
    }
    const int32_t rows = Med_ClNDTLR(3);
    Med_InitMatHet(3);
    Med_ClLgRkKapHet(rows, 3, 0);
    volatile double sink = Med_ClKapHet(3, rows) + Med_RetRR2Het(0, 2, rows);
    Med_ClNDTLR(2);
    Med_ClLgRkKap("D", "D", rows, 200, 200, 0);
    sink = sink + Med_RetLgRk(1) + Med_RetRR2(rows, 4);
    for (int32_t g = 0; g < 2; ++g) Med_ClSurAct("D", 400, 40, 10, g);
    for (int32_t j = 0; j < 10; ++j)
        for (int32_t step = 1; step <= 6; ++step) sink = sink + Med_ClLgRkAct(step, j, 10, 10);
    MedTest::loadList({"D", "C"}, 0);
    double bounds[8];
    int32_t first[8], second[8];
    if (Med_RetK(0) <= 8) Med_ClEffROC(bounds, first, second);
    const double se[] = {0, 0.4, 0.9, 1}, sp[] = {1, 0.8, 0.3, 0};
    Med_AUCROCNum(se, sp, 4, 0);
    sink = sink + Med_RetAUCROC(0, 1) + Med_RetSeSp(40, 10, 20, 30, 7);
    (void)sink;
}

}  // namespace

using MedSoak = MedTest;

TEST_F(MedSoak, TenThousandAnalysesKeepTheFootprintFlat) {
    for (int round = 0; round < 1000; ++round) oneAnalysis(round);
    const ztk_test::Footprint warm = ztk_test::footprint();
    for (int round = 1000; round < 10000; ++round) oneAnalysis(round);
    const ztk_test::Footprint after = ztk_test::footprint();
    std::printf("ZTKMed soak, rounds 1,000 to 10,000: %s %ld KiB -> %ld KiB (%+ld KiB)\n", after.measure, warm.kib,
                after.kib, after.kib - warm.kib);
    EXPECT_LT(after.kib - warm.kib, 512) << after.measure << " grew from " << warm.kib << " KiB to " << after.kib << " KiB";
    EXPECT_EQ(med::state().samples.records.size(), 3u);
    EXPECT_EQ(med::state().lifeTables.records.size(), 2u);
}
