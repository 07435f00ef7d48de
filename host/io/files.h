// The host's files and standard output: a file read whole within a stated size, a file
// written beside its old version and renamed into place, and the sheet's writes to
// standard output, each checked. Every failure is a data error (std::runtime_error)
// worded in French (messages.h), with the reason the system gave.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace host {

// The most bytes an input file may hold: a sheet of 1,048,576 rows of a dozen numbers
// is far below it, and /dev/zero or a runaway pipe stops there instead of taking every
// byte of memory.
inline constexpr std::size_t kMostInputBytes = std::size_t{1} << 30;

// The bytes of the file, read in bounded chunks. Throws when path is a folder, cannot
// be opened or read, or holds more than limit bytes.
std::string fileBytes(const std::string& path, std::size_t limit = kMostInputBytes);

// Writes text to a new file in path's folder, then renames it over path, so that a
// failed write leaves the old file as it was. failure is the message of a failed write, "{}" standing for the path (a text of
// messages.h); the reason follows it. With owner only, the file is readable by its
// owner alone.
void replaceFile(const std::filesystem::path& path, std::string_view text, const char* failure,
                 bool ownerOnly = false);

// The French reason of an errno value ("disque plein"), for the messages of failed
// reads and writes.
std::string reasonOf(int error);

// Standard output as the sheet writes it: each write checked, the first failure thrown
// at once (a full disk, a closed pipe), so that no cut sheet ends with status 0.
void writeOut(std::string_view text);
// Flushes standard output; throws when a write failed.
void finishOut();

}  // namespace host
