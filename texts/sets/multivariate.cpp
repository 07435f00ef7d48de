// Texts of the multivariate analyses: principal component analysis, correspondence
// analysis, hierarchical clustering and discriminant analysis, from the data-selection
// dialogs to the result sheets, their help notes and the titles of their charts.
#include "../set.h"

// ---- Runs shared by the data-selection dialogs -------------------------------------------

// Number of observations asked for before the ranges are selected.
#define ZTK_OBSERVATION_COUNT_PROMPT T("Veuillez préciser le nombre d'observations étudiées :"), T("Sélection :")

// Buttons of a list of variables, each written on two lines.
#define ZTK_VARIABLE_LIST_BUTTONS \
    T("Ajouter une variable"), T("ou une série de variables"), T("Supprimer la variable"), T("sélectionnée")

// Column heads of a list whose weights are changed by a double click.
#define ZTK_NAME_AND_WEIGHT_HEADS T("Nom"), T("Poids"), T("(double clic)")

// An observation count that does not fit the number of variables.
#define ZTK_OBSERVATION_COUNT_CHECKS                                      \
    T("Veuillez préciser un nombre d'observations valide."),              \
        T("Le nombre d'observations doit être supérieur au nombre de variables.")

// Prompt for the range of the variables studied, with its window title.
#define ZTK_VARIABLE_RANGE_PROMPT                                                                              \
    T("Sélectionnez la plage de cellules correspondant aux variables à étudier."),                              \
        T("NB : les variables doivent être disposées en colonnes contiguës avec leur nom dans la première cellule !"), \
        T("Sélection des variables")

// A range of variables whose rows do not match the number of observations (the number
// is written between the last two entries).
#define ZTK_VARIABLE_RANGE_MISMATCH                                                                   \
    T("Erreur de sélection"), T("La sélection ne correspond pas au nombre d'observations que vous avez précisé :"), \
        T("_ soit vous n'avez pas sélectionné les données pour "),                                     \
        T(" observations (avec les intitulés des variables en premières cellules des colonnes) ;")

// Prompt for the names of the observations and its errors; the expected number of cells
// is written after the 3rd and after the 6th entry.
#define ZTK_OBSERVATION_NAMES_PROMPT                                                                     \
    T("Sélectionnez la plage de cellules correspondant aux noms des observations de votre étude."),      \
        T("Noms des observations"), T("D'après vos informations, la sélection doit comporter "),       \
        T(" cellules."), T("Sélection incorrecte"), T("Nombre de cellules attendu : "),                 \
        T("Il se trouve plusieurs observations avec le même libellé."),                                  \
        T("Chaque observation doit porter un nom différent."),                                           \
        T("Une cellule de la sélection est vide : chaque observation doit porter un nom.")

// Input box that changes the weight of the selected observation.
#define ZTK_OBSERVATION_WEIGHT_BOX                                                                       \
    T("Modification du Poids :"), T("Modifiez le poids de l'observation sélectionnée : "),             \
        T("Valeur de poids invalide (Entrez une valeur numérique positive).")

// Selections of the two variables of a contingency table and of the table itself.
#define ZTK_CONTINGENCY_VARIABLES                                                                        \
    T("Variable 1 (en colonnes) :"), T("Nom :"), T("Modalités :"),                                       \
        T("Modalités supplémentaires, affichées à titre d'illustration :"), T("Variable 2 (en lignes) :"), \
        T("Nom :"), T("Modalités :"), T("Modalités supplémentaires, affichées à titre d'illustration :"), \
        T("Tableau de contingence :"), T("Sélection :")

// Errors on a list of modalities.
#define ZTK_MODALITY_LIST_CHECKS \
    T("Il se trouve plusieurs modalités avec le même libellé."), T("La variable doit présenter au moins 2 modalités.")

// Prompts for the modalities of the two variables of a contingency table.
#define ZTK_CONTINGENCY_MODALITY_PROMPTS                                                                 \
    T("Sélectionnez la plage de cellules correspondant aux modalités de votre première variable."),      \
        T("Ces modalités définissent les intitulés des colonnes de votre tableau de contingence."),      \
        T("Sélection des modalités de la variable 1"), ZTK_MODALITY_LIST_CHECKS,                         \
        T("Sélectionnez la plage de cellules correspondant aux modalités de votre seconde variable."),   \
        T("Ces modalités définissent les intitulés des lignes de votre tableau de contingence."),        \
        T("Sélection des modalités de la variable 2"), ZTK_MODALITY_LIST_CHECKS

// Prompt for the contingency table and its errors, built around the numbers of columns
// and rows of the table.
#define ZTK_CONTINGENCY_TABLE_PROMPT                                                                     \
    T("Sélectionnez la plage de cellules correspondant aux "), T(" colonnes et "),                       \
        T(" lignes de votre tableau de contingence."), T("Sélection du tableau de contingence"),         \
        T("Le tableau de contingence doit comporter "), T(" colonnes et "), T(" lignes."),               \
        T("Le tableau de contingence ne doit contenir que des effectifs entiers positifs ou nuls."),     \
        T("Une ligne ou une colonne du tableau de contingence a un effectif total nul.")

// The four linkage criteria of a hierarchical clustering, in the order of their codes
// 1 to 4, each followed by its nickname.
#define ZTK_LINKAGE_CRITERIA                                                                             \
    T("Critère d'agrégation :"),                                                                         \
        T("suivant le saut minimum (recherche de la distance minimale entre 2 points)."),                \
        T("Méthode contractante"),                                                                       \
        T("suivant le saut maximum (recherche de la distance maximale entre 2 points)."),                \
        T("Méthode dilatante"),                                                                          \
        T("suivant le saut moyen (recherche de la distance moyenne entre 2 points)."),                   \
        T("Compromis entre les 2 méthodes précédentes"),                                                 \
        T("suivant la variance (regroupe des obs. homogènes entre elles au sein de groupes hétérogènes entre eux)"), \
        T("Méthode de Ward")

// Closing pair of the two clustering dialogs: the first entry starts the calculation, the second
// cancels. The run counts as two entries wherever it is expanded. In CAHForm it fills entries 27
// and 28, after the nine linkage entries (17 to 25) and the centred/reduced option (26). In
// CAH2Form it follows the linkage entries directly and fills 20 and 21. Adding or removing an
// entry here would shift the error messages that follow in both sets and put their declared totals
// of 56 and 43 out of step. The macro has no trailing comma because the set that uses it writes
// the separator.
#define ZTK_CLUSTERING_BUTTONS T("Lancer le calcul de CAH"), T("Annuler")

// ---- Runs shared by the result sheets ------------------------------------------------------

// Heads of the table of eigenvalues.
#define ZTK_EIGENVALUE_TABLE_HEADS T("Facteur"), T("Valeur propre"), T("% d'inertie"), T("% d'inertie cumulée")

// Heads of a table of observations, variables or modalities on the factors.
#define ZTK_FACTOR_TABLE_HEADS                                                                           \
    T("Coordonnées"), T("Contributions"), T("Qualité de représentation (=cos²)"), T("d(O, i)"), T("Inertie"), \
        T("Poids")

// Axis titles of a factor map, each followed by the percentage of inertia.
#define ZTK_FACTOR_AXIS_TITLES T("Facteur 1 (Inertie : "), T("Facteur 2 (Inertie : ")

// Chart controls choosing the factors shown.
#define ZTK_FACTOR_AXES_CONTROLS T("Facteurs affichés :"), T("Abscisse"), T("Ordonnée")

// Heads of the hidden block that feeds a factor map.
#define ZTK_CHART_DATA_HEADS T("Données sélectionnées :"), T("Libellé"), T("Abscisse"), T("Ordonnée")

// Warning shared by the four result sheets, because their chart tools depend on cells of the sheet
// itself, such as the chart data and tree tables. It is a single entry despite its length, and its
// position differs from set to set: 47 in ACP, 38 in AFC, 40 in CAHTest and 75 in AFD. Rewording
// it changes all four sheets at once and moves nothing, whereas splitting it into two T() entries
// would push every later entry of those sets down by one and make their declared counts one too
// small.
#define ZTK_KEEP_SHEET_INTACT \
    T("NB : Les outils graphiques automatiques ne fonctionneront qu'à condition de laisser intactes les informations contenues dans les cellules de cette feuille.")

// Used by ACP (entry 46) and AFC (entry 37), in both cases as the second-last of the general
// notes, just before the warning to keep the sheet intact. The lists it mentions are those
// labelled by ZTK_FACTOR_AXES_CONTROLS further down the same sets, so the two wordings need to
// stay in agreement. The AFD set carries those control labels too but does not include this note,
// so a change made here does not reach the discriminant analysis sheet.
#define ZTK_CHANGE_FACTORS_NOTE \
    T("Vous pouvez changer les facteurs affichés en abscisse et en ordonnée grâce aux listes situées à côté des graphiques.")

// First of the help notes on the table of eigenvalues in ACP (entry 48) and AFC (entry 39),
// directly after the general notes. The notes that follow take the table's columns in order: this
// one explains the factor number, the next ones the eigenvalue, and ZTK_INERTIA_SHARE_NOTES the
// two inertia percentages. The text promises a decreasing order, so factor 1 must be the one with
// the largest eigenvalue: with values 2.1, 0.6 and 0.3, factor 1 carries 2.1, or 70 % of a total
// of 3. AFD has the same table heads but starts its notes at the eigenvalue, without this entry.
#define ZTK_FACTOR_INDEX_NOTE \
    T("Indices des facteurs (représentant les nouveaux axes), classés par ordre décroissant de leur valeur propre")

// Notes of the two inertia columns of the table of eigenvalues.
#define ZTK_INERTIA_SHARE_NOTES                                                                          \
    T("Part de l'inertie totale du nuage de points expliquée par le facteur considéré"),                 \
        T("Part de l'inertie totale expliquée par l'ensemble des facteurs jusqu'au facteur considéré inclus")

// Help notes of the table of merges, and the warning line above the hidden tree data.
#define ZTK_MERGE_TABLE_NOTES                                                                            \
    T("Numéro du noeud d'origine"), T("Numéro du nouveau noeud formé par l'union des 2 éléments"),       \
        T("Eléments (observations, modalités ou noeuds) réunis pour former le nouveau noeud"),           \
        T("Distance à laquelle se fait l'union, selon le critère d'agrégation retenu"),                  \
        T("Part de l'inertie du nuage de points perdue à chaque union"),                                 \
        T("Part cumulée de l'inertie perdue depuis la 1ère union"),                                      \
        T("NE RIEN EFFACER : tableaux de construction du dendogramme")

// ---- Principal component analysis ---------------------------------------------------------

// Dialog: PCA data, weights, supplementary variables and observations, with the prompts
// of its ranges and their errors.
ZTK_TEXT_SET(ChoixVarACPForm, 61,
    T("ACP - Sélection des données"),
    ZTK_OBSERVATION_COUNT_PROMPT,
    T("Variables intervenant dans le calcul des nouveaux axes :"),
    ZTK_NAME_AND_WEIGHT_HEADS,
    ZTK_VARIABLE_LIST_BUTTONS,
    T("Variables supplémentaires : ne servent pas au calcul des nouveaux axes mais seront affichés à titre d'illustration"),
    T("Observations intervenant dans le calcul des nouveaux axes :"),
    T("Ajouter une observation"),
    T("ou une série d'observations"),
    T("Supprimer l'observation"),
    T("sélectionnée"),
    T("Nombre d'observations retenues :"),
    T("Obs. supplémentaires : ne servent pas au calcul des nouveaux axes mais seront affichés à titre d'illustration"),
    T("Options :"),
    T("Remplacer les données manquantes par la moyenne de la variable considérée"),
    T("Lancer une étude de classification entre observations à l'issue de l'ACP (CAH-Agrégation par la variance)"),
    T("Lancer le calcul d'ACP"),
    T("Annuler"),
    T("Attention !"),
    T("Vous avez sélectionné moins de 2 variables."),
    T("Il en faut au moins 2 pour pratiquer une ACP."),
    T("Il y a trop peu de lignes complètes par rapport aux colonnes pour pratiquer une ACP."),
    ZTK_OBSERVATION_COUNT_CHECKS,
    ZTK_VARIABLE_RANGE_PROMPT,
    ZTK_VARIABLE_RANGE_MISMATCH,
    T("_ soit vous avez plus de variables que d'observations. Il faut au contraire que vous disposiez de plus d'observations que de variables. "),
    T("Certaines cellules de la sélection ne contiennent pas de valeurs numériques."),
    T("Le nombre de variables sélectionnées est trop important."),
    T("Ne dépassez pas la capacité de calcul d'Excel."),
    T("Une variable de la sélection est constante : elle ne peut pas servir au calcul des axes."),
    T("Veuillez sélectionner une plage de cellules valide."),
    T("Modification du Poids :"),
    T("Modifiez le poids de la variable sélectionnée : "),
    T("Valeur de poids invalide (Entrez une valeur numérique positive)."),
    ZTK_OBSERVATION_NAMES_PROMPT,
    ZTK_OBSERVATION_WEIGHT_BOX,
    T("Attention !"),
    T("Si vous supprimez cette observation du nombre de celles qui servent au calcul des axes,"),
    T("il n'en restera plus suffisament par rapport au nombre de variables pour réaliser l'ACP."))

// PCA result sheet: counts, eigenvalues, correlations, the observation and variable
// tables, charts, help notes, and the Ward tree of the observations.
ZTK_TEXT_SET(ACP, 106,
    T("Analyse en Composantes Principales"),
    T("Nombre de variables :"),
    T("Nombre d'observations :"),
    T("Nombre de facteurs :"),
    T("Nb de var. supplém. :"),
    T("Nb d'obs. supplém. :"),
    ZTK_EIGENVALUE_TABLE_HEADS,
    T("Matrice des coefficients de corrélation de Pearson:"),
    T("Vecteurs propres :"),
    T("Facteur "),
    T("Observations dans l'espace des variables :"),
    T("Observation"),
    ZTK_FACTOR_TABLE_HEADS,
    T("Total"),
    T("Observations supplémentaires :"),
    T("Somme des cos²"),
    T("Variables dans l'espace des individus :"),
    T("Variable"),
    T("Variables supplémentaires :"),
    ZTK_CHART_DATA_HEADS,
    T("Type"),
    T("Observations dans l'espace des variables (Inertie : "),
    ZTK_FACTOR_AXIS_TITLES,
    T("Variables dans l'espace des observations (Inertie : "),
    ZTK_FACTOR_AXIS_TITLES,
    T("L'ACP consiste à synthétiser les informations contenues dans un tableau de données croisant les mesures de N observations sur X variables. "),
    T("Elle recherche de nouveaux axes (ou facteurs), combinaisons linéaires des variables de départ, non corrélés entre eux et qui résument au mieux la dispersion du nuage de points. "),
    T("Le 1er facteur porte la plus grande part de l'inertie du nuage, le 2nd la plus grande part de l'inertie restante, et ainsi de suite."),
    T("Les calculs portent sur les données centrées et réduites : les variables comptent donc autant les unes que les autres, quelle que soit leur unité de mesure."),
    T("Les variables et observations supplémentaires ne participent pas au calcul des axes ; elles sont projetées sur ceux-ci à titre d'illustration."),
    T("Une observation (ou une variable) ne s'interprète bien sur un axe que si sa qualité de représentation (cos²) sur cet axe est élevée."),
    T("Les graphiques de cette feuille représentent les observations et les variables dans le plan des 2 facteurs choisis."),
    ZTK_CHANGE_FACTORS_NOTE,
    ZTK_KEEP_SHEET_INTACT,
    ZTK_FACTOR_INDEX_NOTE,
    T("Variance du nuage de points portée par le facteur considéré"),
    T("La somme des valeurs propres doit être égale au nombre de variables étudiées. "),
    T("Cela peut ne pas être le cas, si la procédure d'extraction des composantes principales a laissé de côté les axes minoritaires, c'est à dire ceux aux valeurs propres les plus faibles."),
    ZTK_INERTIA_SHARE_NOTES,
    T("Coefficients de corrélation de Pearson entre les variables étudiées, prises 2 à 2"),
    T("Coefficients des combinaisons linéaires des variables centrées-réduites qui définissent chaque facteur"),
    T("Coordonnées de l'observation considérée sur chacun des facteurs (nouveaux axes)"),
    T("La contribution d'une observation pour un facteur représente sa part dans l'inertie de l'axe considéré"),
    T("La somme des contributions des observations à un facteur est égale à 100 %. "),
    T("Les observations dont la contribution est la plus forte sont celles qui définissent l'axe."),
    T("La qualité de représentation d'une observation par un facteur est le carré du cosinus de l'angle entre l'observation et l'axe. "),
    T("La qualité (ou cos²) doit se rapprocher de 1 pour qu'une observation soit ''bien'' représentée par le facteur."),
    T("Il s'agit de la distance de l'observation considérée par rapport au centre du nuage de points dans l'espace des variables"),
    T("Part de l'inertie totale du nuage de points due à l'observation considérée"),
    T("Poids attribué à l'observation considérée dans le calcul des axes (1 par défaut)"),
    T("Les observations supplémentaires ne participent pas au calcul des axes : leurs contributions sont nulles."),
    T("Coordonnées de la variable considérée sur chacun des facteurs : "),
    T("elles sont égales aux coefficients de corrélation entre la variable et les facteurs."),
    T("La contribution d'une variable pour un facteur représente sa part dans l'inertie de l'axe considéré"),
    T("La qualité (ou cos²) doit se rapprocher de 1 pour qu'une variable soit ''bien'' représentée par le facteur."),
    T("Il s'agit de la distance de la variable considérée par rapport au centre du cercle des corrélations. "),
    T("Les variables étant centrées et réduites, elles sont toutes situées à une distance 1 du centre. "),
    T("En conséquence, d doit toujours être égal à 1 (pour les variables). "),
    T("Part de l'inertie totale due à la variable considérée"),
    T("Poids attribué à la variable considérée dans le calcul des axes (1 par défaut)"),
    T("Les variables supplémentaires ne participent pas au calcul des axes : elles sont projetées sur ceux-ci à partir de leurs corrélations avec les facteurs."),
    T("Une variable proche du cercle des corrélations est bien représentée dans le plan des 2 facteurs considérés. "),
    T("2 variables bien représentées et proches l'une de l'autre sont corrélées positivement ; "),
    T("2 variables bien représentées et opposées par rapport au centre sont corrélées négativement ; "),
    T("2 variables bien représentées et orthogonales ne sont pas corrélées."),
    T("Somme des qualités de représentation sur l'ensemble des facteurs retenus"),
    ZTK_MERGE_TABLE_NOTES,
    T("Observation en cours :"),
    ZTK_FACTOR_AXES_CONTROLS,
    T("Afficher les noms"),
    T("Observations ou variables sup."),
    T("Actualiser le graphique"),
    T("Classification Ascendante Hiérarchique (agrégation suivant la variance)"),
    T("Noeud ori."),
    T("Nouv. noeud"),
    T("Union"),
    T("Distance"),
    T("% Inertie"),
    T("% Inertie cumulée"),
    T("Arbre hiérarchique des observations"),
    T("Distance d'agrégation"),
    T("Zoom :"),
    T("Afficher les noms des observations"),
    T("Nombre de classes :"))

// PCA chart titles rebuilt when the user shows other factors.
ZTK_TEXT_SET(ChangeObsAbs, 4,
    T("Observations dans l'espace des Variables (Inertie : "),
    T("Facteur "),
    T(" (Inertie : "),
    T("Variables dans l'espace des observations (Inertie : "))

// ---- Correspondence analysis ----------------------------------------------------------------

// Dialog: the two variables and the contingency table of a correspondence analysis.
ZTK_TEXT_SET(AFCForm, 41,
    T("AFC - Sélection des données"),
    ZTK_CONTINGENCY_VARIABLES,
    T("Afficher les options"),
    T("Lancer le calcul d'AFC"),
    T("Annuler"),
    T("Attention !"),
    T("La variable 1 ne présente pas suffisament de modalités pour procéder à une AFC (3 minimum)."),
    T("La variable 2 ne présente pas suffisament de modalités pour procéder à une AFC (3 minimum)."),
    T("Vous n'avez pas sélectionné le tableau de contingence."),
    ZTK_CONTINGENCY_MODALITY_PROMPTS,
    ZTK_CONTINGENCY_TABLE_PROMPT,
    T("Si vous définissez cette modalité de la variable 1 comme donnée supplémentaire,"),
    T("il n'en restera plus suffisament pour réaliser l'AFC."),
    T("Si vous définissez cette modalité de la variable 2 comme donnée supplémentaire,"),
    T("il n'en restera plus suffisament pour réaliser l'AFC."))

// Correspondence analysis: result sheet, charts, notes on the method and help notes.
ZTK_TEXT_SET(AFC, 67,
    T("Analyse Factorielle des Correspondances"),
    T("Nb de modalités de la variable "),
    T("Nombre de facteurs :"),
    T("Nb de modalités suppl. (var. "),
    ZTK_EIGENVALUE_TABLE_HEADS,
    T("Tableau de contingence :"),
    T("Total"),
    T("Modalités de la variable "),
    ZTK_FACTOR_TABLE_HEADS,
    T("Facteur "),
    T("Modalités supplémentaires :"),
    T("Modalités de la variable 1 (Inertie : "),
    T("Modalités de la variable 2 (Inertie : "),
    T("Représentation des 2 variables (Inertie : "),
    ZTK_FACTOR_AXIS_TITLES,
    T("Modalités de la variable 1"),
    T("Modalités de la variable 2"),
    T("L'AFC consiste à synthétiser les informations contenues dans un tableau de contingence. "),
    T("Elle décrit les liaisons entre les modalités de 2 variables qualitatives en représentant les lignes et les colonnes du tableau dans un même espace de faible dimension. "),
    T("Chaque ligne (ou colonne) est décrite par son profil, c'est à dire par la répartition de ses effectifs rapportée à son total. "),
    T("La distance entre 2 profils est la distance du Chi² : elle donne à chaque modalité un poids proportionnel à son effectif."),
    T("L'inertie totale du nuage est égale au Chi² du tableau de contingence divisé par son effectif total."),
    T("Le nombre de facteurs est au plus égal au plus petit des nombres de lignes et de colonnes, diminué de 1."),
    T("2 modalités d'une même variable proches sur le graphique ont des profils voisins. "),
    T("La proximité de modalités des 2 variables s'interprète avec prudence : seule la position de chacune par rapport aux axes a un sens."),
    T("Les modalités supplémentaires ne participent pas au calcul des axes ; elles sont projetées sur ceux-ci à titre d'illustration."),
    T("Une modalité ne s'interprète bien sur un axe que si sa qualité de représentation (cos²) sur cet axe est élevée."),
    ZTK_CHANGE_FACTORS_NOTE,
    ZTK_KEEP_SHEET_INTACT,
    ZTK_FACTOR_INDEX_NOTE,
    T("Inertie du nuage des profils portée par le facteur considéré"),
    T("La somme des valeurs propres est égale à l'inertie totale du nuage (Chi² divisé par l'effectif total)."),
    ZTK_INERTIA_SHARE_NOTES,
    T("Effectifs observés croisant les modalités des 2 variables, avec les totaux des lignes et des colonnes"),
    T("Poids relatif de la modalité considérée dans l'AFC"),
    T("(effectif de la modalité divisé par l'effectif total du tableau)"),
    T("Coordonnées de la modalité considérée sur chacun des facteurs (nouveaux axes)"),
    T("La contribution d'une modalité pour un facteur représente sa part dans l'inertie de l'axe considéré"),
    T("La somme des contributions des modalités d'une variable à un facteur est égale à 100 %. "),
    T("Les modalités dont la contribution est la plus forte sont celles qui définissent l'axe."),
    T("La qualité de représentation d'une modalité par un facteur est le carré du cosinus de l'angle entre la modalité et l'axe. "),
    T("La qualité (ou cos²) doit se rapprocher de 1 pour qu'une modalité soit ''bien'' représentée par le facteur."),
    T("Il s'agit de la distance du Chi² entre le profil de la modalité considérée et le profil moyen (centre du nuage)"),
    T("Part de l'inertie totale du nuage due à la modalité considérée"),
    T("Les modalités supplémentaires ne participent pas au calcul des axes : leurs contributions sont nulles."),
    T("Une modalité de faible poids mais de forte contribution doit être interprétée avec prudence."),
    T("Sur chaque axe, une modalité se place, à un coefficient près, au barycentre des modalités de l'autre variable pondérées par son profil."),
    T("La somme des qualités de représentation d'une modalité sur l'ensemble des facteurs est égale à 1."),
    T("Nombre de modalités de la variable considérée qui servent au calcul des axes"),
    T("Nombre de modalités de la variable considérée affichées à titre d'illustration"),
    T("Modalité en cours :"),
    ZTK_FACTOR_AXES_CONTROLS,
    T("Afficher les intitulés"),
    T("Afficher les modalités sup."),
    T("Actualiser le graphique"))

// Correspondence-analysis chart titles rebuilt when the user shows other factors.
ZTK_TEXT_SET(ChangeObsAbsAFC, 5,
    T("Modalités de la variable 1 (Inertie : "),
    T("Facteur "),
    T(" (Inertie : "),
    T("Modalités de la variable 2 (Inertie : "),
    T("Représentation des 2 variables (Inertie : "))

// ---- Hierarchical clustering ----------------------------------------------------------------

// Dialog: classify observations or the levels of a contingency table.
ZTK_TEXT_SET(ChoixCAHForm, 11,
    T("Classification Ascendante Hiérarchique"),
    T("Vous souhaitez effectuer une classification :"),
    T("d'un groupe d'individus ou d'observations pour lesquels vous disposez d'un tableau de mesures"),
    T("des modalités d'une variable qualitative pour lesquelles vous disposez d'un tableau de contingence"),
    T("Vous souhaitez classifier les modalités de la variable :"),
    T("en colonnes"),
    T("en lignes"),
    T("Annuler"),
    T("Attention !"),
    T("Vous devez préciser laquelle des 2 variables est à classifier."),
    T("Vous devez choisir une des 2 options."))

// Dialog: clustering of observations, with the linkage criterion (entries 18, 20, 22 and
// 24 name the criteria of codes 1 to 4) and the prompts of its ranges.
ZTK_TEXT_SET(CAHForm, 56,
    T("CAH - Sélection des données"),
    ZTK_OBSERVATION_COUNT_PROMPT,
    T("Variables :"),
    ZTK_VARIABLE_LIST_BUTTONS,
    T("Individus :"),
    ZTK_NAME_AND_WEIGHT_HEADS,
    T("Sélectionner les noms"),
    T("Modifier le poids"),
    T("Options :"),
    T("Remplacer les données manquantes par la moyenne de la variable considérée"),
    ZTK_LINKAGE_CRITERIA,
    T("Calculer à partir des données centrées/réduites"),
    ZTK_CLUSTERING_BUTTONS,
    T("Attention !"),
    T("Vous avez sélectionné moins de 2 observations."),
    T("Il en faut au moins 2 pour pratiquer une CAH."),
    T("Vous devez choisir un critère d'agrégation."),
    ZTK_VARIABLE_RANGE_PROMPT,
    ZTK_VARIABLE_RANGE_MISMATCH,
    T("Certaines cellules de la sélection ne contiennent pas de valeurs numériques."),
    T("Ne dépassez pas la capacité de calcul d'Excel."),
    T("Attention !"),
    T("En raison des limites graphiques d'Excel, le dendogramme final ne peut pas être dessiné pour N > 85"),
    ZTK_OBSERVATION_NAMES_PROMPT,
    T("Les noms des observations serviront d'étiquettes aux branches de l'arbre hiérarchique."),
    ZTK_OBSERVATION_WEIGHT_BOX)

// Dialog: clustering of the levels of one variable of a contingency table.
ZTK_TEXT_SET(CAH2Form, 43,
    T("CAH - Sélection des données"),
    T("Variable 1 (en colonnes) :"),
    T("Nom :"),
    T("Modalités :"),
    T("Variable 2 (en lignes) :"),
    T("Nom :"),
    T("Modalités :"),
    T("Tableau de contingence :"),
    T("Sélection :"),
    T("Afficher les options"),
    ZTK_LINKAGE_CRITERIA,
    ZTK_CLUSTERING_BUTTONS,
    T("Attention !"),
    T("La variable 1 ne présente pas suffisament de modalités pour procéder à une CAH (3 minimum)."),
    T("La variable 2 ne présente pas suffisament de modalités pour procéder à une CAH (3 minimum)."),
    ZTK_CONTINGENCY_MODALITY_PROMPTS,
    ZTK_CONTINGENCY_TABLE_PROMPT)

// Hierarchical clustering: pieces of the sheet title, the table of merges, the tree,
// notes on the method and help notes.
ZTK_TEXT_SET(CAHTest, 50,
    T("Agrégation suivant le saut minimum"),
    T("Agrégation suivant le diamètre"),
    T("Agrégation suivant la distance moyenne"),
    T("Agrégation suivant la variance"),
    T(" - Distance euclidienne"),
    T(" - Données centrées-réduites"),
    T(" - Données brutes"),
    T(" - Distance du Chi²"),
    T("Classification Ascendante Hiérarchique - "),
    T("Nombre d'observations :"),
    T("Nombre de variables :"),
    T("Modalités à classer :"),
    T("Modalités Variable 2 :"),
    T("Noeud ori."),
    T("Nouv. noeud"),
    T("Union "),
    T("Distance"),
    T("% Inertie"),
    T("% Inertie cumulée"),
    T("% des pertes d'inertie du nuage de points à chaque noeud"),
    T("Effectif du nouveau noeud"),
    T("Niveau d'agrégation"),
    T("Arbre hiérarchique des observations"),
    T("Arbre hiérarchique des modalités"),
    T("Distance d'agrégation"),
    T("Zoom :"),
    T("Afficher les noms"),
    T("La classification hiérarchique permet de grouper des observations (individus ou modalités de variable qualitative) dans des classes (ou groupes). "),
    T("Elle procède par unions successives : à chaque étape, les 2 éléments (observations ou groupes) les plus proches sont réunis en un nouveau noeud. "),
    T("La distance entre 2 observations est la distance euclidienne (données brutes ou centrées-réduites) ou, pour les modalités d'un tableau de contingence, la distance du Chi². "),
    T("La distance entre 2 groupes dépend du critère d'agrégation choisi :"),
    T("- saut minimum (la distance retenue entre 2 groupes est la plus petite),"),
    T("- saut maximum (la distance retenue entre 2 groupes est la plus grande),"),
    T("- moyenne (la distance retenue entre 2 groupes est la distance moyenne, c'est à dire entre les centres de gravité des 2 groupes),"),
    T("- variance (la distance retenue entre 2 groupes est celle qui minimise la variance intra-groupe tout en maximisant la variance inter-groupe)."),
    T("Le saut minimum tend à former des chaînes d'éléments (méthode contractante), le saut maximum des groupes compacts (méthode dilatante)."),
    T("Le critère de la variance (méthode de Ward) donne le plus souvent les classes les plus homogènes."),
    T("L'arbre hiérarchique (ou dendogramme) représente les unions successives à la hauteur de leur distance. "),
    T("Le couper à un niveau donné fournit une partition des observations en classes."),
    ZTK_KEEP_SHEET_INTACT,
    ZTK_MERGE_TABLE_NOTES,
    T("Données sélectionnées :"),
    T("Abscisse"),
    T("Ordonnée"))

// ---- Discriminant analysis ------------------------------------------------------------------

// Dialog: discriminant variables, observations and supplementary observations, with the
// prompts of its ranges and their errors.
ZTK_TEXT_SET(AFDForm, 46,
    T("Analyse Discriminante - Sélection des données"),
    ZTK_OBSERVATION_COUNT_PROMPT,
    T("Variables discriminantes :"),
    ZTK_VARIABLE_LIST_BUTTONS,
    T("Individus :"),
    T("Sélectionner les noms"),
    T("Obs. supplémentaires dont vous souhaiteriez connaître le groupe d'appartenance (ou diagnostic) :"),
    T("Elles ne servent pas au calcul des axes discriminants."),
    T("Options :"),
    T("Remplacer une donnée manquante par la moyenne de son groupe pour la variable considérée"),
    T("Continuer >>"),
    T("Annuler"),
    T("Attention !"),
    T("Vous avez sélectionné moins de 2 variables."),
    T("Il en faut au moins 2 pour pratiquer une Analyse Discriminante."),
    T("Il y a trop peu de lignes complètes par rapport aux colonnes pour pratiquer une Analyse Discriminante."),
    ZTK_OBSERVATION_COUNT_CHECKS,
    T("Sélectionnez la plage de cellules correspondant aux variables discriminantes."),
    T("NB : les variables doivent être disposées en colonnes contiguës avec leur nom dans la première cellule !"),
    T("Sélection des variables"),
    ZTK_VARIABLE_RANGE_MISMATCH,
    T("_ soit vous avez plus de variables que d'observations. Il faut au contraire que vous disposiez de plus d'observations que de variables."),
    T("Certaines cellules de la sélection ne contiennent pas de valeurs numériques."),
    T("Le nombre de variables sélectionnées est trop important."),
    T("Ne dépassez pas la capacité de calcul d'Excel."),
    T("Une variable de la sélection est constante : elle ne peut pas servir à l'analyse discriminante."),
    ZTK_OBSERVATION_NAMES_PROMPT,
    T("Attention !"),
    T("Si vous supprimez cette observation du nombre de celles qui servent à l'analyse discriminante,"),
    T("il n'en restera plus suffisament par rapport au nombre de variables pour réaliser l'AFD."))

// Dialog: the levels and the range of the diagnostic variable.
ZTK_TEXT_SET(AFDLabelForm, 21,
    T("AFD - Variable diagnostique"),
    T("Détails de la variable qualitative diagnostique :"),
    T("Liste des modalités que peut prendre la variable diagnostique :"),
    T("Ajouter une modalité"),
    T("Supprimer la modalité"),
    T("Sélection de la variable diagnostique :"),
    T("Plage de cellules de votre variable diagnostique"),
    T("<< Retour"),
    T("Annuler"),
    T("Attention !"),
    T("Il vous faut préciser au moins 2 modalités à votre variable diagnostique"),
    T("Sélection invalide de la série de données correspondant à la variable diagnostique"),
    T("La sélection de la variable diagnostique ne contient pas autant de cellules que le nombre d'individus précisé à l'étape précédente."),
    T("Il vous faut sélectionner "),
    T(" cellules (vides ou non)."),
    T("Au moins une des modalités définies n'a pas été détectée dans la sélection de la variable diagnostique."),
    T("Vérifiez la sélection de votre variable diagnostique ou bien les modalités qui la composent."),
    T("Ajouter une modalité"),
    T("Ecrivez ou sélectionner sur votre feuille la modalité de votre variable diagnostique que vous souhaitez ajouter à la liste"),
    T("Attention !"),
    T("Cette modalité existe déjà !"))

// Discriminant analysis: errors (entry 2 when the diagonalisation fails, entry 4 when the
// total matrix cannot be inverted), result sheet, classification tables, charts and notes.
ZTK_TEXT_SET(AFD, 110,
    T("Erreur !"),
    T("Problème de calcul matriciel : la procédure de diagonalisation n'aboutit pas."),
    T("L'Analyse Factorielle Discriminante est impossible."),
    T("La matrice des variances totales n'est pas inversible car les variables discriminantes sont redondantes. L'AFD directe est impossible."),
    T("Réalisez d'abord une ACP sur vos données, puis une AFD en utilisant les nouveaux facteurs comme variables discriminantes."),
    T("Analyse Factorielle Discriminante"),
    T("Nombre d'observations :"),
    T("Nombre de variables discriminantes :"),
    T("Modalités du diagnostic :"),
    T("Nombre de facteurs :"),
    ZTK_EIGENVALUE_TABLE_HEADS,
    T("Résultats des statistiques descriptives par variable et par groupe :"),
    T("N"),
    T("Moyenne"),
    T("Ecart-Type"),
    T("Variance"),
    T("Médiane"),
    T("Quartile 25%"),
    T("Quartile 75%"),
    T("Corrélations de Pearson entre variables:"),
    T("Coordonnées des variables:"),
    T("Vecteurs propres:"),
    T("Matrice de Variance Totale :"),
    T("Matrice de Variance Interclasse :"),
    T("Matrice de Variance Intraclasse :"),
    T("Centres de gravité des groupes :"),
    T("Caractéristiques des Observations"),
    T("Observation"),
    T("Diagnostic"),
    T("Coordonnées"),
    T("Distances"),
    T("Probabilités"),
    T("Classement"),
    T("a priori"),
    T("a posteriori (méthode géométrique)"),
    T("a posteriori (méthode probabiliste)"),
    T("Bien classée"),
    T("Mal classée"),
    T("Classification des observations supplémentaires :"),
    T("Observation"),
    T("Distances"),
    T("Groupe d'appartenance (méthode géométrique)"),
    T("Groupe d'appartenance (méthode probabiliste)"),
    T("Qualité du classement de l'Analyse Discriminante :"),
    T("Méthode géométrique :"),
    T("Classement par l'AFD :"),
    T("vrai :"),
    T("Méthode probabiliste :"),
    T("% d'observations bien classées :"),
    ZTK_CHART_DATA_HEADS,
    T("Groupe"),
    T("Centre du groupe"),
    T("Représentation des observations (Inertie : "),
    ZTK_FACTOR_AXIS_TITLES,
    T("Représentation des variables discriminantes (Inertie : "),
    ZTK_FACTOR_AXIS_TITLES,
    T("L'AFD réalise 2 objectifs :"),
    T("- décrire : rechercher les combinaisons linéaires des variables (facteurs discriminants) qui séparent au mieux les groupes définis par le diagnostic ;"),
    T("- classer : affecter une observation dont le diagnostic est inconnu au groupe dont elle est la plus proche."),
    T("Le pouvoir discriminant d'un axe (sa valeur propre) est le rapport de la variance interclasse à la variance totale sur cet axe ; il varie entre 0 et 1. "),
    T("En particulier, si le pouvoir discriminant de l'axe 1 est égal à 1, celui-ci permet de séparer parfaitement les sous-populations. "),
    T("Si la valeur propre est nulle, l'axe ne sépare pas les groupes : leurs centres de gravité sont confondus sur cet axe."),
    T("Avec une valeur propre comprise entre 0 et 1, la séparation est possible et les groupes sont plus ou moins recouvrants."),
    T("Le nombre de facteurs discriminants est au plus égal au nombre de groupes diminué de 1."),
    T("La qualité du classement est estimée en reclassant les observations qui ont servi à l'analyse : elle tend donc à être optimiste."),
    T("Les observations supplémentaires sont classées sans participer au calcul des axes."),
    ZTK_KEEP_SHEET_INTACT,
    T("Pouvoir discriminant de l'axe considéré"),
    T("Part du pouvoir discriminant total portée par le facteur considéré"),
    T("Part cumulée du pouvoir discriminant jusqu'au facteur considéré inclus"),
    T("Nombre d'observations du groupe considéré pour lesquelles la variable est renseignée"),
    T("Coefficients de corrélation de Pearson entre les variables discriminantes, prises 2 à 2"),
    T("Corrélations entre chaque variable discriminante et chaque facteur"),
    T("Coefficients des combinaisons linéaires des variables qui définissent chaque facteur discriminant"),
    T("Matrice des variances-covariances calculée sur l'ensemble des observations"),
    T("Matrice des variances-covariances des centres de gravité des groupes (variance expliquée par le diagnostic)"),
    T("Moyenne des matrices des variances-covariances de chaque groupe (variance résiduelle)"),
    T("La matrice totale est la somme des matrices interclasse et intraclasse."),
    T("Diagnostic connu de l'observation considérée"),
    T("Coordonnées de l'observation considérée sur chacun des facteurs discriminants"),
    T("La méthode géométrique consiste à calculer la distance entre un point (observation) et le barycentre de chaque sous-population (cf. colonnes ''Distance'' de ce tableau). "),
    T("Une observation est classée dans la sous-population pour laquelle la distance au barycentre est la plus faible."),
    T("La méthode probabiliste consiste à calculer les probabilités d'appartenance d'une observation à chaque sous-population (cf. colonnes ''Probabilités'' de ce tableau). "),
    T("Une observation est classée dans la sous-population pour laquelle la probablité d'appartenance est la plus forte."),
    T("Probabilité a priori : proportion des observations de chaque groupe dans l'échantillon"),
    T("Probabilité a posteriori : probabilité d'appartenance de l'observation à chaque groupe compte tenu de ses mesures"),
    T("Groupe auquel l'observation est affectée par la méthode considérée"),
    T("Une observation est mal classée lorsque son groupe d'affectation diffère de son diagnostic."),
    T("Les observations supplémentaires sont affectées à un groupe sans avoir servi au calcul des axes."),
    T("Tableaux croisant le diagnostic vrai (en lignes) et le classement par l'AFD (en colonnes)"),
    T("Les effectifs de la diagonale correspondent aux observations bien classées."),
    T("Pourcentage d'observations dont le classement par l'AFD correspond au diagnostic vrai"),
    T("Coordonnées des observations sur les 2 facteurs affichés, utilisées par les graphiques"),
    T("Coordonnées des centres de gravité des groupes sur les 2 facteurs affichés"),
    T("NE RIEN EFFACER : tableaux de construction du graphique des observations"),
    T("Observation en cours :"),
    ZTK_FACTOR_AXES_CONTROLS,
    T("Afficher les centres des groupes"),
    T("Afficher les noms des variables"),
    T("Actualiser le graphique"))

// Discriminant-analysis chart titles rebuilt when the user shows other factors.
ZTK_TEXT_SET(AFDChangeObsAbs, 4,
    T("Représentation des observations (Inertie : "),
    T("Facteur "),
    T(" (Inertie : "),
    T("Représentation des variables discriminantes (Inertie : "))
