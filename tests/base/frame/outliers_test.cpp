// Box-plot fences, outliers and extremes against hand-worked series, and the record
// that the chain selectors and the sample cursor pick.
#include <cmath>

#include "../fixture.h"

namespace {

struct FenceCase {
    const char* name;
    std::vector<double> values;
    double c;
    int32_t mode;
    double upperWhisker, lowerWhisker;
    std::vector<double> outUp, outLo, extUp, extLo;  // in entry order
};

// Shown by name in test listings.
inline void PrintTo(const FenceCase& c, std::ostream* os) { *os << c.name; }

const double kMeanPlusSd = 10.9 + std::sqrt(980.1);  // 1 (nine times) and 100
const double kMeanMinusSd = 10.9 - std::sqrt(980.1);

const FenceCase kFences[] = {
    // q25 = 3.25, q75 = 7.75, D = 4.5: U1 = 14.5, U2 = 21.25, L1 = -3.5, L2 = -10.25.
    {"QuartileFences", {1, 2, 3, 4, 5, 6, 7, 8, 9, 100}, 1.5, 0, 9, 1, {}, {}, {100}, {}},
    // The fences coincide with the hinges: no outlier, every value beyond is extreme.
    {"ZeroCoefficient", {1, 2, 3, 4, 5, 6, 7, 8, 9, 100}, 0, 2, 7.75, 3.25, {}, {}, {8, 9, 100}, {1, 2, 3}},
    // n = 8: q25 = 3, q75 = 7, D = 4, U1 = 13: a value on the inner fence is the whisker end.
    {"ValueOnTheInnerFence", {13, 1, 2, 3, 4, 5, 6, 7}, 1.5, 0, 13, 1, {}, {}, {}, {}},
    // q25 = 3, q75 = 7, U2 = 19, L2 = -9: values on the outer fences are outliers; no
    // value lies between the upper hinge and U1, so the upper whisker is the hinge.
    {"ValuesOnTheOuterFences", {19, 2, 3, 4, -9, 5, 6, 7}, 1.5, 0, 7, 2, {19}, {-9}, {}, {}},
    // n = 12: q25 = 4, q75 = 10, c = 1: U1 = 16, U2 = 22; 19 and 17 are kept as entered.
    {"OutliersInEntryOrder", {5, 19, 1, 2, 3, 4, 17, 6, 7, 8, 9, 10}, 1, 0, 10, 1, {19, 17}, {}, {}, {}},
    {"LowerSideMirrorsTheUpper", {-5, -19, -1, -2, -3, -4, -17, -6, -7, -8, -9, -10}, 1, 0, -1, -10, {}, {-19, -17},
     {}, {}},
    // mode 1, c = 0.5: mean 10.9, sd 31.31, U1 = 73.5, U2 = 104.8; no value lies
    // between the hinges and the inner fences, so the whiskers end at mean +- sd.
    {"MeanAndSdFences", {1, 1, 1, 1, 100, 1, 1, 1, 1, 1}, 0.5, 1, kMeanPlusSd, kMeanMinusSd, {100}, {}, {}, {}},
};

}  // namespace

class Fences : public BaseTest, public ::testing::WithParamInterface<FenceCase> {};

TEST_P(Fences, ClassifyEveryValueAndEndTheWhiskers) {
    const FenceCase& c = GetParam();
    load(c.values);
    EXPECT_NEAR(RetMaxOutUp(c.c, 0, c.mode, 1), c.upperWhisker, 1e-12);
    EXPECT_NEAR(RetMinOutLo(c.c, 0, c.mode, 1), c.lowerWhisker, 1e-12);
    EXPECT_EQ(RetNExtUp(c.c, 0, c.mode, 1), static_cast<int32_t>(c.extUp.size()));
    EXPECT_EQ(RetNExtLo(c.c, 0, c.mode, 1), static_cast<int32_t>(c.extLo.size()));
    ASSERT_EQ(RetNOutUp(0, 1), static_cast<int32_t>(c.outUp.size()));
    ASSERT_EQ(RetNOutLo(0, 1), static_cast<int32_t>(c.outLo.size()));
    for (int32_t j = 0; j < static_cast<int32_t>(c.outUp.size()); ++j) EXPECT_EQ(RettOutUp(0, j, 1), c.outUp[j]);
    for (int32_t j = 0; j < static_cast<int32_t>(c.outLo.size()); ++j) EXPECT_EQ(RettOutLo(0, j, 1), c.outLo[j]);
    for (int32_t j = 0; j < static_cast<int32_t>(c.extUp.size()); ++j) EXPECT_EQ(RettExtUp(0, j, 1), c.extUp[j]);
    for (int32_t j = 0; j < static_cast<int32_t>(c.extLo.size()); ++j) EXPECT_EQ(RettExtLo(0, j, 1), c.extLo[j]);
}

INSTANTIATE_TEST_SUITE_P(HandWorked, Fences, ::testing::ValuesIn(kFences), CaseName());

namespace {

// Records whose classification tells which one was worked on: record r holds 1 ... 8
// and r + 100, so that with quartile fences and c = 1.5 its single upper extreme is r + 100.
core::Sample tagged(int r) {
    std::vector<double> v{1, 2, 3, 4, 5, 6, 7, 8, 100.0 + r};
    core::Sample s;
    core::computeStatistics(s, v);
    return s;
}

// The extreme of the record that set and i reach. The reading call starts again from
// where the computing one left the cursor: through a chain head it repeats i, from
// the cursor it stays on the record with i = 0.
double extremeOf(int32_t set, int32_t i) {
    if (RetNExtUp(1.5, i, 0, set) != 1) return -1;
    return set >= 1 && set <= 3 ? RettExtUp(i, 0, set) : RettExtUp(0, 0, set);
}

}  // namespace

class Selection : public BaseTest {
protected:
    void SetUp() override {
        BaseTest::SetUp();
        auto& st = base::state();
        st.samples.records = {tagged(0), tagged(1), tagged(2), tagged(3)};
        st.factor1.records = {tagged(10), tagged(11), tagged(12)};
        st.factor2.records = {tagged(20), tagged(21)};
    }
    static base::SampleChainId cursorChain() { return base::state().sampleCursorChain; }
    static std::size_t cursorIn(base::SampleChainId id) { return base::state().sampleChain(id).cursor; }
};

using base::SampleChainId;

TEST_F(Selection, EachChainSelectorStartsAtItsHeadAndLeavesTheCursorOnTheRecordReached) {
    const struct {
        int32_t set, i;
        double extreme;
        SampleChainId chain;
        std::size_t position;
    } walks[] = {
        {1, 2, 102, SampleChainId::samples, 2}, {1, -3, 100, SampleChainId::samples, 0},
        {2, 1, 111, SampleChainId::factor1, 1}, {2, 2, 112, SampleChainId::factor1, 2},
        {3, 0, 120, SampleChainId::factor2, 0}, {3, 1, 121, SampleChainId::factor2, 1},
    };
    for (const auto& w : walks) {
        EXPECT_EQ(extremeOf(w.set, w.i), w.extreme) << "set " << w.set << ", i " << w.i;
        EXPECT_EQ(cursorChain(), w.chain);
        EXPECT_EQ(cursorIn(w.chain), w.position);
    }
}

TEST_F(Selection, AnyOtherSetStartsFromTheRecordUnderTheCursor) {
    RetM(1);
    EXPECT_EQ(extremeOf(4, 1), 102) << "one link on from sample 1";
    EXPECT_EQ(cursorIn(SampleChainId::samples), 2u);
    EXPECT_EQ(extremeOf(0, 1), 103);
    EXPECT_EQ(extremeOf(-1, 0), 103) << "i = 0 works on the record under the cursor";
    RetM(3);
    EXPECT_EQ(extremeOf(99, 0), 103);

    extremeOf(2, 1);
    EXPECT_EQ(extremeOf(4, 1), 112) << "the cursor walks on along the factor 1 chain";
    EXPECT_EQ(cursorChain(), SampleChainId::factor1);
    RetM(0);
    EXPECT_EQ(cursorChain(), SampleChainId::samples) << "an accessor brings the cursor back to the sample chain";
    EXPECT_EQ(extremeOf(4, 0), 100);
    extremeOf(3, 1);
    load({1, 2, 3}, 1);
    EXPECT_EQ(cursorChain(), SampleChainId::samples) << "a loader puts the cursor on the head of the sample chain";
    EXPECT_EQ(cursorIn(SampleChainId::samples), 0u);
}

TEST_F(Selection, AWalkPastItsChainIsRefusedAndTheCursorStays) {
    extremeOf(2, 1);
    EXPECT_EQ(RetNExtUp(1.5, 2, 0, 3), 0) << "factor 2 has two records";
    EXPECT_EQ(RettExtUp(2, 0, 3), 0);
    EXPECT_EQ(RetMaxOutUp(1.5, 2, 0, 4), 0) << "two links from factor 1 record 1";
    EXPECT_EQ(RetNOutUp(INT32_MAX, 4), 0);
    EXPECT_EQ(cursorChain(), SampleChainId::factor1);
    EXPECT_EQ(cursorIn(SampleChainId::factor1), 1u);
    // A rebuilt chain shorter than the cursor's position leaves nothing under it.
    base::state().factor1.records.resize(1);
    EXPECT_EQ(RetNExtUp(1.5, 0, 0, 4), 0);
    EXPECT_EQ(RetNOutLo(0, 4), 0);
    EXPECT_EQ(extremeOf(2, 0), 110);
}

using Outliers = BaseTest;

TEST_F(Outliers, AClassificationWithoutOutliersZeroesTheCountAndReadingIsRefused) {
    load({5, 19, 1, 2, 3, 4, 17, 6, 7, 8, 9, 10});
    RetMaxOutUp(1, 0, 0, 1);
    ASSERT_EQ(RetNOutUp(0, 1), 2);
    EXPECT_EQ(RetMaxOutUp(3, 0, 0, 1), 19) << "U1 = 28: 19 is now the whisker end";
    EXPECT_EQ(RetNOutUp(0, 1), 0);
    EXPECT_EQ(RettOutUp(0, 0, 1), 0);
    RetMaxOutUp(1, 0, 0, 1);
    EXPECT_EQ(RettOutUp(0, 1, 1), 17);
}

TEST_F(Outliers, AFullSheetColumnInOnePass) {
    std::vector<double> v(static_cast<std::size_t>(base::kSheetRows));
    for (std::size_t k = 0; k < v.size(); ++k) v[k] = static_cast<double>(k % 1000);
    v[10] = 5000;  // q25 = 249.75, q75 = 749.25 whatever the two far values: U2 = 2747.25
    v[20] = -3000;
    load(v);
    EXPECT_EQ(RetNExtUp(1.5, 0, 0, 1), 1);
    EXPECT_EQ(RetNExtLo(1.5, 0, 0, 1), 1);
    EXPECT_EQ(RettExtLo(0, 0, 1), -3000);
    EXPECT_EQ(RetMaxOutUp(1.5, 0, 0, 1), 999);
    EXPECT_EQ(RetNOutUp(0, 1), 0);
}

namespace {

// Every refused call changes nothing, the cursor included, and answers 0.
const RefusedCall<double> kRefused[] = {
    {"RetMaxOutUp with a NaN coefficient", [] { return RetMaxOutUp(kNan, 0, 0, 1); }},
    {"RetMinOutLo with an infinite coefficient", [] { return RetMinOutLo(-kInf, 0, 1, 1); }},
    {"RetNExtUp with a NaN coefficient", [] { return static_cast<double>(RetNExtUp(kNan, 0, 0, 4)); }},
    {"RetNExtLo with an infinite coefficient", [] { return static_cast<double>(RetNExtLo(kInf, 0, 0, 1)); }},
    {"RetMaxOutUp past the chain", [] { return RetMaxOutUp(1.5, 2, 0, 1); }},
    {"RetMinOutLo past the chain from the cursor", [] { return RetMinOutLo(1.5, 1, 0, 7); }},
    {"RetNExtUp on the empty factor chain", [] { return static_cast<double>(RetNExtUp(1.5, 0, 0, 2)); }},
    {"RetNExtLo past the factor chain", [] { return static_cast<double>(RetNExtLo(1.5, 1, 0, 3)); }},
    {"RetNOutUp past the chain", [] { return static_cast<double>(RetNOutUp(5, 1)); }},
    {"RetNOutLo past the factor chain", [] { return static_cast<double>(RetNOutLo(1, 2)); }},
    {"RettOutUp at the stored count", [] { return RettOutUp(0, 1, 1); }},
    {"RettOutUp behind a count of zero", [] { return RettOutUp(1, 0, 1); }},
    {"RettOutUp at a negative position", [] { return RettOutUp(0, -1, 1); }},
    {"RettOutLo with nothing stored", [] { return RettOutLo(0, 0, 1); }},
    {"RettExtUp with nothing stored", [] { return RettExtUp(0, 0, 1); }},
    {"RettExtLo past the chain", [] { return RettExtLo(3, 0, 1); }},
    {"RettExtLo far past the stored count", [] { return RettExtLo(0, INT32_MAX, 4); }},
};

}  // namespace

class RefusedOutlierCall : public BaseTest, public ::testing::WithParamInterface<RefusedCall<double>> {};

TEST_P(RefusedOutlierCall, ChangesNothingAndAnswersZero) {
    load({19, 2, 3, 4, 5, 6, 7, 8});
    load({5, 19, 1, 2, 3, 4, 17, 6, 7, 8, 9, 10}, 1);
    RetMaxOutUp(1.5, 0, 0, 1);  // sample 0: one upper outlier, 19
    RetMaxOutUp(1, 1, 0, 1);    // sample 1: two upper outliers,
    RetMaxOutUp(3, 1, 0, 1);    // then none: the array stays, its count is 0
    const base::BaseState before = base::state();
    EXPECT_EQ(GetParam().call(), 0);
    EXPECT_TRUE(base::state() == before);
}

INSTANTIATE_TEST_SUITE_P(OutsideTheLimits, RefusedOutlierCall, ::testing::ValuesIn(kRefused), CaseName());
