// ztk options: the host's options, on the sheet of the OptionForm set. Without
// arguments it shows the critical p and the fence coefficient in force and the file
// that keeps them; with --alpha and/or --fence it writes them to that file, and with
// --defaults it writes the default values back.
#include <cstdio>
#include <stdexcept>

#include "../analysis.h"
#include "../format.h"
#include "../texts.h"

namespace host {
namespace {

// Positions of the labels in the OptionForm set.
enum Label {
    kTitle = 1, kCriticalP = 2, kExplanation = 3, kPerCent = 5, kPerMille = 6, kInfluence = 7, kTablesNote = 8,
    kFence = 9, kDefaults = 10, kSave = 11,
};

int runOptions(const Options& options) {
    const bool defaults = hasOption(options, "--defaults");
    for (const std::string& arg : options.args)
        if (arg != "--defaults") throw std::runtime_error("usage: ztk options [--alpha P] [--fence C] [--defaults]");
    const bool writing = defaults || options.alpha || options.fence;
    const std::optional<std::filesystem::path> path = settingsPath();
    if (writing && !path) throw std::runtime_error("neither XDG_CONFIG_HOME nor HOME names an absolute folder");

    Settings settings;
    if (defaults) {
        if (options.alpha || options.fence) throw std::runtime_error("--defaults takes no --alpha or --fence");
    } else if (options.alpha && options.fence) {
        // Both values given: an unreadable old file is replaced, not read.
        settings = withOverrides(Settings{}, options.alpha, options.fence);
    } else {
        settings = resolveSettings(options.alpha, options.fence);
    }
    if (writing) saveSettings(*path, settings);

    const Library texts("ZTKFra", options.libdir);
    const std::vector<std::string> label = readTextSet(texts, "OptionForm");
    const auto L = [&](int position) { return label.at(static_cast<std::size_t>(position - 1)); };
    std::printf("%s\n\n  %s %s (%s %s, %s %s)\n  %s %s\n\n", L(kTitle).c_str(), L(kCriticalP).c_str(),
                number(settings.alpha).c_str(), number(100 * settings.alpha).c_str(), L(kPerCent).c_str(),
                number(1000 * settings.alpha).c_str(), L(kPerMille).c_str(), L(kFence).c_str(),
                number(settings.fence).c_str());
    for (const int line : {int{kExplanation}, kExplanation + 1, int{kInfluence}, int{kTablesNote}}) std::printf("%s\n", L(line).c_str());
    std::error_code ec;
    const bool stored = path && std::filesystem::exists(*path, ec);
    std::printf("\n%s%s\n", writing ? (L(kSave) + " : ").c_str() : "", path ? path->string().c_str() : "-");
    if (!stored) std::printf("%s\n", L(kDefaults).c_str());
    return 0;
}

}  // namespace

ZTK_ANALYSIS(options, "options [--alpha P] [--fence C] [--defaults]", runOptions);

}  // namespace host
