// Decoding of the fuzz program: the generators of every argument kind, the host
// buffers lent to the calls, and the encoder of the text seeds.
#include "program.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <sstream>
#include <type_traits>

namespace fuzz {

// Turns a byte string into a sequence of library calls and, the other way round, readable seed
// text into such bytes. For each call run picks an export by selector, a Call decodes one argument
// per signature letter, the export's lambda calls the library, and the Call's destructor copies
// lent arrays back into the slots that later calls share. encodeArg has to write, kind by kind,
// the bytes that the Call constructor and the gen functions read, so both halves change together.
// Exports arrive through Family objects, and library() sorts them into a table on first use.
template <typename T>
T Input::raw() {
    unsigned char bytes[sizeof(T)];
    for (auto& b : bytes) b = byte();
    T v;
    std::memcpy(&v, bytes, sizeof v);
    return v;
}

namespace {

// Tags of the literal forms, the ones the encoder writes.
constexpr uint8_t kIntLiteral = 15;
// Tag 15 passes the % 16 of genDouble unchanged and lands in its default case, the raw read.
// Giving 15 another meaning there would change what every encoded double decodes to.
constexpr uint8_t kDoubleLiteral = 15;
constexpr uint8_t kTextLiteral = 7;
constexpr uint8_t kSeriesList = 1;

// Byte 9 on a list of 4 gives entry 1. The test for an empty list also prevents a modulo by zero.
int32_t pick(const std::vector<int32_t>& v, uint8_t b) { return v.empty() ? 0 : v[b % v.size()]; }

// One tag byte picks the form, and some forms read further bytes. Small, extreme and loaded-size
// values have tags of their own because a raw 32-bit read would seldom hit them. The sizes are
// asked for afresh at each use, so they reflect the calls already run in this program.
int32_t genInt(Input& in, const Library& lib) {
    const uint8_t tag = in.byte() % 16;
    switch (tag) {
        case 0: return 0;
        case 1: return 1;
        case 2: return -1;
        case 3: return 2;
        case 4: return in.byte();
        // The cast turns the upper half of the byte range negative: 200 becomes -56.
        case 5: return static_cast<int8_t>(in.byte());
        case 6: return INT32_MIN;
        case 7: return INT32_MAX;
        case 8: return INT32_MIN + 1;
        case 9: return INT32_MAX - 1;
        case 10: return pick(lib.hooks.sizes(), in.byte());
        case 11: {
            // A loaded size and its neighbours, where off-by-one faults live.
            const int32_t size = pick(lib.hooks.sizes(), in.byte());
            // Gives -2 to 2, so a size of 12 yields 10 to 14. The sum below is taken in 64 bits,
            // as a size near INT32_MAX would overflow an int32.
            const int32_t delta = static_cast<int32_t>(in.byte() % 5) - 2;
            return static_cast<int32_t>(std::clamp<int64_t>(int64_t{size} + delta, INT32_MIN, INT32_MAX));
        }
        case 12: return kSheetRows;
        case 13: return kSheetRows + 1;
        case 14: return static_cast<int32_t>(in.byte()) * 4;
        default: return in.raw<int32_t>();
    }
}

// Only counts from kMaxLoad + 1 to kSheetRows are pulled down to kMaxLoad, which bounds the cost
// of a load. Negative counts and those above kSheetRows, such as INT32_MAX, pass unchanged.
int32_t genLoadSize(Input& in, const Library& lib) {
    const int32_t v = genInt(in, lib);
    return v > kMaxLoad && v <= kSheetRows ? kMaxLoad : v;
}

double genDouble(Input& in) {
    const uint8_t tag = in.byte() % 16;
    switch (tag) {
        case 0: return 0.0;
        case 1: return -0.0;
        case 2: return 1.0;
        case 3: return -1.0;
        case 4: return std::numeric_limits<double>::quiet_NaN();
        case 5: return std::numeric_limits<double>::infinity();
        case 6: return -std::numeric_limits<double>::infinity();
        case 7: return std::numeric_limits<double>::denorm_min();
        case 8: return -DBL_MIN / 4;  // a negative denormal
        case 9: return DBL_MAX;
        case 10: return -DBL_MAX;
        case 11: {
            // Doubles at the edges of the integers a library may convert them to.
            static constexpr double edges[] = {2147483647.0, 2147483648.0, -2147483649.0, 4294967296.0,
                                               1e19, 9.2233720368547758e18, 1e300, -1e300};
            return edges[in.byte() % 8];
        }
        case 12: return static_cast<int8_t>(in.byte());
        // Eighths are exact in binary and run from -16 to 15.875, whereas tenths in the next case,
        // such as 0.1, are rounded.
        case 13: return static_cast<int8_t>(in.byte()) / 8.0;
        case 14: return static_cast<double>(in.byte()) * 0.1;
        default: return in.raw<double>();
    }
}

// Labels that the loaders' texts share, so that observations meet modalities.
const char* const kLabels[] = {"A", "B", "C", "trait\xe9", "t\xe9moin",
                               "0123456789012345678901234567890123456789012345678",     // 49 bytes
                               "01234567890123456789012345678901234567890123456789"};   // 50 bytes

// False stands for a null pointer, true with an empty out for an empty string, so the two stay
// distinct inputs.
bool genText(Input& in, std::string& out) {
    const uint8_t tag = in.byte() % 8;
    out.clear();
    switch (tag) {
        case 0: return false;
        case 1: return true;
        case 2:
        case 3: out = kLabels[in.byte() % 7]; return true;
        case 4: {
            // A very long text: up to 100,000 bytes of one byte value.
            const std::size_t len = 50 + static_cast<std::size_t>(in.byte()) * 390;
            // The length runs from 50 to 50 + 255 * 390 = 99,500. Setting the lowest bit keeps the
            // repeated byte from being 0, which would end the C string at once.
            out.assign(len, static_cast<char>(in.byte() | 1));
            return true;
        }
        case 5: {
            // Bytes that are no UTF-8: lone continuation bytes, an overlong form, 0xFF.
            static const char* const bad[] = {"\xff\xfe\xfd", "\xc3\x28", "\x80\x80\x80", "\xed\xa0\x80",
                                              "\xc0\xaf", "\xf8\x88\x80\x80\x80", "\xe9t\xe9", "\x9c\x81\x8d"};
            out = bad[in.byte() % 8];
            return true;
        }
        case 6: {
            // A pool label with bytes added, to cross the 49-byte cut.
            out = kLabels[in.byte() % 7];
            out.append(in.byte() % 8, 'x');
            return true;
        }
        default: {
            const std::size_t len = in.byte();
            for (std::size_t k = 0; k < len; ++k) {
                const char ch = static_cast<char>(in.byte());
                // A zero byte would cut the text short once it is passed as a C string. A \x00
                // written in a seed therefore arrives as '?' too.
                out.push_back(ch == 0 ? '?' : ch);
            }
            return true;
        }
    }
}

// A series to load. Most shapes are long and cheap to describe: ramps, pseudo-random
// values (with ties when rounded), constants, one non-finite value among finite ones.
bool genSeries(Input& in, std::vector<double>& out) {
    const uint8_t tag = in.byte() % 8;
    out.clear();
    // The modulo keeps the length within 0 ... kMaxLoad, so a length that encodeArg wrote in that
    // range comes back unchanged.
    auto length = [&] { return static_cast<std::size_t>(in.raw<uint16_t>() % (kMaxLoad + 1)); };
    switch (tag) {
        case 0: return false;
        case kSeriesList: {
            const std::size_t len = in.byte();
            for (std::size_t k = 0; k < len; ++k) out.push_back(genDouble(in));
            return true;
        }
        case 2:
        case 3: {
            const std::size_t len = tag == 2 ? length() : in.byte() % 64;
            // The declarators are evaluated left to right, so a is read before b, the order in
            // which encodeArg writes them. Two reads placed as arguments of one function call
            // would have no such fixed order.
            const double a = genDouble(in), b = genDouble(in);
            for (std::size_t k = 0; k < len; ++k) out.push_back(a + b * static_cast<double>(k));
            return true;
        }
        case 4:
        case 5: {
            const std::size_t len = tag == 4 ? length() : in.byte() % 64;
            // Forcing the seed odd makes seeds 4 and 5 give the same series.
            uint32_t x = in.raw<uint32_t>() | 1;
            // The second byte is read only for the small scales: bytes 1 and 24 give 1 + 24 = 25.
            const double scale = static_cast<double>(in.byte() % 4 == 0 ? 1000000 : 1 + in.byte() % 100);
            for (std::size_t k = 0; k < len; ++k) {
                x = x * 1664525u + 1013904223u;
                // The upper 24 bits over 2^24 lie in [0, 1), so the results are whole numbers from
                // 0 to scale - 1: x = 0x80000000 with scale 100 gives 50.
                out.push_back(std::floor(static_cast<double>(x >> 8) / 16777216.0 * scale));
            }
            return true;
        }
        case 6: {
            const std::size_t len = length();
            out.assign(len, genDouble(in));
            return true;
        }
        default: {
            // The + 1 matters because len is the divisor when the position is chosen below.
            const std::size_t len = in.byte() % 64 + 1;
            for (std::size_t k = 0; k < len; ++k) out.push_back(static_cast<double>(k % 7));
            // Since C++17 the right side of an assignment is evaluated first, so the bytes of the
            // value come before the position byte.
            out[in.byte() % len] = genDouble(in);
            return true;
        }
    }
}

}  // namespace

// Decodes in signature order, so the k given to an accessor is the letter's position in the
// signature. All arguments are ready before the export runs, hence sizes drawn from the library
// are those from before this call.
Call::Call(Input& in, const Library& lib, Buffer (&slots)[kSlots], Signature sig) : slots_(slots) {
    for (const char* s = sig; *s != 0; ++s) {
        Arg a;
        a.kind = *s;
        switch (*s) {
            case 'i': a.i = genInt(in, lib); break;
            case 'n': a.i = genLoadSize(in, lib); break;
            case 'd': a.d = genDouble(in); break;
            case 't': a.null = !genText(in, a.text); break;
            case 'v': {
                // The double is read even when the argument is null, which is why encodeArg writes
                // one after a null as well.
                a.null = in.byte() % 8 == 0;
                a.d = genDouble(in);
                break;
            }
            case 'p':
            case 'q': {
                const uint8_t tag = in.byte() % 8;
                a.null = tag == 0;
                // Tags above 0 wrap over the slots, so two arguments of a call may name the same
                // one. A null argument gets -1, and the accessors test null before they index with
                // it.
                a.slot = a.null ? -1 : (tag - 1) % kSlots;
                break;
            }
            case 's': a.null = !genSeries(in, a.values); break;
            // Uses and may alter the argument decoded just before, so a 'c' has to follow its 's'
            // directly. One tag in four draws the count from genInt instead, and it may then be
            // negative, too small or too large.
            case 'c': {
                // Most often the length of the series before it, as a host passes it.
                Arg& series = args_.back();
                const uint8_t tag = in.byte() % 4;
                a.i = tag != 0 ? static_cast<int32_t>(series.values.size()) : genInt(in, lib);
                if (!series.null && a.i > 0 && static_cast<std::size_t>(a.i) > series.values.size()) {
                    // The host's array is as long as the count it passes.
                    if (a.i <= kMaxLoad) {
                        const std::size_t have = series.values.size();
                        // Padding repeats the values held: 3 values and a count of 5 add copies of
                        // entries 0 and 1. An empty series has nothing to repeat and becomes 0, 1,
                        // 2 and so on.
                        series.values.resize(static_cast<std::size_t>(a.i));
                        for (std::size_t k = have; k < series.values.size(); ++k)
                            series.values[k] = have > 0 ? series.values[k % have] : static_cast<double>(k);
                    } else {
                        // The large count is still passed, but with a null pointer, so the library
                        // never gets an array shorter than its count.
                        series.null = true;
                    }
                }
                break;
            }
            // An unknown letter is a mistake in an export table, not in the input, so the run
            // stops at once.
            default: std::abort();
        }
        args_.push_back(std::move(a));
    }
}

// The pointer leads into args_ and is valid only while this Call lives.
const char* Call::text(int k) const {
    const Arg& a = args_[static_cast<std::size_t>(k)];
    return a.null ? nullptr : a.text.c_str();
}

const double* Call::value(int k) const {
    const Arg& a = args_[static_cast<std::size_t>(k)];
    return a.null ? nullptr : &a.d;
}

// An empty vector may give a null data(). The address of a.d is passed in that case, so that an
// empty series does not look like a null one.
const double* Call::series(int k) const {
    const Arg& a = args_[static_cast<std::size_t>(k)];
    return a.null ? nullptr : a.values.data() != nullptr ? a.values.data() : &a.d;
}

// Argument k has to be a 'p' or 'q', since its slot is used. Null comes back for a null argument
// and also for a length above kMaxArray; a negative length, which a generated count can produce,
// counts as 0.
double* Call::doubles(int k, int64_t length) {
    const Arg& a = args_[static_cast<std::size_t>(k)];
    if (a.null || length > kMaxArray) return nullptr;
    const std::size_t len = length < 0 ? 0 : static_cast<std::size_t>(length);
    return lend(slots_[a.slot].doubles, a.slot, len);
}

// The integer half of a slot is separate from its double half: what a call writes here is not seen
// by a later call that borrows the slot as doubles.
int32_t* Call::ints(int k, int64_t length) {
    const Arg& a = args_[static_cast<std::size_t>(k)];
    if (a.null || length > kMaxArray) return nullptr;
    const std::size_t len = length < 0 ? 0 : static_cast<std::size_t>(length);
    return lend(slots_[a.slot].ints, a.slot, len);
}

// Lends a copy of the slot and notes it in lent_ for the destructor. The slot only grows here, so
// writing len entries back fits as long as nothing shortens it during the call. Arguments naming
// the same slot get separate blocks.
template <typename T>
T* Call::lend(std::vector<T>& held, int slot, std::size_t len) {
    // Entries a slot gains when a call asks for more than it holds: small counts
    // 1 ... 7, so that expected and observed counts look like counts. A host that
    // writes its own values into the array does so with the @fill call.
    while (held.size() < len) held.push_back(static_cast<T>(held.size() % 7 + 1));
    // A fresh block of exactly len entries, so that the address sanitizer sees any
    // access past what the host allocated.
    auto* block = static_cast<T*>(std::malloc(std::max<std::size_t>(len, 1) * sizeof(T)));
    // At least one entry is requested because malloc(0) may return null, which would be taken for
    // a failure here.
    if (block == nullptr) std::abort();
    std::copy_n(held.begin(), len, block);
    lent_.push_back({slot, std::is_same_v<T, double>, len, block});
    return block;
}

// Replaces both halves of the slot, so its length becomes that of the series; a null or empty
// series empties it, and the next loan starts again from 1, 2, 3. It must not be combined with a
// loan of the same slot in one call, as the destructor counts on the length.
void Call::fill(int k, int seriesArg) {
    const Arg& a = args_[static_cast<std::size_t>(k)];
    const Arg& values = args_[static_cast<std::size_t>(seriesArg)];
    if (a.null) return;
    Buffer& b = slots_[a.slot];
    b.doubles = values.values;
    b.ints.clear();
    for (double x : values.values) {
        // Saturating, as a host rounding a sheet's cell into an integer would.
        const double c = std::isnan(x) ? 0.0 : std::clamp(x, double{INT32_MIN}, double{INT32_MAX});
        // NaN became 0 above because clamp lets it through and its conversion to int32 is
        // undefined. The cast drops the fraction: -2.7 gives -2.
        b.ints.push_back(static_cast<int32_t>(c));
    }
}

// Runs once the export has returned, and so makes the results of one call the input of the next.
// If two blocks of one type share a slot, the later one in lent_ wins where they overlap.
Call::~Call() {
    for (const Lent& l : lent_) {
        if (l.isDouble) {
            std::copy_n(static_cast<double*>(l.block), l.length, slots_[l.slot].doubles.begin());
        } else {
            std::copy_n(static_cast<int32_t*>(l.block), l.length, slots_[l.slot].ints.begin());
        }
        std::free(l.block);
    }
}

namespace {
// A function-local static exists from its first use, whichever source's Family objects are
// constructed first during static initialisation.
std::vector<Export>& registry() {
    static std::vector<Export> exports;
    return exports;
}
}  // namespace

Family::Family(std::initializer_list<Export> exports) {
    registry().insert(registry().end(), exports.begin(), exports.end());
}

// The table is fixed at the first call, so a Family constructed later would not be in it.
const Library& library() {
    static const Library lib = [] {
        Library l{hooks, registry()};
        // The host writing its own values into one of its arrays: doubles, and the same
        // values saturated to int32 for the integer arrays.
        l.exports.push_back({"@fill", "ps", [](Call& c) { c.fill(0, 1); }});
        // Sorting makes selectors independent of the order in which Family objects registered.
        // Adding or renaming an export shifts the selectors of the names after it, and stored
        // inputs then decode to other calls.
        std::sort(l.exports.begin(), l.exports.end(),
                  [](const Export& a, const Export& b) { return std::strcmp(a.name, b.name) < 0; });
        return l;
    }();
    return lib;
}

namespace {
// Both run and encode ask here, so they agree on the width. Going from 256 to 257 exports changes
// the format of every input.
std::size_t selectorBytes(const Library& lib) { return lib.exports.size() <= 256 ? 1 : 2; }
}  // namespace

// The slots live as long as one program, so arrays carry over between its calls but not to the
// next input.
void run(const Library& lib, const uint8_t* data, std::size_t size, const std::function<void(const Export&)>& trace) {
    lib.hooks.reset();
    if (lib.exports.empty()) return;
    Input in(data, size);
    Buffer slots[kSlots];
    const bool wide = selectorBytes(lib) == 2;
    while (!in.empty()) {
        const std::size_t selector = wide ? in.raw<uint16_t>() : in.byte();
        const Export& e = lib.exports[selector % lib.exports.size()];
        if (trace) trace(e);
        // Destroyed at the end of each turn, so the write-back is done before the next Call
        // borrows a slot.
        Call call(in, lib, slots, e.signature);
        e.invoke(call);
    }
    lib.hooks.newAnalysis();
}

// ---- encoder of the text seeds -------------------------------------------------

namespace {

// The inverse of Input::raw: both copy the bytes as they lie in memory, so seeds follow the byte
// order of the machine that encodes them.
template <typename T>
void put(std::vector<uint8_t>& out, T v) {
    unsigned char bytes[sizeof(T)];
    std::memcpy(bytes, &v, sizeof v);
    out.insert(out.end(), bytes, bytes + sizeof v);
}

// The whole token has to be a number, so "12x" fails. The range is tested in the wider type before
// narrowing, and v keeps its value on failure.
bool parseInt(const std::string& tok, int32_t& v) {
    if (tok == "INT32_MIN") v = INT32_MIN;
    else if (tok == "INT32_MAX") v = INT32_MAX;
    else {
        char* end = nullptr;
        const long long x = std::strtoll(tok.c_str(), &end, 10);
        if (end == tok.c_str() || *end != 0 || x < INT32_MIN || x > INT32_MAX) return false;
        v = static_cast<int32_t>(x);
    }
    return true;
}

// Takes what strtod takes, "nan" and "inf" included, but may overwrite v even when it returns
// false.
bool parseDouble(const std::string& tok, double& v) {
    char* end = nullptr;
    v = std::strtod(tok.c_str(), &end);
    return end != tok.c_str() && *end == 0;
}

void putInt(std::vector<uint8_t>& out, int32_t v) {
    out.push_back(kIntLiteral);
    put(out, v);
}
void putDouble(std::vector<uint8_t>& out, double v) {
    out.push_back(kDoubleLiteral);
    put(out, v);
}

// Tokens are separated by blanks; a text is written in double quotes with \xNN for
// any byte, a series as [v, v, ...] without blanks, or as ramp:N:a:b, noise:N:seed:scale
// (scale 1 ... 100; values floor(u * scale), u uniform in [0, 1)), const:N:v.
std::vector<std::string> tokens(const std::string& line) {
    std::vector<std::string> out;
    std::size_t k = 0;
    while (k < line.size()) {
        if (line[k] == ' ' || line[k] == '\t') {
            ++k;
            continue;
        }
        std::size_t end = k;
        if (line[k] == '"') {
            end = k + 1;
            while (end < line.size() && line[end] != '"') end += line[end] == '\\' ? 2 : 1;
            // Steps past the closing quote. Without one, end lies beyond the line; substr clamps
            // the length and the loop stops.
            ++end;
        } else {
            while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
        }
        out.push_back(line.substr(k, end - k));
        k = end;
    }
    return out;
}

// A trailing empty part is dropped and an empty string gives no parts, so "[]" encodes a series of
// length 0.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    std::stringstream ss(s);
    std::string part;
    while (std::getline(ss, part, sep)) parts.push_back(part);
    return parts;
}

// Writes the literal form of one argument. On false, out may already hold part of it.
bool encodeArg(char kind, const std::string& tok, std::vector<uint8_t>& out, std::size_t& seriesLength) {
    int32_t iv = 0;
    double dv = 0;
    switch (kind) {
        case 'i':
        case 'n':
            if (!parseInt(tok, iv)) return false;
            putInt(out, iv);
            return true;
        case 'd':
            if (!parseDouble(tok, dv)) return false;
            putDouble(out, dv);
            return true;
        case 'v':
            if (tok == "null") {
                out.push_back(0);
                putDouble(out, 0);
                return true;
            }
            if (!parseDouble(tok, dv)) return false;
            out.push_back(1);
            putDouble(out, dv);
            return true;
        case 'p':
        case 'q':
            if (tok == "null") {
                out.push_back(0);
                return true;
            }
            if (tok.size() != 4 || tok.compare(0, 3, "buf") != 0 || tok[3] < '0' || tok[3] >= '0' + kSlots)
                return false;
            // Slot digit 0 becomes tag 1, from which the constructor takes 1 off again; tag 0 is
            // kept for null.
            out.push_back(static_cast<uint8_t>(1 + (tok[3] - '0')));
            return true;
        case 't': {
            if (tok == "null") {
                out.push_back(0);
                return true;
            }
            if (tok.size() < 2 || tok.front() != '"' || tok.back() != '"') return false;
            std::string bytes;
            for (std::size_t k = 1; k + 1 < tok.size(); ++k) {
                if (tok[k] == '\\' && k + 3 < tok.size() && tok[k + 1] == 'x') {
                    // Reads the two hex digits: \xe9 becomes the single byte 0xE9. Adding 3 to k,
                    // plus the loop's own step, skips all four characters.
                    bytes.push_back(static_cast<char>(std::strtol(tok.substr(k + 2, 2).c_str(), nullptr, 16)));
                    k += 3;
                } else {
                    bytes.push_back(tok[k]);
                }
            }
            // The length has to fit the single byte that genText reads.
            if (bytes.size() > 255) return false;
            out.push_back(kTextLiteral);
            out.push_back(static_cast<uint8_t>(bytes.size()));
            out.insert(out.end(), bytes.begin(), bytes.end());
            return true;
        }
        case 's': {
            if (tok == "null") {
                out.push_back(0);
                seriesLength = 0;
                return true;
            }
            if (tok.front() == '[' && tok.back() == ']') {
                const auto parts = split(tok.substr(1, tok.size() - 2), ',');
                if (parts.size() > 255) return false;
                out.push_back(kSeriesList);
                out.push_back(static_cast<uint8_t>(parts.size()));
                for (const auto& p : parts) {
                    if (!parseDouble(p, dv)) return false;
                    putDouble(out, dv);
                }
                seriesLength = parts.size();
                return true;
            }
            const auto parts = split(tok, ':');
            int32_t len = 0;
            // The part count is tested before parts[1] is touched. The upper bound matches the
            // modulo in genSeries, which would otherwise fold a longer length.
            if (parts.size() < 3 || !parseInt(parts[1], len) || len < 0 || len > kMaxLoad) return false;
            seriesLength = static_cast<std::size_t>(len);
            if (parts[0] == "ramp" && parts.size() == 4) {
                double a = 0, b = 0;
                if (!parseDouble(parts[2], a) || !parseDouble(parts[3], b)) return false;
                out.push_back(2);
                put(out, static_cast<uint16_t>(len));
                putDouble(out, a);
                putDouble(out, b);
                return true;
            }
            if (parts[0] == "noise" && parts.size() == 4) {
                int32_t seed = 0, scale = 0;
                if (!parseInt(parts[2], seed) || !parseInt(parts[3], scale) || scale < 1 || scale > 100) return false;
                out.push_back(4);
                put(out, static_cast<uint16_t>(len));
                put(out, static_cast<uint32_t>(seed));
                out.push_back(1);  // not the 1,000,000 scale
                // The decoder adds the 1 back: scale 25 is written as 24.
                out.push_back(static_cast<uint8_t>(scale - 1));
                return true;
            }
            if (parts[0] == "const" && parts.size() == 3) {
                if (!parseDouble(parts[2], dv)) return false;
                out.push_back(6);
                put(out, static_cast<uint16_t>(len));
                putDouble(out, dv);
                return true;
            }
            return false;
        }
        case 'c':
            if (tok == "len") {
                out.push_back(1);
                return true;
            }
            if (!parseInt(tok, iv)) return false;
            // Tag 0 sends the decoder to genInt, which then reads the literal that follows.
            out.push_back(0);
            putInt(out, iv);
            (void)seriesLength;
            return true;
        default: return false;
    }
}

}  // namespace

// Encodes one call per line, appending to out without clearing it. It stops at the first bad line,
// when out holds the calls before it and perhaps part of that one, so a caller uses out only on
// true.
bool encode(const Library& lib, const std::string& text, std::vector<uint8_t>& out, std::string& error) {
    std::stringstream lines(text);
    std::string line;
    int number = 0;
    while (std::getline(lines, line)) {
        ++number;
        const std::size_t hash = line.find('#');
        // A '#' after a quote may belong to a text and is kept, so a line with a quoted text takes
        // no trailing comment.
        if (hash != std::string::npos && line.find('"') > hash) line.erase(hash);
        const auto toks = tokens(line);
        if (toks.empty()) continue;
        const auto it = std::find_if(lib.exports.begin(), lib.exports.end(),
                                     [&](const Export& e) { return toks[0] == e.name; });
        if (it == lib.exports.end()) {
            error = "line " + std::to_string(number) + ": no export " + toks[0];
            return false;
        }
        const std::size_t arity = std::strlen(it->signature);
        if (toks.size() != arity + 1) {
            error = "line " + std::to_string(number) + ": " + toks[0] + " takes " + std::to_string(arity) +
                    " arguments (" + it->signature + ")";
            return false;
        }
        // The position in the sorted table is the selector, so the bytes are meaningful only for
        // this set of exports.
        const auto selector = static_cast<std::size_t>(it - lib.exports.begin());
        if (selectorBytes(lib) == 2) put(out, static_cast<uint16_t>(selector));
        else out.push_back(static_cast<uint8_t>(selector));
        std::size_t seriesLength = 0;
        for (std::size_t k = 0; k < arity; ++k) {
            if (!encodeArg(it->signature[k], toks[k + 1], out, seriesLength)) {
                error = "line " + std::to_string(number) + ": argument " + std::to_string(k + 1) + " of " + toks[0] +
                        " (" + it->signature[k] + "): cannot read " + toks[k + 1];
                return false;
            }
        }
    }
    return true;
}

}  // namespace fuzz
