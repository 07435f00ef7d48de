// Position-based loaders, label slots, the counting exports and refused calls.
#include <cstring>
#include <string>

#include "fixture.h"

namespace {

// Loading at an existing position replaces that record and cuts the chain behind it, except at
// position 0.
TEST_F(MedTest, PositionReplacesRecordAndDropsTheRest) {
    // Sample k holds k and k + 1, so its maximum names the record: Med_RetMax(1) gives 2 while
    // sample 1 is untouched.
    for (int32_t k = 0; k < 5; ++k) loadValues({double(k), double(k) + 1}, k);
    EXPECT_EQ(med::state().samples.records.size(), 5u);
    EXPECT_EQ(loadValues({7, 8, 9}, 2), 3);
    // Samples 0 and 1 stay, 2 is new, and 3 and 4 are gone.
    EXPECT_EQ(med::state().samples.records.size(), 3u);
    EXPECT_EQ(Med_RetMax(2), 9.0);
    EXPECT_EQ(Med_RetMax(1), 2.0);
    // Position 0 re-initialises the head and keeps the records linked after it.
    EXPECT_EQ(loadValues({4, 5}, 0), 2);
    EXPECT_EQ(med::state().samples.records.size(), 3u);
    EXPECT_EQ(Med_RetMax(0), 5.0);
    // A negative position reads the head, unlike one past the chain, which is refused.
    EXPECT_EQ(Med_RetMax(-3), 5.0);
}

TEST_F(MedTest, SampleStatisticsFollowTheSharedRules) {
    loadValues({3, 1, 2, 5, 4}, 0);
    loadValues({10, 20, 30, 40, 50, 60, 70}, 1);
    EXPECT_EQ(Med_RetMax(0), 5.0);
    EXPECT_EQ(Med_RetK(0), 4);      // n < 6
    EXPECT_EQ(Med_RetPas(0), 1.0);  // (5 - 1) / 4
    EXPECT_EQ(Med_RetK(1), 4);      // 5 log10 7 = 4.23
    // (70 - 10) / 4 = 15, with the 4 classes of the line above.
    EXPECT_EQ(Med_RetPas(1), 15.0);
    // The accessors move the cursor; sample 1 was the last one read.
    EXPECT_EQ(med::state().samples.cursor, 1u);
}

TEST_F(MedTest, LabelsAreCutTo49BytesAndComparedExactly) {
    const std::string longLabel(80, 'x');
    loadLabels({longLabel, "Malade", "malade", "Malade"}, 0);
    loadList({"Malade", std::string(49, 'x')}, 0);
    EXPECT_EQ(std::strlen(med::state().tables.records[0].labels[0].data()), 49u);
    // Subjects 1 and 3 match; "malade" differs in case and is not counted.
    EXPECT_EQ(Med_Insp(0, 0), 2);
    EXPECT_EQ(Med_Insp(0, 1), 1);  // the cut label equals 49 x
    EXPECT_EQ(Med_RetND("Malade", 0), 2);
    // The label passed in still has 80 bytes, yet it matches the stored label of 49.
    EXPECT_EQ(Med_RetND(longLabel.c_str(), 0), 1);
}

TEST_F(MedTest, CrossedAndThresholdCounts) {
    // Status (table 0) and test category (table 1); values of the test in sample 0.
    loadLabels({"M", "M", "S", "S", "M", "S"}, 0);
    loadLabels({"+", "-", "+", "-", "+", "-"}, 1);
    loadList({"M", "S"}, 0);
    loadList({"+", "-"}, 1);
    loadValues({5, 1, 4, 2, 3, 3}, 0);
    // Subjects 0 and 4 are both "M" and "+". Each subject is matched across the two tables by its
    // position.
    EXPECT_EQ(Med_DenBin(0, 0), 2);
    EXPECT_EQ(Med_DenBin(0, 1), 1);
    EXPECT_EQ(Med_DenBin(1, 0), 1);
    EXPECT_EQ(Med_DenBin(1, 1), 2);
    // M subjects have 5, 1, 3; S subjects 4, 2, 3.
    EXPECT_EQ(Med_DenSe(0, 0, 3, 1, 0, 0), 2);   // v >= 3
    EXPECT_EQ(Med_DenSe(0, 1, 3, 0, 0, 0), 1);   // v > 3
    EXPECT_EQ(Med_DenSe(1, 0, 3, 0, 0, 0), 2);   // v <= 3
    EXPECT_EQ(Med_DenSe(1, 1, 3, 1, 0, 0), 1);   // v < 3
    EXPECT_EQ(Med_DenSe(1, 2, 3, 1, 0, 0), 0);   // unknown strictness counts nothing
    // Paired: sample 1 reads table 2 and list 2.
    loadValues({1, 2, 3, 4, 5, 6}, 1);
    loadLabels({"S", "S", "S", "M", "M", "M"}, 2);
    loadList({"M", "S"}, 2);
    // The last argument selects the paired reading. The "M" subjects of table 2 are the last
    // three, with values 4, 5 and 6, so all 3 reach the threshold.
    EXPECT_EQ(Med_DenSe(0, 0, 4, 1, 1, 1), 3);
    // The same sample now takes its labels from table 1: "+" marks the subjects with 1, 3 and 5,
    // and only 5 reaches 4.
    EXPECT_EQ(Med_DenSe(0, 0, 4, 1, 1, 0), 1);   // unpaired: "+" of table 1 with v >= 4
}

// Each call outside the host's limits answers 0 and leaves the whole state as it was.
struct RefusedCase {
    const char* name;
    // A plain function pointer, so the lambdas may capture nothing. Calls without a result return
    // a literal 0.0; for those only the comparison of states can fail.
    double (*call)();
};

// Makes GoogleTest print the case name in its messages instead of the bytes of the struct.
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

// The positions are chosen against the state that the test body loads: one sample, one table and
// one list, all at 0. Position 1 would therefore still be a legal append, so the infinity case is
// refused for its value, whereas position 5 lies beyond the end of the chain.
const RefusedCase kRefused[] = {
    {"sample with a NaN", [] { const double v[] = {1, kNan}; int32_t f; return double(Med_InitData(v, 2, 0, &f)); }},
    {"sample with infinity", [] { const double v[] = {kInf}; int32_t f; return double(Med_InitData(v, 1, 1, &f)); }},
    {"sample past the chain", [] { const double v[] = {1}; int32_t f; return double(Med_InitData(v, 1, 5, &f)); }},
    {"negative position", [] { const double v[] = {1}; int32_t f; return double(Med_InitData(v, 1, -1, &f)); }},
    {"null values", [] { int32_t f; return double(Med_InitData(nullptr, 3, 0, &f)); }},
    {"empty table", [] { int32_t f; return double(Med_InitDataQ(0, 2, 0, &f)); }},
    {"table past the sheet", [] { int32_t f; return double(Med_InitDataQ(1048577, 2, 0, &f)); }},
    {"label slot past the table", [] { Med_InitTabQ("x", 9, 0); return 0.0; }},
    {"label of a missing table", [] { Med_InitTabQ("x", 0, 7); return 0.0; }},
    {"modality of a missing list", [] { return double(Med_Insp(0, 5)); }},
    {"accessor past the chain", [] { return Med_RetMax(9); }},
    {"threshold count of a missing sample", [] { return double(Med_DenSe(0, 0, 1, 0, 4, 0)); }},
    {"huge paired index", [] { return double(Med_DenSe(0, 0, 1, 0, 2000000000, 1)); }},
    {"class frequencies without arrays", [] { return double(Med_ClEffROC(nullptr, nullptr, nullptr)); }},
    {"area of test 2", [] { const double p[] = {0, 1}; Med_AUCROCNum(p, p, 2, 2); return 0.0; }},
    {"points with a NaN", [] { const double p[] = {0, kNan}; Med_AUCROCNum(p, p, 2, 0); return 0.0; }},
    {"equal areas to tell apart", [] { return double(Med_CalNCompROC(0.8, 0.8, 1.96, 0.84)); }},
    {"interval count of a NaN", [] { return double(Med_RetNPal(kNan, 10)); }},
    {"interval count of a huge time", [] { return double(Med_RetNPal(1e300, 10)); }},
    {"zero width", [] { return double(Med_RetNPal(100, 0)); }},
    {"actuarial table of a missing group", [] { Med_ClSurAct("D", 10, 2, 5, 3); return 0.0; }},
    {"actuarial table of no interval", [] { Med_ClSurAct("D", 10, 2, 0, 0); return 0.0; }},
    {"Kaplan-Meier with negative rows", [] { Med_ClSurKap("D", -1, 0); return 0.0; }},
    {"durations without end dates", [] { double d[3]; Med_TrDur(d, 1); return 0.0; }},
    {"change of unit to infinity", [] { return double(Med_AccDur(0, 2147483647)); }},
    {"distinct times of no group", [] { return double(Med_ClNDTLR(0)); }},
    {"merge of missing tables", [] { Med_ClLgRkKap("D", "D", 3, 1, 1, 0); return 0.0; }},
    {"actuarial step past the arrays", [] { return Med_ClLgRkAct(1, 50, 1, 1); }},
    {"one group", [] { Med_InitMatHet(1); return 0.0; }},
    {"too many groups", [] { Med_InitMatHet(65); return 0.0; }},
    {"several-group statistic without its matrix", [] { return Med_ClKapHet(3, 2); }},
};

class Refused : public MedTest, public ::testing::WithParamInterface<RefusedCase> {};

// Each case runs as its own test after a fresh reset, so an earlier refused call cannot affect a
// later one.
TEST_P(Refused, ChangesNothingAndAnswersZero) {
    // The large values serve the change of unit: 1e300 times 2147483647 is about 2e309, beyond the
    // largest double. Three values also match the three labels loaded next.
    loadValues({1e300, 1e300, 2}, 0);
    loadLabels({"D", "C", "D"}, 0);
    loadList({"D", "C"}, 0);
    // Stores real indices first, so that a refused call which cleared or recomputed them would
    // show in the comparison.
    Med_RetSeSp(40, 10, 20, 30, 1);
    // Must be a copy taken before the call; a reference would compare the state with itself.
    const med::MedState before = med::state();
    EXPECT_EQ(GetParam().call(), 0.0);
    EXPECT_TRUE(med::state() == before);
}

// CaseName supplies the test names from the cases, so a new entry in kRefused needs no other
// change here.
INSTANTIATE_TEST_SUITE_P(OutsideTheLimits, Refused, ::testing::ValuesIn(kRefused), CaseName());

}  // namespace
