/*
 * Copies the settings store's problem text into the Text on every frame.
 */
#include "game/online/storage_notice.h"

#include "engine/engine.h"
#include "engine/store/store.h"
#include "engine/ui/text.h"

namespace game {

void StorageNotice::frame() {
    object().get<Text>().text = engine().store().problem();
}

}  // namespace game
