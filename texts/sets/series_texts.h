// Texts that a parametric test and its rank-based counterpart share: the checks of the
// selections of paired series, the exclusion of incomplete subjects, and the hypotheses
// on two or K series.
#pragma once

#include "../text.h"

// After the selection of the second of two paired series.
#define ZTK_PAIRED_SELECTION_CHECKS                                                                          \
    T("Sélection incorrecte"),                                                                               \
        T("Veuillez sélectionner le même nombre de cellules (vides ou non) que lors de la sélection de la 1ère série de mesures."), \
        T("Seules les paires dont les 2 mesures sont valides sont prises en compte.")

// After the selection of K paired series.
#define ZTK_INCOMPLETE_SUBJECTS_EXCLUDED                                                                     \
    T("Les sujets dont une mesure manque dans l'une des séries ont été exclus du calcul."),                    \
        T("Le nombre de sujets mesurés dans toutes les séries est trop faible pour pratiquer le test.")

#define ZTK_TWO_INDEPENDENT_SAMPLES_HYPOTHESES                                                               \
    T("H0 : les moyennes des 2 échantillons étudiés ne sont pas significativement différentes (ou les 2 échantillons sont issus d'une même population)."), \
        T("H1 : les moyennes des 2 échantillons étudiés sont significativement différentes (ou les 2 échantillons sont issus de 2 populations différentes).")

#define ZTK_TWO_PAIRED_SAMPLES_HYPOTHESES                                                                    \
    T("H0 : les moyennes des 2 échantillons étudiés ne sont pas significativement différentes."),             \
        T("H1 : les moyennes des 2 échantillons étudiés sont significativement différentes.")

#define ZTK_K_GROUPS_HYPOTHESES                                                                              \
    T("H0 : les moyennes des K groupes étudiés ne sont pas significativement différentes (les groupes sont issus d'une même population)."), \
        T("H1 : au moins une des moyennes des K groupes étudiés est significativement différente des autres.")
