// Stepwise logistic regression. Step 0 screens every candidate alone; each later step
// admits the best candidate of the step before, tests the removal of every variable of
// the model (the likelihood-ratio statistic of the model against the model without
// it), takes out the worst when its p-value exceeds pRemove, and ranks the candidates
// left outside by the likelihood-ratio test of their entry. The procedure goes on while
// the best of them passes pEnter; every likelihood ratio has 1 degree of freedom.
#include "stepwise.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

#include "distributions.h"
#include "fit.h"
#include "model.h"

namespace base {
namespace {

constexpr double kNoEntryYet = 2147483647.0;
constexpr double kNoRemovalYet = -2147483647.0;

std::size_t at(int32_t i) { return static_cast<std::size_t>(i); }

struct Candidates {
    const LoadedModel& data;
    std::vector<int32_t> trials;

    // The design of the columns vars, in that order.
    std::vector<double> design(const std::vector<int32_t>& vars) const {
        const std::size_t n = at(data.n), k = at(data.k), m = vars.size();
        std::vector<double> out(n * m);
        for (std::size_t i = 0; i < n; ++i)
            for (std::size_t j = 0; j < m; ++j) out[i * m + j] = data.design[i * k + at(vars[j])];
        return out;
    }

    // The log-likelihood of the model of the columns vars, or nothing when the fit
    // refuses it (a constant column).
    std::optional<double> logLik(const std::vector<int32_t>& vars) const {
        const std::vector<double> x = design(vars);
        const auto m = static_cast<int32_t>(vars.size());
        LogisticFit fit;
        QrKernel kernel;
        if (!fitLogistic({x, data.n, m, data.response, trials, std::max(data.n - m - 1, 0), false}, fit, kernel))
            return std::nullopt;
        return fit.logLik;
    }
};

struct Step {
    int32_t entered = -1;
    int32_t removal = -1;
    double minP = kNoEntryYet;
    double maxP = kNoRemovalYet;
    std::vector<double> p;
};

double lrPValue(double g) { return chiSquareUpper(1, g); }

// The candidate of smallest p-value among those computed; ties go to the highest index.
void rankEntry(Step& step, int32_t c, double p) {
    if (p <= step.minP) {
        step.minP = p;
        step.entered = c;
    }
}

std::vector<int32_t> without(const std::vector<int32_t>& vars, int32_t v) {
    std::vector<int32_t> out;
    for (int32_t x : vars)
        if (x != v) out.push_back(x);
    return out;
}

}  // namespace

bool differsFromAll(int32_t value, const int32_t* list, int32_t n) {
    if (list == nullptr) return true;
    for (int32_t i = 0; i < n; ++i)
        if (list[i] == value) return false;
    return true;
}

bool stepwiseLogistic(int32_t nQuant, int32_t nQual, double pEnter, double pRemove) {
    if (std::isnan(pEnter) || std::isnan(pRemove)) return false;
    std::optional<LoadedModel> model = readModel(nQuant, nQual);
    if (!model || model->k < 1) return false;
    for (int32_t y : model->response)
        if (y != 0 && y != 1) return false;
    const int32_t k = model->k, n = model->n;
    const Candidates cands{*model, std::vector<int32_t>(at(n), 1)};
    int64_t n1 = 0;
    for (int32_t y : model->response) n1 += y;
    const double nullLL = nullLogLikelihood(n1, n - n1);

    std::vector<Step> steps(1);
    steps[0].p.assign(at(k), kNotComputed);
    for (int32_t j = 0; j < k; ++j) {
        const std::optional<double> ll = cands.logLik({j});
        if (!ll) continue;
        steps[0].p[at(j)] = lrPValue(2 * (*ll - nullLL));
        rankEntry(steps[0], j, steps[0].p[at(j)]);
    }
    std::vector<int32_t> inModel;
    double previous = nullLL;
    // Without removals every candidate has entered by step k; a removal costs a step,
    // and the bound keeps a variable that leaves and comes back from cycling for ever.
    const int32_t maxSteps = 2 * k;
    int32_t s = 0;
    // A model of n - 1 variables has no degree of freedom left: no candidate enters it.
    while (steps[at(s)].entered >= 0 && pEnter > steps[at(s)].minP && s < maxSteps &&
           static_cast<int32_t>(inModel.size()) + 1 <= n - 1) {
        ++s;
        Step step;
        step.p.assign(at(k), kNotComputed);
        const int32_t admitted = steps[at(s - 1)].entered;
        std::vector<int32_t> vars = inModel;
        vars.push_back(admitted);
        const std::optional<double> ll = cands.logLik(vars);
        if (!ll) {
            // The candidate cannot be fitted with the model: it does not enter.
            steps[at(s - 1)].entered = -1;
            steps.push_back(step);
            break;
        }
        double current = *ll;
        step.p[at(admitted)] = lrPValue(2 * (current - previous));
        inModel = vars;
        int32_t leaving = -1;
        if (inModel.size() >= 2) {
            std::vector<double> reduced(at(k), previous);
            for (std::size_t i = 0; i + 1 < inModel.size(); ++i) {
                const int32_t v = inModel[i];
                const std::optional<double> llWithout = cands.logLik(without(inModel, v));
                if (!llWithout) continue;
                reduced[at(v)] = *llWithout;
                step.p[at(v)] = lrPValue(2 * (current - *llWithout));
            }
            for (int32_t v : inModel) {
                const double p = step.p[at(v)];
                if (p == kNotComputed) continue;
                if (p > step.maxP || (p == step.maxP && v > step.removal)) {
                    step.maxP = p;
                    step.removal = v;
                }
            }
            if (step.removal >= 0 && pRemove < step.maxP) {
                leaving = step.removal;
                current = reduced[at(leaving)];
                inModel = without(inModel, leaving);
                for (Step& earlier : steps)
                    if (earlier.entered == leaving) earlier.entered = -1;
            }
        }
        previous = current;
        for (int32_t c = 0; c < k; ++c) {
            if (c == leaving || !differsFromAll(c, inModel.data(), static_cast<int32_t>(inModel.size()))) continue;
            std::vector<int32_t> larger = inModel;
            larger.push_back(c);
            const std::optional<double> llLarger = cands.logLik(larger);
            if (!llLarger) continue;
            step.p[at(c)] = lrPValue(2 * (*llLarger - current));
            rankEntry(step, c, step.p[at(c)]);
        }
        steps.push_back(step);
    }

    const auto m = static_cast<int32_t>(inModel.size());
    std::vector<double> design = cands.design(inModel);
    std::vector<int32_t> trials(at(n), 1);
    LogisticFit staged;
    QrKernel kernel;
    if (!fitLogistic({design, n, m, model->response, trials, n - m - 1}, staged, kernel)) return false;

    std::vector<int32_t> indVar, indVar2;
    std::vector<std::vector<double>> pTable;
    for (const Step& step : steps) {
        indVar.push_back(step.entered);
        indVar2.push_back(step.removal);
        pTable.push_back(step.p);
    }
    consume(*model);
    LogisticFit& fit = state().logistic;
    fit.n = n;
    fit.k = m;
    fit.design = std::move(design);
    fit.response = std::move(model->response);
    fit.trials = std::move(trials);
    moveResults(staged, fit);
    state().kernel = std::move(kernel);
    fit.nbStep = static_cast<int32_t>(steps.size());
    fit.nbVar = m;
    fit.indVar = std::move(indVar);
    fit.indVar2 = std::move(indVar2);
    fit.pTable = std::move(pTable);
    return true;
}

}  // namespace base
