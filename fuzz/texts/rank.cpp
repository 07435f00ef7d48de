// The sets of the rank tests and of the agreement measures.
#include "set_entry.h"

namespace {

const fuzz::Family rank{
    ZTK_SET(MannWhitney),
    ZTK_SET(Wilcoxon),
    ZTK_SET(KruskalWallis),
    ZTK_SET(Friedman),
    ZTK_SET(Spearman),
    ZTK_SET(ConcordForm),
    ZTK_SET(KappaForm),
    ZTK_SET(Kappa),
    ZTK_SET(ConcordQuanti),
    ZTK_SET(ConcordOrdinal),
    ZTK_SET(BlandAltman),
};

}  // namespace
