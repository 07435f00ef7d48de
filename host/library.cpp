/*
 * Finds a shared library on disk, loads it and hands out the addresses of its exports. The
 * constructor lists candidate paths, the given folder before those around the running program, and
 * keeps the first one that loads; when none does, the error lists the paths tried. The handle
 * stays open until the destructor, so an address from lookup must not be used after its Library is
 * gone.
 */
#include "messages.h"
#include "library.h"

#include <dlfcn.h>

#include <filesystem>
#include <vector>

namespace host {
namespace {

std::filesystem::path programDir() {
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    return ec ? std::filesystem::current_path() : exe.parent_path();
}

// Build folder of each library, relative to the folder that holds the host.
const char* buildFolderOf(const std::string& name) {
    if (name == "ZTKBase") return "base";
    if (name == "ZTKFra") return "texts";
    if (name == "ZTKMed") return "med";
    if (name == "ZTKDatAn") return "datan";
    return ".";
}

}  // namespace

Library::Library(const std::string& name, const std::string& libdir) : name_(name) {
    const std::string file = "lib" + name + ".so";
    std::vector<std::filesystem::path> candidates;
    if (!libdir.empty()) {
        candidates.push_back(std::filesystem::path(libdir) / file);
        // The given folder may hold the libraries directly or be the root of a build tree, as in
        // base/libZTKBase.so.
        candidates.push_back(std::filesystem::path(libdir) / buildFolderOf(name) / file);
    }
    const auto here = programDir();
    candidates.push_back(here / file);
#ifdef ZTK_LIBDIR_FROM_BINDIR
    // An installed host: the library folder of its prefix, by the run-time name first.
    candidates.push_back(here / ZTK_LIBDIR_FROM_BINDIR / (file + "." ZTK_SOVERSION));
    candidates.push_back(here / ZTK_LIBDIR_FROM_BINDIR / file);
#endif
    candidates.push_back(here / ".." / buildFolderOf(name) / file);
    std::string tried;
    for (const auto& path : candidates) {
        // RTLD_NOW resolves function references at load, so a library with a missing one fails
        // here and the next candidate is tried.
        handle_ = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
        if (handle_ != nullptr) return;
        tried += "\n  " + path.string();
    }
    throw std::runtime_error(say(msg::kCannotLoad, {name, tried}));
}

Library::~Library() {
    if (handle_ != nullptr) dlclose(handle_);
}

void* Library::lookup(const char* exportName) const {
    void* symbol = dlsym(handle_, exportName);
    if (symbol == nullptr) throw std::runtime_error(say(msg::kNoExport, {name_, exportName}));
    return symbol;
}

}  // namespace host
