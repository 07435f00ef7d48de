// Texts of the rank-based tests (Mann-Whitney, Wilcoxon, Kruskal-Wallis, Friedman,
// Spearman) and of the agreement procedures (Cohen's kappa, Kendall's agreement of two
// quantitative or ordinal estimators, Bland and Altman).
#include "../set.h"
#include "box_plot_legend.h"
#include "series_texts.h"
#include "summary_table.h"

// Mann-Whitney test: prompts, result sheet with the ranks and U, conclusions from the
// table or from the normal deviate, charts.
ZTK_TEXT_SET(MannWhitney, 53,
    T("Sélectionnez la plage de données correspondant à la 1ère série de données."),
    T("Attention : la première cellule de la sélection doit contenir le nom du groupe étudié !"),
    T("Mann/Whitney - Sélection "),
    T("Veuillez sélectionner 1 série de mesures valides."),
    T("Sélectionnez la plage de données correspondant à la 2nde série de données."),
    T("Attention : la première cellule de la sélection doit contenir le nom du groupe étudié !"),
    T("Résultat du test non-paramétrique de comparaison des moyennes de 2 groupes différents : Test de Mann-Whitney"),
    T("Rangs "),
    T("Résultats"),
    T("Nb sujets"),
    T("Moyenne"),
    T("Ecart-Type"),
    T("Médiane"),
    T("Quartile 25%"),
    T("Quartile 75%"),
    T("Somme des rangs"),
    T("Indice U"),
    T("Hypothèses de travail :"),
    ZTK_TWO_INDEPENDENT_SAMPLES_HYPOTHESES,
    T("Résultats du test de Mann-Whitney :"),
    T("L'un des 2 groupes contient trop peu de données."),
    T("Le test de Mann-Whitney ne peut pas être pratiqué."),
    T("Erreur !"),
    T("Les effectifs sont insuffisants pour comparer l'indice U calculé à la loi normale."),
    T("Conclusions du test de Mann-Whitney :"),
    T("On peut rejeter l'hypothèse H0."),
    T("Les moyennes des 2 groupes étudiés sont donc significativement différentes au risque d'erreur p < "),
    T("On ne peut pas rejeter l'hypothèse H0."),
    T("Les moyennes des 2 groupes étudiés ne sont donc pas significativement différentes au risque d'erreur p < "),
    T("Les effectifs sont suffisants pour comparer l'indice calculé U à la loi normale."),
    T("Nous calculons donc l'écart-réduit (Z) du plus petit des deux U."),
    T("Conclusions du test de Mann-Whitney :"),
    T("La valeur du Z permet de rejeter l'hypothèse H0."),
    T("Les moyennes des 2 groupes étudiés sont donc significativement différentes."),
    T("Le seuil de significativité du test (ou risque d'erreur) est p < "),
    T("La valeur du Z est trop faible pour rejeter l'hypothèse H0, au risque d'erreur p < "),
    ZTK_BOX_PLOT_LEGEND)

// Wilcoxon signed-rank test: prompts, differences and their ranks, sums of ranks,
// conclusions from the table or from the normal deviate, charts.
ZTK_TEXT_SET(Wilcoxon, 70,
    T("Sélectionnez la plage de données correspondant à la série de mesures N°"),
    T("Attention : la première cellule de la sélection doit contenir le nom de la série de mesures !"),
    T("Test Wilcoxon - Sélection "),
    T("Veuillez sélectionner au moins 4 mesures"),
    ZTK_PAIRED_SELECTION_CHECKS,
    T("Le nombre de paires de mesures est trop faible."),
    T("Le nombre de paires non nulles est trop faible."),
    T("Le test de Wilcoxon ne peut pas être pratiqué."),
    T("Test de Wilcoxon impossible"),
    T("Résultat du test non-paramétrique de comparaison de la moyenne de 2 séries appariées : Test de Wilcoxon"),
    T("Ecarts"),
    T("Rangs Ecarts"),
    T("Les 2 séries de mesures sont absolument identiques."),
    T("Le test de Wilcoxon ne peut pas être effectué puisqu'il n'existe aucune différence entre les 2 séries."),
    T("Erreur !"),
    T("Résultats"),
    T("Différence"),
    T("Nb valides"),
    ZTK_SUMMARY_STATISTICS_LABELS,
    T("Hypothèses de travail :"),
    ZTK_TWO_PAIRED_SAMPLES_HYPOTHESES,
    T("Nb de paires non nulles : "),
    T("Somme des rangs '+' : "),
    T("Somme des rangs '-' : "),
    T("Résultats de la comparaison des moyennes de 2 séries appariées (non-paramétrique) :"),
    T("Le nombre de paires utilisables pour pratiquer le test est trop faible (< 6)."),
    T("Le test de Wilcoxon ne peut pas être pratiqué."),
    T("Erreur !"),
    T("Les effectifs sont trop faibles pour admettre une distribution normale de la somme des rangs (+ ou -)."),
    T("Nous nous reportons donc directement à la table de Wilcoxon."),
    T("Valeur limite à "),
    T("Conclusions du test de Wilcoxon :"),
    T("La plus petite somme des rangs calculée est inférieure ou égale à la valeur limite."),
    T("On peut rejeter l'hypothèse H0."),
    T("Les moyennes des 2 séries sont donc significativement différentes au risque d'erreur p < "),
    T("La plus petite somme des rangs calculée est supérieure à la valeur limite : "),
    T("On ne peut pas rejeter l'hypothèse H0 au risque d'erreur < 0,05."),
    T("Les moyennes des 2 séries ne sont donc pas significativement différentes."),
    T("Les effectifs sont suffisants pour admettre une distribution normale de la somme des rangs."),
    T("Nous calculons donc l'écart-réduit (Z) de la plus petite somme des rangs (+ ou -)."),
    T("Conclusions du test de Wilcoxon :"),
    T("La valeur du Z permet de rejeter l'hypothèse H0."),
    T("Les moyennes des 2 séries sont donc significativement différentes au risque d'erreur p < "),
    T("Le Z calculé est inférieur à la valeur limite "),
    T("La valeur du Z est trop faible pour rejeter l'hypothèse H0, au risque d'erreur p < "),
    T("Les moyennes des 2 séries ne sont donc pas significativement différentes."),
    ZTK_BOX_PLOT_LEGEND)

// Column heads of the table of basic results per group (or per series) of a K-sample rank
// test, after the head of its first column.
#define ZTK_RANK_TABLE_COLUMNS \
    T("Nb sujets"), T("Moyenne"), T("Ecart-Type"), T("Médiane"), T("Somme des Rangs"), T("Rang moyen")

// Kruskal-Wallis test: number of groups, prompts, result sheet with the ranks by group,
// the statistic with its tie correction, conclusions with the a-posteriori comparisons,
// charts.
ZTK_TEXT_SET(KruskalWallis, 63,
    T("Veuillez préciser le nombre K de groupes de mesures à comparer (K>2). Il s'agit du nombre de conditions expérimentales différentes que vous avez entrepris de comparer."),
    T("Ex: 3 médicaments testés sur 3 groupes => K = 3"),
    T("Test de Kruskal-Wallis"),
    T("Le test de Kruskal-Wallis s'applique lors de la comparaison d'au moins 3 groupes."),
    T("Pour comparer 2 groupes seulement, vous pouvez recourir au test de Mann-Whitney."),
    T("Sélectionnez la plage de données correspondant à la série de mesure n°"),
    T("Attention : la première cellule de la sélection doit contenir le nom de la série !"),
    T("Kruskal-Wallis / Sélection "),
    T("La série de mesure sélectionnée ne contient pas suffisament de données valides (N<2)."),
    T("Veuillez sélectionner au moins 2 valeurs numériques pour ce groupe."),
    T("Le nombre total de données valides est trop faible pour pratiquer le test."),
    T("Le test de Kruskal-Wallis ne peut pas être pratiqué."),
    T("Erreur !"),
    T("Résultat du test non-paramétrique de comparaison des moyennes de plusieurs groupes différents - Test de Kruskal-Wallis"),
    T("Nb de groupes"),
    T("Nb total de sujets"),
    T("Rangs "),
    T("Résultats des calculs de base, par groupe :"),
    T("Groupe"),
    ZTK_RANK_TABLE_COLUMNS,
    T("Rang moyen général"),
    T("Moyenne générale"),
    T("Hypothèses de travail :"),
    ZTK_K_GROUPS_HYPOTHESES,
    T("Résultats du test de Kruskal-Wallis :"),
    T("Indice de Kruskal-Wallis :"),
    T("L'indice de KW a subi une correction en raison de la présence d'ex-aequo. Cette correction améliore la puissance du test."),
    T("Degrés de liberté (K - 1) :"),
    T("Valeur limite :"),
    T("Probabilité p :"),
    T("p Non Significatif"),
    T("Conclusions du test de Kruskal-Wallis :"),
    T("Le nombre de sujets est suffisant pour comparer l'indice de K-W à la distribution du Chi² à K - 1 degrés de liberté."),
    T("En raison du faible nombre de sujets, l'indice de K-W est comparé aux tables statistiques."),
    T("Le test de Kruskal-Wallis permet de rejeter l'hypothèse H0."),
    T("Il y a donc au moins un groupe parmi ceux étudiés dont la moyenne diffère des autres"),
    T("Le seuil de significativité du test (ou risque d'erreur) est p < "),
    T("Un test à posteriori (test de Mann-Whitney sur des moyennes classées) a été pratiqué et présente les précisions suivantes :"),
    T("(p<0.05 ; '=' signifie que la différence n'est pas significative ; '<' signifie que la différence est significative ; '?' signifie que la différence ne peut pas être testée en raison d'un nombre trop faible de mesures)"),
    T("Le test de Kruskal-Wallis ne permet pas de rejeter l'hypothèse H0, au risque d'erreur p < "),
    T("Aucun groupe ne se distingue significativement des autres."),
    ZTK_BOX_PLOT_LEGEND)

// Friedman test: number of series, prompts, result sheet with the ranks by series,
// statistic against the chi-square or the table, conclusions with the a-posteriori
// comparisons, charts.
ZTK_TEXT_SET(Friedman, 56,
    T("Veuillez préciser le nombre K de séries de mesures à comparer (K>2). Il s'agit du nombre de modalités que prend votre variable qualitative."),
    T("Ex: 3 mesures sur votre groupe de sujets => K = 3"),
    T("Test de Friedman"),
    T("Le test de Friedman s'applique lors de la comparaison d'au moins 3 séries de mesures."),
    T("Pour comparer 2 séries seulement, vous pouvez recourir au test de Wilcoxon."),
    T("Sélectionnez la plage de données correspondant à la série de mesure n°"),
    T("Attention : la première cellule de la sélection doit contenir le nom de la série !"),
    T("Test de Friedman - Sélection "),
    T("Veuillez sélectionner une série de mesures valides."),
    T("Vous devez, à chaque série, sélectionner le même nombre de cellules (vides ou non)."),
    ZTK_INCOMPLETE_SUBJECTS_EXCLUDED,
    T("Résultat du test non-paramétrique de comparaison de plusieurs moyennes d'un même groupe - Test de Friedman"),
    T("Nb de groupes"),
    T("Nb de sujets mesurés dans toutes les séries"),
    T("Rangs "),
    T("Résultats des calculs de base, par série :"),
    T("Série"),
    ZTK_RANK_TABLE_COLUMNS,
    T("Moyenne générale"),
    T("Hypothèses de travail :"),
    T("H0 : les moyennes des K séries de mesures ne sont pas significativement différentes / H1 : au moins une des moyennes des K séries de mesures est significativement différente des autres"),
    T("Résultats du test de Friedman :"),
    T("Indice de Friedman (F) : "),
    T("Les effectifs et le nombre de mesures sont suffisants pour comparer l'indice F à la distribution du Chi² à K - 1 degrés de libertés."),
    T("Les effectifs et le nombre de mesures sont insuffisants pour comparer l'indice F à la distribution du Chi²."),
    T("On se reportera donc à la table de Friedman pour tester la validité du F calculé."),
    T("Conclusions du test de Friedman :"),
    T("Le test de Friedman permet de rejeter l'hypothèse H0."),
    T("Il y a donc au moins une série parmi celles étudiées dont la moyenne diffère des autres"),
    T("Le seuil de significativité du test (ou risque d'erreur) est < "),
    T("Un test à posteriori (test de Wilcoxon sur des moyennes classées) a été pratiqué et présente les précisions suivantes :"),
    T("(p<0.05 ; '=' signifie que la différence n'est pas significative ; '<' signifie que la différence est significative ; '?' signifie que la différence ne peut pas être testée en raison d'un nombre trop faible de paires de mesures valides)"),
    T("Le test de Friedman ne permet pas de rejeter l'hypothèse H0, au risque d'erreur p < "),
    T("Aucune série ne se distingue des autres"),
    ZTK_BOX_PLOT_LEGEND)

// Spearman rank correlation: prompts, result sheet, conclusions from the table for small
// samples or from the t test of r.
ZTK_TEXT_SET(Spearman, 47,
    T("Sélectionnez la plage de données correspondant à la variable Y (variable à expliquer)."),
    T("Attention : la première cellule de la sélection doit contenir le nom de la variable !"),
    T("Spearman - Sélection des "),
    T("Veuillez sélectionner une série de données valides."),
    T("Sélectionnez la plage de données correspondant à la variable X (variable explicative)."),
    T("Attention : la première cellule de la sélection doit contenir le nom de la variable !"),
    T("Vous devez sélectionner le même nombre de cellules (vides ou non) pour la variable X et pour la variable Y."),
    T("Trop peu de paires de données valides ont été sélectionnées."),
    T("Le nombre de paires de données valides est trop faible (moins de 5)."),
    T("Le test de Spearman ne peut pas être pratiqué."),
    T("Erreur !"),
    T("Résultat du test non-paramétrique d'analyse de liaison entre 2 variables quantitatives : Test de Spearman"),
    T("Rangs "),
    ZTK_SUMMARY_TABLE_LABELS,
    T("Hypothèses de travail :"),
    T("H0 : Le coefficient de corrélation r entre les 2 variables étudiées n'est pas significativement différent de 0."),
    T("H1 : Le coefficient de corrélation r entre les 2 variables étudiées est significativement différent de 0."),
    T("Résultats du test de Spearman"),
    T("r (Coefficient de Corrélation) : "),
    T("Les effectifs sont trop faibles pour admettre une distribution normale de la somme des rangs (+ ou -)."),
    T("Nous nous reportons donc directement à la table du coefficient de corrélation de Spearman."),
    T("Valeur limite : "),
    T("Conclusions :"),
    T("Le coefficient de corrélation des rangs est supérieur à la valeur limite fournie par la table de Spearman."),
    T("On peut rejeter l'hypothèse H0."),
    T("Il existe donc une liaison entre les 2 variables quantitatives étudiées, au risque d'erreur < "),
    T("Le coefficient de corrélation des rangs est inférieur à la valeur limite : "),
    T("On ne peut pas rejeter l'hypothèse H0, au risque d'erreur p < 0,05"),
    T("Il n'existe donc pas de liaison entre les 2 variables quantitatives étudiées."),
    T("Conclusions du test de Spearman :"),
    T("Les effectifs sont suffisants pour tester le coefficient de corrélation des rangs par un test t."),
    T("Le test t ne permet pas de rejeter l'hypothèse H0, au risque d'erreur p < "),
    T("Il n'existe donc pas de liaison entre les 2 variables quantitatives étudiées."),
    T("Le test t permet de rejeter l'hypothèse H0."),
    T("Il existe donc une liaison positive entre les 2 variables quantitatives étudiées."),
    T("Le seuil de significativité, ou risque d'erreur est p < "),
    T("Il existe donc une liaison négative entre les 2 variables quantitatives étudiées."),
    T("Intervalle de confiance de r (95%) : "),
    T("R² (Coefficient de Détermination) : "),
    T("Vous pouvez pratiquer le test ''Régression/Corrélation de Pearson'' si vous souhaitez évaluer le modèle de régression linéaire."))

// Dialog: the kind of parameter on which two estimators are compared.
ZTK_TEXT_SET(ConcordForm, 7,
    T("Mesure de concordance"),
    T("Vous souhaitez évaluer la concordance entre 2 estimateurs pour la mesure d'un paramètre :"),
    T("Qualitatif (A, B, C,...)"),
    T("Quantitatif (23, 24, 20,...)"),
    T("Ordinal (1er, 2nd, 3è, ...)"),
    T("Annuler"),
    T("Veuillez faire un choix entre les 3 propositions"))

// Dialog: the levels of the qualitative variable judged by the two estimators.
ZTK_TEXT_SET(KappaForm, 12,
    T("Concordance - Coefficient Kappa"),
    T("Détails de la variable qualitative :"),
    T("Liste des modalités que peut prendre la variable qualitative :"),
    T("Ajouter une modalité"),
    T("Supprimer la modalité"),
    T("Nota bene : en cas de variable qualitative à plus de 2 modalités, veuillez les préciser dans un ordre logique (croissant ou décroissant)"),
    T("Ex : '' -, 0, + '' ou '' +, 0, - '' mais pas '' 0, -, + ''"),
    T("Annuler"),
    T("Ecrivez la modalité de votre variable qualitative que vous souhaitez ajouter à la liste"),
    T("Ajouter une modalité"),
    T("Cette modalité existe déjà !"),
    T("Il vous faut préciser au moins 2 modalités à votre variable qualitative"))

// Cohen's kappa: prompts, tables of observed and expected agreement, the coefficient with
// its verdict, and the annex that grades it.
ZTK_TEXT_SET(Kappa, 40,
    T("Sélectionnez la plage de données correspondant aux observations du 1er estimateur."),
    T("Attention : la première cellule de la sélection doit contenir le nom de cet estimateur !"),
    T("Kappa - Sélection "),
    T("Vous avez sélectionné trop peu de données"),
    T("Attention !"),
    T("Sélectionnez la plage de données correspondant aux observations du 2nd estimateur"),
    T("Résultat du test de concordance entre 2 estimateurs pour une variable qualitative : Test du Kappa de Cohen"),
    T("Effectifs observés"),
    T("Total"),
    T("Pourcentages observés"),
    T("Effectifs théoriques"),
    T("Pourcentages théoriques"),
    T("Résultats du test de concordance entre 2 estimateurs :"),
    T("Concordance observée :"),
    T("Concordance théorique :"),
    T("Coefficient Kappa :"),
    T("Conclusions du test :"),
    T("Avec un Kappa égal à "),
    T(", la concordance entre les 2 estimateurs est jugée excellente."),
    T(", la concordance entre les 2 estimateurs est jugée bonne."),
    T(", la concordance entre les 2 estimateurs est jugée correcte."),
    T(", la concordance entre les 2 estimateurs est jugée médiocre."),
    T(", la concordance entre les 2 estimateurs est jugée mauvaise."),
    T(", la concordance entre les 2 estimateurs est jugée très mauvaise."),
    T("On peut conclure qu'il y a indépendance entre les 2 estimateurs."),
    T("On peut conclure qu'il y a désaccord total entre les 2 estimateurs."),
    T("Annexe : Aide à l'évaluation de la qualité d'une concordance en fonction du Kappa"),
    T("Kappa"),
    T("Concordance"),
    T("Excellente"),
    T("Bonne"),
    T("Correcte"),
    T("Médiocre"),
    T("Mauvaise"),
    T("Très mauvaise"),
    T("Nota bene :"),
    T("Les limites de ce classement sont arbitraires et peuvent varier selon l’étude réalisée."),
    T("Ce classement doit normalement être défini avant la réalisation de l’étude."),
    T("% des réponses de"),
    T("en fonction des réponses de"))

// Kendall's agreement of two estimators, quantitative or ordinal: the prompts and errors
// that open both sets, and their hypotheses and conclusions after the table heads.
#define ZTK_KENDALL_AGREEMENT_PROMPTS                                                                         \
    T("Sélectionnez la plage de données correspondant aux observations de l'estimateur N°"),                  \
        T("Attention : la première cellule de la sélection doit contenir le nom de l'estimateur !"),           \
        T("Concordance - Sélection "),                                                                       \
        T("Vous n'avez pas sélectionné suffisament de données valides pour procéder à un test de concordance"), \
        T("Attention !"),                                                                                    \
        T("Vous devez sélectionner le même nombre de cellules (vides ou non) pour les observations des 2 estimateurs."), \
        T("Trop peu de paires de données valides ont été sélectionnées pour pratiquer le test de Concordance de Kendall."), \
        T("Réalisation du test impossible."), T("Erreur !")

#define ZTK_KENDALL_AGREEMENT_RESULTS                                                                         \
    T("Hypothèses de travail :"),                                                                            \
        T("H0 : l'accord entre les 2 estimateurs est lié au hasard (ou les jugements entre les 2 estimateurs ne sont pas concordants)"), \
        T("H1 : l'accord entre les 2 estimateurs n'est pas lié au hasard (ou les jugements entre les 2 estimateurs sont concordants)"), \
        T("Résultats du test (Calcul du coefficient de corrélation de Kendall) :"), T("Conclusions du test :"), \
        T("En raison de la valeur négative du coefficient de corrélation de Kendall, il n'y a pas de concordance entre les 2 estimateurs."), \
        T("Y=X (concordance parfaite)"),                                                                     \
        T("En raison du faible nombre de mesures, la significativité du coefficient de corrélation de Kendall est évaluée grâce à la table de Kendall."), \
        T("En raison du nombre de mesures, le coefficient de corrélation de Kendall peut être considéré comme normalement distribué."), \
        T("La valeur du p nous permet de rejeter l'hypothèse H0: l'accord entre les 2 estimateurs est dû au hasard."), \
        T("Il y a donc, entre les 2 estimateurs, une concordance évaluée à "),                               \
        T("La valeur du p ne nous permet pas de rejeter l'hypothèse H0, au risque p < "),                    \
        T("Il n'y a donc pas de concordance entre les 2 estimateurs."), T("Y=X (concordance parfaite)")

// Agreement of two quantitative estimators: prompts, result sheet.
ZTK_TEXT_SET(ConcordQuanti, 27,
    ZTK_KENDALL_AGREEMENT_PROMPTS,
    T("Résultat du test de concordance entre 2 estimateurs pour une variable quantitative : Test de Kendall"),
    T("Observations"),
    T("Rangs "),
    T("Sélections classées selon l'ordre de jugement de ''"),
    ZTK_KENDALL_AGREEMENT_RESULTS)

// Agreement of two ordinal estimators: prompts, result sheet.
ZTK_TEXT_SET(ConcordOrdinal, 26,
    ZTK_KENDALL_AGREEMENT_PROMPTS,
    T("Résultat du test de concordance entre 2 estimateurs pour une variable ordinale : Test de Kendall"),
    T("Observations"),
    T("Sélections classées selon ''"),
    ZTK_KENDALL_AGREEMENT_RESULTS)

// Errors of the selections of a Bland and Altman analysis, after its prompts.
#define ZTK_BLAND_ALTMAN_SELECTION_ERRORS                                                                     \
    T("Vous n'avez pas sélectionné suffisament de données."),                                                \
        T("Trop peu de paires de données valides ont été sélectionnées pour pratiquer le test de Bland & Altman."), \
        T("Réalisation impossible du test."), T("Erreur !")

// Descriptive table of the means and the differences of the two methods.
#define ZTK_BLAND_ALTMAN_TABLE                                                                                \
    T("Résultats"), T("Nb valides"), T("Moyenne"), T("Ecart-Type"), T("Min"), T("Médiane"), T("Max"),        \
        T("Intervalle de confiance de la moyenne (95%)")

// Bland and Altman analysis: dialog, one or two series per method, conditions, the bias
// and the limits of agreement with their intervals, charts.
ZTK_TEXT_SET(BlandAltman, 86,
    T("Test de Bland & Altman"),
    T("L'analyse de Bland & Altman a pour objectif de confronter les résultats de 2 méthodes de mesures quantitatives (ou 2 appareils de mesure) sur un même jeu de données."),
    T("Cette analyse calcule le biais et les limites de concordance entre les 2 séries de résultats. "),
    T("Comparaison de 2 méthodes de mesures :"),
    T("Vous avez réalisé une seule série de mesure pour chacune des 2 méthodes"),
    T("Vous avez réalisé 2 séries de mesure pour chacune des 2 méthodes (mesures en duplicate), suspectant une forte variabilité dans chaque méthode de mesures"),
    T("Valider"),
    T("Annuler"),
    T("Veuillez préciser le nombre de mesures effectuées pour chaque méthode."),
    T("Attention !"),
    T("Bland & Altman - Sélection "),
    T("Sélectionnez la plage de données correspondant à la série de mesures de la 1ère méthode."),
    T("Attention : la première cellule de la sélection doit contenir le nom de la méthode !"),
    T("Sélectionnez la plage de données correspondant à la série de mesures de la 2nde méthode."),
    T("Vous devez sélectionner le même nombre de cellules (vides ou non) pour les 2 méthodes."),
    ZTK_BLAND_ALTMAN_SELECTION_ERRORS,
    T("Résultat du test de Bland & Altman"),
    T("Moyennes"),
    T("Ecarts"),
    ZTK_BLAND_ALTMAN_TABLE,
    T("Bland & Altman - Sélection "),
    T("Sélectionnez la plage de données correspondant à la 1ère série de mesures de la 1ère méthode."),
    T("Sélectionnez la plage de données correspondant à la 2nde série de mesures de la 1ère méthode."),
    T("Sélectionnez la plage de données correspondant à la 1ère série de mesures de la 2nde méthode."),
    T("Sélectionnez la plage de données correspondant à la 2nde série de mesures de la 2nde méthode."),
    T("Attention : la première cellule de la sélection doit contenir le nom de la méthode !"),
    T("Le nom de cette méthode ne correspond pas à celui de la précédente. Seul le nom de la première sélection sera conservé."),
    T("Vous devez sélectionner le même nombre de cellules (vides ou non) pour les 4 séries de mesures."),
    ZTK_BLAND_ALTMAN_SELECTION_ERRORS,
    T("Résultat du test de Bland & Altman (mesures en duplicate)"),
    T("Moy. - "),
    T("Ecarts - "),
    T("Moyennes totales"),
    T("Ecarts entre Moyennes"),
    ZTK_BLAND_ALTMAN_TABLE,
    T("Ecart-type des différences entre les 2 séries d'une même méthode : "),
    T("Estimation de l'écart-type corrigé des différences entre les 2 méthodes : "),
    T("Attention !"),
    T("Le nombre de données valides est trop faible pour vérifier la normalité des distributions."),
    T("Le test va se poursuivre, mais les résultats n'auront aucune valeur significative."),
    T("La distribution des écarts entre les 2 méthodes ne répond pas aux conditions de normalité."),
    T("Cette condition d'utilisation de l'analyse de Bland & Altman n'est donc pas respectée."),
    T("Information :"),
    T("La distribution des écarts entre les 2 méthodes ne s'écarte pas significativement de la loi normale."),
    T("Les conditions d'utilisation de l'analyse de Bland & Altman sont respectées."),
    T("Les conditions d'utilisation de l'analyse de Bland & Altman ne sont pas respectées."),
    T("Interprétation :"),
    T("Observez le graphique des écarts en fonction des moyennes : les écarts ne doivent pas varier avec la moyenne des 2 méthodes."),
    T("Sans relation manifeste entre les écarts et les moyennes, vous pouvez évaluer le désaccord entre les 2 méthodes grâce au calcul du biais, estimé par la moyenne des écarts."),
    T("Biais (moyenne des écarts) : "),
    T("Ecart-type des écarts : "),
    T("Sous l'hypothèse de normalité de distribution des écarts, 95% des écarts possibles (limites de concordance) sont compris dans les limites suivantes :"),
    T("< Limite de concordance <"),
    T("A vous de décider si le désaccord possible entre les 2 méthodes est suffisament réduit pour autoriser l'utilisation indifférente des 2 méthodes."),
    T("Intervalle de confiance du biais (95%):"),
    T("< IC Biais (95%) <"),
    T("Intervalle de confiance de la limite inférieure de concordance (95%):"),
    T("< IC Limite Inf. (95%) <"),
    T("Intervalle de confiance de la limite supérieure de concordance (95%):"),
    T("< IC Limite Sup. (95%) <"),
    T("Moyennes"),
    T("Ecarts"),
    T("Biais = "),
    T("Lim de concordance (95%)"),
    T("IC du biais (95%)"),
    T("Egalité parfaite"))
