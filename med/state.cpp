/*
 * Defines the one module state; a reset assigns over it in place.
 */
#include "state.h"

namespace med {
namespace detail {
MedState instance;
}

void resetState() { detail::instance = MedState{}; }

}  // namespace med
