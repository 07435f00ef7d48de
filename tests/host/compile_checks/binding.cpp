// A procedure's use of an export, compiled alone: BINDING is one statement. A binding
// typed from the header compiles; a wrong signature, a name the headers do not declare
// or the raw by-name lookup must not.
#include "library.h"

void procedure(const host::Library& base) {
    BINDING;
}
