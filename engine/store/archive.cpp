/*
 * Packs and unpacks zip archives in memory with libzip. unzip() opens the caller's bytes read-only
 * and copies out entry by entry against a shrinking size budget; zip() writes into an empty memory
 * source and reads the result back once the archive is closed. Sources are reference counted, and
 * openArchive() balances the count so that the source and the archive can each release their own
 * share.
 */
#include "engine/store/archive.h"

#include <fmt/format.h>
#include <zip.h>

#include <memory>
#include <stdexcept>

#include "engine/core/value.h"

namespace engine {
namespace {

// Empty files use up none of the size budget, so their number needs a limit of its own.
constexpr zip_int64_t kMostFiles = 4096;
/// 1 January 1980, the first day that the format knows.
constexpr zip_uint16_t kFixedDate = 1 << 5 | 1;

using Source = std::unique_ptr<zip_source_t, void (*)(zip_source_t*)>;
using Archive = std::unique_ptr<zip_t, void (*)(zip_t*)>;

// The 0 tells libzip not to free the bytes, and it makes no copy, so they must outlive the source.
Source memorySource(std::string_view bytes) {
    return {zip_source_buffer_create(bytes.data(), bytes.size(), 0, nullptr), zip_source_free};
}

/// Empty if the source holds no archive.
Archive openArchive(const Source& source, int flags) {
    Archive archive(zip_open_from_source(source.get(), flags, nullptr), zip_discard);
    // An archive that opens takes over the caller's reference, so a second one is needed for
    // `source` to release. After a failure the caller still holds the first.
    if (archive) zip_source_keep(source.get());
    return archive;
}

/// The checksum is verified by the read that finds the end, so one byte more than `size` is asked for.
bool readEntry(zip_t* archive, zip_uint64_t index, std::size_t size, std::string& bytes) {
    const std::unique_ptr<zip_file_t, int (*)(zip_file_t*)> file(zip_fopen_index(archive, index, 0),
                                                                 zip_fclose);
    bytes.resize(size);
    char beyond = 0;
    // The second read gives 0 only at a verified end. A 1 means that the entry is longer than its
    // directory says, a negative result that the check failed.
    return file && zip_fread(file.get(), bytes.data(), size) == static_cast<zip_int64_t>(size) &&
           zip_fread(file.get(), &beyond, 1) == 0;
}

std::string contentsOf(zip_source_t* source) {
    zip_stat_t status;
    zip_source_stat(source, &status);
    std::string bytes(status.size, '\0');
    zip_source_open(source);
    zip_source_read(source, bytes.data(), bytes.size());
    zip_source_close(source);
    return bytes;
}

}  // namespace

ArchiveFiles unzip(std::string_view bytes, const std::string& name) {
    const auto faulty = [&](std::string_view problem) {
        return ContentError(fmt::format("{}: {}", name, problem));
    };
    const Source source = memorySource(bytes);
    // Empty input is turned away before libzip sees it, with the same error as a malformed
    // archive.
    const Archive archive = bytes.empty() ? Archive(nullptr, zip_discard) : openArchive(source, ZIP_RDONLY);
    if (!archive) throw faulty("not a complete zip archive");
    const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
    if (count > kMostFiles) throw faulty("holds too many files");

    ArchiveFiles files;
    std::size_t room = kLargestArchive;
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t entry;
        if (zip_stat_index(archive.get(), index, 0, &entry) != 0) throw faulty("its directory is damaged");
        // Checked before readEntry() allocates anything, and against what is left, so no sum can
        // overflow: after an entry of 100 MiB, 28 MiB remain and one of 30 MiB is refused.
        if (entry.size > room) throw faulty("unpacks to too much");
        room -= entry.size;
        if (!readEntry(archive.get(), index, entry.size, files[entry.name]))
            throw faulty(fmt::format("file {} of {} is damaged", index + 1, count));
    }
    return files;
}

std::string zip(const ArchiveFiles& files) {
    const Source target = memorySource({});
    Archive archive = openArchive(target, ZIP_TRUNCATE);
    for (const auto& [path, bytes] : files) {
        const zip_int64_t index =
            zip_file_add(archive.get(), path.c_str(), memorySource(bytes).release(), ZIP_FL_ENC_UTF_8);
        if (index < 0) throw std::runtime_error(fmt::format("{}: {}", path, zip_strerror(archive.get())));
        // Otherwise the time of packing would be stored and the bytes would differ from run to
        // run. The map's sorted paths fix the order of the entries.
        zip_file_set_dostime(archive.get(), index, 0, kFixedDate, 0);
    }
    if (zip_close(archive.get()) != 0) throw std::runtime_error(zip_strerror(archive.get()));
    // A successful zip_close() has freed the archive, so the deleter must not run. After a failed
    // one the archive still exists, and the deleter discards it.
    static_cast<void>(archive.release());
    return contentsOf(target.get());
}

}  // namespace engine
