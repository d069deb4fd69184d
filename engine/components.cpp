/*
 * Enters the engine's component classes in a registry, each under a text name spelled like its
 * class, in groups for physics, drawing, ads, sound and widgets.
 */
#include "engine/components.h"

#include "engine/ads/ads.h"
#include "engine/audio/sound_source.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/animation.h"
#include "engine/render/atmosphere.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/text3d.h"
#include "engine/scene/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/window/key_fingers.h"

namespace engine {

// The class and its name are given separately, so the compiler does not notice when the two drift
// apart: renaming a class leaves the string as it was. A further class needs its header among the
// includes above as well as a line here. The function keeps no state of its own; all it does is
// add to the registry it is given.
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
    registry.add<Camera>("Camera");
    registry.add<Light>("Light");
    registry.add<MeshRenderer>("MeshRenderer");
    registry.add<DetailRange>("DetailRange");
    registry.add<Text3D>("Text3D");
    registry.add<Atmosphere>("Atmosphere");
    registry.add<Murk>("Murk");
    registry.add<Animation>("Animation");
    registry.add<ParticleSystem>("ParticleSystem");

    // Ads
    registry.add<Ad>("Ad");

    // Sound
    registry.add<SoundSource>("SoundSource");
    // Declared in sound_source.h beside SoundSource, so it has no include of its own.
    registry.add<SoundListener>("SoundListener");

    // Widgets
    registry.add<Canvas>("Canvas");
    registry.add<Widget>("Widget");
    registry.add<Text>("Text");
    registry.add<Image>("Image");
    registry.add<Button>("Button");
    registry.add<Slider>("Slider");
    registry.add<ScrollArea>("ScrollArea");
    registry.add<Dropdown>("Dropdown");
    registry.add<InputField>("InputField");
    registry.add<Hotkeys>("Hotkeys");
}

}  // namespace engine
