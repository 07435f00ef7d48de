// The ztk program end to end: its sheets carry the entries of their text sets, the
// critical p changes a conclusion and the fence coefficient an outlier list, the options
// survive a round trip through the settings file, and the repeated test sums up its
// studies. Each command runs with its own configuration folder.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "library.h"
#include "messages.h"
#include "text_sets.h"
#include "texts.h"

namespace {

struct Outcome {
    int status;
    std::string output;  // standard output and standard error
};

class Commands : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "ztk-commands-XXXXXX").string();
        config_ = mkdtemp(pattern.data());
    }
    void TearDown() override { std::filesystem::remove_all(config_); }

    // Runs ztk with the arguments, XDG_CONFIG_HOME set to this test's folder.
    Outcome ztk(const std::string& args) const {
        const std::string command = "XDG_CONFIG_HOME='" + config_.string() + "' '" ZTK_PROGRAM "' " + args + " 2>&1";
        FILE* pipe = popen(command.c_str(), "r");
        Outcome run{-1, ""};
        if (pipe == nullptr) return run;
        char buffer[4096];
        for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) run.output.append(buffer, n);
        const int status = pclose(pipe);
        run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        return run;
    }

    std::filesystem::path settingsFile() const { return config_ / "ztk" / "options"; }

    std::filesystem::path config_;
};

std::string example(const char* file) { return std::string("'" ZTK_EXAMPLES "/") + file + "'"; }

// Entry `position` of a set, as the host shows it (UTF-8).
std::string entry(const char* set, int position) {
    const host::Library texts("ZTKFra", "");
    return host::readTextSet(texts, textSetNamed(texts, set)).at(static_cast<std::size_t>(position - 1));
}

bool matches(const std::string& output, const std::string& pattern) { return std::regex_search(output, std::regex(pattern)); }

bool hasLine(const std::string& output, const std::string& line) {
    std::istringstream in(output);
    for (std::string l; std::getline(in, l);) {
        const std::size_t first = l.find_first_not_of(' ');
        if (first != std::string::npos && l.substr(first) == line) return true;
    }
    return false;
}

}  // namespace

TEST_F(Commands, SheetsHeadTheirTablesWithTheirSetEntries) {
    const struct {
        const char* args;
        const char* set;
        int position;  // a line of the sheet that is the entry alone
    } cases[] = {
        {"chi2 %s --columns Classe,Survie", "Chi2Conting1", 5},    // sheet title
        {"chi2 %s --columns Classe,Survie", "Chi2Conting1", 12},   // observed counts
        {"chi2 %s --columns Classe,Survie", "Chi2Conting1", 16},   // expected percentages
        {"chi2 %s --columns Classe,Survie", "Chi2Conting1", 23},   // conclusions
        {"fisher %s --columns Sexe,Survie", "Fisher", 1},          // title
        {"fisher %s --columns Sexe,Survie", "Fisher", 23},         // contingency table
        {"fisher %s --columns Sexe,Survie", "Fisher", 19},         // association measures
    };
    for (const auto& c : cases) {
        char args[256];
        std::snprintf(args, sizeof args, c.args, example("titanic.csv").c_str());
        const Outcome run = ztk(args);
        ASSERT_EQ(run.status, 0) << run.output;
        EXPECT_TRUE(hasLine(run.output, entry(c.set, c.position))) << c.set << " entry " << c.position << " in\n"
                                                                    << run.output;
    }
}

TEST_F(Commands, SmallExpectedCountsSwitchToTheExactTestOrStopTheChiSquare) {
    // 2 x 2: a = 6, b = 1, c = 2, d = 7, expected counts below 5, decided by Fisher's exact
    // test (R: fisher.test(matrix(c(6, 2, 1, 7), 2))$p.value = 0.04055944). 2 x 3: no decision.
    const std::filesystem::path twoByTwo = config_ / "two.csv", twoByThree = config_ / "three.csv";
    {
        std::ofstream out(twoByTwo);
        out << "G,R\n";
        const struct {
            const char *g, *r;
            int count;
        } cells[] = {{"A", "oui", 6}, {"A", "non", 1}, {"B", "oui", 2}, {"B", "non", 7}};
        for (const auto& c : cells)
            for (int k = 0; k < c.count; ++k) out << c.g << "," << c.r << "\n";
        std::ofstream(twoByThree) << "G,R\nA,x\nA,x\nA,y\nA,z\nB,y\nB,y\nB,z\nB,x\n";
    }
    const Outcome exact = ztk("chi2 '" + twoByTwo.string() + "' --columns G,R");
    ASSERT_EQ(exact.status, 0) << exact.output;
    for (int position : {21, 22, 24, 27}) EXPECT_TRUE(hasLine(exact.output, entry("Chi2Conting1", position))) << position;
    EXPECT_TRUE(matches(exact.output, "p bilatéral +0\\.0405594405[0-9]*\n")) << exact.output;
    const Outcome stopped = ztk("chi2 '" + twoByThree.string() + "' --columns G,R");
    ASSERT_EQ(stopped.status, 0) << stopped.output;
    for (int position : {8, 9, 10}) EXPECT_TRUE(hasLine(stopped.output, entry("Chi2Conting1", position))) << position;
    for (int position : {24, 28}) EXPECT_EQ(stopped.output.find(entry("Chi2Conting1", position)), std::string::npos);
}

TEST_F(Commands, CriticalPChangesTheConclusion) {
    // R: t.test(drug1, drug2, var.equal = TRUE)$p.value = 0.07918671 on the sleep data.
    const std::string args = "ttest " + example("sleep.csv") + " --columns drug1,drug2";
    const std::string kept = entry("TestT", 49), rejected = entry("TestT", 51);
    const Outcome atFive = ztk(args);
    EXPECT_TRUE(hasLine(atFive.output, kept + "0.05")) << atFive.output;
    EXPECT_FALSE(hasLine(atFive.output, rejected));
    const Outcome atTen = ztk(args + " --alpha 0.1");
    EXPECT_TRUE(hasLine(atTen.output, rejected)) << atTen.output;
    EXPECT_TRUE(hasLine(ztk(args + " --alpha 10%").output, rejected));
    // The exact test concludes on its two-sided p, 0.000536724 (R: fisher.test).
    EXPECT_TRUE(hasLine(ztk("fisher 10 2 3 15").output, entry("Chi2Conting1", 24)));
    EXPECT_TRUE(hasLine(ztk("fisher 10 2 3 15 --alpha 0.5\u2030").output, entry("Chi2Conting1", 28) + "0.0005"));
    // Bartlett's p on PlantGrowth is 0.237 (R: bartlett.test): kept at 5 %, rejected at 30 %.
    const std::string anova = "anova " + example("plantgrowth.csv") + " --columns ctrl,trt1,trt2";
    const std::string variances = entry("Anova", 16) + " : " + entry("Anova", 17);
    EXPECT_FALSE(hasLine(ztk(anova).output, variances));
    EXPECT_TRUE(hasLine(ztk(anova + " --alpha 0.3").output, variances));
    // Kruskal-Wallis on PlantGrowth by its chi-square approximation, p = 0.01842 (R:
    // kruskal.test(weight ~ group, PlantGrowth)): rejected at 5 %, kept at 1 %.
    const std::string kruskal = "kruskal " + example("plantgrowth.csv") + " --columns ctrl,trt1,trt2";
    EXPECT_TRUE(hasLine(ztk(kruskal).output, entry("KruskalWallis", 41))) << entry("KruskalWallis", 41);
    EXPECT_FALSE(hasLine(ztk(kruskal + " --alpha 0.01").output, entry("KruskalWallis", 41)));
    // The last comparison of the lines of mpg on wt, automatic against manual cars, has
    // p = 0.2088 (its normal score z = 1.2569; R: 2 * pnorm(-1.25685256565)): H0 kept at
    // 5 %, rejected at 25 %.
    const std::string lines = "lines " + example("mtcars_am.csv") + " --columns mpg_auto,wt_auto,mpg_manual,wt_manual";
    EXPECT_TRUE(matches(ztk(lines).output, "p = 0\\.208807027523\n.*\n +[^\n]*, au risque p < 0\\.05"));
    EXPECT_FALSE(matches(ztk(lines + " --alpha 0.25").output, "p = 0\\.208807027523\n.*\n +[^\n]*, au risque p < "));
}

TEST_F(Commands, FenceChangesTheOutlierList) {
    // drug1 of the sleep data: Q25 = -0.175, Q75 = 1.7 (spread 1.875). With c = 0.5 the
    // inner fences are -1.1125 and 2.6375 and the outer ones -2.05 and 3.575.
    const std::string args = "ttest " + example("sleep.csv") + " --columns drug1,drug2";
    const std::string outliers = entry("TestT", 68), extremes = entry("TestT", 69);
    const Outcome wide = ztk(args);
    EXPECT_TRUE(matches(wide.output, (outliers + " +- \\| -\n +" + extremes + " +- \\| -").c_str())) << wide.output;
    const Outcome narrow = ztk(args + " --fence 0.5");
    EXPECT_TRUE(matches(narrow.output, (outliers + " +-1\\.6 ; -1\\.2 \\| 3\\.4\n +" + extremes + " +- \\| 3\\.7").c_str()))
        << narrow.output;
    EXPECT_NE(ztk(args + " --fence 0").status, 0);
    // The describe sheet's box plot: R's boxplot.stats(iris$Sepal.Width)$out is 4.4 4.1 4.2 2;
    // with coef = 1 it adds 3.9 4.0 3.9 2.2 2.2 2.2, of which only 4.4 lies past the outer
    // fence 3.3 + 2 x 0.5.
    const std::string describe = "describe " + example("iris.csv") + " --column Sepal.Width";
    EXPECT_TRUE(matches(ztk(describe).output, (outliers + " +2 \\| 4\\.4 ; 4\\.1 ; 4\\.2\n").c_str()));
    const Outcome tight = ztk(describe + " --fence 1");
    EXPECT_TRUE(matches(tight.output, (outliers + " +2 ; 2\\.2 ; 2\\.2 ; 2\\.2 \\| 3\\.9 ; 4 ; 3\\.9 ; 4\\.1 ; 4\\.2\n +" +
                                       extremes + " +- \\| 4\\.4\n").c_str()))
        << tight.output;
}

TEST_F(Commands, DixonOnEqualValuesIsADataError) {
    // Dixon's ratio of a column without a range is 0 / 0: the sheet used to show a ratio
    // and a tested value of 0.
    const std::filesystem::path file = config_ / "equal.csv";
    std::ofstream(file) << "x\n4\n4\n4\n4\n4\n";
    const Outcome run = ztk("dixon '" + file.string() + "' --column x");
    EXPECT_EQ(run.status, 1) << run.output;
    EXPECT_TRUE(hasLine(run.output, std::string("ztk dixon: ") + host::msg::kDixonNoRange)) << run.output;
    EXPECT_FALSE(matches(run.output, entry("ValAber", 15))) << run.output;
    EXPECT_FALSE(matches(run.output, entry("ValAber", 31))) << run.output;
    EXPECT_EQ(ztk("dixon " + example("dixon.csv") + " --column mesure").status, 0);
}

TEST_F(Commands, LogRankCountsTheGroupsWithExpectedEvents) {
    // Group A's two subjects are censored before the first death. R: survdiff(Surv(time,
    // status) ~ group) on these rows gives chisq 1.4182053424942 on 2 df, and
    // pchisq(1.4182053424942, 2, lower.tail = FALSE) = 0.49208556193; the sheet said
    // "singular" with A second and 1 on 3 df with A last.
    const char* rows[] = {"3,1,B\n5,1,B\n7,0,B\n", "1,0,A\n2,0,A\n", "4,1,C\n6,1,C\n8,1,C\n9,0,C\n", "5,1,D\n10,1,D\n11,1,D\n"};
    const struct {
        const char* name;
        std::vector<int> order;
    } cases[] = {{"A first", {1, 0, 2, 3}}, {"A second", {0, 1, 2, 3}}, {"A last", {0, 2, 3, 1}}};
    for (const auto& c : cases) {
        const std::filesystem::path file = config_ / "survival.csv";
        std::ofstream out(file);
        out << "time,status,group\n";
        for (int g : c.order) out << rows[g];
        out.close();
        const Outcome run = ztk("logrank '" + file.string() + "' --time time --status status --group group");
        EXPECT_EQ(run.status, 0) << c.name << "\n" << run.output;
        EXPECT_TRUE(matches(run.output, "Chi² calculé +1\\.41820534249  ddl 2  p 0\\.49208556193\n")) << c.name << "\n"
                                                                                                        << run.output;
    }
}

TEST_F(Commands, OptionsRoundTripThroughTheSettingsFile) {
    const std::string criticalP = entry("OptionForm", 2), fence = entry("OptionForm", 9);
    const Outcome shown = ztk("options");
    ASSERT_EQ(shown.status, 0) << shown.output;
    EXPECT_TRUE(hasLine(shown.output, criticalP + " 0.05 (5 pour cent, 50 pour mille)")) << shown.output;
    EXPECT_TRUE(hasLine(shown.output, fence + " 1.5")) << shown.output;
    EXPECT_FALSE(std::filesystem::exists(settingsFile()));

    ASSERT_EQ(ztk("options --alpha 0.01 --fence 3").status, 0);
    std::stringstream file;
    file << std::ifstream(settingsFile()).rdbuf();
    EXPECT_EQ(file.str(), "alpha = 0.01\nfence = 3\n");
    const Outcome again = ztk("options");
    EXPECT_TRUE(hasLine(again.output, criticalP + " 0.01 (1 pour cent, 10 pour mille)")) << again.output;
    EXPECT_TRUE(hasLine(again.output, fence + " 3")) << again.output;
    // Every analysis now concludes at 1 %, unless told otherwise on its command line.
    const std::string fisher = "fisher 10 2 3 15";
    EXPECT_TRUE(hasLine(ztk(fisher + " --alpha 0.0001").output, entry("Chi2Conting1", 28) + "0.0001"));
    EXPECT_TRUE(hasLine(ztk("ttest " + example("sleep.csv") + " --columns drug1,drug2").output,
                        entry("TestT", 49) + "0.01"));

    // A value out of range is refused and leaves the file as it was; so is one option alone.
    for (const char* bad : {"--alpha 1", "--alpha 0", "--fence 0", "--fence 101", "--alpha abc", "--alpha"})
        EXPECT_NE(ztk(std::string("options ") + bad).status, 0) << bad;
    ASSERT_EQ(ztk("options --fence 2").status, 0);
    file.str("");
    file << std::ifstream(settingsFile()).rdbuf();
    EXPECT_EQ(file.str(), "alpha = 0.01\nfence = 2\n");

    // A damaged file stops the analyses with its line, and --defaults writes it anew.
    std::ofstream(settingsFile()) << "alpha = maybe\n";
    const Outcome damaged = ztk(fisher);
    EXPECT_NE(damaged.status, 0);
    EXPECT_NE(damaged.output.find("ligne 1"), std::string::npos) << damaged.output;
    ASSERT_EQ(ztk("options --defaults").status, 0);
    file.str("");
    file << std::ifstream(settingsFile()).rdbuf();
    EXPECT_EQ(file.str(), "alpha = 0.05\nfence = 1.5\n");
}

TEST_F(Commands, RepeatSumsUpEveryStudy) {
    // The four measures of the iris data, the three species side by side for each.
    // R: summary(aov(Sepal.Length ~ Species, iris)) and the same for the other three.
    const Outcome run = ztk("repeat anova " + example("iris_by_species.csv") + " --studies 4");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(hasLine(run.output, entry("TestMul", 76))) << run.output;
    const char* expected[] = {"Sepal.Length .* F = 119\\.264502[0-9]* \\(ddl 2 ; 147\\) +1\\.66966919[0-9]*e-31 +Oui",
                              "Sepal.Width .* F = 49\\.1600400[0-9]* \\(ddl 2 ; 147\\) +4\\.49201713[0-9]*e-17 +Oui",
                              "Petal.Length .* F = 1180\\.16118[0-9]* \\(ddl 2 ; 147\\) +2\\.85677661[0-9]*e-91 +Oui",
                              "Petal.Width .* F = 960\\.007146[0-9]* \\(ddl 2 ; 147\\) +4\\.16944583[0-9]*e-85 +Oui"};
    for (const char* row : expected) EXPECT_TRUE(matches(run.output, row)) << row;
    EXPECT_TRUE(hasLine(run.output, entry("TestMul", 96) + "0.05"));

    // R: t.test(extra ~ group, sleep, var.equal = TRUE) with sleep's two drugs as one study.
    const Outcome t = ztk("repeat ttest " + example("sleep.csv") + " --studies 1 --alpha 0.1");
    EXPECT_TRUE(matches(t.output, "t = 1\\.8608134[0-9]* \\(ddl 18\\) +0\\.07918671[0-9]* +Oui")) << t.output;
    // Each group against a theoretical mean, from 30 values on by the normal deviate. R:
    // z <- (mean(x) - 3) / (sd(x) / sqrt(50)) for virginica's sepal width, 2 * pnorm(-abs(z)).
    const Outcome mean = ztk("repeat mean " + example("iris_by_species.csv") + " --studies 4 --mu 3");
    EXPECT_TRUE(hasLine(mean.output, entry("TestMul", 73) + "3")) << mean.output;
    EXPECT_TRUE(matches(mean.output, "\n +virginica +Respectées +Z = -0\\.5700765259[0-9]* +0\\.5686257956[0-9]* +Non\n"))
        << mean.output;
    EXPECT_NE(ztk("repeat mean " + example("iris_by_species.csv") + " --studies 4").status, 0) << "no --mu";
    // Pearson's r per study, Y then X. R: cor.test(mpg, wt) on the automatic and the manual cars.
    const Outcome r = ztk("repeat regression " + example("mtcars_am.csv") + " --studies 2");
    EXPECT_TRUE(matches(r.output, "r = -0\\.7676554189[0-9]*, t = 4\\.938848476[0-9]* \\(ddl 17\\) +0\\.00012455953[0-9]*\\b"))
        << r.output;
    // The paired series of the sleep data. R: t.test(drug1, drug2, paired = TRUE).
    const Outcome paired = ztk("repeat paired " + example("sleep.csv") + " --studies 1");
    EXPECT_TRUE(hasLine(paired.output, entry("TestMul", 75))) << paired.output;
    EXPECT_TRUE(matches(paired.output, "t = -4\\.062127683[0-9]* \\(ddl 9\\) +0\\.00283289019[0-9]* +Oui")) << paired.output;
    // A test that needs two groups refuses three, in the words of the set.
    const Outcome three = ztk("repeat ttest " + example("plantgrowth.csv") + " --studies 1");
    EXPECT_NE(three.status, 0);
    EXPECT_NE(three.output.find(entry("TestMul", 57)), std::string::npos) << three.output;
    EXPECT_NE(ztk("repeat anova " + example("iris_by_species.csv") + " --studies 5").status, 0);
}

TEST_F(Commands, RepeatRunsTheRankTestsStudyByStudy) {
    // Each rank test over a bundled example of several studies, under its title in the
    // TestMul set; one pattern per study row: statistic, p and the decision. R 4.2, per study:
    const struct {
        const char* test;
        const char* file;
        int studies;
        const char* columns;  // "" for all the file's columns
        int title;
        std::vector<const char*> rows;
    } cases[] = {
        // W <- wilcox.test(x, y, exact = FALSE)$statistic; U <- min(W, n1 n2 - W);
        // z <- abs(U - n1 n2 / 2) / sqrt(n1 n2 (n1 + n2 + 1) / 12), p = 2 pnorm(-z), with x and
        // y mtcars' automatic and manual cars (19 and 13: U against the printed 5 % value 72).
        {"mannwhitney", "mtcars_am.csv", 2, "mpg_auto,mpg_manual,wt_auto,wt_manual",
         79,
         {"\n  mpg +Respectées +U = 42, Z = 3\\.1271073130[0-9]* ; limite 5 % : 72 +0\\.0017653547692[0-9]* +Oui\n",
          "\n  wt +Respectées +U = 16\\.5, Z = 4\\.1055273925[0-9]* ; limite 5 % : 72 +4\\.0339347561[0-9]*e-05 +Oui\n"}},
        // The same on iris' setosa and versicolor (50 each: the normal score decides).
        {"mannwhitney", "iris_by_species.csv", 4, "Sepal.Length.setosa,Sepal.Length.versicolor,"
         "Sepal.Width.setosa,Sepal.Width.versicolor,Petal.Length.setosa,Petal.Length.versicolor,"
         "Petal.Width.setosa,Petal.Width.versicolor",
         79,
         {"\n  Sepal.Length +Respectées +U = 168\\.5, Z = 7\\.4556661953[0-9]* +8\\.9414864151[0-9]*e-14 +Oui\n",
          "\n  Sepal.Width +Respectées +U = 188, Z = 7\\.3212367077[0-9]* +2\\.4569600276[0-9]*e-13 +Oui\n",
          "\n  Petal.Width +Respectées +U = 0, Z = 8\\.6172748443[0-9]* +6\\.8566414474[0-9]*e-18 +Oui\n"}},
        // MASS::anorexia, Prewt and Postwt of each treatment: V <- wilcox.test(Prewt, Postwt,
        // paired = TRUE, exact = FALSE)$statistic; T <- min(V, m (m + 1) / 2 - V) over the m
        // non-zero differences; z <- (T - m (m + 1) / 4) / sqrt(m (m + 1) (2 m + 1) / 24).
        // FT's 17 differences go to the printed table (35 at 5 %).
        {"wilcoxon", "anorexia.csv", 3, "",
         80,
         {"\n  CBT +Respectées +T = 131\\.5, Z = 1\\.8595953004[0-9]* +0\\.062942804725[0-9]* +Non\n",
          "\n  Cont +Respectées +T = 150, Z = 0\\.33633639699[0-9]* +0\\.73661720613[0-9]* +Non\n",
          "\n  FT +Respectées +T = 11, Z = 3\\.1006459975[0-9]* ; limite 5 % : 35 +0\\.0019309899357[0-9]* +Oui\n"}},
        // The same on R's sleep (V = 0 over 9 non-zero differences: the table, 6 at 5 %); the
        // study keeps the name that numbers its two groups, drug1 and drug2.
        {"wilcoxon", "sleep.csv", 1, "", 80,
         {"\n  drug +Respectées +T = 0, Z = 2\\.6655699499[0-9]* ; limite 5 % : 6 +0\\.0076857940552[0-9]* +Oui\n"}},
        // kruskal.test(x ~ Species, iris) for each of the four measures.
        {"kruskal", "iris_by_species.csv", 4, "",
         81,
         {"\n  Sepal.Length +Respectées +H = 96\\.937436000[0-9]* \\(ddl 2\\) +8\\.9187343324[0-9]*e-22 +Oui\n",
          "\n  Sepal.Width +Respectées +H = 63\\.571146104[0-9]* \\(ddl 2\\) +1\\.5692820940[0-9]*e-14 +Oui\n",
          "\n  Petal.Length +Respectées +H = 130\\.4110485[0-9]* \\(ddl 2\\) +4\\.8039735911[0-9]*e-29 +Oui\n",
          "\n  Petal.Width +Respectées +H = 131\\.1853797[0-9]* \\(ddl 2\\) +3\\.2617955524[0-9]*e-29 +Oui\n"}},
        // R's CO2, the uptake of each plant at the seven concentrations, Quebec and Mississippi:
        // friedman.test(M) for Quebec; Mississippi has ties within plants, so its statistic
        // without tie correction, 12 / (n k (k + 1)) sum(colSums(t(apply(M, 1, rank)))^2)
        // - 3 n (k + 1) = 27.285714285714, with pchisq(f, 6, lower.tail = FALSE).
        {"friedman", "co2.csv", 2, "",
         82,
         {"\n  Quebec +Respectées +F = 33\\.285714285[0-9]* \\(ddl 6\\) +9\\.2384649400[0-9]*e-06 +Oui\n",
          "\n  Mississippi +Respectées +F = 27\\.285714285[0-9]* \\(ddl 6\\) +0\\.00012800439277[0-9]* +Oui\n"}},
        // Four concentrations of six plants: the printed table (7.6 at 5 %). friedman.test(M)
        // for Quebec, the uncorrected statistic 15.65 for Mississippi.
        {"friedman", "co2.csv", 2, "Quebec.95,Quebec.250,Quebec.500,Quebec.1000,"
         "Mississippi.95,Mississippi.250,Mississippi.500,Mississippi.1000",
         82,
         {"\n  Quebec +Respectées +F = 18 \\(ddl 3\\) ; limite 5 % : 7\\.6 +0\\.00043984965283[0-9]* +Oui\n",
          "\n  Mississippi +Respectées +F = 15\\.65 \\(ddl 3\\) ; limite 5 % : 7\\.6 +0\\.0013375837834[0-9]* +Oui\n"}},
        // cor.test(mpg, wt, method = "spearman") on the automatic and on the manual cars;
        // z <- abs(rho) sqrt(n - 1), p = 2 pnorm(-z).
        {"spearman", "mtcars_am.csv", 2, "",
         83,
         {"\n  Etude 1 +Respectées +rho = -0\\.77430715808[0-9]*, Z = 3\\.2851070532[0-9]* +0\\.0010194362995[0-9]* +Oui\n",
          "\n  Etude 2 +Respectées +rho = -0\\.88154604477[0-9]*, Z = 3\\.0537650775[0-9]* +0\\.0022598897209[0-9]* +Oui\n"}},
    };
    for (const auto& c : cases) {
        const std::string columns = *c.columns ? std::string(" --columns ") + c.columns : "";
        const Outcome run = ztk(std::string("repeat ") + c.test + " " + example(c.file) + " --studies " +
                                std::to_string(c.studies) + columns);
        ASSERT_EQ(run.status, 0) << c.test << " " << c.file << "\n" << run.output;
        EXPECT_TRUE(hasLine(run.output, entry("TestMul", c.title))) << c.test << "\n" << run.output;
        for (const char* row : c.rows) EXPECT_TRUE(matches(run.output, row)) << c.test << ": " << row << "\n" << run.output;
    }
}

TEST_F(Commands, RepeatedRankTestsKeepTheirConditionsAndTheirTables) {
    // The critical p moves the studies that the approximation decides (CBT, p = 0.0629), not
    // those the printed table decides at 5 % (FT), and the sheet says so in OptionForm's words.
    const std::string anorexia = "repeat wilcoxon " + example("anorexia.csv") + " --studies 3";
    const Outcome strict = ztk(anorexia);
    EXPECT_TRUE(matches(strict.output, "\n  CBT +Respectées [^\n]* +Non\n")) << strict.output;
    EXPECT_FALSE(hasLine(strict.output, entry("OptionForm", 8))) << strict.output;
    const Outcome loose = ztk(anorexia + " --alpha 0.1");
    EXPECT_TRUE(matches(loose.output, "\n  CBT +Respectées [^\n]* +Oui\n")) << loose.output;
    EXPECT_TRUE(matches(loose.output, "\n  FT +Respectées [^\n]*limite 5 % : 35 [^\n]* +Oui\n")) << loose.output;
    EXPECT_TRUE(hasLine(loose.output, entry("OptionForm", 8))) << loose.output;

    // Studies too small for the way their test decides, and one that cannot be tested.
    const std::filesystem::path small = config_ / "small.csv";
    std::ofstream(small) << "same.a,same.b,few.a,few.b,k.a,k.b,k.c,k.d\n"
                            "1,1,1,2,1,2,3,4\n"
                            "2,2,2,4,5,6,7,8\n"
                            "3,3,3,6,9,10,11,12\n"
                            "4,4,4,8,,,,\n"
                            "5,5,5,10,,,,\n";
    const std::string file = "'" + small.string() + "'";
    const Outcome w = ztk("repeat wilcoxon " + file + " --studies 2 --columns same.a,same.b,few.a,few.b");
    ASSERT_EQ(w.status, 0) << w.output;
    EXPECT_TRUE(matches(w.output, "\n  same +- +- +- +" + entry("TestMul", 93) + " : les 2 séries sont identiques\n"))
        << w.output;
    EXPECT_TRUE(matches(w.output, "\n  few +Non respectées +T = 0, ")) << w.output;  // 5 differences
    const Outcome s = ztk("repeat spearman " + file + " --studies 1 --columns k.a,k.b");
    EXPECT_TRUE(matches(s.output, "\n  k +- +- +- +" + entry("TestMul", 93) + " : moins de 4 paires complètes\n"))
        << s.output;  // 3 pairs
    const Outcome kw = ztk("repeat kruskal " + file + " --studies 1 --columns k.a,k.b,k.c,k.d");
    EXPECT_TRUE(matches(kw.output, "\n  k +Non respectées +H = ")) << kw.output;  // 4 groups of 3
    // Two groups of 3: below the exact table's first value and far from the normal score.
    const Outcome mw = ztk("repeat mannwhitney " + file + " --studies 1 --columns k.a,k.b");
    EXPECT_TRUE(matches(mw.output, "\n  k +Non respectées +U = 3, Z = [^;\n]* Non\n")) << mw.output;

    // A test of two groups refuses three, one of at least three refuses two.
    const struct {
        const char* args;
        int message;
    } refusals[] = {
        {"wilcoxon plantgrowth.csv --studies 1", 57},
        {"spearman plantgrowth.csv --studies 1", 57},
        {"mannwhitney iris_by_species.csv --studies 4", 57},
        {"kruskal sleep.csv --studies 1", 59},
        {"friedman sleep.csv --studies 1", 59},
    };
    for (const auto& r : refusals) {
        std::string args = r.args;
        const std::size_t space = args.find(' '), end = args.find(' ', space + 1);
        const Outcome run = ztk("repeat " + args.substr(0, space) + " " +
                                example(args.substr(space + 1, end - space - 1).c_str()) + args.substr(end));
        EXPECT_NE(run.status, 0) << r.args;
        EXPECT_NE(run.output.find(entry("TestMul", r.message)), std::string::npos) << r.args << "\n" << run.output;
    }
}

TEST_F(Commands, RepeatDescribesAndSearchesOutliersGroupByGroup) {
    // Every statistic of the set's summary for each iris species and measure. R 4.2, for
    // virginica's sepal width x: length, min, max, mean, sd, var, sd / mean, sd / sqrt(50),
    // t.test(x)$conf.int, median and quantile(x, c(.25, .75)).
    const Outcome run = ztk("repeat describe " + example("iris_by_species.csv") + " --studies 4");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(hasLine(run.output, entry("TestMul", 107))) << run.output;
    EXPECT_TRUE(matches(run.output, "\n +virginica +50 +2\\.2 +3\\.8 +1\\.6 +2\\.974 +0\\.32249664 +0\\.10400408 +0\\.10843868 "
                                    "+0\\.045607912 +\\[2\\.8823475 ; 3\\.0656525\\] +3 +2\\.8 +3\\.175 +0\\.375 "))
        << run.output;
    // The shape coefficients are those of the grouped data, as the describe sheet gives them.
    const Outcome one = ztk("describe " + example("iris_by_species.csv") + " --column Sepal.Width.virginica");
    std::smatch shape;
    ASSERT_TRUE(std::regex_search(one.output, shape, std::regex("Fisher\\) +(\\S+)\n.*Fisher\\) +(\\S+)\n")));
    EXPECT_TRUE(matches(run.output, "\n +virginica [^\n]* " + std::regex_replace(shape[1].str(), std::regex("\\."), "\\.") +
                                        " +" + std::regex_replace(shape[2].str(), std::regex("\\."), "\\.") + "\n"))
        << run.output;

    // The values beyond the fences Q1 - c IQR and Q3 + c IQR of each group. R 4.2, with
    // q <- quantile(x, c(.25, .75)): sort(x[x < q[1] - c * diff(q) | x > q[2] + c * diff(q)]).
    const Outcome outliers = ztk("repeat outliers " + example("iris_by_species.csv") + " --studies 4");
    ASSERT_EQ(outliers.status, 0) << outliers.output;
    EXPECT_TRUE(hasLine(outliers.output, entry("TestMul", 97))) << outliers.output;
    const char* rows[] = {"\n  Sepal.Length +setosa +Aucune\n", "\n +virginica +4\\.9\n",
                          "\n  Sepal.Width +setosa +2\\.3 ; 4\\.4\n", "\n +virginica +2\\.2 ; 3\\.8 ; 3\\.8\n",
                          "\n  Petal.Length +setosa +1 ; 1\\.1 ; 1\\.9 ; 1\\.9\n", "\n +versicolor +3\n",
                          "\n  Petal.Width +setosa +0\\.5 ; 0\\.6\n"};
    for (const char* row : rows) EXPECT_TRUE(matches(outliers.output, row)) << row << "\n" << outliers.output;
    EXPECT_TRUE(hasLine(outliers.output, entry("TestMul", 100) + "1.5"));
    // At c = 3 only setosa's petal width of 0.6 stays beyond.
    const Outcome far = ztk("repeat outliers " + example("iris_by_species.csv") + " --studies 4 --fence 3");
    EXPECT_TRUE(matches(far.output, "\n  Petal.Width +setosa +0\\.6\n")) << far.output;
    EXPECT_TRUE(matches(far.output, "\n  Sepal.Width +setosa +Aucune\n")) << far.output;
    EXPECT_TRUE(hasLine(far.output, entry("TestMul", 100) + "3"));
}

TEST_F(Commands, RepeatedAnovaNamesTheGroupsThatDiffer) {
    // Newman-Keuls after each significant ANOVA, written out in R 4.2: the groups by
    // ascending mean, each range of r means tested by |m_a - m_b| / sqrt(MSE (n_a + n_b) /
    // (2 n_a n_b)) > qtukey(0.95, r, df), widest first, a range that does not differ
    // leaving those inside it untested; MSE and df from anova(lm(weight ~ group,
    // PlantGrowth)), and from anova(lm(uptake ~ conc + plant)) for each type of R's CO2.
    const Outcome plants = ztk("repeat anova " + example("plantgrowth.csv") + " --studies 1");
    EXPECT_TRUE(matches(plants.output, " Oui +trt2" + entry("TestMul", 125) + "trt1\n")) << plants.output;
    EXPECT_NE(plants.output.find(" " + entry("TestMul", 94) + "\n"), std::string::npos) << plants.output;
    const Outcome co2 = ztk("repeat anova " + example("co2.csv") + " --studies 2 --repeated");
    const std::string apart = entry("TestMul", 125);
    std::string mississippi;
    for (const char* pair : {"1000|95", "675|95", "1000|175", "500|95", "675|175", "350|95", "500|175", "250|95",
                             "350|175", "175|95", "250|175"}) {
        const std::string p = pair;
        mississippi += (mississippi.empty() ? "" : " ; ") + p.substr(0, p.find('|')) + apart + p.substr(p.find('|') + 1);
    }
    EXPECT_TRUE(matches(co2.output, "\n  Mississippi .* Oui +" + mississippi + "\n")) << co2.output;
    // An ANOVA that does not reject H0 has no comparisons to make.
    const Outcome strict = ztk("repeat anova " + example("plantgrowth.csv") + " --studies 1 --alpha 0.01");
    EXPECT_TRUE(matches(strict.output, " Non +" + entry("TestMul", 95) + "\n")) << strict.output;
}

TEST_F(Commands, TheLongLayoutNeedsItsColumnsAndItsGroups) {
    // The tests of groups read either layout, never both; paired series in the long
    // layout need the subject of each row, independent ones refuse it.
    const std::string sleep = std::string("'" ZTK_EXAMPLES "/../tests/data/host/long/sleep_long.csv'");
    const std::string plants = std::string("'" ZTK_EXAMPLES "/../tests/data/host/long/plantgrowth_long.csv'");
    const struct {
        std::string args;
        int status;
        std::string message;
    } cases[] = {
        {"ttest " + sleep, 2, host::msg::kNoLayout},
        {"ttest " + sleep + " --columns extra,patient --value extra --groups traitement", 2, host::msg::kBothLayouts},
        {"kruskal " + sleep + " --value extra", 2, host::msg::kValueWithGroups},
        {"mannwhitney " + sleep + " --value extra --groups traitement --subjects patient", 2,
         "pas d'option --subjects"},
        {"anova " + sleep + " --value extra --groups traitement --subjects patient", 2, host::msg::kSubjectsForPaired},
        {"wilcoxon " + sleep + " --value extra --groups traitement", 2, host::msg::kPairedNeedSubjects},
        {"anova " + sleep + " --value extra --groups traitement --repeated", 2, host::msg::kPairedNeedSubjects},
        {"ttest " + plants + " --value poids --groups groupe", 1,
         host::say(host::msg::kGroupCount, {"groupe", "3", "2"})},
        {"friedman " + sleep + " --value extra --groups traitement --subjects traitement", 1,
         host::say(host::msg::kMeasuredTwice, {"drug1", "drug1", "traitement"})},
    };
    for (const auto& c : cases) {
        const Outcome run = ztk(c.args);
        EXPECT_EQ(run.status, c.status) << c.args << "\n" << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.args << "\n" << run.output;
    }
}

TEST_F(Commands, LogisticRefusesContradictoryOptions) {
    // A column both quantitative and qualitative used to drop every row; a removal
    // threshold below the entry one would let a variable leave as soon as it entered.
    const std::string labels = std::string("'" ZTK_EXAMPLES "/../tests/data/host/logistic_labels.csv'");
    const std::string model = "logistic " + labels + " --response poids --event faible --columns age,lwt";
    const struct {
        std::string args;
        int status;
        std::string message;
    } cases[] = {
        {model + " --categorical lwt", 2, host::say(host::msg::kQuantitativeAndCategorical, {"lwt"})},
        {model + " --stepwise --enter 0.10 --remove 0.05", 2, host::say(host::msg::kRemovalBelowEntry, {"0.05", "0.10"})},
        {model + " --categorical origine --reference origine=jaune", 2,
         host::say(host::msg::kUnknownReference, {"jaune", "origine"})},
        {model + " --categorical origine --reference tabac=fumeuse", 2,
         host::say(host::msg::kReferenceColumn, {"tabac=fumeuse"})},
        {"logistic " + labels + " --response poids --event lourd --columns age", 1,
         host::say(host::msg::kEventLabels, {"poids", "2", "lourd"})},
        {"logistic " + labels + " --response origine --event noire --columns age", 1,
         host::say(host::msg::kEventLabels, {"origine", "3", "noire"})},
    };
    for (const auto& c : cases) {
        const Outcome run = ztk(c.args);
        EXPECT_EQ(run.status, c.status) << c.args << "\n" << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.args << "\n" << run.output;
    }
    EXPECT_EQ(ztk(model + " --stepwise --enter 0.05 --remove 0.05").status, 0);
}

TEST_F(Commands, SampleSizeReadsPercentagesWithoutGuessing) {
    // --p 0.3 used to be read as 0.3 % without a word; "30%" was refused although the
    // help asks for it. A plain value below 1 is now refused as ambiguous.
    const Outcome marked = ztk("samplesize proportion --p 30% --precision 5");
    EXPECT_EQ(marked.status, 0) << marked.output;
    EXPECT_EQ(ztk("samplesize proportion --p 30 --precision 5").output, marked.output);
    EXPECT_EQ(ztk("samplesize proportion --p 30,0 --precision 5,0").status, 0);
    EXPECT_TRUE(hasLine(marked.output, host::say(host::msg::kPrecisionOfProportion, {"5", "0.05"}))) << marked.output;
    const Outcome bare = ztk("samplesize proportion --p 0.3 --precision 5");
    EXPECT_EQ(bare.status, 2);
    EXPECT_NE(bare.output.find(host::say(host::msg::kAmbiguousPercent, {"--p", "0.3", "30", "0.3"})), std::string::npos)
        << bare.output;
    EXPECT_EQ(ztk("samplesize proportion --p 0.3% --precision 5").status, 0);
    EXPECT_EQ(ztk("samplesize proportion --p 30%% --precision 5").status, 2);
    // --alpha with a decimal comma, on every analysis.
    EXPECT_EQ(ztk("ttest " + example("sleep.csv") + " --columns drug1,drug2 --alpha 0,05").output,
              ztk("ttest " + example("sleep.csv") + " --columns drug1,drug2 --alpha 0.05").output);
}

TEST_F(Commands, DiagnosticTakesItsCellsByName) {
    // a b c d are the true negatives, false negatives, false positives and true
    // positives: the help names them, and --tn --fn --fp --tp say them outright.
    const Outcome help = ztk("diagnostic --help");
    EXPECT_NE(help.output.find("a VN, b FN, c FP, d VP"), std::string::npos) << help.output;
    const Outcome byPlace = ztk("diagnostic 40 10 20 30");
    EXPECT_EQ(byPlace.status, 0) << byPlace.output;
    EXPECT_EQ(ztk("diagnostic --tp 30 --fp 20 --fn 10 --tn 40").output, byPlace.output);
    const struct {
        const char* args;
        const char* message;
    } refused[] = {
        {"diagnostic --tn 40 --fn 10", host::msg::kFourNamedCells},
        {"diagnostic 40 10 20 30 --tp 30", host::msg::kCellsOrOperands},
    };
    for (const auto& c : refused) {
        const Outcome run = ztk(c.args);
        EXPECT_EQ(run.status, 2) << c.args;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.args << "\n" << run.output;
    }
    EXPECT_EQ(ztk("diagnostic --tn 40 --fn 10 --fp x --tp 30").status, 2);
}

TEST_F(Commands, KappaLevelsNameEveryCategoryOnce) {
    const std::string file = std::string("'" ZTK_EXAMPLES "/../tests/data/host/kappa_levels.csv'");
    const std::string run = "kappa " + file + " --columns obs1,obs2 --weighted --levels ";
    const Outcome missing = ztk(run + "low,mid");
    EXPECT_EQ(missing.status, 1);
    EXPECT_NE(missing.output.find(host::say(host::msg::kLevelNotListed, {"high", "low,mid"})), std::string::npos)
        << missing.output;
    const Outcome twice = ztk(run + "low,mid,low,high");
    EXPECT_EQ(twice.status, 2);
    EXPECT_NE(twice.output.find(host::say(host::msg::kLevelTwice, {"low"})), std::string::npos) << twice.output;
}

TEST_F(Commands, CaRefusesWhatItCannotPlace) {
    // A supplementary row with an empty or non-numeric cell used to be read as 0, and a
    // supplementary name the table does not hold was ignored.
    const std::string file = std::string("'" ZTK_EXAMPLES "/../tests/data/host/caith_sup.csv'");
    const struct {
        std::string args;
        int status;
        std::string message;
    } cases[] = {
        {"ca " + file + " --sup-rows hazel,grey", 1, host::say(host::msg::kSupplementaryCell, {"hazel", "red", ""})},
        {"ca " + file + " --sup-rows grey,hazel --sup-columns red", 1,
         host::say(host::msg::kSupplementaryCell, {"grey", "medium", "x"})},
        {"ca " + file + " --sup-rows hazle", 2, host::say(host::msg::kNoSupplementaryRow, {"hazle", "eye"})},
        {"ca " + example("caith.csv") + " --sup-columns purple", 2,
         host::say(host::msg::kNoSupplementaryColumn, {"purple"})},
    };
    for (const auto& c : cases) {
        const Outcome run = ztk(c.args);
        EXPECT_EQ(run.status, c.status) << c.args << "\n" << run.output;
        EXPECT_NE(run.output.find(c.message), std::string::npos) << c.args << "\n" << run.output;
    }
    EXPECT_EQ(ztk("ca " + file + " --sup-rows hazel,grey --sup-columns red,medium").status, 0);
}

TEST_F(Commands, VersionPrintsTheVersion) {
    const Outcome run = ztk("--version");
    EXPECT_EQ(run.status, 0);
    EXPECT_TRUE(matches(run.output, "^ztk [0-9]+\\.[0-9]+(\\.[0-9]+)?\n$")) << run.output;
}
