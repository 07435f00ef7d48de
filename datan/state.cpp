#include "state.h"

namespace datan {
namespace detail {
DatAnState instance;
}

void resetState() { detail::instance = DatAnState{}; }

}  // namespace datan
