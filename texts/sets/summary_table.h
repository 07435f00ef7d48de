// Labels of the descriptive table that the result sheet of a test opens with: the
// statistics of each series, after the heads of the table and of its count; and the
// complete list of the descriptive-statistics sheet, also used per group by counting.
#pragma once

#include "../text.h"

#define ZTK_SUMMARY_STATISTICS_LABELS \
    T("Moyenne"), T("Ecart-Type"), T("Médiane"), T("Quartile 25%"), T("Quartile 75%"), T("Inter Quartile")

#define ZTK_SUMMARY_TABLE_LABELS T("Résultats"), T("Nb sujets"), ZTK_SUMMARY_STATISTICS_LABELS

#define ZTK_DESCRIPTIVE_STATISTICS_LABELS                                                                      \
    T("Résultats"), T("Nb sujets"), T("Etendue"), T("Moyenne"), T("CV (Coefficient de Variation)"),           \
        T("SEM (Erreur Standard de la Moyenne)"), T("IC 95% (Intervalle de Confiance de la moyenne à 95%)"),   \
        T("Ecart-Type"), T("Variance"), T("Médiane"), T("Quartile 25%"), T("Quartile 75%"), T("Inter Quartile"), \
        T("Asymétrie (Coefficient de Fisher)"), T("Aplatissement (Coefficient de Fisher)")
