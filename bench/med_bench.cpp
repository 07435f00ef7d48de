// ZTKMed at sheet size: the Kaplan-Meier tables of two groups of 100,000 subjects with
// their log-rank test (integer-day times, many ties), the same for four groups through
// the heterogeneity test, and the ROC sequence of 1,000,000 scores (class counts, area
// and its standard error). Each run loads the data, as a host does.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "ZTKMed.h"
#include "state.h"

namespace {

// Simulates survival and score data and times the library from the load to the final statistic.
// For survival, the groups are drawn once; each iteration then loads them, builds a Kaplan-Meier
// table per group and hands the returned row count to the log-rank or heterogeneity exports. For
// the ROC sequence, class counts from the library are accumulated here into a curve, which goes
// back to the library for its area. All results pass through state the library keeps, so the order
// of the calls matters.
struct Group {
    std::vector<double> times;
    // These point at string literals, which outlive every group, so nothing has to be freed or
    // copied.
    std::vector<const char*> states;
};

// Exponential survival against uniform censoring over three years, in whole days.
std::vector<Group> survivalGroups(int groups, int n) {
    std::mt19937_64 rng(20240601);
    std::exponential_distribution<double> life(1.0);
    std::uniform_real_distribution<double> censoring(0, 3 * 365.0);
    std::vector<Group> out(static_cast<std::size_t>(groups));
    for (int g = 0; g < groups; ++g)
        for (int i = 0; i < n; ++i) {
            // Dividing by 1 + 0.02 g raises the hazard by 2 % per group: the mean life is 365 days
            // in group 0 and about 344 in group 3.
            const double t = life(rng) / (1 + 0.02 * g) * 365, c = censoring(rng);
            out[static_cast<std::size_t>(g)].times.push_back(std::ceil(std::min(t, c)));
            // The state is decided on the unrounded times. With t = 200.3 and c = 200.8 both round
            // up to day 201, yet the subject still counts as "D".
            out[static_cast<std::size_t>(g)].states.push_back(t <= c ? "D" : "C");
        }
    return out;
}

int32_t loadAndBuild(const std::vector<Group>& groups) {
    int32_t flag;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const auto k = static_cast<int32_t>(g);
        const auto n = static_cast<int32_t>(groups[g].times.size());
        Med_InitData(groups[g].times.data(), n, k, &flag);
        Med_InitDataQ(n, 2, k, &flag);
        for (int32_t i = 0; i < n; ++i) Med_InitTabQ(groups[g].states[static_cast<std::size_t>(i)], i, k);
        // The second argument is itself read from the labels of group k, so all of them must be
        // entered first.
        Med_ClSurKap("D", Med_RetND("D", k), k);
    }
    return Med_ClNDTLR(static_cast<int32_t>(groups.size()));
}

void BM_KaplanMeierLogRank(benchmark::State& state) {
    const auto groups = survivalGroups(2, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const int32_t rows = loadAndBuild(groups);
        // The row counts of the two tables come straight from the library's state and are valid
        // only after loadAndBuild has built both groups.
        Med_ClLgRkKap("D", "D", rows, med::state().lifeTables.records[0].rows, med::state().lifeTables.records[1].rows, 0);
        double sum = 0;
        for (int32_t g = 0; g < 2; ++g)
            for (int32_t r = 0; r < med::state().lifeTables.records[static_cast<std::size_t>(g)].rows; ++r)
                sum += Med_RetSurSTot(r, g) + Med_RetSurVarS(r, g);
        benchmark::DoNotOptimize(sum + Med_RetLgRk(1) + Med_RetRR2(rows, 1));
    }
}
BENCHMARK(BM_KaplanMeierLogRank)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_HeterogeneityOfFourGroups(benchmark::State& state) {
    const auto groups = survivalGroups(4, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        const int32_t rows = loadAndBuild(groups);
        Med_InitMatHet(4);
        Med_ClLgRkKapHet(rows, 4, 0);
        benchmark::DoNotOptimize(Med_ClKapHet(4, rows));
    }
}
// The argument is the size of one group, so four groups make 1,000,000 subjects.
BENCHMARK(BM_HeterogeneityOfFourGroups)->Arg(250000)->Unit(benchmark::kMillisecond);

void BM_RocSequence(benchmark::State& state) {
    const auto n = static_cast<int32_t>(state.range(0));
    std::mt19937_64 rng(7);
    std::normal_distribution<double> noise;
    std::vector<double> score(static_cast<std::size_t>(n));
    std::vector<const char*> status(static_cast<std::size_t>(n));
    for (std::size_t i = 0; i < score.size(); ++i) {
        const bool diseased = rng() % 10 < 3;
        status[i] = diseased ? "M" : "S";
        // Scores labelled "M" lie half a standard deviation higher, and three decimals make many
        // of them equal.
        score[i] = std::round((noise(rng) + (diseased ? 0.5 : 0)) * 1000) / 1000;
    }
    for (auto _ : state) {
        int32_t flag;
        Med_InitData(score.data(), n, 0, &flag);
        Med_InitDataQ(n, 2, 0, &flag);
        for (int32_t i = 0; i < n; ++i) Med_InitTabQ(status[static_cast<std::size_t>(i)], i, 0);
        Med_InitMod(2, 0);
        Med_InitTabMod("M", 0, 0);
        Med_InitTabMod("S", 1, 0);
        // The number of classes is known only once the scores are loaded, so the buffers are sized
        // here.
        const auto k = static_cast<std::size_t>(Med_RetK(0));
        std::vector<double> bounds(k);
        std::vector<int32_t> first(k), second(k);
        Med_ClEffROC(bounds.data(), first.data(), second.data());
        // The curve at each class limit, from the top class down.
        double nd = 0, nh = 0;
        for (std::size_t i = 0; i < k; ++i) nd += first[i], nh += second[i];
        // The curve starts above the top class, where nothing is positive, and ends at se = 1, sp
        // = 0, giving k + 1 points. With first = {1, 3} and second = {4, 1} the points (se, sp)
        // are (0, 1), (0.75, 0.8) and (1, 0).
        std::vector<double> se{0}, sp{1};
        double tp = 0, fp = 0;
        for (std::size_t i = k; i-- > 0;) {
            tp += first[i];
            fp += second[i];
            se.push_back(tp / nd);
            sp.push_back(1 - fp / nh);
        }
        Med_AUCROCNum(se.data(), sp.data(), static_cast<int32_t>(se.size()), 0);
        benchmark::DoNotOptimize(Med_RetAUCROC(0, 0) + Med_RetAUCROC(0, 1));
    }
}
BENCHMARK(BM_RocSequence)->Arg(1000000)->Unit(benchmark::kMillisecond);

}  // namespace
