// Converts a double far outside the range of int32_t. Under the sanitizer build this
// must stop with a report: it proves that the tests check such conversions.
#include <cstdint>
#include <cstdio>

int main(int argc, char**) {
    volatile double big = 1e10 * argc;
    const auto i = static_cast<int32_t>(big);
    std::printf("converted to %d unchecked\n", i);
    return 0;
}
