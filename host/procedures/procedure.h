// One analysis of the command-line host: a name, its usage line and the function that
// runs it. Each analysis lives in its own file under analyses/ and registers itself.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "errors.h"
#include "library.h"
#include "sheet/document.h"
#include "io/settings.h"

namespace host {

struct Options {
    std::string libdir;
    std::vector<std::string> args;     // what follows the analysis name, without the options below
    std::optional<std::string> alpha;  // "--alpha P" anywhere after the analysis name
    std::optional<std::string> fence;  // "--fence C"
    Format format = Format::text;      // "--format text|csv|json": the layout of the sheet
    std::string svg;                   // "--svg FILE": where the analysis draws its charts ("" for none)
    std::string encoding;              // "--encoding NAME" of the CSV file ("" to detect it)
};

// usage lists every option the analysis takes ("--columns A,B [--origin]"); the
// command line is checked against it, so an option it does not name is a usage error.
struct Analysis {
    const char* name;
    const char* usage;
    int (*run)(const Options&);
};

std::vector<Analysis>& analyses();

// The word after flag among the arguments ("--columns A,B" gives "A,B"), or "".
inline std::string optionValue(const Options& options, const char* flag) {
    for (std::size_t a = 0; a + 1 < options.args.size(); ++a)
        if (options.args[a] == flag) return options.args[a + 1];
    return "";
}

inline bool hasOption(const Options& options, const char* flag) {
    for (const std::string& arg : options.args)
        if (arg == flag) return true;
    return false;
}

// The critical p and the fence coefficient that the analysis applies: the user's
// settings file, overridden by --alpha and --fence. Every conclusion that compares a
// p-value with a threshold, and every outlier list, takes them from here.
inline Settings analysisSettings(const Options& options) { return resolveSettings(options.alpha, options.fence); }

struct Registration {
    explicit Registration(Analysis a) { analyses().push_back(a); }
};

}  // namespace host

#define ZTK_ANALYSIS(id, usage, fn) \
    static const ::host::Registration registration_##id{::host::Analysis{#id, usage, fn}}
