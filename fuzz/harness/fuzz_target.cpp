// libFuzzer entry: every input is one program run on a fresh library state.
#include "program.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::run(fuzz::library(), data, size);
    return 0;
}
