// The command-line conventions of ztk, across every analysis: --help prints the usage on
// standard output and exits 0; a usage error (an unknown analysis or option, a missing
// or malformed argument) exits 2 with one line on standard error and nothing on standard
// output; a data error (a file that cannot be read, a column it does not hold, a column
// without numbers) exits 1 with one line on standard error. The analyses come from
// `ztk --help`, so that a new one is held to the conventions as soon as it registers.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Outcome {
    int status = -1;
    std::string out, err;
};

std::string contents(const std::filesystem::path& path) {
    std::stringstream text;
    text << std::ifstream(path, std::ios::binary).rdbuf();
    return text.str();
}

std::size_t lineCount(const std::string& text) { return static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')); }

std::string example(const std::string& file) { return std::string(ZTK_EXAMPLES "/") + file; }

// One invocation of an analysis that runs, "%s" standing for its file, and what to take
// away from it to make each kind of error.
struct Invocation {
    const char* args;       // a run that succeeds
    const char* file;       // the example that stands for %s, or nullptr for none
    const char* usageFault; // a required option (or the file) left out, or a malformed value
    const char* column;     // a column of args that the file holds, or nullptr
    bool numeric;           // whether a file without numbers is a data error
};

// Every analysis, at least once. The usage faults leave out a required option; where an
// analysis has none, the file.
const Invocation kInvocations[] = {
    {"ancova %s --columns Sepal.Length,Sepal.Width --groups Species", "iris.csv",
     "ancova %s --columns Sepal.Length,Sepal.Width", "Sepal.Width", true},
    {"anova %s --columns ctrl,trt1,trt2", "plantgrowth.csv", "anova %s", "trt2", true},
    {"anova2 %s --factor1 wool --factor2 tension --value breaks", "warpbreaks.csv",
     "anova2 %s --factor1 wool --factor2 tension", "breaks", true},
    {"ca %s", "caith.csv", "ca", nullptr, true},
    {"chart ternary %s --columns Sepal.Length,Sepal.Width,Petal.Length", "iris.csv", "chart ternary %s", "Sepal.Width", true},
    {"chi2 %s --columns Classe,Survie", "titanic.csv", "chi2 %s", "Survie", false},
    {"count %s --column Survie --by Sexe", "titanic.csv", "count %s --by Sexe", "Survie", false},
    {"cluster %s --columns Murder,Assault,UrbanPop,Rape --method ward", "usarrests.csv",
     "cluster %s --method ward", "Rape", true},
    {"describe %s --column Sepal.Length", "iris.csv", "describe", "Sepal.Length", true},
    {"diagnostic %s --test s100b --status outcome --diseased Poor --threshold 0.205", "asah.csv",
     "diagnostic %s --test s100b --diseased Poor --threshold 0.205", "s100b", true},
    {"distributions %s --columns groupeA,groupeB", "../tests/data/host/distributions.csv", "distributions %s --paired", "groupeA", false},
    {"dixon %s --column mesure", "dixon.csv", "dixon %s", "mesure", true},
    {"fisher %s --columns Sexe,Survie", "titanic.csv", "fisher %s", "Survie", false},
    {"friedman %s --columns RoundOut,NarrowAngle,WideAngle", "roundingtimes.csv", "friedman %s", "WideAngle", true},
    {"kappa %s --columns observateur1,observateur2", "raters.csv", "kappa %s", "observateur2", false},
    {"kendall %s --columns speed,dist", "cars.csv", "kendall %s", "dist", true},
    {"kruskal %s --columns ctrl,trt1,trt2", "plantgrowth.csv", "kruskal %s", "trt2", true},
    {"lda %s --columns Sepal.Length,Sepal.Width,Petal.Length,Petal.Width --groups Species", "iris.csv",
     "lda %s --columns Sepal.Length,Sepal.Width,Petal.Length,Petal.Width", "Petal.Width", true},
    {"lines %s --columns mpg_auto,wt_auto,mpg_manual,wt_manual", "mtcars_am.csv", "lines %s", "wt_manual", true},
    {"logistic %s --response am --columns wt,hp", "mtcars.csv", "logistic %s --columns wt,hp", "hp", true},
    {"logrank %s --time time --status status --group sex", "lung.csv", "logrank %s --time time --status status",
     "time", true},
    {"mannwhitney %s --columns automatique,manuelle", "mtcars_mpg.csv", "mannwhitney %s", "manuelle", true},
    {"mregression %s --columns stack.loss,Air.Flow,Water.Temp,Acid.Conc.", "stackloss.csv", "mregression %s",
     "Water.Temp", true},
    {"options", nullptr, "options --alpha 2", nullptr, false},
    {"pca %s --columns Sepal.Length,Sepal.Width,Petal.Length,Petal.Width", "iris.csv", "pca %s", "Petal.Width", true},
    {"regression %s --columns dist,speed", "cars.csv", "regression %s", "speed", true},
    {"repeat ttest %s --studies 1 --columns drug1,drug2", "sleep.csv", "repeat ttest %s --columns drug1,drug2",
     "drug2", true},
    {"rmcorr %s --columns weight,Time --subjects Chick", "chickweight.csv", "rmcorr %s --columns weight,Time", "Time",
     true},
    {"roc %s --score s100b --status outcome --diseased Poor", "asah.csv", "roc %s --status outcome --diseased Poor",
     "s100b", true},
    {"roc --sample-size 0.9,0.8", nullptr, "roc --sample-size 0.9", nullptr, false},
    {"rosner %s --column mesure", "outliers.csv", "rosner %s", "mesure", true},
    {"samplesize mean %s --column drug1 --precision 10", "sleep.csv", "samplesize mean %s --column drug1", "drug1",
     true},
    {"samplesize proportion --p 30 --beta 0.20 --difference 10", nullptr, "samplesize proportion --p 30", nullptr,
     false},
    {"spearman %s --columns speed,dist", "cars.csv", "spearman %s", "dist", true},
    {"sphericity %s --columns M1,M2,M3,M4", "measures.csv", "sphericity %s", "M4", true},
    {"survival %s --time time --status status --group x", "aml.csv", "survival %s --status status --group x", "time",
     true},
    {"table2x2 %s --columns Sexe,Survie", "titanic.csv", "table2x2 %s", "Survie", false},
    {"ttest %s --columns drug1,drug2", "sleep.csv", "ttest %s", "drug2", true},
    {"wilcoxon %s --columns drug1,drug2", "sleep.csv", "wilcoxon %s", "drug2", true},
    // The tests on one or two series and the agreement of two measures.
    {"normality %s --columns drug1,drug2", "sleep.csv", "normality %s", "drug2", true},
    {"mean %s --column drug2 --mu 1", "sleep.csv", "mean %s --column drug2", "drug2", true},
    {"paired %s --columns drug1,drug2", "sleep.csv", "paired %s", "drug2", true},
    {"agreement %s --columns speed,dist", "cars.csv", "agreement %s", "dist", true},
    {"blandaltman %s --columns drug1,drug2", "sleep.csv", "blandaltman %s", "drug2", true},
    // The wizard reads its answers on standard input: at its end it stops at the first page.
    {"guide", nullptr, "guide extra", nullptr, false},
};

// The arguments with %s replaced by file (quoted for the shell).
std::string withFile(const char* args, const std::string& file) {
    std::string text = args;
    const std::size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, "'" + file + "'");
    return text;
}

// A path quoted for the shell (the examples' paths hold no quote).
std::string quoted(const std::string& path) {
    std::string text = "'";
    text += path;
    text += '\'';
    return text;
}

std::string nameOf(const char* args) {
    const std::string text = args;
    return text.substr(0, text.find(' '));
}

class Conventions : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "ztk-conventions-XXXXXX").string();
        folder_ = mkdtemp(pattern.data());
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    // Runs ztk with the arguments (already quoted for the shell), in this test's own
    // configuration folder.
    Outcome ztk(const std::string& args) const {
        const std::filesystem::path out = folder_ / "stdout", err = folder_ / "stderr";
        const std::string command = "XDG_CONFIG_HOME='" + folder_.string() + "' '" ZTK_PROGRAM "' " + args + " >'" +
                                    out.string() + "' 2>'" + err.string() + "' </dev/null";
        const int status = std::system(command.c_str());
        Outcome run;
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        run.out = contents(out);
        run.err = contents(err);
        return run;
    }

    // The analyses that `ztk --help` lists, each once.
    std::vector<std::string> analyses() const {
        const Outcome help = ztk("--help");
        std::vector<std::string> names;
        std::istringstream in(help.out);
        for (std::string line; std::getline(in, line);) {
            if (line.rfind("  ztk ", 0) != 0) continue;
            const std::string name = line.substr(6, line.find(' ', 6) - 6);
            if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
        }
        return names;
    }

    // A run of the analysis that succeeds, from the table, or its bare name.
    static std::string validRun(const std::string& name) {
        for (const Invocation& c : kInvocations)
            if (nameOf(c.args) == name) return withFile(c.args, c.file ? example(c.file) : "");
        return name;
    }

    std::filesystem::path folder_;
};

// The start of an output, enough to tell what went wrong.
std::string head(const std::string& text) { return text.size() > 160 ? text.substr(0, 160) + "..." : text; }

void expectUsageError(const Outcome& run, const std::string& args) {
    EXPECT_EQ(run.status, 2) << args << "\n" << head(run.err);
    EXPECT_TRUE(lineCount(run.err) == 1 && run.err.back() == '\n') << args << ": " << head(run.err);
    EXPECT_TRUE(run.out.empty()) << args << ": " << head(run.out);
}

void expectDataError(const Outcome& run, const std::string& args) {
    EXPECT_EQ(run.status, 1) << args << "\n" << head(run.err) << head(run.out);
    EXPECT_TRUE(lineCount(run.err) == 1 && run.err.back() == '\n') << args << ": " << head(run.err);
}

}  // namespace

TEST_F(Conventions, HelpPrintsTheUsageOnStandardOutput) {
    const Outcome help = ztk("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.err.empty()) << help.err;
    EXPECT_EQ(help.out.rfind("usage : ztk", 0), 0u) << help.out;
    // --libdir comes before the program's switches as before an analysis's name.
    for (const char* line : {"--libdir /nowhere --help", "--libdir /nowhere --version"}) {
        const Outcome run = ztk(line);
        EXPECT_EQ(run.status, 0) << line << ": " << run.err;
        EXPECT_TRUE(run.err.empty()) << line << ": " << run.err;
    }
    const std::vector<std::string> names = analyses();
    ASSERT_GE(names.size(), 30u) << help.out;
    for (const std::string& name : names) {
        for (const char* flag : {" --help", " -h"}) {
            const Outcome run = ztk(name + flag);
            EXPECT_EQ(run.status, 0) << name << flag << "\n" << run.err;
            EXPECT_TRUE(run.err.empty()) << name << flag << ": " << run.err;
            EXPECT_EQ(run.out.rfind("usage : ztk " + name + " ", 0), 0u) << name << flag << ": " << run.out;
            EXPECT_NE(run.out.find("--format text|csv|json"), std::string::npos) << name << ": " << run.out;
            // Its second line says in one sentence what it does and the layout it reads.
            const std::size_t first = run.out.find('\n'), second = run.out.find('\n', first + 1);
            const std::string summary = run.out.substr(first + 1, second - first - 1);
            EXPECT_TRUE(summary.size() > 40 && summary.back() == '.') << name << ": " << summary;
        }
        // Help wins over whatever else the line holds, a fault included.
        const Outcome late = ztk(validRun(name) + " --no-such-option --help");
        EXPECT_EQ(late.status, 0) << name << "\n" << late.err;
    }
}

TEST_F(Conventions, EveryAnalysisHasARunInTheTable) {
    // The cases below run each analysis from the table: a new analysis needs its row.
    std::set<std::string> covered;
    for (const Invocation& c : kInvocations) covered.insert(nameOf(c.args));
    for (const std::string& name : analyses()) EXPECT_TRUE(covered.count(name)) << name << " has no row in kInvocations";
}

TEST_F(Conventions, TheTableRunsSucceed) {
    // Each run of the table is sound: it exits 0 with its sheet on standard output and
    // nothing on standard error.
    for (const Invocation& c : kInvocations) {
        const std::string args = withFile(c.args, c.file ? example(c.file) : "");
        const Outcome run = ztk(args);
        EXPECT_EQ(run.status, 0) << args << "\n" << head(run.err);
        EXPECT_TRUE(run.err.empty()) << args << ": " << head(run.err);
        EXPECT_FALSE(run.out.empty()) << args;
    }
}

TEST_F(Conventions, UsageErrorsExitTwoWithOneLine) {
    expectUsageError(ztk(""), "(nothing)");
    expectUsageError(ztk("no-such-analysis"), "no-such-analysis");
    expectUsageError(ztk("no-such-analysis --help"), "no-such-analysis --help");
    for (const std::string& name : analyses()) {
        const std::string valid = validRun(name);
        // What main() checks for every analysis: an option its usage does not name, an
        // option without its value, a format or an encoding it does not know.
        for (const char* fault :
             {" --no-such-option", " --no-such-option 3", " --format xml", " --encoding latin9", " --format"}) {
            const std::string args = valid + fault;
            expectUsageError(ztk(args), args);
        }
        // --svg on an analysis that draws no chart.
        const Outcome help = ztk(name + " --help");
        const std::string usage = help.out.substr(0, help.out.find("\noptions de toutes les analyses"));
        if (usage.find("--svg") == std::string::npos) {
            const std::string svg = (folder_ / "chart.svg").string();
            const std::string args = valid + " --svg '" + svg + "'";
            expectUsageError(ztk(args), args);
            EXPECT_FALSE(std::filesystem::exists(svg)) << args;
        }
    }
}

// A malformed --alpha or --fence is a usage error of every analysis, even one that
// concludes from neither.
TEST_F(Conventions, MalformedAlphaOrFenceIsAUsageErrorOfEveryAnalysis) {
    for (const std::string& name : analyses()) {
        const std::string valid = validRun(name);
        for (const char* fault : {" --alpha 2", " --alpha abc", " --alpha 0", " --fence 0", " --fence abc"}) {
            const std::string args = valid + fault;
            expectUsageError(ztk(args), args);
        }
    }
}

// The command line read against each analysis's declaration: every fault a usage error
// with its message, on the line of ztk and the analysis.
TEST_F(Conventions, TheDeclarationRulesTheCommandLine) {
    const std::string sleep = quoted(example("sleep.csv"));
    const struct {
        std::string args, message;
    } cases[] = {
        // A value-taking option never takes the next option as its value.
        {"regression " + sleep + " --columns drug1,drug2 --svg --origin",
         "ztk regression: --svg attend une valeur, pas l'option --origin\n"},
        {"ttest " + sleep + " --columns --svg x.svg", "ztk ttest: --columns attend une valeur, pas l'option --svg\n"},
        {"ttest " + sleep + " --columns", "ztk ttest: --columns attend une valeur : --columns A,B\n"},
        // An option given twice, an extra file, an unknown argument.
        {"ttest " + sleep + " --columns drug1,drug2 --columns drug2,drug1",
         "ztk ttest: l'option --columns est donnée deux fois\n"},
        {"ttest " + sleep + " --columns drug1,drug2 --alpha 0.1 --alpha 0.2",
         "ztk ttest: l'option --alpha est donnée deux fois\n"},
        {"ttest " + sleep + " " + sleep + " --columns drug1,drug2",
         "ztk ttest: argument en trop : " + example("sleep.csv") +
             " ; usage : ztk ttest FICHIER.csv [--columns A,B] [--value Y] [--groups G] [--svg FICHIER]\n"},
        {"ttest " + sleep + " --column drug1,drug2",
         "ztk ttest: pas d'option --column ; vouliez-vous dire --columns ? ztk ttest --help liste les options\n"},
        {"ttest " + sleep + " --xyz 3", "ztk ttest: pas d'option --xyz ; ztk ttest --help liste les options\n"},
        {"ttest", "ztk ttest: FICHIER.csv manquant : usage : ztk ttest FICHIER.csv [--columns A,B] [--value Y] "
                  "[--groups G] [--svg FICHIER]\n"},
        {"spearman " + sleep, "ztk spearman: l'option --columns est obligatoire : usage : ztk spearman FICHIER.csv "
                              "--columns X,Y\n"},
        // A list of names holds as many as the analysis reads.
        {"ttest " + sleep + " --columns drug1",
         "ztk ttest: --columns attend 2 nom(s) séparés par des virgules (A,B), pas 1 : drug1\n"},
        {"anova " + sleep + " --columns drug1",
         "ztk anova: --columns attend au moins 2 noms séparés par des virgules (A,B,C,...), pas 1 : drug1\n"},
        {"kendall " + sleep + " --columns drug1,", "ztk kendall: --columns : un nom de la liste est vide (drug1,)\n"},
        {"ttset", "ztk: pas d'analyse ttset ; vouliez-vous dire ttest ? ztk --help les liste\n"},
        {"kendall " + sleep + " --columns drug1,drug2 --svg x.svg", "ztk kendall: ztk kendall ne dessine pas de graphique\n"},
    };
    for (const auto& c : cases) {
        const Outcome run = ztk(c.args);
        expectUsageError(run, c.args);
        EXPECT_EQ(run.err, c.message) << c.args;
    }
    // A column the file does not hold: a data error that lists the file's columns and
    // names the nearest one when it is a likely slip.
    const struct {
        std::string args, message;
    } columns[] = {
        {"ttest " + sleep + " --columns drug1,drgu2",
         "ztk ttest: pas de colonne drgu2 dans le fichier ; vouliez-vous dire drug2 ? ses colonnes : drug1, drug2\n"},
        {"ttest " + sleep + " --columns drug1,zzz", "ztk ttest: pas de colonne zzz dans le fichier ; ses colonnes : drug1, drug2\n"},
    };
    for (const auto& c : columns) {
        const Outcome run = ztk(c.args);
        expectDataError(run, c.args);
        EXPECT_EQ(run.err, c.message) << c.args;
    }
    // The README's table of commands is the one the declarations give.
    const Outcome table = ztk("--commands-table");
    EXPECT_EQ(table.status, 0);
    const std::string readme = contents(std::filesystem::path(ZTK_EXAMPLES).parent_path() / "README.md");
    EXPECT_NE(readme.find(table.out), std::string::npos) << "README.md lacks the table of `ztk --commands-table`:\n"
                                                        << table.out;
}

TEST_F(Conventions, RequiredOptionLeftOutIsAUsageError) {
    // A required option (or the file) left out, or a malformed value, analysis by analysis.
    for (const Invocation& c : kInvocations) {
        const std::string args = withFile(c.usageFault, c.file ? example(c.file) : "");
        expectUsageError(ztk(args), args);
    }
}

// The file left out while the options are given ("ttest --columns A,B"): a usage error,
// not a file named "--columns" that cannot be read.
TEST_F(Conventions, FileLeftOutIsAUsageError) {
    for (const Invocation& c : kInvocations) {
        if (c.file == nullptr) continue;
        std::string args = c.args;
        args.erase(args.find(" %s"), 3);
        expectUsageError(ztk(args), args);
    }
}

TEST_F(Conventions, EveryAnalysisWritesEachFormat) {
    // Each run of the table as text, csv and json, checked by the script of the format
    // tests (tests/formats/check_formats.py): a csv sheet with its byte-order mark and
    // decimal commas, a json document with its analysis, notes and results.
    const std::filesystem::path check =
        std::filesystem::path(ZTK_EXAMPLES).parent_path() / "tests" / "formats" / "check_formats.py";
    for (const Invocation& c : kInvocations) {
        const std::string args = withFile(c.args, c.file ? example(c.file) : "");
        std::string command = "XDG_CONFIG_HOME='" + folder_.string() + "'";
        command += " python3 '" + check.string() + "' '" ZTK_PROGRAM "' " + args;
        command += " >'" + (folder_ / "check").string() + "' 2>&1 </dev/null";
        const int status = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << args << ": " << head(contents(folder_ / "check"));
    }
}

TEST_F(Conventions, DataErrorsExitOneWithOneLine) {
    // A file of the analysis's columns in which no cell holds a number.
    const auto withoutNumbers = [&](const char* file) {
        std::ifstream in(example(file));
        std::string head;
        std::getline(in, head);
        const char separator = std::count(head.begin(), head.end(), ';') > std::count(head.begin(), head.end(), ',')
                                   ? ';'
                                   : ',';
        const auto columns = static_cast<std::size_t>(std::count(head.begin(), head.end(), separator)) + 1;
        const std::filesystem::path path = folder_ / (std::string("text-") + file);
        std::ofstream out(path);
        out << head << "\n";
        for (int row = 0; row < 30; ++row)
            for (std::size_t c = 0; c < columns; ++c) out << "texte" << (c + 1 < columns ? separator : '\n');
        return path.string();
    };
    for (const Invocation& c : kInvocations) {
        if (c.file == nullptr) continue;
        const std::string missing = withFile(c.args, (folder_ / "missing.csv").string());
        expectDataError(ztk(missing), missing);
        if (c.column != nullptr) {
            // The column where it stands as a whole name, not inside an option.
            std::string args = withFile(c.args, example(c.file));
            const std::smatch at = [&] {
                std::smatch m;
                std::regex_search(args, m, std::regex(std::string("[ ,]") + c.column + "(?=[ ,]|$)"));
                return m;
            }();
            ASSERT_FALSE(at.empty()) << c.column << " in " << c.args;
            args.replace(static_cast<std::size_t>(at.position(0)) + 1, std::strlen(c.column), "NoSuchColumn");
            expectDataError(ztk(args), args);
        }
        if (c.numeric) {
            const std::string args = withFile(c.args, withoutNumbers(c.file));
            expectDataError(ztk(args), args);
        }
    }
}

TEST_F(Conventions, SettingsFileFaultsAreDataErrors) {
    // A damaged settings file is a data error of every analysis that concludes (it
    // cannot tell which critical p the user meant), while the same value on the command
    // line is a usage error.
    std::filesystem::create_directories(folder_ / "ztk");
    std::ofstream(folder_ / "ztk" / "options") << "alpha = 2\n";
    for (const char* args : {"options", "ttest %s --columns drug1,drug2", "repeat ttest %s --studies 1"}) {
        const std::string line = withFile(args, example("sleep.csv"));
        expectDataError(ztk(line), line);
        expectUsageError(ztk(line + " --alpha 2"), line + " --alpha 2");
    }
    // Both values given, options replaces the damaged file.
    EXPECT_EQ(ztk("options --alpha 0.1 --fence 2").status, 0);
    EXPECT_EQ(contents(folder_ / "ztk" / "options"), "alpha = 0.1\nfence = 2\n");
}

TEST_F(Conventions, CalculatorsRefuseValuesOutsideTheirRange) {
    // Usage errors of the analyses that take numbers or names on the command line rather
    // than from a file: each one a value a calculation would turn into a meaningless
    // size (a negative count, a precision of 0 %) or a name that selects nothing.
    const std::string sleep = quoted(example("sleep.csv")), iris = quoted(example("iris_by_species.csv"));
    const std::string usage[] = {
        "samplesize",
        "samplesize median --p 30 --precision 5",
        "samplesize proportion --p 150 --precision 5",
        "samplesize proportion --p 0 --precision 5",
        "samplesize proportion --p 30 --precision -5",
        "samplesize proportion --p 30 --precision 5 --difference 10 --beta 0.2",
        "samplesize proportion --p 30 --precision 5 --beta 0.2",
        "samplesize proportion --p 30 --difference 10 --beta 1.2",
        "samplesize proportion --p 30 --precision 5 --variance 4",
        "samplesize proportion --p 30 --precision 5 stray",
        "samplesize mean --variance -4 --precision 1",
        "samplesize mean --precision 1",
        "samplesize mean " + sleep + " --column drug1 --variance 4 --precision 1",
        "samplesize anova --mean 50 --sA2 2 --se2 8 --c1 9 --c2 1 --precision 5.5",
        "samplesize anova --mean 50 --sA2 2 --se2 8 --c1 9 --c2 1 --precision 0",
        "samplesize anova --mean 50 --sA2 2 --se2 8 --c1 9 --c2 1 --precision 1e300",
        "samplesize anova --mean 50 --sA2 0 --se2 8 --c1 9 --c2 1 --budget 100",
        "samplesize anova --mean 50 --sA2 2 --se2 8 --c1 9 --c2 1 --precision 5 --budget 100",
        "options stray",
        "options --defaults --alpha 0.1",
        "options --fence 101",
        "repeat",
        "repeat ttest",
        "repeat nosuchtest " + sleep + " --studies 1",
        "repeat ttest " + sleep + " --studies 1 --repeated",
        "repeat ttest " + sleep + " --studies 0",
        "repeat ttest " + sleep + " --studies 1.5",
        "repeat ttest " + sleep + " --studies 1 --mu 3",
        "repeat ttest " + sleep + " stray --studies 1",
        "repeat mean " + iris + " --studies 4",
        "repeat mean " + iris + " --studies 4 --mu abc",
        // --columns names a number of columns that does not fit the studies or the test.
        "repeat ttest " + sleep + " --studies 2 --columns drug1,drug2,drug1",
        "repeat anova " + sleep + " --studies 1 --columns drug1,drug2",
        "sphericity " + sleep + " --columns drug1",
        "sphericity --columns drug1,drug2",
    };
    for (const std::string& args : usage) expectUsageError(ztk(args), args);
    // The same misfit found in the file rather than on the command line is a data error.
    expectDataError(ztk("repeat anova " + iris + " --studies 5"), "repeat anova --studies 5");
    expectDataError(ztk("repeat ttest " + iris + " --studies 4"), "repeat ttest --studies 4");
    // At the edges of their ranges, the calculators still answer.
    for (const char* args : {"samplesize proportion --p 99.5 --precision 0.5",
                             "samplesize anova --mean 50 --sA2 2 --se2 8 --c1 9 --c2 1 --precision 100",
                             "samplesize anova --mean 50 --sA2 2 --se2 8 --c1 9 --c2 1 --budget 1e300"}) {
        const Outcome run = ztk(args);
        EXPECT_EQ(run.status, 0) << args << "\n" << run.err;
        EXPECT_FALSE(run.out.empty()) << args;
    }
}
