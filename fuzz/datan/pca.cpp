// The diagonalisation, the principal component analysis and the shared accessors of
// the coordinates. The weights of AD_ClMCM hold p variables and n observations; the
// weights of AD_CTR one entry per element of the coordinate set it reads.
#include "../harness/program.h"
#include "ZTKDatAn.h"
#include "contract.h"

namespace {
using fuzz::Call;
using namespace fuzz::datan_contract;

const fuzz::Family diagonalisation{
    {"AD_ClVPVP", "ii", [](Call& c) { AD_ClVPVP(c.i(0), c.i(1)); }},
    {"AD_RetVP1", "i", [](Call& c) { AD_RetVP1(c.i(0)); }},
    {"AD_RetVP3", "i", [](Call& c) { AD_RetVP3(c.i(0)); }},
    {"AD_RetVPAFC", "i", [](Call& c) { AD_RetVPAFC(c.i(0)); }},
    {"AD_RetVP2", "ii", [](Call& c) { AD_RetVP2(c.i(0), c.i(1)); }},
    {"AD_Liber", "", [](Call&) { AD_Liber(); }},
};

const fuzz::Family pca{
    {"AD_ClMCM", "ppi",
     [](Call& c) { AD_ClMCM(c.doubles(0, c.i(2)), c.doubles(1, observations()), c.i(2)); }},
    {"AD_RetMCM", "ii", [](Call& c) { AD_RetMCM(c.i(0), c.i(1)); }},
    {"AD_ClFI", "iii", [](Call& c) { AD_ClFI(c.i(0), c.i(1), c.i(2)); }},
    {"AD_RetF", "iii", [](Call& c) { AD_RetF(c.i(0), c.i(1), c.i(2)); }},
    {"AD_CTR", "piii", [](Call& c) { AD_CTR(c.doubles(0, coordinateRows(c.i(3))), c.i(1), c.i(2), c.i(3)); }},
    {"AD_QLT", "iiii", [](Call& c) { AD_QLT(c.i(0), c.i(1), c.i(2), c.i(3)); }},
    {"AD_DIS", "iiii", [](Call& c) { AD_DIS(c.i(0), c.i(1), c.i(2), c.i(3)); }},
    {"AD_ITI", "d", [](Call& c) { AD_ITI(c.d(0)); }},
    {"AD_ClISC", "i", [](Call& c) { AD_ClISC(c.i(0)); }},
    {"AD_RetIS", "ii", [](Call& c) { AD_RetIS(c.i(0), c.i(1)); }},
    {"AD_ClVSC", "ii", [](Call& c) { AD_ClVSC(c.i(0), c.i(1)); }},
    {"AD_RetVS", "ii", [](Call& c) { AD_RetVS(c.i(0), c.i(1)); }},
};

}  // namespace
