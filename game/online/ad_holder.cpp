#include "game/online/ad_holder.h"

#include "engine/scene/fields.h"

namespace game {

void myinterstitial::describe(Fields& fields) {
    fields.add("adUnitId", adUnitId);
    fields.add("adloaded", adloaded);
    fields.add("adshow", adshow);
}

void myinterstitial::GameOver() {}

}  // namespace game
