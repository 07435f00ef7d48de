// The fixed values the libraries return in place of a result they cannot give, as
// their public headers name them (ZTK_ZERO_DIVISOR, ZTK_UNDEFINED_RATIO, ...). The
// verdicts compare results with these names only.
#pragma once

#include "ZTKBase.h"
#include "ZTKDatAn.h"
#include "ZTKMed.h"
