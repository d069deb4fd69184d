#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

/// Faulty content. The message is one line that starts with the file and, where known, the line.
class ContentError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// A tree of plain data: what a content file holds, and what a component shows of its fields. A value read
/// from a file knows its place there, and every `as...` call that does not fit throws ContentError with it.
class Value {
public:
    enum class Kind { Null, Bool, Number, Text, List, Map };
    using List = std::vector<Value>;
    /// In the order written.
    using Map = std::vector<std::pair<std::string, Value>>;

    Value() = default;
    Value(bool flag) : kind_(Kind::Bool), number_(flag) {}
    Value(int number) : kind_(Kind::Number), number_(number) {}
    Value(double number) : kind_(Kind::Number), number_(number) {}
    Value(std::string text) : kind_(Kind::Text), text_(std::move(text)) {}
    Value(const char* text) : Value(std::string(text)) {}
    Value(List list);
    Value(Map map);

    /// Parses YAML; `file` is the name that errors give. Every scalar comes out as text.
    static Value fromYaml(const std::string& yaml, const std::string& file);

    Kind kind() const { return kind_; }
    bool isNull() const { return kind_ == Kind::Null; }
    bool isText() const { return kind_ == Kind::Text; }
    bool isList() const { return kind_ == Kind::List; }
    bool isMap() const { return kind_ == Kind::Map; }

    bool asBool() const;
    int asInt() const;
    double asNumber() const;
    float asFloat() const { return static_cast<float>(asNumber()); }
    const std::string& asText() const;
    /// Null counts as empty, here and in asMap().
    const List& asList() const;
    const Map& asMap() const;

    /// The entry of a map, or nullptr.
    const Value* find(std::string_view key) const;
    /// The entry of a map, which must be there.
    const Value& at(std::string_view key) const;

    /// This value, reporting errors at the place of `other`.
    Value placedLike(const Value& other) &&;
    [[noreturn]] void fail(std::string_view problem) const;

private:
    friend class YamlReader;

    Kind kind_ = Kind::Null;
    int line_ = 0;
    double number_ = 0;
    std::string text_;
    std::shared_ptr<const List> list_;
    std::shared_ptr<const Map> map_;
    std::shared_ptr<const std::string> file_;
};

}  // namespace engine
