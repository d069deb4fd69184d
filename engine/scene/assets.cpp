/*
 * Reads content files from a folder and keeps the assets made from them. Assets asks its own
 * source first and then its fallback, which may have a fallback in turn. The cache is filled only
 * after a load has succeeded, so one that throws is tried again next time.
 */
#include "engine/scene/assets.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/files.h"
#include "engine/core/value.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

/// Paths can come from a downloaded package, so none may lead out of the folder.
bool staysInside(const fs::path& path) {
    // Normalising first exposes hidden climbs: "a/../b" becomes "b" and passes, while "a/../../b"
    // becomes "../b" and is refused.
    const fs::path plain = path.lexically_normal();
    return plain.is_relative() && !plain.empty() && *plain.begin() != "..";
}

class FolderSource final : public FileSource {
public:
    explicit FolderSource(std::string folder) : folder_(std::move(folder)) {}

    std::optional<std::string> read(const std::string& path) const override {
        return staysInside(path) ? readFile(folder_ / path) : std::nullopt;
    }

    std::vector<std::string> list(const std::string& folder) const override {
        std::vector<std::string> paths;
        std::error_code absent;
        // With the error code, a folder that does not exist yields an empty list instead of an
        // exception.
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder_ / folder, absent)) {
            if (entry.is_regular_file()) paths.push_back(entry.path().lexically_relative(folder_));
        }
        // Directory iteration has no specified order.
        std::ranges::sort(paths);
        return paths;
    }

private:
    fs::path folder_;
};

}  // namespace

std::unique_ptr<FileSource> folderSource(std::string folder) {
    return std::make_unique<FolderSource>(std::move(folder));
}

Assets::Assets(std::unique_ptr<FileSource> source, Assets* fallback)
    : source_(std::move(source)), fallback_(fallback) {}

std::string Assets::read(const std::string& path) const {
    if (std::optional<std::string> bytes = source_->read(path)) return std::move(*bytes);
    if (fallback_) return fallback_->read(path);
    throw ContentError(path + ": no such file");
}

std::shared_ptr<Asset> Assets::cached(const void* typeKey, const std::string& path,
                                      const std::function<std::shared_ptr<Asset>(Assets&)>& load) {
    // The type is part of the key, so one file can be loaded as two kinds of asset.
    if (const auto known = cache_.find({typeKey, path}); known != cache_.end()) return known->second;
    // Loaded by the fallback itself, so that everyone who names the file shares one asset.
    // What follows a '#' names something inside the file.
    const bool borrowed = fallback_ && !source_->read(path.substr(0, path.find('#')));
    std::shared_ptr<Asset> asset = borrowed ? fallback_->cached(typeKey, path, load) : load(*this);
    asset->name = path;
    // A borrowed asset is entered here too, so the next request need not ask the source again.
    return cache_[{typeKey, path}] = std::move(asset);
}

}  // namespace engine
