#pragma once

#include "game/shared/basics.h"

namespace engine {
class Slider;
}

namespace game {

/// The settings: it restores them from the store at start, and its operations are the handlers of their
/// sliders and buttons.
class Volumecontrol final : public Component {
public:
    /// 0 to 1: engines, cockpit warnings, wind, and weapons and explosions.
    float EngineVolume = 0.4f;
    float HelmetVolume = 0.4f;
    float NatureVolume = 0.4f;
    float ExplosVolume = 0.4f;
    /// The engine's quality level.
    int quali = 0;
    /// The brightness step.
    int Bright = 0;
    /// How far the head and chase cameras see, in world units.
    int Camfar = 0;
    /// The blue team's trees and buildings.
    Ref<Object> blueagaclar;
    Ref<Object> bluebuildings;
    /// The deep-water surface.
    Ref<Object> Mywateryuksek;
    /// Scenery that only world detail shows.
    Ref<Object> redTerrainLQ;
    Ref<Object> redairportduzzemin;
    /// Whether world detail is on.
    bool Qualitygame = false;

    // Each of these takes the value of its slider, applies it and stores it.
    void EngineVolumeChange() { changeVolume(EngineVolume); }
    void HelmetVolumeChange() { changeVolume(HelmetVolume); }
    void NatureVolumeChange() { changeVolume(NatureVolume); }
    void ExplosVolumeChange() { changeVolume(ExplosVolume); }
    void qualiChange();
    void BrightChange();
    void ClippingFarChange();
    void Sscalewidth() { changeHudLayout(); }
    void Sscaleheight() { changeHudLayout(); }
    void stopv() { changeHudLayout(); }
    void sleftv() { changeHudLayout(); }

    /// Puts the stored volumes on their sliders.
    void Sesac();
    /// Turns every volume down for now; nothing is stored.
    void Seskapat();
    /// Unmutes and mutes the sound sources that exist at this moment.
    void Volac() { setMuted(false); }
    void Mute() { setMuted(true); }

    // The toggles are named for the button that they leave showing: "off" switches the thing on.
    void Qualitygameoff() { setWorldDetail(true); }
    void Qualitygameon() { setWorldDetail(false); }
    void Agacoff() { setTrees(true); }
    void Agacon() { setTrees(false); }

    /// Between the in-game panel and the in-game volume panel.
    void VolumePanelOn();
    void VolumePanelOff();

    void describe(Fields& fields) override;
    void start() override;

    /// Stores the first-run values unless the store holds settings already.
    void ensureStored();

private:
    Slider& slider(std::string_view name) const;
    void restoreHudLayout();
    void restoreSettings();
    void takeSceneSettings();
    void changeVolume(float& volume);
    void applyViewDistance();
    void changeHudLayout();
    void setMuted(bool muted);
    void setWorldDetail(bool on);
    void setTrees(bool on);
    /// The trees and their toggle, without the buildings, which the world detail switches too.
    void showTrees(bool on);

    /// Where the HUD lies before the layout sliders move it.
    Vec3 canvasscalerorjpos{0};
};

}  // namespace game
