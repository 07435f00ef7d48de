// Settings file of the host: two lines "alpha = X" and "fence = Y". Reading refuses
// what it does not understand rather than guess; writing is atomic.
#include "messages.h"
#include "io/settings.h"
#include "io/csv.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "errors.h"
#include "io/files.h"

namespace host {
namespace {

constexpr double kLargestFence = 100;
constexpr std::uintmax_t kLargestFile = 4096;  // the file holds two short lines

std::string trimmed(const std::string& text) {
    // getline strips only the line feed, so dropping '\r' here lets a file with CRLF line ends
    // read like any other.
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos) return "";
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// An absolute path in the environment variable, or nothing.
std::optional<std::filesystem::path> absoluteFrom(const char* variable) {
    const char* value = std::getenv(variable);
    if (value == nullptr || *value == '\0') return std::nullopt;
    std::filesystem::path path(value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

std::runtime_error failure(const std::string& what, const std::filesystem::path& path) {
    return std::runtime_error(what + " " + path.string() + (errno != 0 ? std::string(": ") + std::strerror(errno) : ""));
}

}  // namespace

std::optional<double> parseAlpha(const std::string& text) {
    std::string_view digits = text;
    // The suffix chooses the divisor, and the range is checked after the division: "5%" gives 5 /
    // 100 = 0.05 and "50‰" gives 50 / 1000 = 0.05, while "100%" gives 1 and is refused.
    double scale = 1;
    if (digits.ends_with("%")) {
        digits.remove_suffix(1);
        scale = 100;
    } else if (digits.ends_with("\u2030")) {
        // The per mille sign takes several bytes in UTF-8, so its whole encoded length is removed.
        digits.remove_suffix(std::strlen("\u2030"));
        scale = 1000;
    }
    // "0,05" as well as "0.05", written without blanks.
    if (digits.find_first_of(" \t") != std::string_view::npos) return std::nullopt;
    const std::optional<double> value = numberIn(std::string(digits), '.');
    if (!value) return std::nullopt;
    const double alpha = *value / scale;
    if (!(alpha > 0 && alpha < 1)) return std::nullopt;
    return alpha;
}

std::optional<double> parseFence(const std::string& text) {
    if (text.find_first_of(" \t") != std::string::npos) return std::nullopt;
    const std::optional<double> value = numberIn(text, '.');
    if (!value || !(*value > 0 && *value <= kLargestFence)) return std::nullopt;
    return value;
}

std::optional<std::filesystem::path> settingsPath() {
    if (auto config = absoluteFrom("XDG_CONFIG_HOME")) return *config / "ztk" / "options";
    if (auto home = absoluteFrom("HOME")) return *home / ".config" / "ztk" / "options";
    return std::nullopt;
}

Settings loadSettings(const std::optional<std::filesystem::path>& path) {
    Settings settings;
    if (!path) return settings;
    std::error_code ec;
    const auto status = std::filesystem::status(*path, ec);
    if (ec || status.type() == std::filesystem::file_type::not_found) return settings;
    // A folder or a device is refused before it is opened, as is a file over the size limit. A
    // failed file_size returns the largest value, so it is refused here too.
    if (status.type() != std::filesystem::file_type::regular || std::filesystem::file_size(*path, ec) > kLargestFile)
        throw std::runtime_error(say(msg::kSettingsNotRegular, {path->string()}));
    std::ifstream in(*path);
    if (!in) throw failure(msg::kSettingsUnreadable, *path);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        ++number;
        const std::string text = trimmed(line);
        if (text.empty() || text[0] == '#') continue;
        const std::size_t equals = text.find('=');
        // A line without '=' becomes a key with an empty value, which neither parser accepts, so
        // it ends in the error below. " alpha = 5% " gives the key "alpha" and the value "5%".
        const std::string key = equals == std::string::npos ? text : trimmed(text.substr(0, equals));
        const std::string value = equals == std::string::npos ? "" : trimmed(text.substr(equals + 1));
        std::optional<double> parsed;
        // A branch is taken only when the key matches and its value parses, so an unknown key and
        // a bad value reach the same throw. A repeated key overwrites the earlier value, and an
        // absent one keeps its default. A '#' after a value does not start a comment: in "alpha =
        // 0.05 # x" the blanks make parseAlpha refuse the value.
        if (key == "alpha" && (parsed = parseAlpha(value)))
            settings.alpha = *parsed;
        else if (key == "fence" && (parsed = parseFence(value)))
            settings.fence = *parsed;
        else
            throw std::runtime_error(say(msg::kBadSetting, {path->string(), std::to_string(number), text}));
    }
    return settings;
}

Settings resolveSettings(const std::optional<std::string>& alpha, const std::optional<std::string>& fence) {
    checkOverrides(alpha, fence);  // a usage error first, whatever the file holds
    return withOverrides(loadSettings(settingsPath()), alpha, fence);
}

void checkOverrides(const std::optional<std::string>& alpha, const std::optional<std::string>& fence) {
    // The result is dropped: the call is made for the UsageError that a bad text raises.
    withOverrides(Settings{}, alpha, fence);
}

// The settings come in by value and change only where a text is given, so an alpha alone leaves
// fence as it was.
Settings withOverrides(Settings settings, const std::optional<std::string>& alpha,
                       const std::optional<std::string>& fence) {
    if (alpha) {
        const std::optional<double> value = parseAlpha(*alpha);
        if (!value) throw UsageError(say(msg::kBadAlpha, {*alpha}));
        settings.alpha = *value;
    }
    if (fence) {
        const std::optional<double> value = parseFence(*fence);
        if (!value) throw UsageError(say(msg::kBadFence, {*fence}));
        settings.fence = *value;
    }
    return settings;
}

// The shortest decimal that reads back as the same double.
std::string shortest(double value) {
    // to_chars ignores the locale, so the decimal mark is a dot whatever the user's language. It
    // writes no terminating null, which is why the string is built from the range up to end.
    char text[64];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc{} ? std::string(text, end) : std::string("nan");
}

std::string settingsText(const Settings& settings) {
    return "alpha = " + shortest(settings.alpha) + "\nfence = " + shortest(settings.fence) + "\n";
}

void saveSettings(const std::filesystem::path& path, const Settings& settings) {
    const std::filesystem::path folder = path.parent_path();
    std::error_code ec;
    // Missing parents get the default mode; only the last folder is made by mkdir, with mode 0700.
    // EEXIST is accepted, so a folder already there keeps its mode. This must come before
    // replaceFile, which creates its temporary file in that folder.
    std::filesystem::create_directories(folder.parent_path(), ec);
    errno = 0;
    if (ec || (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST)) throw failure(msg::kCannotMakeFolder, folder);
    replaceFile(path, settingsText(settings), msg::kSettingsNotWritten, true);
}

}  // namespace host
