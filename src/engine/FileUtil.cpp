/*
 * Reads whole files and writes new ones through a temp file, so a target name never shows
 * half-written data. Both writers fill the temp with WriteTemp and then rename it, one over the
 * target, the other onto the first free numbered name. RenameNoReplace reports a taken name
 * through errno, which the numbering loops test to go on or give up. No state is kept between
 * calls.
 */
#include "engine/FileUtil.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace engine {
namespace {
// Reads errno, so it has to run before cleanup such as close or unlink can change it.
std::string ErrnoText(const char* what) {
    return std::string(what) + ": " + std::strerror(errno);
}

bool WriteAll(int fd, std::string_view data) {
    // write may take only part of the data: if 4 of 10 bytes go out, the next turn sends the other
    // 6. Empty data succeeds without a call.
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        // Zero counts as failure too, so the loop cannot spin without progress.
        if (n <= 0) return false;
        data.remove_prefix(std::size_t(n));
    }
    return true;
}

// rename() that never replaces an existing file; false with errno EEXIST when `to` exists.
bool RenameNoReplace(const std::string& from, const std::string& to) {
    if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return true;
    if (errno != EINVAL && errno != ENOSYS) return false;
    // The file system lacks the flag; single-threaded use makes check-then-rename good enough.
    struct stat st {};
    // lstat does not follow links, so a dangling symlink counts as a taken name too.
    if (::lstat(to.c_str(), &st) == 0) {
        // Gives the same error as renameat2, so callers handle both ways alike.
        errno = EEXIST;
        return false;
    }
    return ::rename(from.c_str(), to.c_str()) == 0;
}

// Writes the whole of `data` to `tmp` (created or truncated), synced when asked. A failure leaves a file to
// unlink.
bool WriteTemp(const std::string& tmp, std::string_view data, bool doSync, std::string& why) {
    int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        why = ErrnoText("cannot create temp file");
        return false;
    }
    bool ok = WriteAll(fd, data);
    if (!ok) why = ErrnoText("write failed");
    if (ok && doSync && ::fsync(fd) != 0) {
        why = ErrnoText("fsync failed");
        ok = false;
    }
    // close runs on every path, but its error is reported only if nothing failed earlier, so the
    // first reason is kept.
    if (::close(fd) != 0 && ok) {
        why = ErrnoText("close failed");
        ok = false;
    }
    return ok;
}
}  // namespace

ReadResult ReadFileBounded(const std::string& path, std::size_t maxBytes, std::string& out,
                           std::string& why) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno == ENOENT) return ReadResult::Absent;
        why = ErrnoText("cannot open");
        return ReadResult::Failed;
    }
    struct stat st {};
    // A folder can be opened read-only, so the type is checked here, on the open descriptor.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        why = "not a regular file";
        ::close(fd);
        return ReadResult::Failed;
    }
    if (std::size_t(st.st_size) > maxBytes) {
        why = "file too large";
        ::close(fd);
        return ReadResult::Failed;
    }
    // Up to here `out` is untouched; a failure further down leaves partial content in it.
    out.clear();
    char buf[1 << 16];
    for (;;) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            why = ErrnoText("read failed");
            ::close(fd);
            return ReadResult::Failed;
        }
        if (n == 0) break;
        out.append(buf, std::size_t(n));
        // Exactly maxBytes is accepted: with a limit of 10, ten bytes pass and eleven are refused.
        if (out.size() > maxBytes) {
            why = "file too large";
            ::close(fd);
            return ReadResult::Failed;
        }
    }
    ::close(fd);
    return ReadResult::Ok;
}

bool WriteFileAtomic(const std::string& path, std::string_view data, bool doSync, std::string& why) {
    const std::string tmp = path + ".tmp";
    bool ok = WriteTemp(tmp, data, doSync, why);
    if (ok && ::rename(tmp.c_str(), path.c_str()) != 0) {
        why = ErrnoText("rename failed");
        ok = false;
    }
    if (!ok) {
        ::unlink(tmp.c_str());
        return false;
    }
    // The rename has already happened: false from here on means the new content is in place but
    // may not survive a crash.
    if (doSync) {
        const std::filesystem::path parent = std::filesystem::path(path).parent_path();
        const std::string dir = parent.empty() ? "." : parent.string();
        int dfd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (dfd < 0) {
            why = ErrnoText("cannot open the folder to sync it");
            return false;
        }
        // Some file systems cannot sync a directory; there is nothing more to do there.
        if (::fsync(dfd) != 0 && errno != EINVAL && errno != ENOTSUP) {
            why = ErrnoText("folder fsync failed");
            ::close(dfd);
            return false;
        }
        ::close(dfd);
    }
    return true;
}

std::string WriteFileNumbered(const std::string& base, std::string_view data, bool doSync, std::string& why) {
    const std::string tmp = base + ".tmp";
    if (WriteTemp(tmp, data, doSync, why)) {
        for (int n = 1; n < 1000000; ++n) {
            std::string path = base + "-" + std::to_string(n);
            if (RenameNoReplace(tmp, path)) return path;
            // Only a taken name leads to the next number: with "<base>-1" and "<base>-2" present,
            // the result is "<base>-3".
            if (errno != EEXIST) break;
        }
        why = ErrnoText("rename failed");
    }
    ::unlink(tmp.c_str());
    return {};
}

std::string MoveAside(const std::string& path, std::string& why) {
    for (int n = 1; n < 1000000; ++n) {
        std::string aside = path + ".unreadable-" + std::to_string(n);
        if (RenameNoReplace(path, aside)) return aside;
        if (errno != EEXIST) break;
    }
    why = std::strerror(errno);
    return {};
}

}  // namespace engine
