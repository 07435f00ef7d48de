// Legend of the box-plot charts, carried unchanged by every set of a procedure that
// draws them: the titles of the two charts, then the marks of the chart around the mean
// and those of the chart around the median.
#pragma once

#include "../text.h"

#define ZTK_BOX_PLOT_MEAN_MARKS                                                                      \
    T("Valeur atypique"), T("Valeur extrême"), T("Moy - Sd"), T("Min non-atypique"), T("Moyenne"),  \
        T("Max non-atypique"), T("Moy + Sd")

#define ZTK_BOX_PLOT_MEDIAN_MARKS                                                                    \
    T("Q25"), T("Min non-atypique"), T("Médiane"), T("Max non-atypique"), T("Q75"), T("Valeur atypique"), \
        T("Valeur extrême")

#define ZTK_BOX_PLOT_LEGEND                                                                          \
    T("Boîtes à moustaches autour de la Moyenne"), T("Boîtes à moustaches autour de la Médiane"),   \
        ZTK_BOX_PLOT_MEAN_MARKS, ZTK_BOX_PLOT_MEDIAN_MARKS
