/*
 * Keeps the player's sound, picture and HUD settings in step between sliders, fields, the store
 * and the engine. A change travels from the slider to its field, then to the store and to whatever
 * it affects. At the start the direction is reversed if settings were stored; otherwise the
 * scene's sliders fill the fields and the store gets first-run values. Handlers that write a
 * setting call ensureStored() first, so that its defaults cannot overwrite the new value. Muting
 * and the quiet volume leave the stored volumes alone.
 */
#include "game/pilot/settings_panel.h"

#include <array>

#include "engine/audio/audio.h"
#include "engine/engine.h"
#include "engine/render/graphics.h"
#include "engine/render/light.h"
#include "engine/store/store.h"
#include "engine/ui/slider.h"
#include "game/missions/panel_manager.h"
#include "game/shared/names.h"
#include "game/shared/toggles.h"

namespace game {
namespace {

// Ties a volume's store key, slider and field together, so that loops can treat the volumes alike.
// firstRun goes to the store when it holds no settings, not to the field.
struct Volume {
    const char* key;
    const char* slider;
    float Volumecontrol::*field;
    float firstRun;
};

constexpr std::array<Volume, 4> kVolumes{{
    {keys::kEngineVolume, "EngineVolumeSlider", &Volumecontrol::EngineVolume, 0.5f},
    {keys::kHelmetVolume, "HelmetVolumeSlider", &Volumecontrol::HelmetVolume, 0.6f},
    {"NatureVolume", "NatureVolumeSlider", &Volumecontrol::NatureVolume, 0.5f},
    {keys::kExplosionVolume, "ExplosVolumeSlider", &Volumecontrol::ExplosVolume, 0.3f},
}};
constexpr float kQuietVolume = 0.2f;

constexpr char kQualityKey[] = "quali";
constexpr char kViewDistanceKey[] = "CamFar";
constexpr char kTreesKey[] = "Agacon";
constexpr char kQualitySlider[] = "qualitySlider";
constexpr char kBrightnessSlider[] = "BrightSlider";
constexpr char kViewDistanceSlider[] = "CamfarSlider";
// Used when the store holds 0, which is also what a missing key reads as.
constexpr int kDefaultViewDistance = 229952;

constexpr char kHud[] = "Canvasscaler";
// Each of these names a slider and its key in the store.
constexpr char kHudWidth[] = "swidth";
constexpr char kHudHeight[] = "sheight";
constexpr char kHudRise[] = "stop";
constexpr char kHudShift[] = "sleft";
// Restoring and storing both walk this list, so a further layout slider has to be added here to be
// kept.
constexpr std::array<const char*, 4> kHudLayout{kHudWidth, kHudHeight, kHudRise, kHudShift};

constexpr float kMuteButtonScale = 1.4f;
constexpr float kToggleScale = 3;

void showPanel(Panelcon& panels, Panel panel) {
    // The choice is handed over through the member, so it has to be set before the call.
    panels.Panelgoster = panel;
    panels.Panelgostervd();
}

}  // namespace

void Volumecontrol::describe(Fields& fields) {
    // The volumes are registered under their store keys, not under their member names.
    for (const Volume& volume : kVolumes) fields.add(volume.key, this->*volume.field);
    fields.add("quali", quali);
    fields.add("Bright", Bright);
    fields.add("Camfar", Camfar);
    fields.add("blueagaclar", blueagaclar);
    fields.add("bluebuildings", bluebuildings);
    fields.add("Mywateryuksek", Mywateryuksek);
    fields.add("redTerrainLQ", redTerrainLQ);
    fields.add("redairportduzzemin", redairportduzzemin);
    fields.add("Qualitygame", Qualitygame);
    fields.add("canvasscalerorjpos", canvasscalerorjpos);

    fields.operation("EngineVolumeChange", this, &Volumecontrol::EngineVolumeChange);
    fields.operation("HelmetVolumeChange", this, &Volumecontrol::HelmetVolumeChange);
    fields.operation("NatureVolumeChange", this, &Volumecontrol::NatureVolumeChange);
    fields.operation("ExplosVolumeChange", this, &Volumecontrol::ExplosVolumeChange);
    fields.operation("qualiChange", this, &Volumecontrol::qualiChange);
    fields.operation("BrightChange", this, &Volumecontrol::BrightChange);
    fields.operation("ClippingFarChange", this, &Volumecontrol::ClippingFarChange);
    fields.operation("Sscalewidth", this, &Volumecontrol::Sscalewidth);
    fields.operation("Sscaleheight", this, &Volumecontrol::Sscaleheight);
    fields.operation("stopv", this, &Volumecontrol::stopv);
    fields.operation("sleftv", this, &Volumecontrol::sleftv);
    fields.operation("Seskapat", this, &Volumecontrol::Seskapat);
    fields.operation("Volac", this, &Volumecontrol::Volac);
    fields.operation("Mute", this, &Volumecontrol::Mute);
    fields.operation("Qualitygameoff", this, &Volumecontrol::Qualitygameoff);
    fields.operation("Qualitygameon", this, &Volumecontrol::Qualitygameon);
    fields.operation("Agacoff", this, &Volumecontrol::Agacoff);
    fields.operation("Agacon", this, &Volumecontrol::Agacon);
    fields.operation("VolumePanelOn", this, &Volumecontrol::VolumePanelOn);
    fields.operation("VolumePanelOff", this, &Volumecontrol::VolumePanelOff);
}

void Volumecontrol::start() {
    const Store& store = engine().store();
    // Must be taken before the layout is restored, since changeHudLayout() adds its offsets to
    // this position.
    canvasscalerorjpos = find(kHud)->position();
    // A width of 0 means that no layout has been stored; the HUD then keeps its place and size
    // from the scene.
    if (store.getFloat(kHudWidth) != 0) restoreHudLayout();
    if (const auto water = find(names::kWaterSurface)) Mywateryuksek = water;
    // Anything but a stored 1, a missing key included, switches the detail off and is written back
    // as 0.
    setWorldDetail(store.getInt(keys::kWorldDetail) == 1);
    if (store.getInt(keys::kSettingsStored) == 1) {
        restoreSettings();
    } else {
        takeSceneSettings();
        ensureStored();
    }
    // Both branches have set quali by now, so one call serves the restored and the first-run case.
    engine().graphics().setQuality(quali);
}

Slider& Volumecontrol::slider(std::string_view name) const {
    return find(name)->get<Slider>();
}

void Volumecontrol::restoreHudLayout() {
    // All are read first, since each slider's handler stores the whole layout.
    std::array<float, kHudLayout.size()> stored;
    for (std::size_t i = 0; i < stored.size(); ++i) stored[i] = engine().store().getFloat(kHudLayout[i]);
    for (std::size_t i = 0; i < stored.size(); ++i) slider(kHudLayout[i]).setValue(stored[i]);
    changeHudLayout();
}

// The fields are read before any slider is moved. Sesac() then sets the volume sliders from the
// same stored values.
void Volumecontrol::restoreSettings() {
    Store& store = engine().store();
    for (const Volume& volume : kVolumes) this->*volume.field = store.getFloat(volume.key);
    quali = store.getInt(kQualityKey);
    Bright = store.getInt(keys::kBrightness);
    Sesac();
    slider(kQualitySlider).setValue(static_cast<float>(quali));
    slider(kBrightnessSlider).setValue(static_cast<float>(Bright));
    // Set after the slider, whose handler would apply the formula of BrightChange(). Here the
    // stored number itself is the intensity.
    find(names::kSun)->get<Light>().intensity = static_cast<float>(Bright);

    // ensureStored() does not write this key, so a valid store may still lack it. The default is
    // stored as well as used.
    if (store.getInt(kViewDistanceKey) == 0) store.setInt(kViewDistanceKey, kDefaultViewDistance);
    Camfar = store.getInt(kViewDistanceKey);
    slider(kViewDistanceSlider).setValue(static_cast<float>(Camfar));
    applyViewDistance();
    // The buildings follow the world detail, restored just before.
    if (store.getInt(kTreesKey) == 0) showTrees(false);
}

// Reads the sliders as the scene set them up. The sun gets an intensity of 1 whatever the
// brightness slider says.
void Volumecontrol::takeSceneSettings() {
    for (const Volume& volume : kVolumes) this->*volume.field = slider(volume.slider).value();
    quali = static_cast<int>(slider(kQualitySlider).value());
    Bright = static_cast<int>(slider(kBrightnessSlider).value());
    find(names::kSun)->get<Light>().intensity = 1;
}

// The store can be wiped while the game runs. Marking it valid without these would leave the game silent and
// dark from then on.
void Volumecontrol::ensureStored() {
    Store& store = engine().store();
    // With the mark in place nothing is touched. A caller must write its own value after this
    // call: a new engine volume of 0.9 written earlier would be replaced by 0.5 in a wiped store.
    if (store.getInt(keys::kSettingsStored) == 1) return;
    for (const Volume& volume : kVolumes) store.setFloat(volume.key, volume.firstRun);
    for (const char* key : {kQualityKey, keys::kBrightness, kTreesKey, keys::kSettingsStored})
        store.setInt(key, 1);
}

// `volume` must be one of this object's own volume fields, because its table row is found by
// address. A copy would match no row, and nothing would be changed or stored.
void Volumecontrol::changeVolume(float& volume) {
    ensureStored();
    for (const Volume& candidate : kVolumes) {
        if (&(this->*candidate.field) != &volume) continue;
        volume = slider(candidate.slider).value();
        engine().store().setFloat(candidate.key, volume);
    }
}

void Volumecontrol::qualiChange() {
    ensureStored();
    // The fraction is cut off, so 2.9 gives level 2.
    quali = static_cast<int>(slider(kQualitySlider).value());
    engine().store().setInt(kQualityKey, quali);
    engine().graphics().setQuality(quali);
}

void Volumecontrol::BrightChange() {
    ensureStored();
    Bright = static_cast<int>(slider(kBrightnessSlider).value());
    engine().store().setInt(keys::kBrightness, Bright);
    // A brightness of 0 still leaves 0.7 of light; 1 gives 1.2 and 2 gives 1.7.
    find(names::kSun)->get<Light>().intensity = 0.7f + 0.5f * static_cast<float>(Bright);
}

void Volumecontrol::ClippingFarChange() {
    ensureStored();
    Camfar = static_cast<int>(slider(kViewDistanceSlider).value());
    engine().store().setInt(kViewDistanceKey, Camfar);
    applyViewDistance();
}

// The head camera and the chase camera get the same distance, so the view reaches equally far from
// either.
void Volumecontrol::applyViewDistance() {
    for (const char* camera : {names::kHead, names::kChaseCamera})
        find(camera)->get<Camera>().farClip = static_cast<float>(Camfar);
}

// The four values are stored together: one that was missing would be restored as 0.
void Volumecontrol::changeHudLayout() {
    Object& hud = *find(kHud);
    hud.setLocalScale(slider(kHudWidth).value(), slider(kHudHeight).value(), 1);
    // The offsets are added to the position saved at the start, not to the present one, so
    // repeated calls do not drift: a saved x of 400 with a shift of 25 gives 425 each time.
    hud.setPosition({canvasscalerorjpos.x + slider(kHudShift).value(),
                     canvasscalerorjpos.y + slider(kHudRise).value(), 1});
    for (const char* name : kHudLayout) engine().store().setFloat(name, slider(name).value());
}

void Volumecontrol::Sesac() {
    // Without this, a wiped store would set every volume slider to 0.
    ensureStored();
    for (const Volume& volume : kVolumes)
        slider(volume.slider).setValue(engine().store().getFloat(volume.key));
}

void Volumecontrol::Seskapat() {
    // Changes the fields alone. The store keeps the player's own volumes, from which Sesac() can
    // set the sliders again.
    for (const Volume& volume : kVolumes) this->*volume.field = kQuietVolume;
}

void Volumecontrol::setMuted(bool muted) {
    // One of the two buttons is on show at a time: "Mute" while there is sound, "Volac" while it
    // is muted.
    setShown(*find("Mute"), !muted, kMuteButtonScale);
    setShown(*find("Volac"), muted, kMuteButtonScale);
    engine().audio().setAllMuted(muted);
    ensureStored();
}

// The button on show is the one for the opposite state. The flag is stored as 1 or 0, and start()
// tests it for 1.
void Volumecontrol::setWorldDetail(bool on) {
    setShown(*find("Quality_on"), !on, kToggleScale);
    setShown(*find("Quality_off"), on, kToggleScale);
    Qualitygame = on;
    engine().store().setInt(keys::kWorldDetail, on);
    // setTrees() switches bluebuildings too, so the later of the two calls decides whether they
    // are there.
    for (const auto& scenery : {redTerrainLQ, redairportduzzemin, bluebuildings}) scenery->setActive(on);
}

void Volumecontrol::setTrees(bool on) {
    showTrees(on);
    bluebuildings->setActive(on);
    // Has to come before the write below, since in a wiped store it sets the trees to 1 and would
    // undo switching them off.
    ensureStored();
    engine().store().setInt(kTreesKey, on);
}

// Neither stores anything nor touches the buildings, which lets restoreSettings() hide the trees
// without losing the restored world detail.
void Volumecontrol::showTrees(bool on) {
    setShown(*find("Agac_on"), !on, kToggleScale);
    setShown(*find("Agac_off"), on, kToggleScale);
    blueagaclar->setActive(on);
}

void Volumecontrol::VolumePanelOn() {
    showPanel(find(names::kPanelManager)->get<Panelcon>(), Panel::InGameVolume);
}

void Volumecontrol::VolumePanelOff() {
    showPanel(find(names::kPanelManager)->get<Panelcon>(), Panel::InGame);
}

}  // namespace game
