/*
 * Holds the one BaseState behind state() and resets it.
 */
#include "state.h"

namespace base {
namespace detail {
BaseState instance;
}

// Assigns in place: references from state() stay valid, pointers to chain records dangle.
void resetState() { detail::instance = BaseState{}; }

}  // namespace base
