/*
 * Reads places from the scene's template and drops their heights, so that the bake and the scene
 * agree on them. The constructor does all the work; yaml-cpp throws if it cannot load the file.
 */
#include "bake/kits/layout/layout.h"

#include <yaml-cpp/yaml.h>

namespace bake {
namespace {

/// How far the canyon runs on before its first marker and after its last.
constexpr float kCanyonMouth = 300;

Vec2 place(const YAML::Node& position) {
    return {position[0].as<float>(), position[2].as<float>()};
}

// The file gives center and size, but a Rect starts at its low corner: center 10 and size 4 begin
// at 8.
Rect footprint(const YAML::Node& box) {
    const Vec2 size = place(box["size"]);
    const Vec2 corner = place(box["center"]) - size / 2.0f;
    return {corner.x, corner.y, size.x, size.y};
}

}  // namespace

Layout::Layout(const Output& output) {
    const YAML::Node values =
        YAML::LoadFile(output.sourceFolder() + "/content/templates/world_layout.yaml")["values"];
    for (const char* list : {"settledIslands", "wildIslands"}) {
        for (const YAML::Node& row : values[list]) islands[row["id"].as<std::string>()] = place(row["at"]);
    }
    islands["canyon"] = place(values["canyonIsland"]);

    airfieldGround = footprint(values["airfieldGround"]);
    rangeGround = footprint(values["rangeGround"]);
    redAirfield = place(values["redAirfield"]);
    tank = place(values["tankPlace"]);
    escortStart = place(values["escortStart"]);
    attackStart = place(values["attackStart"]);
    for (const YAML::Node& row : values["convoyWaypoints"]) {
        // Waypoints are stored relative to the convoy's start.
        convoy.push_back(place(values["convoyStart"]) + place(row["at"]));
    }

    for (const YAML::Node& row : values["canyonTargets"]) canyon.push_back(place(row["at"]));
    // Needs at least one target. The path is extended toward +z before the first and toward -z
    // after the last, so the targets have to run from high z to low.
    canyon.insert(canyon.begin(), canyon.front() + Vec2(0, kCanyonMouth));
    canyon.push_back(canyon.back() - Vec2(0, kCanyonMouth));
}

}  // namespace bake
