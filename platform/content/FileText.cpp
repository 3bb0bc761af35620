/*
 * Reads a regular file into a string in chunks of up to 65536 bytes, holding it to the byte limit
 * twice: by the size fstat reports, then by the text gathered so far. Once the file is open, each
 * way out closes the descriptor.
 */
#include "platform/content/FileText.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

namespace Engine {

bool ReadFileText(const std::filesystem::path& path, std::size_t maxBytes, std::string& text, std::string& error) {
    // O_NONBLOCK keeps the open from hanging on a FIFO without a writer; the type check below then
    // rejects it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) {
        error = errno == ENOENT || errno == ENOTDIR ? std::string("file not found")
                                                    : "cannot open: " + std::string(std::strerror(errno));
        return false;
    }
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        error = S_ISDIR(info.st_mode) ? "is a folder, not a file" : "not a regular file";
        ::close(fd);
        return false;
    }
    const auto tooLarge = [&](std::uint64_t size) {
        error = "the file is " + std::to_string(size) + " bytes, more than the limit of " + std::to_string(maxBytes);
        ::close(fd);
        return false;
    };
    if (static_cast<std::uint64_t>(info.st_size) > maxBytes) return tooLarge(static_cast<std::uint64_t>(info.st_size));
    // Earlier failures leave the caller's text untouched; a failure from here on leaves it cleared
    // or partly filled.
    text.clear();
    text.reserve(static_cast<std::size_t>(info.st_size));
    char buffer[65536];
    for (;;) {
        const ssize_t got = ::read(fd, buffer, sizeof buffer);
        if (got < 0) {
            // A signal interrupted the read before any data arrived, so it is simply repeated.
            if (errno == EINTR) continue;
            error = "cannot read: " + std::string(std::strerror(errno));
            ::close(fd);
            return false;
        }
        if (got == 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
        if (text.size() > maxBytes) return tooLarge(text.size());  // grew while being read
    }
    ::close(fd);
    return true;
}

}  // namespace Engine
