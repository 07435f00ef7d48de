// The agreement table of two raters and the kappa arithmetic.
#include "kappa.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "frame/walks.h"

namespace base {
namespace {

bool finite(double x) { return std::isfinite(x); }

std::optional<double> ifFinite(double x) {
    if (!finite(x)) return std::nullopt;
    return x;
}

// The comparison ends at the first null character or after kLabelSlot characters, so bytes behind
// a terminator don't count and a label without one is still bounded.
bool sameLabel(const LabelSlot& a, const LabelSlot& b) { return std::strncmp(a.data(), b.data(), kLabelSlot) == 0; }

}  // namespace

std::optional<int32_t> agreementCell(int32_t i, int32_t j) {
    BaseState& st = state();
    const QualTable* a = recordAt(st.tables, 0);
    const QualTable* b = recordAt(st.tables, 1);
    if (st.tables.size() < 2 || a == nullptr || b == nullptr) return std::nullopt;
    // currentModalityList depends on the cursor, so the cursor goes to the head first. A refusal
    // below puts the old position back; a successful call leaves it at the head.
    const std::size_t saved = st.modalityLists.cursor;
    st.modalityLists.cursor = 0;
    const QualTable* list = currentModalityList();
    if (list == nullptr || i < 1 || j < 1 || i > list->m || j > list->m) {
        st.modalityLists.cursor = saved;
        return std::nullopt;
    }
    // The column j selects the category of rater A and the row i that of rater B; swapping them
    // would transpose the table.
    const LabelSlot& byA = list->labels[static_cast<std::size_t>(j - 1)];
    const LabelSlot& byB = list->labels[static_cast<std::size_t>(i - 1)];
    // A negative nObs becomes 0 before the cast, which would otherwise turn it into a huge count.
    // The label array sizes cap the loop as well.
    const std::size_t subjects = std::min({static_cast<std::size_t>(std::max(a->nObs, 0)),
                                           static_cast<std::size_t>(std::max(b->nObs, 0)), a->labels.size(),
                                           b->labels.size()});
    int32_t count = 0;
    for (std::size_t v = 0; v < subjects; ++v)
        if (sameLabel(a->labels[v], byA) && sameLabel(b->labels[v], byB)) ++count;
    return count;
}

std::optional<int32_t> countSum(int32_t a, int32_t b) {
    // The sum is formed in 64 bits, so 2147483647 + 1 is seen as out of range instead of
    // overflowing.
    const int64_t s = int64_t{a} + b;
    if (s > INT32_MAX || s < INT32_MIN) return std::nullopt;
    return static_cast<int32_t>(s);
}

std::optional<double> expectedCount(int32_t a, int32_t b, int32_t c) {
    if (c == 0) return std::nullopt;
    // Converting a first makes the product floating point: 50000 * 50000 would not fit in 32 bits.
    return static_cast<double>(a) * b / c;
}

std::optional<double> shiftedBy(double x, int32_t k) { return finite(x) ? ifFinite(x + k) : std::nullopt; }

std::optional<double> kappaProportion(double p, double q, int32_t n, int32_t mode) {
    // Each mode checks just the arguments it uses, so a non-finite q does not refuse mode 1.
    if (mode == 1) {
        if (!finite(p) || n == 0) return std::nullopt;
        return p / n;
    }
    if (!finite(q)) return std::nullopt;
    return 1 - q;
}

std::optional<double> kappaCoefficient(double e, double o, int32_t mode) {
    if (!finite(e) || !finite(o)) return std::nullopt;
    // With o = 0.7 and e = 0.5 this gives 0.2 / 0.5 = 0.4; e = 1 would divide by zero.
    if (mode == 1) return e == 1 ? o - e : (o - e) / (1 - e);
    return e == 0 ? 1 - o : ifFinite(1 - o / e);
}

double disagreementWeight(int32_t i, int32_t j) {
    // Widening i before the subtraction keeps the difference of two extreme 32-bit values from
    // overflowing.
    const auto d = static_cast<double>(int64_t{i} - j);
    return d * d;
}

std::optional<double> weightedSum(double s, double w, double c, int32_t k, int32_t mode) {
    if (!finite(s) || !finite(c)) return std::nullopt;
    if (mode == 1) return ifFinite(s + k * c);
    if (!finite(w)) return std::nullopt;
    return ifFinite(s + w * c);
}

std::optional<double> sum(double a, double b) {
    if (!finite(a) || !finite(b)) return std::nullopt;
    return ifFinite(a + b);
}

std::optional<double> quotient(double a, double b) {
    if (!finite(a) || !finite(b) || b == 0) return std::nullopt;
    return ifFinite(a / b);
}

}  // namespace base
