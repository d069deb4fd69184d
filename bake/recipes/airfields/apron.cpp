/*
 * Lays the ground between the runway and the buildings: slabs for the apron, asphalt for the
 * taxiways and roads, then the painted lines, stand numbers and fuel pad. Paving, paint and lights
 * all go into the one site that the caller passes in. The shapes are plain coordinates that must
 * agree with each other, with the runway's edge at x 40 and with the buildings placed elsewhere,
 * so moving one usually means moving its neighbours.
 */
#include "bake/kits/scenery/props.h"
#include "bake/recipes/airfields/airfield.h"

namespace bake {
namespace {

constexpr float kTaxiwayWidth = 30;
constexpr Vec2 kFuelPad{200, 700};
/// A jet is refuelled within this distance of the pad's centre.
constexpr float kFuelPadRadius = 28;
constexpr float kStandLine = 260;

void guideLine(Site& site, const Outline& corners) {
    site.mark(ribbon(rounded(corners, 30), 0.35f), kYellowPaint);
}

void taxiway(Site& site, const Outline& corners) {
    // The paving, the centre line and the lamps all follow this one rounded path, which keeps them
    // parallel through the bends.
    const Outline path = rounded(corners, 45);
    site.pave(ribbon(path, kTaxiwayWidth), kAsphalt, kAsphaltTile);
    site.mark(ribbon(path, 0.35f), kYellowPaint);
    // Just over half the width puts the lamps off the paving: 0.53 * 30 = 15.9 from the centre
    // line, where the edge is at 15.
    for (const float side : {-0.53f, 0.53f}) {
        for (const Vec2& place : evenlySpaced(offset(path, side * kTaxiwayWidth), 70))
            site.light(raised(place, 0.4f), rgb(0x3860ff));
    }
}

/// Where jets wait for the runway: two solid lines and two broken ones.
void holdingLine(Site& site, float x, float fromZ, float toZ) {
    // The solid lines lie at x and x + 1, the broken ones at x - 1.2 and x - 2.2. The broken pair
    // is thus on the runway's side, which holds only for taxiways at positive x.
    for (const float line : {0.0f, 1.0f}) {
        site.mark(patch(Rect{x + line, fromZ, 0.45f, toZ - fromZ}), kYellowPaint);
        // A dash is left out if it would reach the end of the line: from 121 to 217 the last one
        // starts at 211.
        for (float z = fromZ; z + 3 < toZ; z += 6)
            site.mark(patch(Rect{x - 1.2f - line, z, 0.45f, 3}), kYellowPaint);
    }
}

void paveApron(Site& site) {
    // The bulges to the east, x 304 to 400 and 304 to 340, carry the hangars and sheds. The one to
    // the west, down to x 140, serves the shelters.
    site.pave(patch({{176, 230},
                     {304, 230},
                     {304, 330},
                     {400, 330},
                     {400, 470},
                     {304, 470},
                     {304, 560},
                     {340, 560},
                     {340, 680},
                     {304, 680},
                     {304, 745},
                     {100, 745},
                     {100, 675},
                     {176, 520},
                     {176, 500},
                     {140, 500},
                     {140, 370},
                     {176, 370}}),
              kSlabs, kSlabsTile);
    // Both links start at x 40, the runway's edge, and share their far corners with the apron, so
    // no grass shows between them.
    site.pave(patch({{40, 120}, {170, 120}, {304, 230}, {176, 230}, {176, 275}, {40, 210}}), kAsphalt,
              kAsphaltTile);
    site.pave(patch({{40, 660}, {70, 680}, {100, 675}, {100, 745}, {70, 745}, {40, 770}}), kAsphalt,
              kAsphaltTile);
    taxiway(site, {{150, 745}, {150, 1570}, {40, 1570}});
    taxiway(site, {{130, 120}, {130, 25}, {40, 25}});
    // The road to the gate, and the car park.
    site.pave(ribbon({{304, 290}, {520, 290}}, 10).add(patch(Rect{330, 295, 60, 22})), kAsphalt,
              kAsphaltTile);
}

void paintStands(Site& site) {
    for (int stand = 1; stand <= 5; ++stand) {
        // The numbers rise toward the runway's start: stand 1 is at z 560 and stand 5 at 400. Each
        // bar is centred on the stand line.
        const float z = 600 - 40.0f * stand;
        site.mark(patch(Rect{kStandLine - 4, z, 8, 0.35f}), kYellowPaint);
        site.stencil(std::to_string(stand), {kStandLine - 7, z}, {7, 3.5f}, 0, kYellowPaint);
    }
    // The stands of the aircraft that wait for the pilot.
    site.mark(ribbon({{260, 373}, {253, 373}, {253, 388}, {267, 388}, {267, 373}, {260, 373}}, 0.22f),
              rgb(0xc84434));
    site.mark(ringMark({277, 382}, 7, 0.35f), kWhitePaint);
    site.stencil("H", {277, 382}, {14, 7}, 0, kWhitePaint);
    // These lines run 32 to either side of the stand line: 260 - 32 = 228 and 260 + 32 = 292.
    for (const float x : {228, 292}) site.mark(patch(Rect{x, 240, 0.3f, 400}), kWhitePaint);
}

void paintFuelPad(Site& site) {
    site.mark(ringMark(kFuelPad, kFuelPadRadius - 1, 1.6f), rgb(0x38a858));
    site.mark(ringMark(kFuelPad, kFuelPadRadius - 3, 0.5f), kWhitePaint);
    site.stencil("FUEL", kFuelPad, {36, 24}, 90, kWhitePaint);
    // Ten lamps stand on the refuelling radius itself, and the painted rings lie 1 and 3 inside
    // it, so a pilot sees where fuelling begins.
    for (const Vec2& place : ellipse(kFuelPad, Vec2(kFuelPadRadius), 10))
        site.light(raised(place, 0.3f), rgb(0x30ff70));
}

}  // namespace

void layApron(Site& site) {
    paveApron(site);
    // This line and the one from the taxiway both end at {172, 703}, on the rim of the fuel pad:
    // 200 - 28 = 172. The long line to the runway starts at the rim too, so all three depend on
    // kFuelPad and its radius.
    guideLine(site, {{2, 660}, {2, 716}, {172, 703}});
    guideLine(site,
              {{212, 674}, {kStandLine, 590}, {kStandLine, 250}, {200, 245}, {150, 150}, {2, 150}, {2, 210}});
    guideLine(site, {{150, 745}, {150, 705}, {172, 703}});
    for (const float z : {395, 435, 475}) guideLine(site, {{145, z}, {kStandLine, z}, {kStandLine, z - 60}});
    // Each holding line spans the paving at its own x, about 1 in from the edges. At x 58 the
    // paving runs from z 120 to about 218.6.
    holdingLine(site, 58, 121, 217);
    holdingLine(site, 72, 681, 744);
    paintStands(site);
    paintFuelPad(site);
}

}  // namespace bake
