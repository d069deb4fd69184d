/*
 * Makes a uniquely named folder in the system's temporary directory and removes it on destruction.
 */
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <filesystem>

#include "engine/core/files.h"

TempFolder::TempFolder() : path_(std::filesystem::temp_directory_path() / "coldstart-XXXXXX") {
    // mkdtemp replaces the X's inside path_ itself, which then holds the real name.
    if (!::mkdtemp(path_.data())) throw engine::FileError("cannot make " + path_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::write(const std::string& name, std::string_view bytes) const {
    const std::string file = path_ + "/" + name;
    engine::replaceFile(file, bytes);
    return file;
}
