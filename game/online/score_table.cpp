/*
 * Follows the online score table and paints it on the panel. getHighScores() subscribes, and each
 * delivery runs through HandleValueChanged(), which takes the sound rows, sorts them and shows
 * twelve places. Taking the rows also records the player's own row, the lowest total and the keys
 * in use, and a pending upload relies on these. That is why upload() starts from a delivery and
 * not from the button.
 */
#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "engine/core/log.h"
#include "engine/store/store.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/missions/mission_controller.h"
#include "game/online/data_folder.h"
#include "game/online/profile.h"
#include "game/online/profile_widgets.h"
#include "game/online/stored_names.h"
#include "game/shared/names.h"

// The profile's view of the online score table.
namespace game {
namespace {

// Index 0 stays unused and places run from 1 to kScoreRows, so this must be greater than
// kScoreRows.
constexpr std::size_t kArrayLength = 15;
// Where the search for the lowest total starts; it remains in enkucuk when no row is taken.
constexpr int kAboveEveryTotal = 99'999'999;

}  // namespace

using namespace widgets;

void Userbilgiler::getHighScores() {
    clearRows();
    scornow = recountLevelScores(*this);
    // Stored before the subscription, because upload() reads the total back from the settings.
    store().setInt(keys::kLocalTotal, scornow);
    textOf(kScoreMessage).clear();
    followTable();
}

/// A new stream begins with the whole table, which is what a pending upload waits for.
void Userbilgiler::followTable() {
    const auto ended = [this](bool connectionFailed) {
        if (connectionFailed) {
            log::error("Network error");
            showNetworkError(kUnreachable);
        } else if (savescore) {
            showFailedWrite({.message = "The score table did not come"});
        }
        // However the stream ended, the upload is dropped, so a later delivery cannot start it
        // unasked.
        savescore = false;
    };
    database_->subscribe(gamecode + "/Scores",
                         {std::bind_front(&Userbilgiler::HandleValueChanged, this), ended});
}

void Userbilgiler::HandleValueChanged(const Value& scores) {
    textOf(kOwnName) = store().getString(keys::kNickname);
    takeRows(scores);
    sortRows();
    find("Empty table hint")->setLocalScale(sonsayi == 0 ? 1 : 0);
    // Every place is painted each time, so rows that have left the table are blanked. A row whose
    // flag file is missing leaves its place blank; the others do not move up.
    for (int place = 1; place <= kScoreRows; ++place) {
        const ScoreRow row{Scscore[place], Scad[place], Scnat[place]};
        const bool listed = !row.nickname.empty() && hasDataFile(engine(), flagFile(row.nation));
        showRow(place, std::to_string(place), listed ? std::optional(row) : std::nullopt);
    }
    // Comes last because it needs what takeRows() found. upload() clears savescore itself, so
    // later deliveries do not repeat it.
    if (savescore) upload();
}

void Userbilgiler::clearRows() {
    Sscore = Scscore = std::vector<int>(kArrayLength);
    Sad = Snat = Scad = Scnat = std::vector<std::string>(kArrayLength);
}

void Userbilgiler::takeRows(const Value& scores) {
    clearRows();
    satirim = -1;
    sonsayi = RecordedOldscor = 0;
    enkucuk = kAboveEveryTotal;
    takenKeys_.reset();

    std::string received;
    const Value* table = scores.isMap() ? scores.find("Score") : nullptr;
    for (const auto& [key, value] : table && table->isMap() ? table->asMap() : Value::Map()) {
        const std::string text = value.isText() ? value.asText() : "";
        received += fmt::format("{}*{}>", key, text);
        const auto number = rowNumber(key);
        const auto row = ScoreRow::parse(text);
        // Marked even if the text is unreadable: the key is occupied, and nextFreeRow() must not
        // offer it.
        if (number) takenKeys_.set(*number);
        if (!number || !row) {
            log::debug("Skipped the score row " + key);
            continue;
        }
        // Only the twelve distinct keys get this far, so the index stays within the arrays.
        ++sonsayi;
        Sscore[sonsayi] = row->total;
        Sad[sonsayi] = row->nickname;
        Snat[sonsayi] = row->nation;
        enkucuk = std::min(enkucuk, row->total);
        // The first row with the player's nickname counts. satirim is the number of its key, not
        // its place: a row under "S7" gives 7, even if it ranks first.
        if (satirim < 0 && row->nickname == store().getString(keys::kNickname)) {
            satirim = *number;
            RecordedOldscor = row->total;
        }
    }
    textOf(kReceivedRows) = received + "|> \n";
}

/// By falling total, equals in the order received; totals below 0 are left out.
void Userbilgiler::sortRows() {
    // Holds indices into the received arrays, from 1. Totals of 300, 500 and 500 give the order 2,
    // 3, 1.
    std::vector<int> order(sonsayi);
    std::iota(order.begin(), order.end(), 1);
    std::erase_if(order, [this](int index) { return Sscore[index] < 0; });
    std::ranges::stable_sort(order, std::greater(), [this](int index) { return Sscore[index]; });

    for (int place = 1; const int index : order) {
        Scscore[place] = Sscore[index];
        Scad[place] = Sad[index];
        Scnat[place++] = Snat[index];
    }
}

/// Blanks the panel row if there is no such score row.
void Userbilgiler::showRow(int place, const std::string& rank, const std::optional<ScoreRow>& row) const {
    const Object& panelRow = *find(fmt::format("{}/satir{}", kScorePanel, place));
    Image& picture = panelRow.child("flag")->get<Image>();
    picture.texture = row ? loadFlag(engine(), row->nation) : nullptr;
    // Without a texture the picture is made transparent, so that no plain rectangle shows.
    picture.color = picture.texture ? colors::kWhite : colors::kClear;
    panelRow.child("sira")->get<Text>().text = row ? rank : "";
    panelRow.child("nat")->get<Text>().text = row ? row->nation : "";
    panelRow.child("ad")->get<Text>().text = row ? row->nickname : "";
    panelRow.child("puan")->get<Text>().text = row ? std::to_string(row->total) : "";
}

}  // namespace game
