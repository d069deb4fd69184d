/*
 * Brings the interface texts from download to screen in steps that share one state.
 * advanceLanguage() starts a download if the store has no texts; the response callback keeps the
 * file and sets the outcome, and a later call of advanceLanguage() parses it into the store and
 * relabels the menus. The store is the only source for captions, so widgets are written after it
 * has been filled.
 */
#include <fmt/format.h>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/store/store.h"
#include "game/missions/campaign_list.h"
#include "game/online/content_formats.h"
#include "game/online/data_folder.h"
#include "game/online/profile.h"
#include "game/online/profile_widgets.h"
#include "game/online/stored_names.h"

// The profile's language texts: from the content server into the settings store, and from there to the menus.
namespace game {
namespace {

constexpr int kLevels = 24;

/// Text widgets and the keys of their captions.
constexpr std::pair<const char*, const char*> kHeadings[] = {
    {"LevelText", "cmcap"}, {"F16_miss", "mf16cap"}, {"su27_miss", "msu27cap"}, {"Ah64D_miss", "mahcap"}};
/// Text widgets that are named like the keys of their captions.
constexpr const char* kButtonLabels[] = {"closepanelbtn", "scorebtn",       "trainingbtn",
                                         "campaignbtn",   "reloadscenebtn", "quitbtn",
                                         "backbtn",       "camsoundbtn",    "mainmenubtn"};

}  // namespace

void Userbilgiler::advanceLanguage() {
    if (SuAndakiDurum == LanguageState::Start) {
        // Set before the download starts, because Langoku() moves the state on to Downloading and
        // this would otherwise overwrite it.
        SuAndakiDurum = LanguageState::Present;
        // A text of at most one byte means that the store has not been filled yet.
        if (store().getString("Wait").size() <= 1) Langoku();
    }
    if (SuAndakiDurum != LanguageState::Downloaded && SuAndakiDurum != LanguageState::Failed) return;

    // Leaving the outcome state first makes the parse run once per download.
    SuAndakiDurum = LanguageState::Parsed;
    // After a failed download the string is empty, and the copy kept from an earlier download is
    // used. If there is none either, no entries result and the store stays as it was.
    if (Langtxtstring.empty()) Langtxtstring = readDataFile(engine(), files::kLanguages);
    for (const LanguageEntry& entry : parseLanguageFile(Langtxtstring, flagfileurl2)) {
        log::debug(entry.key + " : " + entry.text);
        store().setString(entry.key, entry.text);
    }
    Langtxtstring.clear();
    translateMenus();
}

void Userbilgiler::translateMenus() {
    // Without stored texts the captions already in the scene are kept, instead of being replaced
    // by lookups of missing keys.
    if (!hasLanguageTexts(engine())) return;
    Languygula();
    // Puts the level reached back into its heading.
    find(widgets::kCampaignList)->get<Campaignsc>().butonguncelle();
}

void Userbilgiler::Langoku() {
    SuAndakiDurum = LanguageState::Downloading;
    // An earlier request is cancelled, so that its late answer cannot change the state of the new
    // one.
    engine().http().cancel(languageDownload_);
    languageDownload_ = engine().http().send(*this, {.url = Langfileurl1 + files::kLanguages},
                                             std::bind_front(&Userbilgiler::takeLanguageFile, this));
}

void Userbilgiler::takeLanguageFile(const HttpResponse& response) {
    // A successful response must also yield at least one entry, so an error page sent as a normal
    // answer counts as a failure and does not replace the kept file.
    if (!response.ok() || parseLanguageFile(response.body, flagfileurl2).empty()) {
        log::error(
            fmt::format("{}: {}", files::kLanguages, response.ok() ? "not a language file" : response.error));
        SuAndakiDurum = LanguageState::Failed;
        return;
    }
    SuAndakiDurum = LanguageState::Downloaded;
    Langtxtstring = response.body;
    // A failed write is only logged: the text is already in memory and will still be parsed, but
    // the kept copy is not renewed.
    try {
        replaceFile(dataPath(engine(), files::kLanguages), Langtxtstring);
    } catch (const FileError& error) {
        log::error(error.what());
    }
}

// Overwrites whole captions, including anything added to them at run time. Level buttons follow
// their number: "Button 1/Text" takes the text "m1", and so on up to 24.
void Userbilgiler::Languygula() {
    for (const auto& [widget, key] : kHeadings) textOf(widget) = store().getString(key);
    for (const char* label : kButtonLabels) textOf(label) = store().getString(label);
    for (int level = 1; level <= kLevels; ++level)
        textOf(fmt::format("Button {}/Text", level)) = store().getString(fmt::format("m{}", level));
}

}  // namespace game
