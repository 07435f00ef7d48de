// The command line of an analysis, declared once: its operands (the file, or the words
// it takes) and its options, each with its value, whether it is required, how many
// names a list holds and its help. The parsing, the checks of what is required, the
// usage line, the help of `ztk ANALYSIS --help` and the README's table of commands all
// read that declaration.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "io/csv.h"
#include "sheet/document.h"

namespace host {

// One option of an analysis. A switch has no value; an option with a value takes the
// next word, which may not be an option itself. A list value ("A,B,C") may be bounded in
// the number of names it holds.
struct OptionSpec {
    const char* name;              // "--columns"
    const char* value = nullptr;   // what its value is in the usage line ("A,B"); nullptr for a switch
    const char* help = "";         // one line, in French
    bool required = false;
    int leastNames = 0, mostNames = 0;  // names of a list value; 0: not checked
    const char* fallback = nullptr;     // the value when the option is not given
};

// The words of the command line that are not options: the CSV file most often.
struct Operands {
    const char* usage = "FICHIER.csv";
    int least = 1, most = 1;
};

struct AnalysisSpec {
    const char* name;
    const char* summary;  // one sentence: what it does and the layout of the data it reads
    Operands operands;
    std::vector<OptionSpec> options;
    bool draws = false;   // takes --svg FICHIER
};

// The command line of one run, as parsed against its analysis's declaration.
struct Options {
    std::string libdir;
    std::vector<std::string> operands;  // the words that are not options, in order
    std::optional<std::string> alpha;   // "--alpha P"
    std::optional<std::string> fence;   // "--fence C"
    Format format = Format::text;       // "--format text|csv|json": the layout of the sheet
    std::string svg;                    // "--svg FILE": where the analysis draws its charts ("" for none)
    Encoding encoding = Encoding::detect;  // "--encoding NAME" of the CSV file

    // The value of an option of the analysis: given, else its fallback, else "".
    const std::string& value(const char* name) const;
    // Whether the option was given.
    bool has(const char* name) const;
    // The names of the options given, the analysis's own only.
    std::vector<std::string> given() const;
    // The first operand: the CSV file.
    const std::string& file() const { return operands.at(0); }

    std::map<std::string, std::string> values;     // the analysis's own options given, "" for a switch
    std::map<std::string, std::string> fallbacks;  // the declared fallbacks
};

// What the command line asks: the options of the run, or only the help of the analysis.
struct Parsed {
    Options options;
    bool help = false;
};

// Parses the words after the analysis name. Throws UsageError on an option the analysis
// does not declare, an option given twice, an option without its value (or followed by
// another option), too many or too few operands, a required option left out, a list
// with too few or too many names, a bad --format or --encoding, or --svg on an analysis
// that draws nothing. --help anywhere wins over any fault.
Parsed parseCommandLine(const AnalysisSpec& declaration, const std::vector<std::string>& words);

// "ztk ttest FICHIER.csv --columns A,B [--svg FICHIER]".
std::string usageLine(const AnalysisSpec& declaration);
// The usage line, the summary, the analysis's options and those of every analysis.
std::string helpText(const AnalysisSpec& declaration);
// The options of every analysis, as `ztk --help` and each analysis's help end.
std::string commonOptionsHelp();
// A markdown table of the analyses: command, usage, what it does.
std::string commandTable(const std::vector<const AnalysisSpec*>& declarations);

}  // namespace host
