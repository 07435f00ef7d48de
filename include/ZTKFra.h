/* ZTKFra: the French interface texts of the statistics add-in, served as numbered
 * sets. A set export makes its set current and returns its entry count; each
 * RetourChaine call then returns the next entry, a NUL-terminated Windows-1252 text.
 * Entries are constant and stay valid while the library is loaded. */
#ifndef ZTKFRA_H
#define ZTKFRA_H

#include "ztk_export.h"

/* Next entry of the current set; an empty text past its end or before any set. */
ZTK_EXPORT const char* ZTK_CALL RetourChaine(void) ZTK_NOEXCEPT;

/* Menu and test-choice wizard */
ZTK_EXPORT int32_t ZTK_CALL InitTextMenu(void) ZTK_NOEXCEPT; /* 62 entries: the add-in's menu: commands, group headings and two-line descriptions */
ZTK_EXPORT int32_t ZTK_CALL Aide1(void) ZTK_NOEXCEPT; /* 8 entries: wizard, first step: nature of the variables */
ZTK_EXPORT int32_t ZTK_CALL AideA1(void) ZTK_NOEXCEPT; /* 8 entries: wizard, qualitative variables: aim of the study */
ZTK_EXPORT int32_t ZTK_CALL AideB1(void) ZTK_NOEXCEPT; /* 10 entries: wizard, quantitative variables: aim of the study */
ZTK_EXPORT int32_t ZTK_CALL AideC1(void) ZTK_NOEXCEPT; /* 7 entries: wizard, mixed variables: advice to count first */
ZTK_EXPORT int32_t ZTK_CALL AideA21(void) ZTK_NOEXCEPT; /* 8 entries: wizard: two distributions, kind of samples */
ZTK_EXPORT int32_t ZTK_CALL AideA22(void) ZTK_NOEXCEPT; /* 6 entries: wizard verdict: chi-square test of independence */
ZTK_EXPORT int32_t ZTK_CALL AideA31(void) ZTK_NOEXCEPT; /* 6 entries: wizard verdict: chi-square comparison of distributions */
ZTK_EXPORT int32_t ZTK_CALL AideA32(void) ZTK_NOEXCEPT; /* 6 entries: wizard verdict: Cohen's kappa */
ZTK_EXPORT int32_t ZTK_CALL AideB21(void) ZTK_NOEXCEPT; /* 11 entries: wizard: number and kind of series */
ZTK_EXPORT int32_t ZTK_CALL AideB22(void) ZTK_NOEXCEPT; /* 9 entries: wizard verdict: Pearson or Spearman correlation */
ZTK_EXPORT int32_t ZTK_CALL AideB23(void) ZTK_NOEXCEPT; /* 8 entries: wizard verdict: simple or multiple regression */
ZTK_EXPORT int32_t ZTK_CALL AideB24(void) ZTK_NOEXCEPT; /* 6 entries: wizard verdict: ANCOVA comparing regression lines */
ZTK_EXPORT int32_t ZTK_CALL AideB31(void) ZTK_NOEXCEPT; /* 6 entries: wizard verdict: mean against a theoretical mean */
ZTK_EXPORT int32_t ZTK_CALL AideB32(void) ZTK_NOEXCEPT; /* 8 entries: wizard: number of variables measured (two groups) */
ZTK_EXPORT int32_t ZTK_CALL AideB341(void) ZTK_NOEXCEPT; /* 8 entries: wizard: number of variables measured (several groups); same set as `AideB32` */
ZTK_EXPORT int32_t ZTK_CALL AideB33(void) ZTK_NOEXCEPT; /* 8 entries: wizard: two series on one sample, kind of difference */
ZTK_EXPORT int32_t ZTK_CALL AideB34(void) ZTK_NOEXCEPT; /* 8 entries: wizard: one or two qualitative factors (independent groups) */
ZTK_EXPORT int32_t ZTK_CALL AideB35(void) ZTK_NOEXCEPT; /* 8 entries: wizard: one or two qualitative factors (paired series); same set as `AideB34` */
ZTK_EXPORT int32_t ZTK_CALL AideB321(void) ZTK_NOEXCEPT; /* 9 entries: wizard verdict: t test or Mann-Whitney */
ZTK_EXPORT int32_t ZTK_CALL AideB322(void) ZTK_NOEXCEPT; /* 6 entries: wizard verdict: ANCOVA, two groups */
ZTK_EXPORT int32_t ZTK_CALL AideB331(void) ZTK_NOEXCEPT; /* 9 entries: wizard verdict: paired t test or Wilcoxon */
ZTK_EXPORT int32_t ZTK_CALL AideB332(void) ZTK_NOEXCEPT; /* 6 entries: wizard verdict: Kendall concordance */
ZTK_EXPORT int32_t ZTK_CALL AideB342(void) ZTK_NOEXCEPT; /* 6 entries: wizard verdict: two-way ANOVA, independent measures */
ZTK_EXPORT int32_t ZTK_CALL AideB3411(void) ZTK_NOEXCEPT; /* 9 entries: wizard verdict: one-way ANOVA or Kruskal-Wallis */
ZTK_EXPORT int32_t ZTK_CALL AideB3412(void) ZTK_NOEXCEPT; /* 6 entries: wizard verdict: ANCOVA, K groups */
ZTK_EXPORT int32_t ZTK_CALL AideB351(void) ZTK_NOEXCEPT; /* 9 entries: wizard verdict: repeated-measures ANOVA or Friedman */
ZTK_EXPORT int32_t ZTK_CALL AideB352(void) ZTK_NOEXCEPT; /* 6 entries: wizard verdict: two-way ANOVA, repeated measures */

/* Descriptive statistics, normality and outliers */
ZTK_EXPORT int32_t ZTK_CALL StatDescForm(void) ZTK_NOEXCEPT; /* 6 entries: dialog: describe a qualitative or a quantitative variable */
ZTK_EXPORT int32_t ZTK_CALL StatDescForm1(void) ZTK_NOEXCEPT; /* 12 entries: dialog: raw data or data already in classes */
ZTK_EXPORT int32_t ZTK_CALL StatDescForm2(void) ZTK_NOEXCEPT; /* 18 entries: dialog: how to cut into classes, with its messages */
ZTK_EXPORT int32_t ZTK_CALL StatDescForm3(void) ZTK_NOEXCEPT; /* 25 entries: prompts and dialog for user-defined classes and the inclusive limit */
ZTK_EXPORT int32_t ZTK_CALL StatDesc(void) ZTK_NOEXCEPT; /* 42 entries: result sheet and charts of quantitative descriptive statistics */
ZTK_EXPORT int32_t ZTK_CALL StatDescQualiForm(void) ZTK_NOEXCEPT; /* 10 entries: dialog: levels of a qualitative variable */
ZTK_EXPORT int32_t ZTK_CALL StatDescQuali(void) ZTK_NOEXCEPT; /* 11 entries: prompts and result sheet of qualitative descriptive statistics */
ZTK_EXPORT int32_t ZTK_CALL TNormalFormText(void) ZTK_NOEXCEPT; /* 8 entries: dialog: choice of the normality test */
ZTK_EXPORT int32_t ZTK_CALL ShapiroWTest(void) ZTK_NOEXCEPT; /* 47 entries: Shapiro-Wilk test: prompts, errors, result sheet */
ZTK_EXPORT int32_t ZTK_CALL Chi2NormTest(void) ZTK_NOEXCEPT; /* 59 entries: chi-square goodness-of-fit normality test: prompts, warnings, result sheet, charts */
ZTK_EXPORT int32_t ZTK_CALL KolmogorovTest(void) ZTK_NOEXCEPT; /* 64 entries: Kolmogorov-Smirnov test: prompts, errors, result sheet */
ZTK_EXPORT int32_t ZTK_CALL KolmogorovGraph1(void) ZTK_NOEXCEPT; /* 21 entries: Kolmogorov-Smirnov charts */
ZTK_EXPORT int32_t ZTK_CALL KolmogorovGraph2(void) ZTK_NOEXCEPT; /* 1 entries: Kolmogorov-Smirnov chart caption (followed by the limit) */
ZTK_EXPORT int32_t ZTK_CALL ValAber(void) ZTK_NOEXCEPT; /* 48 entries: outlier search (Dixon, Rosner): prompts, result sheet */

/* Sample size */
ZTK_EXPORT int32_t ZTK_CALL CalNbSujIntroForm(void) ZTK_NOEXCEPT; /* 8 entries: dialog: which sample-size question */
ZTK_EXPORT int32_t ZTK_CALL CalNbSuj1Form(void) ZTK_NOEXCEPT; /* 10 entries: dialog: estimate a mean or a proportion */
ZTK_EXPORT int32_t ZTK_CALL CalNbSuj2AForm(void) ZTK_NOEXCEPT; /* 42 entries: dialog and results: sample size for a mean */
ZTK_EXPORT int32_t ZTK_CALL CalNbSuj2BForm(void) ZTK_NOEXCEPT; /* 37 entries: dialog and results: sample size for a proportion */
ZTK_EXPORT int32_t ZTK_CALL CalNbSujAnovaForm(void) ZTK_NOEXCEPT; /* 56 entries: dialog: sample size after a random-factor one-way ANOVA */
ZTK_EXPORT int32_t ZTK_CALL CalNbSujAnovaForm2(void) ZTK_NOEXCEPT; /* 50 entries: results and messages of the ANOVA sample-size computation */
/* Counting and qualitative variables */
ZTK_EXPORT int32_t ZTK_CALL DenomIntroForm(void) ZTK_NOEXCEPT; /* 8 entries: dialog: nature of the variable to count */
ZTK_EXPORT int32_t ZTK_CALL DenombreForm(void) ZTK_NOEXCEPT; /* 11 entries: dialog: levels of the grouping variable */
ZTK_EXPORT int32_t ZTK_CALL Denombre(void) ZTK_NOEXCEPT; /* 17 entries: counting: prompts, errors, result sheet */
ZTK_EXPORT int32_t ZTK_CALL DenomStatGpes(void) ZTK_NOEXCEPT; /* 15 entries: per-group statistics labels of the counting result sheet */
ZTK_EXPORT int32_t ZTK_CALL ModQualiForm(void) ZTK_NOEXCEPT; /* 9 entries: dialog: form of the data to compare as distributions */
ZTK_EXPORT int32_t ZTK_CALL VarQualiForm(void) ZTK_NOEXCEPT; /* 13 entries: dialog: levels of the qualitative variable, paired or not */
ZTK_EXPORT int32_t ZTK_CALL QualiTheoForm(void) ZTK_NOEXCEPT; /* 10 entries: dialog: group sizes behind proportions */
ZTK_EXPORT int32_t ZTK_CALL CompDist(void) ZTK_NOEXCEPT; /* 51 entries: comparison of two distributions from raw data: prompts, errors, results */
ZTK_EXPORT int32_t ZTK_CALL CompDistEff1(void) ZTK_NOEXCEPT; /* 38 entries: comparison of distributions from counts: prompts */
ZTK_EXPORT int32_t ZTK_CALL CompDistEff2(void) ZTK_NOEXCEPT; /* 30 entries: comparison of distributions from counts: errors and result sheet */
ZTK_EXPORT int32_t ZTK_CALL ChoixChi2ContingForm(void) ZTK_NOEXCEPT; /* 21 entries: dialog: form of the data for the chi-square test of independence */
ZTK_EXPORT int32_t ZTK_CALL Chi2ContingForm(void) ZTK_NOEXCEPT; /* 16 entries: dialog: the two qualitative variables to cross */
ZTK_EXPORT int32_t ZTK_CALL Chi2Conting1(void) ZTK_NOEXCEPT; /* 34 entries: chi-square test of independence from raw data: prompts, result sheet */
ZTK_EXPORT int32_t ZTK_CALL Chi2Conting2(void) ZTK_NOEXCEPT; /* 33 entries: chi-square test of independence from grouped lists: prompts, result sheet */
ZTK_EXPORT int32_t ZTK_CALL Chi2Conting3(void) ZTK_NOEXCEPT; /* 41 entries: chi-square test of independence from a contingency table: prompts, result sheet */
ZTK_EXPORT int32_t ZTK_CALL Fisher(void) ZTK_NOEXCEPT; /* 23 entries: Fisher's exact test dialog and results */

/* Parametric tests */
ZTK_EXPORT int32_t ZTK_CALL TestMoyenneTheorique(void) ZTK_NOEXCEPT; /* 64 entries: mean against a theoretical mean: prompts, result sheet, charts */
ZTK_EXPORT int32_t ZTK_CALL TestT(void) ZTK_NOEXCEPT; /* 69 entries: independent-samples t test: prompts, result sheet, charts */
ZTK_EXPORT int32_t ZTK_CALL TestTPaire(void) ZTK_NOEXCEPT; /* 69 entries: paired t test: prompts, result sheet, charts */
ZTK_EXPORT int32_t ZTK_CALL Anova(void) ZTK_NOEXCEPT; /* 154 entries: one-way ANOVA, independent groups: prompts, result sheet, multiple comparisons, charts */
ZTK_EXPORT int32_t ZTK_CALL AnovaDep(void) ZTK_NOEXCEPT; /* 161 entries: one-way ANOVA, paired series: prompts, result sheet, multiple comparisons, charts */
ZTK_EXPORT int32_t ZTK_CALL Anova2RepetForm(void) ZTK_NOEXCEPT; /* 11 entries: dialog: two-way ANOVA with or without replication */
ZTK_EXPORT int32_t ZTK_CALL Anova2MesRepForm(void) ZTK_NOEXCEPT; /* 11 entries: dialog: two-way ANOVA design of the subjects */
ZTK_EXPORT int32_t ZTK_CALL Anova2RepChoixForm(void) ZTK_NOEXCEPT; /* 6 entries: dialog: form of the data (two-way ANOVA with replication) */
ZTK_EXPORT int32_t ZTK_CALL Anova2VarForm(void) ZTK_NOEXCEPT; /* 13 entries: dialog: levels of factor N */
ZTK_EXPORT int32_t ZTK_CALL Anova2Rep(void) ZTK_NOEXCEPT; /* 189 entries: two-way ANOVA with replication: prompts, result sheet, charts */
ZTK_EXPORT int32_t ZTK_CALL Anova2NoRepChoixForm(void) ZTK_NOEXCEPT; /* 6 entries: dialog: form of the data (two-way ANOVA without replication) */
ZTK_EXPORT int32_t ZTK_CALL Anova2NoRep1(void) ZTK_NOEXCEPT; /* 14 entries: two-way ANOVA without replication, data in lists: prompts */
ZTK_EXPORT int32_t ZTK_CALL Anova2NoRep2(void) ZTK_NOEXCEPT; /* 21 entries: two-way ANOVA without replication, data in a table: prompts */
ZTK_EXPORT int32_t ZTK_CALL Anova2NoRep(void) ZTK_NOEXCEPT; /* 45 entries: two-way ANOVA without replication: result sheet */
ZTK_EXPORT int32_t ZTK_CALL AlterneSdQuart(void) ZTK_NOEXCEPT; /* 4 entries: chart toggle: mean and SD or median and quartiles */
ZTK_EXPORT int32_t ZTK_CALL AlterneSdQuartAnova2NR(void) ZTK_NOEXCEPT; /* 4 entries: the same toggle for the two-way ANOVA chart */

/* Regression, correlation and ANCOVA */
ZTK_EXPORT int32_t ZTK_CALL ChoixRegCorForm(void) ZTK_NOEXCEPT; /* 13 entries: dialog: regression or correlation */
ZTK_EXPORT int32_t ZTK_CALL RCP1(void) ZTK_NOEXCEPT; /* 27 entries: simple regression / Pearson correlation: prompts and messages */
ZTK_EXPORT int32_t ZTK_CALL ChoixModRegForm(void) ZTK_NOEXCEPT; /* 7 entries: dialog: model with or without intercept */
ZTK_EXPORT int32_t ZTK_CALL RCP2(void) ZTK_NOEXCEPT; /* 127 entries: simple regression / Pearson correlation: result sheet and charts */
ZTK_EXPORT int32_t ZTK_CALL RCPComp(void) ZTK_NOEXCEPT; /* 73 entries: comparison of regression lines: messages and result sheet */
ZTK_EXPORT int32_t ZTK_CALL ChoixVarRegMulForm(void) ZTK_NOEXCEPT; /* 41 entries: dialog: variables of a multiple linear regression */
ZTK_EXPORT int32_t ZTK_CALL RegMulLin(void) ZTK_NOEXCEPT; /* 96 entries: multiple linear regression: messages, result sheet, charts */
ZTK_EXPORT int32_t ZTK_CALL ChangeVarRegMulLin(void) ZTK_NOEXCEPT; /* 2 entries: chart titles of the residual and leverage plots (followed by a variable name) */
ZTK_EXPORT int32_t ZTK_CALL AncoIntroForm(void) ZTK_NOEXCEPT; /* 17 entries: dialog: aim and conditions of an ANCOVA */
ZTK_EXPORT int32_t ZTK_CALL AncoFormatForm(void) ZTK_NOEXCEPT; /* 9 entries: dialog: layout of the ANCOVA data */
ZTK_EXPORT int32_t ZTK_CALL AncoQualiForm(void) ZTK_NOEXCEPT; /* 10 entries: dialog: levels of the ANCOVA qualitative variable */
ZTK_EXPORT int32_t ZTK_CALL Ancova(void) ZTK_NOEXCEPT; /* 369 entries: ANCOVA: prompts, messages, result sheet, charts */
ZTK_EXPORT int32_t ZTK_CALL ChoixVarRegLogForm(void) ZTK_NOEXCEPT; /* 95 entries: dialog: variables of a logistic regression */
ZTK_EXPORT int32_t ZTK_CALL RegLog(void) ZTK_NOEXCEPT; /* 110 entries: logistic regression, full and stepwise: result sheet */

/* Rank tests and agreement */
ZTK_EXPORT int32_t ZTK_CALL MannWhitney(void) ZTK_NOEXCEPT; /* 53 entries: Mann-Whitney test: prompts, result sheet, charts */
ZTK_EXPORT int32_t ZTK_CALL Wilcoxon(void) ZTK_NOEXCEPT; /* 70 entries: Wilcoxon signed-rank test: prompts, result sheet, charts */
ZTK_EXPORT int32_t ZTK_CALL KruskalWallis(void) ZTK_NOEXCEPT; /* 63 entries: Kruskal-Wallis test: prompts, result sheet, charts */
ZTK_EXPORT int32_t ZTK_CALL Friedman(void) ZTK_NOEXCEPT; /* 56 entries: Friedman test: prompts, result sheet, charts */
ZTK_EXPORT int32_t ZTK_CALL Spearman(void) ZTK_NOEXCEPT; /* 47 entries: Spearman rank correlation: prompts, result sheet */
ZTK_EXPORT int32_t ZTK_CALL ConcordForm(void) ZTK_NOEXCEPT; /* 7 entries: dialog: kind of agreement to measure */
ZTK_EXPORT int32_t ZTK_CALL KappaForm(void) ZTK_NOEXCEPT; /* 12 entries: dialog: levels for the kappa coefficient */
ZTK_EXPORT int32_t ZTK_CALL Kappa(void) ZTK_NOEXCEPT; /* 40 entries: Cohen's kappa: prompts, result sheet */
ZTK_EXPORT int32_t ZTK_CALL ConcordQuanti(void) ZTK_NOEXCEPT; /* 27 entries: agreement of two quantitative estimators: prompts, result sheet */
ZTK_EXPORT int32_t ZTK_CALL ConcordOrdinal(void) ZTK_NOEXCEPT; /* 26 entries: agreement of two ordinal estimators: prompts, result sheet */
ZTK_EXPORT int32_t ZTK_CALL BlandAltman(void) ZTK_NOEXCEPT; /* 86 entries: Bland and Altman analysis: dialog, result sheet, charts */

/* Biomedical */
ZTK_EXPORT int32_t ZTK_CALL ChoixSeSpForm(void) ZTK_NOEXCEPT; /* 6 entries: dialog: sensitivity/specificity, form of the data */
ZTK_EXPORT int32_t ZTK_CALL ChoixIndiceForm(void) ZTK_NOEXCEPT; /* 6 entries: dialog: nature of the index variable */
ZTK_EXPORT int32_t ZTK_CALL PreSeSpForm(void) ZTK_NOEXCEPT; /* 38 entries: dialog: coding of the disease and test variables */
ZTK_EXPORT int32_t ZTK_CALL SeSpForm(void) ZTK_NOEXCEPT; /* 122 entries: diagnostic evaluation: two-by-two table dialog and result sheet */
ZTK_EXPORT int32_t ZTK_CALL ROCIntroForm(void) ZTK_NOEXCEPT; /* 19 entries: dialog: which ROC task */
ZTK_EXPORT int32_t ZTK_CALL ROCForm(void) ZTK_NOEXCEPT; /* 40 entries: dialog: data of one ROC curve */
ZTK_EXPORT int32_t ZTK_CALL ROC(void) ZTK_NOEXCEPT; /* 45 entries: ROC curve: result sheet and charts */
ZTK_EXPORT int32_t ZTK_CALL ROCCompForm(void) ZTK_NOEXCEPT; /* 56 entries: dialog: data of two ROC curves */
ZTK_EXPORT int32_t ZTK_CALL ROCComp(void) ZTK_NOEXCEPT; /* 48 entries: comparison of two ROC curves: errors, result sheet */
ZTK_EXPORT int32_t ZTK_CALL ROCCalNForm(void) ZTK_NOEXCEPT; /* 23 entries: dialog and results: sample size to compare two ROC areas */
ZTK_EXPORT int32_t ZTK_CALL ChoixSurvieForm(void) ZTK_NOEXCEPT; /* 8 entries: dialog: survival method (actuarial or Kaplan-Meier) */
ZTK_EXPORT int32_t ZTK_CALL ChoixTpsSurvieForm(void) ZTK_NOEXCEPT; /* 8 entries: dialog: form of the 'time' variable */
ZTK_EXPORT int32_t ZTK_CALL SurvieForm(void) ZTK_NOEXCEPT; /* 37 entries: dialog: survival data */
ZTK_EXPORT int32_t ZTK_CALL PalierForm(void) ZTK_NOEXCEPT; /* 11 entries: dialog: update interval of the actuarial table */
ZTK_EXPORT int32_t ZTK_CALL SurvieAct(void) ZTK_NOEXCEPT; /* 34 entries: actuarial survival: result sheet and charts */
ZTK_EXPORT int32_t ZTK_CALL SurvieKM(void) ZTK_NOEXCEPT; /* 40 entries: Kaplan-Meier survival: result sheet and charts */
ZTK_EXPORT int32_t ZTK_CALL ChoixLogRankForm(void) ZTK_NOEXCEPT; /* 8 entries: dialog: method for the log-rank test */
ZTK_EXPORT int32_t ZTK_CALL LogRankForm(void) ZTK_NOEXCEPT; /* 50 entries: dialog: data of the two studies (log-rank) */
ZTK_EXPORT int32_t ZTK_CALL PalierLogRankForm(void) ZTK_NOEXCEPT; /* 8 entries: dialog: update interval (log-rank, actuarial) */
ZTK_EXPORT int32_t ZTK_CALL LogRankAct(void) ZTK_NOEXCEPT; /* 70 entries: log-rank test, actuarial approach: result sheet and charts */
ZTK_EXPORT int32_t ZTK_CALL LogRankKM(void) ZTK_NOEXCEPT; /* 71 entries: log-rank test, Kaplan-Meier approach: result sheet and charts */
ZTK_EXPORT int32_t ZTK_CALL ChoixCSForm(void) ZTK_NOEXCEPT; /* 13 entries: dialog: method for the heterogeneity test of survival curves */
ZTK_EXPORT int32_t ZTK_CALL CompSurvieForm(void) ZTK_NOEXCEPT; /* 49 entries: dialog: data of the studies (heterogeneity test) */
ZTK_EXPORT int32_t ZTK_CALL PalierCSForm(void) ZTK_NOEXCEPT; /* 8 entries: dialog: update interval (heterogeneity, actuarial) */
ZTK_EXPORT int32_t ZTK_CALL CompSurvieAct(void) ZTK_NOEXCEPT; /* 58 entries: heterogeneity of survival curves, actuarial: result sheet */
ZTK_EXPORT int32_t ZTK_CALL CompSurvieKM(void) ZTK_NOEXCEPT; /* 58 entries: heterogeneity of survival curves, Kaplan-Meier: result sheet */

/* Multivariate data analysis */
ZTK_EXPORT int32_t ZTK_CALL ChoixVarACPForm(void) ZTK_NOEXCEPT; /* 61 entries: dialog: PCA data, weights, supplementary variables and observations */
ZTK_EXPORT int32_t ZTK_CALL ACP(void) ZTK_NOEXCEPT; /* 106 entries: PCA result sheet, charts, help notes and the optional Ward tree of observations */
ZTK_EXPORT int32_t ZTK_CALL ChangeObsAbs(void) ZTK_NOEXCEPT; /* 4 entries: PCA chart titles when the factors shown change */
ZTK_EXPORT int32_t ZTK_CALL AFCForm(void) ZTK_NOEXCEPT; /* 41 entries: dialog: correspondence-analysis data */
ZTK_EXPORT int32_t ZTK_CALL AFC(void) ZTK_NOEXCEPT; /* 67 entries: correspondence analysis: result sheet, charts, help notes */
ZTK_EXPORT int32_t ZTK_CALL ChangeObsAbsAFC(void) ZTK_NOEXCEPT; /* 5 entries: correspondence-analysis chart titles when the factors shown change */
ZTK_EXPORT int32_t ZTK_CALL ChoixCAHForm(void) ZTK_NOEXCEPT; /* 11 entries: dialog: classify observations or the levels of a contingency table */
ZTK_EXPORT int32_t ZTK_CALL CAHForm(void) ZTK_NOEXCEPT; /* 56 entries: dialog: clustering of observations, linkage criterion */
ZTK_EXPORT int32_t ZTK_CALL CAH2Form(void) ZTK_NOEXCEPT; /* 43 entries: dialog: clustering of the levels of a contingency table */
ZTK_EXPORT int32_t ZTK_CALL CAHTest(void) ZTK_NOEXCEPT; /* 50 entries: hierarchical clustering: result sheet, tree, help notes */
ZTK_EXPORT int32_t ZTK_CALL AFDForm(void) ZTK_NOEXCEPT; /* 46 entries: dialog: discriminant-analysis data */
ZTK_EXPORT int32_t ZTK_CALL AFDLabelForm(void) ZTK_NOEXCEPT; /* 21 entries: dialog: levels of the diagnostic variable */
ZTK_EXPORT int32_t ZTK_CALL AFD(void) ZTK_NOEXCEPT; /* 110 entries: discriminant analysis: errors, result sheet, classification tables, charts */
ZTK_EXPORT int32_t ZTK_CALL AFDChangeObsAbs(void) ZTK_NOEXCEPT; /* 4 entries: discriminant-analysis chart titles when the factors shown change */

/* Charts, repeated tests and options */
ZTK_EXPORT int32_t ZTK_CALL ModuleGraphiques(void) ZTK_NOEXCEPT; /* 60 entries: dialog and prompts of the chart module */
ZTK_EXPORT int32_t ZTK_CALL Graph3D(void) ZTK_NOEXCEPT; /* 23 entries: 3-D scatter chart: prompts */
ZTK_EXPORT int32_t ZTK_CALL GraphiqueTernaire(void) ZTK_NOEXCEPT; /* 37 entries: ternary chart: prompts and chart texts */
ZTK_EXPORT int32_t ZTK_CALL TestMul(void) ZTK_NOEXCEPT; /* 125 entries: repeat one test over several studies: dialog, prompts, summary sheet */
ZTK_EXPORT int32_t ZTK_CALL OptionForm(void) ZTK_NOEXCEPT; /* 11 entries: options dialog: critical p value and the outlier coefficient */

#endif
