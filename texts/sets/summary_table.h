// Labels of the descriptive table that the result sheet of a test opens with: the
// statistics of each series, after the heads of the table and of its count.
#pragma once

#include "../text.h"

#define ZTK_SUMMARY_STATISTICS_LABELS \
    T("Moyenne"), T("Ecart-Type"), T("Médiane"), T("Quartile 25%"), T("Quartile 75%"), T("Inter Quartile")

#define ZTK_SUMMARY_TABLE_LABELS T("Résultats"), T("Nb sujets"), ZTK_SUMMARY_STATISTICS_LABELS
