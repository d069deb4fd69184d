// Copies the hand-written content and the fonts into the data folder.

#include "bake/toolkit/font.h"
#include "bake/toolkit/output.h"

namespace bake {

void runRecipe(Output& output) {
    const std::string content = output.sourceFolder() + "/content/";
    for (const std::string& path : listFiles(content)) output.write(path, readBytes(content + path));

    for (const Font font : {Font::Sans, Font::SansBold, Font::Mono, Font::MonoBold}) {
        output.write("fonts/" + fontFileName(font), readBytes(fontPath(font)));
    }
}

}  // namespace bake
