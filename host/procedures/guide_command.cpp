// ztk guide: the test-choice wizard in the terminal, read from standard input. Each page
// shows its title, its question and its numbered options; a number answers, "p" goes
// back (<< Précédent), "q" cancels (Annuler), anything else asks again ("Choisissez une
// des options"). A verdict page names the recommended procedures with their ztk
// commands; choosing one asks for a file and its options, and runs it (on a text sheet:
// the csv and json sheets give the command instead, so that they stay one document).
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <iostream>
#include <optional>
#include <sstream>

#include "procedures/guide_tree.h"
#include "procedures/procedure.h"

namespace host {
namespace {

using guide::Page;

// The next answer, blanks trimmed; nothing at the end of the input. The prompt is for
// the text sheet only: the csv and json sheets are documents.
std::optional<std::string> answer(const std::string& prompt, Format format) {
    if (format == Format::text) {
        std::fputs(prompt.c_str(), stdout);
        std::fflush(stdout);
    }
    std::string line;
    if (!std::getline(std::cin, line)) return std::nullopt;
    const auto first = line.find_first_not_of(" \t\r"), last = line.find_last_not_of(" \t\r");
    return first == std::string::npos ? "" : line.substr(first, last - first + 1);
}

const Analysis* analysisNamed(const std::string& name) {
    for (const Analysis& a : analyses())
        if (name == a.declaration.name) return &a;
    return nullptr;
}

// "ztk ttest FICHIER.csv --columns A,B [--svg FICHIER]", with the options the page implies.
std::string commandOf(const guide::Recommendation& r) {
    const Analysis* a = analysisNamed(r.command);
    std::string usage = a != nullptr ? usageLine(a->declaration) : std::string("ztk ") + r.command;
    return *r.preset ? usage + " " + r.preset : usage;
}

// The procedures a verdict page offers: its own, then the normality test where it has one.
std::vector<guide::Recommendation> offered(const Page& page) {
    std::vector<guide::Recommendation> all = page.verdicts;
    if (page.normality != 0) all.push_back({page.normality, "normality", ""});
    return all;
}

void showPage(Report& sheet, const Page& page, const Labels& L, bool first) {
    sheet.beginItem("pages");
    sheet.datum("set", page.name);
    sheet.line();
    sheet.line(L(1));
    if (page.question != 0) sheet.line(L(page.question));
    for (int line : page.lines) sheet.line(L(line));
    std::size_t k = 0;
    for (const auto& o : page.options) {
        sheet.line("  " + std::to_string(++k) + ". " + L(o.entries[0]));
        for (std::size_t e = 1; e < o.entries.size(); ++e) sheet.line("     " + L(o.entries[e]));
    }
    for (const auto& r : offered(page)) {
        sheet.line("  " + std::to_string(++k) + ". " + L(r.entry));
        sheet.line("     " + commandOf(r));
    }
    if (page.verdict()) {
        // "Lancer le test", or the button of the page of advice ("Dénombrer"), its last entry.
        const auto launch = std::find(L.entries.begin(), L.entries.end(), std::string("Lancer le test"));
        sheet.line("  (" + (launch != L.entries.end() ? *launch : L.entries.back()) + " : 1 à " + std::to_string(k) + ")");
    }
    if (!first) sheet.line("  p. " + entryReading(L.entries, "<< Précédent"));
    sheet.line("  q. " + entryReading(L.entries, "Annuler"));
    sheet.end();
}

// Splits the words of a line (no quoting: a path with blanks is not offered here).
std::vector<std::string> wordsOf(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string w; in >> w;) words.push_back(w);
    return words;
}

// Runs the chosen procedure on the file and options the user gives, with the guide's
// settings. Returns its exit status.
int launch(Run& run, const guide::Recommendation& r) {
    Report& sheet = run.sheet;
    sheet.datum("command", commandOf(r));
    const Analysis* a = analysisNamed(r.command);
    if (a == nullptr || run.options.format != Format::text) return 0;
    const std::optional<std::string> line = answer(say(msg::kGuideRunPrompt, {r.command}), Format::text);
    if (!line || line->empty()) return 0;
    std::vector<std::string> words = wordsOf(*line + " " + r.preset);
    const Parsed parsed = parseCommandLine(a->declaration, words);
    Options options = parsed.options;
    options.libdir = run.options.libdir;
    sheet.line();
    Run chosen(options, sheet);
    return a->run(chosen);
}

int runGuide(Run& run) {
    const Library& texts = run.texts();
    std::vector<std::string> trail{"Aide1"};
    for (;;) {
        const Page page = guide::pageNamed(texts, trail.back());
        const std::vector<std::string> set = readTextSet(texts, page.serve);
        const Labels L{set};
        showPage(run.sheet, page, L, trail.size() == 1);
        const std::size_t count = page.verdict() ? offered(page).size() : page.options.size();
        for (;;) {
            const std::optional<std::string> given = answer(msg::kGuideChoice, run.options.format);
            if (!given || *given == "q") {
                run.sheet.datum("cancelled", Cell(given ? "q" : "fin"));
                return 0;
            }
            if (*given == "p" && trail.size() > 1) {
                trail.pop_back();
                break;
            }
            const std::size_t k = given->size() <= 2 && !given->empty() && std::isdigit(static_cast<unsigned char>((*given)[0]))
                                      ? std::stoul(*given)
                                      : 0;
            if (k >= 1 && k <= count) {
                if (page.verdict()) return launch(run, offered(page)[k - 1]);
                trail.push_back(page.options[k - 1].next);
                break;
            }
            run.sheet.line(entryReading(set, "Choisissez une des options"));
        }
    }
}

}  // namespace

ZTK_ANALYSIS(guide, runGuide,
             "Quel test dois-je utiliser ? L'aide au choix du test, page par page, lue sur l'entrée standard "
             "(un numéro, p : précédent, q : annuler) ; aucune donnée.",
             (Operands{"[< RÉPONSES]", 0, 0}), {});

}  // namespace host
