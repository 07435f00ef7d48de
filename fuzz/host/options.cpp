// libFuzzer target over the host's options: the settings file (any bytes as the file),
// and each of its lines as the value of --alpha, --fence, --format and --encoding.
//
// Properties: a settings file gives settings within their bounds or a data error
// (std::runtime_error), never another exception; a value gives a setting within its
// bounds, nothing, or a usage error.
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>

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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    try {
        if (!withinBounds(host::loadSettings(std::filesystem::path(fuzz::inputFile(data, size)))))
            fuzz::broken("settings file");
    } catch (const std::runtime_error&) {
    }
    for (std::size_t start = 0; start <= bytes.size();) {
        std::size_t end = bytes.find('\n', start);
        if (end == std::string::npos) end = bytes.size();
        value(bytes.substr(start, end - start));
        start = end + 1;
    }
    return 0;
}
