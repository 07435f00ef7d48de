// The host's options: the critical p below which a test rejects H0, and the coefficient
// of the outlier fences. They come from the settings file of the user's configuration
// folder when there is one, and "--alpha" or "--fence" on the command line override it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace host {

struct Settings {
    static constexpr double kDefaultAlpha = 0.05;
    static constexpr double kDefaultFence = 1.5;
    double alpha = kDefaultAlpha;  // critical p, 0 < alpha < 1
    double fence = kDefaultFence;  // inner fences c spreads beyond the hinges, 0 < c <= 100
};

// "0.05", "5%" or "50‰" (per mille) as a critical p strictly between 0 and 1; nothing
// for any other text.
std::optional<double> parseAlpha(const std::string& text);
// A finite fence coefficient above 0 and at most 100; nothing otherwise.
std::optional<double> parseFence(const std::string& text);

// $XDG_CONFIG_HOME/ztk/options, or ~/.config/ztk/options from $HOME. A variable that is
// unset, empty or not an absolute path is passed over; nothing when neither serves.
std::optional<std::filesystem::path> settingsPath();

// The settings of the file at path, the defaults when it does not exist. A file that
// cannot be read, or that holds a line or a value this host does not know, is an error.
Settings loadSettings(const std::optional<std::filesystem::path>& path);

// Writes the settings to path: the folder is made (owner only) if missing, the text
// goes to a new file beside the old one and replaces it in one rename, so a reader sees
// the old settings or the new ones, never a part.
void saveSettings(const std::filesystem::path& path, const Settings& settings);

// The settings of the file, overridden by the texts of --alpha and --fence when given.
// An invalid text is a usage error (UsageError); a settings file that cannot be used is
// a data error (std::runtime_error), as loadSettings reports it.
Settings resolveSettings(const std::optional<std::string>& alpha, const std::optional<std::string>& fence);
// Checks the texts of --alpha and --fence without reading the file, as an analysis that
// concludes from neither does: a bad value is a usage error all the same.
void checkOverrides(const std::optional<std::string>& alpha, const std::optional<std::string>& fence);
// The same over given settings, without reading the file.
Settings withOverrides(Settings settings, const std::optional<std::string>& alpha,
                       const std::optional<std::string>& fence);

// The settings as the file holds them.
std::string settingsText(const Settings& settings);

}  // namespace host
