// What a drawn frame costs in the heaviest views, at 1280x720 and the first-run settings.

#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>

#include "bench/bench.h"
#include "engine/render/graphics.h"
#include "tests/player/helicopter_pilot.h"
#include "tests/player/jet_pilot.h"
#include "tests/support/test_world.h"

namespace {

using namespace engine;

/// Two textured, lit layers that fill the screen.
constexpr char kReferenceScene[] = R"(
objects:
  - {name: Sun, rotation: [20, 0, 0], components: {Light: {kind: sun}}}
  - {name: Camera, components: {Camera: {clear: color}}}
  - repeat: {i: [1, 2]}
    name: Layer ${i}
    position: [0, 0, "${i}"]
    scale: ${2.1 * i}
    components:
      MeshRenderer:
        mesh: quad
        castShadows: false
        material: {texture: textures/sky.png, depthTest: false}
)";

/// The view and the reference take turns, so that a busy machine slows both.
constexpr int kRounds = 16, kTicksInRound = 5, kReferenceFramesInRound = 10;
/// Frames in which shaders are compiled and textures uploaded.
constexpr int kWarmUpFrames = 12;

// Times the game in one view after another against the reference scene. `measure` adds a ratio for
// its view and keeps the worst values so far; `sumUp` reports those, so it must come last and
// after at least one view, as it divides by the worst median.
class Views {
public:
    explicit Views(Results& results) : results_(results) {
        player.signUp("Ada");
        // The reference scene does not change, so warming it up once is enough.
        for (int frame = 0; frame < kWarmUpFrames; ++frame) referenceFrame();
    }

    /// The player goes on with what he is doing meanwhile.
    void measure(const std::string& view) {
        // A new view can bring new shaders and textures, so the game warms up again for each.
        for (int frame = 0; frame < kWarmUpFrames; ++frame) gameFrame();
        std::vector<double> frames, references;
        for (int round = 0; round < kRounds; ++round) {
            for (int tick = 0; tick < kTicksInRound; ++tick) {
                // Called before each tick's frames, so that a pilot can go on steering while his
                // view is measured.
                if (player.meanwhile) player.meanwhile();
                // A tick is a tenth of a second. At 60 frames per second that makes 6 frames, so
                // 16 rounds of 5 ticks give 480 samples, against 160 of the reference.
                for (int frame = 0; frame < player.driver().fps() / 10; ++frame)
                    frames.push_back(gameFrame());
            }
            for (int frame = 0; frame < kReferenceFramesInRound; ++frame)
                references.push_back(referenceFrame());
        }
        // Medians shrug off a few stalled frames; the 99th percentile below is there to show them.
        const double median = percentile(frames, 0.5), reference = percentile(references, 0.5);
        // The three worst values are kept apart and may come from different views.
        worstRatio_ = std::max(worstRatio_, median / reference);
        worstMedian_ = std::max(worstMedian_, median);
        worstSpread_ = std::max(worstSpread_, percentile(frames, 0.99) / median);
        const DrawStats drawn = player.driver().engine().graphics().stats();
        results_.add(view + "_ratio", median / reference,
                     fmt::format("{:.1f} ms against {:.1f}; {} triangles in {} draws", 1000 * median,
                                 1000 * reference, drawn.triangles, drawn.draws));
    }

    void sumUp() {
        rusage usage{};
        // The peak covers the whole process up to now, the reference world included. Linux gives
        // it in kilobytes, hence the division by 1024.
        getrusage(RUSAGE_SELF, &usage);
        results_.add("frame_ratio", worstRatio_,
                     "the worst view's median frame against the reference; at most 8");
        results_.add("fps", 1 / worstMedian_, "in the worst view");
        results_.add("p99_ratio", worstSpread_,
                     "the 99th percentile against the median, at worst; at most 2");
        results_.add("peak_rss_mb", static_cast<double>(usage.ru_maxrss) / 1024, "at most 400");
    }

    // Public, so that the caller can steer the player into the next view between measurements.
    Player player;

private:
    double gameFrame() {
        // Running the game for a frame counts as well as drawing it, whereas the reference is only
        // drawn.
        return secondsFor([&] {
            player.driver().frames(1);
            player.driver().engine().graphics().drawFrame();
        });
    }

    double referenceFrame() {
        return secondsFor([&] { reference_.engine().graphics().drawFrame(); });
    }

    Results& results_;
    TestWorld reference_{kReferenceScene};
    double worstRatio_ = 0, worstMedian_ = 0, worstSpread_ = 0;
};

void measureJetView(Views& views, const std::string& view, int level, const char* toward, double lead) {
    JetPilot pilot(views.player.startLevel(level));
    pilot.waitForGo();
    // The place is looked up once and copied into the function below, so the jet heads for a fixed
    // point whatever becomes of the object.
    const Vec3 goal = pilot.placeOf(views.player[toward]);
    pilot.flyToward([=] { return goal; });
    // The flight before the measurement decides what is in view, so a change to `lead` changes
    // what the figures mean.
    views.player.wait(lead);
    views.measure(view);
    // The controls are released after measuring, since the jet has to be flown throughout.
    pilot.letGo();
}

}  // namespace

void measureDrawing(Results& results) {
    // One player goes through all the views in turn, so the worst values span them all.
    Views views(results);
    Player& player = views.player;
    player.startFreeFlight("freerunone").wait(6);
    views.measure("apron");

    measureJetView(views, "sea", 4, "blue/navpointobj7", 3);
    measureJetView(views, "canyon", 8, "checkpoint (3)", 14);

    HelicopterPilot pilot(player.startLevel(22));
    pilot.takeOff(25).approach(player["Truck-3"], 120);
    views.measure("convoy");
    views.sumUp();
}

void measureStartUp(Results& results) {
    // Declared first and so destroyed last: the folder outlives both players that use it.
    const TempFolder dataFolder;
    const DriverOptions options{.settings = {.dataFolder = dataFolder.path()}};
    // This player lasts for just this statement. His run fills the cache and signs up, so that the
    // timed start below finds both done.
    Player(options).signUp("Ada");

    // The loader's counted waits are a matter of frames, which cost next to nothing here as they are not
    // drawn.
    std::optional<Player> player;
    // The player is built inside the timed work but held outside it, so that taking him down is
    // not counted.
    const double seconds = secondsFor([&] {
        Graphics& graphics = player.emplace(options).driver().engine().graphics();
        graphics.drawFrame();
        player->passLoader().waitUntil("the login panel", 1, [&] { return player->canTouch("pingir"); });
        // Draws once more, so that the time includes a frame with the panel ready to touch.
        graphics.drawFrame();
    });
    results.add("start_seconds", seconds, "from launch to the login panel with a filled cache; at most 2");
}
