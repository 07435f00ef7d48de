// Every export under arbitrary arguments and calling orders: random sequences of calls
// on small tables must neither crash nor read or write out of bounds (the sanitizer
// build checks the accesses); a refused call leaves the state as it found it, an
// analysis after any sequence finds what it finds from a fresh load, and a host running
// thousands of analyses stays flat.
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <optional>
#include <random>

#include "../footprint.h"
#include "fixture.h"
#include "state.h"

namespace {

// Arguments drawn around the interesting edges: negative, 0, small, one past a size,
// and huge.
int32_t anyIndex(std::mt19937& gen) {
    // 0, 1 and 2 stand twice among these sixteen entries, so each is drawn twice as often as any
    // other value.
    static const int32_t edges[] = {-1, 0, 0, 1, 1, 2, 2, 3, 4, 5, 7, 12, 13, 1000, INT32_MAX, INT32_MIN};
    return edges[std::uniform_int_distribution<std::size_t>(0, std::size(edges) - 1)(gen)];
}

// One call drawn at random. For a loader given values, whose answer tells (0 when it
// refuses them), whether it refused; nothing for the other calls, whose 0 is also an
// answer (no factor) or means nothing.
int lastCall = -1;  // the case of the last call, for the message of a failure

std::optional<bool> randomCall(std::mt19937& gen, std::vector<double>& buffer, int32_t& flag) {
    auto i = [&] { return anyIndex(gen); };
    const double* data = buffer.data();
    const int32_t n = std::uniform_int_distribution<int32_t>(0, 12)(gen);
    const char* label = std::uniform_int_distribution<int>(0, 1)(gen) ? "A" : "B";
    double out[6];
    const int which = std::uniform_int_distribution<int>(0, 50)(gen);
    lastCall = which;
    switch (which) {
        case 0: return AD_InitData(data, n, i(), &flag) == 0 && n > 0;
        case 1: return AD_InitDataAFD(data, n, i(), &flag) == 0 && n > 0;
        case 2: return AD_InitDataAFC(data, n, i(), &flag) == 0 && n > 0;
        case 3: return AD_InitDataIS(data, n, i(), i()) == 0 && n > 0;
        case 4: return AD_InitDataQ(n, i(), i(), &flag) == 0 && n > 0;
        case 5: return AD_InitDataQAFD(n, i(), i(), &flag) == 0 && n > 0;
        case 6: AD_InitTabQ(label, i(), i()); return std::nullopt;  // its answer means nothing
        case 7: AD_InitMod(i(), i()); return std::nullopt;  // its answer means nothing
        case 8: AD_InitTabMod(label, i(), i()); return std::nullopt;  // its answer means nothing
        case 9: AD_ClVPVP(i(), i()); return std::nullopt;  // its answer means nothing
        case 10: AD_RetVP1(i()); return std::nullopt;
        case 11: AD_RetVP3(i()); return std::nullopt;
        case 12: AD_RetVPAFC(i()); return std::nullopt;
        case 13: AD_RetVP2(i(), i()); return std::nullopt;
        case 14: AD_Liber(); return std::nullopt;
        case 15: AD_ClMCM(data, data, i()); return std::nullopt;  // its answer means nothing
        case 16: AD_RetMCM(i(), i()); return std::nullopt;
        case 17: AD_ClFI(i(), i(), i()); return std::nullopt;  // its answer means nothing
        case 18: AD_RetF(i(), i(), i()); return std::nullopt;
        case 19: AD_CTR(data, i() & 15, i(), i()); return std::nullopt;  // the host's weights cover its elements
        case 20: AD_QLT(i(), i(), i(), i()); return std::nullopt;
        case 21: AD_DIS(i(), i(), i(), i()); return std::nullopt;
        case 22: AD_ITI(buffer[3]); return std::nullopt;
        case 23: AD_ClISC(i()); return std::nullopt;
        case 24: AD_RetIS(i(), i()); return std::nullopt;
        case 25: AD_ClVSC(i(), i()); return std::nullopt;  // its answer means nothing
        case 26: AD_RetVS(i(), i()); return std::nullopt;
        case 27: AD_ClAFC(); return std::nullopt;  // 0 is also the factors of a table of one row or column
        case 28: AD_RetMAFC(i()); return std::nullopt;
        case 29: AD_RetPAFC(i()); return std::nullopt;
        case 30: AD_ClVCS(i(), i()); return std::nullopt;  // its answer means nothing
        case 31: AD_ClVLS(i(), i(), i()); return std::nullopt;  // its answer means nothing
        case 32: AD_RetAFCS(i(), i(), i()); return std::nullopt;
        case 33: AD_RetCorFV(i(), i()); return std::nullopt;
        case 34: AD_ClCAH(data, data, i(), i(), i(), i()); return std::nullopt;
        case 35: AD_ClCAH2(i(), i(), i()); return std::nullopt;
        case 36: AD_RetDis(i()); return std::nullopt;
        case 37: AD_RetKnot(i(), i()); return std::nullopt;
        case 38: AD_RetXDen(i()); return std::nullopt;
        case 39: AD_RetDisDen(i()); return std::nullopt;
        case 40: AD_ClCoo(i()); return std::nullopt;  // its answer means nothing
        case 41: AD_RetCoo(i(), i()); return std::nullopt;
        case 42: AD_RetCoo2(i(), i(), i()); return std::nullopt;
        case 43: AD_RetCoo3(i()); return std::nullopt;
        case 44: AD_ClAFD(i()); return std::nullopt;  // 0 is also the axes of a single group
        case 45: AD_RetVP4(i(), i()); return std::nullopt;
        case 46: AD_RetBary(i(), i()); return std::nullopt;
        case 47: AD_RetCoV(i(), i(), i()); return std::nullopt;
        case 48: AD_StatDescAFD(out, i(), i()); return std::nullopt;
        case 49: AD_CalDisBary(i(), i(), i(), i()); return std::nullopt;
        default: AD_CalProBa(i(), i()); return std::nullopt;
    }
}

// One of each analysis on small tables, as a host runs them one after another.
void oneRound(int round) {
    std::vector<std::vector<double>> x(3, std::vector<double>(40));
    // Modulo 97 the factor 7919 is a step of 62, so column 0 of round 0 starts 0, 62, 27. As 97 is
    // prime, the 40 values of a column are all distinct. The round shifts them, and the data recur
    // every 97 rounds.
    for (std::size_t j = 0; j < 3; ++j)
        for (std::size_t i = 0; i < 40; ++i) x[j][i] = static_cast<double>((i * 7919 + j * 31 + static_cast<std::size_t>(round)) % 97);
    int32_t flag;
    for (std::size_t j = 0; j < 3; ++j) AD_InitData(x[j].data(), 40, j == 0 ? 0 : 1, &flag);
    const std::vector<double> w(40, 1.0);
    AD_ClMCM(w.data(), w.data(), 3);
    AD_ClVPVP(3, 1);
    AD_ClFI(3, 3, 40);
    AD_ClCAH(w.data(), w.data(), 3, 2, 4, 0);
    AD_ClCoo(39);
    for (std::size_t j = 0; j < 3; ++j) AD_InitDataAFC(x[j].data(), 40, j == 0 ? 0 : 1, &flag);
    AD_ClAFC();
    AD_ClCAH2(0, 1, 0);
    for (std::size_t j = 0; j < 3; ++j) AD_InitDataAFD(x[j].data(), 40, j == 0 ? 0 : 1, &flag);
    AD_InitDataQAFD(40, 2, 0, &flag);
    // Even rows get B and odd rows A, 20 of each. The 2 given to AD_InitMod and the two
    // AD_InitTabMod calls below have to agree with these labels.
    for (int32_t i = 0; i < 40; ++i) AD_InitTabQ(i % 2 ? "A" : "B", i, 0);
    AD_InitMod(2, 0);
    AD_InitTabMod("A", 0, 0);
    AD_InitTabMod("B", 1, 0);
    AD_ClAFD(3);
    double out[6];
    for (int32_t j = 0; j < 3; ++j) AD_StatDescAFD(out, j, 0), AD_StatDescAFD(out, j, 1);
    AD_CalDisBary(3, 0, 0, 0);
    AD_CalProBa(0, 0);
}

// One round of the analyses, then what a host reads of them: the eigenvalues of the
// principal components and of the correspondences, the merge heights, and the
// discriminant factors and barycentres.
std::vector<double> analysisResults(int round) {
    oneRound(round);
    std::vector<double> r;
    for (int32_t k = 0; k < 3; ++k) r.push_back(AD_RetVP1(k));
    for (int32_t k = 0; k < 2; ++k) r.push_back(AD_RetVPAFC(k));
    for (int32_t k = 0; k < 39; ++k) r.push_back(AD_RetDis(k));
    for (int32_t g = 0; g < 2; ++g) r.push_back(AD_RetBary(0, g));
    r.push_back(AD_CalProBa(0, 0));
    return r;
}

}  // namespace

TEST_F(DatAnTest, RandomCallSequencesStayWithinBounds) {
    std::mt19937 gen(2026);
    std::vector<double> buffer(64);
    std::uniform_int_distribution<int> v(-3, 9);
    int refused = 0, accepted = 0;
    for (int round = 0; round < 400; ++round) {
        for (double& b : buffer) b = v(gen);
        if (round % 7 == 0) buffer[5] = NAN;
        int32_t flag = 0;
        // From a state that every analysis has filled, then from wherever the calls lead.
        if (round % 2 == 0) oneRound(round);
        for (int call = 0; call < 200; ++call) {
            const datan::DatAnState before = datan::state();
            const std::optional<bool> refusal = randomCall(gen, buffer, flag);
            if (!refusal) continue;
            if (!*refusal) {
                ++accepted;
                continue;
            }
            // A refused call changes nothing. A state that holds a NaN equals no copy of
            // itself, so the check needs one without.
            if (!(before == before)) continue;
            ++refused;
            ASSERT_TRUE(datan::state() == before) << "round " << round << ", call " << call << ": case " << lastCall;
        }
        for (double& b : buffer) b = std::fabs(b);  // also sequences that the weights accept
        // Whatever the calls left, the next analysis finds what it finds from a fresh load.
        if (round % 10 == 0) {
            const std::vector<double> after = analysisResults(round);
            datan::resetState();
            EXPECT_EQ(analysisResults(round), after) << "round " << round;
        }
    }
    // The sequences exercised both ways out of a call.
    EXPECT_GT(refused, 1000);
    EXPECT_GT(accepted, 1000);
}

TEST_F(DatAnTest, TenThousandAnalysesKeepTheFootprintFlat) {
    for (int round = 0; round < 1000; ++round) oneRound(round);
    // Taken after 1,000 rounds, so that what the first runs allocate once and keep does not count
    // as growth.
    const ztk_test::Footprint warm = ztk_test::footprint();
    for (int round = 1000; round < 10000; ++round) oneRound(round);
    const ztk_test::Footprint after = ztk_test::footprint();
    std::printf("ZTKDatAn soak, rounds 1,000 to 10,000: %s %ld KiB -> %ld KiB (%+ld KiB)\n", after.measure, warm.kib,
                after.kib, after.kib - warm.kib);
    // 512 KiB over 9,000 rounds is about 58 bytes a round: a 64-byte block lost in each round adds
    // 562 KiB and fails. A footprint that shrinks passes.
    EXPECT_LT(after.kib - warm.kib, 512) << after.measure << " grew from " << warm.kib << " KiB to " << after.kib << " KiB";
}
