#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.h"
#include "engine/scene/assets.h"
#include "engine/scene/ref.h"

namespace engine {

/// Values that content can use as ${name}.
using Variables = std::map<std::string, Value, std::less<>>;

/// Turns content into objects, and holds the templates and macros of one source of files: the game's own
/// data, or an asset package. What it lacks is taken from `fallback`. The format is told in docs/CONTENT.md;
/// every fault throws ContentError.
class Library {
public:
    Library(Scene& scene, std::unique_ptr<FileSource> source, Variables settings,
            Library* fallback = nullptr);
    /// Deletes its templates.
    ~Library();

    Assets& assets() { return assets_; }

    /// Takes in the `templates`, `macros` and `values` of a document and of the files it `import`s. A second
    /// time does nothing.
    void define(const Value& document);
    /// The parsed content file.
    const Value& document(const std::string& path);

    /// The template of that name, built when first asked for, or none.
    Ref<Object> findTemplate(std::string_view name);
    std::vector<std::string> templateNames();

    /// Builds the `objects` of a document outside the scene, ready for Scene::adopt().
    std::vector<Object*> build(const Value& document);

    /// The body of a macro, or nullptr.
    const Value* findMacro(std::string_view name) const;
    /// One of the variables given to the constructor, or nullptr.
    const Value* findSetting(std::string_view name) const;
    /// One of the `values` of content, or nullptr.
    const Value* findVariable(std::string_view name) const;

private:
    struct Template {
        Value description;
        Ref<Object> built;
    };

    void nameTemplates();

    Scene& scene_;
    Library* fallback_;
    Assets assets_;
    Variables settings_;
    Variables variables_;
    std::map<std::string, Value, std::less<>> documents_;
    std::vector<Value> defined_;
    /// Lists of templates that wait to be expanded until every macro they may use is known.
    std::vector<Value> unnamedTemplates_;
    std::map<std::string, Value, std::less<>> macros_;
    std::map<std::string, Template, std::less<>> templates_;
};

}  // namespace engine
