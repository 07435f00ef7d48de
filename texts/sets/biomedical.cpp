// Texts of the biomedical procedures: diagnostic indices from a two-by-two table, ROC
// curves with the comparison of their areas and its sample size, survival by the
// actuarial and Kaplan-Meier methods, the log-rank comparison of two survival curves
// and the heterogeneity test of several.
#include "../set.h"

// Buttons of the two-option dialogs, with the message shown when neither is chosen.
#define ZTK_CANCEL_OR_CHOOSE_ONE_OF_TWO T("Annuler"), T("Veuillez choisir l'une des 2 options")

// ---- Diagnostic indices ----------------------------------------------------------------

// Coding of the binary disease variable, as the sensitivity/specificity and ROC dialogs ask it.
#define ZTK_DISEASE_VARIABLE_CODING                                                                  \
    T("Variable binaire ''Maladie/Pathologie''"),                                                    \
        T("Précisez comment, dans votre liste ''Maladie'', vous avez défini la modalité ''Malade'' :"), \
        T("Précisez comment, dans votre liste ''Maladie'', vous avez défini la modalité ''Non-Malade'' :")

// Direction in which a measured test is read as positive against its threshold.
#define ZTK_POSITIVE_SIDE_OF_THRESHOLD                                                     \
    T("La réponse au test est considérée comme ''Positive'' si la mesure est :"),          \
        T("supérieure ou égale au seuil"), T("inférieure ou égale au seuil")

// Validation of the two levels of the disease variable.
#define ZTK_DISEASE_LEVELS_CHECKS                                                                        \
    T("Attention !"), T("Vous n'avez pas précisé comment sont définis vos individus ''Malades''"),       \
        T("Vous n'avez pas précisé comment sont définis vos individus ''Non-Malades''"),                 \
        T("Les 2 modalités ''Malades'' et ''Non-Malades'' sont définis de la même façon. Il faut différencier les 2.")

// A level that the selection does not hold (the level is written between the first two
// entries), and the count of valid data left after the missing ones.
#define ZTK_LEVEL_NOT_FOUND_ADVICE                                                                              \
    T("Vérifiez la façon dont vous avez défini cette modalité, ou la sélection qui est censée la contenir."),    \
        T("Compte tenu des données manquantes ou invalides, vos sélections contiennent trop peu de données (N<4) pour poursuivre le calcul."), \
        T("Compte tenu des données manquantes ou invalides, la modalité ''")

// Input box that adds a category to the list of a categorical test.
#define ZTK_ADD_CATEGORY_BOX                                                                             \
    T("Ecrivez la modalité de la variable diagnostique que vous souhaitez ajouter à la liste"),          \
        T("Ajouter une modalité"), T("Cette modalité existe déjà !"), T("Attention !")

// Dialog: sensitivity and specificity, raw lists or a table of counts.
ZTK_TEXT_SET(ChoixSeSpForm, 6,
    T("Test de Sensibilité/Spécificité"),
    T("Format des données :"),
    T("vous n'avez pas encore procédé au dénombrement de vos données (vous avez 2 listes, l'une correspondant à la variable ''Maladie'', l'autre correspondant à la variable ''Réponse au Test'')"),
    T("vous avez déjà procédé au dénombrement de vos effectifs et vous disposez d'un tableau de contingence (nombre d'individus dans chaque cas)"),
    ZTK_CANCEL_OR_CHOOSE_ONE_OF_TWO)

// Dialog: is the index variable binary or a measure with a threshold.
ZTK_TEXT_SET(ChoixIndiceForm, 6,
    T("Nature de la variable Indice/Test"),
    T("Votre variable Indice/Test est :"),
    T("de nature binaire (ex: P/N ou +/- ou 0/1)"),
    T("une mesure numérique et vous connaissez le seuil limite entre un test déclaré ''Positif'' et un test déclaré ''Négatif''"),
    ZTK_CANCEL_OR_CHOOSE_ONE_OF_TWO)

// Dialog: coding of the disease and test variables, with its validation messages.
ZTK_TEXT_SET(PreSeSpForm, 38,
    T("Test de Sensibilité/Spécificité"),
    ZTK_DISEASE_VARIABLE_CODING,
    T("Sélectionnez la plage de cellules correspondant aux mesures de la variable ''Maladie'' :"),
    T("Précisez comment, dans votre liste ''Test/Indice'', vous avez défini la modalité ''Test Positif'' :"),
    T("Précisez comment, dans votre liste ''Test/Indice'', vous avez défini la modalité ''Test Négatif'' :"),
    T("Variable binaire ''Test/Indice''"),
    T("Sélectionnez la plage de cellules correspondant aux mesures de la variable ''Test/Indice'' :"),
    T("Précisez la valeur correspondant au seuil de votre variable ''Test/Indice'' :"),
    ZTK_POSITIVE_SIDE_OF_THRESHOLD,
    T("Annuler"),
    T("Valeur seuil invalide (Entrez une valeur numérique)."),
    ZTK_DISEASE_LEVELS_CHECKS,
    T("Sélection invalide de la série de données correspondant à la variable ''Maladie''"),
    T("La sélection de votre variable ''Maladie'' contient trop peu de données valides (N<4)"),
    T("Vous n'avez pas précisé comment sont définis vos individus ''Positifs'' au test"),
    T("Vous n'avez pas précisé comment sont définis vos individus ''Négatifs'' au test"),
    T("Les 2 modalités ''Positif' et ''Négatif'' sont définis de la même façon. Il faut différencier les 2."),
    T("Sélection invalide de la série de données correspondant à la variable ''Indice/Test''"),
    T("La sélection de votre variable ''Test/Indice'' contient trop peu de données valides (N<4)"),
    T("Vous devez sélectionner le même nombre de cellules (vides ou non) pour la variable ''Maladie'' et pour la variable ''Test''."),
    T("La modalité ''"),
    T("'' que vous avez définie pour les sujets ''Malades'' est introuvable dans la sélection."),
    T("'' que vous avez définie pour les sujets ''Non-Malades' est introuvable dans la sélection."),
    T("'' que vous avez définie pour les tests ''Positifs'' est introuvable dans la sélection."),
    T("'' que vous avez définie pour les tests ''Négatifs'' est introuvable dans la sélection."),
    ZTK_LEVEL_NOT_FOUND_ADVICE,
    T("Voulez-vous poursuivre quand même ?"),
    T("Vous n'avez pas précisé la valeur seuil de votre variable ''Indice/Test''"),
    T("La valeur seuil que vous avez précisée n'est pas inclue dans les valeurs de la sélection."))

// Diagnostic evaluation: the dialog of the two-by-two table with its result labels (an
// index that cannot be computed or is infinite has its own label: entries 30, 34, 38,
// 42, 44, 48 and 50), then the result sheet with each index, its formula and its meaning.
ZTK_TEXT_SET(SeSpForm, 122,
    T("Evaluation diagnostique"),
    T("Résultats de votre étude (en nombre de cas) :"),
    T("MALADIE/PATHOLOGIE"),
    T("Présente          |           Absente  "),
    T("INDICE"),
    T("TEST"),
    T("Positif"),
    T("Négatif"),
    T("Modification du seuil de ''Positivité'' du Test :"),
    T("Calculer les indices de diagnostic"),
    T("Se/Sp"),
    T("FFP/FFN"),
    T("VPP/VPN"),
    T("Capacité discriminante"),
    T("Autres indices"),
    T("Rapports de Vraisemblance"),
    T("Afficher les résultats en %"),
    T("Envoyer les résultats sur une feuille XL"),
    T("Fermer"),
    T("Attention !"),
    T("L'information ''Vrais Positifs'' n'est pas valide"),
    T("L'information ''Faux Positifs'' n'est pas valide"),
    T("L'information ''Faux Négatifs'' n'est pas valide"),
    T("L'information ''Vrais Négatifs'' n'est pas valide"),
    T("Vous n'avez pas précisé le nombre de sujets ''Vrais Positifs''"),
    T("Vous n'avez pas précisé le nombre de sujets ''Faux Positifs''"),
    T("Vous n'avez pas précisé le nombre de sujets ''Faux Négatifs''"),
    T("Vous n'avez pas précisé le nombre de sujets ''Vrais Négatifs''"),
    T("Sensibilité : "),
    T("Sensibilité : Non Calc."),
    T("Spécificité : "),
    T("Fraction de Faux Positifs : "),
    T("Fraction de Faux Négatifs : "),
    T("Fraction de Faux Positifs : infinie"),
    T("Valeur Prédictive Positive : "),
    T("Valeur Prédictive Négative : "),
    T("Indice de Youden : "),
    T("Indice de Youden : Non Calc."),
    T("Coefficient Q de Yule : "),
    T("Coefficient Kappa : "),
    T("Odds ratio : "),
    T("Odds ratio : infini"),
    T("Risque relatif : "),
    T("Risque relatif : infini"),
    T("Prévalence : "),
    T("Précision : "),
    T("RV Positif : "),
    T("RV Positif : infini"),
    T("RV Négatif : "),
    T("RV Négatif : infini"),
    T("Nombre de Vrais Positifs invalide (Entrez un chiffre entier)."),
    T("Nombre de Faux Positifs invalide (Entrez un chiffre entier)."),
    T("Nombre de Faux Négatifs invalide (Entrez un chiffre entier)."),
    T("Nombre de Vrais Négatifs invalide (Entrez un chiffre entier)."),
    T("Valeur Seuil invalide (Entrez une valeur numérique)."),
    T("Calculs d'évaluation diagnostique"),
    T("MALADIE/PATHOLOGIE"),
    T("Présente"),
    T("Absente"),
    T("INDICE/TEST"),
    T("Positif"),
    T("Négatif"),
    T("Vrais Positifs (VP)"),
    T("Faux Positifs (FP)"),
    T("Faux Négatifs (FN)"),
    T("Vrais Négatifs (VN)"),
    T("Nombre de sujets étudiés :"),
    T("Prévalence de la pathologie :"),
    T("Prév = (VP+FN) / N"),
    T("Proportion de sujets malades dans l'échantillon étudié"),
    T("Précision du test :"),
    T("Préc = (VP+VN) / N"),
    T("Proportion de sujets correctement classés par le test"),
    T("Sensibilité :"),
    T("Se = VP / (VP+FN)"),
    T("Probabilité que le test soit positif chez un sujet malade"),
    T("Spécificité :"),
    T("Sp = VN / (VN+FP)"),
    T("Probabilité que le test soit négatif chez un sujet non malade"),
    T("Fraction de Faux Positifs :"),
    T("FFP = FP / (FP+VN)"),
    T(" = (1 - Sp)"),
    T("Proportion de sujets non malades déclarés positifs par le test"),
    T("Fraction de Faux Négatifs :"),
    T("FFN = FN / (FN+VP)"),
    T(" = (1 - Se)"),
    T("Proportion de sujets malades déclarés négatifs par le test"),
    T("Valeur Prédictive Positive :"),
    T("VPP = VP / (VP+FP)"),
    T("Probabilité qu'un sujet dont le test est positif soit réellement malade"),
    T("Valeur Prédictive Négative :"),
    T("VPN = VN / (VN+FN)"),
    T("Probabilité qu'un sujet dont le test est négatif soit réellement non malade"),
    T("Odds ratio :"),
    T("OR = (VP/FP) / (FN/VN)"),
    T("Rapport des chances d'être malade lorsque le test est positif aux chances d'être malade lorsque le test est négatif"),
    T("Risque relatif :"),
    T("RR = (VP / (VP+FP)) / (FN / (FN+VN))"),
    T("infini"),
    T("Intervalle de confiance à 95 % :"),
    T("Borne inférieure :"),
    T("Borne supérieure :"),
    T("Rapport du risque d'être malade lorsque le test est positif au risque d'être malade lorsque le test est négatif"),
    T("Rapport de Vraisemblance Positif :"),
    T("RVP = Se / (1 - Sp)"),
    T("Nombre de fois où un test positif est plus fréquent chez les sujets malades que chez les sujets non malades"),
    T("Rapport de Vraisemblance Négatif :"),
    T("RVN = (1 - Se) / Sp"),
    T("Nombre de fois où un test négatif est plus fréquent chez les sujets malades que chez les sujets non malades"),
    T("Un RVP supérieur à 10 ou un RVN inférieur à 0,1 traduisent un test très informatif."),
    T("Les intervalles de confiance sont calculés au risque d'erreur de 5 % (z = 1,96)."),
    T("Indice de Youden :"),
    T("Y = Se + Sp - 1"),
    T("L'indice varie de -1 à 1 : Y = 1 pour un test parfait, Y = 0 pour un test sans valeur diagnostique."),
    T("Coefficient Q de Yule :"),
    T("Q = (VP.VN - FP.FN) / (VP.VN + FP.FN)"),
    T("Mesure de l'association entre la maladie et la réponse au test, comprise entre -1 et 1."),
    T("Coefficient Kappa de Cohen :"),
    T("K = (Po - Pt) / (1 - Pt)"),
    T("Po : proportion d'accord observée entre la maladie et le test ; Pt : proportion d'accord attendue par le seul hasard."),
    T("Mesure de la concordance entre le diagnostic de référence et la réponse au test, au-delà de l'accord dû au hasard."),
    T("La concordance est excellente pour K > 0,8, bonne entre 0,6 et 0,8, moyenne entre 0,4 et 0,6 et faible en dessous."))

// ---- ROC curves ------------------------------------------------------------------------

// Dialog: build a curve, compare the areas of two, or the sample size of that comparison.
ZTK_TEXT_SET(ROCIntroForm, 19,
    T("Receiver Operating Characteristic"),
    T("Vous souhaitez :"),
    T("Construire une courbe ROC"),
    T("Comparer l'aire sous la courbe de 2 courbes ROC"),
    T("Calculer le nombre de sujets nécessaires afin de pouvoir comparer 2 courbes ROC"),
    T("Veuillez préciser si la variable diagnostique est :"),
    T("Veuillez préciser si :"),
    T("La variable diagnostique est :"),
    T("de nature quantitative (ou numérique)"),
    T("de nature qualitative (5 catégories minimum)"),
    T("Les sujets étudiés sont :"),
    T("différents entre les 2 études"),
    T("les mêmes repris dans chacune des 2 études"),
    T("OK"),
    T("Annuler"),
    T("Vous devez spécifier la nature du test diagnostique !"),
    T("Vous devez préciser si les sujets sont différents ou non entre les 2 études !"),
    T("Vous devez choisir une des 3 options !"),
    T("Attention !"))

// Dialog: disease and test variables of one ROC curve, the threshold option and the
// categories of a categorical test, with the validation messages.
ZTK_TEXT_SET(ROCForm, 40,
    T("Réalisation d'une Courbe ROC"),
    ZTK_DISEASE_VARIABLE_CODING,
    T("Sélectionnez la plage de cellules correspondant aux observations de la variable ''Maladie'' :"),
    T("Variable binaire ''Test/Indice''"),
    T("Sélectionnez la plage de cellules correspondant aux observations de la variable ''Test/Indice'' :"),
    T("Option sur le Seuil"),
    ZTK_POSITIVE_SIDE_OF_THRESHOLD,
    T("Modalités/Catégories de la variable 'Test/Indice'"),
    T("NB : La variable diagnostique doit présenter au moins 5 catégories"),
    T("Attention : ces catégories doivent être listées dans l'ordre croissant du diagnostic de la maladie (ex : 1->sujet sain, ..., 5-> sujet malade)"),
    T("Ajouter une catég."),
    T("Supprimer la catég."),
    T("Calculer et Dessiner la Courbe"),
    T("Fermer"),
    ZTK_DISEASE_LEVELS_CHECKS,
    T("Sélection de la série de données correspondant à la variable ''Maladie'' invalide"),
    T("Sélection de la série de données correspondant à la variable ''Test/Indice'' invalide"),
    T("La sélection de votre variable ''Maladie'' contient trop peu de données valides pour pouvoir tracer une Courbe ROC (N<4)"),
    T("La sélection de votre variable ''Test/Indice'' contient trop peu de données valides (valeurs numériques) pour pouvoir tracer une Courbe ROC (N<4)"),
    T("Vous devez sélectionner le même nombre de cellules (vides ou non) pour la variable ''Maladie'' et pour la variable ''Test/Indice''"),
    T("La modalité ''"),
    T("'' que vous avez définie pour les sujets ''Malades'' est introuvable dans la sélection."),
    T("'' que vous avez définie pour les sujets ''Non-Malades'' est introuvable dans la sélection."),
    ZTK_LEVEL_NOT_FOUND_ADVICE,
    T("'' que vous avez définie pour les sujets 'Malades' est introuvable dans la sélection."),
    T("'' que vous avez définie pour les sujets 'Non-Malades' est introuvable dans la sélection."),
    T("Réalisation du test impossible."),
    ZTK_ADD_CATEGORY_BOX)

// ROC curve: result sheet (area, table of thresholds, table of observations), help notes
// for its columns and the texts of its charts.
ZTK_TEXT_SET(ROC, 45,
    T("Elaboration d'une Courbe ROC"),
    T("Le test est considéré ''Positif'' lorsque sa mesure est supérieure ou égale au seuil."),
    T("Le test est considéré ''Positif'' lorsque sa mesure est inférieure ou égale au seuil."),
    T("Nb Points :"),
    T("Aire sous la courbe :"),
    T("Ecart-type"),
    T("Intervalle de confiance à 95 % :"),
    T("Tableau des seuils :"),
    T("Seuil"),
    T("Sp"),
    T("1-Sp"),
    T("Se"),
    T("Coef. c"),
    T("Coef. k"),
    T("Coef. h"),
    T("infini"),
    T("1 - Spécificité"),
    T("Sensibilité"),
    T("Tableau des observations :"),
    T("Observation"),
    T("Statut"),
    T("Malade"),
    T("Non-Malade"),
    T("Mesure du test"),
    T("Catégorie"),
    T("Seuil considéré pour calculer les indices de sensibilité et de spécificité"),
    T("Spécificité : proportion de sujets sains dont le test est négatif pour ce seuil"),
    T("Sensibilité : proportion de sujets malades dont le test est positif pour ce seuil"),
    T("Représente la capacité discriminante d'un test, c'est à dire la capacité à séparer les sujets malades des sujets sains. "),
    T("Le coefficient c varie entre 0 et 1. c = 1 quand les 2 populations sont parfaitement séparées et c = 0.5 si la capacité discriminante est nulle."),
    T("Le coefficient k mesure l'apport du test à la détection des sujets porteurs de la maladie."),
    T("Le coefficient h mesure l'apport du test à la détection des sujets sains."),
    T("Si k > h, le test est plus utile à la détection des sujets porteurs de la maladie que des sujets sains."),
    T("Si h > k, le test est plus utile à la détection des sujets sains que des sujets porteurs de la maladie."),
    T("L'aire sous la courbe est estimée par la méthode des trapèzes ; son écart-type par la méthode de Hanley et McNeil."),
    T("Equivalent à la catégorie "),
    T(" de la variable diagnostique"),
    T("Ne rien effacer, données graphiques"),
    T("Courbe ROC"),
    T("Capacité Discriminante ou Précision du Test"),
    T("Coefficient c"),
    T("Seuils"),
    T("Distribution des effectifs de sujets malades et sains"),
    T("Sujets malades"),
    T("Sujets sains"))

// Name of a study: the prompt of its input box and the label that carries its number.
#define ZTK_STUDY_NAME_BOX \
    T("Ecrivez le nom de l'étude ou sélectionnez la cellule contenant ce nom"), T("Nom de l'Etude N°")

// Dialog: data of two ROC curves, one-sided or two-sided comparison, and its validation
// messages (each followed by the number of the study concerned).
ZTK_TEXT_SET(ROCCompForm, 56,
    T("Comparaison de 2 courbes ROC"),
    T("Courbe N°"),
    T("(<----- Cliquez pour spécifier un autre nom)"),
    T("Variable 'Maladie'"),
    T("Modalité 'Malade' :"),
    T("Modalité 'Non-Malade' :"),
    T("Plage de cellules :"),
    T("Variable 'Test/Indice'"),
    T("Plage de cellules :"),
    T("Option sur le Seuil"),
    T("La réponse au test est considérée comme 'Positive' si la mesure est :"),
    T("supérieure ou égale au seuil"),
    T("inférieure ou égale au seuil"),
    T("Modalités/Catégories de la variable 'Test/Indice'"),
    T("NB : au moins 5 catégories, listées dans l'ordre croissant du diagnostic de la maladie"),
    T("Ajouter une catég."),
    T("Supprimer la catég."),
    T("Monter la catég."),
    T("Descendre la catég."),
    T("COMPARAISON"),
    T("DE 2 COURBES ROC"),
    T("ETABLIES SUR"),
    T("LES MÊMES SUJETS"),
    T("Vous souhaitez pratiquer un test de comparaison :"),
    T("bilatéral "),
    T("(A1 différente de A2)"),
    T("unilatéral (A1 > A2 ou A1 < A2)"),
    T("Echanger les 2 courbes"),
    T("Comparer les Aires sous les Courbes"),
    T("Fermer"),
    ZTK_STUDY_NAME_BOX,
    ZTK_ADD_CATEGORY_BOX,
    T("Vous n'avez pas précisé comment sont définis vos individus 'Malades' dans l'étude N°"),
    T("Vous n'avez pas précisé comment sont définis vos individus 'Non-Malades' dans l'étude N°"),
    T("Les 2 modalités 'Malades' et 'Non-Malades' sont définis de la même façon dans l'étude N°"),
    T(". Il faut différencier les 2."),
    T("Sélection invalide de la série de données correspondant à la variable 'Maladie' de l'étude N°"),
    T("Sélection invalide de la série de données correspondant à la variable 'Test/Indice' de l'étude N°"),
    T("Trop peu de données valides (N<4) dans la sélection de la variable 'Maladie' de l'étude N°"),
    T("Trop peu de données valides (N<4) dans la sélection de la variable 'Test/Indice' de l'étude N°"),
    T("Vous devez sélectionner le même nombre de cellules (vides ou non) pour les variables 'Maladie' et 'Test/Indice' de l'étude N°"),
    T("Il vous faut préciser au moins 5 catégories à la variable diagnostique de l'étude N°"),
    T("La modalité '"),
    T("' que vous avez définie pour les sujets 'Malades' est introuvable dans la sélection de l'étude N°"),
    T("' que vous avez définie pour les sujets 'Non-Malades' est introuvable dans la sélection de l'étude N°"),
    T("La catégorie '"),
    T("' de la variable diagnostique est introuvable dans la sélection de l'étude N°"),
    T("Vérifiez la façon dont vous avez défini cette modalité, ou la sélection qui est censée la contenir."),
    T("Pour comparer 2 courbes établies sur les mêmes sujets, les 2 études doivent porter sur le même nombre de sujets."),
    T("Vous devez préciser si le test de comparaison est bilatéral ou unilatéral."),
    T("Vous n'avez pas précisé le nom de l'étude N°"),
    T("Attention !"))

// Comparison of the areas of two ROC curves: errors, result sheet with its hypotheses
// (two-sided, then one-sided in either direction) and its conclusions.
ZTK_TEXT_SET(ROCComp, 48,
    T("Erreur !"),
    T("Compte tenu des données manquantes ou invalides, la modalité '"),
    T("' que vous avez définie pour les sujets 'Malades' est introuvable dans la sélection de l'étude N°"),
    T("' que vous avez définie pour les sujets 'Non-Malades' est introuvable dans la sélection de l'étude N°"),
    T("Réalisation du test impossible."),
    T("La moyenne des 2 aires sous la courbe est inférieure à 0,70 : la corrélation entre les 2 aires ne peut pas être estimée."),
    T("Cette comparaison des 2 aires sous la courbe ne peut pas être réalisée."),
    T("L'écart-type de la différence entre les 2 aires sous la courbe ne peut pas être calculé."),
    T("Vérifiez les sélections des 2 études."),
    T("Attention !"),
    T("Comparaison de l'Aire sous la Courbe de 2 courbes ROC"),
    T("Test diagnostique quantitatif (numérique) - "),
    T("Test diagnostique qualitatif (catégoriel) - "),
    T("Mesures indépendantes (sujets différents)"),
    T("Mesures appariées (sujets identiques)"),
    T("Etude"),
    T("Nb Malades"),
    T("Nb Sains"),
    T("Aire"),
    T("Ecart-type"),
    T("Lim inf. (IC 95%)"),
    T("Lim sup. (IC 95%)"),
    T("Corrélation entre les 2 aires (r) :"),
    T("Hypothèses testées :"),
    T("H0 : les aires sous les 2 courbes ROC testées ne sont pas significativement différentes"),
    T("H1 : les aires sous les 2 courbes ROC testées sont significativement différentes"),
    T("H0 : A1 (l'aire sous la 1ère courbe ROC) n'est pas significativement supérieure à A2 (l'aire sous la 2nde courbe ROC)"),
    T("H1 : A1 (l'aire sous la 1ère courbe ROC) est significativement supérieure à A2 (l'aire sous la 2nde courbe ROC)"),
    T("H0 : A1 (l'aire sous la 1ère courbe ROC) n'est pas significativement inférieure à A2 (l'aire sous la 2nde courbe ROC)"),
    T("H1 : A1 (l'aire sous la 1ère courbe ROC) est significativement inférieure à A2 (l'aire sous la 2nde courbe ROC)"),
    T("Résultat du test de comparaison des 2 aires sous la courbe :"),
    T("Différence :"),
    T("Ecart-type :"),
    T("Z (écart réduit) :"),
    T("Conclusion du test de comparaison des 2 aires sous la courbe :"),
    T("La valeur de l'écart réduit (Z) permet de rejeter l'hypothèse H0."),
    T("Les aires sous les 2 courbes ROC étudiées sont significativement différentes, au risque d'erreur p < "),
    T("L'aire sous la 1ère courbe ROC est significativement supérieure à celle de la 2nde, au risque d'erreur p < "),
    T("L'aire sous la 1ère courbe ROC est significativement inférieure à celle de la 2nde, au risque d'erreur p < "),
    T("La valeur de l'écart réduit (Z) ne nous permet pas de rejeter l'hypothèse H0."),
    T("Les aires sous les 2 courbes ROC étudiées ne sont donc pas significativement différentes, au risque d'erreur p < "),
    T("L'aire sous la 1ère courbe ROC n'est donc pas significativement supérieure à celle de la 2nde, au risque d'erreur p < "),
    T("L'aire sous la 1ère courbe ROC n'est donc pas significativement inférieure à celle de la 2nde, au risque d'erreur p < "),
    T("Nota bene :"),
    T("Un test unilatéral n'a de sens que si le sens de la différence a été fixé avant l'examen des données."),
    T("1 - Spécificité"),
    T("Sensibilité"),
    T("Modifiez ici le nom de l'étude pour mettre à jour le graphique"))

// Dialog and result of the sample size needed to compare two ROC areas.
ZTK_TEXT_SET(ROCCalNForm, 23,
    T("Calcul du N - Comparaison de 2 courbes ROC"),
    T("Aire ROC N°"),
    T("Précisez l'aire sous la courbe estimée"),
    T("de l'étude ROC N°"),
    T(" (Aire < 1, caractère décimal : ',')"),
    T("Risque Alpha"),
    T("Pourcentage de risque alpha de première espèce (risque de trouver à tort une différence qui n'existe pas entre les 2 aires sous les courbes) :"),
    T("Risque Beta"),
    T("Pourcentage de risque beta de deuxième espèce (risque de ne pas trouver une différence qui existe entre les 2 aires sous les courbes) :"),
    T("Calculer"),
    T("Fermer"),
    T("Attention !"),
    T("Estimation invalide de l'aire sous la courbe ROC N°"),
    T(" (Entrez une valeur numérique, le caractère décimal est la virgule)."),
    T("Indice de risque alpha invalide (Entrez un chiffre entier)."),
    T("Indice de risque beta invalide (Entrez un chiffre entier)."),
    T("Veuillez préciser l'aire sous la courbe ROC N°"),
    T("La valeur estimée de l'aire sous la courbe ROC N°"),
    T(" doit être inférieure ou égale à 1."),
    T("Pour pouvoir détecter une différence significative entre les 2 aires sous les courbes estimées, avec un risque de première espèce inférieur à "),
    T("% et un risque de deuxième espèce inférieur à "),
    T("%, il vous faut étudier au moins "),
    T(" sujets sains et autant de sujets malades."))

// ---- Survival ----------------------------------------------------------------------------

// The two methods of a survival analysis, with the dialog's buttons.
#define ZTK_SURVIVAL_METHOD_CHOICE                                                                              \
    T("actuarielle (où la durée de votre étude est divisée en intervalles réguliers et le compte des décès est établi au terme de chaque intervalle)."), \
        T("Conseillé si le nombre de sujets est important !"),                                                   \
        T("de Kaplan-Meier (où chaque survenue d'un décès est prise en compte et marque un palier dans l'analyse)"), \
        ZTK_CANCEL_OR_CHOOSE_ONE_OF_TWO

// Dialog of the update interval of an actuarial table, after its title.
#define ZTK_UPDATE_INTERVAL_DIALOG                                                                               \
    T("Intervalle de mise à jour"),                                                                              \
        T("D'après les informations que vous avez fournies, il est possible d'actualiser le compte des décès pour chaque intervalle de temps précisé ci-dessous."), \
        T("Vous pouvez modifier cet intervalle si vous le souhaitez."), T("Intervalle sélectionné :"), T("Valider"), \
        T("Annuler"), T("Valeur d'intervalle invalide")

// Units of the follow-up durations, written after a number.
#define ZTK_TIME_UNITS T("jours"), T("mois"), T("années")

// Heads of the table of observations of one study.
#define ZTK_OBSERVATION_TABLE_HEADS T("Durée d'Observation (en "), T("Evènement")

// Heads of a survival table, from the time of each step to the cumulated risk.
#define ZTK_SURVIVAL_TABLE_HEADS                                                                             \
    T("Temps T(i)"), T("Nombre N(i-1)"), T("Censurés C(i)"), T("Décès D(i)"), T("Survie S(i)"),              \
        T("Ecart-type de la Survie (Sd)"), T("Fonction de Risque"), T("Risque cumulé")

// Chart texts of a survival curve and the help notes of the survival table's columns.
#define ZTK_SURVIVAL_CHARTS_AND_NOTES                                                                          \
    T("Durée d'étude en "), T("Probabilité de Survie"), T("Intervalle de Confiance à 95%"),                     \
        T("Médiane de Survie (S = 0,5)"), T("Fonction de Risque (instantané)"), T("Risque Cumulé"),            \
        T("Ne rien effacer - Données des graphiques"), T("Durée d'étude en "),                                 \
        T("Nombre de sujets exposés entre T(i-1) et T(i)"), T("Nombre de sujets censurés entre T(i-1) et T(i)"), \
        T("Nombre de sujets décédés entre T(i-1) et T(i)"), T("Probabilité de Survie à T(i)"),                 \
        T("Permet de calculer l'intervalle de confiance à 95% de l'indice de Survie (IC = S(i) +/- 1,96 x Sd)"), \
        T("Taux (ou Risque) instantané de Décès (différent d'une probabilité)")

// Dialog: actuarial or Kaplan-Meier survival.
ZTK_TEXT_SET(ChoixSurvieForm, 8,
    T("Etude de Survie"),
    T("Choix de la méthode"),
    T("Vous souhaitez évaluer la survie de vos sujets par la méthode :"),
    ZTK_SURVIVAL_METHOD_CHOICE)

// Dialog: events recorded as dates or as follow-up durations.
ZTK_TEXT_SET(ChoixTpsSurvieForm, 8,
    T("Etude de Survie"),
    T("Choix de la variable ''Temps''"),
    T("Dans votre étude, la survenue des évènements est répertoriée selon :"),
    T("des dates (ex: Date d'entrée dans l'étude / Date de sortie)"),
    T("NB : les cellules contenant ces dates doivent être au format ''Date'' précisant les ''jour / mois / année'' (cf. Menu Format/Cellule)"),
    T("la durée du suivi (en nombre de jours, mois ou années)"),
    ZTK_CANCEL_OR_CHOOSE_ONE_OF_TWO)

// Dialog: the dates or durations and the events of a survival study, with its messages.
ZTK_TEXT_SET(SurvieForm, 37,
    T("Etude de Survie"),
    T("Variable ''Dates''"),
    T("Sélectionnez la plage de cellules précisant les dates d'entrée des sujets dans l'étude :"),
    T("Sélectionnez la plage de cellules précisant les dates de sortie des sujets de l'étude :"),
    T("Variable ''Durée''"),
    T("Sélectionnez la plage de cellules précisant les durées de suivi de l'étude pour chaque sujet :"),
    T("L'unité de vos durées de suivi est :"),
    T("le jour"),
    T("le mois"),
    T("l'année"),
    T("Variable ''Evènement''"),
    T("Précisez comment, dans votre variable ''Evènements'' (ex: survie, décès, perdu), vous avez défini l'évènement ''Décès''"),
    T("Sélectionnez la plage de cellules précisant la liste des évènements survenus pour chaque sujet :"),
    T("Calculer et Dessiner"),
    T("Fermer"),
    T("Attention !"),
    T("Sélection invalide de la série de données correspondant aux dates d'entrée des sujets dans l'étude."),
    T("Sélection invalide de la série de données correspondant aux dates de sortie des sujets de l'étude."),
    T("La sélection de votre série de données correspondant aux dates d'entrée des sujets dans l'étude ne contient pas de données valides."),
    T("Vous devez sélectionner le même nombre de cellules (vides ou non) pour les dates d'entrée et de sortie des sujets de l'étude."),
    T("Les cellules de la sélection correspondant aux dates d'entrée des sujets dans l'étude ne sont pas toutes au format 'Date'."),
    T("Les cellules de la sélection correspondant aux dates de sortie des sujets de l'étude ne sont pas toutes au format 'Date'."),
    T("Les calculs ne seront réalisables que lorsque toutes les cellules de la sélection seront au format 'Date' (cf.Menu Format/Cellule)."),
    T("Sélection invalide de la série de données correspondant aux durées d'étude."),
    T("La sélection de votre série de données correspondant aux durées d'étude ne contient pas de données valides."),
    T("Vous n'avez pas précisé l'unité de temps de vos durées de suivi."),
    T("Vous n'avez pas précisé comment est défini l'évènement ''Décès''."),
    T("Sélection invalide de la série de données correspondant à la liste des ''Evènements''."),
    T("Vous devez sélectionner le même nombre de cellules (vides ou non) pour les données ''Evènements'' que pour les données ''Dates d'entrée'' et ''Dates d'Evènements''."),
    T("Vous devez sélectionner le même nombre de cellules (vides ou non) pour les données ''Evènements'' que pour les données ''Durée de suivi''."),
    T("La modalité ''"),
    T("'' que vous avez définie pour caractériser les décès est introuvable dans la sélection ''Evènements''."),
    T("Vérifiez la façon dont vous avez défini cette modalité, ou la sélection qui est censée la contenir."),
    T("Compte tenu des données manquantes ou invalides, vos sélections contiennent trop peu de données (N<2) pour poursuivre le calcul."),
    T("Ecart trop faible entre les dates d'entrée et de sortie de l'étude."),
    T("Calcul impossible."),
    T("Erreur !"))

// Dialog: update interval of the actuarial table, and the units it is shown in.
ZTK_TEXT_SET(PalierForm, 11,
    T("Etude de Survie"),
    ZTK_UPDATE_INTERVAL_DIALOG,
    ZTK_TIME_UNITS)

// Actuarial survival: result sheet and charts.
ZTK_TEXT_SET(SurvieAct, 34,
    T("Analyse des données de mortalité : Courbe de Survie par la méthode actuarielle"),
    ZTK_OBSERVATION_TABLE_HEADS,
    T("Nb Sujets :"),
    T("Nb Décès :"),
    T("Nb Paliers :"),
    T("Durée Palier :"),
    T("Durée Totale :"),
    ZTK_SURVIVAL_TABLE_HEADS,
    T("Abscisse"),
    T("IC Sup"),
    T("IC Inf"),
    T("Médiane"),
    ZTK_SURVIVAL_CHARTS_AND_NOTES)

// Kaplan-Meier survival: result sheet and charts.
ZTK_TEXT_SET(SurvieKM, 40,
    ZTK_TIME_UNITS,
    T("Analyse des données de mortalité : Courbe de Survie par la méthode de Kaplan-Meier"),
    ZTK_OBSERVATION_TABLE_HEADS,
    T("Nb Sujets :"),
    T("Nb Décès :"),
    T("Durée Totale :"),
    ZTK_SURVIVAL_TABLE_HEADS,
    T("Nb paliers :"),
    T("Abscisse"),
    T("Ordonnée"),
    T("IC 95%"),
    T("IC Sup"),
    T("IC Inf"),
    T("Mediane"),
    T("Facteur"),
    T("Cumul"),
    ZTK_SURVIVAL_CHARTS_AND_NOTES)

// ---- Comparison of survival curves -------------------------------------------------------

// A study of the comparison dialogs, followed by its number, and the hint to rename it.
#define ZTK_STUDY_NUMBER_AND_RENAME_HINT T("Etude N°"), T("(<----- Cliquez pour spécifier un autre nom)")

// Data of one study in the comparison dialogs: dates or durations, time unit, events.
#define ZTK_SURVIVAL_STUDY_DATA                                                                              \
    T("Les évènements sont répertoriés selon :"), T("des dates (NB : cellules au format ''Date'')"),         \
        T("des durées (en jours, mois ou années)"), T("Variable ''Dates''"), T("Dates d'entrée dans l'étude :"), \
        T("Dates de sortie de l'étude :"), T("Variable ''Durée''"), T("Durées de suivi :"),                  \
        T("L'unité de vos durées de suivi est :"), T("le jour"), T("le mois"), T("l'année"),                 \
        T("Variable ''Evènement''"), T("Modalité caractérisant le ''Décès'' :"), T("Liste des évènements :"), \
        T("Cette étude ne présente pas de décès")

// Validation of the data of one study; each message is followed by the study's number.
#define ZTK_SURVIVAL_STUDY_CHECKS                                                                            \
    T("Attention !"), T("Sélection invalide des dates d'entrée dans l'étude N°"),                            \
        T("Sélection invalide des dates de sortie de l'étude N°"), T("Les dates d'entrée de l'étude N°"),   \
        T("Les dates de sortie de l'étude N°"), T(" ne sont pas toutes au format 'Date'."),                 \
        T("Les calculs ne seront réalisables que lorsque toutes les cellules de la sélection seront au format 'Date' (cf.Menu Format/Cellule)."), \
        T("Vous devez sélectionner le même nombre de cellules (vides ou non) pour les dates d'entrée et de sortie de l'étude N°"), \
        T("Sélection invalide des durées de suivi de l'étude N°"),                                            \
        T("Vous n'avez pas précisé l'unité de temps des durées de suivi de l'étude N°"),                     \
        T("Les durées de suivi de toutes les études doivent être exprimées dans la même unité de temps."),   \
        T("Vous n'avez pas précisé comment est défini l'évènement ''Décès'' dans l'étude N°"),               \
        T("Sélection invalide de la liste des ''Evènements'' de l'étude N°"),                                \
        T("Vous devez sélectionner autant de cellules (vides ou non) pour les ''Evènements'' que pour les dates ou les durées de l'étude N°"), \
        T("La modalité ''"),                                                                                  \
        T("'' que vous avez définie pour caractériser les décès est introuvable dans la sélection ''Evènements'' de l'étude N°"), \
        T("Vérifiez la façon dont vous avez défini cette modalité, ou la sélection qui est censée la contenir."), \
        T("Compte tenu des données manquantes ou invalides, la sélection de l'étude N°"),                    \
        T(" contient trop peu de données (N<2) pour poursuivre le calcul."),                                  \
        T("Ecart trop faible entre les dates d'entrée et de sortie de l'étude N°")

// Errors that stop the comparison of survival curves.
#define ZTK_SURVIVAL_COMPARISON_ERRORS                                                                       \
    T("Aucune des études ne présente de décès : leurs courbes de survie ne peuvent pas être comparées."),   \
        T("Compte tenu des données manquantes ou invalides, les sélections contiennent trop peu de données (N<2) pour poursuivre le calcul."), \
        T("Calcul impossible."), T("Erreur !")

// Hypotheses, the table of the four tests and the conclusions of a log-rank comparison.
#define ZTK_LOGRANK_TESTS_AND_CONCLUSIONS                                                                     \
    T("Hypothèses de travail :"), T("H0: Les 2 courbes de survies ne sont pas significativement différentes."), \
        T("H1: Les 2 courbes de survies sont significativement différentes."), T("Résultats des tests :"),    \
        T("Test de :"), T("logrank"), T("logrank approché"), T("Gehan"), T("Peto & Prentice"), T("Statistique"), \
        T("Chi² lim."), T("Risque Relatif"),                                                                  \
        T("Conclusion du test du logrank (test pris en référence, cf. tableau des résultats pour les autres statistiques) :"), \
        T("La valeur du logrank permet de rejeter l'hypothèse H0."),                                          \
        T("Les 2 courbes de survie sont significativement différentes, au risque d'erreur p < "),             \
        T("La valeur du logrank ne permet pas de rejeter l'hypothèse H0, au risque d'erreur p < "),           \
        T("Les 2 courbes de survie ne sont donc pas significativement différentes.")

// Heads of the table of calculations of a log-rank comparison, step by step (the
// estimated deaths of each study are written around its name).
#define ZTK_LOGRANK_CALCULATION_HEADS                                                                         \
    T("Temps T(i)"), T("Nombre N(i)"), T("Censurés C(i)"), T("Décès D(i)"), T("Estimés ''"), T("'' E1(i)"),  \
        T("'' E2(i)"), T("Variance V(i)"), T("P(i) logrank"), T("P(i) Gehan"), T("P(i) Peto & Prentice")

// Estimated survival with its standard deviation and its 95 % confidence limits.
#define ZTK_SURVIVAL_ESTIMATE_HEADS \
    T("Survie S(i)"), T("Ecart-type de la Survie (Sd)"), T("Lim sup. (IC 95%)"), T("Lim inf. (IC 95%)")

// Heads of the survival table of one study in an actuarial comparison (its name is
// written after the first entry).
#define ZTK_STUDY_SURVIVAL_TABLE_HEADS                                                                        \
    T("Résultats de"), T("Temps T(i)"), T("Nombre N(i)"), T("Censurés C(i)"), T("Décès D(i)"),              \
        ZTK_SURVIVAL_ESTIMATE_HEADS

// Texts of the charts of survival curves compared.
#define ZTK_COMPARED_SURVIVAL_CHARTS                                                                          \
    T("Survie"), T("Intervalles de confiance à 95%"), T("Durée d'étude en "),                                 \
        T("Modifiez ici le nom de l'étude pour mettre à jour le graphique")

// Data heads of the Kaplan-Meier charts.
#define ZTK_KM_CHART_DATA_HEADS T("Nb Paliers"), T("Abscisse"), T("Ordonnée"), T("IC 95%"), T("IC Sup"), T("IC Inf")

// Help notes of the table of the four log-rank tests (the relative risk is written
// between the names of the two studies).
#define ZTK_LOGRANK_TEST_NOTES                                                                                \
    T("Test de référence."), T("Pondération identique pour chaque palier"),                                   \
        T("Approximation du test du logrank, moins puissant que ce dernier"),                                 \
        T("Pondération de chaque palier par le nombre de sujets exposés : les décès précoces pèsent davantage"), \
        T("Pondération de chaque palier par l'estimation de la survie commune aux 2 études"),                 \
        T("Valeur limite du Chi² à 1 degré de liberté, au risque d'erreur choisi"),                           \
        T("Estimation du rapport du risque instantané de décès dans l'étude "), T(" par rapport à l'étude ")

// Help notes of the step-by-step columns that follow the counts of each step.
#define ZTK_LOGRANK_STEP_NOTES                                                                                \
    T("Nombre de décès attendus dans chaque étude si les 2 courbes de survie étaient identiques"),            \
        T("Variance du nombre de décès attendus"), T("Contribution du palier à la statistique du logrank"),   \
        T("Contribution du palier à la statistique de Gehan"),                                                \
        T("Contribution du palier à la statistique de Peto & Prentice"), T("Probabilité de Survie à T(i)"),   \
        T("Permet de calculer l'intervalle de confiance à 95% de l'indice de Survie (IC = S(i) +/- 1,96 x Sd)")

// Dialog: actuarial or Kaplan-Meier approach of the log-rank test.
ZTK_TEXT_SET(ChoixLogRankForm, 8,
    T("Test du logrank"),
    T("Choix de la méthode"),
    T("Pour comparer les courbes de survie, vous souhaitez utiliser une approche selon la méthode :"),
    ZTK_SURVIVAL_METHOD_CHOICE)

// Dialog: data of the two studies of a log-rank test.
ZTK_TEXT_SET(LogRankForm, 50,
    T("Comparaison de 2 études de survie : Test du logrank"),
    ZTK_STUDY_NUMBER_AND_RENAME_HINT,
    ZTK_SURVIVAL_STUDY_DATA,
    T("Calculer"),
    T("Fermer"),
    ZTK_STUDY_NAME_BOX,
    ZTK_SURVIVAL_STUDY_CHECKS,
    ZTK_TIME_UNITS,
    ZTK_SURVIVAL_COMPARISON_ERRORS)

// Dialog: update interval of the log-rank test's actuarial tables.
ZTK_TEXT_SET(PalierLogRankForm, 8,
    T("logrank - Mode actuariel"),
    ZTK_UPDATE_INTERVAL_DIALOG)

// Log-rank test, actuarial approach: result sheet, charts and help notes.
ZTK_TEXT_SET(LogRankAct, 70,
    T("Comparaison de 2 courbes de survie : approche par la méthode actuarielle"),
    ZTK_OBSERVATION_TABLE_HEADS,
    ZTK_LOGRANK_TESTS_AND_CONCLUSIONS,
    T("NB : l'approche actuarielle regroupe les décès par intervalle de temps ;"),
    T("les résultats dépendent donc de la durée des paliers retenue."),
    T("Nb Sujets :"),
    T("Nb Décès :"),
    T("Nb Paliers :"),
    T("Durée Totale :"),
    T("Durée Palier :"),
    T("Résultat des calculs :"),
    ZTK_LOGRANK_CALCULATION_HEADS,
    ZTK_STUDY_SURVIVAL_TABLE_HEADS,
    ZTK_COMPARED_SURVIVAL_CHARTS,
    ZTK_LOGRANK_TEST_NOTES,
    T("Nombre de sujets exposés entre T(i-1) et T(i)"),
    T("Nombre de sujets censurés entre T(i-1) et T(i)"),
    T("Nombre de sujets décédés entre T(i-1) et T(i)"),
    ZTK_LOGRANK_STEP_NOTES)

// Log-rank test, Kaplan-Meier approach: result sheet, charts and help notes.
ZTK_TEXT_SET(LogRankKM, 71,
    T("Comparaison de 2 courbes de survie : approche par la méthode de Kaplan-Meier"),
    ZTK_OBSERVATION_TABLE_HEADS,
    ZTK_LOGRANK_TESTS_AND_CONCLUSIONS,
    T("Nb Sujets :"),
    T("Nb Décès :"),
    T("Durée Totale :"),
    T("Résultat des calculs :"),
    ZTK_LOGRANK_CALCULATION_HEADS,
    T("Resultats de"),
    T("Temps T(i)"),
    T("Nombre N(i)"),
    ZTK_SURVIVAL_ESTIMATE_HEADS,
    ZTK_KM_CHART_DATA_HEADS,
    T("Ne rien effacer - Données des graphiques"),
    ZTK_COMPARED_SURVIVAL_CHARTS,
    ZTK_LOGRANK_TEST_NOTES,
    T("Nombre de sujets exposés à T(i)"),
    T("Nombre de sujets censurés à T(i)"),
    T("Nombre de sujets décédés à T(i)"),
    ZTK_LOGRANK_STEP_NOTES)

// Dialog: approach of the heterogeneity test and the number of studies compared.
ZTK_TEXT_SET(ChoixCSForm, 13,
    T("Test d'hétérogénéité"),
    T("Choix de la méthode"),
    T("Pour comparer les courbes de survie, vous souhaitez utiliser une approche selon la méthode :"),
    ZTK_SURVIVAL_METHOD_CHOICE,
    T("Veuillez préciser le nombre N d'études de survie à comparer (N>2)."),
    T("Test d'hétérogénéité"),
    T("Veuillez entrer une information valide."),
    T("Le nombre d'études de survie à comparer doit être au moins égal à 3."),
    T("Attention !"))

// Dialog: data of each study of the heterogeneity test.
ZTK_TEXT_SET(CompSurvieForm, 49,
    T("Test d'hétérogénéité"),
    ZTK_STUDY_NUMBER_AND_RENAME_HINT,
    ZTK_SURVIVAL_STUDY_DATA,
    T("Annuler"),
    ZTK_STUDY_NAME_BOX,
    ZTK_SURVIVAL_STUDY_CHECKS,
    ZTK_TIME_UNITS,
    ZTK_SURVIVAL_COMPARISON_ERRORS)

// Dialog: update interval of the heterogeneity test's actuarial tables.
ZTK_TEXT_SET(PalierCSForm, 8,
    T("Hétérogénéité - Mode actuariel"),
    ZTK_UPDATE_INTERVAL_DIALOG)

// Number of studies, hypotheses built around it and the results of the heterogeneity
// test, up to the text that opens the conclusions.
#define ZTK_HETEROGENEITY_HEAD_AND_RESULTS                                                                    \
    T("Nb d'études de survie :"), ZTK_OBSERVATION_TABLE_HEADS, T("Hypothèses de travail :"),                 \
        T("H0: Les courbes de survies ne sont pas significativement différentes (ou la probabilité de décès à chaque palier est la même pour les "), \
        T(" études)"),                                                                                        \
        T("H1: Les courbes de survies sont significativement différentes (ou la probabilité de décès à chaque palier est différente pour les "), \
        T(" études)"), T("Résultats du test d'hétérogénéité:"), T("Chi² calculé"), T("Chi² limite"),          \
        T("Calcul des Risques Relatifs entre les études:"), T("Conclusions du test d'hétérogénéité:"),        \
        T("La valeur du Chi² permet de rejeter l'hypothèse H0."), T("Au moins 1 étude sur les ")

// Heads of the step-by-step calculations of the heterogeneity test (the estimated
// deaths and their variance are written around the name and the number of each study).
#define ZTK_HETEROGENEITY_CALCULATION_HEADS                                                                   \
    T("Résultats des calculs :"), T("Temps T(i)"), T("Nombre N(i)"), T("Censurés C(i)"), T("Décès D(i)"),    \
        T("Estimés ''"), T("'' E"), T("Variance ''"), T("'' V")

// Help notes of the heterogeneity sheet after the counts of each step.
#define ZTK_HETEROGENEITY_STEP_NOTES                                                                          \
    T("Nombre de décès estimés dans l'étude ''"), T("Variance des décès dans l'étude ''"),                   \
        T("Probabilité de Survie à T(i)"),                                                                    \
        T("Permet de calculer l'intervalle de confiance à 95% de l'indice de Survie (IC = S(i) +/- 1,96 x Sd)")

#define ZTK_HETEROGENEITY_RISK_NOTE                                                                           \
    T("Estimation du rapport du risque instantané de décès entre l'étude précisée dans la colonne par rapport à l'étude précisée dans la ligne")

// Heterogeneity of survival curves, actuarial approach: result sheet.
ZTK_TEXT_SET(CompSurvieAct, 58,
    T("Comparaison de courbes de survie : Test d'hétérogénéité (approche par la méthode actuarielle)"),
    ZTK_HETEROGENEITY_HEAD_AND_RESULTS,
    T(" est significativement différente des autres, au risque d'erreur inférieur à "),
    T("La valeur du Chi² ne permet pas de rejeter l'hypothèse H0."),
    T("Les "),
    T(" études de survie ne sont pas significativement différentes."),
    T("NB : l'approche actuarielle regroupe les décès par intervalle de temps ;"),
    T("les résultats dépendent donc de la durée des paliers retenue."),
    T("Nb Sujets:"),
    T("Nb Décès:"),
    T("Nb Paliers:"),
    T("Durée Totale:"),
    T("Durée Palier:"),
    ZTK_HETEROGENEITY_CALCULATION_HEADS,
    T("Total"),
    ZTK_STUDY_SURVIVAL_TABLE_HEADS,
    T("Probalilité de Survie"),
    T("Durée d'étude en "),
    T("Intervalles de confiance à 95%"),
    T("Ne rien effacer - Données des graphiques"),
    ZTK_HETEROGENEITY_RISK_NOTE,
    T("Nombre de sujets exposés entre T(i-1) et T(i)"),
    T("Nombre de sujets censurés entre T(i-1) et T(i)"),
    T("Nombre de sujets décédés entre T(i-1) et T(i)"),
    ZTK_HETEROGENEITY_STEP_NOTES)

// Heterogeneity of survival curves, Kaplan-Meier approach: result sheet.
ZTK_TEXT_SET(CompSurvieKM, 58,
    T("Comparaison de courbes de survie : Test d'hétérogénéité (approche par la méthode de Kaplan-Meier)"),
    ZTK_HETEROGENEITY_HEAD_AND_RESULTS,
    T(" est signficativement différente des autres, au risque d'erreur inférieur à "),
    T("La valeur du Chi² ne permet pas de rejeter l'hypothèse H0."),
    T("Les "),
    T(" études de survie ne sont pas signficativement différentes."),
    T("Nb Sujets:"),
    T("Nb Décès:"),
    T("Durée Totale:"),
    ZTK_HETEROGENEITY_CALCULATION_HEADS,
    T("Résultats de"),
    T("Temps T(i)"),
    T("Nombre N(i)"),
    ZTK_SURVIVAL_ESTIMATE_HEADS,
    ZTK_KM_CHART_DATA_HEADS,
    T("Probalilité de Survie"),
    T("Durée d'étude en "),
    T("Intervalles de confiance à 95%"),
    T("Ne rien effacer - Données des graphiques"),
    ZTK_HETEROGENEITY_RISK_NOTE,
    T("Nombre de sujets exposés à T(i)"),
    T("Nombre de sujets censurés à T(i)"),
    T("Nombre de sujets décédés à T(i)"),
    ZTK_HETEROGENEITY_STEP_NOTES,
    T("Modifiez ici le nom de l'étude pour mettre à jour le graphique"))
