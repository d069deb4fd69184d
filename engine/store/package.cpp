/*
 * Serves templates out of a zip archive through a Library of its own. The constructor unpacks the
 * archive into an ArchiveSource, gives that to the Library together with the engine's library,
 * defines what "package.yaml" holds and asks for each template once.
 */
#include "engine/store/package.h"

#include "engine/engine.h"
#include "engine/scene/library.h"
#include "engine/scene/object.h"
#include "engine/store/archive.h"

namespace engine {
namespace {

class ArchiveSource final : public FileSource {
public:
    explicit ArchiveSource(ArchiveFiles files) : files_(std::move(files)) {}

    std::optional<std::string> read(const std::string& path) const override {
        const auto file = files_.find(path);
        return file == files_.end() ? std::nullopt : std::optional(file->second);
    }

    std::vector<std::string> list(const std::string& folder) const override {
        std::vector<std::string> paths;
        // The added slash keeps "art" from matching "artwork/a.png". Files in deeper folders are
        // listed too, in order of path.
        for (const auto& [path, bytes] : files_)
            if (path.starts_with(folder + "/")) paths.push_back(path);
        return paths;
    }

private:
    ArchiveFiles files_;
};

}  // namespace

Package::Package(Engine& engine, std::string_view archive, const std::string& name) : name_(name) {
    // Stays outside the try block, since errors from unzip() already start with the name and would
    // get it twice.
    auto source = std::make_unique<ArchiveSource>(unzip(archive, name));
    try {
        library_ =
            std::make_unique<Library>(engine.scene(), std::move(source), Variables(), &engine.library());
        library_->define(library_->document("package.yaml"));
        // The results are dropped: asking is what brings a faulty template to light now and not at
        // its first use.
        for (const std::string& templateName : library_->templateNames())
            library_->findTemplate(templateName);
    } catch (const ContentError& error) {
        throw ContentError(name + ": " + error.what());
    }
}

// Defined here because the header only declares Library, and deleting one needs the full type.
Package::~Package() = default;

Ref<Object> Package::findTemplate(std::string_view name) {
    return library_->findTemplate(name);
}

}  // namespace engine
