/*
 * Poses a cockpit switch: `show()` notes the option, then `switchyonguncelle()` turns the object
 * from its parent's present rotation by one step angle for each option before it.
 */
#include "game/pilot/switch.h"

#include "engine/scene/fields.h"

namespace game {

void Switch::describe(Fields& fields) {
    fields.add("swx", swx);
    fields.add("swy", swy);
    fields.add("swz", swz);
    fields.add("s1", s1);
    fields.add("s2", s2);
    fields.add("s3", s3);
    fields.add("s4", s4);
    fields.add("durum", durum);
    fields.add("orjrot", orjrot);
}

void Switch::switchyonguncelle() {
    orjrot = object().parent()->rotation();
    int position = 0;
    for (const std::string* label : labels()) {
        if (durum == *label)
            object().setRotation(orjrot * euler(Vec3(swx, -swy, swz) * static_cast<float>(position)));
        // Counts for labels that differ too: with swx 30, s3 stands at 60 degrees.
        ++position;
    }
    durum.reset();
}

void Switch::show(std::string option) {
    durum = std::move(option);
    switchyonguncelle();
}

}  // namespace game
