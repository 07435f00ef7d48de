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

namespace host {
namespace {

// Sizes as a reader of the message counts them: "1 Gio", "64 Mio", "100 octets".
std::string sizeText(std::size_t bytes) {
    if (bytes >= (std::size_t{1} << 30) && bytes % (std::size_t{1} << 30) == 0)
        return std::to_string(bytes >> 30) + " Gio";
    if (bytes >= (std::size_t{1} << 20) && bytes % (std::size_t{1} << 20) == 0)
        return std::to_string(bytes >> 20) + " Mio";
    return std::to_string(bytes) + " octets";
}

[[noreturn]] void fail(const std::string& message, int error) {
    throw std::runtime_error(message + " : " + reasonOf(error));
}

}  // namespace

std::string reasonOf(int error) {
    switch (error) {
        case ENOSPC: return "disque plein";
#ifdef EDQUOT
        case EDQUOT: return "quota du disque atteint";
#endif
        case EPIPE: return "la sortie a été fermée";
        case EACCES:
        case EPERM: return "accès refusé";
        case ENOENT: return "fichier ou dossier introuvable";
        case EISDIR: return "c'est un dossier";
        case EROFS: return "disque en lecture seule";
        case EFBIG: return "fichier trop grand";
        case EIO: return "erreur d'entrée-sortie";
        case EBADF: return "sortie indisponible";
        default: return "erreur système " + std::to_string(error);
    }
}

std::string fileBytes(const std::string& path, std::size_t limit) {
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec))
        throw std::runtime_error(path + " est un dossier, pas un fichier CSV");
    errno = 0;
    std::FILE* file = std::fopen(path.c_str(), "rb");
    if (file == nullptr) fail("impossible de lire " + path, errno);
    std::string bytes;
    // A regular file's size sizes the buffer once; a device or a pipe grows it chunk by chunk.
    const std::uintmax_t size = std::filesystem::is_regular_file(path, ec) ? std::filesystem::file_size(path, ec) : 0;
    if (!ec && size > limit) {
        std::fclose(file);
        throw std::runtime_error(path + " dépasse " + sizeText(limit) + ", la taille la plus grande que ztk lit");
    }
    if (!ec && size > 0) bytes.reserve(static_cast<std::size_t>(size));
    char chunk[1 << 16];
    errno = 0;
    for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) {
        if (n > limit - bytes.size()) {
            std::fclose(file);
            throw std::runtime_error(path + " dépasse " + sizeText(limit) + ", la taille la plus grande que ztk lit");
        }
        bytes.append(chunk, n);
    }
    const int error = std::ferror(file) != 0 ? (errno != 0 ? errno : EIO) : 0;
    std::fclose(file);
    if (error != 0) fail("impossible de lire " + path, error);
    return bytes;
}

void replaceFile(const std::filesystem::path& path, std::string_view text, const std::string& what, bool ownerOnly) {
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
    std::string name = ".";
    name += path.filename().string();
    name += ".XXXXXX";
    std::string temporary = (folder / name).string();
    errno = 0;
    const int fd = ::mkstemp(temporary.data());  // a new file of mode 0600 that no one else made
    if (fd < 0) fail("impossible d'écrire " + what + " " + path.string(), errno);
    if (!ownerOnly) {
        const mode_t mask = ::umask(0);
        ::umask(mask);
        ::fchmod(fd, 0666 & ~mask);
    }
    int error = 0;
    for (std::size_t done = 0; done < text.size() && error == 0;) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n > 0)
            done += static_cast<std::size_t>(n);
        else if (n < 0 && errno != EINTR)
            error = errno;
    }
    if (error == 0 && ::fsync(fd) != 0 && errno != EINVAL) error = errno;
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && std::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        fail("impossible d'écrire " + what + " " + path.string(), error);
    }
}

void writeOut(std::string_view text) {
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size() || std::ferror(stdout) != 0)
        fail("impossible d'écrire la feuille sur la sortie standard", errno != 0 ? errno : EIO);
}

void finishOut() {
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout) != 0)
        fail("impossible d'écrire la feuille sur la sortie standard", errno != 0 ? errno : EIO);
}

}  // namespace host
