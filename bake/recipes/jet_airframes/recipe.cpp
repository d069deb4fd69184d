/*
 * Bakes both jets in turn, saving each one's livery picture and airframe model.
 */
#include "bake/recipes/jet_airframes/jet.h"

void bake::runRecipe(Output& output) {
    for (const JetDesign& design : {f16(), su27()}) {
        output.save(liveryPath(design), design.livery.picture());
        output.save("aircraft/" + design.folder + "/airframe.glb", assemble(design));
    }
}
