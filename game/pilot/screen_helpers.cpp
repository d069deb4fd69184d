/*
 * Polls the state of the game late in the frame and adjusts captions and widgets to it, so the
 * code that changes a text or a panel need not notify anyone. CaptionRefresher watches one key and
 * has the captions look their texts up again, while the Shown components compare the wanted state
 * with the present one and write just the differences.
 */
#include "game/pilot/screen_helpers.h"

#include <algorithm>

#include "engine/engine.h"
#include "engine/scene/fields.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"
#include "game/shared/toggles.h"

namespace game {
namespace {

// An empty list gives false, so a component without such widgets is never hidden by them.
bool anyShown(const std::vector<Ref<Object>>& widgets) {
    return std::ranges::any_of(widgets, [](const Ref<Object>& widget) { return shown(*widget); });
}

}  // namespace

void Caption::describe(Fields& fields) {
    fields.add("key", key);
}

void Caption::start() {
    refresh();
}

void Caption::refresh() {
    const std::string& translation = engine().store().getString(key);
    if (!translation.empty()) object().get<Text>().text = translation;
}

void CaptionRefresher::describe(Fields& fields) {
    fields.add("watchedKey", watchedKey);
}

void CaptionRefresher::lateFrame() {
    const std::string& text = engine().store().getString(watchedKey);
    // seen_ starts empty, so nothing is refreshed until a first text arrives.
    if (text == seen_) return;
    seen_ = text;
    for (Caption* caption : scene().all<Caption>()) caption->refresh();
}

void ShownWith::describe(Fields& fields) {
    fields.add("widget", widget);
    fields.add("unless", unless);
}

void ShownWith::lateFrame() {
    const bool show = (!widget || shown(*widget)) && !anyShown(unless);
    if (show != shown(object())) setShown(object(), show);
}

void ShownAfter::describe(Fields& fields) {
    fields.add("after", after);
    fields.add("until", until);
}

void ShownAfter::lateFrame() {
    // The widget's own state is the memory: once shown it stays so after `after` has gone. If both
    // sides are shown, `until` wins.
    const bool show = (shown(object()) || shown(*after)) && !anyShown(until);
    if (show != shown(object())) setShown(object(), show);
}

void Visibility::describe(Fields& fields) {
    fields.operation("show", this, &Visibility::show);
    fields.operation("hide", this, &Visibility::hide);
}

void Visibility::show() {
    setShown(object(), true);
}

void Visibility::hide() {
    setShown(object(), false);
}

}  // namespace game
