// The AH-64D: the airframe for its package, and the console and sensor pod of its kit.

#include "bake/recipes/ah64d/ah64d.h"

namespace bake {

void runRecipe(Output& output) {
    using namespace ah64d;
    output.save(kLiveryPath, livery());
    output.save("aircraft/ah64d/airframe.glb", airframe());

    output.save(kPanelPath, panelPicture());
    output.save(kGaugesPath, gaugesPicture());
    output.save("models/ah64d_console.glb", console());
    output.save("models/ah64d_sensor_pod.glb", sensorPod());
}

}  // namespace bake
