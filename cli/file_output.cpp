// Writing the tool's files whole or not at all.
#include "cli/file_output.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "engine/storage/stale_temporaries.h"

namespace tessaly::cli {

namespace fs = std::filesystem;

std::optional<fs::path> WriteTemporaryFile(const fs::path& folder, const std::string& name,
                                           const std::string& text, std::string& error) {
    std::string pattern = (folder / ("." + name + ".XXXXXX")).string();
    const int fd = ::mkstemp(pattern.data());
    if (fd < 0) {
        error = "cannot write in " + folder.string() + ": " + std::strerror(errno);
        return std::nullopt;
    }
    const fs::path temporary = pattern;
    // mkstemp makes the file private; the file gets the permissions any new file gets.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    ::fchmod(fd, 0666 & ~mask);
    FILE* file = ::fdopen(fd, "wb");
    if (file == nullptr) {
        error = "cannot write " + temporary.string() + ": " + std::strerror(errno);
        ::close(fd);
        ::unlink(temporary.c_str());
        return std::nullopt;
    }
    // A full disk or a size limit may fail only at the flush or the sync, after every fwrite
    // has been taken into the buffer; each is checked, the close too.
    errno = 0;
    bool ok = std::fwrite(text.data(), 1, text.size(), file) == text.size() &&
              std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
    int reason = errno;
    if (std::fclose(file) != 0 && ok) {
        ok = false;
        reason = errno;
    }
    if (!ok) {
        error = "cannot write " + (folder / name).string() + ": " +
                std::strerror(reason != 0 ? reason : EIO);
        ::unlink(temporary.c_str());
        return std::nullopt;
    }
    return temporary;
}

bool ReplaceFile(const fs::path& target, const std::string& bytes, std::string& error) {
    fs::path folder = target.parent_path();
    if (folder.empty()) folder = ".";
    const std::string name = target.filename().string();
    // A write of this file killed before its rename left its hidden temporary file; this one
    // clears it, and no other.
    RemoveStaleTemporaries(folder.string(), TemporaryNaming::HiddenBesideTarget,
                           [&name](std::string_view of) { return of == name; });
    const std::optional<fs::path> temporary = WriteTemporaryFile(folder, name, bytes, error);
    if (!temporary) return false;
    // rename() replaces the old file in one step: a reader sees the old file or the new one.
    if (std::rename(temporary->c_str(), target.c_str()) != 0) {
        error = "cannot write " + target.string() + ": " + std::strerror(errno);
        ::unlink(temporary->c_str());
        return false;
    }
    return true;
}

}  // namespace tessaly::cli
