// Two doubles side by side, one SSE2 register on both targets: the unit of the
// vectorised loops. Each lane adds up on its own, so a loop written with pairs keeps
// the order of the sums it replaces.
#pragma once

namespace datan {

typedef double Pair __attribute__((vector_size(16)));

inline Pair loadPair(const double* p) {
    Pair v;
    __builtin_memcpy(&v, p, sizeof v);
    return v;
}

inline void storePair(double* p, Pair v) { __builtin_memcpy(p, &v, sizeof v); }

inline Pair broadcast(double x) { return Pair{x, x}; }

}  // namespace datan
