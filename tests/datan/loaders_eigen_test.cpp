// Loaders, the statistics rule of this library, and the symmetric solver.
#include <cmath>

#include <array>
#include <random>

#include "eigen.h"
#include "matrix_ops.h"
#include "fixture.h"
#include "loaders.h"

// Exercises the loading calls through the shared library state, and the matrix routines through
// their arguments alone. DatAnTest resets the state, a load with append 0 starts a chain and later
// loads extend it, and the tests then look into the state to see what was stored, cut or refused.
// The solver is held both to reference numbers and to the equations that define eigenvectors.
TEST_F(DatAnTest, OutFlagIsWrittenOnlyWhenAChainStarts) {
    const double v[] = {1, 2, 3};
    // 7 is a marker: a call that writes the flag turns it into 0, one that leaves it alone keeps
    // 7.
    int32_t flag = 7;
    EXPECT_EQ(AD_InitData(v, 3, 0, &flag), 3);
    EXPECT_EQ(flag, 0);
    flag = 7;
    EXPECT_EQ(AD_InitData(v, 2, 1, &flag), 2);
    EXPECT_EQ(flag, 7);
    EXPECT_EQ(AD_InitDataAFC(v, 2, 1, &flag), 3);  // the head's n
    EXPECT_EQ(flag, 7);
    EXPECT_EQ(AD_InitDataIS(v, 1, 0, 0), 1);
    // The four column loads, whichever loader they used, are counted together.
    EXPECT_EQ(datan::columnCount(), 4);
    // No table exists yet, but append is 1: the flag follows the argument, not whether the chain
    // was empty.
    EXPECT_EQ(AD_InitDataQ(4, 2, 1, &flag), 4);
    EXPECT_EQ(flag, 7);
}

// A reset drops the later columns and an append adds one; the arrays of the dropped
// columns are lent to the columns loaded after them, and each column must be the
// record a fresh load makes, whatever the lent array held (longer, shorter).
TEST_F(DatAnTest, AReloadedColumnIsTheRecordAFreshLoadMakes) {
    const std::vector<std::vector<double>> series = {
        std::vector<double>(5000, 2.5), {1, -0.0, 3}, {4, 8, 15, 16, 23, 42}, {7, -7}};
    int32_t flag;
    for (std::size_t k = 0; k < series.size(); ++k) {
        const auto& v = series[k];
        const auto n = static_cast<int32_t>(v.size());
        datan::resetState();
        AD_InitData(v.data(), n, 0, &flag);
        const datan::Sample fresh = datan::state().samples.head();
        for (const auto& other : series) AD_InitData(other.data(), static_cast<int32_t>(other.size()), 1, &flag);
        AD_InitData(series[(k + 1) % series.size()].data(), 1, 0, &flag);  // a reset: 1 column left
        EXPECT_EQ(datan::columnCount(), 1);
        AD_InitData(v.data(), n, 1, &flag);
        AD_InitData(v.data(), n, 0, &flag);
        AD_InitData(v.data(), n, 1, &flag);
        ASSERT_EQ(datan::columnCount(), 2);
        EXPECT_TRUE(datan::state().samples.records[0] == fresh) << k;
        EXPECT_TRUE(datan::state().samples.records[1] == fresh) << k;
    }
}

TEST_F(DatAnTest, ASingleValueHasAVarianceThatIsNotANumber) {
    const double v[] = {4};
    int32_t flag = 0;
    AD_InitData(v, 1, 0, &flag);
    // Tested with isnan because a NaN compares unequal even to itself, so EXPECT_EQ could not
    // pass.
    EXPECT_TRUE(std::isnan(datan::column(0)->variance));
    EXPECT_TRUE(std::isnan(datan::column(0)->sd));
    EXPECT_EQ(datan::column(0)->mean, 4);
}

TEST_F(DatAnTest, ModalityLabelsOfAnyOtherListGoToListOne) {
    AD_InitMod(2, 0);
    AD_InitMod(2, 1);
    // A third list is needed so that index 2 names one that exists; its label staying empty at the
    // end shows that "deux" really went to list 1.
    AD_InitMod(2, 1);
    AD_InitTabMod("deux", 0, 2);
    AD_InitTabMod("moins un", 1, -1);
    AD_InitTabMod("zero", 0, 0);
    const auto& lists = datan::state().modalityLists.records;
    EXPECT_STREQ(lists[1].labels[0].data(), "deux");
    EXPECT_STREQ(lists[1].labels[1].data(), "moins un");
    EXPECT_STREQ(lists[0].labels[0].data(), "zero");
    EXPECT_STREQ(lists[2].labels[0].data(), "");
}

TEST_F(DatAnTest, RefusedLoadsChangeNothing) {
    const double v[] = {1, 2, 3};
    const double bad[] = {1, NAN};
    int32_t flag = 0;
    AD_InitData(v, 3, 0, &flag);
    // The snapshot holds one good column, so both a stray append and an unwanted reset would be
    // noticed.
    const datan::DatAnState before = datan::state();
    EXPECT_EQ(AD_InitData(bad, 2, 1, &flag), 0);
    EXPECT_EQ(AD_InitData(v, 0, 1, &flag), 0);
    EXPECT_EQ(AD_InitData(nullptr, 3, 1, &flag), 0);
    EXPECT_EQ(AD_InitDataIS(v, -1, 0, 0), 0);
    EXPECT_EQ(AD_InitDataQ(0, 2, 1, &flag), 0);
    AD_InitTabQ("x", 0, 0);  // no table loaded: its head has no slot
    AD_InitTabMod("x", 5, 0);
    EXPECT_TRUE(datan::state() == before);
}

TEST_F(DatAnTest, LongLabelsAreCutTo49Bytes) {
    int32_t flag = 0;
    AD_InitDataQ(1, 1, 0, &flag);
    const std::string longLabel(80, 'a');
    AD_InitTabQ(longLabel.c_str(), 0, 0);
    // Reading the label as a C string also shows that a terminator follows the 49 kept bytes.
    EXPECT_EQ(std::string(datan::state().tables.head().labels[0].data()), std::string(49, 'a'));
}

namespace {

// Values are copied straight into the matrix storage, column after column, with no length check:
// the list must not exceed n * n values.
core::Matrix square(int32_t n, std::initializer_list<double> byColumns) {
    core::Matrix m(n, n);
    std::copy(byColumns.begin(), byColumns.end(), m.data.begin());
    return m;
}

struct EigenCase {
    const char* name;
    core::Matrix a;
    std::vector<double> values;
    std::vector<double> vectors;  // by columns, with the sign rule
};

}  // namespace

// No reset here: the solver is given its matrix and returns its pairs.
class SymmetricSolver : public ::testing::TestWithParam<EigenCase> {};

TEST_P(SymmetricSolver, MatchesTheReferenceToRounding) {
    const EigenCase& c = GetParam();
    const datan::EigenPairs e = datan::symmetricEigen(c.a);
    ASSERT_EQ(e.values.size(), c.values.size());
    // The relative part vanishes for an expected 0, so the 1e-15 keeps a margin there.
    for (std::size_t k = 0; k < c.values.size(); ++k) EXPECT_NEAR(e.values[k], c.values[k], 1e-12 * std::fabs(c.values[k]) + 1e-15);
    // Storage runs by columns: in the 3 x 3 case, i = 5 is component 2 of vector 1.
    for (std::size_t i = 0; i < c.vectors.size(); ++i) EXPECT_NEAR(e.vectors.data[i], c.vectors[i], 1e-10) << i;
    // A V = V D and V^T V = I.
    const auto n = c.a.rows;
    // These identities do not rest on the listed digits, so they can be held to tighter bounds
    // than the vectors above. In vv, r serves as a second vector index rather than a row.
    for (int32_t k = 0; k < n; ++k)
        for (int32_t r = 0; r < n; ++r) {
            double av = 0, vv = 0;
            for (int32_t j = 0; j < n; ++j) {
                av += c.a(r, j) * e.vectors(j, k);
                vv += e.vectors(j, r) * e.vectors(j, k);
            }
            EXPECT_NEAR(av, e.values[static_cast<std::size_t>(k)] * e.vectors(r, k), 1e-13);
            EXPECT_NEAR(vv, r == k ? 1.0 : 0.0, 1e-14);
        }
}

// The order is by decreasing value; eigenvector k has a positive k-th component.
const EigenCase kEigenCases[] = {
    {"diagonal 2 1", square(2, {2, 0, 0, 1}), {2, 1}, {1, 0, 0, 1}},
    {"diagonal 1 3 listed 3 first", square(2, {1, 0, 0, 3}), {3, 1}, {0, 1, 1, 0}},
    {"negative eigenvalue", square(2, {-2, 0, 0, 1}), {1, -2}, {0, 1, 1, 0}},
    // R: eigen(matrix(c(4,1,2, 1,3,0, 2,0,5), 3)), columns 1 and 3 negated by the sign rule.
    {"R 3 x 3",
     square(3, {4, 1, 2, 1, 3, 0, 2, 0, 5}),
     {6.66907908828229, 3.47602360291814, 1.85489730879958},
     {0.631178968776483, 0.172026536792908, 0.756320024865991, 0.374361954783070, 0.786435698751379,
      -0.491296263511568, -0.679313061986337, 0.593233311917383, 0.431981482758554}},
    // Rank 1: the zero eigenvalues are exactly 0 and their vectors complete the basis.
    {"repeated zero", square(2, {1, 1, 1, 1}), {2, 0}, {M_SQRT1_2, M_SQRT1_2, -M_SQRT1_2, M_SQRT1_2}},
};

INSTANTIATE_TEST_SUITE_P(Cases, SymmetricSolver, ::testing::ValuesIn(kEigenCases), CaseName());

// The blocked product adds the same products in the same order as the kit's.
TEST(MatrixOps, BlockedProductEqualsTheKitsBitForBit) {
    std::mt19937 gen(5);
    std::normal_distribution<double> normal;
    // Long, wide, single-element and square shapes, so that different dimensions are the large
    // one.
    for (const auto& [r, m, c] : {std::array<int32_t, 3>{1300, 7, 5}, {3, 700, 4}, {1, 1, 1}, {600, 600, 2}}) {
        core::Matrix a(r, m), b(m, c);
        for (double& v : a.data) v = normal(gen);
        for (double& v : b.data) v = normal(gen);
        // Left empty on purpose: multiplyInto has to give it its size.
        core::Matrix out;
        datan::multiplyInto(a, b, out);
        // Floating-point sums depend on their order, so exact equality fails if blocking reorders
        // the additions in a way that alters rounding.
        EXPECT_TRUE(out == core::multiply(a, b)) << r << " x " << m << " x " << c;
    }
}
