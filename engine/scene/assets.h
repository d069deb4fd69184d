#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/component.h"

namespace engine {

/// Base of what is loaded from a file and shared: textures, meshes, sounds and so on. A subclass T has
/// `static std::shared_ptr<T> load(Assets&, const std::string& path)`, which throws ContentError.
struct Asset {
    virtual ~Asset() = default;
    /// The path it was loaded from.
    std::string name;
};

/// Somewhere that content files come from: the baked data folder, or an asset package.
class FileSource {
public:
    virtual ~FileSource() = default;
    virtual std::optional<std::string> read(const std::string& path) const = 0;
    /// The paths of all files in and below `folder`, sorted.
    virtual std::vector<std::string> list(const std::string& folder) const = 0;
};

std::unique_ptr<FileSource> folderSource(std::string folder);

/// Loads each asset of a source once. What the source lacks is taken from `fallback`.
class Assets {
public:
    explicit Assets(std::unique_ptr<FileSource> source, Assets* fallback = nullptr);

    /// The bytes of a file such as "sounds/squeal.wav". Throws ContentError if there is none.
    std::string read(const std::string& path) const;
    bool has(const std::string& path) const {
        return source_->read(path) || (fallback_ && fallback_->has(path));
    }
    const FileSource& source() const { return *source_; }
    /// Whether these are the game's own files, which last as long as the engine, rather than a package's.
    bool permanent() const { return !fallback_; }

    template <class T>
    std::shared_ptr<T> load(const std::string& path) {
        const auto loadFrom = [&path](Assets& owner) { return T::load(owner, path); };
        return std::static_pointer_cast<T>(cached(&kTypeKey<T>, path, loadFrom));
    }

private:
    std::shared_ptr<Asset> cached(const void* typeKey, const std::string& path,
                                  const std::function<std::shared_ptr<Asset>(Assets&)>& load);

    std::unique_ptr<FileSource> source_;
    Assets* fallback_;
    std::map<std::pair<const void*, std::string>, std::shared_ptr<Asset>> cache_;
};

}  // namespace engine
