// One analysis of the command-line host: the declaration of its command line (see
// command_line.h) and the function that runs it with the context of the run. Each
// analysis lives in its own file under procedures/ and registers itself with
// ZTK_ANALYSIS.
#pragma once

#include <string>
#include <vector>

#include "command_line.h"
#include "errors.h"
#include "io/settings.h"
#include "library.h"
#include "messages.h"
#include "run.h"
#include "sheet/document.h"

namespace host {

struct Analysis {
    AnalysisSpec declaration;
    int (*run)(Run&);
};

std::vector<Analysis>& analyses();

struct Registration {
    explicit Registration(Analysis a) { analyses().push_back(std::move(a)); }
};

// The pieces of a declaration: an option that must be given, one that may be, and a
// switch. names(least, most) bounds the names of a list value; orElse(v) gives the value
// an option has when it is left out.
constexpr OptionSpec required(const char* name, const char* value, const char* help) {
    return OptionSpec{name, value, help, true};
}
constexpr OptionSpec optional(const char* name, const char* value, const char* help) {
    return OptionSpec{name, value, help, false};
}
constexpr OptionSpec toggle(const char* name, const char* help) { return OptionSpec{name, nullptr, help, false}; }
constexpr OptionSpec names(OptionSpec o, int least, int most) {
    o.leastNames = least;
    o.mostNames = most;
    return o;
}
constexpr OptionSpec orElse(OptionSpec o, const char* fallback) {
    o.fallback = fallback;
    return o;
}

// The one file of most analyses, and an analysis that draws (--svg).
inline constexpr Operands kOneFile{};
inline constexpr bool kDraws = true;

}  // namespace host

// ZTK_ANALYSIS(name, runFunction, summary, operands, {options...}, draws)
#define ZTK_ANALYSIS(id, fn, ...) \
    static const ::host::Registration registration_##id{::host::Analysis{::host::AnalysisSpec{#id, __VA_ARGS__}, fn}}
