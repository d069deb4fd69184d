/*
 * Turns the object lists of content into plain objects by unrolling "repeat", "each", "include"
 * and "use" and filling in each ${...}. expandItem picks the branch; a branch opens a Scope for
 * its variables and calls expandItem again on what it wraps, until none of these keys is left and
 * expandPlain produces the object. Finished objects are appended to the caller's list in order.
 * Text is resolved by substituteText, which asks lookUp for names and calculate for formulas.
 */
#include "engine/scene/expansion.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/text.h"
#include "engine/scene/arithmetic.h"
#include "engine/scene/library.h"

namespace engine {
namespace {

/// Limits that stop content which uses itself, or multiplies without end.
constexpr int kDeepest = 100;
constexpr int kMostItems = 200'000;

/// The variables of one repeat, row or macro, inside those of the enclosing ones.
struct Scope {
    // Points to a scope in a calling function, so a Scope must not outlive the call that made it.
    const Scope* outer = nullptr;
    Value::Map variables;
    // Follows from `outer`, which therefore has to be declared first.
    int depth = outer ? outer->depth + 1 : 0;
};

// A map is a sequence of pairs in the order written, so this searches from the front and finds the
// first of equal keys.
auto findEntry(auto& map, std::string_view key) {
    return std::ranges::find(map, key, &Value::Map::value_type::first);
}

Value without(const Value& map, std::initializer_list<std::string_view> keys) {
    Value::Map rest = map.asMap();
    std::erase_if(rest, [&](const auto& entry) { return std::ranges::count(keys, entry.first) > 0; });
    return Value(std::move(rest)).placedLike(map);
}

std::string numberText(double number) {
    // Ten digits hide rounding errors, so 0.1 + 0.2 gives "0.3", and whole numbers have no decimal
    // point.
    return fmt::format("{:.10g}", number + 0.0);  // the sum turns -0 into 0
}

Value overlayChildren(const Value& base, const Value& over);

/// Maps merge key by key and `children` by name; anything else is replaced.
Value overlay(const Value& base, const Value& over) {
    // With {a: 1, b: 2} below and {b: 5} on top the result is {a: 1, b: 5}. A list on top replaces
    // the one below entirely, except under "children".
    if (!base.isMap() || !over.isMap()) return over;
    Value::Map merged = base.asMap();
    for (const auto& [key, value] : over.asMap()) {
        const auto entry = findEntry(merged, key);
        if (entry == merged.end()) {
            merged.emplace_back(key, value);
        } else {
            entry->second =
                key == "children" ? overlayChildren(entry->second, value) : overlay(entry->second, value);
        }
    }
    return Value(std::move(merged)).placedLike(over);
}

Value overlayChildren(const Value& base, const Value& over) {
    Value::List merged = base.asList();
    // Only the children of the base can be matched. Two added children of the same name therefore
    // both stay, instead of the second merging into the first.
    const auto baseCount = std::ssize(merged);
    for (const Value& child : over.asList()) {
        const auto sameName = [&](const Value& other) {
            return other.at("name").asText() == child.at("name").asText();
        };
        // Worked out anew each time, because push_back may move the list.
        const auto baseEnd = merged.begin() + baseCount;
        if (const auto match = std::find_if(merged.begin(), baseEnd, sameName); match != baseEnd) {
            *match = overlay(*match, child);
        } else {
            merged.push_back(child);
        }
    }
    return Value(std::move(merged)).placedLike(over);
}

class Expander {
public:
    explicit Expander(Library& library) : library_(library) {}

    Value::List expandList(const Value& items, const Scope& scope) {
        Value::List objects;
        // The list itself may be a variable.
        const Value list = items.isText() ? substitute(items, scope) : items;
        for (const Value& item : list.asList()) expandItem(item, scope, objects);
        return objects;
    }

    Value substitute(const Value& value, const Scope& scope) {
        if (value.isText()) return substituteText(value, scope);
        if (value.isList()) {
            Value::List list;
            for (const Value& item : value.asList()) list.push_back(substitute(item, scope));
            return Value(std::move(list)).placedLike(value);
        }
        if (!value.isMap()) return value;
        Value::Map map;
        for (const auto& [key, item] : value.asMap()) {
            // Keys may contain ${...} as well; they take the place of their item, so that a fault
            // can be located.
            map.emplace_back(substituteText(Value(key).placedLike(item), scope).asText(),
                             substitute(item, scope));
        }
        return Value(std::move(map)).placedLike(value);
    }

private:
    void expandItem(const Value& item, const Scope& scope, Value::List& objects) {
        // Each repeat, row, include and macro adds one to the depth, so a macro that uses itself
        // ends here instead of overflowing the stack.
        if (scope.depth > kDeepest) item.fail("nested too deeply; does a macro or file use itself?");
        // Counts the wrapping items too, not just finished objects, so loops that produce nothing
        // are also bounded.
        if (++items_ > kMostItems) item.fail("too many objects");
        // The key is removed before the item is expanded again, or this branch would be taken
        // forever. As "repeat" and "each" are tested before "include" and "use", their variables
        // are available to the "with" of the same item.
        if (const Value* range = item.find("repeat"))
            return repeat(*range, without(item, {"repeat"}), scope, objects);
        if (const Value* rows = item.find("each"))
            return forEachRow(*rows, without(item, {"each"}), scope, objects);
        if (const Value* path = item.find("include")) return include(*path, item, scope, objects);
        if (const Value* macro = item.find("use")) return use(*macro, item, scope, objects);
        objects.push_back(expandPlain(item, scope));
    }

    Value expandPlain(const Value& item, const Scope& scope) {
        Value::Map map;
        for (const auto& [key, value] : item.asMap()) {
            // Children are items in their own right and may repeat or use macros; they share this
            // scope, so plain nesting adds no depth.
            map.emplace_back(key, key == "children" ? Value(expandList(value, scope)).placedLike(value)
                                                    : substitute(value, scope));
        }
        return Value(std::move(map)).placedLike(item);
    }

    void repeat(const Value& range, const Value& item, const Scope& scope, Value::List& objects) {
        // Substituted first, so that the ends may be variables or formulas.
        const Value counter = substitute(range, scope);
        if (counter.asMap().size() != 1 || counter.asMap()[0].second.asList().size() != 2) {
            range.fail("expected a range such as {i: [1, 25]}");
        }
        const auto& [name, ends] = counter.asMap()[0];
        // Both ends are included: [1, 3] runs three times and [3, 1] not at all. Counting in
        // double lets the counter pass the largest int without overflow.
        for (double i = ends.asList()[0].asInt(); i <= ends.asList()[1].asInt(); ++i) {
            expandItem(item, {&scope, {{name, numberText(i)}}}, objects);
        }
    }

    void forEachRow(const Value& rows, const Value& item, const Scope& scope, Value::List& objects) {
        int index = 0;
        const Value table = substitute(rows, scope);
        for (const Value& row : table.asList()) {
            // A row that is a map offers its keys as variables; any other row is called "item".
            Scope inner{&scope, row.isMap() ? row.asMap() : Value::Map{{"item", row}}};
            // Counts from 0. It is added last, so an "index" of the row's own is found first and
            // wins.
            inner.variables.emplace_back("index", numberText(index++));
            expandItem(item, inner, objects);
        }
    }

    void include(const Value& path, const Value& item, const Scope& scope, Value::List& objects) {
        if (!without(item, {"include", "with"}).asMap().empty()) item.fail("an include takes only \"with\"");
        const Value* document = nullptr;
        const std::string file = substitute(path, scope).asText();
        try {
            document = &library_.document(file);
        } catch (const ContentError& error) {
            // Reported again at the include, so that the message leads to the content that named
            // the file.
            path.fail(error.what());
        }
        // Has to come before the objects are expanded, since they may use what the file defines.
        library_.define(*document);
        const Scope inner = argumentsOf(item, scope);
        for (const Value& included : document->at("objects").asList()) expandItem(included, inner, objects);
    }

    void use(const Value& name, const Value& item, const Scope& scope, Value::List& objects) {
        const std::string macroName = substitute(name, scope).asText();
        const Value* macro = library_.findMacro(macroName);
        if (!macro) name.fail("unknown macro \"" + macroName + '"');

        Scope inner = argumentsOf(item, scope);
        if (const Value* defaults = macro->find("defaults")) {
            for (const auto& [key, value] : defaults->asMap()) {
                if (findEntry(inner.variables, key) == inner.variables.end()) {
                    // Evaluated in the inner scope in the order written, so a default can build on
                    // arguments and earlier defaults: with the defaults {w: 2, d: "${w}"} and the
                    // argument w = 3, d is 3.
                    inner.variables.emplace_back(key, substitute(value, inner));
                }
            }
        }
        Value::List made;
        expandItem(without(*macro, {"defaults"}), inner, made);
        // The item's other keys are expanded in the caller's scope and cannot see the macro's
        // variables. They are laid over each object that the macro made, which can be several if
        // its body repeats.
        const Value own = expandPlain(without(item, {"use", "with"}), scope);
        for (const Value& object : made) objects.push_back(overlay(object, own));
    }

    Scope argumentsOf(const Value& item, const Scope& scope) {
        const Value* with = item.find("with");
        return {&scope, with ? substitute(*with, scope).asMap() : Value::Map()};
    }

    Value substituteText(const Value& value, const Scope& scope) {
        const std::string& text = value.asText();
        std::string result;
        std::size_t done = 0;
        for (std::size_t open; (open = text.find("${", done)) != std::string::npos;) {
            const std::size_t close = text.find('}', open);
            if (close == std::string::npos) value.fail("a ${ is not closed");
            Value part =
                evaluate(trimmed(std::string_view(text).substr(open + 2, close - open - 2)), value, scope);
            // A text that is nothing but one ${...} becomes the value itself, so a variable can
            // supply a whole list or map. In a mixture such as "wheel${i}" the part must be text.
            if (open == 0 && close + 1 == text.size()) return part;
            result += text.substr(done, open - done) + part.asText();
            done = close + 1;
        }
        // `done` is still 0 only if there was no ${...}, and the value is then returned as it was.
        return done == 0 ? value : Value(result + text.substr(done)).placedLike(value);
    }

    Value evaluate(std::string_view formula, const Value& place, const Scope& scope) {
        // A lone name may stand for any kind of value, while names inside a formula must be
        // numbers.
        if (isVariableName(formula)) return lookUp(formula, place, scope);
        const auto number = [&](std::string_view name) { return lookUp(name, place, scope).asNumber(); };
        return Value(numberText(calculate(formula, number, place))).placedLike(place);
    }

    Value lookUp(std::string_view name, const Value& place, const Scope& scope) {
        // Goes from the innermost scope outwards, so an inner variable hides an outer one, and
        // both hide settings and the library's variables.
        for (const Scope* level = &scope; level; level = level->outer) {
            const auto entry = findEntry(level->variables, name);
            if (entry != level->variables.end()) return Value(entry->second).placedLike(place);
        }
        // Settings are taken as they stand; values of content may be made of others.
        if (const Value* setting = library_.findSetting(name)) return Value(*setting).placedLike(place);
        const Value* value = library_.findVariable(name);
        if (!value) place.fail("unknown variable \"" + std::string(name) + '"');
        if (scope.depth > kDeepest) place.fail("\"" + std::string(name) + "\" is made of itself");
        // The new scope has no outer one, so the variable means the same wherever it is used. Only
        // the depth is carried on, which is what stops a variable that refers to itself.
        return substitute(*value, {.depth = scope.depth + 1}).placedLike(place);
    }

    Library& library_;
    int items_ = 0;
};

}  // namespace

Value::List expandObjects(const Value& items, Library& library) {
    // A new Expander for each call, so the count of items starts from 0.
    return Expander(library).expandList(items, {});
}

}  // namespace engine
