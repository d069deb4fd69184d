/*
 * Converts content values to C++ fields and back, and carries out the work of Fields on a
 * component's list of them. The helpers at the top parse and write the plain types; the Codec
 * templates reach them through fromValue() and toValue(). The methods of Fields look up an entry
 * by name or walk the whole list, and pass its untyped address to the Access functions that were
 * made for its type. A value that does not fit fails at its own place in the content.
 */
#include "engine/scene/fields.h"

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

// A single number fills all axes, so 2 reads as (2, 2, 2) for N = 3. A list must have exactly N
// items, which also keeps items[i] in range.
template <int N>
glm::vec<N, float> readVector(const Value& value) {
    if (!value.isList()) return glm::vec<N, float>(value.asFloat());
    const Value::List& items = value.asList();
    if (items.size() != N) value.fail("expected " + std::to_string(N) + " numbers");
    glm::vec<N, float> vector;
    for (int i = 0; i < N; ++i) vector[i] = items[i].asFloat();
    return vector;
}

Color readColor(const Value& value) {
    if (value.isList()) {
        // Three numbers get an alpha of 1. Other lengths go to readVector<4>, which rejects all
        // but four.
        const Vec4 v = value.asList().size() == 3 ? Vec4(readVector<3>(value), 1) : readVector<4>(value);
        return {v.x, v.y, v.z, v.w};
    }
    std::string text = value.isText() ? value.asText() : "";
    // Without alpha the colour is opaque: "#ff8000" becomes "#ff8000ff".
    if (text.size() == 7) text += "ff";
    const char* const end = text.data() + text.size();
    std::uint32_t rgba = 0;
    // The length is tested first, so text[0] and text[1] exist. from_chars stops at the first
    // character that is not a hex digit, so reaching the end proves that all eight were read;
    // eight digits just fit 32 bits.
    if (text.size() != 9 || text[0] != '#' || std::from_chars(&text[1], end, rgba, 16).ptr != end) {
        value.fail("expected a colour such as \"#ff8000\", in quotes");
    }
    return Color::fromBytes(rgba >> 24, rgba >> 16, rgba >> 8, rgba);
}

Curve readCurve(const Value& value) {
    Curve curve;
    for (const Value& point : value.asList()) curve.points.push_back(readVector<2>(point));
    // Equal x values pass: 0, 1, 1 is in order, 0, 2, 1 is not.
    if (!std::ranges::is_sorted(curve.points, {}, [](Vec2 point) { return point.x; })) {
        value.fail("the points of a curve must be in order");
    }
    return curve;
}

template <int N>
Value writeVector(glm::vec<N, float> vector) {
    Value::List items;
    for (int i = 0; i < N; ++i) items.emplace_back(vector[i]);
    return items;
}

}  // namespace

template <PlainField T>
T fromValue(const Value& value) {
    if constexpr (std::is_same_v<T, bool>) {
        return value.asBool();
    } else if constexpr (std::is_same_v<T, int>) {
        return value.asInt();
    } else if constexpr (std::is_floating_point_v<T>) {
        return static_cast<T>(value.asNumber());
    } else if constexpr (std::is_same_v<T, std::string>) {
        return value.asText();
    } else if constexpr (std::is_same_v<T, Quat>) {
        return euler(readVector<3>(value));
    } else if constexpr (std::is_same_v<T, Color>) {
        return readColor(value);
    } else if constexpr (std::is_same_v<T, Curve>) {
        return readCurve(value);
    } else {
        return readVector<T::length()>(value);
    }
}

template <PlainField T>
Value toValue(const T& field) {
    if constexpr (std::is_arithmetic_v<T> || std::is_same_v<T, std::string>) {
        return field;
    } else if constexpr (std::is_same_v<T, Quat>) {
        // Four numbers are written, but reading wants three angles, so a written rotation cannot
        // be read back.
        return writeVector(Vec4(field.x, field.y, field.z, field.w));
    } else if constexpr (std::is_same_v<T, Color>) {
        return writeVector(Vec4(field.r, field.g, field.b, field.a));
    } else if constexpr (std::is_same_v<T, Curve>) {
        return Codec<std::vector<Vec2>>::write(field.points);
    } else {
        return writeVector(field);
    }
}

// The template bodies are visible only here, so a type added to PlainField also needs a line
// below, or its users will not link.
#define INSTANTIATE(T)                     \
    template T fromValue<T>(const Value&); \
    template Value toValue<T>(const T&)
INSTANTIATE(bool);
INSTANTIATE(int);
INSTANTIATE(float);
INSTANTIATE(double);
INSTANTIATE(std::string);
INSTANTIATE(Vec2);
INSTANTIATE(Vec3);
INSTANTIATE(Vec4);
INSTANTIATE(Quat);
INSTANTIATE(Color);
INSTANTIATE(Curve);
#undef INSTANTIATE

// Keeps bare pointers: the described object must stay in place for as long as this Fields is used.
void Fields::addField(const char* name, void* address, const Access& access) {
    fields_.push_back({name, address, &access});
}

bool Fields::has(std::string_view field) const {
    return std::ranges::find(fields_, field, &Field::name) != fields_.end();
}

void Fields::read(std::string_view field, const Value& value, const LoadContext& context) const {
    const auto found = std::ranges::find(fields_, field, &Field::name);
    if (found == fields_.end()) value.fail("unknown field \"" + std::string(field) + '"');
    found->access->read(found->address, value, context);
}

// Fields that the map does not mention keep their values.
void Fields::readAll(const Value& map, const LoadContext& context) const {
    for (const auto& [name, value] : map.asMap()) read(name, value, context);
}

Value Fields::writeAll() const {
    Value::Map map;
    for (const Field& field : fields_) map.emplace_back(field.name, field.access->write(field.address));
    return map;
}

// Pairs fields by position and casts without checking, so describe() must list the same fields in
// the same order for both objects. Copied references still point to the original's targets until
// redirect() runs.
void Fields::copyFrom(const Fields& original) const {
    for (std::size_t i = 0; i < fields_.size(); ++i) {
        fields_[i].access->copy(fields_[i].address, original.fields_[i].address);
    }
}

void Fields::redirect(const CopyMap& copies) const {
    for (const Field& field : fields_) field.access->redirect(field.address, copies);
}

// The pointer leads into operations_, so adding another operation may invalidate it.
const std::function<void()>* Fields::findOperation(std::string_view name) const {
    const auto found = std::ranges::find(operations_, name, &Operation::name);
    return found == operations_.end() ? nullptr : &found->run;
}

std::vector<std::string_view> Fields::operationNames() const {
    std::vector<std::string_view> names;
    for (const Operation& operation : operations_) names.push_back(operation.name);
    return names;
}

}  // namespace engine
