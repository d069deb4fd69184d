/*
 * Builds an aircraft in two stages: the bare model is copied from its asset package, then parts of
 * the game's own kit are moved onto it. The three public methods differ only in the Plan they fill
 * in and in the reference that receives the result; assemble does the work and calls fitKit last.
 * The package must be loaded before a call, as nothing here loads it or waits for it.
 */
#include "game/missions/assembler.h"

#include <vector>

#include "engine/scene/fields.h"
#include "game/online/package_store.h"
#include "game/shared/names.h"

namespace game {
namespace {

// The package and the kit are held by reference, so a plan serves one call and must not be kept.
struct Plan {
    const std::shared_ptr<Package>& package;
    float scale;
    const Ref<Object>& kit;
    /// The children of the kit that move onto the aircraft.
    std::vector<std::string_view> parts;
};

/// The model says where the kit goes, with a child named after the kit plus "yeri".
void fitKit(Object& aircraft, const Plan& plan) {
    Object& kit = aircraft.scene().copy(*plan.kit, &aircraft);
    // The anchor is looked up by the copy's name, so the copy first takes the template's: a kit
    // called "X" needs a child "Xyeri" in the model.
    kit.setName(plan.kit->name());
    const Object& anchor = *aircraft.child(kit.name() + "yeri");
    kit.placeAt(anchor);
    kit.setLocalScale(anchor.localScale());
    // The parts have to leave the kit before it is destroyed; a child that is not listed goes with
    // it.
    for (const std::string_view part : plan.parts) kit.child(part)->setParent(aircraft);
    aircraft.scene().destroy(kit);
}

void assemble(Scene& scene, const Plan& plan, const std::string& asset, const std::string& name,
              Ref<Object>& result) {
    // Cleared first, so that a missing package leaves null here and not the aircraft built before.
    result = nullptr;
    if (!plan.package) throw MissingError("the package with \"" + asset + "\" is not loaded");
    Object& aircraft = scene.copy(*plan.package->findTemplate(asset));
    result = aircraft;
    aircraft.setPosition(Vec3(0));
    aircraft.setRotation(euler(0, 0, 0));
    aircraft.setParent(*scene.find(names::kWorldRoot));
    aircraft.setLocalScale(plan.scale);
    aircraft.setName(name);
    fitKit(aircraft, plan);
}

}  // namespace

void GOolustur::describe(Fields& fields) {
    fields.add("F16pref", F16pref);
    fields.add("Su27pref", Su27pref);
    fields.add("Ah64dpref", Ah64dpref);
    fields.add("F16montaj", F16montaj);
    fields.add("Su27montaj", Su27montaj);
    fields.add("Ah64dmontaj", Ah64dmontaj);
}

void GOolustur::F16Olustur(const std::string& assetname, const std::string& goname) {
    const Plan plan{object().get<Bundleformdisk>().myobjf16,
                    0.22f,
                    F16montaj,
                    {"hud", "konsol", "canopycam", "gun", "Afterburner", "ucakbayrak", "ucakbayrak2"}};
    assemble(scene(), plan, assetname, goname, F16pref);
}

void GOolustur::Su27Olustur(const std::string& assetname, const std::string& goname) {
    const Plan plan{
        object().get<Bundleformdisk>().myobjsu27,
        0.22f,
        Su27montaj,
        {"hud", "konsol", "canopycam", "gun", "Afterburner", "Afterburner2", "ucakbayrak", "ucakbayrak2"}};
    assemble(scene(), plan, assetname, goname, Su27pref);
}

void GOolustur::Ah64dOlustur(const std::string& assetname, const std::string& goname) {
    const Plan plan{object().get<Bundleformdisk>().myobjah64d, 0.9f, Ah64dmontaj, {"konsol", "heliradar"}};
    assemble(scene(), plan, assetname, goname, Ah64dpref);
}

}  // namespace game
