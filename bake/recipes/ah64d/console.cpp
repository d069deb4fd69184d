// The instrument panel as the pilot sees it: x to his right, y up, z ahead, from his eye.

#include "bake/recipes/ah64d/ah64d.h"

namespace bake::ah64d {
namespace {

constexpr float kPanelDistance = 0.9f;
// Places on the panel. As in a picture, y runs down, here from the eye's height.
constexpr Rect kPanel{-0.54f, 0.15f, 1.08f, 0.54f};
constexpr Rect kLeftScreen{-0.485f, 0.275f, 0.235f, 0.215f};
constexpr Rect kRightScreen{0.25f, 0.275f, 0.235f, 0.215f};
constexpr Rect kMonitor{-0.2f, 0.172f, 0.4f, 0.112f};
constexpr Rect kGaugeScreen{-0.2f, 0.305f, 0.4f, 0.2f};
constexpr Vec2 kEngineSwitch{-0.29f, 0.205f}, kExitSwitch{0.29f, 0.205f};

constexpr Color kLegend = rgb(0xe6e9dc);
constexpr Color kPhosphor = rgb(0x62f08a);
constexpr Color kDarkGlass = rgb(0x060b09);

/// The panel's upper corners are cut, to fit under the canopy.
Outline panelOutline() {
    return {{-0.54f, 0.69f}, {-0.54f, 0.24f}, {-0.46f, 0.15f},
            {0.46f, 0.15f},  {0.54f, 0.24f},  {0.54f, 0.69f}};
}

Vec3 onPanel(Vec2 place, float raised = 0) {
    return {place.x, -place.y, kPanelDistance - raised};
}

void paintBezel(const Painter& panel, Rect screen, float width) {
    panel.rectangle(screen.inset(-width - 0.002f), rgb(0x0d0e0f), 0.012f);
    panel.rectangle(screen.inset(-width),
                    linearGradient(screen.at({0, 0}), rgb(0x474b4e), screen.at({0, 1}), rgb(0x303336)),
                    0.011f);
    panel.rectangle(screen.inset(-0.003f), kDarkGlass, 0.004f);
}

void paintScreen(const Painter& panel, Rect screen) {
    constexpr float kBezel = 0.027f;
    paintBezel(panel, screen, kBezel);
    const Rect keys = screen.inset(-kBezel * 0.56f);
    for (float along = 0.2f; along < 0.85f; along += 0.12f) {
        for (const Vec2& share : {Vec2(along, 0), Vec2(along, 1), Vec2(0, along), Vec2(1, along)}) {
            const Vec2 at = keys.at(share);
            panel.rectangle({at.x - 0.008f, at.y - 0.008f, 0.016f, 0.016f}, rgb(0x16181a), 0.003f);
            panel.rectangle({at.x - 0.004f, at.y - 0.001f, 0.008f, 0.002f}, rgb(0xaab0a4));
        }
    }
}

/// `side` is the direction of the caption from the switch.
void paintSwitchPlate(const Painter& panel, Vec2 at, float side, std::string_view caption, Color color) {
    const Rect plate{at.x + side * 0.055f - 0.108f, at.y - 0.038f, 0.216f, 0.074f};
    panel.rectangle(plate, color, 0.008f);
    panel.rectangle(plate.inset(0.003f), rgb(0x141618), 0.006f);
    panel.circle(at, 0.017f, rgb(0x777b7e));
    panel.circle(at, 0.009f, kSoot);
    panel.text(at + Vec2(side * 0.092f, 0), caption, {.height = 0.023f, .color = kLegend, .stretch = 0.85f});
}

/// The keyboard and the standby dials, which a pilot who looks down finds.
void paintLowerPanel(const Painter& panel) {
    for (int key = 0; key < 30; ++key) {
        const Vec2 at(-0.18f + 0.04f * static_cast<float>(key % 10),
                      0.56f + 0.04f * static_cast<float>(key / 10));
        panel.rectangle({at.x - 0.016f, at.y - 0.016f, 0.032f, 0.032f}, rgb(0x16181a), 0.004f);
        panel.text(at, std::string(1, "1234567890ABCDEFGHIJKLMNOPQRST"[key]),
                   {.height = 0.013f, .color = kLegend});
    }
    for (float x : {-0.44f, -0.3f, 0.3f, 0.44f}) {
        const Vec2 at(x, 0.605f);
        panel.circle(at, 0.058f, rgb(0x474b4e));
        panel.circle(at, 0.051f, kDarkGlass);
        for (float angle = 120; angle <= 420; angle += 30)
            panel.line(at + direction(angle) * 0.038f, at + direction(angle) * 0.047f, 0.003f, kLegend);
        panel.line(at, at + direction(250 + 130 * x) * 0.04f, 0.004f, rgb(0xf0c23a));
    }
}

/// A bar of the gauge display, whose face is 2 wide and 1 high about its middle.
struct Gauge {
    const char* needle;
    const char* caption;
    /// The needle's y scale that fills the bar; negative if it grows downward.
    float full;
    bool fromMiddle;
    Color color;
    /// Beside the bar: bottom, middle and top.
    const char* marks[3];
};

constexpr Gauge kGauges[] = {
    {"poweribre", "PWR", 3.9f, false, rgb(0xffc23a), {"", "", ""}},
    {"irtifaibre", "CLIMB", 1.47f, true, rgb(0x5ad0ff), {"-20", "0", "20"}},
    {"altiibre", "ALT", 1, false, kPhosphor, {"0", "100", "200"}},
    {"pitchibre", "NOSE", -6, true, rgb(0x5ad0ff), {"DN", "", "UP"}},
    {"fuelibre", "FUEL", 7.5f, false, kPhosphor, {"E", "", "F"}},
};
constexpr float kBarBottom = -0.42f, kBarHeight = 0.68f, kBarWidth = 0.12f;
/// The power needle's scale in a hover.
constexpr float kHoverPower = 2.465f;

float barX(const Gauge& gauge) {
    return -0.87f + 0.385f * static_cast<float>(&gauge - kGauges);
}

/// The gauges stand before a camera of their own. Their face lies in front of the bars and has a slot for
/// each, so that no bar can overrun its scale.
void addGauges(Model& model) {
    const Material face{
        .name = "ah64d_gauges", .texture = kGaugesPath, .alpha = Alpha::Cutout, .unlit = true};
    model.node("gaugeFace", {0, 0, 1}).add(plate({2, 1}), face);
    for (const Gauge& gauge : kGauges) {
        const float travel = gauge.fromMiddle ? kBarHeight / 2 : kBarHeight;
        const float unit = travel / gauge.full;
        Node& needle = model.node(gauge.needle, {barX(gauge), kBarBottom + kBarHeight - travel, 1.005f});
        needle.scale.y = 0;
        needle.add(plate({kBarWidth * 1.3f, std::abs(unit)}).move({0, unit / 2, 0}).paint(gauge.color),
                   {.name = "ah64d_bar", .unlit = true, .doubleSided = true});
    }
}

/// The rules give the screens their scale, so the picture is sized to come out right under it.
void addScreen(Model& model, const char* name, Rect place) {
    const Vec2 scale(0.1152425f, 0.1064456f);
    Node& screen = model.node(name, onPanel(place.center(), 0.003f));
    screen.scale = {0, scale.y, 0.14f};
    screen.add(plate(Vec2(place.width, place.height) / scale), {.name = "ah64d_screen", .unlit = true});
}

/// A flag on each side of the helicopter; `at` is the left one, in model units.
void addFlags(Model& model, const char* name, Vec3 at, Vec2 size) {
    Mesh flags = plate(size).turn({0, -90, 0}).move(at);
    flags.add(plate(size).turn({0, 90, 0}).move({-at.x, at.y, at.z}));
    model.node(name).add(flags.move(-kEye).turn({0, 180, 0}), {.name = "ah64d_flag"});
}

}  // namespace

Image panelPicture() {
    Image image(1024, 512);
    const Painter panel = Painter(image).within({0, 0, 1024, 512}, kPanel);
    panel.fill(linearGradient({0, 0.15f}, rgb(0x1b1d1f), {0, 0.4f}, rgb(0x2c2f32)));
    paintScreen(panel, kLeftScreen);
    paintScreen(panel, kRightScreen);
    paintBezel(panel, kMonitor, 0.008f);
    paintBezel(panel, kGaugeScreen, 0.008f);
    paintSwitchPlate(panel, kEngineSwitch, -1, "ENGINE", rgb(0xe0452f));
    paintSwitchPlate(panel, kExitSwitch, 1, "EXIT", rgb(0xf0c23a));
    panel.text(kEngineSwitch + Vec2(0.032f, -0.018f), "ON", {.height = 0.011f, .color = kLegend});
    panel.text(kEngineSwitch + Vec2(0.032f, 0.02f), "OFF", {.height = 0.011f, .color = kLegend});
    paintLowerPanel(panel);
    return image;
}

Image gaugesPicture() {
    Image image(512, 256, kDarkGlass);
    const Painter face = Painter(image).within({0, 0, 512, 256}, {-1, -0.5f, 2, 1});
    for (const Gauge& gauge : kGauges) {
        const Rect slot{barX(gauge) - kBarWidth / 2, -kBarBottom - kBarHeight, kBarWidth, kBarHeight};
        face.rectangle(slot.inset(-0.01f), shade(kPhosphor, 0.6f));
        face.within(slot).filter([](Vec2, Color) { return withOpacity(kDarkGlass, 0); });
        face.text({slot.center().x + 0.06f, -0.4f}, gauge.caption,
                  {.height = 0.085f, .color = kLegend, .stretch = 0.85f});
        const auto mark = [&](float share, std::string_view words) {
            const Vec2 at = slot.at({1, 1 - share});
            face.line(at, at + Vec2(0.035f, 0), 0.012f, kPhosphor);
            face.text(at + Vec2(0.05f, 0), words,
                      {.height = 0.07f, .color = kPhosphor, .align = Align::Left, .stretch = 0.8f});
        };
        if (&gauge == kGauges) {
            mark(kHoverPower / gauge.full, "HOV");
        } else {
            for (int i = 0; i < 3; ++i) mark(0.5f * static_cast<float>(i), gauge.marks[i]);
        }
    }
    return image;
}

Model console() {
    Outline outline;
    Section front, back;
    for (const Vec2& corner : panelOutline()) {
        outline.push_back({corner.x, -corner.y});
        front.push_back(onPanel(corner, 0.02f));
        back.push_back(onPanel({corner.x * 0.75f, std::max(corner.y, 0.36f)}, -0.36f));
    }
    Mesh hood =
        loft({front, back}, Ends::Open, 20).addBackFaces().add(pipe(front, 0.009f)).paint(rgb(0x1d1f20));

    Model model;
    Node& panel = model.node("panel");
    panel
        .add(polygon(outline).move({0, 0, kPanelDistance}),
             {.name = "ah64d_panel", .texture = kPanelPath, .unlit = true})
        .add(hood, kCabin)
        .extras = {{"castShadows", false}, {"receiveShadows", false}};
    model.node("gaugeScreen", onPanel(kGaugeScreen.center(), 0.003f))
        .add(plate({kGaugeScreen.width, kGaugeScreen.height}), {.name = "ah64d_screen", .unlit = true});
    addScreen(model, "Ltv", kLeftScreen);
    addScreen(model, "Rtv", kRightScreen);
    addGauges(model);
    addFlags(model, "KuyrukkanatFlag", {0.105f, 2.15f, 7.38f}, {0.52f, 0.39f});
    addFlags(model, "Flag", {1.09f, 1.31f, -2.5f}, {0.46f, 0.345f});
    return model;
}

}  // namespace bake::ah64d
