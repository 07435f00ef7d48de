// Legend of the box-plot charts, carried unchanged by every set of a procedure that
// draws them.
#pragma once

#include "../text.h"

#define ZTK_BOX_PLOT_LEGEND                                                                          \
    T("Boîtes à moustaches autour de la Moyenne"), T("Boîtes à moustaches autour de la Médiane"),   \
        T("Valeur atypique"), T("Valeur extrême"), T("Moy - Sd"), T("Min non-atypique"), T("Moyenne"), \
        T("Max non-atypique"), T("Moy + Sd"), T("Q25"), T("Min non-atypique"), T("Médiane"),         \
        T("Max non-atypique"), T("Q75"), T("Valeur atypique"), T("Valeur extrême")
