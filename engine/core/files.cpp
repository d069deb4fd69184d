/*
 * Reads whole files, replaces files by way of a temporary one, and finds the baked data.
 * replaceFile() makes the missing folders, writes, flushes and only then renames. The temporary
 * file lies in the target's own folder, since rename() cannot cross file systems.
 */
#include "engine/core/files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Failures are left for the write that follows to report.
void makePrivateFolders(const fs::path& folder) {
    std::error_code ignored;
    // Ends the recursion at the nearest folder that exists, so parents are made before their
    // children.
    if (folder.empty() || folder == folder.root_path() || fs::exists(folder, ignored)) return;
    makePrivateFolders(folder.parent_path());
    ::mkdir(folder.c_str(), S_IRWXU);
}

bool writeAll(int file, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(file, bytes.data(), bytes.size());
        // A write that a signal interrupted is tried again; a partial one leaves the rest for the
        // next round.
        if (written < 0 && errno != EINTR) return false;
        if (written > 0) bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace

std::optional<std::string> readFile(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) return std::nullopt;
    std::string bytes(size, '\0');
    std::ifstream file(path, std::ios::binary);
    // An empty file gives an empty string, not nothing. A file that has shrunk since its size was
    // taken counts as unreadable.
    if (!file.read(bytes.data(), static_cast<std::streamsize>(size))) return std::nullopt;
    return bytes;
}

void replaceFile(const std::string& path, std::string_view bytes) {
    makePrivateFolders(fs::path(path).parent_path());
    std::string beside = path + ".XXXXXX";
    const int file = ::mkostemp(beside.data(), O_CLOEXEC);
    if (file < 0) throw FileError("cannot write " + path + ": " + std::strerror(errno));

    // The flush comes before the rename, or a power cut could leave the new name on bytes that
    // never reached the disk.
    const bool replaced =
        writeAll(file, bytes) && ::fdatasync(file) == 0 && ::rename(beside.c_str(), path.c_str()) == 0;
    // Kept now, because close() and unlink() may overwrite errno.
    const int cause = errno;
    ::close(file);
    if (replaced) return;
    ::unlink(beside.c_str());
    throw FileError("cannot write " + path + ": " + std::strerror(cause));
}

std::string bakedDataFolder() {
    const fs::path programFolder = fs::read_symlink("/proc/self/exe").parent_path();
    const fs::path installed = programFolder.parent_path() / "share/coldstart";
    const fs::path beside = programFolder / "data";
    // For /usr/bin/game the installed folder is /usr/share/coldstart. A "data" folder beside the
    // program wins over it, and is also the answer when neither exists.
    return !fs::is_directory(beside) && fs::is_directory(installed) ? installed : beside;
}

}  // namespace engine
