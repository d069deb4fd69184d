#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

/// A file could not be written; the message names it and the cause.
class FileError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The file's bytes, or nothing if it cannot be read.
std::optional<std::string> readFile(const std::string& path);

/// Replaces the file in one step, readable by its owner only, and makes its folders. The bytes are written
/// beside it and renamed, so a failure or a kill leaves the old file whole. Throws FileError.
void replaceFile(const std::string& path, std::string_view bytes);

/// The baked data: "data" beside the running program, or "../share/coldstart" once it is installed.
std::string bakedDataFolder();

}  // namespace engine
