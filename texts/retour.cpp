/*
 * Each call consumes one entry of the set served last.
 */
#include "serving.h"
#include "ztk_export.h"

ZTK_EXPORT const char* ZTK_CALL RetourChaine(void) { return texts::nextEntry(); }
