/*
 * Stores JSON as a sorted map from paths to leaf texts, and converts between that form, JSON text
 * and Value. Flattener turns parsed JSON into leaves or refuses it, replace() puts leaves into the
 * tree, and json() and value() rebuild the nesting from a range of them. This rests on PathOrder,
 * which keeps the leaves below a node side by side. Maps and nulls have no entry of their own: a
 * node exists only through its leaves.
 */
#include "engine/net/data_tree.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::json;
using Leaves = DataTree::Leaves;

// The limits of the hosted service.
constexpr std::size_t kDeepestPath = 32;
constexpr std::size_t kLongestKey = 768;
/// Every leaf repeats its path, so a short text could otherwise grow into a huge tree.
constexpr std::size_t kLargestWrite = 1 << 20;

// toJsonString() replaces bytes that are not UTF-8, so a key with such bytes comes back changed
// from the round trip and is refused.
bool isAllowedKey(std::string_view key) {
    const auto refused = [](unsigned char c) { return c < ' ' || c == 0x7f; };
    return !key.empty() && key.size() <= kLongestKey &&
           key.find_first_of(".$#[]/") == std::string_view::npos &&
           std::none_of(key.begin(), key.end(), refused) && fromJsonString(toJsonString(key)) == key;
}

// Only the plain spelling of a number counts. "12a" parses as 12 and "007" as 7, but neither
// matches its number written out again, so both stay text, as does "2147483648", which does not
// fit.
std::optional<std::int32_t> integerKey(const std::string& key) {
    std::int32_t number = 0;
    const bool parsed = std::from_chars(key.data(), key.data() + key.size(), number).ec == std::errc();
    return parsed && std::to_string(number) == key ? std::optional(number) : std::nullopt;
}

// Gives "9", "10", "007", "a": numbers by value, then text by its bytes.
bool keyBefore(const std::string& a, const std::string& b) {
    const auto numberA = integerKey(a), numberB = integerKey(b);
    if (numberA && numberB) return *numberA < *numberB;
    return numberA || numberB ? numberA.has_value() : a < b;
}

bool startsWith(const DataPath& path, const DataPath& head) {
    return path.size() >= head.size() && std::equal(head.begin(), head.end(), path.begin());
}

// Each key costs one byte more, for its slash: the leaf 12 at /a/bc counts 2 + 2 + 3 = 7.
std::size_t sizeOf(const DataPath& path, const std::string& leaf) {
    std::size_t size = leaf.size();
    for (const std::string& key : path) size += key.size() + 1;
    return size;
}

/// Turns JSON into leaves, within the limits.
class Flattener {
public:
    // `size_` is not reset here, so the limit holds for all calls on one Flattener together.
    std::optional<Leaves> flatten(DataPath path, const Json& node) {
        path_ = std::move(path);
        leaves_ = {};
        return add(node) ? std::optional(std::move(leaves_)) : std::nullopt;
    }

private:
    bool add(const Json& node) {
        if (node.is_discarded() || path_.size() > kDeepestPath) return false;
        // A null adds no leaf but is no failure, which is how writing null removes a node.
        if (node.is_null()) return true;
        if (node.is_primitive()) {
            size_ += sizeOf(path_, leaves_[path_] = node.dump());
            return size_ <= kLargestWrite;
        }
        // For a list, items() gives the indices as keys: [5,6] at /a becomes 5 at /a/0 and 6 at
        // /a/1.
        for (const auto& child : node.items()) {
            path_.push_back(child.key());
            if (!isAllowedKey(path_.back()) || !add(child.value())) return false;
            path_.pop_back();
        }
        return true;
    }

    DataPath path_;
    Leaves leaves_;
    std::size_t size_ = 0;
};

// Bad text does not throw but gives a discarded value, which callers have to check for.
Json parseJson(std::string_view text) {
    return Json::parse(text, nullptr, false);
}

/// Calls `visit(key, first, last)` for each run of leaves that share their key at `depth`.
template <class Visit>
void forEachChild(Leaves::const_iterator first, Leaves::const_iterator last, std::size_t depth, Visit visit) {
    // Every leaf in the range must have a key at `depth`. Callers first check for a leaf that ends
    // there, and replace() sees to it that no leaf lies above another.
    while (first != last) {
        const std::string& key = first->first[depth];
        const auto end =
            std::find_if(first, last, [&](const auto& leaf) { return leaf.first[depth] != key; });
        visit(key, first, end);
        first = end;
    }
}

std::string jsonOf(Leaves::const_iterator first, Leaves::const_iterator last, std::size_t depth) {
    if (first == last) return "null";
    // Leaves are JSON text already and go in unchanged.
    if (first->first.size() == depth) return first->second;
    std::string text;
    forEachChild(first, last, depth, [&](const std::string& key, auto from, auto to) {
        text += (text.empty() ? "{" : ",") + toJsonString(key) + ":" + jsonOf(from, to, depth + 1);
    });
    return text + "}";
}

Value valueOf(Leaves::const_iterator first, Leaves::const_iterator last, std::size_t depth) {
    if (first == last) return {};
    // Quotes and escapes go only from strings, so the number 12 and the string "12" both come out
    // as the text 12.
    if (first->first.size() == depth) return fromJsonString(first->second).value_or(first->second);
    Value::Map children;
    forEachChild(first, last, depth, [&](const std::string& key, auto from, auto to) {
        children.emplace_back(key, valueOf(from, to, depth + 1));
    });
    return children;
}

/// The leaves at and below `path`.
auto rangeAt(const Leaves& leaves, const DataPath& path) {
    // A path sorts directly before the paths below it, so the range starts with the leaf at `path`
    // itself, if there is one.
    const auto first = leaves.lower_bound(path);
    return std::pair(first, std::find_if(first, leaves.end(),
                                         [&](const auto& leaf) { return !startsWith(leaf.first, path); }));
}

}  // namespace

std::optional<DataPath> parseDataPath(std::string_view path) {
    DataPath keys;
    while (!path.empty()) {
        const std::string_view key = path.substr(0, path.find('/'));
        // The last key has no slash after it, and without the min() this would remove more than is
        // left.
        path.remove_prefix(std::min(key.size() + 1, path.size()));
        // Empty keys are skipped, so "/a//b/" equals "a/b" and "/" is the root. apply() relies on
        // this when it appends "/" and an empty child.
        if (key.empty()) continue;
        if (!isAllowedKey(key) || keys.size() == kDeepestPath) return std::nullopt;
        keys.emplace_back(key);
    }
    return keys;
}

std::string toText(const DataPath& path) {
    std::string text;
    for (const std::string& key : path) text += "/" + key;
    return text.empty() ? "/" : text;
}

bool DataTree::PathOrder::operator()(const DataPath& a, const DataPath& b) const {
    const auto [keyA, keyB] = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
    // If `b` has run out, `a` is equal to it or below it, and so not before it.
    return keyB != b.end() && (keyA == a.end() || keyBefore(*keyA, *keyB));
}

std::optional<Leaves> DataTree::parse(const DataPath& path, std::string_view json) {
    return Flattener().flatten(path, parseJson(json));
}

std::vector<DataPath> DataTree::displacedBy(const DataPath& path, const Leaves& leaves) const {
    std::vector<DataPath> displaced;
    for (auto [leaf, end] = rangeAt(leaves_, path); leaf != end; ++leaf) displaced.push_back(leaf->first);
    // A leaf further up has to become a map.
    for (DataPath above = path; !leaves.empty() && !above.empty();) {
        above.pop_back();
        if (leaves_.contains(above)) displaced.push_back(above);
    }
    return displaced;
}

void DataTree::replace(const DataPath& path, Leaves leaves) {
    for (const DataPath& displaced : displacedBy(path, leaves))
        size_ -= sizeOf(displaced, leaves_.extract(displaced).mapped());
    // merge() moves the entries out of `leaves`, so they are counted first. It would skip paths
    // already taken, but those were removed above.
    for (const auto& [leafPath, leaf] : leaves) size_ += sizeOf(leafPath, leaf);
    leaves_.merge(leaves);
}

bool DataTree::apply(const ServerEvent& event) {
    const Json body = parseJson(event.data);
    if (!body.contains("path") || !body["path"].is_string() || !body.contains("data")) return false;

    // Shared by all children of a patch, so that the size limit covers the event as a whole.
    Flattener flattener;
    std::vector<std::pair<DataPath, Leaves>> writes;
    const auto write = [&](const std::string& child, const Json& data) {
        auto path = parseDataPath(body["path"].get<std::string>() + "/" + child);
        auto leaves = path ? flattener.flatten(*path, data) : std::nullopt;
        if (leaves) writes.emplace_back(std::move(*path), std::move(*leaves));
        return leaves.has_value();
    };
    if (event.name == "put") {
        if (!write("", body["data"])) return false;
    } else {
        if (event.name != "patch" || !body["data"].is_object()) return false;
        // A child key may itself be a path: a patch at /u with {"a/b":1,"c":null} sets /u/a/b and
        // removes /u/c.
        for (const auto& child : body["data"].items())
            if (!write(child.key(), child.value())) return false;
    }
    // Nothing is written until every part has passed, so a bad child leaves the tree as it was.
    for (auto& [path, leaves] : writes) replace(path, std::move(leaves));
    return true;
}

std::string DataTree::json(const DataPath& path) const {
    const auto [first, last] = rangeAt(leaves_, path);
    return jsonOf(first, last, path.size());
}

Value DataTree::value() const {
    return valueOf(leaves_.begin(), leaves_.end(), 0);
}

std::string toJsonString(std::string_view text) {
    // Without the replace handler, dump() throws on bytes that are not UTF-8.
    return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

std::optional<std::string> fromJsonString(std::string_view json) {
    const Json parsed = parseJson(json);
    return parsed.is_string() ? std::optional(parsed.get<std::string>()) : std::nullopt;
}

}  // namespace engine
