// PreLogistic: the design, the response and the trials of a logistic model read from
// the loaded chains, then the fit.
#include "model.h"

#include <cstdlib>
#include <limits>

#include "fit.h"
#include "frame/walks.h"

namespace base {
namespace {

std::size_t at(int32_t i) { return static_cast<std::size_t>(i); }

// The labels of a table as codes, or nothing when it holds fewer than n.
bool readCodes(const QualTable* table, int32_t n, std::vector<int32_t>& codes) {
    // The recorded count and the actual label vector must both cover n, since the loop below
    // indexes labels up to n - 1. A longer table is accepted and its extra labels are ignored.
    if (table == nullptr || table->nObs < n || table->labels.size() < at(n)) return false;
    codes.resize(at(n));
    for (std::size_t i = 0; i < at(n); ++i) codes[i] = labelCode(table->labels[i]);
    return true;
}

}  // namespace

int32_t labelCode(const LabelSlot& label) {
    // The terminator goes into a copy, which leaves the table's label untouched and guarantees
    // that strtoll stops inside the slot. A label that fills the whole slot loses its last
    // character.
    LabelSlot text = label;
    text.back() = '\0';
    // strtoll saturates where atol's overflow would be undefined.
    const long long v = std::strtoll(text.data(), nullptr, 10);
    constexpr long long lo = std::numeric_limits<int32_t>::min(), hi = std::numeric_limits<int32_t>::max();
    // Out-of-range codes stick to the nearest bound: "3000000000" becomes 2147483647. A label
    // without leading digits gives 0.
    return static_cast<int32_t>(v < lo ? lo : v > hi ? hi : v);
}

std::optional<LoadedModel> readModel(int32_t nQuant, int32_t nQual) {
    // The sum is taken in 64 bits because two large int32_t counts could overflow before the
    // comparison.
    if (nQuant < 0 || nQual < 0 || int64_t{nQuant} + nQual > kKernelMaxVariables) return std::nullopt;
    const QualTable* responseTable = tableFromCursor(0);
    if (responseTable == nullptr || responseTable->nObs < 2) return std::nullopt;
    LoadedModel model;
    const int32_t n = responseTable->nObs;
    if (!readCodes(responseTable, n, model.response)) return std::nullopt;
    model.n = n;
    model.k = nQuant + nQual;
    const std::size_t k = at(model.k);
    // Every series and table is checked before the design is allocated.
    for (int32_t j = 0; j < nQuant; ++j) {
        const SamplePlace place = findBySelector(0, j);
        if (place.record == nullptr || place.record->entered.size() < at(n)) return std::nullopt;
    }
    for (int32_t c = 0; c < nQual; ++c) {
        const QualTable* table = tableFromCursor(1 + c);
        if (table == nullptr || table->nObs < n || table->labels.size() < at(n)) return std::nullopt;
    }
    // Value j of observation i sits at i * k + j. With two quantitative columns and one
    // qualitative, k is 3 and the qualitative code of observation 4 lands at 4 * 3 + 2 = 14.
    model.design.resize(at(n) * k);

    BaseState& st = state();
    const SamplePlace first = findBySelector(0, 0);
    // These values stand when nQuant is 0; otherwise the loop moves the cursor one past the last
    // series read.
    model.sampleChain = first.chain;
    model.sampleCursor = first.position;
    for (int32_t j = 0; j < nQuant; ++j) {
        const SamplePlace place = findBySelector(0, j);
        if (place.record == nullptr || place.record->entered.size() < at(n)) return std::nullopt;
        const double* values = place.record->entered.data();
        for (std::size_t i = 0; i < at(n); ++i) model.design[i * k + at(j)] = values[i];
        model.sampleCursor = place.position + 1;
    }
    std::vector<int32_t> codes;
    for (int32_t c = 0; c < nQual; ++c) {
        if (!readCodes(tableFromCursor(1 + c), n, codes)) return std::nullopt;
        for (std::size_t i = 0; i < at(n); ++i) model.design[i * k + at(nQuant + c)] = codes[i];
    }
    // One place for the response table, plus one for each qualitative table.
    model.tableCursor = st.tables.cursor + 1 + at(nQual);

    if (nQuant >= 1) {
        model.ndf = n - model.k - 1;
    } else if (nQual >= 1) {
        const auto& lists = st.modalityLists;
        int64_t cells = 1;
        for (int32_t c = 0; c < nQual; ++c) {
            const std::size_t l = lists.cursor + at(c);
            if (l >= lists.size()) return std::nullopt;
            cells *= std::max<int64_t>(lists.records[l].m, 0);
            // Capping after each factor keeps the next 64-bit product from growing out of range.
            // Modality counts 3 and 4 with k = 2 give 12 - 2 - 1 = 9 degrees of freedom.
            cells = std::min<int64_t>(cells, std::numeric_limits<int32_t>::max());
        }
        model.ndf = static_cast<int32_t>(std::max<int64_t>(cells - model.k - 1, std::numeric_limits<int32_t>::min()));
    }
    return model;
}

// The stored positions are absolute, so repeating the call has no further effect. stepwiseLogistic
// calls this only once its final fit has succeeded, preLogistic even after a refused fit.
void consume(const LoadedModel& model) {
    BaseState& st = state();
    st.placeSampleCursor(model.sampleChain, model.sampleCursor);
    st.tables.cursor = model.tableCursor;
}

bool preLogistic(int32_t nQuant, int32_t nQual) {
    std::optional<LoadedModel> model = readModel(nQuant, nQual);
    if (!model) return false;
    LogisticFit& fit = state().logistic;
    // Without explanatory variables, the previous fit's ndf carries over.
    const int32_t ndf = model->ndf.value_or(fit.ndf);
    std::vector<int32_t> trials(at(model->n), 1);
    // One coefficient per column plus the constant, allocated before the shared state changes so
    // that the refusal branch only has to move them.
    std::vector<double> zeros(at(model->k) + 1, 0.0), zeroSe = zeros;
    LogisticFit staged;
    QrKernel kernel;
    const bool fitted = fitLogistic({model->design, model->n, model->k, model->response, trials, ndf}, staged, kernel);
    consume(*model);
    fit.n = model->n;
    fit.k = model->k;
    // The vectors can be moved only now, because fitLogistic reads them from the model.
    fit.design = std::move(model->design);
    fit.response = std::move(model->response);
    fit.trials = std::move(trials);
    if (fitted) {
        moveResults(staged, fit);
        state().kernel = std::move(kernel);
    } else {
        fit.beta = std::move(zeros);
        fit.seBeta = std::move(zeroSe);
    }
    // True means the data were read and consumed, even if the fit was refused.
    return true;
}

}  // namespace base
