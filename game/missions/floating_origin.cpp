// The world is large and positions are floats, so the flown vehicle stays at the origin and the world moves.

#include <cmath>

#include "engine/engine.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "game/missions/mission_controller.h"
#include "game/pilot/pilot.h"
#include "game/shared/names.h"

namespace game {
namespace {

/// The water surface's height over the sea bed.
constexpr float kSeaDepth = 18.5f;
/// Above this height of the pilot the ocean plane is lowered, clear of the land that he now sees from afar.
constexpr float kOceanSinksAbove = 100;

float oceanOverSeaBed(float pilotHeight) {
    if (pilotHeight <= kOceanSinksAbove) return kSeaDepth;
    return pilotHeight < 1000 ? 5 - 0.25f * pilotHeight : -pilotHeight / 3;
}

/// Moves `pivot` to the origin, and `world` by as much.
void carryToOrigin(Object& pivot, Object& world) {
    Object& carrier = *pivot.scene().find("zero");
    Object& carried = *carrier.child("zerowd");
    carrier.setPrecisePosition(pivot.pose().position);
    carried.setPrecisePosition(world.pose().position);
    carrier.setPosition(Vec3(0));
    world.setPrecisePosition(carried.pose().position);
    pivot.setPosition(Vec3(0));
}

/// A shimmering sheet in front of a camera that is under water.
void blurUnderWater(const Component& user, const Object& camera) {
    constexpr float kSize = 1.8f;
    const bool submerged = user.find("Mywateryuksekbulan")->position().y > camera.position().y - 0.21f;
    Object& sheet = *user.find("subulaniklik");
    sheet.setLocalScale(submerged ? kSize : 0, kSize, kSize);
    if (!submerged) return;
    Material& material = sheet.get<MeshRenderer>().ownMaterial();
    Random& random = user.engine().random();
    material.offset = {random.between(0, 0.4f), 0};
    material.vectors["_BumpMapOffset"] = {random.between(0, 0.4f), 0, 0, 0};
}

}  // namespace

void Oyuncontrol::duzeltvd() {
    Object* const vehicle = FPSvucut->parentOrNull();
    if (glm::length(FPSvucut->position()) > duzeltmedeger) {
        // On foot the pivot is this object, which stands at the origin: nothing moves.
        carryToOrigin(vehicle ? *vehicle : object(), *WORLD_DUZELT);
    }
    if (TPScam->get<Camera>().enabled()) {
        TPScam->setPrecisePosition(find(vehicle ? "Tpscampos2" : "Tpscampos1")->pose().position);
    }
    followWithOcean();
}

void Oyuncontrol::followWithOcean() {
    const Ref<Object> ocean = find("Water4Adv");
    const Vec3 pilot = FPSvucut->position();
    if (!ocean || glm::length(pilot) <= duzeltmedeger2) return;

    const float seaBed = find(names::kSeaBed)->position().y;
    altitude = std::abs(pilot.y - seaBed);
    ocean->setPosition({pilot.x, seaBed + oceanOverSeaBed(altitude), pilot.z});
    if (altitude > kOceanSinksAbove) return;
    if (TPScam->get<Camera>().enabled()) blurUnderWater(*this, *TPScam);
    FPSvucut->get<Fpscontrolsc>().useDeepWater();
}

}  // namespace game
