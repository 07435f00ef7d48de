// ztk options: the host's options, on the sheet of the OptionForm set. Without
// arguments it shows the critical p and the fence coefficient in force and the file
// that keeps them; with --alpha and/or --fence it writes them to that file, and with
// --defaults it writes the default values back.
#include <limits>
#include <stdexcept>
#include <string>

#include "procedures/procedure.h"
#include "sheet/text_layout.h"
#include "texts.h"

namespace host {
namespace {

// Positions of the labels in the OptionForm set.
enum Label {
    kTitle = 1, kCriticalP = 2, kExplanation = 3, kPerCent = 5, kPerMille = 6, kInfluence = 7, kTablesNote = 8,
    kFence = 9, kDefaults = 10, kSave = 11,
};

int runOptions(Run& run) {
    const Options& options = run.options;
    const bool defaults = options.has("--defaults");
    if (defaults && (options.alpha || options.fence)) throw UsageError(msg::kDefaultsAlone);
    const bool writing = defaults || options.alpha || options.fence;
    const std::optional<std::filesystem::path> path = settingsPath();

    // The values of the command line are checked first: a bad one is a usage error even
    // where the file cannot be read. Both given, an unreadable old file is replaced, not
    // read; --defaults reads nothing.
    Settings settings = withOverrides(Settings{}, options.alpha, options.fence);
    if (!defaults && !(options.alpha && options.fence)) settings = resolveSettings(options.alpha, options.fence);
    if (writing && !path) throw std::runtime_error(msg::kNoConfigFolder);
    if (writing) saveSettings(*path, settings);

    const Library& texts = run.texts();
    const std::vector<std::string> label = readTextSet(texts, ZTK_BIND(texts, OptionForm));
    const auto L = [&](int position) { return label.at(static_cast<std::size_t>(position - 1)); };
    Report& sheet = run.sheet;
    sheet.line(L(kTitle));
    sheet.line();
    sheet.line("  " + L(kCriticalP) + " " + number(settings.alpha) + " (" + number(100 * settings.alpha) + " " +
               L(kPerCent) + ", " + number(1000 * settings.alpha) + " " + L(kPerMille) + ")");
    sheet.line("  " + L(kFence) + " " + number(settings.fence));
    sheet.datum("alpha", num(settings.alpha));
    sheet.datum("fence", num(settings.fence));
    sheet.line();
    for (const int line : {int{kExplanation}, kExplanation + 1, int{kInfluence}, int{kTablesNote}}) sheet.line(L(line));
    std::error_code ec;
    const bool stored = path && std::filesystem::exists(*path, ec);
    sheet.line();
    sheet.line((writing ? L(kSave) + " : " : std::string()) + (path ? path->string() : "-"));
    // The file that keeps the settings, null when the environment names no folder for it.
    sheet.datum("file", path ? Cell(path->string()) : Cell("-", std::numeric_limits<double>::quiet_NaN()));
    sheet.flag("saved", writing);
    if (!stored) sheet.line(L(kDefaults));
    sheet.flag("defaults", !stored);
    return 0;
}

}  // namespace

ZTK_ANALYSIS(options, runOptions,
             "Montre le p critique et le coefficient des barrières en vigueur, ou garde ceux de --alpha et --fence "
             "dans le fichier d'options ; aucune donnée.",
             (Operands{"", 0, 0}), {toggle("--defaults", "remet les valeurs par défaut (0.05 et 1.5)")});

}  // namespace host
