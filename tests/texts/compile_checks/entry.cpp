// Compiled once per case by the build checks: ENTRY is the text of one entry, and the
// compiler must refuse every entry that the host could not show as it stands.
#include "text.h"

#define ENTRY_OF(text) T(text)
constexpr const char* kEntry = ENTRY_OF(ENTRY);

int main() { return kEntry[0] == 0; }
