// The multivariate analyses at the sizes their users run: a PCA of 100,000 x 20 and a
// discriminant analysis of 100,000 x 10 in 5 groups, loading included, and Ward's
// clustering of 2,000 and 10,000 items (the growth between them shows the O(n^2) work).
#include <benchmark/benchmark.h>

#include <random>
#include <string>
#include <vector>

#include "ZTKDatAn.h"

namespace {

// Draws reproducible normal columns, loads them through the AD_ loader it is given and times the
// exports that work on the loaded data. The library holds that data between calls, so a load has
// to come before the analysis. The PCA and the discriminant analysis load again in each iteration,
// while Ward's clustering loads once and repeats only the clustering. The random draws always stay
// outside the timing.
std::vector<std::vector<double>> normalColumns(int32_t n, int32_t p, uint64_t seed) {
    std::mt19937_64 rng(seed);
    std::normal_distribution<double> normal;
    std::vector<std::vector<double>> x(static_cast<std::size_t>(p), std::vector<double>(static_cast<std::size_t>(n)));
    for (auto& c : x)
        for (double& v : c) v = normal(rng);
    // Correlated columns, as real variables are.
    for (std::size_t j = 1; j < x.size(); ++j)
        for (std::size_t i = 0; i < x[j].size(); ++i) x[j][i] += 0.5 * x[j - 1][i];
    // Column j - 1 already carries its share of the columns before it when column j reads it, so
    // the dependence runs down the whole chain. The variances stay bounded: 1, 1.25, 1.3125 and so
    // on towards 4/3.
    return x;
}

void load(const std::vector<std::vector<double>>& x, int32_t (*loader)(const double*, int32_t, int32_t, int32_t*)) {
    int32_t flag;
    for (std::size_t j = 0; j < x.size(); ++j)
        loader(x[j].data(), static_cast<int32_t>(x[j].size()), j == 0 ? 0 : 1, &flag);
}

void BM_Pca(benchmark::State& state) {
    const int32_t n = 100000, p = 20;
    const auto x = normalColumns(n, p, 1);
    const std::vector<double> varWeights(p, 1.0), obsWeights(n, 1.0);
    for (auto _ : state) {
        load(x, AD_InitData);
        AD_ClMCM(varWeights.data(), obsWeights.data(), p);
        AD_ClVPVP(p, 1);
        AD_ClFI(p, p, n);
        for (int32_t k = 0; k < p; ++k)
            for (int32_t i = 0; i < n; ++i) benchmark::DoNotOptimize(AD_RetF(k, i, 0));
    }
}
BENCHMARK(BM_Pca)->Unit(benchmark::kMillisecond);

void BM_DiscriminantAnalysis(benchmark::State& state) {
    const int32_t n = 100000, p = 10, k = 5;
    auto x = normalColumns(n, p, 2);
    std::vector<int32_t> group(n);
    for (int32_t i = 0; i < n; ++i) {
        // Dealing the groups out in turn gives 20,000 observations each. Group g moves column j by
        // 0.05 g (j + 1): nothing for group 0, 2.0 for group 4 in the last column.
        group[static_cast<std::size_t>(i)] = i % k;
        for (int32_t j = 0; j < p; ++j) x[static_cast<std::size_t>(j)][static_cast<std::size_t>(i)] += 0.05 * (i % k) * (j + 1);
    }
    // The observations and the modality list take their text from this one array, so each
    // observation matches a modality.
    const std::string labels[k] = {"G0", "G1", "G2", "G3", "G4"};
    for (auto _ : state) {
        load(x, AD_InitDataAFD);
        int32_t flag;
        AD_InitDataQAFD(n, k, 0, &flag);
        for (int32_t i = 0; i < n; ++i) AD_InitTabQ(labels[group[static_cast<std::size_t>(i)]].c_str(), i, 0);
        AD_InitMod(k, 0);
        for (int32_t g = 0; g < k; ++g) AD_InitTabMod(labels[g].c_str(), g, 0);
        benchmark::DoNotOptimize(AD_ClAFD(p));
        double out[6];
        for (int32_t j = 0; j < p; ++j)
            for (int32_t g = 0; g < k; ++g) benchmark::DoNotOptimize(AD_StatDescAFD(out, j, g));
    }
}
BENCHMARK(BM_DiscriminantAnalysis)->Unit(benchmark::kMillisecond);

void BM_Ward(benchmark::State& state) {
    const auto n = static_cast<int32_t>(state.range(0));
    const auto x = normalColumns(n, 10, 3);
    load(x, AD_InitData);
    const std::vector<double> w(static_cast<std::size_t>(n), 1.0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(AD_ClCAH(w.data(), w.data(), 10, 1, 4, 0));
        AD_ClCoo(n - 1);
    }
}
// Five times the items should take about 25 times as long if the work is quadratic.
BENCHMARK(BM_Ward)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
