/*
 * Puts a run's files into the data folder and clears away those of earlier runs. Both `save`
 * methods encode and pass on to `write`, which records the path and touches the disk only if the
 * bytes differ. `finish` compares that record with the old manifest, so it must come after the
 * last write.
 */
#include "bake/toolkit/output.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "bake/toolkit/image.h"
#include "bake/toolkit/model.h"

namespace bake {
namespace {

namespace fs = std::filesystem;

void writeBytes(const fs::path& path, std::string_view bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream file(path, std::ios::binary);
    file << bytes;
    // Closing flushes, so that a full disk shows in the stream's state before the check.
    file.close();
    if (!file) throw std::runtime_error("cannot write " + path.string());
}

}  // namespace

Output::Output(std::string sourceFolder, std::string dataFolder)
    : sourceFolder_(std::move(sourceFolder)), dataFolder_(std::move(dataFolder)) {}

void Output::write(const std::string& path, std::string_view bytes) {
    // Recorded before the comparison, so that an unchanged file counts as written too and `finish`
    // keeps it.
    if (!written_.insert(path).second) throw std::runtime_error(path + " is written twice");
    const fs::path target = fs::path(dataFolder_) / path;
    if (!fs::exists(target) || readBytes(target) != bytes) writeBytes(target, bytes);
}

void Output::save(const std::string& path, const Image& image) {
    write(path, encodePng(image));
}

void Output::save(const std::string& path, const Model& model) {
    write(path, encodeGlb(model, path));
}

void Output::finish(const std::string& manifestPath) const {
    // On a first run there is no manifest, the loop reads no lines and nothing is removed.
    std::ifstream previous(manifestPath);
    for (std::string path; std::getline(previous, path);) {
        if (!path.empty() && !written_.contains(path)) fs::remove(fs::path(dataFolder_) / path);
    }

    std::string manifest;
    for (const std::string& path : written_) manifest += path + '\n';
    // The absolute path has a parent folder to create even if the manifest is given as a bare file
    // name.
    writeBytes(fs::absolute(manifestPath), manifest);
}

std::string readBytes(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) throw std::runtime_error("cannot read " + path);
    std::ostringstream bytes;
    // An empty file sets the fail bit of `bytes`, which does no harm: the result is an empty
    // string.
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> listFiles(const std::string& folder) {
    std::vector<std::string> paths;
    if (!fs::is_directory(folder)) return paths;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(folder));
    }
    // The order in which a folder is walked is unspecified.
    std::ranges::sort(paths);
    return paths;
}

}  // namespace bake
