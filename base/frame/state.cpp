/*
 * One BaseState lives here; every caller of state() shares it by reference.
 */
#include "state.h"

namespace base {
namespace {
BaseState gState;
}

BaseState& state() { return gState; }

void resetState() { gState = BaseState{}; }

}  // namespace base
