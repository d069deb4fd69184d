#include "bake/recipes/jet_airframes/jet.h"

namespace bake {
namespace {

// In world units.
/// Nearer to the eye than this, the view is the pilot's and the cockpit is drawn in place of the canopy.
constexpr double kSeatRange = 0.15;
constexpr float kCoarseFrom = 70;
constexpr double kSmallPartsTo = 250;

/// That of the wheels' colliders, in the model's units.
constexpr float kColliderRadius = 1;
/// The flaps are turned by this much less than their rest pose when they are up.
constexpr float kFlapsUpAngle = 9.8f;
constexpr Color kGearWhite = rgb(0xd5d8da);

class Assembly {
public:
    explicit Assembly(const JetDesign& design) : design_(design) {
        addShell();
        addControlSurfaces();
        addGear();
        addDoors();
        addStations();
        smallPart("pk", design_.eye).add(pilotFigure().scale(design_.unitsPerMetre), fittings_);
    }

    const Model& model() const { return model_; }

private:
    Vec3 toUnits(Vec3 point) const { return (point - design_.origin) * design_.unitsPerMetre; }

    /// The mesh in the units of a node at `pivot`.
    Mesh around(Vec3 pivot, Mesh mesh) const { return mesh.move(-pivot).scale(design_.unitsPerMetre); }
    Surface painted(Vec3 pivot, const Mesh& mesh) const {
        return {around(pivot, design_.livery.wrap(mesh)), paint_};
    }

    Node& smallPart(std::string name, Vec3 pivot, Vec3 angles = {}) {
        Node& node = model_.node(std::move(name), toUnits(pivot), angles);
        node.extras["maxDistance"] = kSmallPartsTo;
        return node;
    }

    std::vector<Surface> airframeSurfaces(const Shell& shell) const {
        return {painted(design_.origin, shell.skin), {around(design_.origin, shell.fittings), fittings_}};
    }

    std::vector<Surface> cockpitSurfaces(const Shell& shell) const {
        return {painted(design_.eye, shell.cockpitSkin),
                {around(design_.eye, shell.cockpitFittings), fittings_},
                {around(design_.eye, shell.canopy), glass_}};
    }

    void addShell() {
        const Shell fine = design_.shell(kFine);
        const Shell coarse = design_.shell(kCoarse);

        Node& airframe = model_.node("airframe");
        airframe.surfaces = airframeSurfaces(fine);
        airframe.levels = {{kCoarseFrom, airframeSurfaces(coarse)}};

        Node& canopy = model_.node("canopy", toUnits(design_.eye));
        canopy.surfaces = cockpitSurfaces(fine);
        canopy.levels = {{kCoarseFrom, cockpitSurfaces(coarse)}};
        canopy.extras["from"] = kSeatRange;
    }

    void addControlSurfaces() {
        const auto& [flapHinge, flaps] = design_.flaps;
        model_.node("flaplar", toUnits(flapHinge)).surfaces = {painted(flapHinge, flaps)};
        model_.node("flaporj", toUnits(flapHinge), {kFlapsUpAngle, 0, 0});

        const auto& [brakeHinge, brake] = design_.airBrake;
        smallPart("frenkanat", brakeHinge).surfaces = {painted(brakeHinge, brake)};
        model_.node("frenkanatorj", toUnits(brakeHinge));
    }

    Vec3 axleOf(const GearLeg& leg) const {
        return {leg.foot.x, design_.ground + leg.wheelRadius, leg.foot.y};
    }

    Mesh strut(const GearLeg& leg) const {
        const Vec3 axle = axleOf(leg);
        const Vec3 ankle = axle - kRight * leg.wheelRadius * 0.5f;
        const Vec3 knee = glm::mix(leg.top, ankle, 0.6f);
        Mesh mesh = cylinder(leg.top, knee, 0.085f, 6);
        mesh.add(cylinder(knee, leg.top - kForward * 0.9f, 0.04f, 4, Ends::Open));
        mesh.add(cylinder(ankle, axle, 0.05f, 4, Ends::Open)).paint(kGearWhite);
        return mesh.add(cylinder(knee, ankle, 0.055f, 6).paint(rgb(0x8d949b)));
    }

    /// The leg's node carries the wheel's collider. It is steered about its own x, which points down, and the
    /// wheel spins about its own y.
    void addWheel(Node& gear, const GearLeg& leg, float side, const char* legName,
                  const char* wheelName) const {
        const Vec3 foot = toUnits({leg.foot.x * side, design_.ground, leg.foot.y});
        const float radius = leg.wheelRadius * design_.unitsPerMetre;
        gear.child(legName, foot + kUp * kColliderRadius - gear.position, {0, 0, -90})
            .child(wheelName, {kColliderRadius - radius, 0, 0}, {0, 0, 180})
            .add(wheel(radius).turn({0, 0, 90}), fittings_);
    }

    /// The gear retracts by shrinking toward the origin of its group, which therefore lies inside the
    /// fuselage.
    void addGear() {
        const Vec3 pivot{0, -0.15f, design_.origin.z};
        model_.node("tekerlerorjyon", toUnits(pivot));
        Node& gear = smallPart("tekerler", pivot);
        gear.add(around(pivot, strut(design_.mainLeg).addMirrorImage().add(strut(design_.noseLeg))),
                 fittings_);
        gear.child("ontekeryon", {}, {0, 0, -90});
        addWheel(gear, design_.noseLeg, 1, "on-wl", "Onteker");
        addWheel(gear, design_.mainLeg, 1, "sol-wl", "Solteker");
        addWheel(gear, design_.mainLeg, -1, "sag-wl", "Sagteker");
    }

    /// Doors swing about their own x, which lies along the fuselage. They hang straight down when not turned.
    void addDoor(const char* name, const GearLeg& leg, float side) {
        const Vec3 size = Vec3(leg.doorSize.y, leg.doorSize.x, 0.025f) * design_.unitsPerMetre;
        smallPart(name, leg.doorHinge * Vec3(side, 1, 1), {0, 90, 0})
            .add(box(size).move({0, -size.y / 2, 0}).paint(rgb(0xb4bcc2)), fittings_);
    }

    void addDoors() {
        model_.node("Tekerkapakyon", {}, {0, 90, 0});
        addDoor("TekerKapakF", design_.noseLeg, 1);
        addDoor("TekerKapakL", design_.mainLeg, 1);
        addDoor("TekerKapakR", design_.mainLeg, -1);
    }

    /// Odd stations are on the left. Missiles fly along their own +z, so the stations face the nose.
    void addStations() {
        constexpr int kStationCount = 12;
        Node& group = model_.node("pilon", toUnits({0, 0, design_.origin.z}));
        for (int number = 1; number <= kStationCount; ++number) {
            const std::size_t pair = (number - 1) / 2;
            const Vec3 left =
                pair < design_.stations.size() ? design_.stations[pair] : Vec3(0, -1, design_.origin.z);
            const Vec3 place = left * Vec3(number % 2 == 1 ? 1 : -1, 1, 1);
            group.child("p" + std::to_string(number), toUnits(place) - group.position, {0, 180, 0});
        }
    }

    const JetDesign& design_;
    const Material paint_{.name = "jet paint", .texture = liveryPath(design_), .roughness = 0.6f};
    const Material fittings_{.name = "jet fittings", .roughness = 0.6f};
    const Material glass_{.name = "jet canopy",
                          .color = design_.canopyTint,
                          .roughness = 0.15f,
                          .alpha = Alpha::Blend,
                          .extras = {{"reflectivity", 0.7}}};
    Model model_;
};

}  // namespace

Model assemble(const JetDesign& design) {
    return Assembly(design).model();
}

std::string liveryPath(const JetDesign& design) {
    return "aircraft/" + design.folder + "/livery.png";
}

}  // namespace bake
