/*
 * Draws a test button, downloads a fixed model file when it is pressed, stores the file in the
 * data folder and then copies the library template of the same name into the scene. The download's
 * callback passes the bytes to takeModel(), which relies on the file name set at the press.
 */
#include "game/online/download_panel.h"

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/net/http.h"
#include "engine/scene/fields.h"
#include "engine/scene/library.h"
#include "engine/ui/ui.h"
#include "game/online/data_folder.h"

namespace game {
namespace {

// 16 shifted left by 20 is 16,777,216, the limit passed with the request.
constexpr std::size_t kLargestModel = 16 << 20;

}  // namespace

void Readdata::describe(Fields& fields) {
    fields.add("urltex", urltex);
    fields.add("filename", filename);
    fields.add("fileformat", fileformat);
}

void Readdata::frame() {
    // The button is drawn and queried in the same call, so this must run every frame; the rest
    // runs only on a press.
    if (!engine().ui().immediateButton({1, 1, 400, 120}, "readini")) return;
    filename = "Tank.FBX";
    fileformat = "FBX";
    engine().http().send(*this, {.url = urltex + "Groundobj/" + filename, .sizeLimit = kLargestModel},
                         [this](const HttpResponse& response) {
                             response.ok() ? takeModel(response.body) : log::error(response.error);
                         });
}

void Readdata::takeModel(const std::string& bytes) {
    try {
        replaceFile(dataPath(engine(), "Resources/files/Groundobj/" + filename), bytes);
    } catch (const FileError& error) {
        // A failed write ends here, so no copy is put into the scene without its file.
        return log::error(error.what());
    }
    if (const Ref<Object> model = engine().library().findTemplate(filename)) {
        scene().copy(*model);
    } else {
        log::error("There is no template " + filename);
    }
}

}  // namespace game
