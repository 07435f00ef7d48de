// One analysis of the command-line host: a name, its usage line and the function that
// runs it with the context of the run. Each analysis lives in its own file under
// procedures/ and registers itself.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "errors.h"
#include "library.h"
#include "run.h"
#include "sheet/document.h"
#include "io/settings.h"

namespace host {

// usage lists every option the analysis takes ("--columns A,B [--origin]"); the
// command line is checked against it, so an option it does not name is a usage error.
struct Analysis {
    const char* name;
    const char* usage;
    int (*run)(Run&);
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

struct Registration {
    explicit Registration(Analysis a) { analyses().push_back(a); }
};

}  // namespace host

#define ZTK_ANALYSIS(id, usage, fn) \
    static const ::host::Registration registration_##id{::host::Analysis{#id, usage, fn}}
