// Outliers and extremes against Tukey's inner and outer fences, built on the
// quartiles or on mean +- sd, and the whisker ends of the box plot. One linear pass
// over the values in entry order for each side and class.
#include "outliers.h"

#include <algorithm>
#include <cmath>
#include <new>
#include <utility>
#include <vector>

#include "loaders.h"

namespace base {
namespace {

// The fences of one side, oriented so that "beyond" means "greater": the lower side
// is the upper side of the negated values. Negation is exact and rounding is
// symmetric, so every comparison answers as it would on the values themselves.
struct Fences {
    double sign;  // +1 on the upper side, -1 on the lower side
    double hinge;
    double inner;
    double outer;
};

Fences fencesOf(const Sample& s, Side side, FenceRule rule) {
    const bool moments = rule.mode == 1;
    const double upper = moments ? s.mean + s.sd : s.q75;
    const double lower = moments ? s.mean - s.sd : s.q25;
    const double spread = upper - lower;
    const double sign = side == Side::upper ? 1.0 : -1.0;
    const double hinge = sign * (side == Side::upper ? upper : lower);
    return {sign, hinge, hinge + rule.c * spread, hinge + 2 * rule.c * spread};
}

// The record of a computing call, or null when the call is refused.
Sample* recordToClassify(const SamplePlace& place, FenceRule rule) {
    if (place.record == nullptr || !place.record->holdsSeries() || !std::isfinite(rule.c)) return nullptr;
    return place.record;
}

// The values of s that pass `keep`, in entry order. Counted first, so that the array
// a record keeps is no larger than its content. Throws std::bad_alloc.
template <typename Keep>
std::vector<double> valuesWhere(const Sample& s, const Fences& f, Keep keep) {
    auto kept = [&](double x) { return keep(f.sign * x); };
    std::vector<double> found;
    found.reserve(static_cast<std::size_t>(std::count_if(s.entered.begin(), s.entered.end(), kept)));
    for (double x : s.entered)
        if (kept(x)) found.push_back(x);
    return found;
}

// A classification replaces the count; an empty one leaves the array as it was, and
// the count alone says how much of it is valid.
void store(std::vector<double>&& found, int32_t& count, std::vector<double>& array) {
    count = static_cast<int32_t>(found.size());
    if (!found.empty()) array = std::move(found);
}

std::optional<SamplePlace> placeToRead(int32_t set, int32_t i) {
    const SamplePlace place = findBySelector(set, i);
    if (place.record == nullptr) return std::nullopt;
    return place;
}

std::optional<double> storedAt(const SamplePlace& place, int32_t count, const std::vector<double>& array, int32_t j) {
    if (j < 0 || j >= count || static_cast<std::size_t>(j) >= array.size()) return std::nullopt;
    state().placeSampleCursor(place.chain, place.position);
    return array[static_cast<std::size_t>(j)];
}

// The selected record with its fences and the values of one class, or nothing when
// the call is refused (no record, no values, a coefficient that is not finite).
struct Classified {
    SamplePlace place;
    Fences fences;
    std::vector<double> found;
};

template <typename InClass>
std::optional<Classified> classified(Side side, FenceRule rule, int32_t set, int32_t i, InClass inClass) {
    const SamplePlace place = findBySelector(set, i);
    Sample* s = recordToClassify(place, rule);
    if (s == nullptr) return std::nullopt;
    Classified c{place, fencesOf(*s, side, rule), {}};
    c.found = valuesWhere(*s, c.fences, [&](double y) { return inClass(c.fences, y); });
    return c;
}

}  // namespace

std::optional<double> classifyOutliers(Side side, FenceRule rule, int32_t set, int32_t i) {
    auto c = classified(side, rule, set, i, [](const Fences& f, double y) { return f.inner < y && y <= f.outer; });
    if (!c) return std::nullopt;
    Sample* s = c->place.record;
    double whisker = c->fences.hinge;
    for (double x : s->entered) {
        const double y = c->fences.sign * x;
        if (whisker < y && y <= c->fences.inner) whisker = y;
    }
    if (side == Side::upper)
        store(std::move(c->found), s->nOutUp, s->outUp);
    else
        store(std::move(c->found), s->nOutLo, s->outLo);
    state().placeSampleCursor(c->place.chain, c->place.position);
    return c->fences.sign * whisker;
}

std::optional<int32_t> classifyExtremes(Side side, FenceRule rule, int32_t set, int32_t i) {
    auto c = classified(side, rule, set, i, [](const Fences& f, double y) { return y > f.outer; });
    if (!c) return std::nullopt;
    Sample* s = c->place.record;
    int32_t& count = side == Side::upper ? s->nExtUp : s->nExtLo;
    store(std::move(c->found), count, side == Side::upper ? s->extUp : s->extLo);
    state().placeSampleCursor(c->place.chain, c->place.position);
    return count;
}

std::optional<int32_t> outlierCount(Side side, int32_t set, int32_t i) {
    const auto place = placeToRead(set, i);
    if (!place) return std::nullopt;
    state().placeSampleCursor(place->chain, place->position);
    return side == Side::upper ? place->record->nOutUp : place->record->nOutLo;
}

std::optional<double> outlierAt(Side side, int32_t set, int32_t i, int32_t j) {
    const auto place = placeToRead(set, i);
    if (!place) return std::nullopt;
    const Sample& s = *place->record;
    return side == Side::upper ? storedAt(*place, s.nOutUp, s.outUp, j) : storedAt(*place, s.nOutLo, s.outLo, j);
}

std::optional<double> extremeAt(Side side, int32_t set, int32_t i, int32_t j) {
    const auto place = placeToRead(set, i);
    if (!place) return std::nullopt;
    const Sample& s = *place->record;
    return side == Side::upper ? storedAt(*place, s.nExtUp, s.extUp, j) : storedAt(*place, s.nExtLo, s.extLo, j);
}

}  // namespace base
