// libFuzzer target over the host's options: the settings file (any bytes as the file),
// each of its lines as the value of --alpha, --fence, --format and --encoding, and its
// lines as the words of a command line, parsed against two declarations of analyses
// (one file and required options; two operands and a bounded list).
//
// Properties: a settings file gives settings within their bounds or a data error
// (std::runtime_error), never another exception; a value gives a setting within its
// bounds, nothing, or a usage error; a command line parses to what its declaration
// allows (operands within their count, the required options given, no option it does
// not declare, lists within their counts) or is a usage error.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "command_line.h"
#include "errors.h"
#include "fuzz_input.h"
#include "io/csv.h"
#include "io/settings.h"
#include "sheet/document.h"

namespace {

bool withinBounds(const host::Settings& s) { return s.alpha > 0 && s.alpha < 1 && s.fence > 0 && s.fence <= 100; }

void value(const std::string& word) {
    if (const auto alpha = host::parseAlpha(word); alpha && !(*alpha > 0 && *alpha < 1)) fuzz::broken("alpha");
    if (const auto fence = host::parseFence(word); fence && !(*fence > 0 && *fence <= 100)) fuzz::broken("fence");
    try {
        if (!withinBounds(host::withOverrides(host::Settings{}, word, word))) fuzz::broken("overrides");
    } catch (const host::UsageError&) {
    }
    try {
        host::formatNamed(word);
    } catch (const host::UsageError&) {
    }
    try {
        host::encodingNamed(word);
    } catch (const host::UsageError&) {
    }
}

const host::AnalysisSpec kSpecs[] = {
    {"anova2", "deux facteurs", {},
     {{"--factor1", "A", "", true}, {"--factor2", "B", "", true}, {"--value", "Y", "", true},
      {"--layout", "independent|same-subjects", "", false, 0, 0, "independent"}, {"--no-interaction"}},
     true},
    {"repeat", "études", {"TEST FICHIER.csv", 2, 2},
     {{"--studies", "S", "", true}, {"--columns", "A,B,...", "", false, 2, 4}, {"--mu", "M"}, {"--repeated"}},
     false},
};

std::size_t namesIn(const std::string& list) {
    std::size_t n = 1;
    for (char c : list) n += c == ',';
    return n;
}

void commandLine(const host::AnalysisSpec& declaration, const std::vector<std::string>& words) {
    host::Parsed parsed;
    try {
        parsed = host::parseCommandLine(declaration, words);
    } catch (const host::UsageError&) {
        return;
    }
    if (parsed.help) return;
    const host::Options& o = parsed.options;
    const auto operands = static_cast<int>(o.operands.size());
    if (operands < declaration.operands.least || operands > declaration.operands.most) fuzz::broken("operand count");
    for (const auto& [name, value] : o.values) {
        const host::OptionSpec* declared = nullptr;
        for (const host::OptionSpec& option : declaration.options)
            if (name == option.name) declared = &option;
        if (declared == nullptr) fuzz::broken("an option the analysis does not declare");
        if (declared->value != nullptr && declared->leastNames > 0 &&
            namesIn(value) < static_cast<std::size_t>(declared->leastNames))
            fuzz::broken("a list too short");
        if (declared->value != nullptr && declared->mostNames > 0 &&
            namesIn(value) > static_cast<std::size_t>(declared->mostNames))
            fuzz::broken("a list too long");
    }
    for (const host::OptionSpec& option : declaration.options)
        if (option.required && !o.has(option.name)) fuzz::broken("a required option left out");
    if (!o.svg.empty() && !declaration.draws) fuzz::broken("a chart of an analysis that draws none");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    try {
        if (!withinBounds(host::loadSettings(std::filesystem::path(fuzz::inputFile(data, size)))))
            fuzz::broken("settings file");
    } catch (const std::runtime_error&) {
    }
    std::vector<std::string> words;
    for (std::size_t start = 0; start < bytes.size();) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        words.push_back(bytes.substr(start, end - start));
        value(words.back());
        start = end + 1;
    }
    for (const host::AnalysisSpec& declaration : kSpecs) commandLine(declaration, words);
    return 0;
}
