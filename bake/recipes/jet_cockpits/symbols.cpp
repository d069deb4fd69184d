// What the HUD and the screens draw. Symbols are white, to be tinted where they are used.
#include "bake/recipes/jet_cockpits/cockpits.h"

namespace bake {
namespace {

constexpr Color kWhite = colors::kWhite;

/// Calls `paint` for each of `count` equal turns round the centre.
void allRound(const Painter& painter, int count, const std::function<void(const Painter&)>& paint) {
    // The painter is turned rather than the shape, so the callback draws a single arm; a count of
    // 4 draws it at 0, 90, 180 and 270 degrees.
    for (int i = 0; i < count; ++i) paint(painter.turned(360.0f * i / count));
}

void bakeMarks(Output& output) {
    const auto save = [&](const std::string& name, const std::function<void(const Painter&)>& paint) {
        savePicture(output, "mark_" + name, {64, 64}, colors::kClear, paint);
    };
    save("own", [](const Painter& mark) {
        // An arrowhead pointing up the picture, with a notch in its tail.
        mark.polygon({{0, -0.9f}, {0.75f, 0.85f}, {0, 0.4f}, {-0.75f, 0.85f}}, kWhite);
    });
    save("friend", [](const Painter& mark) { mark.ring({}, 0.7f, 0.24f, kWhite); });
    save("enemy", [](const Painter& mark) {
        mark.loop({{0, -0.82f}, {0.82f, 0}, {0, 0.82f}, {-0.82f, 0}}, 0.22f, kWhite);
    });
    save("cursor", [](const Painter& mark) {
        // The arms start at 0.3, which leaves the middle open.
        allRound(mark, 4, [](const Painter& arm) { arm.line({0.3f, 0}, {0.96f, 0}, 0.14f, kWhite); });
    });
    save("target", [](const Painter& mark) {
        mark.ring({}, 0.7f, 0.12f, kWhite);
        // The ticks run from 0.5 to 0.98 and so cross the ring at 0.7.
        allRound(mark, 4, [](const Painter& arm) { arm.line({0.5f, 0}, {0.98f, 0}, 0.1f, kWhite); });
    });
}

void bakeScopes(Output& output) {
    constexpr Color kGrid = rgb(0x40c070, 0.4f);
    constexpr TextStyle kTitle{
        .height = 0.12f, .color = rgb(0x7dff8f), .font = Font::MonoBold, .align = Align::Left};
    savePicture(output, "scope_F16", {256, 256}, colors::kClear, [&](const Painter& scope) {
        for (const float at : {-0.5f, 0.0f, 0.5f}) {
            // Each tick is drawn at the top edge and turned to the other three. That works because
            // the offsets are symmetric: the tick at -0.5 lands on a grid line at every turn.
            allRound(scope, 4, [&](const Painter& edge) {
                edge.line({at, -1}, {at, -0.9f}, 0.02f, kTitle.color);
            });
            scope.line({at, -1}, {at, 1}, 0.01f, kGrid);
            scope.line({-1, at}, {1, at}, 0.01f, kGrid);
        }
        scope.text({-0.92f, -0.86f}, "AIM", kTitle);
    });
    savePicture(output, "scope_Su27", {256, 256}, colors::kClear, [&](const Painter& scope) {
        for (const float radius : {0.33f, 0.66f, 0.99f}) scope.ring({}, radius, 0.012f, kGrid);
        // One tick for every 15 degrees, ending on the outer ring.
        allRound(scope, 24, [&](const Painter& spoke) {
            spoke.line({0.92f, 0}, {0.99f, 0}, 0.018f, kTitle.color);
        });
        scope.line({0, -1}, {0, 1}, 0.01f, kGrid);
        scope.text({-0.96f, -0.88f}, "AIM", kTitle);
    });
    savePicture(output, "scope_ground", {256, 256}, colors::kClear, [&](const Painter& scope) {
        scope.fill(rgb(0x001808, 0.15f));
        // The turns make lines at 0.5 and -0.5 both ways, which frame a square in the middle.
        allRound(scope, 4, [&](const Painter& corner) { corner.line({-1, 0.5f}, {1, 0.5f}, 0.01f, kGrid); });
        scope.text({-0.92f, -0.86f}, "AGM", kTitle);
    });
    savePicture(output, "scope_gun", {128, 128}, colors::kClear, [&](const Painter& scope) {
        allRound(scope, 4, [&](const Painter& arm) { arm.line({0.2f, 0}, {0.7f, 0}, 0.025f, kTitle.color); });
        // This picture has half the pixels of the other scopes, so the text is enlarged: its
        // height is 12 pixels instead of 8, against 15 on the others. The position grows too, and
        // (-0.58, -0.5) comes to (-0.93, -0.8).
        scope.scaled(Vec2(1.6f)).text({-0.58f, -0.5f}, "GUN", kTitle);
    });
}

/// Runs from 90 degrees up to 90 down, and is 20 degrees wide. Rungs below the horizon are dashed.
void ladder(const Painter& band) {
    constexpr float kLine = 0.17f;
    // From here on one unit is one degree. The picture is nine times as high as wide, so its y
    // runs from -9 to 9, which is 90 degrees either way.
    const Painter degrees = band.scaled(Vec2(0.1f));
    for (int pitch = -85; pitch <= 85; pitch += 5) {
        for (const float side : {-1.0f, 1.0f}) {
            // Pictures have y running down, so a pitch of 30 up goes to y = -30. The factor of -1
            // mirrors the rung for the left side.
            const Painter rung = degrees.moved({0, -pitch}).scaled({side, 1});
            if (pitch == 0) {
                rung.line({3.2f, 0}, {8, 0}, kLine, kWhite);
                continue;
            }
            // Above the horizon each piece is as long as the spacing, so the three join into one
            // line from 2.6 to 5.6. Below it they are 0.6 long and leave gaps of 0.4.
            for (const float x : {2.6f, 3.6f, 4.6f})
                rung.line({x, 0}, {x + (pitch > 0 ? 1 : 0.6f), 0}, kLine, kWhite);
            // The inner end bends toward the horizon: down on rungs above it and up on rungs
            // below.
            rung.line({2.6f, 0}, {2.6f, pitch > 0 ? 0.6f : -0.6f}, kLine, kWhite);
            // Drawn with `degrees`, not `rung`, because the mirrored painter would reverse the
            // digits on the left; the side goes into the position instead.
            degrees.text({6.9f * side, -pitch}, std::to_string(std::abs(pitch)),
                         {.height = 0.9f, .font = Font::MonoBold});
        }
    }
}

/// All round from north, with a number in tens of degrees at every `numberEvery`. They rise to the right for
/// a `sense` of 1, and to the left for -1, which suits a band that is read from outside.
void headings(const Painter& band, int numberEvery, float letterHeight, float sense) {
    // The picture's width of 2 becomes 360 units, one for each degree. North starts at the left
    // edge for a `sense` of 1 and at the right edge for -1.
    const Painter degrees = band.moved({-sense, 0}).scaled(Vec2(1 / 180.0f));
    // 360 is drawn as well as 0, so that each edge of the picture shows half of north and the
    // halves meet when the band is closed. `numberEvery` must be at least 2, or the step would be
    // zero and the loop endless.
    for (int heading = 0; heading <= 360; heading += numberEvery / 2) {
        const float x = sense * heading;
        const bool numbered = heading % numberEvery == 0;
        degrees.line({x, letterHeight * (numbered ? 0.45f : 0.8f)}, {x, letterHeight * 1.3f},
                     letterHeight / 7, kWhite);
        if (!numbered) continue;
        // The fifth letter serves heading 360, where the index is 4. Other headings lose their
        // last digit, so 120 reads 12.
        const std::string label =
            heading % 90 == 0 ? std::string(1, "NESWN"[heading / 90]) : std::to_string(heading / 10);
        degrees.text({x, -letterHeight * 0.45f}, label, {.height = letterHeight, .font = Font::MonoBold});
    }
}

void bakeHud(Output& output) {
    savePicture(output, "hud_ladder", {256, 2304}, colors::kBlack, ladder);
    // Letters and marks are sized in degrees: the picture reaches 4.7 either way, and the marks
    // end at 3.8.
    savePicture(output, "hud_compass", {1536, 40}, colors::kBlack,
                [](const Painter& band) { headings(band, 10, 2.9f, 1); });
    // At two to one, the picture covers the whole ball, from 90 degrees up to 90 down. Moving the
    // band by 0.15 raises it 27 degrees above the ball's middle. The `sense` of -1 belongs with
    // the way compassBall lays the picture on.
    savePicture(output, "compass_ball", {512, 256}, rgb(0x23282c), [](const Painter& ball) {
        headings(ball.moved({0, -0.15f}), 30, 14, -1);
    });
    savePicture(output, "hud_horizon", {256, 8}, colors::kClear, [](const Painter& line) {
        // One half line and its turned copy, with a gap between them from -0.4 to 0.4.
        allRound(line, 2, [](const Painter& half) { half.line({0.4f, 0}, {1, 0}, 0.016f, kWhite); });
    });
    savePicture(output, "hud_wings", {128, 32}, colors::kClear, [](const Painter& symbol) {
        for (const float side : {-1.0f, 1.0f})
            symbol.scaled({side, 1}).path({{0.95f, 0}, {0.5f, 0}, {0.38f, 0.18f}}, 0.05f, kWhite);
    });
    savePicture(output, "hud_gun_cross", {64, 64}, colors::kClear, [](const Painter& cross) {
        allRound(cross, 4, [](const Painter& arm) { arm.line({0.35f, 0}, {0.95f, 0}, 0.13f, kWhite); });
    });
    savePicture(output, "hud_reticle", {128, 128}, colors::kBlack, [](const Painter& reticle) {
        reticle.ring({}, 0.8f, 0.045f, kWhite);
        allRound(reticle, 12, [](const Painter& tick) { tick.line({0.8f, 0}, {0.96f, 0}, 0.045f, kWhite); });
    });
    savePicture(output, "hud_box", {64, 32}, colors::kClear, [](const Painter& box) {
        box.frame({-0.95f, -0.45f, 1.9f, 0.9f}, 0.05f, kWhite);
    });
    savePicture(output, "hud_radar_frame", {64, 64}, colors::kClear, [](const Painter& box) {
        box.frame({-0.97f, -0.97f, 1.94f, 1.94f}, 0.04f, kWhite);
    });
    savePicture(output, "hud_tape", {8, 32}, colors::kBlack, [](const Painter& tape) {
        // The marks lie a quarter of the height in from either end, one full and one half as wide,
        // so copies stacked end to end keep an even spacing with long and short in turn.
        tape.line({-1, -2}, {1, -2}, 0.5f, kWhite);
        tape.line({0, 2}, {1, 2}, 0.5f, kWhite);
    });
}

}  // namespace

void bakeSymbols(Output& output) {
    bakeMarks(output);
    bakeScopes(output);
    bakeHud(output);
}

}  // namespace bake
