// The cockpit's screens: which radar mode shows what, and the cameras and marks behind the map.

#include <utility>

#include "engine/render/camera.h"
#include "engine/render/text3d.h"
#include "game/aircraft/jet/labels.h"
#include "game/aircraft/jet/steps.h"
#include "game/pilot/pilot.h"

namespace game {

namespace {

constexpr char kMapCamera[] = "MapCamera";
constexpr char kGroundCamera[] = "Yerhedefcam";

Camera& cameraOn(const F16& jet, const char* name) {
    return jet.find(name)->get<Camera>();
}

Camera& airRadarCamera(const F16& jet) {
    return cameraOn(jet, jet.isSu27() ? "Su27-BVRcam" : "F16-BVRcam");
}

/// These HUD items keep their x scale, and are hidden by the other two.
void setBreadth(const F16& jet, const char* name, float scale) {
    Object& item = *jet.find(name);
    item.setLocalScale(item.localScale().x, scale, scale);
}

// Radar modes

void hideRightScreens(F16& jet) {
    for (const char* screen : {"konsol/Rtv1", "konsol/Rtv2", "konsol/Rtv3"})
        jet.part(screen).setLocalScale(0);
}

/// What happens once at a change of mode.
void changeMode(F16& jet, RadarMode mode) {
    // Runs only when the mode really differs, since showMode compares first. Setting jet.radarmode
    // here is what makes the next showMode call for the same mode skip this work.
    jet.radarmode = mode;
    const bool navigating = mode == RadarMode::Navigation;
    setBreadth(jet, "HudAci1", 1);
    jet.find("HudAci1/00/yataycizgi00")
        ->setLocalScale(navigating ? Vec3(0.15388058f, 0.5510548f, 25.057434f) : Vec3(0));

    // Both of these calls run whatever the old mode was, so no case is needed for the mode being
    // left. After them at most one of the two attack modes makes its own call, and navigation
    // makes neither.
    jet.tducakkapat();
    jet.tdyerhedefkapat();
    if (mode == RadarMode::AirToAir) jet.tducakac();
    if (mode == RadarMode::AirToGround) jet.tdyerhedefac();
    if (!navigating) jet.Misilesay();

    cameraOn(jet, kMapCamera).setEnabled(navigating || (mode == RadarMode::AirToAir && !jet.isSu27()));
    cameraOn(jet, kGroundCamera).setEnabled(mode == RadarMode::AirToGround);
    airRadarCamera(jet).setEnabled(mode == RadarMode::AirToAir);
}

// Screen size and camera are set on every call, even if the mode is already the current one,
// because selectRadarMode has just shrunk the right screens and switched the air radar camera off.
// Work that must happen once per change is left to changeMode. Any mode other than the first two
// ends in the last branch, so None must not be passed.
void showMode(F16& jet, RadarMode mode) {
    if (mode == RadarMode::Navigation) {
        jet.part("konsol/Rtv1").setLocalScale(jet.Rtv1_size);
        cameraOn(jet, kMapCamera).setEnabled(true);
    } else if (mode == RadarMode::AirToAir) {
        jet.part("konsol/Rtv2").setLocalScale(jet.Rtv2_size);
        airRadarCamera(jet).setEnabled(true);
    } else {
        // No camera is switched on here: selectRadarMode leaves the ground camera alone, so what
        // changeMode set for it still holds.
        jet.part("konsol/Rtv3").setLocalScale(jet.Rtv3_size);
    }
    setBreadth(jet, "Navhuducakyaw", mode == RadarMode::Navigation ? 0.4f : 0);
    if (jet.radarmode != mode) changeMode(jet, mode);
}

// The map

void showMapIconOnModeChange(F16& jet) {
    // While the player sits in nothing, this returns before the mode is remembered, so the change
    // stays pending until he has a parent.
    if (!jet.Oyuncu->parentOrNull() || jet.radarmode == jet.radarmodeeski) return;
    jet.radarmodeeski = jet.radarmode;
    // 200 is the size that showMapIconFor works out for zoom step 3: (3 * 3000 + 1000) * 0.02.
    showMapIcon(jet, jet.team == jet.fpsc->team, 200);
}

/// The map looks straight down on the jet and turns with it.
void aimCameras(F16& jet) {
    Object& map = *jet.find(kMapCamera);
    const Vec3 position = jet.object().position();
    // Only x and z follow the jet. The camera keeps its own height.
    map.setPosition({position.x, map.position().y, position.z});
    map.setRotation(euler(90, jet.object().eulerAngles().y, 0));

    map.get<Camera>().orthographicSize = static_cast<float>(jet.bvrcamsize * 3000 + 2000);
    cameraOn(jet, kGroundCamera).orthographicSize = static_cast<float>(jet.agmcamsize * 1000 + 2000);
    airRadarCamera(jet).orthographicSize = static_cast<float>(jet.bvrcamsize * 3000 + 1000);
    // The scale is twice the orthographic size of the air radar camera, at step 2 for example
    // 14000 against 7000. Change both formulas together, or the figure no longer fits the camera's
    // picture.
    jet.find(jet.isSu27() ? "Su27-RadarBVR" : "F16-RadarBVR")
        ->setLocalScale(static_cast<float>(jet.bvrcamsize * 6000 + 2000));
}

// Ends an attack once the target is gone and goes back to the route point noted in navsıraorj.
// With navsıra 101 and navsıraorj 3, navsıra becomes 3 and navsıraorj kNone, so the next step
// returns at the first test. If no point was noted, the attack value stays.
void returnFromAttack(F16& jet) {
    if (jet.navsıra < route::kAttack || jet.navsıraorj == route::kNone || jet.target()) return;
    jet.Targetname = jet.oldTargetname = "";
    jet.navsıra = std::exchange(jet.navsıraorj, route::kNone);
}

// An attack shows the target's name, and a route leg shows the number of its point. If there is
// neither a target nor a route point to measure to, the distance is left out.
std::string navigationText(const F16& jet) {
    if (jet.navsıra == route::kNone) return "Np: -1.";
    const Ref<Object> attacked = jet.navsıra >= route::kAttack ? jet.target() : nullptr;
    const Ref<Object> goal = attacked ? attacked : jet.routePoint(jet.navsıra);
    std::string text = "Np: " + (attacked ? jet.Targetname : std::to_string(jet.navsıra));
    if (goal) text += "  DST:" + floorText(jet.object().distanceTo(*goal) / 1000);
    return text;
}

/// Turns the labels upright on the map, and stretches each leg to the next point.
void drawRoute(F16& jet) {
    const Quat upright = jet.object().rotation() * euler(-90, 0, 0) * euler(0, 180, 0);
    const Ref<Object> first = jet.routePoint(route::kFirstPoint);
    Ref<Object> point = first;
    // Stops at the first missing point. If there is no point 1 the body does not run at all, so
    // first is not null wherever it is used below.
    for (int number = route::kFirstPoint; point && number <= route::kLastPoint; ++number) {
        const Ref<Object> next = jet.routePoint(number + 1);
        point->child("nptxt")->setRotation(upright);
        Object& leg = *point->child("navwayobj");
        // The last point found has no next one, so its leg runs back to the first and closes the
        // circuit. With points 1 to 4, leg 4 ends at point 1, which is also where passRoutePoint
        // sends the jet.
        const Object& legEnd = next ? *next : *first->child("navwayobj");
        leg.lookAt(legEnd.position());
        // One unit of z scale covers 600 units of distance, so a leg of 3000 gets a scale of 5.
        leg.setLocalScale(5, 5, leg.distanceTo(legEnd) / 600);
        point = next;
    }
}

void showMapOrScope(F16& jet) {
    if (jet.radarmode == RadarMode::Navigation) {
        jet.part("hud/TargetDesign").setLocalScale(0);
        jet.find("Bvrhudekran")->setLocalScale(0);
        drawRoute(jet);
    } else {
        // Only the scope gets its size back here. Its parent hud/TargetDesign, set to 0 in
        // navigation, is set back to 1 by selectRadarMode.
        jet.part("hud/TargetDesign/Bvrhudekran")
            .setLocalScale(jet.isSu27() ? Vec3(1.2475063f, 0.5111152f, 0.5970199f)
                                        : Vec3(0.61639977f, 0.61639977f, 0.5072231f));
    }
}

}  // namespace

// Needs the screens at their full size when called: the sizes are read before anything is shrunk,
// and showMode later restores exactly these. Reading them after the hiding would store zeros, and
// the screens would stay invisible.
void prepareScreens(F16& jet) {
    jet.Ltv_size = jet.part("konsol/Ltv").localScale();
    jet.Rtv1_size = jet.part("konsol/Rtv1").localScale();
    jet.Rtv2_size = jet.part("konsol/Rtv2").localScale();
    jet.Rtv3_size = jet.part("konsol/Rtv3").localScale();
    jet.part("konsol/Ltv").setLocalScale(0);
    hideRightScreens(jet);
    // Without power the screens stay hidden, but their sizes are already stored for a later
    // selectRadarMode.
    if (!jet.powered()) return;

    for (const char* ladder : {"HudAci2", "HudAci3"}) setBreadth(jet, ladder, 0);
    // So that it counts as a change of mode.
    jet.radarmode = RadarMode::None;
    showMode(jet, RadarMode::Navigation);
}

void selectRadarMode(F16& jet, std::string_view command) {
    // The F-16 has the map on its left screen in every mode.
    cameraOn(jet, kMapCamera).setEnabled(jet.isF16());
    airRadarCamera(jet).setEnabled(false);
    if (jet.isF16()) jet.part("konsol/Ltv").setLocalScale(jet.Ltv_size);

    // Cold is 0 and Stopped is -1, so both fail this test and the mode and the right screens stay
    // as they were. From PowerOn upwards the right screens are cleared first, so only the one
    // named by the command comes back.
    if (jet.eStart > EngineState::Cold) {
        hideRightScreens(jet);
        if (contains(command, commands::kNavigationMode)) showMode(jet, RadarMode::Navigation);
        if (contains(command, commands::kAirToAirMode)) showMode(jet, RadarMode::AirToAir);
        if (contains(command, commands::kAirToGroundMode)) showMode(jet, RadarMode::AirToGround);
    }
    if (jet.radarmode > RadarMode::Navigation) jet.part("hud/TargetDesign").setLocalScale(1);
}

void zoomScreens(F16& jet, int step) {
    jet.mapcamsize = jet.bvrcamsize = jet.agmcamsize = step;
    const char* ownFigure = jet.isSu27() ? "Su27mapcarpanyazi" : "F16mapcarpanyazi";
    for (const char* figure : {ownFigure, "F16mapcarpanyazi2", "F16mapcarpanyazi3"})
        jet.find(figure)->get<Text3D>().text = std::to_string(step);
}

void drawLineTo(F16& jet, Vec3 point, Vec3 scale) {
    Object& line = *jet.find("targetnavlineorj");
    line.setPosition(jet.object().position());
    line.lookAt(point);
    line.setLocalScale(scale);
}

// Also writes navyol, the point that flyRoute steers by. On an early return the line is not hidden
// but stays as it was last drawn.
void drawNavigationLine(F16& jet) {
    if (jet.eStart != EngineState::Running || jet.radarmode != RadarMode::Navigation) return;
    if (jet.navsıra == route::kNone || jet.navsıra >= route::kAttack) return;
    const Ref<Object> point = jet.routePoint(jet.navsıra);
    if (!point) return;
    jet.navyol = point->position();
    drawLineTo(jet, jet.navyol, {1000, 1000, jet.object().distanceTo(*point)});
}

void F16::radartvayar() {
    if (Activate != JetControl::Player) showMapIconOnModeChange(*this);
    if (!isPilotsVehicle() || Activate == JetControl::Parked) return;

    aimCameras(*this);
    // Comes before the text is made, so that the text already names the route point returned to.
    returnFromAttack(*this);
    find("SCNBVR")->get<Text3D>().text = navigationText(*this);
    showMapOrScope(*this);
    controlAttitude(*this);
}

}  // namespace game
