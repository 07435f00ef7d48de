// The sheets of the cases where a test cannot conclude: each says why in French on the
// text sheet, writes null with its reason in json, and never turns a library's marker
// or an undefined statistic into a p-value; the analyses the libraries refuse say so on
// standard error. Fixtures are in tests/data/host/verdicts.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <regex>
#include <string>
#include <vector>

#include "../case_name.h"

namespace {

struct Outcome {
    int status;
    std::string out, err;
};

// Runs ztk with the arguments (the fixture names relative to the fixtures' folder),
// standard error to a file of its own.
Outcome ztk(const std::string& args) {
    const std::string errPath = ::testing::TempDir() + "ztk-verdicts-stderr-" + std::to_string(getpid());
    const std::string command = "cd '" ZTK_EXAMPLES "/../tests/data/host/verdicts' && XDG_CONFIG_HOME=/nonexistent '" ZTK_PROGRAM
                                "' " + args + " 2>'" + errPath + "'";
    Outcome run{-1, "", ""};
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.out.append(buffer, n);
    const int status = pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    if (FILE* err = std::fopen(errPath.c_str(), "r")) {
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, err)) > 0;) run.err.append(buffer, n);
        std::fclose(err);
        std::remove(errPath.c_str());
    }
    return run;
}

bool has(const std::string& text, const std::string& pattern) { return std::regex_search(text, std::regex(pattern)); }

struct SheetCase {
    const char* name;
    std::string args;
    std::vector<std::string> text;     // patterns the text sheet holds
    std::vector<std::string> json;     // patterns the json sheet holds
    std::vector<std::string> never;    // patterns neither holds
};

// A p of 1 or 0 written as a figure, "p < 0" or "p < 1" after a conclusion.
const std::vector<std::string> kNoFakeP = {"p = 1(?![.,\\d])", "p < 0(?![.,\\d])", "\\bnan\\b", "99999999",
                                           "p < 1(?![.,\\d])"};

// Figures: R, as written beside the row.
const SheetCase kSheetCases[] = {
    {"TTestOfTwoConstantGroups", "ttest constant-groups.csv --columns a,b",
     {"Z = non calculable", "p = non calculable", "Le test ne peut pas conclure : les valeurs sont constantes"},
     {"\"p\": null", "\"p_reason\": \"les valeurs sont constantes", "\"h0_rejected\": null", "\"conditions_met\": false"},
     kNoFakeP},
    {"AnovaOfConstantGroups", "anova constant-groups.csv --columns a,b,c",
     {"F = non calculable", "Le test ne peut pas conclure : le dénominateur du rapport est nul",
      "Bartlett chi² = non calculable"},
     {"\"f\": null", "\"p\": null", "\"p_reason\":", "\"bartlett_p\": null", "\"bartlett_p_reason\":"},
     {"8.7e-34", "99999999", "p = 1(?![.,\\d])"}},
    // y = 2x + 1 on 60 rows: rho = 1, z = sqrt(59); 2*pnorm(-sqrt(59)) = 1.57671966567e-14.
    {"SpearmanPerfectBeyondTheTable", "spearman perfect-rank.csv --columns x,y",
     {"7\\.68114574787", "1\\.57671966567e-14", "liaison positive"},
     {"\"z\": 7\\.6811457478686", "\"h0_rejected\": true"},
     {"p = 1(?![.,\\d])"}},
    // 25 values of 5 in each group: every rank is tied, the score has no variance.
    {"MannWhitneyOfTiedGroups", "mannwhitney tied-groups.csv --columns a,b",
     {"Z +non calculable", "Le test ne peut pas conclure : les valeurs sont constantes"},
     {"\"p\": null", "\"h0_rejected\": null"},
     kNoFakeP},
    {"LogRankWithoutAnEvent", "logrank no-event.csv --time time --status status --group group --event 1",
     {"Le test ne peut pas conclure : aucun événement n'est observé", "non calculable"},
     {"\"h0_rejected\": null", "\"conclusion_reason\": \"aucun événement"},
     {"\\bnan\\b", "p = 1(?![.,\\d])"}},
    {"PerfectRegression", "regression perfect-line.csv --columns y,x",
     {"t = non calculable", "l'ajustement est parfait", "la corrélation est parfaite"},
     {"\"p\": null", "\"p_reason\": \"l'ajustement est parfait"},
     {"p = 1(?![.,\\d])", "1000000", "1\\.12e-45"}},
    {"RmcorrWithAConstantX", "rmcorr constant-x.csv --columns y,x --subjects s",
     {"Le test ne peut pas conclure : les valeurs sont constantes"},
     {"\"h0_rejected\": null", "\"p\": null"},
     {"\\bnan\\b", "Random variate", "Error"}},
    // Two perfect lines over tied X: the ratio of residual variances is 0/0.
    {"LinesOverTiedX", "lines tied-x.csv --columns y1,x1,y2,x2",
     {"F \\(s²1 / s²2\\) = non calculable, p = non calculable", "Le test ne peut pas conclure"},
     {"\"f\": null", "\"p_reason\":"},
     kNoFakeP},
    // The slopes' z = 8.6352524685: 2*pnorm(-8.6352524685) = 5.85974762876e-18.
    {"LinesSlopesFarInTheTail", "lines slopes.csv --columns y1,x1,y2,x2",
     {"z = 8\\.6352524685", "p = 5\\.859747628\\d*e-18", "p < 5\\.859747628\\d*e-18"},
     {"\"p\": 5\\.859747628\\d*e-18"},
     {"p = 0(?![.,\\d])", "p < 0(?![.,\\d])"}},
    // z = 64.395: 2*pnorm(-64.395) is below 1e-300 (0 in doubles).
    {"LinesSlopesBeyondTheDoubles", "lines slopes-far.csv --columns y1,x1,y2,x2",
     {"z = 64\\.3950235659\n  p < 1e-300\n", "est p < 1e-300\n"},
     {"\"h0_rejected\": true"},
     {"p = 0(?![.,\\d])", "p < 0(?![.,\\d])", "p = <"}},
    // Negative predictive value d / (c + d) = 0 / 0 and the odds ratio 5*0 / (5*0).
    {"DiagnosticZeroOverZero", "diagnostic 0 0 5 5",
     {"Valeur Prédictive Négative : +non défini", "Odds ratio : +non défini"},
     {"\"negative_predictive_value\": null", "\"negative_predictive_value_reason\":", "\"odds_ratio\": null",
      "\"mcnemar_p\": 0\\.02534731867"},  // mcnemar.test(matrix(c(5,0,5,0),2), correct=FALSE)
     {"infini", "9999"}},
    {"LogisticSeparation", "logistic separation.csv --response y --columns x",
     {"\\[0 ; non borné\\]", "Attention : une borne d'intervalle d'un odds ratio dépasse exp\\(710\\)"},
     {"\"odds_ratio_high\": null", "\"odds_ratio_unbounded\": true", "\"odds_ratio_unbounded_reason\":"},
     {"9999\\]"}},
    // One study of four is tested: B's X is constant, C's has no number, D's pairs no row.
    // A: 2*pt(-8.89787308385, 8) = 2.01514902818e-05.
    {"RepeatedRegressionWithBadStudies", "repeat regression repeat-studies.csv --studies 4",
     {"\n  A +Respectées +r = 0\\.953009740539, t = 8\\.89787308385 \\(ddl 8\\) +2\\.01514902818e-05 +Oui\n",
      "\n  B +Non respectées .* non calculable +Test impossible : les valeurs sont constantes",
      "\n  C +- +- +- +Test impossible : la colonne C\\.x ne contient aucun nombre\n",
      "\n  D +- +- +- +Test impossible : aucune ligne ne porte un nombre dans chacune des colonnes"},
     {"\"p\": 2\\.015149028\\d*e-05", "\"p\": null,\\s+\"p_reason\": \"les valeurs sont constantes",
      "\"possible\": false,\\s+\"reason\": \"la colonne C\\.x ne contient aucun nombre\""},
     {"Random variate", "Error", "\\bnan\\b"}},
    {"RepeatedPairedWithBadStudies", "repeat paired repeat-studies.csv --studies 4",
     {"\n  B +Respectées +t = -3\\.95847432016 \\(ddl 9\\)",  // t.test(B.y, B.x, paired=TRUE)
      "\n  C +- +- +- +Test impossible : la colonne C\\.x ne contient aucun nombre\n"},
     {"\"reason\": \"aucune ligne ne porte un nombre"},
     {"\\bnan\\b"}},
};

class VerdictSheets : public ::testing::TestWithParam<SheetCase> {};

TEST_P(VerdictSheets, SayWhyTheTestCannotConclude) {
    const SheetCase& c = GetParam();
    const Outcome text = ztk(c.args);
    EXPECT_EQ(text.status, 0) << text.err;
    for (const std::string& p : c.text) EXPECT_TRUE(has(text.out, p)) << p << "\n" << text.out;
    const Outcome json = ztk(c.args + " --format json");
    EXPECT_EQ(json.status, 0) << json.err;
    for (const std::string& p : c.json) EXPECT_TRUE(has(json.out, p)) << p << "\n" << json.out;
    for (const std::string& p : c.never) {
        EXPECT_FALSE(has(text.out, p)) << p << "\n" << text.out;
        EXPECT_FALSE(has(json.out, p)) << p;
    }
    EXPECT_EQ(text.err, "");
}

INSTANTIATE_TEST_SUITE_P(Cases, VerdictSheets, ::testing::ValuesIn(kSheetCases), CaseName());

struct RefusalCase {
    const char* name;
    std::string args;
    std::string message;  // the one line on standard error
};

const RefusalCase kRefusalCases[] = {
    {"PcaWithANegativeWeight", "pca pca-weights.csv --columns a,b,c --weights w",
     "ztk pca: la colonne w porte un poids négatif \\(-1\\)"},
    {"PcaWithAConstantColumn", "pca pca-constant.csv --columns a,b,c,d", "ztk pca: la colonne d est constante"},
    {"SingularMultipleRegression", "mregression singular.csv --columns y,x1,x2",
     "ztk mregression: Impossibilité de calcul matriciel"},
    {"LdaWithRedundantVariables", "lda redundant.csv --columns a,b,c --groups g",
     "ztk lda: L'Analyse Factorielle Discriminante est impossible"},
    {"LogisticResponseNotBinary", "logistic not-binary.csv --response y --columns x",
     "ztk logistic: La variable Y doit présenter exactement 2 modalités"},
};

class Refusals : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusals, PrintOneLineOnStandardError) {
    const RefusalCase& c = GetParam();
    const Outcome run = ztk(c.args);
    EXPECT_EQ(run.status, 1);
    EXPECT_TRUE(has(run.err, "^" + c.message + "[^\n]*\n$")) << run.err;
    EXPECT_FALSE(has(run.out, "\\bnan\\b")) << run.out;
}

INSTANTIATE_TEST_SUITE_P(Cases, Refusals, ::testing::ValuesIn(kRefusalCases), CaseName());

}  // namespace
