// One analysis of the command-line host: a name, its usage line and the function that
// runs it. Each analysis lives in its own file under analyses/ and registers itself.
#pragma once

#include <string>
#include <vector>

#include "library.h"

namespace host {

struct Options {
    std::string libdir;
    std::vector<std::string> args;  // what follows the analysis name
};

struct Analysis {
    const char* name;
    const char* usage;
    int (*run)(const Options&);
};

std::vector<Analysis>& analyses();

struct Registration {
    explicit Registration(Analysis a) { analyses().push_back(a); }
};

}  // namespace host

#define ZTK_ANALYSIS(id, usage, fn) \
    static const ::host::Registration registration_##id{::host::Analysis{#id, usage, fn}}
