/*
 * Draws and saves pictures for the cockpit's bakers, gives them their shared material, and runs
 * them one after another on the same output. Files and materials both get their paths from
 * `picturePath`, so a model finds its picture only if both were given the same name.
 */
#include "bake/recipes/jet_cockpits/cockpits.h"

namespace bake {

void savePicture(Output& output, const std::string& name, glm::ivec2 pixels, Color background,
                 const std::function<void(const Painter&)>& paint) {
    Image image(pixels.x, pixels.y, background);
    const float aspect = image.size().y / image.size().x;
    // The scale is the same both ways, so circles stay round; 128 by 48 pixels gives y from -0.375
    // to 0.375.
    paint(Painter(image).within({0, 0, image.size().x, image.size().y}, {-1, -aspect, 2, 2 * aspect}));
    output.save(picturePath(name), image.tintClearPixels());
}

Material interiorMaterial(const std::string& picture) {
    return {.name = "cockpit " + picture,
            .texture = picture.empty() ? "" : picturePath(picture),
            .extras = {{"backlight", 0.4}, {"fog", false}}};
}

void runRecipe(Output& output) {
    bakeDials(output);
    bakePlates(output);
    bakeSymbols(output);
    bakeFittings(output);
    bakeTubs(output);
}

}  // namespace bake
