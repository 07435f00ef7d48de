// One run of ztk: what the procedure that runs works with, in one object passed to it.
// The command line, the settings it resolves to, the sheet the procedure writes (and
// the notes on the data it could not use, which go to the sheet), and the libraries,
// each loaded and bound by name on first use.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "command_line.h"
#include "io/csv.h"
#include "io/settings.h"
#include "library.h"
#include "sheet/document.h"

namespace host {

class Run {
public:
    Run(const Options& commandLine, Report& sheetOfRun) : options(commandLine), sheet(sheetOfRun) {}
    Run(const Run&) = delete;
    Run& operator=(const Run&) = delete;

    const Options& options;
    Report& sheet;

    // The critical p and the fence coefficient that the analysis applies: the user's
    // settings file, overridden by --alpha and --fence. Every conclusion that compares a
    // p-value with a threshold, and every outlier list, takes them from here. The file
    // is read on the first call; one that cannot be used is a data error then.
    const Settings& settings();

    const Library& base() { return load(base_, "ZTKBase"); }
    const Library& med() { return load(med_, "ZTKMed"); }
    const Library& datan() { return load(datan_, "ZTKDatAn"); }
    const Library& texts() { return load(texts_, "ZTKFra"); }

    // The CSV file at path, read in the encoding of --encoding.
    Table readCsv(const std::string& path) const { return host::readCsv(path, options.encoding, &sheet); }

private:
    const Library& load(std::unique_ptr<Library>& slot, const char* name);
    std::optional<Settings> settings_;
    std::unique_ptr<Library> base_, med_, datan_, texts_;
};

}  // namespace host
