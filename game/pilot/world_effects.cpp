/*
 * Holds small components that work independently, each on its own object: they swap terrain detail
 * by distance, delete objects whose time is up, turn an antenna and shift a texture.
 */
#include "game/pilot/world_effects.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/fields.h"
#include "game/shared/names.h"

namespace game {

void terrainlodsc::describe(Fields& fields) {
    fields.add("distance", distance);
    fields.add("hqter", hqter);
    fields.add("lqter", lqter);
}

void terrainlodsc::start() {
    hqter = object().child("TerrainHQ");
    lqter = object().child("TerrainLQ");
}

void terrainlodsc::lateFrame() {
    constexpr float kDetailedWithin = 30000;
    distance = object().distanceTo(*find(names::kPilot));
    // The two conditions are opposites, so exactly one child is switched on; at exactly 30000 it
    // is the detailed one.
    hqter->setActive(distance <= kDetailedWithin);
    lqter->setActive(distance > kDetailedWithin);
}

void smokekill::describe(Fields& fields) {
    fields.add("gerisay", gerisay);
}

void smokekill::physicsStep() {
    gerisay += kStep;
    if (gerisay > 5) scene().destroy(object());
}

void tozkaldir::describe(Fields& fields) {
    fields.add("currenttime", currenttime);
    fields.add("lifetime", lifetime);
}

void tozkaldir::lateFrame() {
    currenttime += kStep;
    // Tested after the count is raised, so a `lifetime` of 0 deletes the object in its first late
    // frame.
    if (currenttime > lifetime) scene().destroy(object());
}

void GndRadardonensc::lateFrame() {
    object().turn(0, 60 * kStep, 0);
}

void Texoffsetchg::describe(Fields& fields) {
    fields.add("farkx", farkx);
    fields.add("farkz", farkz);
    fields.add("oceanrend", oceanrend);
}

void Texoffsetchg::lateFrame() {
    oceanrend = object().get<MeshRenderer>();
    // A `farkx` of 25000 gives 0.25, a quarter of the texture.
    oceanrend->ownMaterial().offset = Vec2(farkx, farkz) / 100000.0f;
}

}  // namespace game
