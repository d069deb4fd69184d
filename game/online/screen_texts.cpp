/*
 * Copies texts from the settings store into the Text beside each component: captions at start or
 * on refresh(), the storage problem every frame.
 */
#include "game/online/screen_texts.h"

#include "engine/engine.h"
#include "engine/scene/fields.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"

namespace game {

void Caption::describe(Fields& fields) {
    fields.add("key", key);
}

void Caption::refresh() {
    const std::string& text = engine().store().getString(key);
    if (!text.empty()) object().get<Text>().text = text;
}

void StorageNotice::frame() {
    object().get<Text>().text = engine().store().problem();
}

}  // namespace game
