// The hierarchical clustering of observations or of the modalities of a table, its
// dendrogram and its layout. The weights of AD_ClCAH hold p variables and n
// observations. A clustering of more than kMaxClustered items is not called: its
// distances grow as n^2, past what a host holding a few thousand values pays.
#include "../harness/program.h"
#include "ZTKDatAn.h"
#include "contract.h"

namespace {
using fuzz::Call;
using namespace fuzz::datan_contract;

const fuzz::Family clustering{
    {"AD_ClCAH", "ppiiii",
     [](Call& c) {
         const int64_t n = observations();
         if (n > kMaxClustered) return;
         AD_ClCAH(c.doubles(0, c.i(2)), c.doubles(1, n), c.i(2), c.i(3), c.i(4), c.i(5));
     }},
    {"AD_ClCAH2", "iii",
     [](Call& c) {
         if (contingencyItems(c.i(2) != 0) > kMaxClustered) return;
         AD_ClCAH2(c.i(0), c.i(1), c.i(2));
     }},
    {"AD_RetDis", "i", [](Call& c) { AD_RetDis(c.i(0)); }},
    {"AD_RetKnot", "ii", [](Call& c) { AD_RetKnot(c.i(0), c.i(1)); }},
    {"AD_RetXDen", "i", [](Call& c) { AD_RetXDen(c.i(0)); }},
    {"AD_RetDisDen", "i", [](Call& c) { AD_RetDisDen(c.i(0)); }},
    {"AD_ClCoo", "i", [](Call& c) { AD_ClCoo(c.i(0)); }},
    {"AD_RetCoo", "ii", [](Call& c) { AD_RetCoo(c.i(0), c.i(1)); }},
    {"AD_RetCoo2", "iii", [](Call& c) { AD_RetCoo2(c.i(0), c.i(1), c.i(2)); }},
    {"AD_RetCoo3", "i", [](Call& c) { AD_RetCoo3(c.i(0)); }},
};

}  // namespace
