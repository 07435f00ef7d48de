/*
 * Fills each slot of a Run once, then returns references that last as long as the Run.
 */
#include "run.h"

namespace host {

const Settings& Run::settings() {
    if (!settings_) settings_ = resolveSettings(options.alpha, options.fence);
    return *settings_;
}

const Library& Run::load(std::unique_ptr<Library>& slot, const char* name) {
    if (!slot) slot = std::make_unique<Library>(name, options.libdir);
    return *slot;
}

}  // namespace host
