/*
 * Holds the one MedState; a reset assigns in place, so references from state() stay valid.
 */
#include "state.h"

namespace med {
namespace {
MedState gState;
}

MedState& state() { return gState; }

void resetState() { gState = MedState{}; }

}  // namespace med
