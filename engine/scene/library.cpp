/*
 * Gathers content documents and builds templates and objects from them, detached from the scene.
 * define() stores macros and variables but only queues template lists; these are expanded when a
 * template or the list of names is asked for, and each template is built on its first lookup. Both
 * ways of building add the whole tree with a TreeBuilder before reading any fields, and destroy
 * what they made if the content is faulty. Macros, variables and templates missing here are sought
 * in the fallback, settings are not.
 */
#include "engine/scene/library.h"

#include <algorithm>

#include "engine/scene/expansion.h"
#include "engine/scene/scene.h"
#include "engine/scene/tree_builder.h"

namespace engine {
namespace {

constexpr std::string_view kDocumentKeys[] = {"import", "values", "macros", "templates", "objects"};

template <class Map, class Entry>
void addOnce(Map& map, const std::string& name, Entry entry, const Value& place) {
    if (!map.emplace(name, std::move(entry)).second) place.fail('"' + name + "\" is already defined");
}

const Value* findIn(const Variables& map, std::string_view name) {
    const auto entry = map.find(name);
    return entry == map.end() ? nullptr : &entry->second;
}

}  // namespace

// The scene and the fallback are not owned and must outlive this library; the destructor still
// uses the scene.
Library::Library(Scene& scene, std::unique_ptr<FileSource> source, Variables settings, Library* fallback)
    : scene_(scene),
      fallback_(fallback),
      assets_(std::move(source), fallback ? &fallback->assets_ : nullptr),
      settings_(std::move(settings)) {}

Library::~Library() {
    for (const auto& [name, entry] : templates_) scene_.destroy(entry.built);
}

const Value& Library::document(const std::string& path) {
    if (const Value* known = findIn(documents_, path)) return *known;
    // The right side runs first, so a file that fails to load or parse leaves no empty entry
    // behind.
    return documents_[path] = Value::fromYaml(assets_.read(path), path);
}

void Library::define(const Value& document) {
    // Copies of a value share their map, so its address tells documents apart.
    const auto isThis = [&](const Value& other) { return &other.asMap() == &document.asMap(); };
    if (std::ranges::any_of(defined_, isThis)) return;
    // Noted before the imports are followed, so that files importing each other end: if a imports
    // b and b imports a, the second define(a) returns at once. The stored copy also keeps the map
    // alive, so its address cannot be reused.
    defined_.push_back(document);

    for (const auto& [key, section] : document.asMap()) {
        if (std::ranges::count(kDocumentKeys, key) == 0) section.fail("unknown section \"" + key + '"');
        if (key == "import") {
            for (const Value& path : section.asList()) define(this->document(path.asText()));
        } else if (key == "templates") {
            unnamedTemplates_.push_back(section);
        } else if (key != "objects") {
            // Only "macros" and "values" get this far.
            for (const auto& [name, body] : section.asMap())
                addOnce(key == "macros" ? macros_ : variables_, name, body, body);
        }
    }
}

void Library::nameTemplates() {
    while (!unnamedTemplates_.empty()) {
        // The queue is emptied before the loop, so lists queued during expansion do not disturb it
        // and are taken in the next round.
        for (const Value& list : std::exchange(unnamedTemplates_, {})) {
            for (const Value& description : expandObjects(list, *this)) {
                addOnce(templates_, description.at("name").asText(), Template{description}, description);
            }
        }
    }
}

Ref<Object> Library::findTemplate(std::string_view name) {
    nameTemplates();
    const auto found = templates_.find(name);
    if (found == templates_.end()) {
        return fallback_ ? fallback_->findTemplate(name) : Ref<Object>::from(AnyRef::missing(name));
    }
    Template& entry = found->second;
    if (entry.built) return entry.built;

    // Set first, so that templates can refer to each other.
    entry.built = scene_.createDetached(found->first);
    try {
        TreeBuilder builder(*this);
        builder.addTree(*entry.built, entry.description);
        builder.readFields();
    } catch (const ContentError&) {
        scene_.destroy(entry.built);
        throw;
    }
    return entry.built;
}

// Lists this library's own templates in name order, without the fallback's, and builds none.
std::vector<std::string> Library::templateNames() {
    nameTemplates();
    std::vector<std::string> names;
    for (const auto& [name, entry] : templates_) names.push_back(name);
    return names;
}

std::vector<Object*> Library::build(const Value& document) {
    // Macros and variables, imported ones too, must be known before the objects are expanded.
    define(document);
    std::vector<Object*> roots;
    try {
        TreeBuilder builder(*this);
        for (const Value& description : expandObjects(document.at("objects"), *this)) {
            // Entered in roots before its tree is added, so the handler below also destroys a root
            // whose tree fails halfway.
            roots.push_back(&scene_.createDetached(description.at("name").asText()));
            builder.addTree(*roots.back(), description);
        }
        builder.readFields();
    } catch (const ContentError&) {
        for (Object* root : roots) scene_.destroy(root);
        throw;
    }
    return roots;
}

const Value* Library::findMacro(std::string_view name) const {
    const Value* own = findIn(macros_, name);
    // An entry here hides one of the same name in the fallback.
    return own || !fallback_ ? own : fallback_->findMacro(name);
}

const Value* Library::findSetting(std::string_view name) const {
    return findIn(settings_, name);
}

const Value* Library::findVariable(std::string_view name) const {
    const Value* own = findIn(variables_, name);
    return own || !fallback_ ? own : fallback_->findVariable(name);
}

}  // namespace engine
