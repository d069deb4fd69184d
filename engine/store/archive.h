#pragma once

#include <cstddef>
#include <map>
#include <string>
#include <string_view>

namespace engine {

/// The files of a zip archive: their bytes by path.
using ArchiveFiles = std::map<std::string, std::string>;

/// The most that an archive may unpack to.
inline constexpr std::size_t kLargestArchive = 128 << 20;

/// Unpacks into memory and verifies every checksum. Throws ContentError, which starts with `name`.
ArchiveFiles unzip(std::string_view bytes, const std::string& name);

/// The same files always give the same bytes.
std::string zip(const ArchiveFiles& files);

}  // namespace engine
