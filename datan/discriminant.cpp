// Discriminant analysis. The axes are the eigenvectors of B T^-1, found through the
// symmetric problem of a Cholesky factor of T (see eigen.h).
#include "discriminant.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "cells.h"
#include "eigen.h"
#include "loaders.h"
#include "memory_budget.h"
#include "matrix_ops.h"
#include "state.h"
#include "statistics.h"

namespace datan {
namespace {

// Group of each of the first n observations: the first group label equal to its own
// label byte for byte, or -1.
std::optional<std::vector<int32_t>> groupsOf(int32_t n, int32_t k) {
    const DatAnState& st = state();
    const LabelTable& table = st.tables.head();
    const LabelTable& list = st.modalityLists.head();
    // Both tables must cover the ranges the loops index without further checks: n observation
    // labels and k group labels. An analysis without groups is refused here too.
    if (k <= 0 || table.nObs < n || table.labels.size() < static_cast<std::size_t>(n) ||
        list.labels.size() < static_cast<std::size_t>(k))
        return std::nullopt;
    std::vector<int32_t> group(static_cast<std::size_t>(n), -1);
    for (int32_t i = 0; i < n; ++i)
        for (int32_t g = 0; g < k; ++g)
            if (std::strcmp(table.labels[static_cast<std::size_t>(i)].data(), list.labels[static_cast<std::size_t>(g)].data()) ==
                0) {
                group[static_cast<std::size_t>(i)] = g;
                // Stopping at the first match settles duplicate group labels: with the list A, B,
                // A the observations labelled A go to group 0, and group 2 stays empty.
                break;
            }
    return group;
}

}  // namespace

// Works in stages: group assignment, means, the covariances W, B and T, the eigenpairs of B T^-1,
// then coordinates and the member index. A refusal (nullopt) returns before any result block is
// written, so the results of an earlier analysis survive it. The distances are only allocated
// here; squaredDistance fills them cell by cell on request.
std::optional<int32_t> analyseDiscriminant(int32_t p) {
    DatAnState& st = state();
    const int32_t n = column(0)->n;
    const int32_t k = st.modalityLists.head().m;
    // The size check comes ahead of the large allocations. For n = 1000, p = 5 and k = 3 it asks
    // for 1000 * (3 + 20) = 23000 doubles.
    if (n <= 0 || p <= 0 || p > columnCount() || !doublesFit(static_cast<uint64_t>(n) * static_cast<uint64_t>(k + 4 * p)))
        return std::nullopt;
    const auto up = static_cast<std::size_t>(p);
    std::vector<const Sample*> records(up);
    for (int32_t j = 0; j < p; ++j) {
        const Sample* s = column(j);
        // The loops below read n values from each record through raw offsets, so a record of
        // another length has to be refused here.
        if (s->n != n || s->entered.size() != static_cast<std::size_t>(n)) return std::nullopt;
        records[static_cast<std::size_t>(j)] = s;
    }
    std::optional<std::vector<int32_t>> group = groupsOf(n, k);
    if (!group) return std::nullopt;
    const double dn = n;
    std::vector<double> count(static_cast<std::size_t>(k), 0.0);
    for (int32_t g : *group)
        if (g >= 0) count[static_cast<std::size_t>(g)] += 1;
    // Group means M (an empty group's are 0) and overall means.
    Matrix means(k, p);
    std::vector<double> overall(up, 0.0);
    for (int32_t j = 0; j < p; ++j) {
        const std::vector<double>& col = records[static_cast<std::size_t>(j)]->entered;
        for (int32_t i = 0; i < n; ++i) {
            // The overall mean takes in observations of no group as well, while the group sums
            // skip them; the divisors differ accordingly, n here and the group's own count below.
            overall[static_cast<std::size_t>(j)] += col[static_cast<std::size_t>(i)];
            const int32_t g = (*group)[static_cast<std::size_t>(i)];
            if (g >= 0) means(g, j) += col[static_cast<std::size_t>(i)];
        }
        overall[static_cast<std::size_t>(j)] /= dn;
        for (int32_t g = 0; g < k; ++g)
            means(g, j) = count[static_cast<std::size_t>(g)] > 0 ? means(g, j) / count[static_cast<std::size_t>(g)] : 0.0;
    }
    // W from the deviations from the group means, T from those from the overall means,
    // B from the group means weighted by N_g. One pass by blocks of rows forms the
    // deviations and sums their products, each entry as gram sums it over two columns;
    // only the deviations from the overall means are kept, for the coordinates.
    SpareStorage& spare = st.spare;
    Matrix centred = spare.matrix(n, p);
    GramAccumulator withinSums(p), totalSums(p);
    constexpr int32_t kBlock = 128;
    std::vector<double> within(up * kBlock);
    // With n = 300 the blocks hold 128, 128 and 44 rows. Only the last can be shorter, and rows
    // carries its length to both accumulators.
    for (int32_t r0 = 0; r0 < n; r0 += kBlock) {
        const int32_t rows = std::min(kBlock, n - r0);
        for (int32_t j = 0; j < p; ++j) {
            const double* in = records[static_cast<std::size_t>(j)]->entered.data() + r0;
            const int32_t* g = group->data() + r0;
            // The two targets are laid out differently: within is scratch reused by each block,
            // with columns kBlock apart, while centred is the full matrix, with columns n apart
            // and written from row r0. The strides passed to add must match.
            double* wc = within.data() + static_cast<std::size_t>(j) * kBlock;
            double* tc = centred.column(j).data() + r0;
            const double mean = overall[static_cast<std::size_t>(j)];
            for (int32_t i = 0; i < rows; ++i) {
                wc[i] = g[i] >= 0 ? in[i] - means(g[i], j) : in[i];
                tc[i] = in[i] - mean;
            }
        }
        withinSums.add(within.data(), kBlock, rows);
        totalSums.add(centred.data.data() + r0, static_cast<std::size_t>(n), rows);
    }
    Matrix w = withinSums.result(), t = totalSums.result(), b(p, p);
    // Sums the upper triangle of B and mirrors it afterwards. An empty group has count 0, so its
    // placeholder mean of 0 adds nothing. For one variable with counts 2 and 2, means 1 and 3 and
    // overall mean 2, the sum is 2 * 1 + 2 * 1 = 4, and 1 after the division by n = 4.
    for (int32_t g = 0; g < k; ++g)
        for (int32_t c = 0; c < p; ++c)
            for (int32_t r = 0; r <= c; ++r)
                b(r, c) += count[static_cast<std::size_t>(g)] * (means(g, r) - overall[static_cast<std::size_t>(r)]) *
                           (means(g, c) - overall[static_cast<std::size_t>(c)]);
    for (int32_t c = 0; c < p; ++c)
        for (int32_t r = 0; r <= c; ++r) b(c, r) = b(r, c);
    // The divisor is n, not n - 1, for the three matrices alike; the inverses must be taken after
    // this scaling.
    for (Matrix* m : {&w, &t, &b})
        for (double& v : m->data) v /= dn;
    // A singular W does not stop the analysis, since the axes need just T^-1. Its inverse is then
    // empty, and squaredDistance refuses because the row count differs from p.
    Matrix wInv = core::invert(w);
    Matrix tInv = core::invert(t);
    std::optional<EigenPairs> e;
    if (!tInv.empty()) e = discriminantEigen(b, t, tInv);
    if (!e) {
        // T singular (or not positive definite to rounding): the matrices stay for the
        // host's message and nothing after them is computed.
        st.discriminant.within = std::move(w);
        st.discriminant.between = std::move(b);
        st.discriminant.total = std::move(t);
        st.discriminant.withinInverse = std::move(wInv);
        return ZTK_SINGULAR_MATRIX;
    }
    // The smaller of p and k - 1: p = 4 with k = 3 gives 2 axes, p = 2 with k = 5 also gives 2,
    // and a single group gives none.
    const int32_t q = p < k ? p : k - 1;
    Matrix u(p, q);
    // The first q columns are kept in the solver's order: pairs of isolated variables come first,
    // and the decreasing order holds among the remaining ones.
    for (int32_t c = 0; c < q; ++c)
        for (int32_t r = 0; r < p; ++r) u(r, c) = e->vectors(r, c);
    Matrix obs = spare.matrix(n, q);
    // Observation coordinates are the centred data times T^-1 u. Forming the small p x q product
    // first leaves a single pass over the n rows.
    multiplyInto(centred, core::multiply(tInv, u), obs);
    Matrix vars = u;
    for (int32_t c = 0; c < q; ++c) {
        // Rounding can leave an eigenvalue slightly below 0; clamping keeps the square root from
        // giving NaN.
        const double root = std::sqrt(std::max(e->values[static_cast<std::size_t>(c)], 0.0));
        for (double& v : vars.column(c)) v *= root;
    }
    Matrix bary(k, q);
    for (int32_t c = 0; c < q; ++c) {
        for (int32_t i = 0; i < n; ++i) {
            const int32_t g = (*group)[static_cast<std::size_t>(i)];
            if (g >= 0) bary(g, c) += obs(i, c);
        }
        for (int32_t g = 0; g < k; ++g)
            bary(g, c) = count[static_cast<std::size_t>(g)] > 0 ? bary(g, c) / count[static_cast<std::size_t>(g)] : 0.0;
    }
    Matrix distances(n, k);
    // Counting sort of the observations by group. Groups 1, 0, 1, -1 with k = 2 give the offsets
    // 0, 1, 3 and the members 1, 0, 2; the ungrouped observation 3 is left out.
    std::vector<std::size_t> first(static_cast<std::size_t>(k) + 1, 0);
    for (int32_t g : *group)
        if (g >= 0) ++first[static_cast<std::size_t>(g) + 1];
    for (std::size_t g = 1; g < first.size(); ++g) first[g] += first[g - 1];
    std::vector<int32_t> members(first.back());
    // The cursors are a copy because they advance as members are placed, while first has to keep
    // the group starts for groupStatistics.
    std::vector<std::size_t> next(first.begin(), first.end() - 1);
    for (int32_t i = 0; i < n; ++i) {
        const int32_t g = (*group)[static_cast<std::size_t>(i)];
        if (g >= 0) members[next[static_cast<std::size_t>(g)]++] = i;
    }

    st.discriminant.within = std::move(w);
    st.discriminant.between = std::move(b);
    st.discriminant.total = std::move(t);
    st.discriminant.withinInverse = std::move(wInv);
    st.discriminant.distances = std::move(distances);
    st.discriminant.group = std::move(*group);
    st.discriminant.members = std::move(members);
    st.discriminant.firstMember = std::move(first);
    st.discriminant.variables = p;
    // Holds p eigenvalues, although just q axes are stored beside them.
    st.slots.eigenValues = std::move(e->values);
    st.slots.workMatrix = std::move(u);
    spare.replace(st.slots.secondaryCoords, std::move(obs));
    spare.give(std::move(centred.data));
    st.slots.setPrimaryCoords(std::move(vars));
    st.pca.factorsFromInertia = false;
    st.slots.dualMatrix = std::move(bary);
    // The group means, which the descriptive statistics write again one by one: the
    // distances then also serve a host that asks for them first.
    st.slots.axisMatrix = std::move(means);
    return q;
}

// A which of 1 selects W and 2 selects B; any other value gives T.
double covarianceAt(int32_t j, int32_t l, int32_t which) {
    const DiscriminantResults& d = state().discriminant;
    return cell(which == 1 ? d.within : which == 2 ? d.between : d.total, j, l);
}

std::optional<int32_t> groupStatistics(double* out, int32_t j, int32_t g) {
    DatAnState& st = state();
    const DiscriminantResults& d = st.discriminant;
    Matrix& means = st.slots.axisMatrix;
    // The means sit in a slot outside the discriminant block, so their dimensions are checked
    // besides the variable count of the analysis.
    if (out == nullptr || j < 0 || j >= d.variables || g < 0 || g >= means.rows || j >= means.cols) return std::nullopt;
    const Sample* s = column(j);
    if (s == nullptr) return std::nullopt;
    std::vector<double> values;
    const auto g0 = static_cast<std::size_t>(g);
    // A column reloaded since the analysis no longer matches its observations.
    if (g0 + 1 >= d.firstMember.size() || s->entered.size() != d.group.size()) return std::nullopt;
    values.reserve(d.firstMember[g0 + 1] - d.firstMember[g0]);
    for (std::size_t m = d.firstMember[g0]; m < d.firstMember[g0 + 1]; ++m)
        values.push_back(s->entered[static_cast<std::size_t>(d.members[m])]);
    // An empty group returns 0 and leaves out untouched, so the caller must look at the count
    // before reading the six values.
    if (values.empty()) return 0;
    Sample stats;
    computeColumnStatistics(stats, values);
    const double result[6] = {stats.mean, stats.sd, stats.variance, stats.median, stats.q25, stats.q75};
    std::copy(std::begin(result), std::end(result), out);
    means(g, j) = stats.mean;
    return static_cast<int32_t>(values.size());
}

// Computes v' W^-1 v, where v is the observation minus the mean of group g, and stores it for
// membershipProbability. A supplementary distance goes into the same cell (i, g) as the active one
// and replaces it.
std::optional<double> squaredDistance(int32_t p, int32_t g, int32_t i, bool supplementary) {
    DatAnState& st = state();
    DiscriminantResults& d = st.discriminant;
    const Matrix& means = st.slots.axisMatrix;
    const Matrix& wInv = d.withinInverse;
    if (p != d.variables || wInv.rows != p || g < 0 || g >= d.distances.cols || i < 0 || i >= d.distances.rows ||
        means.rows != d.distances.cols || means.cols != p)
        return std::nullopt;
    // Supplementary variables are records p to 2p - 1, so at least 2p records are needed: p = 3 is
    // refused with 5 columns and accepted with 6.
    if (supplementary && p > columnCount() / 2) return std::nullopt;
    std::vector<double> v(static_cast<std::size_t>(p));
    for (int32_t j = 0; j < p; ++j) {
        const Sample* s = column(supplementary ? p + j : j);
        if (s == nullptr || static_cast<std::size_t>(i) >= s->entered.size()) return std::nullopt;
        v[static_cast<std::size_t>(j)] = s->entered[static_cast<std::size_t>(i)] - means(g, j);
    }
    double d2 = 0;
    for (int32_t c = 0; c < p; ++c)
        for (int32_t r = 0; r < p; ++r) d2 += v[static_cast<std::size_t>(r)] * wInv(r, c) * v[static_cast<std::size_t>(c)];
    d.distances(i, g) = d2;
    return d2;
}

// Reads the stored distances, so squaredDistance must have run for observation i and each of the k
// groups beforehand; a cell not yet computed still holds its initial value. Group sizes do not
// enter: the groups weigh equally.
double membershipProbability(int32_t g, int32_t i) {
    const Matrix& dist = state().discriminant.distances;
    const int32_t k = dist.cols;
    if (k <= 0 || g < 0 || g >= k || i < 0 || i >= dist.rows) return 0.0;
    // exp(-D^2 / 2) relative to the closest group: far from every group, the terms no
    // longer all underflow to 0.
    double smallest = std::numeric_limits<double>::infinity();
    for (int32_t h = 0; h < k; ++h)
        if (dist(i, h) < smallest) smallest = dist(i, h);
    // A NaN distance fails the comparison above, so a row without a finite distance leaves the
    // minimum at infinity and gives 0.
    if (!std::isfinite(smallest)) return 0.0;
    double sum = 0;
    // Distances 2000 and 2002 become 0 and 2, with terms 1 and 0.368 and probabilities 0.731 and
    // 0.269, where exp(-1000) itself would be 0. A NaN among the distances makes the sum NaN, and
    // the result is 0.
    for (int32_t h = 0; h < k; ++h) sum += std::exp(-(dist(i, h) - smallest) / 2);
    const double mine = std::exp(-(dist(i, g) - smallest) / 2);
    return sum > 0 && std::isfinite(sum) ? mine / sum : 0.0;
}

}  // namespace datan
