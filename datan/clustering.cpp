// Hierarchical clustering by the generic algorithm with nearest-neighbour lists
// (Müllner, "Modern hierarchical, agglomerative clustering algorithms", 2011), adapted
// to the scan order of the plain O(n^3) search: each cluster keeps its nearest
// neighbour among the clusters of smaller node number. Merging removes two clusters
// and appends the new one last, so no other pair's dissimilarity changes and only the
// clusters whose neighbour was merged look again. The merges, their order and their
// heights are those of the plain search, ties included; the work is O(n^2) in practice
// and the memory one triangle of doubles.
#include "clustering.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "cells.h"
#include "contingency.h"
#include "loaders.h"
#include "memory_budget.h"
#include "state.h"

namespace datan {
namespace {

using core::Matrix;

// Order of the search: a dissimilarity that is not a number sorts after every other.
double key(double d) { return std::isnan(d) ? std::numeric_limits<double>::infinity() : d; }

class Triangle {
public:
    explicit Triangle(std::size_t n) : d_(n * (n - 1) / 2) {}
    double& at(std::size_t i, std::size_t j) {
        if (i > j) std::swap(i, j);
        return d_[j * (j - 1) / 2 + i];
    }
    // The walks below read one row of the triangle at scattered places: asking for the
    // cells a few steps ahead keeps several memory reads in flight.
    void prefetch(std::size_t i, std::size_t j) const {
        if (i > j) std::swap(i, j);
        __builtin_prefetch(d_.data() + j * (j - 1) / 2 + i);
    }

private:
    std::vector<double> d_;
};

constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
constexpr int kAhead = 48;

}  // namespace

Criterion criterionFor(int32_t code) {
    switch (code) {
        case 1: return Criterion::single;
        case 2: return Criterion::complete;
        case 3: return Criterion::average;
        default: return Criterion::ward;
    }
}

double updatedDissimilarity(Criterion how, double dac, double dbc, double ma, double mb, double mc, double h) {
    switch (how) {
        case Criterion::single: return std::min(dac, dbc);
        case Criterion::complete: return std::max(dac, dbc);
        case Criterion::average: return (ma * dac + mb * dbc) / (ma + mb);
        case Criterion::ward: break;
    }
    return ((mc + ma) * dac + (mc + mb) * dbc - mc * h) / (mc + ma + mb);
}

std::optional<ClusteringResults> agglomerate(const Matrix& x, std::span<const double> m, Criterion how) {
    const auto n = static_cast<std::size_t>(x.rows);
    if (n == 0 || m.size() != n) return std::nullopt;
    const uint64_t cells = static_cast<uint64_t>(n) * (static_cast<uint64_t>(n) - 1) / 2;
    if (!doublesFit(cells)) return std::nullopt;
    std::optional<Triangle> tri;
    try {
        tri.emplace(n);
    } catch (const std::bad_alloc&) {
        return std::nullopt;
    }
    ClusteringResults out;
    out.merges.reserve(n - 1);
    out.heights.reserve(n - 1);
    // Rows of x, contiguous, for the first dissimilarities.
    const auto d = static_cast<std::size_t>(x.cols);
    std::vector<double> rows(n * d);
    for (std::size_t c = 0; c < d; ++c)
        for (std::size_t i = 0; i < n; ++i) rows[i * d + c] = x(static_cast<int32_t>(i), static_cast<int32_t>(c));
    for (std::size_t j = 1; j < n; ++j)
        for (std::size_t i = 0; i < j; ++i) {
            double s = 0;
            for (std::size_t c = 0; c < d; ++c) {
                const double e = rows[i * d + c] - rows[j * d + c];
                s += e * e;
            }
            const double sum = m[i] + m[j];
            tri->at(i, j) = sum == 0 ? 0.0 : m[i] * m[j] / sum * s;
        }
    rows = {};

    // Slots 0 ... n - 1 hold the clusters; the merged cluster takes the slot of its
    // first member. The active slots form a list in node order.
    std::vector<int32_t> node(n);
    std::vector<double> mass(m.begin(), m.end());
    std::vector<std::size_t> prev(n), next(n), nn(n, kNone);
    std::vector<double> nd(n, 0.0);
    std::vector<uint8_t> active(n, 1);
    for (std::size_t i = 0; i < n; ++i) {
        node[i] = static_cast<int32_t>(i);
        prev[i] = i == 0 ? kNone : i - 1;
        next[i] = i + 1 == n ? kNone : i + 1;
    }
    std::size_t head = 0, tail = n - 1;
    // Nearest neighbour of y among the clusters before it; lowerBound ends the scan
    // early, since no remaining pair can be closer than it was before a merge.
    auto findNeighbour = [&](std::size_t y, double lowerBound) {
        nn[y] = kNone;
        std::size_t ahead = head;
        for (int step = 0; step < kAhead && ahead != y; ++step) ahead = next[ahead];
        for (std::size_t xs = head; xs != y; xs = next[xs]) {
            if (ahead != y) {
                tri->prefetch(ahead, y);
                ahead = next[ahead];
            }
            const double v = key(tri->at(xs, y));
            if (nn[y] == kNone || v < nd[y]) {
                nn[y] = xs;
                nd[y] = v;
                if (v <= lowerBound) return;
            }
        }
    };
    for (std::size_t y = 1; y < n; ++y) findNeighbour(y, -std::numeric_limits<double>::infinity());

    for (std::size_t merged = 0; merged + 2 < n; ++merged) {
        std::size_t b = kNone;
        for (std::size_t y = next[head]; y != kNone; y = next[y])
            if (b == kNone || nd[y] < nd[b]) b = y;
        const std::size_t a = nn[b];
        const double h = tri->at(a, b);
        out.merges.push_back({node[a], node[b], static_cast<int32_t>(n + merged), 0, 0});
        out.heights.push_back(h);
        // The merged cluster takes the higher of the two slots: the column of a slot
        // holds its dissimilarities to the lower slots contiguously, and the update
        // below runs over the slots in order.
        const std::size_t keep = std::max(a, b);
        active[a] = active[b] = 0;
        // The new dissimilarities, and with them the merged cluster's nearest neighbour:
        // the smallest value, the smallest node number among equal ones.
        std::size_t best = kNone;
        double bestKey = 0;
        for (std::size_t c = 0; c < n; ++c) {
            if (const std::size_t ahead = c + kAhead; ahead < n && active[ahead] && ahead != a && ahead != b) {
                tri->prefetch(a, ahead);
                tri->prefetch(b, ahead);
            }
            if (!active[c]) continue;
            const double v =
                updatedDissimilarity(how, tri->at(a, c), tri->at(b, c), mass[a], mass[b], mass[c], h);
            tri->at(keep, c) = v;
            const double kv = key(v);
            if (best == kNone || kv < bestKey || (kv == bestKey && node[c] < node[best])) {
                best = c;
                bestKey = kv;
            }
        }
        auto unlink = [&](std::size_t s) {
            (prev[s] == kNone ? head : next[prev[s]]) = next[s];
            (next[s] == kNone ? tail : prev[next[s]]) = prev[s];
        };
        unlink(a);
        unlink(b);
        prev[keep] = tail;
        next[keep] = kNone;
        next[tail] = keep;
        tail = keep;
        active[keep] = 1;
        node[keep] = static_cast<int32_t>(n + merged);
        mass[keep] = mass[a] + mass[b];
        nn[keep] = best;
        nd[keep] = bestKey;
        for (std::size_t y = next[head]; y != keep; y = next[y])
            if (nn[y] == a || nn[y] == b) findNeighbour(y, nd[y]);
        nn[head] = kNone;
    }
    // The last two clusters: the later one is listed first.
    if (n >= 2) {
        const std::size_t first = next[head];
        out.merges.push_back({node[first], node[head], static_cast<int32_t>(2 * n - 2), 0, 0});
        out.heights.push_back(tri->at(head, first));
    }

    // Leaf order: from the root, the first member's subtree, then the second's.
    const std::size_t nodes = 2 * n - 1;
    out.parent.assign(nodes, -1);
    for (std::size_t k = 0; k < out.merges.size(); ++k) {
        out.parent[static_cast<std::size_t>(out.merges[k].first)] = static_cast<int32_t>(k);
        out.parent[static_cast<std::size_t>(out.merges[k].second)] = static_cast<int32_t>(k);
    }
    std::vector<int32_t> stack{static_cast<int32_t>(nodes - 1)};
    while (!stack.empty()) {
        const int32_t v = stack.back();
        stack.pop_back();
        if (static_cast<std::size_t>(v) < n) {
            out.leafOrder.push_back(v);
            continue;
        }
        const Merge& mg = out.merges[static_cast<std::size_t>(v) - n];
        stack.push_back(mg.second);
        stack.push_back(mg.first);
    }
    return out;
}

namespace {

bool store(std::optional<ClusteringResults>& r) {
    if (!r) return false;
    DatAnState& st = state();
    double sum = 0;
    for (double h : r->heights) sum += h;
    st.clustering = std::move(*r);
    st.slots.distanceSum = sum;
    return true;
}

}  // namespace

std::optional<double> clusterObservations(const double* obsWeights, int32_t p, int32_t source, int32_t criterion,
                                          int32_t standardise) {
    const int32_t n = column(0)->n;
    if (n <= 0 || !validWeights(obsWeights, n)) return std::nullopt;
    Matrix x;
    if (source == 1) {
        if (p <= 0 || p > columnCount()) return std::nullopt;
        x = Matrix(n, p);
        for (int32_t j = 0; j < p; ++j) {
            const Sample* s = column(j);
            if (s->n != n || s->entered.size() != static_cast<std::size_t>(n)) return std::nullopt;
            for (int32_t i = 0; i < n; ++i) {
                const double v = s->entered[static_cast<std::size_t>(i)];
                x(i, j) = standardise == 1 ? (v - s->mean) / s->sd : v;
            }
        }
    } else {
        x = state().slots.primaryCoords;
        if (x.rows != n) return std::nullopt;
    }
    std::optional<ClusteringResults> r =
        agglomerate(x, std::span(obsWeights, static_cast<std::size_t>(n)), criterionFor(criterion));
    if (!store(r)) return std::nullopt;
    return state().slots.distanceSum;
}

std::optional<double> clusterModalities(int32_t criterion, bool rows) {
    std::optional<Contingency> t = readContingency(0, -1);
    if (!t) return std::nullopt;
    Matrix x = rows ? rowProfiles(*t) : columnProfiles(*t);
    std::optional<ClusteringResults> r = agglomerate(x, rows ? t->r : t->c, criterionFor(criterion));
    if (!store(r)) return std::nullopt;
    state().correspondence.rowMasses = std::move(t->r);
    state().correspondence.columnMasses = std::move(t->c);
    return state().slots.distanceSum;
}

void layOutDendrogram(int32_t m) {
    ClusteringResults& c = state().clustering;
    const std::size_t count = std::min(static_cast<std::size_t>(std::max(m, 0)), c.merges.size());
    const std::size_t n = c.leafOrder.size();
    std::vector<double> leafX(n);
    for (std::size_t pos = 0; pos < n; ++pos) leafX[static_cast<std::size_t>(c.leafOrder[pos])] = static_cast<double>(pos + 1);
    auto xOf = [&](int32_t v) {
        const auto u = static_cast<std::size_t>(v);
        return u < n ? leafX[u] : c.merges[u - n].x;
    };
    std::vector<double> fx(count), fy(count), sx(count), sy(count);
    for (std::size_t k = 0; k < count; ++k) {
        Merge& mg = c.merges[k];
        fx[k] = xOf(mg.first);
        sx[k] = xOf(mg.second);
        fy[k] = sy[k] = c.heights[k];
        mg.x = (fx[k] + sx[k]) / 2;
        mg.y = c.heights[k];
    }
    c.firstX = std::move(fx);
    c.firstY = std::move(fy);
    c.secondX = std::move(sx);
    c.secondY = std::move(sy);
}

double mergeCoordinate(int32_t part, int32_t k) {
    const ClusteringResults& c = state().clustering;
    if (k < 0 || static_cast<std::size_t>(k) >= c.merges.size()) return 0.0;
    const Merge& mg = c.merges[static_cast<std::size_t>(k)];
    if (part == 1) return mg.x;
    if (part == 2) return mg.y;
    // The root has no parent: its own point ends its stem.
    const int32_t up = entry(c.parent, mg.node);
    const Merge& parent = up >= 0 ? c.merges[static_cast<std::size_t>(up)] : mg;
    return part == 3 ? parent.y : parent.x;
}

double memberCoordinate(int32_t member, int32_t part, int32_t k) {
    const ClusteringResults& c = state().clustering;
    if (member == 1) return entry(part == 1 ? c.firstX : c.firstY, k);
    return entry(part == 1 ? c.secondX : c.secondY, k);
}

namespace {
// The merge in which the item at position k of the leaf order joins a cluster.
const Merge* leafMerge(int32_t k) {
    const ClusteringResults& c = state().clustering;
    const int32_t item = entry(c.leafOrder, k);
    if (k < 0 || static_cast<std::size_t>(k) >= c.leafOrder.size()) return nullptr;
    const int32_t up = entry(c.parent, item);
    return up >= 0 ? &c.merges[static_cast<std::size_t>(up)] : nullptr;
}
}  // namespace

double leafMergeX(int32_t k) {
    const Merge* mg = leafMerge(k);
    return mg != nullptr ? mg->x : 0.0;
}

double leafMergeHeight(int32_t k) {
    const ClusteringResults& c = state().clustering;
    const Merge* mg = leafMerge(k);
    return mg != nullptr ? c.heights[static_cast<std::size_t>(mg - c.merges.data())] : 0.0;
}

int32_t mergeNode(int32_t k, int32_t part) {
    const ClusteringResults& c = state().clustering;
    if (k < 0 || static_cast<std::size_t>(k) >= c.merges.size()) return 0;
    const Merge& mg = c.merges[static_cast<std::size_t>(k)];
    return part == 1 ? mg.node : part == 2 ? mg.first : mg.second;
}

}  // namespace datan
