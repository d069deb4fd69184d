// Synthesises every sound of the game.

#include "bake/recipes/sounds/sounds.h"
#include "bake/toolkit/output.h"

namespace bake {

void runRecipe(Output& output) {
    using namespace sounds;
    // Each name becomes a file name under sounds/, so renaming an entry renames the file that is
    // written. The array is filled before the loop starts: if a sound throws while it is made, as
    // warning() does when espeak-ng fails, nothing has been written yet.
    const std::pair<std::string, Signal> all[] = {
        {"jet_power_up", jetPowerUp()},
        {"jet_power_down", jetPowerDown()},
        {"jet_start", jetStart()},
        {"jet_inside", jetInside()},
        {"jet_outside", jetOutside()},
        {"jet_stop", jetStop()},
        {"helicopter_start", helicopterStart()},
        {"helicopter_loop", helicopterLoop()},
        {"squeal", squeal()},
        {"cannon", cannon()},
        {"rifle", rifle()},
        {"incoming_fire", incomingFire()},
        {"missile_launch", missileLaunch()},
        {"blast", blast()},
        {"blast_flash", blastFlash()},
        {"lock_tone", lockTone()},
        {"missile_tone", missileTone()},
        {"warn_altitude", warning("Altitude. Altitude.")},
        {"warn_low_speed", warning("Low speed.")},
        {"warn_stall", warning("Stall warning.")},
        {"warn_pull_up", warning("Pull up! Pull up!")},
        {"warn_attack_angle", warning("Angle of attack.")},
        {"checkpoint", chime({10, 15})},
        {"last_checkpoint", chime({10, 15, 19, 22})},
        {"target_hit", chime({3, 10})},
        {"last_target", chime({3, 7, 10, 15})},
    };
    // wav() throws if a sample lies outside -1 to 1, which ends the loop there with the earlier
    // files already written.
    for (const auto& [name, sound] : all) output.write("sounds/" + name + ".wav", sound.wav());
}

}  // namespace bake
