#include "engine/components.h"

#include "engine/audio/sound_source.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/registry.h"

namespace engine {

void addEngineComponents(Registry& registry) {
    // Physics
    registry.add<SimulationFrame>("SimulationFrame");
    registry.add<RigidBody>("RigidBody");
    registry.add<BoxCollider>("BoxCollider");
    registry.add<SphereCollider>("SphereCollider");
    registry.add<CapsuleCollider>("CapsuleCollider");
    registry.add<MeshCollider>("MeshCollider");
    registry.add<CharacterController>("CharacterController");

    // Drawing

    // Sound
    registry.add<SoundSource>("SoundSource");
    registry.add<SoundListener>("SoundListener");

    // Widgets
}

}  // namespace engine
