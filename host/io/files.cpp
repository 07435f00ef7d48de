// Reading and writing of the host's files: bounded chunks in, a temporary file renamed
// into place out, and standard output checked write by write.
#include "io/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <stdexcept>
#include <system_error>

#include "messages.h"

namespace host {
namespace {

// Sizes as a reader of the message counts them: "1 Gio", "64 Mio", "100 octets".
std::string sizeText(std::size_t bytes) {
    // The size is worded in the largest unit that divides it exactly, so the message never rounds:
    // 1 << 30 bytes count as 1 gibibyte, while one and a half times that falls through to 1536
    // mebibytes.
    constexpr std::size_t kGibi = std::size_t{1} << 30, kMebi = std::size_t{1} << 20;
    if (bytes >= kGibi && bytes % kGibi == 0) return say(msg::kGibibytes, {std::to_string(bytes / kGibi)});
    if (bytes >= kMebi && bytes % kMebi == 0) return say(msg::kMebibytes, {std::to_string(bytes / kMebi)});
    return say(msg::kBytes, {std::to_string(bytes)});
}

[[noreturn]] void fail(const std::string& message, int error) {
    throw std::runtime_error(say(msg::kBecause, {message, reasonOf(error)}));
}

[[noreturn]] void tooLarge(const std::string& path, std::size_t limit) {
    throw std::runtime_error(say(msg::kTooLarge, {path, sizeText(limit)}));
}

}  // namespace

std::string reasonOf(int error) {
    switch (error) {
        case ENOSPC: return msg::kDiskFull;
#ifdef EDQUOT
        case EDQUOT: return msg::kQuotaReached;
#endif
        case EPIPE: return msg::kOutputClosed;
        case EACCES:
        case EPERM: return msg::kAccessDenied;
        case ENOENT: return msg::kNotFound;
        case EISDIR: return msg::kIsFolder;
        case EROFS: return msg::kReadOnly;
        case EFBIG: return msg::kFileTooLarge;
        case EIO: return msg::kInputOutputError;
        case EBADF: return msg::kOutputUnavailable;
        default: return say(msg::kSystemError, {std::to_string(error)});
    }
}

std::string fileBytes(const std::string& path, std::size_t limit) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) throw std::runtime_error(say(msg::kIsAFolder, {path}));
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) fail(say(msg::kCannotRead, {path}), errno);
    std::string bytes;
    // A regular file's size sizes the buffer once; a device or a pipe grows it chunk by chunk.
    const std::uintmax_t size = std::filesystem::is_regular_file(path, ec) ? std::filesystem::file_size(path, ec) : 0;
    // On failure file_size returns the largest value, so ec is tested before size is believed.
    // This check only spares a useless read: the loop enforces the limit again, since a pipe has
    // no size and a file may grow meanwhile.
    if (!ec && size > limit) {
        std::fclose(file);
        tooLarge(path, limit);
    }
    if (!ec && size > 0) bytes.reserve(static_cast<std::size_t>(size));
    char chunk[1 << 16];
    errno = 0;
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) {
        // The bytes kept so far never exceed limit, so the subtraction cannot wrap. Exactly limit
        // bytes pass; one more throws.
        if (n > limit - bytes.size()) {
            std::fclose(file);
            tooLarge(path, limit);
        }
        bytes.append(chunk, n);
    }
    // fread returns 0 both at the end of the file and on an error; ferror tells them apart. The
    // code is saved before fclose, which may change errno.
    const int error = std::ferror(file) != 0 ? (errno != 0 ? errno : EIO) : 0;
    std::fclose(file);
    if (error != 0) fail(say(msg::kCannotRead, {path}), error);
    return bytes;
}

void replaceFile(const std::filesystem::path& path, std::string_view text, const char* failure, bool ownerOnly) {
    // The temporary file sits in the destination's folder because rename works only within one
    // file system. A bare file name uses ".".
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::string name = ".";
    name += path.filename().string();
    name += ".XXXXXX";
    std::string temporary = (folder / name).string();
    errno = 0;
    const int fd = ::mkstemp(temporary.data());  // a new file of mode 0600 that no one else made
    if (fd < 0) fail(say(failure, {path.string()}), errno);
    if (!ownerOnly) {
        // The mask can be read only by setting it, so it is put back at once. A mask of 022 turns
        // 0666 into 0644.
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
    int error = 0;
    for (std::size_t done = 0; done < text.size() && error == 0;) {
        // write may take only part of the text: done advances by what was accepted and the loop
        // offers the rest. An interrupted call is retried.
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n > 0)
            done += static_cast<std::size_t>(n);
        else if (n < 0 && errno != EINTR)
            error = errno;
    }
    // The data is synced before the rename makes it visible under the final name. EINVAL, from a
    // file that cannot be synced, is let through. The first error is kept, and rename runs only
    // while there is none.
    if (error == 0 && ::fsync(fd) != 0 && errno != EINVAL) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        fail(say(failure, {path.string()}), error);
    }
}

void writeOut(std::string_view text) {
    errno = 0;
    // stdout may be buffered, so a failure can surface in a later call or in finishOut; the
    // stream's error flag stays set until then.
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::ferror(stdout) != 0)
        fail(msg::kSheetNotWritten, errno != 0 ? errno : EIO);
}

void finishOut() {
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0) fail(msg::kSheetNotWritten, errno != 0 ? errno : EIO);
}

}  // namespace host
