// Labels of the descriptive table that the result sheet of a test on one or two
// groups opens with.
#pragma once

#include "../text.h"

#define ZTK_SUMMARY_TABLE_LABELS                                                                      \
    T("Résultats"), T("Nb sujets"), T("Moyenne"), T("Ecart-Type"), T("Médiane"), T("Quartile 25%"), \
        T("Quartile 75%"), T("Inter Quartile")
