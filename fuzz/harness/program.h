// The fuzz input read as a program: a sequence of export calls, each an export
// selector followed by its arguments, every argument drawn by a generator that
// favours the edges (0, +-1, the sizes of what is loaded, INT32_MIN, INT32_MAX, NaN,
// infinities, denormals, empty, long and non-UTF-8 texts, null pointers).
//
// Each library lists its exports in a table, one entry per export, spread over one
// file per family (fuzz/<library>/<family>.cpp). An entry names the export, spells
// its arguments as a signature (one letter per argument, see ArgKind) and calls the
// export from the decoded arguments, sizing every caller-owned array exactly as the
// contract makes a host allocate it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace fuzz {

// Loaded series stay small: a host that loads more pays for it, and the fuzzer keeps
// to what a few thousand values show.
inline constexpr int32_t kMaxLoad = 4096;
// A caller-owned array longer than this is never allocated: the call gets a null
// pointer instead (no truthful host could pass a shorter one).
inline constexpr int64_t kMaxArray = int64_t{1} << 21;
inline constexpr int32_t kSheetRows = 1048576;
inline constexpr int kSlots = 4;  // host buffers kept between the calls of one program

// One letter per argument of an export:
//   i  an int32 (index, count, mode, selector)        d  a double
//   n  a size handed to a loader (kept to kMaxLoad, but its edges INT32_MIN,
//      INT32_MAX, 0, -1 and kSheetRows + 1 are kept)
//   t  a NUL-terminated text, or null                  v  a pointer to one double, or null
//   p  a host array of doubles (a buffer slot, or null)
//   q  a host array of int32 (a buffer slot, or null)
//   s  a series of doubles to load, or null            c  the count that goes with
//      the series before it (usually its length, sometimes an edge)
using Signature = const char*;

class Input {
public:
    Input(const uint8_t* data, std::size_t size) : p_(data), left_(size) {}
    bool empty() const { return left_ == 0; }
    uint8_t byte() {
        if (left_ == 0) return 0;
        --left_;
        return *p_++;
    }
    template <typename T>
    T raw();

private:
    const uint8_t* p_;
    std::size_t left_;
};

struct Buffer {
    std::vector<double> doubles;
    std::vector<int32_t> ints;
};

// Sizes of what is loaded, for the integer generators: the library's file lists
// them (series lengths, class counts, modality counts, chain lengths ...).
using SizesOf = std::vector<int32_t> (*)();

class Call;

struct Export {
    const char* name;
    Signature signature;
    void (*invoke)(Call&);
};

// What the library's own file (fuzz/<library>/library.cpp) gives the harness.
struct Hooks {
    const char* name;
    void (*reset)();  // fresh state at the start of every program
    SizesOf sizes;
    // A new analysis run after the program, as a host starts one after whatever came
    // before: it aborts when its results differ, bit for bit, from the same analysis
    // on a fresh state (what earlier calls left must not reach a new analysis).
    void (*newAnalysis)();
};
extern const Hooks hooks;

// The newAnalysis of a library whose analysis answers a list of figures: runs it on
// the state the program left, then (once, after a reset) on a fresh state, and aborts
// unless both lists are equal bit for bit.
template <std::vector<double> (*analysis)(), void (*reset)()>
void figuresAsOnAFreshState() {
    const std::vector<double> after = analysis();
    static const std::vector<double> fresh = [] {
        reset();
        return analysis();
    }();
    if (after.size() != fresh.size() || std::memcmp(after.data(), fresh.data(), after.size() * sizeof(double)) != 0)
        std::abort();
}

struct Library {
    Hooks hooks;
    std::vector<Export> exports;  // sorted by name
};

// The decoded arguments of one call, with the exact-length host arrays it hands out.
class Call {
public:
    Call(Input& in, const Library& lib, Buffer (&slots)[kSlots], Signature sig);
    ~Call();
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

    int32_t i(int k) const { return args_[static_cast<std::size_t>(k)].i; }
    double d(int k) const { return args_[static_cast<std::size_t>(k)].d; }
    const char* text(int k) const;
    const double* value(int k) const;  // 'v'
    // 's' and its 'c': the values handed over (null when the series is, or when the
    // count asks for more than the fuzzer ever loads) and the count.
    const double* series(int k) const;
    // A host array of exactly `length` entries from the buffer slot of argument k
    // (null for a null argument, or when length > kMaxArray; a negative length gives
    // an array of no entry). What the call writes goes back into the slot.
    double* doubles(int k, int64_t length);
    int32_t* ints(int k, int64_t length);
    // The @fill call: the values of series argument s written into the slot of k.
    void fill(int k, int s);

private:
    struct Arg {
        char kind = 0;
        int32_t i = 0;
        double d = 0;
        int slot = -1;  // buffer slot; -1 = null
        bool null = false;
        std::string text;
        std::vector<double> values;
    };
    struct Lent {
        int slot;
        bool isDouble;
        std::size_t length;
        void* block;
    };
    template <typename T>
    T* lend(std::vector<T>& held, int slot, std::size_t len);
    std::vector<Arg> args_;
    Buffer (&slots_)[kSlots];
    std::vector<Lent> lent_;
};

// Runs one program against a library; `trace`, when given, receives the name of
// every export called.
void run(const Library& lib, const uint8_t* data, std::size_t size,
         const std::function<void(const Export&)>& trace = {});

// The library's table, built from its family files.
const Library& library();

// Families add their exports at static initialisation; library() adds the harness's
// own @fill call and sorts them by name, so the selector of an export does not depend
// on the link order. Names that start with @ are no exports of the library.
struct Family {
    Family(std::initializer_list<Export> exports);
};

// Encodes a text program (one call per line: the export's name and its arguments) into
// the bytes run() reads; the seed corpus is kept in that form. Returns false with a
// message on a line it cannot read.
bool encode(const Library& lib, const std::string& text, std::vector<uint8_t>& out, std::string& error);

}  // namespace fuzz
