// ztk: a command-line host of the ZTK libraries. It binds them by name at run time,
// as the spreadsheet add-in does, and runs one analysis on a CSV file.
//
// Exit status: 0 when the analysis ran, 1 on a data error, 2 on a usage error; each
// failure prints one line on standard error.
#include <cctype>
#include <csignal>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "procedures/procedure.h"
#include "io/csv.h"
#include "io/files.h"

namespace host {
std::vector<Analysis>& analyses() {
    static std::vector<Analysis> all;
    return all;
}
}  // namespace host

namespace {

constexpr const char* kCommonOptions =
    "options of every analysis:\n"
    "  --alpha P                  critical p of the conclusions (0.05, 5% or 50‰; default from ztk options)\n"
    "  --fence C                  outlier fences C interquartile spreads beyond the quartiles (default 1.5)\n"
    "  --format text|csv|json     the sheet as text, as a French CSV sheet (';', decimal commas) or as JSON\n"
    "  --encoding utf-8|windows-1252   encoding of the CSV file (detected when not given)\n"
    "  --help                     this help\n";

void printUsage(std::FILE* out) {
    std::fprintf(out, "usage: ztk [--libdir DIR] ANALYSIS ARGS... [OPTIONS]\n       ztk ANALYSIS --help\nanalyses:\n");
    for (const auto& a : host::analyses()) std::fprintf(out, "  ztk %s\n", a.usage);
    std::fprintf(out, "%s", kCommonOptions);
}

// The options that an analysis's usage line names ("--columns", "--origin", ...).
std::set<std::string> optionsNamedIn(const char* usage) {
    std::set<std::string> names;
    const std::string text = usage;
    for (std::size_t at = text.find("--"); at != std::string::npos; at = text.find("--", at + 2)) {
        std::size_t end = at + 2;
        while (end < text.size() && (std::isalnum(static_cast<unsigned char>(text[end])) || text[end] == '-')) ++end;
        names.insert(text.substr(at, end - at));
    }
    return names;
}

// A chart never replaces a file the analysis reads: --svg naming one of the arguments
// (the data file) is a usage error, checked before anything is written.
void checkChartPath(const std::string& svg, const std::vector<std::string>& args) {
    std::error_code ec;
    if (!std::filesystem::exists(svg, ec)) return;
    for (const std::string& arg : args)
        if (std::filesystem::equivalent(svg, arg, ec) && !ec)
            throw host::UsageError("--svg " + svg + " désigne un fichier que l'analyse lit : le graphique ne le remplace pas");
}

const host::Analysis* analysisNamed(const std::string& name) {
    for (const auto& a : host::analyses())
        if (name == a.name) return &a;
    return nullptr;
}

int run(int argc, char** argv) {
    host::Options options;
    int k = 1;
    if (k < argc && (std::string(argv[k]) == "--help" || std::string(argv[k]) == "-h")) {
        printUsage(stdout);
        host::finishOut();
        return 0;
    }
    if (k + 1 < argc && std::string(argv[k]) == "--libdir") {
        options.libdir = argv[k + 1];
        k += 2;
    }
    if (k >= argc) throw host::UsageError("no analysis named; ztk --help lists them");
    const std::string name = argv[k++];
    const host::Analysis* analysis = analysisNamed(name);
    if (analysis == nullptr) throw host::UsageError("no analysis " + name + "; ztk --help lists them");

    std::optional<std::string> format, svg, encoding;
    for (; k < argc; ++k) {
        const std::string arg = argv[k];
        if (arg == "--help" || arg == "-h") {
            std::printf("usage: ztk %s\n%s", analysis->usage, kCommonOptions);
            host::finishOut();
            return 0;
        }
        std::optional<std::string>* setting = arg == "--alpha"      ? &options.alpha
                                              : arg == "--fence"    ? &options.fence
                                              : arg == "--format"   ? &format
                                              : arg == "--svg"      ? &svg
                                              : arg == "--encoding" ? &encoding
                                                                    : nullptr;
        if (setting == nullptr) {
            options.args.push_back(arg);
        } else if (k + 1 < argc) {
            *setting = argv[++k];
        } else {
            throw host::UsageError(arg + " takes a value");
        }
    }
    const std::set<std::string> known = optionsNamedIn(analysis->usage);
    for (const std::string& arg : options.args)
        if (arg.size() > 2 && arg.rfind("--", 0) == 0 && !known.count(arg))
            throw host::UsageError("no option " + arg + "; ztk " + name + " --help lists the options");
    if (svg) {
        if (!known.count("--svg")) throw host::UsageError("ztk " + name + " draws no chart");
        if (svg->empty()) throw host::UsageError("--svg takes a file name");
        checkChartPath(*svg, options.args);
        options.svg = *svg;
    }
    if (format) options.format = host::formatNamed(*format);
    host::checkOverrides(options.alpha, options.fence);
    if (encoding) options.encoding = host::encodingNamed(*encoding);
    host::Report sheet;
    sheet.start(analysis->name, options.format);
    host::Run context(options, sheet);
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
