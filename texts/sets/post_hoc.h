// Texts of the multiple comparisons (tests a posteriori) that follow an analysis of
// variance: the dialog where the tests are chosen and the tables of their results.
#pragma once

#include "../text.h"

// Dialog of the multiple comparisons (tests a posteriori), after its heading. The one-way
// sheet for independent groups writes "H0" and "Familywise Error Rate", the paired and
// two-way sheets "Ho" and "Family Wise Error Rate"; everything else is common.
#define ZTK_POST_HOC_CHOICE_TITLE \
    T("Série "), \
    T("Choix des tests a posteriori")

// The tests offered, with their advantages and drawbacks, and the messages of the choice;
// then the message that Dunnett's test is not offered, which the comparisons on the
// intercepts of an ANCOVA leave out.
#define ZTK_POST_HOC_CHOICE_TESTS_NO_DUNNETT_NOTE \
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
    T("Le numéro du témoin doit être un nombre entier compris entre 1 et le nombre de séries comparées.")

// Appends a single text to the 26 of the list it wraps, so the note about Dunnett is the 27th and
// last item. Keeping it last means that a list built with or without it has the same texts at the
// same places up to that point. A new text common to both belongs in the wrapped list, where it
// pushes the note one place further; a text added here after the note reaches only the lists that
// carry it. The macro has no condition: Dunnett's own texts and this note are both present
// wherever it is expanded.
#define ZTK_POST_HOC_CHOICE_TESTS \
    ZTK_POST_HOC_CHOICE_TESTS_NO_DUNNETT_NOTE, \
    T("Le test de Dunnett n'est proposé qu'après une ANOVA à 1 facteur : il ne sera pas réalisé ici.")

// Gives 32 texts: 2 for the title, 3 on the error rates, then the 27 on the tests. The three
// middle sentences are written out here because their wording differs from the "Ho" form, but they
// match it one for one, so a given text has the same rank in both forms. A sentence added or
// removed in one must be added or removed in the other to keep this. There is no comma after the
// last item: whoever continues the list after the macro writes it.
#define ZTK_POST_HOC_CHOICE_H0 \
    ZTK_POST_HOC_CHOICE_TITLE, \
    T("Les tests a posteriori recherchent les groupes qui diffèrent entre eux, lorsque l'ANOVA a permis de rejeter l'hypothèse H0."), \
    T("Risque par comparaison (Per Comparison Error Rate) : probabilité de rejeter à tort H0 lors d'une seule comparaison de 2 moyennes."), \
    T("Risque global (Familywise Error Rate) : probabilité de rejeter à tort H0 au moins une fois sur l'ensemble des comparaisons."), \
    ZTK_POST_HOC_CHOICE_TESTS

// Names a macro that is defined only further down, which works because the preprocessor replaces
// nested names when this one is used, not when it is defined. The use must therefore come after
// both definitions. The result has 5 + 27 = 32 texts, as many as the form in H0. The two names
// differ only by the digit zero and the letter O, and as the counts are equal, taking one for the
// other changes the wording without changing the length of the list.
#define ZTK_POST_HOC_CHOICE_HO \
    ZTK_POST_HOC_CHOICE_HO_RATES, \
    ZTK_POST_HOC_CHOICE_TESTS

// Kept apart from the list of tests so that it can also be joined to the list without the Dunnett
// note: 5 + 26 = 31 texts instead of 32. It already includes the title, so a list that starts with
// it must not expand the title again, or every later text would move by 2 places.
#define ZTK_POST_HOC_CHOICE_HO_RATES \
    ZTK_POST_HOC_CHOICE_TITLE, \
    T("Les tests a posteriori recherchent les groupes qui diffèrent entre eux, lorsque l'ANOVA a permis de rejeter l'hypothèse Ho."), \
    T("Risque par comparaison (Per Comparison Error Rate) : probabilité de rejeter à tort Ho lors d'une seule comparaison de 2 moyennes."), \
    T("Risque global (Family Wise Error Rate) : probabilité de rejeter à tort Ho au moins une fois sur l'ensemble des comparaisons.")

// Result tables of the multiple comparisons. Dunnett's comparisons to a control exist only
// after a one-way ANOVA or an ANCOVA; the pairwise tables follow, and differ only in the title of the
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

// Gives 16 + 1 + 36 = 53 texts. The title in the middle and the first text of the next macro form
// one sentence, "Test SNK effectué sur les moyennes classées (de la plus petite à la plus grande)
// :", so nothing may be inserted between them, and a new title must also end with the open
// bracket. Dunnett's 6 texts are not included: a list that needs them expands their macro first,
// with a comma between, and its pairwise texts then start 6 places later.
#define ZTK_POST_HOC_PAIRWISE_H0 \
    ZTK_POST_HOC_LSD, \
    T("Test SNK effectué sur les moyennes classées ("), \
    ZTK_POST_HOC_SNK_TUKEY_RYAN

// Same 53 texts in the same order as the H0 form; only the 17th, the SNK title, is longer. All the
// rest comes from the two shared macros, so a correction made there reaches both forms at once,
// while a change to the title has to be made in each.
#define ZTK_POST_HOC_PAIRWISE_HO \
    ZTK_POST_HOC_LSD, \
    T("Test SNK de Student, Newman et Keuls effectué sur les moyennes classées ("), \
    ZTK_POST_HOC_SNK_TUKEY_RYAN
