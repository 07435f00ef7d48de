// Run-time binding of a ZTK library by name, as the spreadsheet host does it: the
// library is loaded from a file and every export is looked up by its name.
#pragma once

#include <stdexcept>
#include <string>

#include "ZTKBase.h"
#include "ZTKDatAn.h"
#include "ZTKFra.h"
#include "ZTKMed.h"
#include "ztk_export.h"

namespace host {

class Library {
public:
    // Loads lib<name>.so from libdir, or beside the program: the library folder of an
    // installed prefix (lib<name>.so.<major> first), or the build folders.
    Library(const std::string& name, const std::string& libdir);
    ~Library();
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

private:
    // The only way to an export is ZTK_BIND, which takes its type from the header.
    friend struct ByHeader;
    template <typename Fn>
    Fn bind(const char* exportName) const {
        return reinterpret_cast<Fn>(lookup(exportName));
    }
    void* lookup(const char* exportName) const;
    void* handle_ = nullptr;
    std::string name_;
};

// What ZTK_BIND expands to; nothing else names it (tests/host/compile_checks holds the
// build to that).
struct ByHeader {
    template <typename Fn>
    static Fn bind(const Library& library, const char* exportName) {
        return library.bind<Fn>(exportName);
    }
};

}  // namespace host

// Binds the export NAME of lib by name, with the type that its library's public header
// declares: a call with the wrong arguments, or a name the headers do not declare, does
// not compile. The declaration is only read for its type; the program never links it.
#define ZTK_BIND(lib, NAME) (::host::ByHeader::bind<decltype(&::NAME)>((lib), #NAME))
