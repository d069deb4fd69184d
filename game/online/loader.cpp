/*
 * Runs the start-up sequence from update check to game scene, one step per frame, with a single
 * float as both state and timer. Downloads come first, then the helicopter, Su-27 and F-16
 * packages, then a quick run of the progress bar, and last a possible ad and the background load
 * of the game scene. Each step hands over by setting the state in which the next one begins. The
 * object outlives the scene change and removes itself once the game scene is up.
 */
#include "game/online/loader.h"

#include <cmath>

#include "engine/engine.h"
#include "engine/scene/fields.h"
#include "engine/store/store.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/online/ad_holder.h"
#include "game/online/package_store.h"
#include "game/online/stored_names.h"
#include "game/shared/names.h"

/// Shown as its progress.
template <>
struct engine::Codec<std::shared_ptr<const engine::SceneLoad>> {
    // A load can only be started by code, through BeginLoad(), so a value for this field in
    // content is refused.
    static void read(std::shared_ptr<const SceneLoad>&, const Value& value, const LoadContext&) {
        value.fail("content cannot start a scene load");
    }
    static Value write(const std::shared_ptr<const SceneLoad>& load) {
        return load ? toValue(load->progress) : Value();
    }
};

namespace game {
namespace {

constexpr int kGameScene = 1;

// Cuts instead of rounding: 99.9 gives "99", so 100 is not shown early.
std::string wholePart(float number) {
    return std::to_string(static_cast<int>(number));
}

}  // namespace

using namespace loading;

void chkup::describe(Fields& fields) {
    fields.add("nationtxtfileurl", nationtxtfileurl);
    fields.add("updtxtfileurl", updtxtfileurl);
    fields.add("nationtxtfileurl1", nationtxtfileurl1);
    fields.add("nationtxtfileurl2", nationtxtfileurl2);
    fields.add("nationtxtfileurl3", nationtxtfileurl3);
    fields.add("flagfileurl1", flagfileurl1);
    fields.add("flagfileurl2", flagfileurl2);
    fields.add("flagfileurl3", flagfileurl3);
    fields.add("bundlefileurl", bundlefileurl);
    fields.add("bundlefilename", bundlefilename);
    fields.add("bundletar", bundletar);
    fields.add("flag", flag);
    fields.add("gamecode", gamecode);
    fields.add("SuAndakiDurum", SuAndakiDurum);
    fields.add("Progresani", Progresani);
    fields.add("updtxtstring", updtxtstring);
    fields.add("nationtxtstring", nationtxtstring);
    fields.add("nationtx", nationtx);
    fields.add("satir", satir);
    fields.add("toplamsatir", toplamsatir);
    fields.add("langyuklu", langyuklu);
    fields.add("Loadingprogress", Loadingprogress);
}

void chkup::created() {
    // The object must survive the load it starts, as it holds the handle and polls the progress;
    // frame() ends its life afterwards.
    scene().keepAcrossLoads(object());
}

void chkup::start() {
    engine().keepScreenAwake = true;
    nationtxtfileurl2 = gamecode;
    nationtxtfileurl = nationtxtfileurl1 + gamecode + nationtxtfileurl3;
    textOf("progress") = "Checking update";
}

void chkup::frame() {
    // Comes first, so that none of the loader's steps runs in the game scene.
    if (engine().sceneIndex() == kGameScene) return scene().destroy(object());
    runDownloads();
    runLoads();
    // These are separate tests and not alternatives, so a state set by one step can be picked up
    // by the next in the same frame.
    if (SuAndakiDurum == kComplete) complete();
    if (between(kCountdown, kSwitchingScene)) countDown();
    // A range and not an equality, because the countdown moves in steps of 5 and may jump over the
    // exact value.
    if (SuAndakiDurum >= kSwitchingScene && SuAndakiDurum < kLoadingScene) switchScene();
    if (Loadingprogress) Updateprogres(Loadingprogress->progress);
}

/// The last package comes first, so that each load has a frame of its own.
void chkup::runLoads() {
    Bundleformdisk& packages = find(names::kPackageStore)->get<Bundleformdisk>();
    // The load itself happens in one frame; the state then moves past this value so that it is not
    // repeated, and the wait below keeps the message on screen for a while.
    if (SuAndakiDurum == kLoadingF16) {
        packages.f16load(files::kF16Package);
        announceLoad(files::kF16Package, kLoadingF16 + 1);
    }
    if (between(kLoadingF16, 100)) waitUntil(kLoadingF16 + 3, kComplete);

    if (SuAndakiDurum == kLoadingSu27) {
        packages.Su27load(files::kSu27Package);
        announceLoad(files::kSu27Package, kLoadingSu27 + 1);
    }
    if (between(kLoadingSu27, kLoadingF16)) waitUntil(kLoadingSu27 + 3, kLoadingF16);

    if (SuAndakiDurum == kLoadingHelicopter) {
        packages.ah64dload(files::kHelicopterPackage);
        // Starts at 2 and ends past 3, so this wait lasts about one second of steps, where the
        // jets' waits start at 1 and last about two.
        announceLoad(files::kHelicopterPackage, kLoadingHelicopter + 2);
    }
    // When this wait ends, the Su-27 test above has already been passed, so that load starts in
    // the next frame.
    if (between(kLoadingHelicopter, kLoadingSu27)) waitUntil(kLoadingHelicopter + 3, kLoadingSu27);
}

void chkup::announceLoad(const std::string& package, float nextState) {
    SuAndakiDurum = nextState;
    textOf("progress") = say("Loadingfromfile", "Load From File: ") + package;
    textOf("progbaslik") = say("LoadingAsset", "Loading Asset : ") + package;
}

// Adds one step length per frame and shows the state itself as the percentage. The number is
// displayed before the jump, so the bar does not show the next state early.
void chkup::waitUntil(float lastState, float nextState) {
    SuAndakiDurum += kStep;
    showPercent(SuAndakiDurum);
    if (SuAndakiDurum > lastState) SuAndakiDurum = nextState;
}

void chkup::complete() {
    showPercent(100);
    textOf("progress") = say("Checkcompleted", "Check completed.");
    textOf("progbaslik") = say("Completed", "Completed.");
    textOf("nationstext") = say("Wait", "Wait");
    // One past the start, so that complete() runs once and the countdown takes over.
    SuAndakiDurum = kCountdown + 1;
}

// Adds 5 per frame and shows half the distance covered. From the 1 left by complete() the distance
// goes to 6 and 11, which shows as 3 and then 5 percent, as 5.5 is cut.
void chkup::countDown() {
    SuAndakiDurum += 5;
    showPercent((SuAndakiDurum - kCountdown) * 0.5f);
}

void chkup::switchScene() {
    myinterstitial& ads = find(names::kAdHolder)->get<myinterstitial>();
    // GameOver() shows an ad only in this case; with one already marked as shown it would request
    // another instead.
    if (ads.adloaded && !ads.adshow) ads.GameOver();
    textOf("progress") = say("Wait", "Wait! ") + say("Scene", "Scene ") + say("Loading", "Loading...");
    BeginLoad(kGameScene);
    // Leaves the range tested in frame(), so the scene load is started once.
    SuAndakiDurum = kLoadingScene;
}

void chkup::BeginLoad(int sceneno) {
    Loadingprogress = engine().loadSceneInBackground(sceneno);
}

// Progress is a fraction: 0.456 sets the bar to about 45.6 and the text to "45".
void chkup::Updateprogres(float progrez) {
    const std::string percent = wholePart(progrez * 100);
    textOf("progbaslik") = say("Scene", "Scene ") + say("Loading", "Loading..." + percent);
    find("prog")->get<Slider>().setValue(progrez * 100);
    textOf("progyuzde") = percent;
}

void chkup::Langchg() {
    textOf("progbaslik") = engine().store().getString("progbaslik");
}

// Returns the widget's own string, so assigning to the result changes the caption. The widget must
// exist in the scene.
std::string& chkup::textOf(std::string_view widget) const {
    return find(widget)->get<Text>().text;
}

// The store is asked only once the texts are marked as loaded; until then the English wording
// given by the caller is used.
std::string chkup::say(std::string_view key, std::string_view english) const {
    return langyuklu ? engine().store().getString(key) : std::string(english);
}

void chkup::showPercent(float percent) const {
    Slider& bar = find("prog")->get<Slider>();
    bar.setValue(std::trunc(percent));
    // Reads the value back from the bar, so that number and bar agree.
    textOf("progyuzde") = wholePart(bar.value());
}

}  // namespace game
