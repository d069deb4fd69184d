/*
 * Opens the profile panel that suits the stored player, and handles the choice of nation, the
 * login and the deletion of the profile. start() is the hub: it reads the profile from the store,
 * picks the panel and shows the flag, and forgetProfile() runs it again after the stored values
 * have changed. physicsStep() keeps the forms, the upload button and the language texts going
 * while no game is played. Widgets are reached by name through textOf() and typedIn().
 */
#include "game/online/profile.h"

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/engine.h"
#include "engine/scene/fields.h"
#include "engine/store/store.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/ui.h"
#include "game/missions/campaign_list.h"
#include "game/online/content_formats.h"
#include "game/online/data_folder.h"
#include "game/online/profile_widgets.h"
#include "game/online/stored_names.h"
#include "game/pilot/settings_panel.h"
#include "game/shared/names.h"

namespace game {
namespace {

constexpr int kPinTries = 3;
constexpr std::size_t kMostNationOptions = 300;

}  // namespace

using namespace widgets;

void Userbilgiler::describe(Fields& fields) {
    fields.add("databaseUrl", databaseUrl);
    fields.add("gamecode", gamecode);
    fields.add("Langfileurl1", Langfileurl1);
    fields.add("skipPin", skipPin);
    fields.add("flag", flag);
    fields.add("flagu", flagu);
    fields.add("flags", flags);
    fields.add("nationsdropdown", nationsdropdown);
    fields.add("pass", pass);
    fields.add("ulke", ulke);
    fields.add("adsoy", adsoy);
    fields.add("pin", pin);
    fields.add("flagfileurl2", flagfileurl2);
    fields.add("nationtxtstring", nationtxtstring);
    fields.add("pindenemesayisi", pindenemesayisi);
    fields.add("adsoytxt", adsoytxt);
    fields.add("pintxt", pintxt);
    fields.add("ie_error", ie_error);
    fields.add("SuAndakiDurum", SuAndakiDurum);
    fields.add("Langtxtstring", Langtxtstring);
    fields.add("Sscore", Sscore);
    fields.add("Sad", Sad);
    fields.add("Snat", Snat);
    fields.add("Scscore", Scscore);
    fields.add("Scad", Scad);
    fields.add("Scnat", Scnat);
    fields.add("sonsayi", sonsayi);
    fields.add("satirim", satirim);
    fields.add("enkucuk", enkucuk);
    fields.add("RecordedOldscor", RecordedOldscor);
    fields.add("scornow", scornow);
    fields.add("savescore", savescore);

    fields.operation("Userbilgilerikaydet", this, &Userbilgiler::Userbilgilerikaydet);
    fields.operation("pindenemeicinkaydetdugmesiniac", this, &Userbilgiler::pindenemeicinkaydetdugmesiniac);
    fields.operation("pintest", this, &Userbilgiler::pintest);
    fields.operation("bilgilerisil", this, &Userbilgiler::bilgilerisil);
    fields.operation("Sil", this, &Userbilgiler::Sil);
    fields.operation("nationsdropdownchg", this, &Userbilgiler::nationsdropdownchg);
    fields.operation("Langoku", this, &Userbilgiler::Langoku);
    fields.operation("skorgonderbtn", this, &Userbilgiler::skorgonderbtn);
    fields.operation("gonderildipanelkapat", this, &Userbilgiler::gonderildipanelkapat);
}

void Userbilgiler::start() {
    // start() can run several times, but the database object is made once and kept.
    if (!database_) database_.emplace(*this, databaseUrl);
    ulke = store().getString(keys::kNation);
    adsoy = store().getString(keys::kNickname);
    pin = store().getString(keys::kPin);
    if (!adsoy.empty()) textOf(kLoginMessage) = typedIn(kNicknameField) = adsoy;
    textOf(kOwnName) = adsoy;
    getHighScores();

    // ByProfile registers when no nickname is stored and logs in otherwise. Registration and Login
    // force their panel whatever is stored, and Neither shows no form.
    const bool registers =
        pass == ProfilePanel::ByProfile ? adsoy.empty() : pass == ProfilePanel::Registration;
    const bool logsIn = !registers && pass != ProfilePanel::Neither;
    // Panels are hidden by a scale of 0, not switched off, so their widgets can still be found and
    // written to.
    object().setLocalScale(registers ? 1 : 0);
    find(kLoginPanel)->setLocalScale(logsIn ? 1 : 0);
    // Registration takes its flag from the dropdown's nation, so the stored nation below is not
    // used.
    if (registers) return openRegistration();

    if (logsIn) find(kLoginField)->get<InputField>().focus();
    if (pass == ProfilePanel::Neither) find(kScorePanel)->setLocalScale(0, 1, 1);
    // Without a stored nation the code in flagfileurl2 stays, at first "AF".
    if (!ulke.empty()) flagfileurl2 = ulke;
    Getflag();
    translateMenus();
}

void Userbilgiler::physicsStep() {
    // The scale of this panel tells whether a game is on; the upkeep below then rests.
    const bool playing = find("1-panel")->localScale().x > 0.3f;
    if (playing) return;
    gateUploadButton();
    markSkip();
    keepLoginFocus();
    advanceLanguage();
}

void Userbilgiler::markSkip() {
    // The message text itself is the signal. The flag is only ever set here, so the label stays
    // "Skip" after the message has changed.
    if (contains(textOf(kMessage), kUnreachable)) ie_error = true;
    if (ie_error) textOf(kSaveLabel) = kSkip;
}

/// The tap that closes the loader's ad takes the focus away.
void Userbilgiler::keepLoginFocus() const {
    // Focus is given only when nothing has it, so another field in use does not lose it.
    if (shown(*find(kLoginPanel)) && !engine().ui().focus()) find(kLoginField)->get<InputField>().focus();
}

// The nation

void Userbilgiler::openRegistration() {
    if (!hasDataFile(engine(), files::kNations)) return log::error("file not found: nations.txt");
    nationtxtstring = readDataFile(engine(), files::kNations);
    NationlardropdownaEkle();
}

/// The language stays as stored: only the player's own choice of a nation changes it.
void Userbilgiler::NationlardropdownaEkle() {
    std::vector<std::string>& options = nationsdropdown->options;
    options.clear();
    // Back to the first option without running the dropdown's bindings, which would fetch its language.
    nationsdropdown->refresh();
    // Options read as code, underscore, name; chosenNation() depends on the code coming first.
    // Nations beyond the limit are left out.
    for (const Nation& nation : parseNationList(nationtxtstring))
        if (options.size() < kMostNationOptions) options.push_back(nation.code + "_" + nation.name);
    nationsdropdown->setValue(0);
    // The label has to show the first option before nationsdropdownchg() reads the nation from it.
    nationsdropdown->refresh();
    nationsdropdownchg();
}

void Userbilgiler::nationsdropdownchg() {
    flagfileurl2 = chosenNation();
    Getflag();
}

std::string Userbilgiler::chosenNation() const {
    // Takes "AF" from "AF_Afghanistan", so nation codes must be two characters long.
    return nationsdropdown->label->text.substr(0, 2);
}

void Userbilgiler::Getflag() {
    const auto picture = loadFlag(engine(), flagfileurl2);
    // The flag shown before stays if there is no picture for this nation.
    if (!picture) return log::error("File not found: flag.png " + dataPath(engine(), flagFile(flagfileurl2)));
    flag->texture = flagu->texture = flags->texture = picture;
}

// Logging in and out

void Userbilgiler::pintest() {
    if (typedIn(kLoginField) != store().getString(keys::kPin)) {
        // Worked out before countWrongPin() raises the count: the first wrong PIN shows 2, the
        // second 1, and the third 0 as the game quits. Wrong tries at registration lower these
        // numbers too.
        textOf(kLoginMessage) = fmt::format("Wrong pin. Testing chance: {}", kPinTries - 1 - pindenemesayisi);
        return countWrongPin();
    }
    getmyskor();
    object().setLocalScale(0);
    find(kLoginPanel)->setLocalScale(0);
    find(kScorePanel)->setLocalScale(0.85f, 1, 1);
    if (hasLanguageTexts(engine())) Languygula();
}

void Userbilgiler::countWrongPin() {
    if (++pindenemesayisi >= kPinTries) engine().quit();
}

void Userbilgiler::bilgilerisil() {
    // Level scores are not among these keys, so the local total can be summed again from them.
    for (const char* key : {keys::kNation, keys::kNickname, keys::kPin, keys::kOnlineTotalText})
        store().setString(key, "");
    store().setInt(keys::kOnlineTotal, 0);
    store().setInt(keys::kLocalTotal, 0);
    // Comes last, because its start() reads the stored values again.
    forgetProfile();
}

void Userbilgiler::Sil() {
    if (typedIn(kLoginField) != pin) return;
    // Must come before ensureStored(), whose values it would otherwise delete.
    store().wipe();
    // What a first start would have stored by now; without the settings the game would stay silent.
    find(names::kSettingsPanel)->get<Volumecontrol>().ensureStored();
    find(kCampaignList)->get<Campaignsc>().Deleteleveldata();
    // As at a first start, the missing texts are fetched.
    SuAndakiDurum = LanguageState::Start;
    forgetProfile();
}

/// The next player must not find the last one's PIN in the forms.
void Userbilgiler::forgetProfile() {
    for (const char* field : {kNicknameField, kPinField, kLoginField}) typedIn(field).clear();
    textOf(kMessage).clear();
    // An upload still owed belongs to the player who is leaving and must not be finished under the
    // next one's name.
    recordOwed_ = false;
    // Run after the clearing, since it fills the nickname field again if a nickname is still
    // stored.
    start();
}

// Shared by the profile's files

std::string Userbilgiler::recordPath(std::string_view nickname) const {
    // With gamecode "g1" and nickname "Ann" this is "g1/user/Ann".
    return fmt::format("{}/user/{}", gamecode, nickname);
}

void Userbilgiler::showNetworkError(const std::string& message) const {
    // markSkip() searches the first of these texts, so the wording of a message decides whether
    // the save button turns into "Skip".
    textOf(kMessage) = textOf(kScoreMessage) = message;
}

/// Worded so that it does not bring up "Skip", which would take away the chance to try again.
void Userbilgiler::showFailedWrite(const ScoreDatabase::Answer& answer) const {
    showNetworkError(fmt::format("Internet error: {}. Please try again.", answer.message));
}

std::string& Userbilgiler::textOf(std::string_view widget) const {
    // Returns the widget's own string, so assigning to the result changes what is shown. The
    // method can be const because the widget is not part of this object.
    return find(widget)->get<Text>().text;
}

std::string& Userbilgiler::typedIn(std::string_view field) const {
    return find(field)->get<InputField>().text;
}

Store& Userbilgiler::store() const {
    return engine().store();
}

}  // namespace game
