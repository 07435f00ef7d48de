// Texts of the add-in's menu and of the test-choice wizard, whose pages lead the
// user from the nature of the data to the procedure that fits it.
#include "../set.h"

// The add-in's menu: commands in menu order, the headings of their groups, and
// the description lines that follow some commands.
ZTK_TEXT_SET(InitTextMenu, 62,
    T("Quel test dois-je utiliser ?"),
    T("Tests en série"),
    T("Tester la Normalité"),
    T("Statistiques Descriptives"),
    T("Recherche de valeurs aberrantes"),
    T("Nombre de sujets"),
    T("Calculez le nombre de sujets nécessaires pour évaluer un paramètre de la population"),
    T("ou pour détecter une différence significative d'un paramètre entre 2 échantillons"),
    T("Dénombrement d'une variable"),
    T("Dénombrez les composantes (qualitatives ou quantitatives) d'une variable qualitative"),
    T("(i.e. Regrouper selon les modalités de la variable qualitative)"),
    T("Variables Qualitatives"),
    T("Test exact de Fisher"),
    T("Comparaison de 2 distributions"),
    T("Etude d'un tableau 2 X 2"),
    T("Comparer une distribution avec une distribution théorique"),
    T("Comparer les distributions d'une variable qualitative dans 2 échantillons"),
    T("Test d'indépendance du Chi²"),
    T("Réaliser des graphiques originaux"),
    T("Graphiques statistiques"),
    T("Tests Paramétriques"),
    T("Test d'une Moyenne à une Moyenne théorique"),
    T("Test t pour séries indépendantes"),
    T("Test t pour séries appariées"),
    T("Anova pour séries indépendantes"),
    T("Anova pour séries appariées"),
    T("Anova à 2 facteurs"),
    T("Ancova"),
    T("Régression linéaire simple / Corrélation de Pearson"),
    T("Régression linéaire multiple"),
    T("Tests Non-Paramétriques"),
    T("Test de Mann et Whitney"),
    T("Test de Wilcoxon"),
    T("Test de Kruskal et Wallis"),
    T("Test de Friedman"),
    T("Test de Corrélation de Spearman"),
    T("Calcul de concordance entre 2 estimateurs"),
    T("Biomédical"),
    T("Calculer les indices de Sensibilité / Spécificité"),
    T("ROC (Receiver Operating Characteristics)"),
    T(" - Construire une courbe ROC"),
    T(" - Comparer les aires sous 2 courbes ROC"),
    T(" - Calculer le N nécessaire pour comparer les aires sous 2 courbes ROC"),
    T("Evaluer une étude de Survie (méthode actuarielle ou Kaplan-Meier)"),
    T("Comparer 2 études de Survie"),
    T("Comparer 3 études de Survie ou plus"),
    T("Bland et Altman"),
    T("Comparer 2 méthodes de mesures quantitatives ou 2 estimateurs"),
    T("Analyse des Données"),
    T("ACP"),
    T("Analyse en Composantes Principales"),
    T("AFC"),
    T("Analyse Factorielle des Correspondances"),
    T("CAH"),
    T("Classification Ascendante Hiérarchique"),
    T("AFD"),
    T("Analyse Factorielle Discriminante"),
    T("Régression Logistique"),
    T("Régression Logistique : analyse d'un modèle de régression lorsque la variable Y est binaire (0/1)"),
    T("Aide à propos de Zentrik"),
    T("Changer la langue d'utilisation de Zentrik"),
    T("Language"))

// Test-choice wizard, first page: nature of the variables studied.
ZTK_TEXT_SET(Aide1, 8,
    T("Aide au choix du test statistique"),
    T("Quelle est la nature de vos variables ?"),
    T("Qualitative"),
    T("Quantitative"),
    T("Qualitative et Quantitative"),
    T("Annuler"),
    T("Suivant >>"),
    T("Choisissez une des options"))

// Wizard, qualitative variables: what the study sets out to do.
ZTK_TEXT_SET(AideA1, 8,
    T("Aide au choix du test statistique"),
    T("Que souhaitez-vous faire ?"),
    T("Comparer les distributions d'une variable qualitative au sein de 2 échantillons (distincts ou identiques)"),
    T("Tester la liaison entre 2 variables qualitatives évaluées au sein d'un même échantillon"),
    T("<< Précédent"),
    T("Annuler"),
    T("Suivant >>"),
    T("Choisissez une des options"))

// Wizard, quantitative variables: what the study sets out to do.
ZTK_TEXT_SET(AideB1, 10,
    T("Aide au choix du test statistique"),
    T("Que souhaitez-vous faire ?"),
    T("Comparer les mesures d'une variable quantitative effectuées sur un ou plusieurs échantillons"),
    T("Tester la liaison entre 2 variables quantitatives évaluées au sein d'un même échantillon"),
    T("Etablir un modèle linéaire entre une variable expliquée et une (Y = aX + b) ou plusieurs variables explicatives (Y = aX1 + bX2 + ... + C)"),
    T("Comparer 2 (ou plus) modèles de régression linéaire simple afin de tester s'ils sont parallèles ou avec une même ordonnée à l'origine"),
    T("<< Précédent"),
    T("Annuler"),
    T("Suivant >>"),
    T("Choisissez une des options"))

// Wizard, qualitative and quantitative variables together: advice to count first.
ZTK_TEXT_SET(AideC1, 7,
    T("Aide au choix du test statistique"),
    T("Si vous étudiez conjointement variables qualitative et quantitative"),
    T("il vous faut procéder à un dénombrement de la variable quantitative selon les modalités de la variable qualitative."),
    T("Vous pourrez ensuite procéder à un test classique de comparaison de groupes ou de liaison entre groupes (chaque groupe sera défini par une modalité de la variable qualitative)"),
    T("<< Précédent"),
    T("Annuler"),
    T("Dénombrer"))

// Wizard, comparison of two distributions: how the two samples differ.
ZTK_TEXT_SET(AideA21, 8,
    T("Aide au choix du test statistique"),
    T("Les 2 échantillons sont soumis à des conditions différentes (ex: 2 médicaments) ou bien l'un des 2 échantillons représente une distribution théorique"),
    T("Le même échantillon a été étudié 2 fois par 2 estimateurs différents, "),
    T("les autres conditions étant identiques (ex: 2 observateurs)"),
    T("<< Précédent"),
    T("Annuler"),
    T("Suivant >>"),
    T("Choisissez une des options"))

// Wizard verdict: chi-square test of independence.
ZTK_TEXT_SET(AideA22, 6,
    T("Aide au choix du test statistique"),
    T("D'après vos renseignements il vous faut pratiquer :"),
    T("Le test d'indépendance du Chi²"),
    T("<< Précédent"),
    T("Annuler"),
    T("Lancer le test"))

// Wizard verdict: chi-square comparison of observed distributions.
ZTK_TEXT_SET(AideA31, 6,
    T("Aide au choix du test statistique"),
    T("D'après vos renseignements il vous faut pratiquer :"),
    T("Le test du Chi² de comparaison de plusieurs répartitions observées"),
    T("<< Précédent"),
    T("Annuler"),
    T("Lancer le test"))

// Wizard verdict: Cohen's kappa for the agreement of two estimators.
ZTK_TEXT_SET(AideA32, 6,
    T("Aide au choix du test statistique"),
    T("D'après vos renseignements il vous faut pratiquer :"),
    T("Le test du Kappa de Cohen pour la mesure de concordance (étude de reproductibilité) en choisissant l'option ''Qualitative''"),
    T("<< Précédent"),
    T("Annuler"),
    T("Lancer le test"))

// Wizard, quantitative measures: how many series, and on which samples.
ZTK_TEXT_SET(AideB21, 11,
    T("Aide au choix du test statistique"),
    T("Vous disposez de :"),
    T("1 série de mesures à laquelle vous souhaitez confronter une valeur théorique"),
    T("2 séries de mesures effectuées sur 2 échantillons de sujets distincts"),
    T("2 séries de mesures effectuées sur 1 même échantillon de sujets"),
    T("3 (ou plus) séries de mesures effectuées sur des échantillons de sujets distincts"),
    T("3 (ou plus) séries de mesures effectuées sur 1 même échantillon de sujets"),
    T("<< Précédent"),
    T("Annuler"),
    T("Suivant >>"),
    T("Choisissez une des options"))

// Wizard verdict: Pearson or Spearman correlation.
ZTK_TEXT_SET(AideB22, 9,
    T("Aide au choix du test statistique"),
    T("D'après vos renseignements il vous faut pratiquer :"),
    T("Le test de corrélation de Pearson (conditions d'utilisation à vérifier)"),
    T("Le test de corrélation de Spearman (sans conditions d'utilisation)"),
    T("<< Précédent"),
    T("Annuler"),
    T("Lancer le test"),
    T("Tester la normalité d'une distribution"),
    T("Choisissez une des options"))

// Wizard verdict: simple or multiple linear regression.
ZTK_TEXT_SET(AideB23, 8,
    T("Aide au choix du test statistique"),
    T("D'après vos renseignements il vous faut pratiquer :"),
    T("Une régression linéaire simple si vous souhaitez expliquer les variations de la variable Y par une seule variable explicative (Y = aX + b). Vous opterez pour l'option ''Régression'' au lancement du test"),
    T("Une régression linéaire multiple si vous souhaitez expliquer les variations de la variable Y par plusieurs variables explicatives (Y = aX1 + bX2 + ... + C)"),
    T("<< Précédent"),
    T("Annuler"),
    T("Lancer le test"),
    T("Choisissez une des options"))

// Wizard verdict: analysis of covariance comparing simple regression lines.
ZTK_TEXT_SET(AideB24, 6,
    T("Aide au choix du test statistique"),
    T("D'après vos renseignements il vous faut pratiquer :"),
    T("Le test d'Ancova pour comparer plusieurs modèles de régression linéaire simple afin d'en tester l'égalité des pentes ou des constantes"),
    T("<< Précédent"),
    T("Annuler"),
    T("Lancer le test"))

// Wizard verdict: a mean against a theoretical mean.
ZTK_TEXT_SET(AideB31, 6,
    T("Aide au choix du test statistique"),
    T("D'après vos renseignements il vous faut pratiquer :"),
    T("Le test de comparaison d'une moyenne à une moyenne théorique (conditions d'utilisation à vérifier)"),
    T("<< Précédent"),
    T("Annuler"),
    T("Lancer le test"))

// Wizard, distinct samples: one or two variables measured on each. The page
// serves two groups as well as several, hence its second export name.
ZTK_TEXT_SET(AideB32, 8,
    T("Aide au choix du test statistique"),
    T("Nombre de variables étudiées :"),
    T("Vous n'avez mesuré qu'une seule variable quantitative pour chaque échantillon"),
    T("Pour chaque échantillon, vous avez mesuré les valeurs de 2 variables quantitatives, suspectant l'influence d'une variable sur la mesure de l'autre"),
    T("<< Précédent"),
    T("Annuler"),
    T("Suivant >>"),
    T("Choisissez une des options"))
ZTK_TEXT_SET_ALIAS(AideB341, AideB32)

// Wizard, two series on one sample: what sets the two series apart.
ZTK_TEXT_SET(AideB33, 8,
    T("Aide au choix du test statistique"),
    T("Les 2 séries de mesures se distinguent par des conditions expérimentales différentes (ex: avant et après traitement)"),
    T("Le même échantillon a été étudié 2 fois par 2 estimateurs différents"),
    T("les autres conditions étant identiques (ex: 2 observateurs)"),
    T("<< Précédent"),
    T("Annuler"),
    T("Suivant >>"),
    T("Choisissez une des options"))

// Wizard, three or more series: one or two qualitative factors behind them. The
// page serves distinct samples as well as paired series, hence its second export name.
ZTK_TEXT_SET(AideB34, 8,
    T("Aide au choix du test statistique"),
    T("Les échantillons se distinguent par les modalités d'une seule variable qualitative (ex : médicament A - B - C - ou ...)"),
    T("Les échantillons se distinguent par la combinaison de 2 variables qualitatives testées conjointement"),
    T(" (ex: médicaments A, B et C testés par voie orale et par intraveineuse)"),
    T("<< Précédent"),
    T("Annuler"),
    T("Suivant >>"),
    T("Choisissez une des options"))
ZTK_TEXT_SET_ALIAS(AideB35, AideB34)

// Wizard verdict: t test for independent series or Mann-Whitney test.
ZTK_TEXT_SET(AideB321, 9,
    T("Aide au choix du test statistique"),
    T("D'après vos renseignements il vous faut pratiquer :"),
    T("Le test t de Student pour séries indépendantes (conditions d'utilisation à vérifier)"),
    T("Le test de Mann/Whitney (sans conditions d'utilisation)"),
    T("<< Précédent"),
    T("Annuler"),
    T("Lancer le test"),
    T("Tester la normalité d'une distribution"),
    T("Choisissez une des options"))

// Wizard verdict: analysis of covariance on two groups.
ZTK_TEXT_SET(AideB322, 6,
    T("Aide au choix du test statistique"),
    T("D'après vos renseignements il vous faut pratiquer :"),
    T("Le test d'Ancova pour comparer les moyennes d'une variable quantitative sur 2 groupes de mesures, en retirant l'influence d'une seconde variable quantitative"),
    T("<< Précédent"),
    T("Annuler"),
    T("Lancer le test"))

// Wizard verdict: paired t test or Wilcoxon test.
ZTK_TEXT_SET(AideB331, 9,
    T("Aide au choix du test statistique"),
    T("D'après vos renseignements il vous faut pratiquer :"),
    T("Le test t pour séries appariées (ou t pairé - conditions d'utilisation à vérifier)"),
    T("Le test de Wilcoxon (sans conditions d'utilisation)"),
    T("<< Précédent"),
    T("Annuler"),
    T("Lancer le test"),
    T("Tester la normalité d'une distribution"),
    T("Choisissez une des options"))

// Wizard verdict: agreement measured by Kendall's rank correlation.
ZTK_TEXT_SET(AideB332, 6,
    T("Aide au choix du test statistique"),
    T("D'après vos renseignements il vous faut pratiquer :"),
    T("Le test de concordance par le coefficient de corrélation des rangs de Kendall en choisissant l'option ''Quantitative''"),
    T("<< Précédent"),
    T("Annuler"),
    T("Lancer le test"))

// Wizard verdict: two-way analysis of variance, independent measures.
ZTK_TEXT_SET(AideB342, 6,
    T("Aide au choix du test statistique"),
    T("D'après vos renseignements il vous faut pratiquer :"),
    T("Le test d'ANOVA à 2 facteurs (conditions d'utilisation à vérifier) en choisissant l'option pour les mesures indépendantes"),
    T("<< Précédent"),
    T("Annuler"),
    T("Lancer le test"))

// Wizard verdict: one-way analysis of variance or Kruskal-Wallis test.
ZTK_TEXT_SET(AideB3411, 9,
    T("Aide au choix du test statistique"),
    T("D'après vos renseignements il vous faut pratiquer :"),
    T("Le test d'ANOVA pour séries indépendantes (conditions d'utilisation à vérifier)"),
    T("Le test de Kruskal & Wallis (sans conditions d'utilisation)"),
    T("<< Précédent"),
    T("Annuler"),
    T("Lancer le test"),
    T("Tester la normalité d'une distribution"),
    T("Choisissez une des options"))

// Wizard verdict: analysis of covariance on K groups.
ZTK_TEXT_SET(AideB3412, 6,
    T("Aide au choix du test statistique"),
    T("D'après vos renseignements il vous faut pratiquer :"),
    T("Le test d'Ancova pour comparer les moyennes d'une variable quantitative sur K groupes de mesure, en retirant l'influence d'une seconde variable quantitative"),
    T("<< Précédent"),
    T("Annuler"),
    T("Lancer le test"))

// Wizard verdict: repeated-measures analysis of variance or Friedman test.
ZTK_TEXT_SET(AideB351, 9,
    T("Aide au choix du test statistique"),
    T("D'après vos renseignements il vous faut pratiquer :"),
    T("Le test d'ANOVA pour séries appariées (conditions d'utilisation à vérifier)"),
    T("Le test de Friedman (sans conditions d'utilisation)"),
    T("<< Précédent"),
    T("Annuler"),
    T("Lancer le test"),
    T("Tester la normalité d'une distribution"),
    T("Choisissez une des options"))

// Wizard verdict: two-way analysis of variance, repeated measures.
ZTK_TEXT_SET(AideB352, 6,
    T("Aide au choix du test statistique"),
    T("D'après vos renseignements il vous faut pratiquer :"),
    T("Le test d'ANOVA à 2 facteurs (conditions d'utilisation à vérifier) en choisissant l'option pour les mesures répétées."),
    T("<< Précédent"),
    T("Annuler"),
    T("Lancer le test"))
