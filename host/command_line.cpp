/*
 * Turns the words of a command line into an Options value, and writes the usage line, help and
 * command table, all from the same AnalysisSpec, so that what is accepted and what is documented
 * stay in step. parseCommandLine first sorts words into operands, the analysis's own options and
 * the common ones, then checks counts and requirements once everything has been read. Faults leave
 * as UsageError, with the usage line attached when an operand or a required option is missing.
 */
#include "command_line.h"

#include <algorithm>
#include <set>

#include "errors.h"
#include "io/settings.h"
#include "messages.h"

namespace host {
namespace {

// The options every analysis takes, with a value each; --svg goes with those that draw.
constexpr const char* kCommonValued[] = {"--alpha", "--fence", "--format", "--encoding"};

// Only the prefix is tested, and a bare "--" is too short to count, so "--", "-h" and "-3" are all
// ordinary words: operands, or values of the option before them.
bool isOption(const std::string& word) { return word.size() > 2 && word.rfind("--", 0) == 0; }

// The pointer refers into declaration.options, so it holds only while that vector is left
// unchanged; nullptr means the analysis does not declare the name.
const OptionSpec* declared(const AnalysisSpec& declaration, const std::string& name) {
    for (const OptionSpec& o : declaration.options)
        if (name == o.name) return &o;
    return nullptr;
}

std::vector<std::string> optionNames(const AnalysisSpec& declaration) {
    std::vector<std::string> names(std::begin(kCommonValued), std::end(kCommonValued));
    names.push_back("--help");
    // --svg is a candidate only where it would be accepted, so a suggestion never leads to a
    // second refusal.
    if (declaration.draws) names.push_back("--svg");
    for (const OptionSpec& o : declaration.options) names.push_back(o.name);
    return names;
}

[[noreturn]] void unknownOption(const AnalysisSpec& declaration, const std::string& word) {
    const std::string near = nearestName(word, optionNames(declaration));
    if (near.empty()) throw UsageError(say(msg::kUnknownOption, {word, declaration.name}));
    throw UsageError(say(msg::kUnknownOptionNear, {word, near, declaration.name}));
}

// The number of names of a list value, checked against its bounds.
void checkNames(const AnalysisSpec& declaration, const OptionSpec& o, const std::string& value) {
    const std::vector<std::string> names = namesIn(value);
    const int count = static_cast<int>(names.size());
    const std::string shown = std::to_string(count) + " : " + value;
    // Equal non-zero bounds get the "exactly" message: with both at 2, three names stop here. A
    // mostNames of 0 means no upper limit.
    if (o.mostNames > 0 && o.leastNames == o.mostNames && count != o.mostNames)
        throw UsageError(say(msg::kNameCountExactly, {o.name, std::to_string(o.mostNames), o.value, shown}));
    if (count < o.leastNames || (o.mostNames > 0 && count > o.mostNames))
        throw UsageError(say(msg::kNameCountAtLeast, {o.name, std::to_string(o.leastNames), o.value, shown}));
    // Empty names are refused only when leastNames is above 0.
    if (o.leastNames > 0 && std::any_of(names.begin(), names.end(), [](const std::string& n) { return n.empty(); }))
        throw UsageError(say(msg::kEmptyName, {o.name, value}));
    (void)declaration;
}

std::string padded(std::string text, std::size_t width) {
    // Width in characters: a UTF-8 continuation byte takes no column.
    std::size_t columns = 0;
    // Bytes of the form 10xxxxxx are skipped: "é" is C3 A9, and A9 & C0 gives 80, so it counts as
    // one column.
    for (unsigned char c : text) columns += (c & 0xC0) != 0x80;
    if (columns < width) text.append(width - columns, ' ');
    return text;
}

// Brackets mark what may be left out: a required option reads "--columns A,B", an optional switch
// "[--name]".
std::string optionUsage(const OptionSpec& o) {
    std::string text = o.required ? "" : "[";
    text += o.name;
    if (o.value != nullptr) {
        text += ' ';
        text += o.value;
    }
    if (!o.required) text += ']';
    return text;
}

}  // namespace

// Returns a reference into the maps, or to a static empty string that outlives the call. A switch
// that was given and an option with neither value nor fallback both yield "", so has() is needed
// to tell them apart.
const std::string& Options::value(const char* name) const {
    static const std::string none;
    if (const auto at = values.find(name); at != values.end()) return at->second;
    if (const auto at = fallbacks.find(name); at != fallbacks.end()) return at->second;
    return none;
}

bool Options::has(const char* name) const { return values.count(name) > 0; }

// Names come in the map's sorted order, not in the order typed.
std::vector<std::string> Options::given() const {
    std::vector<std::string> names;
    for (const auto& [name, value] : values) names.push_back(name);
    return names;
}

Parsed parseCommandLine(const AnalysisSpec& declaration, const std::vector<std::string>& words) {
    Parsed parsed;
    // Tested before any other check, even where the word stands as an option's value. The options
    // then stay empty, so a caller must look at help before calling file(), which throws without
    // operands.
    if (std::any_of(words.begin(), words.end(), [](const std::string& w) { return w == "--help" || w == "-h"; })) {
        parsed.help = true;
        return parsed;
    }
    Options& options = parsed.options;
    // Fallbacks stay out of values so that has() and given() report only what was typed.
    for (const OptionSpec& o : declaration.options)
        if (o.fallback != nullptr) options.fallbacks[o.name] = o.fallback;
    // Covers the common options and --svg too, which are not recorded in values.
    std::set<std::string> seen;
    std::optional<std::string> format, encoding, svg;
    for (std::size_t k = 0; k < words.size(); ++k) {
        const std::string& word = words[k];
        if (!isOption(word)) {
            options.operands.push_back(word);
            continue;
        }
        const OptionSpec* own = declared(declaration, word);
        const bool common = std::find(std::begin(kCommonValued), std::end(kCommonValued), word) != std::end(kCommonValued);
        if (word == "--svg" && !declaration.draws) throw UsageError(say(msg::kNoChart, {declaration.name}));
        if (own == nullptr && !common && word != "--svg") unknownOption(declaration, word);
        if (!seen.insert(word).second) throw UsageError(say(msg::kRepeatedOption, {word}));
        // A name the analysis does not declare is a common option or --svg by this point, and
        // those always take a value.
        const bool valued = own == nullptr || own->value != nullptr;
        if (!valued) {
            options.values[word] = "";
            continue;
        }
        const char* placeholder = own != nullptr ? own->value : word == "--svg" ? "FICHIER" : "VALEUR";
        if (k + 1 >= words.size()) throw UsageError(say(msg::kMissingValue, {word, word, placeholder}));
        // Advancing k consumes the value, which would otherwise be read again as an operand.
        const std::string& value = words[++k];
        if (isOption(value)) throw UsageError(say(msg::kValueIsAnOption, {word, value}));
        // The analysis's own declaration comes first: an option it declares under a common name
        // goes to values, and the common field stays unset.
        if (own != nullptr) options.values[word] = value;
        else if (word == "--alpha") options.alpha = value;
        else if (word == "--fence") options.fence = value;
        else if (word == "--format") format = value;
        else if (word == "--encoding") encoding = value;
        else svg = value;
    }
    const std::string usage = msg::kUsage + usageLine(declaration);
    if (static_cast<int>(options.operands.size()) < declaration.operands.least)
        throw UsageError(say(msg::kMissingOperand, {declaration.operands.usage, usage}));
    // The index most is the first surplus word: with most = 1, "a.csv b.csv" names b.csv.
    if (static_cast<int>(options.operands.size()) > declaration.operands.most)
        throw UsageError(say(msg::kExtraOperand, {options.operands[static_cast<std::size_t>(declaration.operands.most)], usage}));
    for (const OptionSpec& o : declaration.options) {
        const bool given = options.has(o.name);
        // Looks at typed options only, so a fallback does not satisfy a required option; name
        // counts are likewise checked on typed values, not on fallbacks.
        if (o.required && !given) throw UsageError(say(msg::kMissingOption, {o.name, usage}));
        if (given && o.value != nullptr && (o.leastNames > 0 || o.mostNames > 0)) checkNames(declaration, o, options.values[o.name]);
    }
    // The optional separates --svg left out from --svg given an empty name, which is refused.
    if (svg) {
        if (svg->empty()) throw UsageError(msg::kSvgFileName);
        options.svg = *svg;
    }
    if (format) options.format = formatNamed(*format);
    if (encoding) options.encoding = encodingNamed(*encoding);
    checkOverrides(options.alpha, options.fence);
    return parsed;
}

std::string usageLine(const AnalysisSpec& declaration) {
    std::string line = std::string("ztk ") + declaration.name;
    // Reads the first character, so operands.usage must not be null; "" stands for an analysis
    // without operands.
    if (declaration.operands.usage[0] != '\0') {
        line += ' ';
        line += declaration.operands.usage;
    }
    for (const OptionSpec& o : declaration.options) {
        line += ' ';
        line += optionUsage(o);
    }
    if (declaration.draws) line += " [--svg FICHIER]";
    return line;
}

std::string commonOptionsHelp() { return std::string(msg::kCommonOptionsHead) + msg::kCommonOptions; }

std::string helpText(const AnalysisSpec& declaration) {
    std::string text = msg::kUsage + usageLine(declaration) + "\n" + declaration.summary + "\n";
    if (!declaration.options.empty() || declaration.draws) {
        text += msg::kOptionsHead;
        for (const OptionSpec& o : declaration.options) {
            std::string head = std::string("  ") + o.name + (o.value != nullptr ? std::string(" ") + o.value : "");
            // Help starts at column 29: "  --columns A,B" takes 15 columns and gets 14 spaces. A
            // head of 29 or more gets two spaces instead, so it never touches its help.
            text += padded(head, 29) + (head.size() >= 29 ? "  " : "") + o.help;
            if (o.required) text += msg::kRequired;
            if (o.fallback != nullptr) text += say(msg::kFallback, {o.fallback});
            text += "\n";
        }
        if (declaration.draws) text += padded("  --svg FICHIER", 29) + msg::kSvgHelp + "\n";
    }
    return text + commonOptionsHelp();
}

std::string commandTable(const std::vector<const AnalysisSpec*>& declarations) {
    // An unescaped | would end the table cell, even between backticks, so "text|csv" becomes
    // "text\|csv".
    const auto escaped = [](const std::string& text) {
        std::string out;
        for (char c : text) {
            if (c == '|') out += '\\';
            out += c;
        }
        return out;
    };
    std::string table = "| Commande | Usage | Ce qu'elle fait |\n|---|---|---|\n";
    for (const AnalysisSpec* declaration : declarations)
        for (const std::string& piece : {std::string("| `"), std::string(declaration->name), std::string("` | `"),
                                         escaped(usageLine(*declaration)), std::string("` | "), escaped(declaration->summary),
                                         std::string(" |\n")})
            table += piece;
    return table;
}

}  // namespace host
