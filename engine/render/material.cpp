/*
 * Turns a YAML file, or a map written in place, into a Material. load() parses the file and passes
 * it to fromValue(), which fills a default material through read(); read() in turn relies on the
 * list in describe(). The codec at the top handles the named textures, vectors, floats and tags
 * that go with a custom shader.
 */
#include "engine/render/material.h"

#include "engine/render/asset_context.h"

namespace engine {

template <class T>
using Named = std::map<std::string, T, std::less<>>;

/// Reading adds to the entries that are there. A vector may also be written as a colour.
template <class T>
struct Codec<Named<T>> {
    // Goes entry by entry and never clears the map, so names that the content leaves out keep
    // their values, and a name that comes twice keeps the later colour.
    static void read(Named<T>& field, const Value& value, const LoadContext& context) {
        for (const auto& [key, entry] : value.asMap()) {
            if constexpr (std::is_same_v<T, Vec4>) {
                // Only text that begins with '#' is taken as a colour, and its r, g, b and a
                // become x, y, z and w. Everything else goes to the ordinary Vec4 codec.
                if (entry.isText() && entry.asText().starts_with('#')) {
                    const Color color = fromValue<Color>(entry);
                    field[key] = {color.r, color.g, color.b, color.a};
                    continue;
                }
            }
            Codec<T>::read(field[key], entry, context);
        }
    }
    // Entries come out in key order, since the map is sorted. A vector that was read from a colour
    // is written in the Vec4 codec's form.
    static Value write(const Named<T>& field) {
        Value::Map map;
        for (const auto& [key, entry] : field) map.emplace_back(key, Codec<T>::write(entry));
        return map;
    }
};

namespace {

template <class T>
T entryOr(const Named<T>& entries, std::string_view key, T otherwise) {
    // The map's std::less<> lets find() compare a string_view directly, without building a string
    // for each lookup.
    const auto entry = entries.find(key);
    return entry == entries.end() ? otherwise : entry->second;
}

/// Packages hold data only, so the renderer takes no shader from them.
bool isGameFile(const Assets& assets, const std::string& path) {
    // With assets that are not permanent, a path also fails if their own source can supply it,
    // even though the assets as a whole have it.
    return assets.has(path) && (assets.permanent() || !assets.source().read(path));
}

}  // namespace

std::shared_ptr<Material> Material::load(Assets& assets, const std::string& path) {
    return fromValue(Value::fromYaml(assets.read(path), path), AssetContext(assets));
}

std::shared_ptr<Material> Material::fromValue(const Value& map, const LoadContext& context) {
    auto material = std::make_shared<Material>();
    material->read(map, context.assets());
    return material;
}

void Material::read(const Value& map, Assets& assets) {
    Fields(*this).readAll(map, AssetContext(assets));
    // Checked after the fields are read, because `shader` is one of them. An empty path means the
    // standard shader and needs no check.
    if (!shader.empty() && !isGameFile(assets, shader)) map.fail("the game has no shader " + shader);
}

void Material::describe(Fields& fields) {
    fields.add("color", color);
    fields.add("texture", texture);
    fields.add("tiling", tiling);
    fields.add("offset", offset);
    fields.add("clamp", clamp);
    fields.add("detail", detail);
    fields.add("detailSize", detailSize);
    fields.add("lit", lit);
    fields.add("emissive", emissive);
    fields.add("emissiveTexture", emissiveTexture);
    fields.add("backlight", backlight);
    fields.add("specular", specular);
    fields.add("shininess", shininess);
    fields.add("reflectivity", reflectivity);
    fields.add("fog", fog);
    fields.add("blend", blend);
    fields.add("doubleSided", doubleSided);
    fields.add("depthTest", depthTest);
    fields.add("depthBias", depthBias);
    fields.add("order", order);
    fields.add("pointSize", pointSize);
    fields.add("shader", shader);
    fields.add("textures", textures);
    fields.add("vectors", vectors);
    fields.add("floats", floats);
    fields.add("tags", tags);
}

Vec4 Material::vector(std::string_view key) const {
    return entryOr(vectors, key, Vec4(0));
}

float Material::number(std::string_view key) const {
    return entryOr(floats, key, 0.0f);
}

std::string Material::tag(std::string_view key) const {
    return entryOr(tags, key, std::string());
}

}  // namespace engine
