#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/value.h"
#include "engine/net/event_stream.h"

namespace engine {

/// The keys that lead to a node of the score database.
using DataPath = std::vector<std::string>;

/// Splits at "/". Nothing if it is too deep, or a key is too long, is not UTF-8, or holds a control character
/// or one of . $ # [ ]
std::optional<DataPath> parseDataPath(std::string_view path);
/// As "/a/b", or "/" for the root.
std::string toText(const DataPath& path);

/// The data of the score database, or of one node of it: JSON in which a null or an empty map is no value at
/// all, and a list is a map with the keys 0, 1, 2...
class DataTree {
public:
    /// The hosted service's order: keys that are 32-bit integers first, by value, then the others as text.
    struct PathOrder {
        bool operator()(const DataPath& a, const DataPath& b) const;
    };
    /// Strings, numbers and flags as JSON text, by their path.
    using Leaves = std::map<DataPath, std::string, PathOrder>;

    /// What writing `json` at `path` puts there. Nothing if it is not JSON or has a key that is not allowed.
    static std::optional<Leaves> parse(const DataPath& path, std::string_view json);

    /// Replaces all that is at `path` by `leaves`, which lie at or below it.
    void replace(const DataPath& path, Leaves leaves);
    /// The paths of the leaves that replace() would remove.
    std::vector<DataPath> displacedBy(const DataPath& path, const Leaves& leaves) const;
    /// Carries out a "put" or "patch" event. Returns false, with nothing changed, if it is malformed.
    bool apply(const ServerEvent& event);

    /// "null" if nothing is there.
    std::string json(const DataPath& path = {}) const;
    /// Nested maps. A leaf is text: a string itself, anything else as JSON.
    Value value() const;
    /// The bytes of all paths and leaves.
    std::size_t size() const { return size_; }

private:
    Leaves leaves_;
    std::size_t size_ = 0;
};

/// `text` as a JSON string. Bytes that are not UTF-8 are replaced.
std::string toJsonString(std::string_view text);
/// The text that `json` spells, if it is a string.
std::optional<std::string> fromJsonString(std::string_view json);

}  // namespace engine
