/*
 * Turns what the pilot looks at into a choice panel and a command. Each physics step casts a ray
 * from the head; a switch within reach has its labels read into s1 to s4 and shown, while anything
 * else clears panel and command through msglerisil(). A pressed button puts its option into durum
 * and on the switch, and releasing it resets both. hitobj links these steps, since the buttons act
 * on the switch seen last.
 */
#include "game/pilot/gaze.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/fields.h"
#include "engine/store/store.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/aircraft/jet/jet.h"
#include "game/pilot/switch.h"
#include "game/shared/names.h"

namespace game {
namespace {

/// World units within which he can work a switch.
constexpr float kReach = 3;

constexpr char kTitle[] = "canactname";

/// One option of the choice panel.
struct Row {
    // A pointer to the member, so that loops can fill, show and clear s1 to s4 alike. The rows
    // must keep the order of Switch::labels(), which readLabels() matches by index.
    std::string OyuncuGozray::*option;
    std::string_view label, translation, button;
};
constexpr Row kRows[] = {{&OyuncuGozray::s1, "canacts1", "canacts1 (1)", "canacts1button"},
                         {&OyuncuGozray::s2, "canacts2", "canacts2 (1)", "canacts2button"},
                         {&OyuncuGozray::s3, "canacts3", "canacts3 (1)", "canacts3button"},
                         {&OyuncuGozray::s4, "canacts4", "canacts4 (1)", "canacts4button"}};

/// The first labels of the switches that stay usable while the autopilot flies.
constexpr std::string_view kUsableOnAutopilot[] = {"Exit", "Enter", "^", "Nav_ModeR", "1x Map", "3x Map"};

bool isSwitch(const Object& object) {
    return contains(object.name(), "Switch") || contains(object.name(), "dugme");
}

}  // namespace

OyuncuGozray& gazeOf(const Component& user) {
    return user.find(names::kHead)->get<OyuncuGozray>();
}

void OyuncuGozray::describe(Fields& fields) {
    fields.add("choname", choname);
    fields.add("durum", durum);
    fields.add("s1", s1);
    fields.add("s2", s2);
    fields.add("s3", s3);
    fields.add("s4", s4);
    fields.add("hitobj", hitobj);
    fields.add("ehitobj", ehitobj);
    fields.operation("choice1", this, &OyuncuGozray::choice1);
    fields.operation("choice2", this, &OyuncuGozray::choice2);
    fields.operation("choice3", this, &OyuncuGozray::choice3);
    fields.operation("choice4", this, &OyuncuGozray::choice4);
    fields.operation("pointerup", this, &OyuncuGozray::pointerup);
    fields.operation("SwitchDegerOku", this, &OyuncuGozray::SwitchDegerOku);
}

void OyuncuGozray::physicsStep() {
    applyZoom();
    const auto hit = engine().physics().raycast(object().position(), object().forward());
    // msglerisil() leaves choname alone, so it has to be cleared here.
    if (!hit || hit->distance > kReach) choname.clear();
    if (!hit || hit->distance >= kReach) return msglerisil();

    Object& seen = hit->object();
    if (const Object* owner = seen.parentOrNull()) choname = owner->name();
    if (!isSwitch(seen)) return msglerisil();

    // Set before readLabels(), which finds the labels through it.
    hitobj = seen;
    if (!readLabels()) return;
    showPanel();
    // Tested only now because the test looks at s1, which readLabels() has just filled.
    if (lockedByAutopilot()) withdrawPanel();
}

void OyuncuGozray::applyZoom() {
    // Both cameras get the same value, so the zoom carries over when the view changes.
    const float fieldOfView = find(names::kZoom)->get<Slider>().value();
    object().get<Camera>().fieldOfView = fieldOfView;
    find(names::kChaseCamera)->get<Camera>().fieldOfView = fieldOfView;
}

/// Seated, the labels are those of the own vehicle's switch of the same name. False if there are none.
bool OyuncuGozray::readLabels() {
    // The pilot's parent is the vehicle he sits in. On foot there is none, and the switch that was
    // hit supplies its own labels.
    const Ref<Object> vehicle = find(names::kPilot)->parent();
    const Ref<Object> source = vehicle && hitobj ? vehicle->child(hitobj->name()) : hitobj;
    const Switch* const labelled = source ? source->tryGet<Switch>() : nullptr;
    if (!labelled) return false;
    for (std::size_t i = 0; i < std::size(kRows); ++i) this->*kRows[i].option = *labelled->labels()[i];
    return true;
}

void OyuncuGozray::showTranslations() {
    // The option's text is itself the key of its translation.
    for (const Row& row : kRows)
        find(row.translation)->get<Text>().text = engine().store().getString(this->*row.option);
}

void OyuncuGozray::showPanel() {
    Object& title = *find(kTitle);
    title.get<Text>().text = choname;
    title.setLocalScale(1);
    showTranslations();
    for (const Row& row : kRows) {
        const std::string& option = this->*row.option;
        find(row.label)->get<Text>().text = option;
        // A width of 0 hides the button of an option that this switch does not have.
        find(row.button)->setLocalScale(option.empty() ? 0 : 1, 1, 1);
    }
}

void OyuncuGozray::blankPanel() {
    find(kTitle)->get<Text>().text.clear();
    for (const Row& row : kRows) {
        find(row.label)->get<Text>().text.clear();
        find(row.translation)->get<Text>().text.clear();
    }
}

bool OyuncuGozray::lockedByAutopilot() const {
    const Object* const owner = hitobj->parentOrNull();
    // The tag is tested first, so F16 is asked for only on a jet. With the autopilot on, a switch
    // whose first label is "Exit" stays usable, while one with an unlisted first label is locked.
    return owner && owner->tag() == tags::kJet && owner->get<F16>().Autopilot &&
           std::ranges::count(kUsableOnAutopilot, s1) == 0;
}

void OyuncuGozray::withdrawPanel() {
    blankPanel();
    find(kTitle)->setLocalScale(0, 1, 1);
    if (contains(hitobj->name(), "Switch")) return;
    for (const Row& row : kRows) find(row.button)->setLocalScale(0, 1, 1);
}

void OyuncuGozray::msglerisil() {
    for (const Row& row : kRows) (this->*row.option).clear();
    blankPanel();
    find(kTitle)->setLocalScale(0, 1.5f, 1.5f);
    find(names::kCockpitMessage)->get<Text>().text.clear();
    // An empty text, not nullopt: this marks a cleared command, whereas pointerup() leaves none at
    // all. The switch last read by SwitchDegerOku() is cleared too, as it may not be the one seen
    // last.
    durum = "";
    if (ehitobj) ehitobj->get<Switch>().durum = "";
}

void OyuncuGozray::choose(const std::string& option) {
    durum = option;
    // The vehicle can be deleted while its options are still on the panel.
    if (hitobj) hitobj->get<Switch>().show(option);
}

void OyuncuGozray::pointerup() {
    durum.reset();
    if (hitobj) hitobj->get<Switch>().durum.reset();
}

// Renews the options and translations without waiting for the next physics step, and remembers the
// switch so that msglerisil() can clear its command later. Without labels nothing changes.
void OyuncuGozray::SwitchDegerOku() {
    if (!readLabels()) return;
    ehitobj = hitobj;
    showTranslations();
}

}  // namespace game
