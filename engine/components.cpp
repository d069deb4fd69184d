#include "engine/components.h"

#include "engine/audio/sound_source.h"
#include "engine/scene/registry.h"

namespace engine {

void addEngineComponents(Registry& registry) {
    // Physics

    // Drawing

    // Sound
    registry.add<SoundSource>("SoundSource");
    registry.add<SoundListener>("SoundListener");

    // Widgets
}

}  // namespace engine
