// Hierarchical clustering: the worked example under the four criteria, hclust, and the
// nearest-neighbour search re-derived merge by merge by the plain O(n^3) scan.
#include <cmath>
#include <random>

#include "clustering.h"
#include "fixture.h"

namespace {

// Checks the clustering against worked numbers, R's results and a slow reference. The exported
// calls keep their data and results in shared library state, so tests that use them start from a
// reset, load columns, cluster, and only then read heights, knots and coordinates back.
// plainAgglomeration bypasses that state: it takes a matrix and masses directly, and its merges
// and heights must equal those of datan::agglomerate exactly. The refusal tests compare snapshots
// of the state taken around calls that must change nothing.
struct CriterionCase {
    const char* name;
    int32_t code;
    // Heights in merge order, one fewer than the four items. For the average criterion, 0 and 1
    // join at 0.5, the pair is (4.5 + 2) / 2 = 3.25 from 3, and the trio is (24.5 + 18 + 8) / 3 =
    // 101 / 6 from 7.
    std::vector<double> heights;
};

// Values 0, 1, 3, 7, unit weights: delta is half the squared difference.
const CriterionCase kCriteria[] = {
    {"single", 1, {0.5, 2, 8}},
    {"complete", 2, {0.5, 4.5, 24.5}},
    {"average", 3, {0.5, 3.25, 101.0 / 6}},
    {"Ward", 4, {0.5, 25.0 / 6, 289.0 / 12}},
};

// The plain search: the smallest dissimilarity in the scan order b = 1, 2, ...,
// a = 0 ... b - 1, a strictly smaller value replacing the best; the merged cluster
// appended last.
datan::ClusteringResults plainAgglomeration(const core::Matrix& x, const std::vector<double>& m, datan::Criterion how) {
    // node indexes d and stays fixed for a cluster's life, while its position in the list shifts
    // as others are erased; the two must not be mixed up.
    struct Cluster {
        int32_t node;
        double mass;
    };
    const auto n = static_cast<std::size_t>(x.rows);
    std::vector<Cluster> list;
    std::vector<std::vector<double>> d(n, std::vector<double>(n, 0.0));
    for (std::size_t i = 0; i < n; ++i) list.push_back({static_cast<int32_t>(i), m[i]});
    for (std::size_t i = 0; i < n; ++i)
        for (std::size_t j = 0; j < n; ++j) {
            double s = 0;
            for (int32_t c = 0; c < x.cols; ++c) {
                const double e = x(static_cast<int32_t>(i), c) - x(static_cast<int32_t>(j), c);
                s += e * e;
            }
            // Two zero masses would give 0 / 0, so their dissimilarity is set to 0. With unit
            // masses the factor is 1 / 2.
            d[i][j] = m[i] + m[j] == 0 ? 0 : m[i] * m[j] / (m[i] + m[j]) * s;
        }
    // d is indexed by node: grow it for the merged nodes.
    d.resize(2 * n - 1, std::vector<double>(2 * n - 1, 0.0));
    // The resize above gives full length only to the new rows; the first n still hold n entries.
    // Four items need 7 nodes: 0 to 3 for the items, 4 to 6 for the merges.
    for (auto& row : d) row.resize(2 * n - 1, 0.0);
    datan::ClusteringResults out;
    int32_t next = static_cast<int32_t>(n);
    // Stops at two clusters because the last merge is recorded differently below. With n = 2 the
    // loop never runs; n must be at least 2, since the final step reads list[1].
    while (list.size() > 2) {
        std::size_t ba = 0, bb = 1;
        double best = d[static_cast<std::size_t>(list[0].node)][static_cast<std::size_t>(list[1].node)];
        for (std::size_t b = 1; b < list.size(); ++b)
            for (std::size_t a = 0; a < b; ++a) {
                const double v = d[static_cast<std::size_t>(list[a].node)][static_cast<std::size_t>(list[b].node)];
                // Strict comparison keeps the first of several equal pairs in scan order. With <=
                // the last would win and tied data would merge in another order.
                if (v < best) {
                    best = v;
                    ba = a;
                    bb = b;
                }
            }
        // Copied, not referenced: both entries are erased from the list before their masses are
        // summed.
        const Cluster ca = list[ba], cb = list[bb];
        out.merges.push_back({ca.node, cb.node, next, 0, 0});
        out.heights.push_back(best);
        for (const Cluster& c : list) {
            if (c.node == ca.node || c.node == cb.node) continue;
            // best is the dissimilarity between the two clusters being merged. The update rule is
            // the library's own, so a comparison with this scan tests the search and its order;
            // the formulas get their separate numbers from the worked example.
            const double v = datan::updatedDissimilarity(how, d[static_cast<std::size_t>(ca.node)][static_cast<std::size_t>(c.node)],
                                                         d[static_cast<std::size_t>(cb.node)][static_cast<std::size_t>(c.node)],
                                                         ca.mass, cb.mass, c.mass, best);
            // Both halves are filled because the update above reads d[ca.node][c.node] with either
            // node the larger.
            d[static_cast<std::size_t>(next)][static_cast<std::size_t>(c.node)] = v;
            d[static_cast<std::size_t>(c.node)][static_cast<std::size_t>(next)] = v;
        }
        // bb goes first: it is greater than ba, so erasing ba first would shift the entry at bb.
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(bb));
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(ba));
        list.push_back({next, ca.mass + cb.mass});
        ++next;
    }
    // The newest cluster is at the end of the list and is named first here, the reverse of the
    // loop's order. For the four worked items this gives (5, 3) making node 6; for two items it
    // gives (1, 0).
    out.merges.push_back({list[1].node, list[0].node, next, 0, 0});
    out.heights.push_back(d[static_cast<std::size_t>(list[0].node)][static_cast<std::size_t>(list[1].node)]);
    return out;
}

}  // namespace

class Criteria : public ::testing::TestWithParam<CriterionCase> {
protected:
    void SetUp() override { datan::resetState(); }
};

TEST_P(Criteria, WorkedExample) {
    const double v[] = {0, 1, 3, 7};
    const double w[] = {1, 1, 1, 1};
    int32_t flag = 0;
    AD_InitData(v, 4, 0, &flag);
    const double sum = AD_ClCAH(w, w, 1, 1, GetParam().code, 0);
    const auto& h = GetParam().heights;
    EXPECT_NEAR(sum, h[0] + h[1] + h[2], 1e-13);
    for (int32_t k = 0; k < 3; ++k) EXPECT_NEAR(AD_RetDis(k), h[static_cast<std::size_t>(k)], 1e-13);
    // Each row is the new node, then its two parts. After 0 and 1 form node 4 the list is 2, 3, 4,
    // so the next merge names 2 before 4.
    const int32_t knots[3][3] = {{4, 0, 1}, {5, 2, 4}, {6, 5, 3}};
    for (int32_t k = 0; k < 3; ++k)
        for (int32_t part = 1; part <= 3; ++part) EXPECT_EQ(AD_RetKnot(k, part), knots[k][part - 1]) << k << part;
    // Expanding node 6 from the left gives 5 and 3, then 2 and 4, then 0 and 1: the leaves read 2,
    // 0, 1, 3.
    const int32_t leaves[] = {2, 0, 1, 3};
    for (int32_t k = 0; k < 4; ++k) EXPECT_EQ(AD_RetXDen(k), leaves[k]);
    // Leaves stand at 1 to 4 in that order and a node midway between its parts: node 4 at (2 + 3)
    // / 2 = 2.5, node 5 at (1 + 2.5) / 2 = 1.75, node 6 at (1.75 + 4) / 2 = 2.875.
    AD_ClCoo(3);
    EXPECT_EQ(AD_RetCoo(1, 0), 2.5);
    EXPECT_EQ(AD_RetCoo(1, 1), 1.75);
    EXPECT_EQ(AD_RetCoo(1, 2), 2.875);
    EXPECT_EQ(AD_RetCoo(3, 0), h[1]);  // node 4's parent is merge 1
    EXPECT_EQ(AD_RetCoo(4, 0), 1.75);
    EXPECT_EQ(AD_RetCoo2(1, 1, 1), 1.0);  // item 2 at x = 1
    EXPECT_EQ(AD_RetCoo2(2, 2, 1), h[1]);
    EXPECT_NEAR(AD_RetDisDen(0), h[1], 1e-13);
    EXPECT_EQ(AD_RetCoo3(0), 1.75);
}

INSTANTIATE_TEST_SUITE_P(Four, Criteria, ::testing::ValuesIn(kCriteria), CaseName());

// R: x <- USArrests[1:12, ]; h <- hclust(dist(x)^2 / 2, "ward.D"); h$height.
TEST_F(DatAnTest, WardMatchesHclust) {
    const std::vector<std::vector<double>> x = {
        {13.2, 10, 8.1, 8.8, 9, 7.9, 3.3, 5.9, 15.4, 17.4, 5.3, 2.6},
        {236, 263, 294, 190, 276, 204, 110, 238, 335, 211, 46, 120},
        {58, 48, 80, 50, 91, 78, 77, 72, 80, 60, 83, 54},
        {21.2, 44.5, 31, 19.5, 40.6, 38.7, 11.1, 15.8, 31.9, 25.8, 20.2, 14.2}};
    loadColumns(&AD_InitData, x);
    const std::vector<double> w(12, 1.0);
    AD_ClCAH(w.data(), w.data(), 4, 1, 4, 0);
    const double heights[] = {141.225, 268.985, 314.83, 319.55, 563.09, 1094.135,
                              1728.255, 2925.875, 3419.85, 13291.4161111111, 56544.4072222222};
    // The tolerance is relative because the heights run from about 141 to 56544.
    for (int32_t k = 0; k < 11; ++k) EXPECT_NEAR(AD_RetDis(k), heights[k], 1e-9 * heights[k]) << k;
}

// The nearest-neighbour search gives the plain scan's merges, in its order, with the
// same heights bit for bit: on random data, on rounded data full of ties, on equal
// items, and with unequal masses.
TEST(ClusteringSearch, ReproducesThePlainScan) {
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> u(0, 1);
    for (int trial = 0; trial < 24; ++trial) {
        const int32_t n = 2 + trial * 3;
        // Kind cycles by 3 and the masses by 2, so six consecutive trials cover every pairing of
        // data and masses. Sizes run from 2 to 71.
        const int kind = trial % 3;
        core::Matrix x(n, 2);
        std::vector<double> m(static_cast<std::size_t>(n));
        for (int32_t i = 0; i < n; ++i) {
            // Rounding leaves at most 16 distinct points, hence many ties; the constant kind makes
            // every starting dissimilarity 0, so only the scan order decides the merges.
            for (int32_t c = 0; c < 2; ++c) x(i, c) = kind == 0 ? u(gen) : kind == 1 ? std::round(u(gen) * 3) : 1.0;
            m[static_cast<std::size_t>(i)] = trial % 2 == 0 ? 1.0 : 1 + std::round(u(gen) * 2);
        }
        for (const auto how : {datan::Criterion::single, datan::Criterion::complete, datan::Criterion::average,
                               datan::Criterion::ward}) {
            const auto fast = datan::agglomerate(x, m, how);
            ASSERT_TRUE(fast.has_value());
            const datan::ClusteringResults plain = plainAgglomeration(x, m, how);
            EXPECT_EQ(fast->merges, plain.merges) << "trial " << trial;
            // Exact equality on doubles is meant: a different order of operations in the update
            // could already change the last bits.
            EXPECT_EQ(fast->heights, plain.heights) << "trial " << trial;
        }
    }
}

TEST_F(DatAnTest, ClusteringOfModalitiesAndRefusals) {
    loadColumns(&AD_InitDataAFC, {{10, 20, 5}, {30, 40, 5}});
    const double sum = AD_ClCAH2(0, 4, 1);
    EXPECT_GT(sum, 0);
    EXPECT_NEAR(AD_RetMAFC(0), 40.0 / 110, 1e-15);
    EXPECT_NEAR(AD_RetPAFC(0), 35.0 / 110, 1e-15);
    // Copied after the successful clustering, so a refused call that cleared or overwrote those
    // results would show.
    const datan::DatAnState before = datan::state();
    const double negative[] = {1, -1, 1};
    EXPECT_EQ(AD_ClCAH(negative, negative, 2, 1, 4, 0), 0.0);
    EXPECT_EQ(AD_ClCAH(negative, nullptr, 2, 1, 4, 0), 0.0);
    EXPECT_EQ(AD_ClCAH(negative, negative, 2, 2, 4, 0), 0.0);  // no coordinates from an analysis
    EXPECT_TRUE(datan::state() == before);
}

// A full sheet column would need a triangle of 5.5e11 dissimilarities: the call is
// refused, returns 0 and leaves the previous clustering in place.
TEST_F(DatAnTest, ClusteringRefusesATriangleThatCannotBeAllocated) {
    const double v[] = {0, 1, 3, 7};
    const double w4[] = {1, 1, 1, 1};
    int32_t flag = 0;
    AD_InitData(v, 4, 0, &flag);
    ASSERT_EQ(AD_ClCAH(w4, w4, 1, 1, 4, 0), 28.75);
    const std::vector<double> big(static_cast<std::size_t>(datan::kSheetRows), 1.0);
    AD_InitData(big.data(), datan::kSheetRows, 0, &flag);
    // Taken after the load, which itself changes the state; only the refused clustering lies
    // between the two snapshots.
    const datan::DatAnState before = datan::state();
    EXPECT_EQ(AD_ClCAH(big.data(), big.data(), 1, 1, 4, 0), 0.0);
    EXPECT_TRUE(datan::state() == before);
    // The third height still belongs to the four-item run, although the column it came from has
    // been replaced.
    EXPECT_EQ(AD_RetDis(2), 289.0 / 12);
}
