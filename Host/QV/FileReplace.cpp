/*
 * Saves by writing a temporary file and renaming it over the target as the last step that can
 * fail. The first error met is carried in one variable, which skips the later steps and leads to a
 * single cleanup.
 */
#include "QV/FileReplace.h"
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <random>

namespace QV {

namespace {

std::string Reason(int error) {
    switch (error) {
        case ENOSPC: return "the disk is full";
        case EDQUOT: return "the disk quota is used up";
        case EACCES:
        case EPERM: return "no permission to write there";
        case EROFS: return "the disk is read-only";
        case ENOENT: return "the folder does not exist";
        case EISDIR: return "a folder is in the way";
        default: return std::strerror(error);
    }
}

// "/a/b.txt" gives "/a", "/b.txt" gives "/", and a bare "b.txt" gives ".", the working folder.
std::string Folder(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

bool FileReplace::Write(const std::string& path, std::string_view text, std::string& reason) {
    struct stat st {};
    const bool exists = ::stat(path.c_str(), &st) == 0;
    if (exists && S_ISDIR(st.st_mode)) {
        reason = Reason(EISDIR);
        return false;
    }
    std::random_device random;
    // It must lie in the target's folder, because a rename cannot cross file systems. The process
    // id and random number keep concurrent saves apart.
    const std::string temporary = path + ".saving-" + std::to_string(::getpid()) + "-" + std::to_string(random());
    // O_EXCL makes a name already taken fail here instead of overwriting that file.
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0) {
        reason = Reason(errno);
        return false;
    }
    int error = 0;
    // The new file keeps the old one's permissions.
    if (exists && ::fchmod(fd, st.st_mode & 07777) != 0) error = errno;
    std::size_t done = 0;
    while (done < text.size() && error == 0) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A write that takes no bytes counts as a full disk; otherwise the loop would never end.
        if (n <= 0) error = n < 0 ? errno : ENOSPC;
        else done += static_cast<std::size_t>(n);
    }
    // Flushed before the rename, or a crash could leave the new name on incomplete data.
    if (error == 0 && ::fsync(fd) != 0) error = errno;
    // Closed even after an error, which a failing close does not replace.
    if (::close(fd) != 0 && error == 0) error = errno;
    if (error == 0 && ::rename(temporary.c_str(), path.c_str()) != 0) error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        reason = Reason(error);
        return false;
    }
    // The rename itself reaches the disk with the folder.
    const int dir = ::open(Folder(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Failure here is not reported, since the new contents are already in place.
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

}  // namespace QV
