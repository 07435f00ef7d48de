// LogisticFit: the last logistic fit of ZTKBase, with its per-observation diagnostics
// and, after a stepwise run, the history of the steps.
#pragma once

#include <cstdint>
#include <vector>

namespace base {

// What one fit computes: the coefficients with their tests, the model's tests and the
// per-observation diagnostics. A fit is built aside and moved into the module's
// record as a whole.
struct FitResults {
    std::vector<double> beta;
    std::vector<double> seBeta;
    std::vector<double> wald;
    std::vector<double> oddsRatio, orUpper, orLower;
    std::vector<double> fitted;
    std::vector<double> pearsonSq;
    std::vector<double> stdRes;
    std::vector<double> leverage;
    std::vector<double> deltaChi2, deltaDev, deltaBeta;
    double chi2 = 0, chi2P = 0;
    double deviance = 0, devianceP = 0;
    double logLik = 0;
    double lrStat = 0, lrP = 0;
    double hlStat = 0, hlP = 0;
    int32_t ndf = 0;
    int32_t iterations = 0;

    bool operator==(const FitResults&) const = default;
};

struct LogisticFit : FitResults {
    int32_t n = 0;  // observations of the model built from the loaded data
    int32_t k = 0;  // its explanatory columns
    std::vector<double> design;     // n rows of k values, row by row
    std::vector<int32_t> response;  // y_i, the module's response vector
    std::vector<int32_t> trials;

    // Stepwise history: step s holds the candidate proposed for entry and for removal
    // and the p-value of every candidate (NaN where the step computed none).
    int32_t nbStep = 0;
    int32_t nbVar = 0;
    std::vector<int32_t> indVar;
    std::vector<int32_t> indVar2;
    std::vector<std::vector<double>> pTable;

    bool operator==(const LogisticFit&) const = default;
};

}  // namespace base
