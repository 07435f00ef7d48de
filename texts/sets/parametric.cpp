// Texts of the parametric tests: a mean against a theoretical mean, the t tests for
// independent and paired series, the one-way analyses of variance with their multiple
// comparisons, and the two-way analyses of variance.
#include "../set.h"
#include "box_plot_legend.h"
#include "summary_table.h"

// Mean of one group against a theoretical mean: prompts, result sheet, charts.
ZTK_TEXT_SET(TestMoyenneTheorique, 64,
    T("Sélectionnez la plage de données correspondant au groupe que vous souhaitez étudier"),
    T("Attention : la première cellule de la sélection doit contenir le nom du groupe étudié !"),
    T("m versus m théorique"),
    T("Veuillez sélectionner 1 série de mesures valides."),
    T("Précisez la valeur théorique (ou sélectionnez la cellule contenant cette valeur) à laquelle vous souhaitez confronter la moyenne de votre échantillon :"),
    T("Attention au caractère décimal de votre système Windows (point ou virgule)"),
    T("Moyenne théorique"),
    T("Résultat du test de comparaison de la moyenne d'un groupe à une moyenne théorique"),
    ZTK_SUMMARY_TABLE_LABELS,
    T("Moyenne théorique : "),
    T("Résultat du test de comparaison de la moyenne d'un groupe à une moyenne théorique :"),
    T("Attention"),
    T("Les données du groupe étudié ne répondent pas aux conditions de normalité de distribution."),
    T("Le test va se poursuivre, mais les résultats n'auront aucune valeur significative."),
    T("Le Z calculé est supérieur à la valeur limite "),
    T("Le Z calculé est inférieur à la valeur limite "),
    T("Hypothèses de travail :"),
    T("H0 : la moyenne théorique n'est pas significativement différente de la moyenne de l'échantillon étudié."),
    T("H1 : la moyenne théorique est significativement différente de la moyenne de l'échantillon étudié."),
    T("Les effectifs sont suffisants pour baser le test sur le calcul de l'écart-réduit."),
    T("infini"),
    T("Conclusions du test de comparaison de la moyenne d'un groupe à une moyenne théorique :"),
    T("Les conditions d'applications du test sont respectées (N suffisant pour une distribution des moyennes selon la loi normale : Théorème Central Limite)"),
    T("La valeur du Z permet de rejeter l'hypothèse H0"),
    T("La moyenne de l'échantillon est significativement différente de la valeur théorique "),
    T(" avec un seuil de significativité (ou risque d'erreur) < "),
    T("La valeur du Z ne permet pas de rejeter l'hypothèse H0, au risque d'erreur p < "),
    T("La moyenne de l'échantillon n'est donc pas significativement différente de la valeur théorique : "),
    T("Les effectifs sont insuffisants pour baser le test sur le calcul de l'écart-réduit, on utilisera la valeur du t"),
    T("Le t calculé est supérieur à la valeur limite "),
    T("Le t calculé est inférieur à la valeur limite "),
    T("Conclusions du test de comparaison de la moyenne d'un groupe à une moyenne théorique :"),
    T("Les conditions ne sont pas respectées pour pratiquer le test (distribution selon la loi normale)"),
    T("Les résultats sont présentés à titre informatif mais n'ont aucune valeur significative"),
    T("Il est conseillé de procéder à un test non paramétrique de Wilcoxon pour comparer la médiane de cet échantillon à la valeur théorique"),
    T("Les conditions d'applications du test sont respectées (distribution normale)"),
    T("La valeur du t est trop faible pour rejeter l'hypothèse H0, au risque d'erreur p < "),
    T("La moyenne de l'échantillon n'est pas significativement différente de la valeur théorique : "),
    T("La valeur du t permet de rejeter l'hypothèse H0"),
    T("La moyenne de l'échantillon est donc significativement différente de la valeur théorique : "),
    T("Le seuil de significativité du test (ou risque d'erreur) est p < "),
    ZTK_BOX_PLOT_LEGEND)

// Independent-samples t test: prompts, result sheet, charts.
ZTK_TEXT_SET(TestT, 69,
    T("Sélectionnez la plage de données correspondant à la 1ère série de mesures."),
    T("Attention : la première cellule de la sélection doit contenir le nom du groupe étudié !"),
    T("Test t - Sélection 1"),
    T("Veuillez sélectionner une série de mesures valides."),
    T("Sélectionnez la plage de données correspondant à la 2nde série de mesures"),
    T("Attention : la première cellule de la sélection doit contenir le nom du groupe étudié !"),
    T("Test t - Sélection 2"),
    T("Veuillez sélectionner une série de mesures valides."),
    T("Résultat du test de comparaison des moyennes de 2 groupes indépendants"),
    ZTK_SUMMARY_TABLE_LABELS,
    T("Le nombre de données valides d'un des 2 groupes est trop faible pour vérifier la normalité des distributions."),
    T("Le test va se poursuivre mais les résultats n'auront aucune valeur significative."),
    T("Les données "),
    T(" ne répondent pas aux conditions de normalité de distribution."),
    T("Le test va se poursuivre, mais les résultats n'auront aucune valeur significative."),
    T("Attention"),
    T("L'hypothèse de l'homogénéité des variances a été rejetée."),
    T("Le test va se poursuivre, mais les résultats n'auront aucune valeur significative."),
    T("Hypothèses de travail :"),
    T("H0 : les moyennes des 2 échantillons étudiés ne sont pas significativement différentes (ou les 2 échantillons sont issus d'une même population)."),
    T("H1 : les moyennes des 2 échantillons étudiés sont significativement différentes (ou les 2 échantillons sont issus de 2 populations différentes)."),
    T("Résultats de la comparaison de 2 moyennes :"),
    T("Les effectifs sont suffisants pour baser le test sur le calcul de l'écart-réduit."),
    T("infini"),
    T("Conclusions du test de comparaison de 2 moyennes :"),
    T("Les conditions ne sont pas respectées pour pratiquer le test (homogénéité des variances)"),
    T("Les résultats sont présentés à titre informatif mais n'ont aucune valeur significative"),
    T("Il est conseillé de procéder à un test non paramétrique de Mann-Whitney pour comparer la moyenne de ces 2 groupes"),
    T("Les conditions d'applications du test sont respectées (N suffisant pour une distribution des moyennes selon la loi normale : Théorème Central Limite)"),
    T("La valeur du Z est trop faible pour rejeter l'hypothèse H0, au risque d'erreur p < "),
    T("Les moyennes des 2 groupes ne sont donc pas significativement différentes"),
    T("La valeur du Z permet de rejeter l'hypothèse H0"),
    T("Les moyennes des 2 groupes sont donc significativement différentes"),
    T("Le seuil de significativité du test (ou risque d'erreur) est p < "),
    T("Les effectifs sont insuffisants pour baser le test sur le calcul de l'écart-réduit, on utilisera la valeur de t."),
    T("infini"),
    T("Conclusions du test de comparaison de 2 moyennes :"),
    T("Les conditions ne sont pas respectées pour pratiquer le test (distributions selon la loi normale, homogénéité des variances)"),
    T("Les résultats sont présentés à titre informatif mais n'ont aucune valeur significative"),
    T("Il est conseillé de procéder à un test non paramétrique de Mann-Whitney pour comparer les moyennes de ces 2 groupes"),
    T("Les conditions d'applications du test sont respectées (distributions selon la loi normale, homogénéité des variances)"),
    T("La valeur du t est trop faible pour rejeter l'hypothèse H0, au risque d'erreur p < "),
    T("Les moyennes des 2 groupes ne sont pas significativement différentes"),
    T("La valeur du t permet de rejeter l'hypothèse H0"),
    T("Les moyennes des 2 groupes sont significativement différentes"),
    T("Le seuil de significativité du test (ou risque d'erreur) est p < "),
    ZTK_BOX_PLOT_LEGEND)

// Paired t test: prompts, result sheet, charts.
ZTK_TEXT_SET(TestTPaire, 69,
    T("Sélectionnez la plage de données correspondant à la série de mesures N°"),
    T("Attention : la première cellule de la sélection doit contenir le nom de la série de mesures !"),
    T("Test t pairé - Sélection "),
    T("Veuillez sélectionner au moins 4 mesures"),
    T("Sélection incorrecte"),
    T("Veuillez sélectionner le même nombre de cellules (vides ou non) que lors de la sélection de la 1ère série de mesures."),
    T("Seules les paires dont les 2 mesures sont valides sont prises en compte."),
    T("Le nombre de paires de mesures est trop faible."),
    T("Le nombre de paires non nulles est trop faible."),
    T("Le test t pour séries appariées ne peut pas être pratiqué."),
    T("Test t pairé impossible"),
    T("Résultat du test de comparaison de la moyenne de 2 séries appariées"),
    T("Résultats"),
    T("Ecart"),
    T("Différence"),
    T("Nb valides"),
    ZTK_SUMMARY_STATISTICS_LABELS,
    T("Le nombre de données valides d'une des 2 séries est trop faible pour vérifier la normalité des distributions."),
    T("Le test va se poursuivre mais les résultats n'auront aucune valeur significative."),
    T("Attention"),
    T("La distribution des écarts entre les 2 échantillons ne répond pas aux conditions de normalité."),
    T("Cette condition d'utilisation du test t pour séries appariées n'est donc pas respectée."),
    T("Le test va se poursuivre, mais les résultats n'auront aucune valeur significative."),
    T("Hypothèses de travail :"),
    T("H0 : les moyennes des 2 échantillons étudiés ne sont pas significativement différentes."),
    T("H1 : les moyennes des 2 échantillons étudiés sont significativement différentes."),
    T("Résultats de la comparaison des moyennes de 2 séries appariées :"),
    T("Les effectifs sont suffisants pour baser le test sur le calcul de l'écart-réduit."),
    T("infini"),
    T("Conclusions du test de comparaison des moyennes de 2 séries appariées :"),
    T("Les conditions d'applications du test sont respectées (N suffisant pour une distribution des moyennes selon la loi normale : Théorème Central Limite)"),
    T("La valeur du Z est trop faible pour rejeter l'hypothèse H0, au risque d'erreur p < "),
    T("Les moyennes des 2 séries ne sont donc pas significativement différentes"),
    T("La valeur du Z permet de rejeter l'hypothèse H0"),
    T("Les moyennes des 2 séries sont donc significativement différentes"),
    T("Le seuil de significativité du test (ou risque d'erreur) est p < "),
    T("Les effectifs sont insuffisants pour baser le test sur le calcul de l'écart-réduit, on utilisera la valeur de t."),
    T("infini"),
    T("Conclusions du test de comparaison des moyennes de 2 séries appariées :"),
    T("Les conditions ne sont pas respectées pour pratiquer le test (distribution des écarts selon la loi normale)"),
    T("Les résultats sont présentés à titre informatif mais n'ont aucune valeur significative"),
    T("Il est conseillé de procéder à un test non paramétrique de Wilcoxon pour comparer la moyenne de ces 2 groupes"),
    T("Les conditions d'applications du test sont respectées (distribution des écarts selon la loi normale)"),
    T("La valeur du t est trop faible pour rejeter l'hypothèse H0, au risque d'erreur p < "),
    T("Les moyennes des 2 séries ne sont pas significativement différentes"),
    T("La valeur du t permet de rejeter l'hypothèse H0"),
    T("Les moyennes des 2 séries sont significativement différentes"),
    T("Le seuil de significativité du test (ou risque d'erreur) est p < "),
    ZTK_BOX_PLOT_LEGEND)


// Column heads of the table of basic results per group (or per series) of a one-way
// analysis of variance, after the head of its first column.
#define ZTK_PER_GROUP_TABLE_COLUMNS \
    T("Nb sujets"), T("Moyenne"), T("Ecart-Type"), T("Variance"), T("Médiane"), T("Moyenne générale")

// Warnings on the conditions of an analysis of variance over independent groups: the
// group's name comes between the first entry and the next two.
#define ZTK_GROUP_CONDITION_WARNINGS                                                                     \
    T("Le groupe "), T(" contient trop peu de données valides pour vérifier la normalité de sa distribution."), \
        T(" ne répond pas aux conditions de normalité de distribution."),                                  \
        T("Le test va se poursuivre, mais les résultats n'auront aucune valeur significative."), T("Attention"), \
        T("L'hypothèse de l'homogénéité des variances a été rejetée."),                                    \
        T("Les variances des groupes diffèrent trop pour que l'ANOVA soit valide ; les résultats seront donnés à titre indicatif.")

// Dialog of the multiple comparisons (tests a posteriori), after its heading. The one-way
// sheet for independent groups writes "H0" and "Familywise Error Rate", the paired and
// two-way sheets "Ho" and "Family Wise Error Rate"; everything else is common.
#define ZTK_POST_HOC_CHOICE_TITLE \
    T("Série "), \
    T("Choix des tests a posteriori")

#define ZTK_POST_HOC_CHOICE_TESTS \
    T("Avec K groupes, on effectue m = K(K-1)/2 comparaisons : si chacune est testée au risque alpha, le risque global approche 1 - (1 - alpha)^m."), \
    T("Ex : 5 groupes => 10 comparaisons ; au risque de 5% chacune, le risque global approche 40%."), \
    T("Un test qui contrôle le risque global protège contre les fausses différences, au prix d'une puissance moindre pour détecter les différences réelles."), \
    T("Le risque alpha utilisé est le seuil de significativité choisi dans les options."), \
    T("Cochez les tests que vous souhaitez réaliser :"), \
    T("Tout sélectionner / Désélectionner"), \
    T("Test LSD de Fisher (Correction de Bonferroni / Correction de Sidak)"), \
    T("Avantage : simple et applicable à des effectifs inégaux ; les corrections de Bonferroni et de Sidak maintiennent le risque global sous le seuil alpha."), \
    T("Inconvénient : devient très conservateur quand le nombre de comparaisons augmente, ce qui réduit la puissance."), \
    T("Test HSD de Tukey"), \
    T("Avantage : contrôle le risque global pour l'ensemble des comparaisons 2 à 2, avec une seule valeur critique (loi de l'étendue studentisée)."), \
    T("Inconvénient : moins puissant que les procédures séquentielles (SNK, Ryan) ; avec des effectifs inégaux, il devient approximatif (Tukey-Kramer)."), \
    T("Test SNK de Student, Newman & Keuls"), \
    T("Avantage : plus puissant que le test de Tukey, car la valeur critique dépend du nombre de moyennes comprises entre les 2 moyennes comparées."), \
    T("Inconvénient : ne contrôle pas le risque global dès que plus de 3 groupes sont comparés ; il peut conclure à tort à des différences."), \
    T("Test de Ryan (également appelé REGW pour Ryan, Einot, Gabriel, Welsh)"), \
    T("Avantage : procédure séquentielle comme le SNK, mais dont les seuils ajustés maintiennent le risque global sous alpha."), \
    T("Inconvénient : un peu moins puissant que le SNK ; les calculs supposent des effectifs égaux dans les groupes."), \
    T("Test de Dunnett"), \
    T("Avantage : le plus puissant pour comparer chaque groupe à un groupe témoin, en contrôlant le risque global sur les K-1 comparaisons."), \
    T("Inconvénient : ne compare pas les groupes entre eux, seulement au témoin qu'il faut désigner."), \
    T("Fermer"), \
    T("Aucun test a posteriori n'a été sélectionné : les comparaisons multiples ne seront pas réalisées."), \
    T("Indiquez le numéro de la série qui sert de témoin pour le test de Dunnett :"), \
    T("Groupe témoin"), \
    T("Le numéro du témoin doit être un nombre entier compris entre 1 et le nombre de séries comparées."), \
    T("Le test de Dunnett n'est proposé qu'après une ANOVA à 1 facteur : il ne sera pas réalisé ici.")

#define ZTK_POST_HOC_CHOICE_H0 \
    ZTK_POST_HOC_CHOICE_TITLE, \
    T("Les tests a posteriori recherchent les groupes qui diffèrent entre eux, lorsque l'ANOVA a permis de rejeter l'hypothèse H0."), \
    T("Risque par comparaison (Per Comparison Error Rate) : probabilité de rejeter à tort H0 lors d'une seule comparaison de 2 moyennes."), \
    T("Risque global (Familywise Error Rate) : probabilité de rejeter à tort H0 au moins une fois sur l'ensemble des comparaisons."), \
    ZTK_POST_HOC_CHOICE_TESTS

#define ZTK_POST_HOC_CHOICE_HO \
    ZTK_POST_HOC_CHOICE_TITLE, \
    T("Les tests a posteriori recherchent les groupes qui diffèrent entre eux, lorsque l'ANOVA a permis de rejeter l'hypothèse Ho."), \
    T("Risque par comparaison (Per Comparison Error Rate) : probabilité de rejeter à tort Ho lors d'une seule comparaison de 2 moyennes."), \
    T("Risque global (Family Wise Error Rate) : probabilité de rejeter à tort Ho au moins une fois sur l'ensemble des comparaisons."), \
    ZTK_POST_HOC_CHOICE_TESTS

// Result tables of the multiple comparisons. Dunnett's comparisons to a control exist only
// after a one-way ANOVA; the pairwise tables follow, and differ only in the title of the
// SNK table.
#define ZTK_POST_HOC_DUNNETT \
    T("Test de Dunnett de comparaison à un témoin (le groupe témoin est le groupe n°"), \
    T("Groupe comparé au témoin"), \
    T("Différence avec la moyenne du témoin"), \
    T("t de Dunnett"), \
    T("Une différence est significative lorsque la valeur absolue de t dépasse la valeur critique de Dunnett pour K-1 comparaisons et les degrés de liberté de la variance résiduelle."), \
    T("Groupes dont la moyenne diffère significativement de celle du témoin : ")

#define ZTK_POST_HOC_LSD \
    T("Test LSD de Fisher, corrigé par Bonferroni et par Sidak :"), \
    T("Nombre de comparaisons 2 à 2 (m) : "), \
    T("Seuil corrigé de Bonferroni (alpha / m) : "), \
    T("Seuil corrigé de Sidak (1 - (1 - alpha)^(1/m)) : "), \
    T("Groupes comparés"), \
    T("Différence des moyennes"), \
    T("t calculé"), \
    T("p non corrigé"), \
    T("Significatif (Bonferroni)"), \
    T("Significatif (Sidak)"), \
    T("Oui"), \
    T("Non"), \
    T("t = différence des moyennes / racine(Var. Résiduelle x (1/n1 + 1/n2)), avec les degrés de liberté de la variance résiduelle."), \
    T("Une différence est significative si son p non corrigé est inférieur au seuil corrigé ; le seuil de Sidak est un peu moins sévère que celui de Bonferroni."), \
    T("Groupes homogènes selon la correction de Bonferroni : "), \
    T("Groupes homogènes selon la correction de Sidak : ")

// Follows the SNK title, which ends with an opening bracket.
#define ZTK_POST_HOC_SNK_TUKEY_RYAN \
    T("de la plus petite à la plus grande) :"), \
    T("Moyennes comparées"), \
    T("Nombre r de moyennes couvertes"), \
    T("Ecart des moyennes"), \
    T("q calculé"), \
    T("q critique"), \
    T("Significatif (SNK)"), \
    T("q = écart des 2 moyennes / racine(Var. Résiduelle / n), n étant la moyenne harmonique des effectifs des 2 groupes ; q suit la loi de l'étendue studentisée pour r moyennes."), \
    T("La valeur critique croît avec r : plus les 2 moyennes sont éloignées dans le classement, plus l'écart exigé est grand."), \
    T("Les écarts sont testés du plus grand au plus petit : un écart non significatif rend non significatifs les écarts qu'il contient, qui ne sont pas testés."), \
    T("Groupes homogènes selon le test SNK : "), \
    T("Tests de Tukey, Ryan :"), \
    T("Nombre de moyennes comparées (K) : "), \
    T("Degrés de liberté de la variance résiduelle : "), \
    T("Plus petite différence significative de Tukey (HSD) : "), \
    T("Paire de groupes"), \
    T("Ecart absolu des moyennes"), \
    T("Moyennes couvertes (r)"), \
    T("q observé"), \
    T("q critique de Tukey"), \
    T("Significatif (Tukey)"), \
    T("Seuil ajusté de Ryan"), \
    T("q critique de Ryan"), \
    T("Significatif (Ryan)"), \
    T("Tukey : une seule valeur critique, celle de l'étendue studentisée pour K moyennes, sert à toutes les comparaisons."), \
    T("HSD = q critique x racine(Var. Résiduelle / n) : tout écart de moyennes supérieur à la HSD est significatif."), \
    T("Ryan : pour r moyennes couvertes, le seuil est 1 - (1 - alpha)^(r/K) lorsque r < K-1, et alpha lorsque r vaut K-1 ou K."), \
    T("La procédure de Ryan est descendante, comme celle du SNK ; ses seuils ajustés lui permettent de contrôler le risque global."), \
    T("A risque global égal, le test de Ryan est en général plus puissant que celui de Tukey."), \
    T("Oui : l'écart entre les 2 moyennes est significatif au seuil du test."), \
    T("Non : l'écart n'atteint pas le seuil du test ; les 2 moyennes ne sont pas significativement différentes."), \
    T("Groupes homogènes"), \
    T("Groupes homogènes selon le test de Tukey : "), \
    T("Groupes homogènes selon le test de Ryan : "), \
    T("Les groupes réunis dans un même groupe homogène ne diffèrent pas significativement les uns des autres."), \
    T("La variance résiduelle est nulle (incohérent), cela rend les tests a posteriori impossibles.")

#define ZTK_POST_HOC_PAIRWISE_H0 \
    ZTK_POST_HOC_LSD, \
    T("Test SNK effectué sur les moyennes classées ("), \
    ZTK_POST_HOC_SNK_TUKEY_RYAN

#define ZTK_POST_HOC_PAIRWISE_HO \
    ZTK_POST_HOC_LSD, \
    T("Test SNK de Student, Newman et Keuls effectué sur les moyennes classées ("), \
    ZTK_POST_HOC_SNK_TUKEY_RYAN

// One-way ANOVA, independent groups: number of groups, prompts, conditions, result
// sheet, multiple comparisons, charts.
ZTK_TEXT_SET(Anova, 154,
    T("Veuillez préciser le nombre K de groupes de mesures à comparer (K>2). Il s'agit du nombre de ''conditions expérimentales'' différentes que vous comparez."),
    T("Ex: 3 molécules testées sur 3 groupes différents => K = 3"),
    T("ANOVA à 1 facteur"),
    T("Le nombre de groupes à comparer doit être au moins égal à 2."),
    T("Le test va se poursuivre bien que vous n'ayez que 2 groupes de données à comparer."),
    T("Avec 2 groupes, l'ANOVA donne le même résultat qu'un test t de comparaison de 2 moyennes (F = t²)."),
    T("Sélectionnez la plage de données correspondant à la série de mesure n°"),
    T("Attention : la première cellule de la sélection doit contenir le nom de la série !"),
    T("ANOVA - Sélection "),
    T("Le groupe de mesures sélectionné ne contient pas suffisament de données valides."),
    T("Veuillez sélectionner au moins 2 valeurs numériques pour ce groupe."),
    ZTK_GROUP_CONDITION_WARNINGS,
    T("Résultats du test d'ANOVA pour séries indépendantes"),
    T("Nb de groupes"),
    T("Nb total de sujets"),
    T("Résultats des calculs de base, par groupe :"),
    T("Groupe"),
    ZTK_PER_GROUP_TABLE_COLUMNS,
    T("Hypothèses de travail :"),
    T("H0 : les moyennes des K groupes étudiés ne sont pas significativement différentes (les groupes sont issus d'une même population)."),
    T("H1 : au moins une des moyennes des K groupes étudiés est significativement différente des autres."),
    T("Résultats de l'ANOVA"),
    T("Var. Factorielle :"),
    T("Var. Résiduelle :"),
    T("infini"),
    T("Conclusions de l'ANOVA :"),
    T("Les conditions ne sont pas respectées pour pratiquer un test d'ANOVA (Normalité, Homogénéité des variances)"),
    T("Les résultats sont présentés à titre informatif mais n'ont aucune valeur significative"),
    T("Il est conseillé de procéder à un test non paramétrique de Kruskal-Wallis pour comparer les moyennes de ces groupes"),
    T("Les conditions d'applications du test sont respectées (Normalité, Homogénéité des variances)"),
    T("Le test d'ANOVA permet de rejeter l'hypothèse H0"),
    T("Il y a donc au moins un groupe parmi ceux étudiés dont la moyenne diffère des autres"),
    T("Le seuil de significativité du test (ou risque d'erreur) est inférieur à "),
    T("Tests a posteriori :"),
    ZTK_POST_HOC_CHOICE_H0,
    ZTK_POST_HOC_DUNNETT,
    ZTK_POST_HOC_PAIRWISE_H0,
    T("Le test d'ANOVA ne permet pas de rejeter l'hypothèse H0, au risque d'erreur p < "),
    T("Aucun groupe ne se distingue des autres"),
    ZTK_BOX_PLOT_LEGEND)

// One-way ANOVA, paired series: number of series, prompts, sphericity, result sheet with
// the between-subjects variance, multiple comparisons, charts.
ZTK_TEXT_SET(AnovaDep, 161,
    T("Veuillez préciser le nombre K de séries de mesures à comparer (K>2). Il s'agit du nombre de mesures différentes effectuées sur chaque sujet."),
    T("Ex: 3 mesures sur votre groupe de sujets => K = 3"),
    T("Test d'ANOVA (Paires)"),
    T("Le nombre de séries à comparer doit être au moins égal à 2."),
    T("Le test va se poursuivre bien que vous n'ayez que 2 séries de données à comparer."),
    T("Avec 2 séries, l'ANOVA pour séries appariées donne le même résultat que le test t pour séries appariées (F = t²)."),
    T("Sélectionnez la plage de données correspondant à la série de mesures N°"),
    T("Attention : la première cellule de la sélection doit contenir le nom de la série !"),
    T("Série"),
    T("ANOVA pour séries appariées - Sélection "),
    T("La série de mesures sélectionnée ne contient pas suffisamment de données valides."),
    T("Vous devez, à chaque série, sélectionner le même nombre de cellules (vides ou non)."),
    T("Les sujets dont une mesure manque dans l'une des séries ont été exclus du calcul."),
    T("Le nombre de sujets mesurés dans toutes les séries est trop faible pour pratiquer le test."),
    T("La série "),
    T(" contient trop peu de données valides pour vérifier la normalité de sa distribution."),
    T(" ne répond pas aux conditions de normalité de distribution."),
    T("Le test va se poursuivre, mais les résultats n'auront aucune valeur significative."),
    T("Attention"),
    T("L'hypothèse de symétrie composée (homogénéité des variances et des covariances) a été rejetée."),
    T("En outre, le test des scores a rejeté l'hypothèse de sphéricité. Les conditions d'utilisation de l'Anova ne sont pas respectées."),
    T("Le test va se poursuivre, mais ses résultats seront purement informatifs."),
    T("En revanche, le test des scores n'a pas permis de rejeter l'hypothèse de sphéricité."),
    T("Cette condition d'utilisation de l'Anova est donc respectée."),
    T("Résultats du test d'ANOVA pour séries appariées"),
    T("Nb de séries"),
    T("Nb de sujets mesurés dans toutes les séries"),
    T("Résultats des calculs de base, par série :"),
    T("Identifiant"),
    ZTK_PER_GROUP_TABLE_COLUMNS,
    T("Hypothèses de travail :"),
    T("H0 : les moyennes des K séries appariées ne sont pas significativement différentes."),
    T("H1 : au moins une des moyennes des K séries appariées est significativement différente des autres."),
    T("Résultats de l'ANOVA pour séries appariées"),
    T("Var. Factorielle :"),
    T("Var. InterSujets :"),
    T("Var. Résiduelle :"),
    T("infini"),
    T("Conclusions de l'ANOVA pour séries appariées :"),
    T("Les conditions ne sont pas respectées pour pratiquer un test d'ANOVA pour séries appariées (Normalité, Sphéricité)"),
    T("Les résultats sont présentés à titre informatif mais n'ont aucune valeur significative"),
    T("Il est conseillé de procéder à un test non paramétrique de Friedman pour comparer les moyennes de ces séries"),
    T("Les conditions d'applications du test sont respectées (Normalité, Sphéricité)"),
    T("Le test d'ANOVA pour séries appariées permet de rejeter l'hypothèse H0"),
    T("Il y a donc au moins une série parmi celles étudiées dont la moyenne diffère des autres"),
    T("Le seuil de significativité du test (ou risque d'erreur) est inférieur à "),
    T("Tests a posteriori :"),
    ZTK_POST_HOC_CHOICE_HO,
    ZTK_POST_HOC_DUNNETT,
    ZTK_POST_HOC_PAIRWISE_HO,
    T("Le test d'ANOVA pour séries appariées ne permet pas de rejeter l'hypothèse H0, au risque d'erreur p < "),
    T("Aucun groupe ne se distingue des autres"),
    ZTK_BOX_PLOT_LEGEND)

// Two-way ANOVA with replication: labels of the two factors and the measures (or the
// measures of each cell of the design), conditions, result sheet, conclusions per factor
// with their multiple comparisons, interaction, charts. The comparisons of one factor's
// levels are all pairwise, so the Dunnett table is absent.
ZTK_TEXT_SET(Anova2Rep, 189,
    T("Sélectionnez la plage de cellules correspondant aux labels relatifs au Facteur N°1."),
    T("ANOVA 2 - Sélection 1"),
    T("Problème : la modalité ''"),
    T("'' est introuvable dans votre sélection."),
    T("Vérifiez que vous avez bien sélectionné la plage de cellules correspondant aux labels relatifs au Facteur N°1."),
    T("Le Facteur 1 doit présenter au moins 2 modalités."),
    T("Sélectionnez la plage de cellules correspondant aux labels relatifs au Facteur N°2."),
    T("ANOVA 2 - Sélection 2"),
    T("Vérifiez que vous avez bien sélectionné la plage de cellules correspondant aux labels relatifs au Facteur N°2."),
    T("Le Facteur 2 doit présenter au moins 2 modalités."),
    T("Vous n'avez pas sélectionné autant de cellules que pour la sélection précédente."),
    T("Vous devez, à chaque demande, sélectionner le même nombre de cellules (vides ou non)."),
    T("Sélectionnez la plage de cellules correspondant aux mesures."),
    T("ANOVA 2 - Sélection 3"),
    T("Les cellules vides ou non numériques de votre sélection ne seront pas prises en compte."),
    T("Problème : la modalité ''"),
    T("'' est représentée moins de 2 fois."),
    T("C'est insuffisant pour pratiquer une Anova."),
    T("Problème : la combinaison des modalités ''"),
    T("'' ne contient aucune mesure : le plan factoriel est incomplet."),
    T("Chaque combinaison des modalités des 2 facteurs doit compter au moins 2 mesures."),
    T("Anova impossible"),
    T("Sélectionnez la plage de cellules correspondant à la modalité ''"),
    T("'' de votre plan factoriel."),
    T("Ne sélectionnez pas les cellules contenant les libellés de vos groupes."),
    T("ANOVA 2 - Mesures de la combinaison N°"),
    T("Vous devez sélectionner au moins 2 mesures pour chaque combinaison du plan factoriel."),
    T("Anova à 2 facteurs impossible."),
    T("Le nombre de répétitions complètes de votre plan factoriel est trop faible pour réaliser le test."),
    T("Les lignes incomplètes du plan factoriel ont été supprimées."),
    ZTK_GROUP_CONDITION_WARNINGS,
    T("L'hypothèse de symétrie composée (homogénéité des variances et des covariances) a été rejetée."),
    T("En outre, le test des scores a rejeté l'hypothèse de sphéricité. Les conditions d'utilisation de l'Anova ne sont pas respectées."),
    T("Le test va se poursuivre, mais ses résultats seront purement informatifs."),
    T("En revanche, le test des scores n'a pas permis de rejeter l'hypothèse de sphéricité."),
    T("Cette condition d'utilisation de l'Anova est donc respectée."),
    T("Le test de sphéricité ne peut pas être réalisé : le nombre de sujets est trop faible par rapport au nombre de mesures répétées."),
    T("Ces conditions ne concernent que le facteur dont les modalités sont mesurées sur les mêmes sujets."),
    T("Résultats du test d'ANOVA à 2 facteurs avec répétitions du plan factoriel "),
    T("(mesures indépendantes)"),
    T("(mesures dépendantes)"),
    T("(plan mixte)"),
    T(" - Sans test sur l'Interaction entre les 2 facteurs"),
    T("Nb de mesures par combinaison"),
    T("Résultats des calculs de statistique descriptive, par groupe :"),
    T("Modalité F1"),
    T("Modalité F2"),
    T("Nb sujets"),
    T("Moyenne"),
    T("Ecart-Type"),
    T("Médiane"),
    T("Résultats des calculs de statistique descriptive relatifs au Facteur"),
    T("Modalité"),
    T("Effectif"),
    T("Moyenne générale"),
    T("Nb total de mesures"),
    T("Hypothèses de travail :"),
    T("H0 (pour chaque facteur) : les moyennes des modalités du facteur ne sont pas significativement différentes."),
    T("H0 (interaction) : l'effet d'un facteur ne dépend pas des modalités de l'autre facteur."),
    T("H1 : au moins une moyenne diffère des autres (facteur), ou l'effet d'un facteur dépend des modalités de l'autre (interaction)."),
    T("Résultats de l'ANOVA à 2 facteurs :"),
    T("Facteur"),
    T("Interaction"),
    T("Résiduelle"),
    T("Variance :"),
    T("Non testée"),
    T("Conclusions de l'ANOVA 2 :"),
    T("Les conditions ne sont pas respectées pour pratiquer un test d'ANOVA (Normalité, Homogénéité des variances et covariances et/ou Sphéricité)"),
    T("Les résultats sont présentés à titre informatif mais n'ont aucune valeur significative"),
    T("Les conditions sont respectées pour pratiquer un test d'ANOVA (Normalité, Homogénéité des variances et covariances et/ou Sphéricité)"),
    ZTK_POST_HOC_CHOICE_HO,
    T("Conclusion "),
    T("Le Facteur "),
    T(" présente au moins un groupe dont la moyenne diffère significativement des autres"),
    T("Le seuil de significativité (ou risque de se tromper) est p < "),
    T("Tests a posteriori relatifs à l'étude du Facteur N°"),
    T("Série"),
    ZTK_POST_HOC_PAIRWISE_HO,
    T("Le Facteur "),
    T(" ne présente aucun groupe qui se distingue des autres, au risque d'erreur p < "),
    T("Conclusion 3 :"),
    T("Il y a une interaction significative entre les 2 facteurs"),
    T("L'effet d'un facteur dépend des modalités de l'autre : les effets de chaque facteur sont à interpréter avec prudence."),
    T("Il n'y a aucune interaction significative entre les 2 facteurs, au risque d'erreur p < "),
    ZTK_BOX_PLOT_LEGEND)

// Dialog: two-way analysis of variance with or without replication of the design.
ZTK_TEXT_SET(Anova2RepetForm, 11,
    T("Anova 2 Facteurs"),
    T("Répétitions du plan factoriel :"),
    T("Sans répétition (une seule mesure pour chaque combinaison possible entre les modalités des 2 facteurs)"),
    T("Avec répétitions (plusieurs mesures pour chaque combinaison possible entre les modalités des 2 facteurs)"),
    T("Annuler"),
    T("Sélectionnez l'une des 2 options"),
    T("Définitions préalables :"),
    T("- L'expérimentateur analyse l'influence de 2 facteurs (F1 et F2) testés conjointement, sur la mesure d'une variable numérique."),
    T("- Chaque facteur possède un nombre fini de modalités, ex : F1 a 3 modalités (Molécules A, B et C) et F2 a 2 modalités (administration par voie orale ou intraveineuse)."),
    T("- Les 2 facteurs sont croisés : chaque modalité du Facteur 1 est testée avec chaque modalité du Facteur 2 (dans l'exemple, on dispose de 3 x 2 = 6 combinaisons différentes)."),
    T("- L'ensemble des combinaisons possibles constitue le plan factoriel (ou plan d'expérience)."))

// Dialog: how the subjects are spread over the two-way design.
ZTK_TEXT_SET(Anova2MesRepForm, 11,
    T("Anova 2 Facteurs"),
    T("Informations sur les sujets :"),
    T("Chaque combinaison du plan factoriel est testée avec des sujets différents des autres combinaisons :"),
    T("Plan à mesures indépendantes"),
    T("On utilise un même groupe de sujets pour chaque combinaison du plan factoriel :"),
    T("Plan à mesures complètement répétées"),
    T("On dispose d'autant de groupes de sujets que de modalités du Facteur 1, chaque groupe sert aux mesures répétées pour chaque modalité du Facteur 2 :"),
    T("Plan mixte"),
    T("Il n'y a pas lieu d'étudier l'interaction entre les 2 facteurs"),
    T("Annuler"),
    T("Sélectionnez l'une des 3 options"))

// Dialog: form of the data of a two-way analysis of variance with replication.
ZTK_TEXT_SET(Anova2RepChoixForm, 6,
    T("Anova 2 - Format des données"),
    T("Comment sont organisées vos données ?"),
    T("Vos données ne sont pas encore dénombrées"),
    T("Vos données sont déjà dénombrées et ordonnées selon les modalités des 2 facteurs"),
    T("Annuler"),
    T("Sélectionnez l'une des 2 options"))

// Dialog: the levels of one factor of a two-way analysis of variance.
ZTK_TEXT_SET(Anova2VarForm, 13,
    T("Anova à 2 facteurs - Libellés"),
    T("Caractéristiques du Facteur N°"),
    T("Liste des modalités que peut prendre le Facteur "),
    T("Ajouter une modalité"),
    T("Supprimer la modalité"),
    T("Annuler"),
    T("Il vous faut préciser au moins 2 modalités à votre facteur N°"),
    T("Modalité du Facteur N°"),
    T("Ecrivez une modalité du Facteur N°1 que vous souhaitez ajouter à la liste"),
    T("Cette modalité existe déjà !"),
    T("Ecrivez une modalité du Facteur N°2 que vous souhaitez ajouter à la liste"),
    T("Il s'agit du Facteur dont les modalités sont testées par des groupes de sujets différents (ou indépendants)"),
    T("Il s'agit du Facteur dont les modalités sont testées par un même groupe de sujets"))

// Dialog: form of the data of a two-way analysis of variance without replication.
ZTK_TEXT_SET(Anova2NoRepChoixForm, 6,
    T("Anova 2 - Format des données"),
    T("Comment sont organisées vos données ?"),
    T("Vos données sont organisées en lignes ou en colonnes"),
    T("Vos données sont organisées dans un tableau, les modalités des 2 facteurs sont croisées"),
    T("Annuler"),
    T("Sélectionnez l'une des 2 options"))

// Two-way analysis of variance without replication, data in lists: prompts and errors.
ZTK_TEXT_SET(Anova2NoRep1, 14,
    T("Sélectionnez la plage de cellules correspondant aux labels relatifs au Facteur N°"),
    T("ANOVA 2 - Sélection "),
    T("Problème : la modalité ''"),
    T("'' est introuvable dans votre sélection."),
    T("Vérifiez que vous avez bien sélectionné la plage de cellules correspondant aux labels relatifs au Facteur N°"),
    T("Problème : aucune des modalités du Facteur 1 n'a été trouvée dans votre sélection ou bien vous avez sélectionné trop de cellules vides."),
    T("Vous n'avez pas sélectionné autant de données que pour la sélection précédente."),
    T("Vous devez, à chaque demande, sélectionner le même nombre de cellules (vides ou non)."),
    T("Problème : aucune des modalités du Facteur 2 n'a été trouvée dans votre sélection ou bien vous avez sélectionné trop de cellules vides."),
    T("Sélectionnez la plage de cellules correspondant aux mesures."),
    T("ANOVA 2 - Sélection "),
    T("Vous n'avez pas sélectionné les "),
    T(" cellules attendues."),
    T("Chaque cellule doit contenir une valeur numérique."))

// Two-way analysis of variance without replication, data in a table: prompts and errors.
ZTK_TEXT_SET(Anova2NoRep2, 21,
    T("Sélectionnez les intitulés des colonnes du tableau."),
    T("Ces cellules représentent les modalités du premier Facteur."),
    T("Facteur"),
    T("Le Facteur 1 doit présenter au moins 2 modalités."),
    T("Attention !"),
    T("Il y a au moins 2 modalités identiques parmi les cellules sélectionnées."),
    T("Sélectionnez les intitulés des lignes du tableau."),
    T("Ces cellules représentent les modalités du second Facteur."),
    T("Facteur"),
    T("Le Facteur 2 doit présenter au moins 2 modalités."),
    T("Attention !"),
    T("Il y a au moins 2 modalités identiques parmi les cellules sélectionnées."),
    T("Sélectionnez la plage de cellules contenant les mesures du tableau."),
    T("D'après les informations précédentes, ce tableau doit comporter "),
    T(" colonnes et "),
    T(" lignes, soient "),
    T(" cellules."),
    T("Mesures :"),
    T("Vous n'avez pas sélectionné "),
    T(" cellules non vides et contenant des valeurs numériques."),
    T("Attention !"))

// Two-way analysis of variance without replication: result sheet and charts.
ZTK_TEXT_SET(Anova2NoRep, 45,
    T("Résultats du test d'ANOVA à 2 facteurs sans répétition"),
    T("Facteur"),
    T("modalités"),
    T("Résultats des calculs de statistique descriptive relatifs au Facteur"),
    T("Modalité"),
    T("Nb mesures"),
    ZTK_SUMMARY_STATISTICS_LABELS,
    T("Hypothèses de travail :"),
    T("H0 : pour chacun des 2 facteurs, les moyennes des groupes définis par ses modalités ne sont pas significativement différentes."),
    T("H1 : pour au moins un des 2 facteurs, un groupe au moins présente une moyenne significativement différente des autres."),
    T("Résultats de l'ANOVA à 2 Facteurs :"),
    T("Facteur"),
    T("Résiduelle"),
    T("Variance :"),
    T("Conclusions de l'ANOVA 2 :"),
    T("Sans répétition des mesures, on ne peut pas tester s'il existe une interaction entre les 2 Facteurs."),
    T("Conclusion 1 :"),
    T("Le Facteur 1 présente au moins un groupe parmi ceux étudiés dont la moyenne diffère des autres"),
    T("Le seuil de significativité (ou risque de se tromper) est p < "),
    T("Le Facteur 1 ne présente aucun groupe qui se distingue des autres, au risque d'erreur p < "),
    T("Conclusion 2 :"),
    T("Le Facteur 2 présente au moins un groupe parmi ceux étudiés dont la moyenne diffère des autres"),
    T("Le seuil de significativité (ou risque de se tromper) est p < "),
    T("Le Facteur 2 ne présente aucun groupe qui se distingue des autres, au risque d'erreur p < "),
    ZTK_BOX_PLOT_LEGEND)

// Chart toggle: means with their standard deviation, or medians with their quartiles.
ZTK_TEXT_SET(AlterneSdQuart, 4,
    T("Basculer l'affichage en Moyenne +/- Sd"),
    T("Basculer l'affichage en Médiane +/- Quartiles"),
    T("Représentation des Médianes +/- Quartiles (25%-75%)"),
    T("Représentation des Moyennes +/- Sd"))

// The same toggle on the chart of the two-way analysis of variance without replication.
ZTK_TEXT_SET(AlterneSdQuartAnova2NR, 4,
    T("Basculer l'affichage en Moyenne +/- Sd"),
    T("Basculer l'affichage en Médiane +/- Quartiles"),
    T("Représentation des Médianes +/- Quartiles (25%-75%) des modalités du Facteur "),
    T("Représentation des Moyennes +/- Sd des modalités du Facteur "))
