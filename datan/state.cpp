/*
 * Keeps the one shared module state; resetting assigns over it in place.
 */
#include "state.h"

namespace datan {
namespace {
DatAnState gState;
}

DatAnState& state() { return gState; }

void resetState() { gState = DatAnState{}; }

}  // namespace datan
