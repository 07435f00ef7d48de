// ztk: a command-line host of the ZTK libraries. It binds them by name at run time,
// as the spreadsheet add-in does, and runs one analysis on a CSV file.
//
// Exit status: 0 when the analysis ran, 1 on a data error, 2 on a usage error; each
// failure prints one line on standard error.
#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <string>
#include <vector>

#include "procedures/procedure.h"
#include "io/files.h"

namespace host {
// The list is built at the first call, so code that adds to it during static initialisation does
// not depend on the order in which files are initialised.
std::vector<Analysis>& analyses() {
    static std::vector<Analysis> all;
    return all;
}
}  // namespace host

namespace {

std::vector<std::string> analysisNames() {
    std::vector<std::string> names;
    for (const auto& a : host::analyses()) names.push_back(a.declaration.name);
    return names;
}

void printUsage(std::FILE* out) {
    std::string text = host::msg::kUsageHead;
    for (const auto& a : host::analyses()) text += "  " + host::usageLine(a.declaration) + "\n      " + a.declaration.summary + "\n";
    text += host::commonOptionsHelp();
    std::fputs(text.c_str(), out);
}

// A chart never replaces a file the analysis reads: --svg naming one of the operands
// (the data file), under any name, is a usage error, checked before anything is written.
void checkChartPath(const std::string& svg, const std::vector<std::string>& args) {
    std::error_code ec;
    if (!std::filesystem::exists(svg, ec)) return;
    for (const std::string& arg : args)
        if (std::filesystem::equivalent(svg, arg, ec) && !ec)
            throw host::UsageError(host::say(host::msg::kChartOverInput, {svg}));
}

const host::Analysis* analysisNamed(const std::string& name) {
    for (const auto& a : host::analyses())
        if (name == a.declaration.name) return &a;
    return nullptr;
}

int run(int argc, char** argv) {
    std::vector<std::string> words(argv + 1, argv + argc);
    // --libdir comes first, before the switches of the program and the analysis's name.
    std::string libdir;
    if (words.size() >= 2 && words[0] == "--libdir") {
        libdir = words[1];
        words.erase(words.begin(), words.begin() + 2);
    }
    if (!words.empty() && (words[0] == "--help" || words[0] == "-h")) {
        printUsage(stdout);
        host::finishOut();
        return 0;
    }
    if (words.size() == 1 && words[0] == "--version") {
        std::fputs(host::say(host::msg::kVersion, {ZTK_VERSION}).c_str(), stdout);
        host::finishOut();
        return 0;
    }
    // The table of commands of the README, from the declarations.
    if (words.size() == 1 && words[0] == "--commands-table") {
        std::vector<const host::AnalysisSpec*> declarations;
        for (const auto& a : host::analyses()) declarations.push_back(&a.declaration);
        std::fputs(host::commandTable(declarations).c_str(), stdout);
        host::finishOut();
        return 0;
    }
    if (words.empty()) throw host::UsageError(host::msg::kNoAnalysis);
    const std::string name = words.front();
    const host::Analysis* analysis = analysisNamed(name);
    if (analysis == nullptr) {
        const std::string near = host::nearestName(name, analysisNames());
        throw host::UsageError(near.empty() ? host::say(host::msg::kUnknownAnalysis, {name})
                                            : host::say(host::msg::kUnknownAnalysisNear, {name, near}));
    }
    words.erase(words.begin());
    host::Parsed parsed = host::parseCommandLine(analysis->declaration, words);
    if (parsed.help) {
        std::fputs(host::helpText(analysis->declaration).c_str(), stdout);
        host::finishOut();
        return 0;
    }
    if (!parsed.options.svg.empty()) checkChartPath(parsed.options.svg, parsed.options.operands);
    parsed.options.libdir = libdir;
    host::Report sheet;
    sheet.start(analysis->declaration.name, parsed.options.format);
    host::Run context(parsed.options, sheet);
    const int status = analysis->run(context);
    sheet.finish();
    host::finishOut();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef SIGPIPE
    // A closed pipe is a failed write that the sheet reports, not a silent death.
    std::signal(SIGPIPE, SIG_IGN);
#endif
    const std::string name = argc > 1 ? argv[argc > 3 && std::string(argv[1]) == "--libdir" ? 3 : 1] : "";
    const std::string prefix = analysisNamed(name) != nullptr ? "ztk " + name : "ztk";
    try {
        return run(argc, argv);
    } catch (const host::UsageError& e) {
        std::fprintf(stderr, "%s: %s\n", prefix.c_str(), e.what());
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", prefix.c_str(), e.what());
        return 1;
    }
}
