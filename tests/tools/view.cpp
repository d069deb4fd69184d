// Draws content from a given point of view into a PNG file, under the game's sky.

#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <algorithm>
#include <array>
#include <chrono>
#include <filesystem>

#include "engine/core/files.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/render/model.h"
#include "engine/scene/library.h"
#include "game/shared/names.h"
#include "tests/support/test_world.h"

namespace {

using namespace engine;
using Triple = std::array<float, 3>;

// The initial values are the defaults of the command line.
struct Options {
    std::string output = "view.png";
    std::vector<std::string> scenes, models, templates;
    std::string package;
    Triple from{12, 5, -12}, at{0, 0, 0};
    float fieldOfView = 60, sun = 1, seconds = 0;
    std::array<int, 2> size{1280, 720};
    std::string layers = "0-19, 26";
    int quality = 1, timedFrames = 0;
    bool ground = false, night = false, fog = false;
};

// The quotes around the colour matter, since YAML would read a bare # after a space as a comment.
constexpr char kGround[] = R"(
objects:
  - name: Viewer ground
    scale: 2000
    components: {MeshRenderer: {mesh: plane, material: {color: "#85867f"}, castShadows: false}}
)";

void declare(CLI::App& app, Options& options) {
    // Must come before the options, as it applies only to those added later. It makes the help
    // show the values that Options starts with.
    app.option_defaults()->always_capture_default();
    app.add_option("-o,--output", options.output, "The picture to write");
    app.add_option("--scene", options.scenes, "Files with `objects`: paths in the data folder, or any files");
    app.add_option("--model", options.models, "Paths of glTF files");
    app.add_option("--template", options.templates, "Names of templates");
    app.add_option("--package", options.package, "A package folder to look in first, such as aircraft/f16");
    // The delimiter lets one argument fill the array, so "12,5,-12" gives x, y and z.
    app.add_option("--from", options.from, "The camera's position")->delimiter(',');
    app.add_option("--at", options.at, "The point it looks at")->delimiter(',');
    app.add_option("--fov", options.fieldOfView, "Its field of view");
    app.add_option("--layers", options.layers, "The layers it draws");
    app.add_option("--size", options.size, "In pixels")->delimiter('x');
    app.add_option("--quality", options.quality, "0 to 5");
    app.add_option("--sun", options.sun, "The sun's intensity");
    app.add_option("--seconds", options.seconds, "How long the scene runs first");
    app.add_option("--time", options.timedFrames, "Draws so many frames and prints the median time");
    app.add_flag("--ground", options.ground, "Adds a plain floor at y = 0");
    app.add_flag("--night", options.night, "The sky and fog of the night levels");
    app.add_flag("--fog", options.fog, "The fog of the fog levels");
}

// Objects adopted or copied here are not started on the spot. That is left to world.add, which
// addCamera calls in every case.
void addContent(TestWorld& world, Library& library, const Options& options) {
    std::vector<Object*> objects;
    for (const std::string& path : options.scenes) {
        // A readable file wins; otherwise the library resolves the path as one of its documents.
        const std::optional<std::string> file = readFile(path);
        std::ranges::copy(library.build(file ? Value::fromYaml(*file, path) : library.document(path)),
                          std::back_inserter(objects));
    }
    world.scene().adopt(objects);
    for (const std::string& path : options.models)
        buildModel(world.scene().create(path), library.assets(), path);
    for (const std::string& name : options.templates) {
        const Ref<Object> original = library.findTemplate(name);
        // Checked before the copy dereferences it. main prints the message and exits with 1.
        if (!original) throw ContentError("no template is named " + name);
        world.scene().copy(*original).setName(name);
    }
    if (options.ground) world.add(kGround);
    // setWeather looks the sun up by this name and would throw without it, so the game's sky is
    // added unless the content brings a sun.
    if (!world.scene().find(game::names::kSun)) world.add("objects: [include: scenes/game/sky.yaml]");
}

void setWeather(TestWorld& world, const Options& options) {
    Graphics& graphics = world.engine().graphics();
    // Night wins over fog, and --sun counts only without both: --night --fog --sun 2 gives 0.1.
    world.get<Light>(game::names::kSun).intensity = options.night ? 0.1f : options.fog ? 0.7f : options.sun;
    // With neither flag, the sky and fog stay as the content left them.
    if (options.night) {
        graphics.sky = world.engine().library().assets().load<Material>("materials/sky_night.yaml");
        graphics.fog = {true, FogMode::Linear, Color::fromBytes(21, 29, 38), 100, 1000};
    } else if (options.fog) {
        graphics.fog = {true, FogMode::Exponential, Color::fromBytes(171, 171, 171), 0, 0, 0.002f};
    }
    graphics.shadowDistance = 400;
    graphics.setQuality(options.quality);
    graphics.setScreenSize(options.size[0], options.size[1]);
}

/// It has the head's name unless a scene has a head, since the water mirrors that camera.
void addCamera(TestWorld& world, const Options& options) {
    const char* name = world.scene().find(game::names::kHead) ? "Viewer" : game::names::kHead;
    // Doubled braces come out as single ones. The layers go between brackets as text, so "0-19,
    // 26" becomes the list [0-19, 26].
    world.add(
        fmt::format("objects: [{{name: {}, components: {{Camera: "
                    "{{fieldOfView: {}, nearClip: 0.02, farClip: 229952, layers: [{}], order: 1000}}}}}}]",
                    name, options.fieldOfView, options.layers));
    // The position comes first, because the direction to the target depends on it.
    world[name].setPosition({options.from[0], options.from[1], options.from[2]});
    world[name].lookAt({options.at[0], options.at[1], options.at[2]});
    // Moves along with the camera in x and z but keeps its own height. Content without this object
    // is left alone.
    if (const Ref<Object> nearSea = world.scene().find("Water4Adv"))
        nearSea->setPosition({options.from[0], nearSea->position().y, options.from[2]});
}

// `frames` must be at least 1, since the median and the best are read from the list without a
// check. view calls this only for counts above 0.
void printFrameTime(Graphics& graphics, int frames) {
    using Clock = std::chrono::steady_clock;
    std::vector<double> times;
    for (int i = 0; i < frames; ++i) {
        const Clock::time_point start = Clock::now();
        graphics.drawFrame();
        times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    std::ranges::sort(times);
    // Relies on the sort. Five frames give index 2, the middle one; four also give index 2, the
    // upper of the two middle ones.
    fmt::print("median {:.1f} ms, best {:.1f} ms\n", times[times.size() / 2], times.front());
}

void view(const Options& options) {
    TestWorld world;
    Library& shared = world.engine().library();
    // Refers to the world's scene and to the shared library, so it is declared after the world and
    // destroyed before it. With no package named, it is built but not used.
    Library package(world.scene(), folderSource(bakedDataFolder() + "/" + options.package), {}, &shared);
    // Has to precede addContent, which looks up templates by name.
    if (!options.package.empty()) package.define(package.document("package.yaml"));

    addContent(world, options.package.empty() ? shared : package, options);
    addCamera(world, options);
    // The lower bound keeps the default of 0 seconds from asking for no time at all.
    world.seconds(std::max(options.seconds, kStep));
    // Comes after the frames, so that nothing the scene does while it runs can replace these
    // settings before the picture is drawn.
    setWeather(world, options);

    Graphics& graphics = world.engine().graphics();
    replaceFile(std::filesystem::absolute(options.output), graphics.screenshot().toPng());
    // Read before the timed frames are drawn, so the counts belong to the picture.
    const DrawStats stats = graphics.stats();
    fmt::print("{} views, {} draws, {} triangles\n", stats.views, stats.draws, stats.triangles);
    if (options.timedFrames > 0) printFrameTime(graphics, options.timedFrames);
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app("Draws scenes, models and templates into a picture");
    Options options;
    declare(app, options);
    // Returns from main by itself after a bad argument or a request for help.
    CLI11_PARSE(app, argc, argv);
    try {
        view(options);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return 1;
    }
}
