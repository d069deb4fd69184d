#pragma once

#include "bake/recipes/sounds/signal.h"

// Every sound of the game. A loop's end runs on into its beginning.
namespace bake::sounds {

// Engines. The rules time the start and the stop by the lengths of these clips.
Signal jetPowerUp();
Signal jetPowerDown();
Signal jetStart();
Signal jetInside();
Signal jetOutside();
Signal jetStop();
Signal helicopterStart();
Signal helicopterLoop();

// Weapons and tyres
Signal cannon();
Signal rifle();
Signal incomingFire();
Signal missileLaunch();
Signal blast();
Signal blastFlash();
Signal squeal();

// Tones and voices in the helmet
Signal lockTone();
Signal missileTone();
/// Bell strokes, one after the other, each so many semitones above the A of 440 Hz.
Signal chime(std::initializer_list<int> notes);
/// Spoken by espeak-ng, as heard over the intercom. Throws std::runtime_error if that cannot be run.
Signal warning(const std::string& words);

}  // namespace bake::sounds
