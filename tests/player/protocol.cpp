// The driver's text protocol: a line in, a line of JSON out.

#include <charconv>
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/core/files.h"
#include "engine/core/text.h"
#include "engine/scene/fields.h"
#include "engine/scene/registry.h"
#include "engine/scene/scene.h"
#include "engine/store/store.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/ui.h"
#include "tests/player/driver.h"

namespace {

using namespace engine;
using Json = nlohmann::ordered_json;

/// What follows the command on a line.
class Arguments {
public:
    explicit Arguments(std::string_view line) : rest_(line) {}

    // Skips leading blanks but takes just one blank after the word. From "type  hi" with two
    // blanks it returns "type" and leaves " hi", so text() keeps the second blank. At the end of
    // the line it returns an empty word, which the number readers then have to refuse.
    std::string_view word() {
        rest_.remove_prefix(std::min(rest_.find_first_not_of(' '), rest_.size()));
        const std::string_view first = rest_.substr(0, rest_.find(' '));
        rest_.remove_prefix(std::min(first.size() + 1, rest_.size()));
        return first;
    }

    int wholeNumber() { return needed(parseInt(word()), "a whole number"); }

    Vec2 pixel() {
        const float x = coordinate();
        return {x, coordinate()};
    }

    /// Everything that is left, blanks and all.
    std::string text() {
        if (rest_.empty()) throw std::invalid_argument("expected more on the line");
        return std::string(std::exchange(rest_, {}));
    }

    // Blanks at the end of a line are accepted; anything else is an error.
    void end() const {
        if (!trimmed(rest_).empty()) throw std::invalid_argument("too much on the line");
    }

private:
    // Turns a failed parse into the invalid_argument that answer() reports as an error reply.
    template <class T>
    static T needed(std::optional<T> value, const std::string& what) {
        if (!value) throw std::invalid_argument("expected " + what);
        return *value;
    }

    float coordinate() {
        const double number = needed(parseNumber(word()), "a number");
        // Checked while the number is still a double, before it is narrowed.
        if (std::abs(number) > 1e6) throw std::invalid_argument("that is far off the screen");
        return static_cast<float>(number);
    }

    std::string_view rest_;
};

/// A float as its own shortest decimal, and a whole one without a point.
Json number(double value) {
    // Below 1e15 a double holds whole numbers exactly and they fit into 64 bits, so the cast loses
    // nothing.
    if (value == std::floor(value) && std::abs(value) < 1e15) return static_cast<std::int64_t>(value);
    char digits[32];
    // The float 0.1 widened to double would print as 0.10000000149. Written as the shortest float
    // it is "0.1", and parsing that gives the double that prints as 0.1 again.
    const char* const end = std::to_chars(digits, std::end(digits), static_cast<float>(value)).ptr;
    return parseNumber({digits, end}).value_or(value);
}

Json toJson(const Value& value) {
    switch (value.kind()) {
        case Value::Kind::Bool: return value.asBool();
        case Value::Kind::Number: return number(value.asNumber());
        case Value::Kind::Text: return value.asText();
        case Value::Kind::List: {
            Json list = Json::array();
            for (const Value& item : value.asList()) list.push_back(toJson(item));
            return list;
        }
        case Value::Kind::Map: {
            Json map = Json::object();
            for (const auto& [key, item] : value.asMap()) map[key] = toJson(item);
            return map;
        }
        // Kinds without a case above become null.
        default: return nullptr;
    }
}

void describeWidget(Engine& engine, Object& object, Json& out) {
    if (const auto* text = object.tryGet<Text>()) out["text"] = text->text;
    if (const auto* field = object.tryGet<InputField>()) out["text"] = field->text;
    if (const auto* slider = object.tryGet<Slider>()) out["value"] = number(slider->value());
    if (const auto* dropdown = object.tryGet<Dropdown>()) out["value"] = dropdown->value();
    if (const std::optional<Rect> rect = engine.ui().rectOf(object)) {
        out["rect"] = toJson(toValue(Vec4(rect->x, rect->y, rect->width, rect->height)));
    } else if (object.topmost().tryGet<Canvas>()) {
        out["rect"] = nullptr;
    }
}

Json describeObject(Engine& engine, std::string_view path) {
    const Ref<Object> object = engine.scene().find(path);
    // An unknown path is answered with a bare null, not with an error.
    if (!object) return nullptr;
    Json out{{"name", object->name()},
             {"parent", object->parent() ? Json(object->parent()->name()) : Json()},
             {"position", toJson(toValue(object->position()))},
             {"rotation", toJson(toValue(object->rotation()))},
             {"scale", toJson(toValue(object->localScale()))},
             {"components", Json::object()}};
    for (const auto& component : object->components()) {
        Json fields = toJson(Fields(*component).writeAll());
        // Written after the fields, so the component's own state wins over a field of the same
        // name.
        fields["enabled"] = component->enabled();
        // emplace() keeps an existing key, so of two components of one type the first is shown.
        out["components"].emplace(component->type().name, std::move(fields));
    }
    describeWidget(engine, *object, out);
    return out;
}

Json stats(Engine& engine) {
    return {{"scene", engine.sceneIndex()},
            {"time", engine.clock().sinceSceneLoad()},
            {"objects", engine.scene().objectCount()},
            {"handler_errors", engine.scene().handlerErrors()},
            {"quit", engine.quitRequested()}};
}

// The store is asked for the key as each of the three types, and the caller picks the one that he
// expects. Converting back to double keeps the point in a whole float: 2 is shown as 2.0.
Json stored(const Store& store, const std::string& key) {
    return {{"int", store.getInt(key)},
            {"float", number(store.getFloat(key)).get<double>()},
            {"string", store.getString(key)}};
}

/// Nothing is done unless the whole line is sound.
void act(Driver& driver, std::string_view command, Arguments& arguments) {
    if (command == "down" || command == "move") {
        // The words are taken in the order of the line, and end() comes before the driver is
        // called. "down 1 5 5 x" is therefore refused without a finger touching the screen.
        const int finger = arguments.wholeNumber();
        const Vec2 pixel = arguments.pixel();
        arguments.end();
        command == "down" ? driver.down(finger, pixel) : driver.move(finger, pixel);
    } else if (command == "up") {
        const int finger = arguments.wholeNumber();
        arguments.end();
        driver.up(finger);
    } else if (command == "key") {
        // The two declarations run from left to right, so the first word is the key and the second
        // its state.
        const std::string_view name = arguments.word(), state = arguments.word();
        arguments.end();
        if (state != "down" && state != "up") throw std::invalid_argument("a key goes down or up");
        driver.key(name, state == "down");
    } else if (command == "type") {
        driver.type(arguments.text());
    } else if (command == "shot") {
        driver.shot(arguments.text());
    } else {
        throw std::invalid_argument("unknown command \"" + std::string(command) + '"');
    }
}

Json carryOut(Driver& driver, std::string_view line) {
    Arguments arguments(line);
    const std::string_view command = arguments.word();
    // The path is all the rest of the line, because names may hold blanks, as in
    // "missiontutucu/Button 3".
    if (command == "get") return describeObject(driver.engine(), arguments.text());
    if (command == "store") return stored(driver.engine().store(), arguments.text());
    if (command == "frames" || command == "stats") {
        // "stats" is handled as "frames 0": no time passes, and both give the same reply.
        const int count = command == "frames" ? arguments.wholeNumber() : 0;
        arguments.end();
        if (count < 0) throw std::invalid_argument("time does not run backward");
        driver.frames(count);
        return stats(driver.engine());
    }
    // Whatever is not a query goes to act(), which also refuses unknown commands; success is
    // answered with an empty object.
    act(driver, command, arguments);
    return Json::object();
}

}  // namespace

std::string answer(Driver& driver, std::string_view line) {
    // Lets lines that end in a carriage return and a newline work like the others.
    if (line.ends_with('\r')) line.remove_suffix(1);
    Json reply;
    // Faulty content or graphics are not the line's fault, and end the program.
    try {
        reply = carryOut(driver, line);
    } catch (const std::invalid_argument& error) {
        reply = {{"error", error.what()}};
    } catch (const FileError& error) {
        reply = {{"error", error.what()}};
    }
    // The indent of -1 keeps the reply on one line, as the protocol needs. Bytes that are not
    // valid UTF-8 are replaced, where the default handler would throw.
    return reply.dump(-1, ' ', false, Json::error_handler_t::replace);
}
