// ztk guide, the test-choice wizard, driven through standard input: every path of its
// tree from the first page to each verdict page, going back, cancelling, answers that
// are no option, the end of the input, and a procedure launched from a verdict page.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

namespace {

struct Outcome {
    int status = -1;
    std::string out;
};

// The wizard with `answers` on its standard input (printf's escapes).
Outcome guide(const std::string& answers, const std::string& format = "text") {
    const std::string command = "printf '" + answers + "' | '" ZTK_PROGRAM "' guide --format " + format + " 2>&1";
    Outcome o;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return o;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) o.out.append(buffer, got);
    const int status = pclose(pipe);
    o.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return o;
}

// The set of the last page shown, from the json sheet.
std::string lastPage(const std::string& json) {
    const std::string key = "\"set\": \"";
    const std::size_t at = json.rfind(key);
    if (at == std::string::npos) return "";
    const std::size_t from = at + key.size();
    return json.substr(from, json.find('"', from) - from);
}

struct Path {
    const char* answers;
    const char* page;
};

// Every verdict page, each by its answers from the first page.
const Path kPaths[] = {
    {"1\\n1\\n1\\n", "AideA31"},      {"1\\n1\\n2\\n", "AideA32"},      {"1\\n2\\n", "AideA22"},
    {"3\\n", "AideC1"},               {"2\\n1\\n1\\n", "AideB31"},      {"2\\n1\\n2\\n1\\n", "AideB321"},
    {"2\\n1\\n2\\n2\\n", "AideB322"}, {"2\\n1\\n3\\n1\\n", "AideB331"}, {"2\\n1\\n3\\n2\\n", "AideB332"},
    {"2\\n1\\n4\\n1\\n1\\n", "AideB3411"}, {"2\\n1\\n4\\n1\\n2\\n", "AideB3412"}, {"2\\n1\\n4\\n2\\n", "AideB342"},
    {"2\\n1\\n5\\n1\\n", "AideB351"}, {"2\\n1\\n5\\n2\\n", "AideB352"}, {"2\\n2\\n", "AideB22"},
    {"2\\n3\\n", "AideB23"},          {"2\\n4\\n", "AideB24"},
    // Back from a page, then on to another one.
    {"2\\np\\n1\\n2\\n", "AideA22"},  {"2\\n1\\n5\\np\\np\\n2\\n", "AideB22"},
    // Answers that are no option are asked again.
    {"x\\n\\n9\\n0\\np\\n2\\n2\\n", "AideB22"},
};

TEST(Guide, ReachesEveryVerdictPage) {
    for (const Path& p : kPaths) {
        const Outcome o = guide(p.answers, "json");
        EXPECT_EQ(o.status, 0) << p.answers;
        EXPECT_EQ(lastPage(o.out), p.page) << p.answers << "\n" << o.out;
    }
}

TEST(Guide, ShowsEachPageWithItsOptionsAndTheCommands) {
    const Outcome o = guide("2\\n1\\n2\\n1\\n");
    EXPECT_EQ(o.status, 0);
    for (const char* text :
         {"Quelle est la nature de vos variables ?\n  1. Qualitative\n  2. Quantitative\n  3. Qualitative et Quantitative\n  q. Annuler\n",
          "Nombre de variables étudiées :\n", "  p. << Précédent\n",
          "D'après vos renseignements il vous faut pratiquer :\n"
          "  1. Le test t de Student pour séries indépendantes (conditions d'utilisation à vérifier)\n"
          "     ztk ttest FICHIER.csv ",
          "  2. Le test de Mann/Whitney (sans conditions d'utilisation)\n"
          "     ztk mannwhitney FICHIER.csv ",
          "  3. Tester la normalité d'une distribution\n"
          "     ztk normality FICHIER.csv --columns A[,B...] [--svg FICHIER]\n"
          "  (Lancer le test : 1 à 3)\n"})
        EXPECT_NE(o.out.find(text), std::string::npos) << text << "\n---\n" << o.out;
    // A page's second line of an option stands under it; the first page has no way back.
    const Outcome a21 = guide("1\\n1\\n");
    EXPECT_NE(a21.out.find("  2. Le même échantillon a été étudié 2 fois par 2 estimateurs différents, \n"
                           "     les autres conditions étant identiques (ex: 2 observateurs)\n"),
              std::string::npos)
        << a21.out;
    EXPECT_EQ(o.out.find("Qualitative et Quantitative\n  p."), std::string::npos);
}

TEST(Guide, AsksAgainCancelsAndEnds) {
    // No choice, a number beyond the options, "p" on the first page: asked again.
    const Outcome again = guide("\\n7\\np\\nq\\n");
    EXPECT_EQ(again.status, 0);
    std::size_t count = 0;
    for (std::size_t at = 0; (at = again.out.find("Choisissez une des options", at)) != std::string::npos; ++at) ++count;
    EXPECT_EQ(count, 3u) << again.out;
    // "q" cancels on any page, the end of the input as well.
    EXPECT_NE(guide("2\\nq\\n2\\n", "json").out.find("\"cancelled\": \"q\""), std::string::npos);
    EXPECT_NE(guide("2\\n", "json").out.find("\"cancelled\": \"fin\""), std::string::npos);
}

TEST(Guide, LaunchesTheChosenProcedureOnAFile) {
    // The paired t test from its verdict page, on the sleep data. R: t.test(drug1, drug2,
    // paired = TRUE) gives t = -4.062127683.
    const std::string file = std::string(ZTK_EXAMPLES) + "/sleep.csv";
    const Outcome o = guide("2\\n1\\n3\\n1\\n1\\n" + file + " --columns drug1,drug2\\n");
    EXPECT_EQ(o.status, 0) << o.out;
    EXPECT_NE(o.out.find("Résultat du test de comparaison de la moyenne de 2 séries appariées"), std::string::npos) << o.out;
    EXPECT_NE(o.out.find("t = -4.062127683"), std::string::npos) << o.out;
    // The repeated-measures ANOVA keeps the option its page implies.
    const Outcome anova = guide("2\\n1\\n5\\n1\\n1\\n" + file + " --columns drug1,drug2\\n");
    EXPECT_NE(anova.out.find("     ztk anova FICHIER.csv "), std::string::npos) << anova.out;
    EXPECT_NE(anova.out.find("] --repeated\n"), std::string::npos) << anova.out;
    EXPECT_NE(anova.out.find("F = 16.50088131"), std::string::npos) << anova.out;
    // A bad option line is the procedure's usage error.
    EXPECT_EQ(guide("2\\n1\\n3\\n1\\n1\\n" + file + " --colonnes x\\n").status, 2);
    // An empty line launches nothing; a json sheet gives the command instead of running it.
    EXPECT_EQ(guide("2\\n1\\n3\\n1\\n1\\n\\n").status, 0);
    EXPECT_NE(guide("2\\n1\\n3\\n1\\n1\\n", "json").out.find("\"command\": \"ztk paired FICHIER.csv"), std::string::npos);
}

}  // namespace
