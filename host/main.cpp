// ztk: a command-line host of the ZTK libraries. It binds them by name at run time,
// as the spreadsheet add-in does, and runs one analysis on a CSV file.
#include <cstdio>
#include <exception>
#include <optional>
#include <string>

#include "analysis.h"

namespace host {
std::vector<Analysis>& analyses() {
    static std::vector<Analysis> all;
    return all;
}
}  // namespace host

namespace {
int usage() {
    std::fprintf(stderr, "usage: ztk [--libdir DIR] ANALYSIS ARGS... [--alpha P] [--fence C]\nanalyses:\n");
    for (const auto& a : host::analyses()) std::fprintf(stderr, "  ztk %s\n", a.usage);
    return 2;
}
}  // namespace

int main(int argc, char** argv) {
    host::Options options;
    int k = 1;
    if (k + 1 < argc && std::string(argv[k]) == "--libdir") {
        options.libdir = argv[k + 1];
        k += 2;
    }
    if (k >= argc) return usage();
    const std::string name = argv[k++];
    for (; k < argc; ++k) {
        const std::string arg = argv[k];
        std::optional<std::string>* setting = arg == "--alpha" ? &options.alpha : arg == "--fence" ? &options.fence : nullptr;
        if (setting == nullptr) {
            options.args.push_back(arg);
        } else if (k + 1 < argc) {
            *setting = argv[++k];
        } else {
            std::fprintf(stderr, "ztk: %s takes a value\n", arg.c_str());
            return 2;
        }
    }
    for (const auto& a : host::analyses()) {
        if (name != a.name) continue;
        try {
            return a.run(options);
        } catch (const std::exception& e) {
            std::fprintf(stderr, "ztk %s: %s\n", a.name, e.what());
            return 1;
        }
    }
    return usage();
}
