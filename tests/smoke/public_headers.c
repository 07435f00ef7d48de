/* The public headers as a C host reads them: all three together, markers by name. */
#include "ZTKBase.h"
#include "ZTKDatAn.h"
#include "ZTKMed.h"

static const double kMarkers[] = {ZTK_ZERO_DIVISOR,       ZTK_ODDS_RATIO_BOUND, ZTK_PERFECT_CORRELATION_T,
                                  ZTK_ZERO_MINIMUM_RATIO, ZTK_SINGULAR_MATRIX,  ZTK_UNDEFINED_RATIO,
                                  ZTK_ZERO_STANDARD_ERROR};
static const int32_t kCap = ZTK_SAMPLE_SIZE_CAP;

double firstMarker(void) { return kMarkers[0] + kCap; }
