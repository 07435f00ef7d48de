// Texts of the counting procedure (the components of a variable grouped by the
// modalities of a qualitative variable) and of the tests on qualitative variables: the
// comparison of distributions, the chi-square test of independence and Fisher's exact test.
#include "../set.h"
#include "modality_list.h"
#include "summary_table.h"

// Dialog asking whether the variable to count is qualitative or quantitative.
ZTK_TEXT_SET(DenomIntroForm, 8,
    T("Format des données pour la procédure de dénombrement"),
    T("La procédure de dénombrement sert à produire la liste des composantes (qualitative ou quantitative) d'une variable qualitative, telle que celles qui composent les modalités 0 et 1 comme ci-dessous :"),
    T("Nature de la variable à dénombrer ou à classer :"),
    T("Qualitative"),
    T("Quantitative"),
    T("Poursuivre"),
    T("Annuler"),
    T("Veuillez préciser la nature de la variable à classer"))

// Dialog listing the modalities of the grouping variable.
ZTK_TEXT_SET(DenombreForm, 11,
    T("Dénombrement"),
    T("Détails de la variable qualitative de regroupement :"),
    T("Liste des modalités que peut prendre la variable qualitative :"),
    T("Afficher le tableau de contingence (pour le dénombrement d'une variable qualitative) ou les résultats des statistiques descriptives par sous-groupes (pour le dénombrement d'une variable quantitative)"),
    ZTK_MODALITY_LIST_EDITING)

// Counting: the two selections and their errors, then the result sheet.
ZTK_TEXT_SET(Denombre, 17,
    T("Attention !"),
    T("Vous avez sélectionné trop peu de données pour pratiquer un dénombrement."),
    T("Sélection : variable de codage"),
    T("Sélectionnez la plage de données correspondant à la variable de classement."),
    T("Sélection : variable à classer"),
    T("Sélectionnez la plage de données correspondant à la variable à classer."),
    T("Vous devez sélectionner le même nombre de cellules (vides ou non) pour les 2 variables."),
    T("Attention !"),
    T("Il semble qu'aucune des données sélectionnées dans la variable à classer ne corresponde au type défini."),
    T("Vérifiez que vous avez bien sélectionné des données numériques si vous avez choisi l'option ''Variable Quantitative''"),
    T("Après suppression des données invalides, il en reste trop peu pour pratiquer un dénombrement."),
    T("Procédure de dénombrement d'une variable (qualitative ou quantitative) selon les modalités d'une variable qualitative"),
    T("Codes de classement"),
    T("Var. à classer"),
    T("Total"),
    T("Effectifs"),
    T("Pourcentages"))

// Statistics of each group when a quantitative variable is counted: the labels of the
// descriptive-statistics sheet.
ZTK_TEXT_SET(DenomStatGpes, 15, ZTK_DESCRIPTIVE_STATISTICS_LABELS)

// Dialog on the form of the data whose distributions are compared.
ZTK_TEXT_SET(ModQualiForm, 9,
    T("Comparaison de distributions"),
    T("Nature des données :"),
    T("Vos données ne sont pas encore dénombrées"),
    T("Vos données sont déjà dénombrées et organisées dans un tableau sous la forme :"),
    T("d'effectifs"),
    T("de proportions"),
    T("L'une des distributions est théorique"),
    T("Annuler"),
    T("Veuillez choisir l'une des 2 options"))

// Dialog listing the modalities of the qualitative variable, with the choice of
// paired series.
ZTK_TEXT_SET(VarQualiForm, 13,
    T("Analyse de la variable qualitative"),
    T("Détails de la variable qualitative :"),
    T("Liste des modalités que peut prendre la variable qualitative :"),
    ZTK_MODALITY_BUTTONS,
    T("Vos séries de mesures sont issues d'un seul et même groupe de sujets (séries appariées - NB : variable qualitative limitée à 2 modalités)"),
    T("Annuler"),
    ZTK_MODALITY_ADDING,
    T("Vous avez coché l'option des séries appariées, or celle-ci est réservée aux variables qualitatives à 2 modalités."),
    T("Veuillez limiter votre liste à 2 modalités."),
    ZTK_AT_LEAST_TWO_MODALITIES)

// Dialog asking for the sizes of the groups behind proportions.
ZTK_TEXT_SET(QualiTheoForm, 10,
    T("Comparaison de distributions"),
    T("Effectifs"),
    T("il est nécessaire de préciser les effectifs des groupes sur lesquels les proportions ont été calculées :"),
    T("Les 2 effectifs sont identiques"),
    T("Annuler"),
    T("Effectif du groupe "),
    T("L'effectif du groupe "),
    T(" n'est pas valide."),
    T("L'effectif du groupe étudié n'est pas valide."),
    T("Effectif pour chaque groupe étudié :"))

// Pieces that the sheets comparing two distributions share: the name of the test that
// follows the title, the heads of the count tables, the switch to the exact test and the
// conclusions.
#define ZTK_DISTRIBUTION_TEST_NAMES T(" - Test du Chi²"), T(" - Test exact de Fisher")

#define ZTK_DISTRIBUTION_TABLE_HEADS                                                                     \
    T("Effectifs observés"), T("Modalités ->"), T("Total"), T("Pourcentages observés"), T("Effectifs théoriques"), \
        T("Valeurs de Chi²")

// For a 2 x 2 table whose expected counts fall below 5.
#define ZTK_FISHER_INSTEAD_OF_CHI2                                                                       \
    T("En raison d'effectifs théoriques inférieurs à 5, le test du Chi² ne peut plus être utilisé."),     \
        T("Puisque l'analyse porte sur un tableau 2X2 (à 4 cases), nous avons recours au test exact de Fisher.")

#define ZTK_YATES_REMARK T("Remarque : les effectifs théoriques ont justifié l'utilisation de la correction de Yates.")

#define ZTK_DISTRIBUTION_CONCLUSIONS                                                                     \
    T("Les résultats du test permettent de rejeter l'hypothèse H0."),                                    \
        T("Les 2 répartitions de la variable qualitative étudiée sont donc différentes, au seuil de significativité (ou risque de se tromper) < "), \
        ZTK_YATES_REMARK, T("Les résultats du test ne permettent pas de rejeter l'hypothèse H0, au risque d'erreur p < "), \
        T("Les 2 répartitions de la variable qualitative étudiée ne sont donc pas différentes."), ZTK_YATES_REMARK

#define ZTK_GROUP_NAME_WARNING T("Attention : la première cellule de la sélection doit contenir le nom du groupe étudié !")

// Comparison of two distributions from raw data: independent groups, then paired
// series with their divergent pairs; result sheet.
ZTK_TEXT_SET(CompDist, 51,
    T("Sélectionnez la plage de cellules correspondant à votre premier effectif"),
    ZTK_GROUP_NAME_WARNING,
    T("Sélection 1"),
    T("Veuillez sélectionner une série d'observations valides."),
    T("Sélectionnez la plage de cellules correspondant à votre second effectif"),
    ZTK_GROUP_NAME_WARNING,
    T("Sélection 2"),
    T("Veuillez sélectionner une série d'observations valides."),
    T("L'un de vos groupes étudiés ne présente aucune des modalités définies."),
    T("L'une des modalités présente trop peu de sujets pour pratiquer le test du Chi2."),
    T("Il vous faut procéder à un regroupement des modalités aux plus faibles effectifs pour autoriser le test."),
    T("Résultat du test de comparaison de 2 répartitions d'une variable qualitative"),
    ZTK_DISTRIBUTION_TEST_NAMES,
    T("Sélectionnez en 1 fois la plage de cellules de vos 2 séries de mesures appariées. Celles-ci doivent être disposées selon 2 colonnes contiguës."),
    T("Attention : les cellules du haut de la sélection doivent contenir le nom des séries !"),
    T("Chi² pour séries appariées"),
    T("Résultat du Chi² de comparaison de 2 répartitions d'une variable qualitative sur 2 séries appariées"),
    T("Divergence"),
    T("Vous devez sélectionner 2 colonnes contiguës, une par série de mesures."),
    T("Les 2 séries appariées doivent compter le même nombre de cellules (vides ou non)."),
    T("Seules les paires dont les 2 observations présentent l'une des modalités définies sont prises en compte."),
    T("Les effectifs présentent trop peu de paires différentes pour pratiquer le test."),
    T("Le test va se poursuivre mais n'aura aucune valeur significative."),
    T("Attention !"),
    ZTK_DISTRIBUTION_TABLE_HEADS,
    T("Répartition des paires divergentes"),
    T("Nombre de paires ''"),
    T("'' (identifiées par 0 dans la colonne ''Divergence'') : "),
    T("'' (identifiées par 1 dans la colonne ''Divergence'') : "),
    T("Hypothèses de travail :"),
    T("H0 : Les 2 distributions ne sont pas significativement différentes."),
    T("H1 : Les 2 distributions sont significativement différentes."),
    T("Résultat du test du Chi² pour la comparaison des répartitions d'une variable quantitative :"),
    T("Résultat du test exact de Fisher pour la comparaison des répartitions d'une variable quantitative :"),
    ZTK_FISHER_INSTEAD_OF_CHI2,
    T("Conclusions du test :"),
    T("Le nombre de paires divergentes est trop faible pour satisfaire les conditions d'utilisation du test."),
    T("Les résultats sont présentés à titre informatif mais n'ont aucune valeur significative."),
    ZTK_DISTRIBUTION_CONCLUSIONS)

// After a selection of counts or proportions: the cell count it must have.
#define ZTK_CELL_COUNT_MISMATCH                                                                          \
    T("Vous n'avez pas sélectionné autant de cellules"),                                                 \
        T("que le nombre de modalités de la variable qualitative, c'est à dire "), T("cellules.")

#define ZTK_NOT_PROPORTIONS                                                                              \
    T("Les cellules que vous avez sélectionnées ne contiennent pas toutes des proportions."),             \
        T("Les cellules à sélectionner doivent contenir des valeurs inférieures à 1.")

#define ZTK_DISTRIBUTION_NAME_WARNING \
    T("Attention : la première cellule de la sélection doit contenir le nom de cette distribution !")

// Comparison of distributions from counts or proportions, one group against a
// theoretical distribution or two groups: the prompts and their checks.
ZTK_TEXT_SET(CompDistEff1, 38,
    T("Sélectionnez la plage de cellules contenant les modalités de la variable qualitative."),
    T("Distributions - Sélection 1"),
    T("Sélectionnez la plage de cellules contenant les effectifs de la distribution théorique."),
    ZTK_DISTRIBUTION_NAME_WARNING,
    T("Sélectionnez la plage de cellules contenant les effectifs du premier groupe d'étude."),
    ZTK_GROUP_NAME_WARNING,
    T("Distributions - Sélection 2"),
    ZTK_CELL_COUNT_MISMATCH,
    T("Sélectionnez la plage de cellules contenant les effectifs du premier groupe d'étude."),
    ZTK_GROUP_NAME_WARNING,
    T("Sélectionnez la plage de cellules contenant les effectifs du second groupe d'étude."),
    ZTK_GROUP_NAME_WARNING,
    T("Distributions - Sélection 3"),
    ZTK_CELL_COUNT_MISMATCH,
    T("Sélectionnez la plage de cellules contenant les proportions de la distribution théorique."),
    ZTK_DISTRIBUTION_NAME_WARNING,
    T("Sélectionnez la plage de cellules contenant les proportions du premier groupe d'étude."),
    ZTK_GROUP_NAME_WARNING,
    T("Distributions - Sélection 2"),
    ZTK_CELL_COUNT_MISMATCH,
    ZTK_NOT_PROPORTIONS,
    T("Sélectionnez la plage de cellules contenant les proportions du premier groupe d'étude."),
    ZTK_GROUP_NAME_WARNING,
    T("Sélectionnez la plage de cellules contenant les proportions du second groupe d'étude."),
    ZTK_GROUP_NAME_WARNING,
    T("Distributions - Sélection 3"),
    ZTK_CELL_COUNT_MISMATCH,
    ZTK_NOT_PROPORTIONS)

// Comparison of distributions from counts: errors and result sheet.
ZTK_TEXT_SET(CompDistEff2, 30,
    T("L'un des groupes étudiés présente un effectif nul."),
    T("Veuillez vérifier la sélection de vos groupes."),
    T("Erreur"),
    T("L'une des modalités présente un effectif théorique trop faible pour pratiquer le test du Chi²."),
    T("Il vous faut procéder à un regroupement des modalités aux plus faibles effectifs pour autoriser le test."),
    T("Erreur"),
    T("Résultats du test de comparaison des répartitions d'une variable quantitative"),
    T(" (l'une des 2 répartitions est théorique)"),
    ZTK_DISTRIBUTION_TEST_NAMES,
    ZTK_DISTRIBUTION_TABLE_HEADS,
    T("Hypothèses de travail :"),
    T("H0 : Les 2 distributions ne sont pas significativement différentes"),
    T("H1 : Les 2 distributions sont significativement différentes"),
    T("Résultats du test du Chi² pour la comparaison des répartitions d'une variable quantitative"),
    T("Résultats du test exact de Fisher pour la comparaison des répartitions d'une variable quantitative"),
    ZTK_FISHER_INSTEAD_OF_CHI2,
    T("Conclusions du test :"),
    ZTK_DISTRIBUTION_CONCLUSIONS)

// Dialog on the form of the data of the chi-square test of independence, with its
// worked example (eye colour against hair colour).
ZTK_TEXT_SET(ChoixChi2ContingForm, 21,
    T("Test d'indépendance du Chi²"),
    T("Comment sont organisées vos données ?"),
    T("Vos données ne sont pas encore dénombrées"),
    T("Vos données ne sont pas totalement dénombrées, vous avez des listes de modalités d'une de vos variables classées en fonction des modalités de l'autre variable"),
    T("Vos données sont déjà dénombrées et ordonnées dans un tableau de contingence"),
    T("Annuler"),
    T("Sélectionnez l'une des 3 options"),
    T("Vous disposez de 2 listes relatives aux 2 variables qualitatives, chaque ligne correspondant à une observation"),
    T("La variable ''Couleur des Yeux'' n'est pas encore dénombrée et organisée selon la variable ''Couleur des cheveux''"),
    T("Répartition de la couleur des yeux :"),
    T("Cheveux"),
    T("Yeux"),
    T("blond"),
    T("brun"),
    T("roux"),
    T("bleu"),
    T("vert"),
    T("marron"),
    T("Yeux bleus"),
    T("Yeux verts"),
    T("Yeux marrons"))

// Dialog defining the two qualitative variables to cross.
ZTK_TEXT_SET(Chi2ContingForm, 16,
    T("Définition des variables qualitatives pour leur dénombrement"),
    T("Vous souhaitez organiser votre dénombrement selon :"),
    T("Analyse des variables qualitatives pour la réalisation d'un tableau de contingence"),
    T("Vos données sont organisées, sur votre feuille de travail, selon :"),
    T("Détails de la variable qualitative N°"),
    T("Liste des modalités que peut prendre la variable qualitative N°"),
    ZTK_MODALITY_BUTTONS,
    T("la variable N°"),
    T("Annuler"),
    T("Il vous faut préciser au moins 2 modalités à votre variable qualitative N°"),
    T("Veuillez préciser si les données sont classées selon"),
    T("la variable N°1 ou la variable N°2"),
    T("Ecrivez la modalité de la variable qualitative que vous souhaitez ajouter à la liste"),
    T("Modalité de la variable N°"),
    T("Cette modalité existe déjà !"))

// Pieces that the three sheets of the chi-square test of independence share.
#define ZTK_INDEPENDENCE_TABLES_AND_HYPOTHESES                                                           \
    T("Effectifs observés"), T("Total"), T("Pourcentages observés"), T("Effectifs théoriques"),           \
        T("Pourcentages théoriques"), T("Hypothèses de travail :"),                                       \
        T("H0 : Les variables sont indépendantes (la répartition des modalités d'une variable n'influe pas la répartition des modalités de l'autre variable)."), \
        T("H1 : Les variables sont liées (la répartition des modalités d'une variable est fonction de la répartition des modalités de l'autre variable).")

#define ZTK_INDEPENDENCE_SHEET_TITLE T("Analyse de liaison entre 2 variables qualitatives : test d'indépendance du Chi²")

// The switch to the exact test, the conclusions and the title of the chart, on four lines.
#define ZTK_INDEPENDENCE_VERDICT                                                                         \
    ZTK_FISHER_INSTEAD_OF_CHI2, T("Conclusions du test :"), T("Les résultats du test permettent de rejeter l'hypothèse H0."), \
        T("On rejette donc l'hypothèse d'indépendance des résultats."),                                   \
        T("Il existe une liaison entre les 2 variables qualitatives étudiées, avec un seuil de significativité (ou risque de se tromper) < "), \
        ZTK_YATES_REMARK,                                                                                 \
        T("Les résultats du test ne permettent pas de rejeter l'hypothèse H0 d'indépendance des résultats, au risque d'erreur p < "), \
        T("Il n'existe pas de liaison entre les 2 variables qualitatives étudiées."), ZTK_YATES_REMARK,  \
        T("Répartition des modalités"), T("d'une variable"), T("en fonction des modalités"), T("de l'autre variable")

#define ZTK_EXPECTED_COUNTS_TOO_SMALL                                                                    \
    T("Certains des effectifs théoriques sont inférieurs à 5. Les conditions d'application du test du Chi2 ne sont pas respectées."), \
        T("Le test du Chi² ne peut pas être pratiqué, à moins que vous ne regroupiez certaines classes pour grossir les effectifs.")

// Chi-square test of independence from two lists of observations.
ZTK_TEXT_SET(Chi2Conting1, 34,
    T("Sélectionnez les plages de données correspondant à la variable de classement et à la variable à classer."),
    T("Utilisez la touche Ctrl si vos colonnes ne sont pas contiguës."),
    T("Sélection"),
    T("Vous avez sélectionné trop peu de données pour pratiquer un dénombrement"),
    ZTK_INDEPENDENCE_SHEET_TITLE,
    T("L'un des groupes étudiés ne présente aucune des modalités définies."),
    T("Veuillez vérifier soit la définition des variables qualitatives, soit la sélection des données."),
    T("Certains des effectifs théoriques sont inférieurs à 5."),
    T("Les conditions d'application du test du Chi2 ne sont pas respectées."),
    T("Le test du Chi² ne peut pas être pratiqué, à moins que vous ne regroupiez certaines classes pour grossir les effectifs."),
    T("Erreur"),
    ZTK_INDEPENDENCE_TABLES_AND_HYPOTHESES,
    T("Résultats du test d'indépendance du Chi² entre 2 variables quantlitatives :"),
    ZTK_INDEPENDENCE_VERDICT)

// Chi-square test of independence from lists of one variable grouped by the
// modalities of the other.
ZTK_TEXT_SET(Chi2Conting2, 33,
    T("Sélectionnez la plage de données correspondant à la modalité ''"),
    T("'' de votre variable de classement"),
    T("Chi² - Sélection "),
    T("Vous avez sélectionné trop peu de données"),
    T("L'un des groupes étudiés ne présente aucune des modalités définies."),
    T("Veuillez vérifier soit la définition de la variable qualitative, soit la sélection des groupes."),
    T("Erreur"),
    ZTK_EXPECTED_COUNTS_TOO_SMALL,
    ZTK_INDEPENDENCE_SHEET_TITLE,
    ZTK_INDEPENDENCE_TABLES_AND_HYPOTHESES,
    T("Résultats du test d'indépendance du Chi² entre 2 variables qualitatives :"),
    ZTK_INDEPENDENCE_VERDICT)

// Chi-square test of independence from a contingency table: its headings, its content
// (built around the numbers of columns and rows), the result sheet.
ZTK_TEXT_SET(Chi2Conting3, 41,
    T("Sélection "),
    T("Sélectionnez la plage de cellules correspondant aux intitulés des colonnes du tableau de contingence."),
    T("Veuillez entrer une information valide"),
    T("La première variable doit comporter plus d'une modalité"),
    T("Sélectionnez la plage de cellules correspondant aux intitulés des lignes du tableau de contingence."),
    T("La seconde variable doit comporter plus d'une modalité"),
    T("Sélectionnez le contenu du tableau de contingence, sans tenir compte des totaux des lignes et des colonnes si vous les avez calculés."),
    T("Celui-ci est composé de "),
    T(" colonnes et de "),
    T(" lignes."),
    T("Test du Chi² - Sélection"),
    T("Le nombre de cellules valides n'est pas compatible avec les informations fournies."),
    T("Les cellules du tableau de contingence doivent contenir des effectifs entiers et positifs."),
    T("Erreur"),
    ZTK_EXPECTED_COUNTS_TOO_SMALL,
    T("Erreur"),
    ZTK_INDEPENDENCE_SHEET_TITLE,
    ZTK_INDEPENDENCE_TABLES_AND_HYPOTHESES,
    T("Résultat du test d'indépendance du Chi² entre 2 variables qualitatives :"),
    ZTK_INDEPENDENCE_VERDICT)

// Fisher's exact test: the dialog of the 2 x 2 table, its checks and the results.
ZTK_TEXT_SET(Fisher, 23,
    T("Test exact de Fisher"),
    T("Variable "),
    T("Groupe "),
    T("Modalité "),
    T("Total"),
    T("Le test exact de Fisher permet de calculer (dans l'hypothèse d'équivalence entre les 2 groupes) la probabilité exacte d'obtenir, entre les 2 groupes, "),
    T("un écart dans la répartition des 2 modalités supérieur ou égal à celui observé (p unilatéral) ou différent de l'écart observé (p bilatéral)."),
    T("Calculer également les Risque Relatif et Odds Ratio"),
    T("Lancer le Calcul"),
    T("Fermer"),
    T("Attention"),
    T("Vous n'avez pas précisé l'effectif de "),
    T("Vous devez préciser une valeur numérique pour "),
    T("Vous devez préciser une valeur entière et positive pour "),
    T("Vous avez défini des effectifs trop importants pour permettre le calcul"),
    T("Erreur !"),
    T("p unilatéral < "),
    T("p bilatéral < "),
    T("Mesures d'association entre les 2 variables :"),
    T("Risque Relatif : "),
    T("Odds Ratio : "),
    T("NB : si RR = 1 ou OR = 1, il n'y a pas de lien entre les 2 variables"),
    T("Tableau de contingence :"))
