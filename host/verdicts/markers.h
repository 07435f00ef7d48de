// The fixed values the libraries return in place of a result they cannot give. The
// public headers name them; until a header does, the name is given here with the same
// value, so that every comparison in the host reads the one name.
#pragma once

#include "ZTKBase.h"
#include "ZTKDatAn.h"
#include "ZTKMed.h"

#ifndef ZTK_ZERO_DIVISOR
#define ZTK_ZERO_DIVISOR 99999999.0         /* a ratio whose divisor is 0 (F, variance ratios) */
#endif
#ifndef ZTK_ODDS_RATIO_BOUND
#define ZTK_ODDS_RATIO_BOUND 9999.0         /* a logistic odds-ratio bound beyond exp(710) */
#endif
#ifndef ZTK_PERFECT_CORRELATION_T
#define ZTK_PERFECT_CORRELATION_T 1000000.0 /* |t| of a perfect correlation, r = 1 or -1 */
#endif
#ifndef ZTK_ZERO_MINIMUM_RATIO
#define ZTK_ZERO_MINIMUM_RATIO 999.0        /* a homogeneity ratio max / min whose minimum is 0 */
#endif
#ifndef ZTK_SINGULAR_MATRIX
#define ZTK_SINGULAR_MATRIX (-1)            /* a singular matrix where the caller tests for it */
#endif
#ifndef ZTK_UNDEFINED_RATIO
#define ZTK_UNDEFINED_RATIO 9999.0          /* ZTKMed: an undefined ratio, an out-of-range lookup */
#endif
#ifndef ZTK_ZERO_STANDARD_ERROR
#define ZTK_ZERO_STANDARD_ERROR 8888.0      /* ZTKMed: two ROC areas whose difference has SE 0 */
#endif
