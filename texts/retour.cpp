/*
 * Each host call advances the shared cursor and returns its entry.
 */
#include "core/guard.h"
#include "serving.h"
#include "ztk_export.h"

ZTK_EXPORT const char* ZTK_CALL RetourChaine(void) noexcept {
    return core::guarded(static_cast<const char*>(""), [] { return texts::nextEntry(); });
}
