// Texts of descriptive statistics (quantitative and qualitative), of the three normality
// tests (Shapiro-Wilk, chi-square goodness of fit, Kolmogorov-Smirnov) and of the outlier search.
#include "../set.h"
#include "box_plot_legend.h"
#include "modality_list.h"
#include "summary_table.h"

// Dialog asking whether a qualitative or a quantitative variable is described.
ZTK_TEXT_SET(StatDescForm, 6,
    T("Statistiques Descriptives"),
    T("Vous souhaitez avoir la description d'une variable :"),
    T("Qualitative"),
    T("Quantitative"),
    T("Annuler"),
    T("Sélectionnez l'une des 2 options"))

// Dialog asking whether the data are raw or already grouped in classes, and whether
// a class holds a range of values or a single value.
ZTK_TEXT_SET(StatDescForm1, 12,
    T("Organisation des données"),
    T("Comment sont organisées vos données ?"),
    T("Vous disposez de données brutes, non classées"),
    T("A chaque observation sera attribuée sa valeur exacte"),
    T("Vos données sont déjà classées et vous disposez des éléments pour définir les bornes des classes et les effectifs de chacune des classes"),
    T("Variable continue ou discontinue :"),
    T("une classe regroupe une série de valeurs (variable continue)"),
    T("A chaque classe sera attribuée la valeur moyenne de la classe"),
    T("à chaque classe correspond une valeur et une seule (variable discontinue)"),
    T("A chaque classe sera attribuée la valeur qui la définit"),
    T("Annuler"),
    T("Sélectionnez l'une des 2 options"))

// Dialog choosing how raw data are cut into classes, with its validation messages and
// the prompt for the data range.
ZTK_TEXT_SET(StatDescForm2, 18,
    T("Découpage en classes"),
    T("Souhaitez-vous :"),
    T("Laisser le logiciel opérer lui-même le découpage des effectifs en classes"),
    T("Préciser l'écart à respecter entre les bornes de chaque classe :"),
    T("Préciser le nombre de classes dans lesquelles répartir les effectifs :"),
    T("Annuler"),
    T("La valeur numérique de l'écart entre les bornes n'est pas valide (le point est le caractère décimal)."),
    T("Vous n'avez pas précisé l'écart à respecter entre les bornes de chaque classe"),
    T("La valeur du nombre de classes n'est pas valide (Entrez une valeur numérique)."),
    T("Vous n'avez pas précisé le nombre de classes dans lesquelles répartir les effectifs"),
    T("Sélectionnez l'une des 3 options"),
    T("L'écart à respecter entre les bornes de chaque classe que vous avez précisé est incorrect."),
    T("Erreur :"),
    T("Le nombre de classes que vous avez précisé est incorrect."),
    T("Sélectionnez la plage de données dont vous souhaitez avoir les renseignements statistiques de base"),
    T("Statistiques Descriptives"),
    T("La plage de données sélectionnée contient trop peu de données valides."),
    T("Erreur :"))

// Prompts for user-defined classes (limits and counts), the dialog choosing the
// inclusive limit, and the errors on those selections.
ZTK_TEXT_SET(StatDescForm3, 25,
    T("Sélectionnez la plage de cellules correspondant aux limites inférieures des classes"),
    T("Sélectionnez la plage de cellules correspondant aux classes"),
    T("Statistiques Descriptives"),
    T("Définition des classes"),
    T("Sélectionnez la plage de cellules correspondant aux limites supérieures des classes"),
    T("Sélectionnez la plage de cellules correspondant aux effectifs des classes"),
    T("Limite inclusive"),
    T("La limite supérieure d'une classe doit correspondre à la limite inférieure de la classe suivante - exemple :"),
    T("Classe 1 : 50 à 55"),
    T("Classe 2 : 55 à 60 ... etc"),
    T("Il vous faut maintenant préciser quelle est la limite inclusive, c'est à dire : où doit-on classer la valeur 55 ?"),
    T("-> dans la classe 1 : la limite supérieure est inclusive (]50 - 55])"),
    T("-> dans la classe 2 : la limite inférieure est inclusive ([55 - 60[)"),
    T("Limite inférieure inclusive"),
    T("Limite supérieure inclusive"),
    T("Annuler"),
    T("La sélection des limites inférieures des classes est invalide"),
    T("La sélection des classes est invalide"),
    T("La sélection des limites supérieures des classes est invalide"),
    T("La sélection des effectifs des classes est invalide"),
    T("La sélection des limites inférieures des classes contient trop peu de données valides (valeurs numériques)."),
    T("Vous n'avez pas sélectionné autant de données pour les limites supérieures des classes que pour les limites inférieures."),
    T("Vous n'avez pas sélectionné autant de données pour les effectifs des classes que pour leurs limites."),
    T("Les limites supérieures des classes ne correspondent pas toutes aux limites inférieures de classes suivantes."),
    T("N'oubliez pas de préciser quelle est la limite inclusive"))

// Result sheet of quantitative descriptive statistics: class table, results table,
// box plots and the histogram.
ZTK_TEXT_SET(StatDesc, 42,
    T("Statistiques descriptives"),
    T("Données"),
    T("Classes"),
    T("Bornes"),
    T("Effectifs observés"),
    T("Eff. cumulés"),
    T("Proportions"),
    T("Prop. cumulées"),
    ZTK_DESCRIPTIVE_STATISTICS_LABELS,
    ZTK_BOX_PLOT_LEGEND,
    T("Répartition des effectifs"),
    T("Classes"),
    T("Proportions cumulées"))

// Dialog listing the levels of the qualitative variable to describe.
ZTK_TEXT_SET(StatDescQualiForm, 10,
    T("Statistiques Descriptives"),
    T("Détails de la variable qualitative :"),
    T("Liste des modalités que peut prendre la variable qualitative :"),
    ZTK_MODALITY_LIST_EDITING)

// Prompt, errors and result sheet of qualitative descriptive statistics.
ZTK_TEXT_SET(StatDescQuali, 11,
    T("Sélectionnez la plage de cellules correspondant à la variable qualitative que vous souhaitez décrire"),
    T("Sélection"),
    T("Votre sélection ne présente aucune des modalités définies."),
    T("Veuillez recommencer en vérifiant soit la définition de votre variable qualitative, soit la sélection de votre échantillon."),
    T("Erreur"),
    T("Statistiques descriptives"),
    T("Sélection"),
    T("Modalité"),
    T("Effectifs"),
    T("Fréquence"),
    T("Total"))

// Dialog choosing the normality test.
ZTK_TEXT_SET(TNormalFormText, 8,
    T("Choix du Test de Normalité"),
    T("Quel test souhaitez-vous exécuter ?"),
    T("Test de Shapiro-Wilks (variable continue) - Recommandé pour des effectifs faibles"),
    T("Test d'adéquation du Chi² (variable discrète [=discontinue] ou continue) - Recommandé pour des effectifs importants"),
    T("Test de Kolmogorov-Smirnov (variable continue) - Impose de préciser la moyenne et l'écart-type de la distribution normale théorique"),
    T("Utiliser la moyenne et l'écart-type de l'échantillon (les valeurs critiques ne seront pas assurées)"),
    T("Annuler"),
    T("Veuillez faire un choix entre les 3 propositions de tests"))

// Shapiro-Wilk test: prompt, errors, result sheet with its conclusions at the 1% and
// 5% levels, box plots.
ZTK_TEXT_SET(ShapiroWTest, 47,
    T("Sélectionnez la plage de données dont vous souhaitez tester la normalité"),
    T("Test de Normalité"),
    T("La plage de données sélectionnée ne contient pas ou trop peu de données valides (n<5)."),
    T("Le test de normalité ne peut pas être pratiqué."),
    T("Il y a trop de données pour pratiquer un test de Shapiro-Wilk."),
    T("Utilisez plutôt le test du Chi²."),
    T("Résultat de l'analyse de normalité par le test de Shapiro-Wilk"),
    T("Données"),
    T("Ecarts"),
    T("Coefficients"),
    T("Résultats"),
    T("Nb valeurs"),
    T("Moyenne"),
    T("Ecart-type"),
    T("Somme des carrés des écarts"),
    T("W calculé"),
    T("W critique (p = 0.05)"),
    T("W critique (p = 0.01)"),
    T("Résultats du test de normalité :"),
    T("Hypothèses de travail :"),
    T("H0 : La distribution de la série de données suit une loi Normale"),
    T("H1 : La distribution de la série de données ne suit pas une loi Normale"),
    T("Conclusions du test de normalité :"),
    T("La valeur du W permet de rejeter l'hypothèse H0: ''La distribution étudiée suit une loi normale''"),
    T("La distribution des valeurs sélectionnées ne suit donc pas une loi normale."),
    T("Le seuil de significativité du test (ou risque de se tromper) est p < 0.01"),
    T("La valeur du W permet de rejeter l'hypothèse H0: ''La distribution étudiée suit une loi normale''"),
    T("La distribution des valeurs sélectionnées ne suit donc pas une loi normale."),
    T("Le seuil de significativité du test (ou risque de se tromper) est p < 0.05"),
    T("La valeur du W ne permet pas de rejeter l'hypothèse H0: ''La distribution étudiée suit une loi normale'', au risque d'erreur < 5%"),
    T("La distribution des valeurs sélectionnées suit donc a priori une loi normale."),
    ZTK_BOX_PLOT_LEGEND)

// Chi-square goodness-of-fit normality test: prompt, warnings on the sample size,
// result sheet, charts of observed and expected counts, box plots.
ZTK_TEXT_SET(Chi2NormTest, 59,
    T("Sélectionnez la plage de données dont vous souhaitez tester la normalité"),
    T("Test de Normalité"),
    T("Il y a trop peu de données pour pratiquer un test de Chi²."),
    T("Utilisez plutôt le test de Shapiro-Wilk."),
    T("Le nombre de données est faible pour assurer une bonne fiabilité du test de Chi²."),
    T("Il serait préférable de pratiquer un test de Shapiro-Wilk, plus approprié au nombre de données à étudier."),
    T("Résultat de l'analyse de normalité par le test d'adéquation du Chi²"),
    T("Données"),
    T("Classes"),
    T("Bornes"),
    T("Effectifs observés"),
    T("Effectifs théoriques"),
    T("Résultats"),
    T("Nb valeurs"),
    T("Moyenne"),
    T("Ecart-type"),
    T("Nb classes"),
    T("ddl (degrés de liberté)"),
    T("Chi² calculé"),
    T("Probabilité (p)"),
    T("Résultats du test de normalité :"),
    T("Remarque :"),
    T("Les classes dont l'effectif théorique était inférieur à 5 ont été regroupées avec une classe voisine."),
    T("Le test d'adéquation du Chi² nécessite des effectifs au moins égaux à 5 (dans la mesure du possible)."),
    T("Hypothèses de travail :"),
    T("H0 : La distribution de la série de données suit une loi Normale"),
    T("H1 : La distribution de la série de données ne suit pas une loi Normale"),
    T("Conclusions du test de normalité :"),
    T("La valeur du Chi² permet de rejeter l'hypothèse H0: 'La distribution étudiée suit une loi normale'"),
    T("La distribution des valeurs sélectionnées ne suit donc pas une loi normale."),
    T("Le seuil de significativité du test (ou risque de se tromper) est p < "),
    T("La valeur du Chi² ne permet pas de rejeter l'hypothèse H0: 'La distribution étudiée suit une loi normale', au risque d'erreur p < "),
    T("La distribution des valeurs sélectionnées suit donc a priori une loi normale."),
    T("Abscisse"),
    T("Effec. Obs."),
    T("Effec. Théo."),
    T("Représentation des effectifs"),
    T("Bornes des différentes classes"),
    T("Effectifs"),
    T("Eff Obs Cum"),
    T("Eff Théo Cum"),
    T("Représentation des effectifs cumulés"),
    T("Effectifs cumulés"),
    ZTK_BOX_PLOT_LEGEND)

// Conclusion of a Kolmogorov-Smirnov test that rejects normality, once for a normal law
// given by the host (its parameters are written between the first two entries) and
// once for the mean and sd of the sample itself; each level of risk repeats them.
#define ZTK_KS_REJECTED_WITH_PARAMETERS                                                                        \
    T("La valeur de l'écart maximal entre la fonction de répartition observée et celle théorique N("),         \
        T(") dépasse la valeur limite de "),                                                                     \
        T("On peut donc rejeter l'hypothèse H0: 'La distribution étudiée suit une loi normale'"),                \
        T("La distribution des valeurs sélectionnées ne suit donc pas une loi normale.")

#define ZTK_KS_REJECTED_FROM_THE_SAMPLE                                                                        \
    T("La valeur de l'écart maximal entre la fonction de répartition observée et celle théorique dépasse la valeur limite de "), \
        T("On peut donc rejeter l'hypothèse H0: 'La distribution étudiée suit une loi normale'"),                \
        T("La distribution des valeurs sélectionnées ne suit donc pas une loi normale."), T("Remarque :"),      \
        T("Le seuil de significativité n'est pas assuré puisque vous avez choisi d'utiliser m et Sd de l'échantillon")

// Kolmogorov-Smirnov test: prompts for the theoretical mean and standard deviation,
// result sheet, and conclusions for theoretical or sample parameters.
ZTK_TEXT_SET(KolmogorovTest, 64,
    T("Sélectionnez la plage de données dont vous souhaitez tester la normalité"),
    T("Test de Normalité"),
    T("La plage de données sélectionnée ne contient pas ou trop peu de données valides."),
    T("Le test de normalité ne peut pas être pratiqué."),
    T("Erreur :"),
    T("Quelle est la moyenne de la distribution normale théorique à laquelle vous souhaitez comparer la distribution de vos données ?"),
    T("Moyenne théorique :"),
    T("Veuillez entrer une information valide"),
    T("Quel est l'écart-type de la distribution normale théorique à laquelle vous souhaitez comparer la distribution de vos données ?"),
    T("Ecart-type théorique :"),
    T("Veuillez entrer un écart-type valide (valeur numérique strictement positive)"),
    T("Résultat de l'analyse de normalité par le test de Kolmogorov-Smirnov"),
    T("Données"),
    T("F(X) theo"),
    T("F(X) obs"),
    T("Ecarts"),
    T("Ecart entre les répartitions théorique et observée supérieure à la valeur limite"),
    T("Résultats"),
    T("Nb valeurs"),
    T("Moyenne"),
    T("Ecart-type"),
    T("Médiane"),
    T("Minimum"),
    T("Maximum"),
    T("Caractéristiques de la distribution normale théorique :"),
    T("M théorique"),
    T("Sd théorique"),
    T("Résultats du test de normalité :"),
    T("Ecart max :"),
    T("Ecart limite :"),
    T("Hypothèses de travail :"),
    T("H0 : La distribution de la série de données suit une loi Normale"),
    T("H1 : La distribution de la série de données ne suit pas une loi Normale"),
    T("Conclusions du test de normalité :"),
    ZTK_KS_REJECTED_WITH_PARAMETERS,
    T("Le seuil de significativité du test (ou risque de se tromper) est p < 0.01"),
    ZTK_KS_REJECTED_FROM_THE_SAMPLE,
    ZTK_KS_REJECTED_WITH_PARAMETERS,
    T("Le seuil de significativité du test (ou risque de se tromper) est p < 0.05"),
    ZTK_KS_REJECTED_FROM_THE_SAMPLE,
    T("La valeur de l'écart maximal entre la fonction de répartition observée et celle théorique N("),
    T(") ne dépasse pas la valeur limite de "),
    T("On ne peut donc pas rejeter l'hypothèse H0: 'La distribution étudiée suit une loi normale'"),
    T("La distribution des valeurs sélectionnées suit donc a priori une loi normale."),
    T("La valeur de l'écart maximal entre la fonction de répartition observée et celle théorique ne dépasse pas la valeur limite de "),
    T("On ne peut donc pas rejeter l'hypothèse H0: 'La distribution étudiée suit une loi normale'"),
    T("Remarque :"),
    T("Le risque d'erreur n'est pas assuré puisque vous avez choisi d'utiliser m et Sd de l'échantillon"),
    T("Lim Inf"),
    T("Lim Sup"))

// Charts of the Kolmogorov-Smirnov test: distribution functions and box plots.
ZTK_TEXT_SET(KolmogorovGraph1, 21,
    T("Fonctions de répartitions observée et théorique"),
    T("F(X) obs"),
    T("Lim Inf"),
    T("Lim Sup"),
    T("Fonction de répartition"),
    ZTK_BOX_PLOT_LEGEND)

// Caption of the Kolmogorov-Smirnov deviation chart; the host appends the limit.
ZTK_TEXT_SET(KolmogorovGraph2, 1,
    T("Détection (en rouge) des écarts entre les fonctions de répartition supérieurs à la limite de "))

// Outlier search by the Dixon or the Rosner test: prompt, result sheet, conclusions,
// box plots.
ZTK_TEXT_SET(ValAber, 48,
    T("Recherche de valeurs aberrantes"),
    T("Sélectionnez la plage de cellules contenant les mesures supposées contenir une (ou des) valeur(s) aberrante(s)"),
    T("Remarque 1 : 3 < N < 500"),
    T("Remarque 2 : si N < 25, seule la valeur la plus extrême pourra être testée."),
    T("Veuillez sélectionner 1 plage de cellules contenant au moins 3 mesures."),
    T("Veuillez sélectionner moins de 500 mesures."),
    T("Recherche de valeurs aberrantes par le test de "),
    T("Données"),
    T("Résultats"),
    T("Nb valeur"),
    T("Moyenne"),
    T("Ecart-type"),
    T("Minimum"),
    T("Maximum"),
    T("Valeur calculée du test"),
    T("Valeur critique (p = 0.05)"),
    T("Résultat du test de "),
    T("H0 : il n'y a aucune valeur aberrante"),
    T("H1 : il existe au moins une valeur aberrante dans la série de mesures"),
    T("H1 : la valeur la plus extrême de la série de mesures est aberrante"),
    T("Les conditions sont respectées pour la réalisation du test de "),
    T("Les conditions ne sont pas respectées pour la réalisation du test de "),
    T("Les conclusions sont présentées à titre informatif mais n'ont aucune valeur significative."),
    T("Le test de Rosner ne permet pas de rejeter l'hypothèse H0"),
    T("Il n'y a donc aucune valeur aberrante dans la série de mesures testée."),
    T("Le test de Rosner permet de rejeter l'hypothèse H0"),
    T("Liste des valeurs aberrantes (p < 0.05) : "),
    T("Le test de Dixon ne permet pas de rejeter l'hypothèse H0"),
    T("La valeur la plus extrême de la série de mesures n'est donc pas une valeur aberrante."),
    T("Le test de Dixon permet de rejeter l'hypothèse H0"),
    T("Valeur extrême testée : "),
    T("Cette valeur est une valeur aberrante, au risque d'erreur p < "),
    ZTK_BOX_PLOT_LEGEND)
