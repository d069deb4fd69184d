/*
 * Registers a nickname or reclaims one with its PIN. Userbilgilerikaydet() checks the form and
 * reads the nickname's record, takeRecord() sends the answer to registerNew() or reclaim(), and
 * both save through saveProfile(). The write depends on the tag of the record that was read; if
 * the record has changed since, the answer goes back to takeRecord() with one try fewer. The flag
 * registering_ is set while a database call is pending, and each callback clears it before going
 * on.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/core/log.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "game/online/profile.h"
#include "game/online/profile_widgets.h"
#include "game/online/stored_names.h"

// The profile's registration form.
namespace game {
namespace {

constexpr std::size_t kPinDigits = 4;
constexpr char kCreatePin[] = " Create new pin (4 digit number)";

/// What the message says about the nickname; nullptr if it is sound.
const char* nicknameFault(std::string_view nickname) {
    const auto holds = [&](std::string_view any) {
        return nickname.find_first_of(any) != std::string_view::npos;
    };
    // The parameter is unsigned so that the bytes of non-ASCII letters, which may be negative as
    // plain char, do not count as below ' '.
    const auto isControl = [](unsigned char c) { return c < ' ' || c == 0x7f; };
    if (nickname.empty()) return kCreatePin;
    // A * would break the texts apart: "5400*Ada*TR" is cut at its stars, so a nickname holding
    // one would spill into the nation.
    if (holds("*\"")) return "\" and * not allowed.";
    if (holds("/")) return "(Slash) \"/\" char not allowed.";
    if (holds(".$#[]>") || std::ranges::any_of(nickname, isControl)) return ". $ # [ ] and > not allowed.";
    return nullptr;
}

/// Empty if the form is sound.
std::string formError(std::string_view nickname, std::string_view pin) {
    // The first fault found is the one reported: missing PIN, then nickname, then the PIN's value,
    // then its length. The length comes last because Userbilgilerikaydet() has already rewritten a
    // numeric PIN without leading zeros, so those do not count towards the four digits.
    const std::string pinError = "Incorrect value!\n\nPin error.";
    if (pin.empty()) return pinError + kCreatePin;
    if (const char* fault = nicknameFault(nickname))
        return std::string("Incorrect value!\n\nNickname error.\n") + fault;
    if (parseInt(pin).value_or(0) <= 0)
        return pinError + "Value not numeric. Numeric value must big than zero.";
    if (pin.size() != kPinDigits) return pinError + kCreatePin;
    return "";
}

}  // namespace

using namespace widgets;

void Userbilgiler::Userbilgilerikaydet() {
    if (registering_) return;
    // Skipping fills the form with a fixed nickname and PIN, which then pass through the same
    // checks and the same save as typed ones.
    if (textOf(kSaveLabel) == kSkip) {
        typedIn(kNicknameField) = "Empty name";
        typedIn(kPinField) = skipPin;
    }
    gamecode = typedIn("gamecode");
    ulke = chosenNation();
    log::info("Registering for the nation " + ulke);
    adsoytxt = trimmed(typedIn(kNicknameField));
    const auto number = parseInt(typedIn(kPinField));
    // Rewrites the PIN in plain decimal form, so that equal numbers give equal texts when
    // reclaim() compares them. With a faulty nickname the field stays as typed.
    if (number && !nicknameFault(adsoytxt)) typedIn(kPinField) = std::to_string(*number);
    pintxt = typedIn(kPinField);

    // The message doubles as the result of the check: empty means that the form is sound.
    textOf(kMessage) = formError(adsoytxt, pintxt);
    if (!textOf(kMessage).empty()) return;
    registering_ = true;
    database_->readTagged(recordPath(adsoytxt), [this](const ScoreDatabase::Answer& answer) {
        takeRecord(answer, kMostWriteTries);
    });
}

/// Also takes what a conditional write found in place of the record that was read.
void Userbilgiler::takeRecord(const ScoreDatabase::Answer& answer, int tries) {
    // Cleared before the branches, since those that save set it again in saveProfile() and the
    // others must leave the form usable. A stale answer is no network error: it carries the record
    // now in place. Each stale write uses up one try, so starting from 16 the sixteenth stale
    // write arrives here with 0 and ends the attempt.
    registering_ = false;
    if (!answer.ok && !answer.stale) {
        showNetworkError(fmt::format("{} {}", kUnreachable, answer.message));
        pass = ProfilePanel::Neither;
        start();
    } else if (tries <= 0) {
        showFailedWrite({.message = "The score database is too busy"});
    } else if (answer.value) {
        reclaim(answer, tries);
    } else {
        registerNew(answer, tries);
    }
}

// The answer holds no record but still has a tag, so the write fails as stale if someone takes the
// nickname in the meantime. The server message is copied because it is needed only after the
// write.
void Userbilgiler::registerNew(const ScoreDatabase::Answer& found, int tries) {
    saveProfile(0, found, tries, [this, serverMessage = found.message] {
        textOf(kMessage) = "Wait page will be change. \n\n Nickname recorded.\n \n Server Message:Database " +
                           serverMessage + "\n";
        typedIn(kLoginField) = pintxt;
    });
}

void Userbilgiler::reclaim(const ScoreDatabase::Answer& found, int tries) {
    textOf(kMessage) = adsoytxt + "  This nickname is used. " + found.message;
    const auto record = PlayerRecord::parse(*found.value);
    // The right PIN keeps the recorded total and replaces the nation with the one chosen now. A
    // record that cannot be parsed is handled like a wrong PIN.
    if (record && record->pin == pintxt)
        return saveProfile(record->total, found, tries, [this] { textOf(kMessage) += "Pin correct..."; });

    // The button stays off until pindenemeicinkaydetdugmesiniac() turns it on for another attempt.
    find(kSaveButton)->get<Button>().interactable = false;
    countWrongPin();
    textOf(kMessage) += fmt::format(" Pin wrong for this Nickname...\n  pin trying: {}/3", pindenemesayisi);
}

void Userbilgiler::saveProfile(int total, const ScoreDatabase::Answer& found, int tries,
                               std::function<void()> then) {
    registering_ = true;
    // The callback works from this copy, so the settings receive the nation, PIN and total that
    // were sent, even if the fields have changed by then.
    const PlayerRecord record{ulke, pintxt, total};
    const auto saved = [=, this](const ScoreDatabase::Answer& answer) {
        registering_ = false;
        // Another player registered the nickname, or changed its record, after it was read.
        if (answer.stale) return takeRecord(answer, tries - 1);
        if (!answer.ok) return showFailedWrite(answer);
        // The settings are touched only after the database has accepted the record, so a failed
        // write leaves the stored profile as it was.
        store().setString(keys::kNation, record.nation);
        store().setString(keys::kNickname, adsoytxt);
        store().setString(keys::kPin, record.pin);
        store().setString(keys::kOnlineTotalText, std::to_string(record.total));
        find(kSaveButton)->get<Button>().interactable = false;
        pindenemesayisi = 0;
        then();
        start();
    };
    database_->writeIf(recordPath(adsoytxt), record.text(), found.etag, saved);
}

void Userbilgiler::pindenemeicinkaydetdugmesiniac() {
    find(kSaveButton)->get<Button>().interactable = true;
}

}  // namespace game
