#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

class Image;
struct Model;

/// Where a recipe puts what it makes. Paths are relative to the data folder. Every failure throws.
class Output {
public:
    Output(std::string sourceFolder, std::string dataFolder);

    void write(const std::string& path, std::string_view bytes);
    /// As PNG.
    void save(const std::string& path, const Image& image);
    /// As glTF binary.
    void save(const std::string& path, const Model& model);

    /// The root of the source tree.
    const std::string& sourceFolder() const { return sourceFolder_; }
    const std::string& dataFolder() const { return dataFolder_; }

    /// Removes the files that the manifest lists and this run did not write, then lists this run's files in
    /// it.
    void finish(const std::string& manifestPath) const;

private:
    std::string sourceFolder_;
    std::string dataFolder_;
    std::set<std::string> written_;
};

/// Each recipe defines this once. It must make the same bytes on every run.
void runRecipe(Output& output);

/// Throws if the file cannot be read.
std::string readBytes(const std::string& path);

/// The files in and below a folder, relative to it and sorted; none if there is no such folder.
std::vector<std::string> listFiles(const std::string& folder);

}  // namespace bake
