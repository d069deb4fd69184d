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
    const auto isControl = [](unsigned char c) { return c < ' ' || c == 0x7f; };
    if (nickname.empty()) return kCreatePin;
    if (holds("*\"")) return "\" and * not allowed.";
    if (holds("/")) return "(Slash) \"/\" char not allowed.";
    if (holds(".$#[]>") || std::ranges::any_of(nickname, isControl)) return ". $ # [ ] and > not allowed.";
    return nullptr;
}

/// Empty if the form is sound.
std::string formError(std::string_view nickname, std::string_view pin) {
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
    if (textOf(kSaveLabel) == kSkip) {
        typedIn(kNicknameField) = "Empty name";
        typedIn(kPinField) = skipPin;
    }
    gamecode = typedIn("gamecode");
    ulke = chosenNation();
    log::info("Registering for the nation " + ulke);
    adsoytxt = trimmed(typedIn(kNicknameField));
    const auto number = parseInt(typedIn(kPinField));
    if (number && !nicknameFault(adsoytxt)) typedIn(kPinField) = std::to_string(*number);
    pintxt = typedIn(kPinField);

    textOf(kMessage) = formError(adsoytxt, pintxt);
    if (!textOf(kMessage).empty()) return;
    registering_ = true;
    database_->read(recordPath(adsoytxt), std::bind_front(&Userbilgiler::takeRecord, this));
}

void Userbilgiler::takeRecord(const ScoreDatabase::Answer& answer) {
    registering_ = false;
    if (!answer.ok) {
        showNetworkError(fmt::format("{} {}", kUnreachable, answer.message));
        pass = ProfilePanel::Neither;
        start();
    } else if (answer.value) {
        reclaim(answer);
    } else {
        registerNew(answer.message);
    }
}

void Userbilgiler::registerNew(const std::string& serverMessage) {
    saveProfile(0, [this, serverMessage] {
        textOf(kMessage) = "Wait page will be change. \n\n Nickname recorded.\n \n Server Message:Database " +
                           serverMessage + "\n";
        typedIn(kLoginField) = pintxt;
    });
}

void Userbilgiler::reclaim(const ScoreDatabase::Answer& answer) {
    textOf(kMessage) = adsoytxt + "  This nickname is used. " + answer.message;
    const auto record = PlayerRecord::parse(*answer.value);
    if (record && record->pin == pintxt)
        return saveProfile(record->total, [this] { textOf(kMessage) += "Pin correct..."; });

    find(kSaveButton)->get<Button>().interactable = false;
    countWrongPin();
    textOf(kMessage) += fmt::format(" Pin wrong for this Nickname...\n  pin trying: {}/3", pindenemesayisi);
}

void Userbilgiler::saveProfile(int total, std::function<void()> then) {
    registering_ = true;
    const PlayerRecord record{ulke, pintxt, total};
    database_->write(recordPath(adsoytxt), record.text(), [=, this](const ScoreDatabase::Answer& answer) {
        registering_ = false;
        if (!answer.ok) return showFailedWrite(answer);
        store().setString(keys::kNation, record.nation);
        store().setString(keys::kNickname, adsoytxt);
        store().setString(keys::kPin, record.pin);
        store().setString(keys::kOnlineTotalText, std::to_string(record.total));
        find(kSaveButton)->get<Button>().interactable = false;
        pindenemesayisi = 0;
        then();
        start();
    });
}

void Userbilgiler::pindenemeicinkaydetdugmesiniac() {
    find(kSaveButton)->get<Button>().interactable = true;
}

}  // namespace game
