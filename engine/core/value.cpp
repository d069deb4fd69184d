/*
 * Turns YAML into a tree of Values and reads them with checks. YamlReader walks the parsed nodes
 * and stamps each Value with its file and line, leaving scalars as text. The accessors convert
 * that text only when asked, and on a mismatch call fail(), which puts the place before the
 * message. Errors from the YAML library leave fromYaml() as ContentError too, so both kinds of
 * mistake reach the caller as one type.
 */
#include "engine/core/value.h"

#include <yaml-cpp/yaml.h>

#include <cmath>
#include <limits>

#include "engine/core/text.h"

namespace engine {

class YamlReader {
public:
    // All Values of one reading share this single copy of the file name.
    explicit YamlReader(const std::string& file) : file_(std::make_shared<std::string>(file)) {}

    Value read(const YAML::Node& node, int depth = 0) const {
        // An alias can lead back into itself.
        if (depth > kDeepest) throw YAML::Exception(node.Mark(), "nested too deeply");
        // A node of no other kind, such as a key with nothing after it, becomes a null Value.
        Value value = node.IsScalar()     ? Value(node.Scalar())
                      : node.IsSequence() ? readList(node, depth)
                      : node.IsMap()      ? readMap(node, depth)
                                          : Value();
        value.file_ = file_;
        // The library counts lines from 0.
        value.line_ = node.Mark().line + 1;
        return value;
    }

private:
    static constexpr int kDeepest = 100;

    Value readList(const YAML::Node& node, int depth) const {
        Value::List list;
        for (const YAML::Node& item : node) list.push_back(read(item, depth + 1));
        return list;
    }

    Value readMap(const YAML::Node& node, int depth) const {
        Value::Map map;
        for (const auto& entry : node) {
            if (!entry.first.IsScalar())
                throw YAML::Exception(entry.first.Mark(), "a key must be plain text");
            const std::string& key = entry.first.Scalar();
            // Compares the key with each one before it, so a repeated key is an error and does not
            // hide the first.
            for (const auto& earlier : map) {
                if (earlier.first == key)
                    throw YAML::Exception(entry.first.Mark(), '"' + key + "\" is given twice");
            }
            map.emplace_back(key, read(entry.second, depth + 1));
            map.back().second.line_ = entry.first.Mark().line + 1;
        }
        return map;
    }

    std::shared_ptr<const std::string> file_;
};

Value::Value(List list) : kind_(Kind::List), list_(std::make_shared<List>(std::move(list))) {}

Value::Value(Map map) : kind_(Kind::Map), map_(std::make_shared<Map>(std::move(map))) {}

Value Value::fromYaml(const std::string& yaml, const std::string& file) {
    try {
        return YamlReader(file).read(YAML::Load(yaml));
    } catch (const YAML::Exception& error) {
        throw ContentError(file + ":" + std::to_string(error.mark.line + 1) + ": " + error.msg);
    }
}

bool Value::asBool() const {
    if (kind_ == Kind::Bool) return number_ != 0;
    // Only these two spellings count; "yes" and "True" fail. fail() always throws, so the last
    // line sees one of the two.
    if (text_ != "true" && text_ != "false") fail("expected true or false");
    return text_ == "true";
}

int Value::asInt() const {
    const double number = asNumber();
    // Checked before the cast, which is undefined for a double outside the range of int. "3.0"
    // passes as 3 and "2.5" fails; the lowest int is refused as well, its magnitude being one
    // above the maximum.
    if (number != std::floor(number) || std::abs(number) > std::numeric_limits<int>::max()) {
        fail("expected a whole number");
    }
    return static_cast<int>(number);
}

double Value::asNumber() const {
    if (kind_ == Kind::Number) return number_;
    const std::optional<double> number = parseNumber(text_);
    // fail() does not return, so the number is there when it is read below.
    if (!number) fail(isText() ? "expected a number, not \"" + text_ + '"' : "expected a number");
    return *number;
}

const std::string& Value::asText() const {
    if (!isText()) fail("expected text");
    return text_;
}

const Value::List& Value::asList() const {
    // Static, so that the reference outlives the call. A null Value reads as an empty list, and in
    // asMap() as an empty map.
    static const List kEmpty;
    if (isNull()) return kEmpty;
    if (!isList()) fail("expected a list");
    return *list_;
}

const Value::Map& Value::asMap() const {
    static const Map kEmpty;
    if (isNull()) return kEmpty;
    if (!isMap()) fail("expected a map");
    return *map_;
}

// The pointer leads into this Value's own map and is good only while that map exists. A null Value
// has no keys and gives nullptr, while text or a list throws.
const Value* Value::find(std::string_view key) const {
    for (const auto& [name, value] : asMap()) {
        if (name == key) return &value;
    }
    return nullptr;
}

const Value& Value::at(std::string_view key) const {
    const Value* value = find(key);
    if (!value) fail('"' + std::string(key) + "\" is missing");
    return *value;
}

// Gives a Value the file and line of another, so that its errors point there. It moves out of the
// Value it is called on, which must be a temporary or given up with std::move.
Value Value::placedLike(const Value& other) && {
    file_ = other.file_;
    line_ = other.line_;
    return std::move(*this);
}

void Value::fail(std::string_view problem) const {
    // A Value without a file gives the problem alone, with no place before it.
    const std::string place = file_ ? *file_ + ":" + std::to_string(line_) + ": " : "";
    throw ContentError(place + std::string(problem));
}

}  // namespace engine
