// The table entry of a set export: it makes its set current and returns a count that
// is never negative. The entries themselves are read by RetourChaine (retour.cpp).
#pragma once

#include <cstdlib>

#include "../harness/program.h"
#include "ZTKFra.h"

#define ZTK_SET(name) \
    fuzz::Export { #name, "", [](fuzz::Call&) { if (name() < 0) std::abort(); } }
