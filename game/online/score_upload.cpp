#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/store/store.h"
#include "engine/ui/button.h"
#include "game/missions/mission_controller.h"
#include "game/online/ad_holder.h"
#include "game/online/profile.h"
#include "game/online/profile_widgets.h"
#include "game/online/stored_names.h"
#include "game/shared/names.h"

// The player's own online total: fetching it, and uploading a better one.
namespace game {
namespace {

constexpr char kUploadButton[] = "skorguncellebtn";
constexpr char kSentPanel[] = "Skorgonderildi";
constexpr char kSentMessage[] = "Skorgonderdurumtxt";
constexpr char kOnlineTotalText[] = "myskortxt";
/// The panel row in which a player sees himself when the table has no room for him.
constexpr int kRowBelowTable = kScoreRows + 1;
constexpr char kRowBelowTableName[] = "satir13";

void offer(Object& button, bool offered) {
    const Vec3 scale = button.localScale();
    button.setLocalScale(offered ? 1 : 0, scale.y, scale.z);
    button.get<Button>().interactable = offered;
}

}  // namespace

using namespace widgets;

void Userbilgiler::getmyskor() {
    find(kUploadButton)->get<Button>().interactable = false;
    if (adsoy.empty()) return;
    database_->read(recordPath(adsoy), [this](const ScoreDatabase::Answer& answer) {
        // The dotted capital keeps this failure from bringing up "Skip".
        if (!answer.ok) return showNetworkError("İnternet error. " + answer.message);
        const auto record = PlayerRecord::parse(answer.value.value_or(""));
        if (!record) return;
        textOf(kOnlineTotalText) = std::to_string(record->total);
        store().setInt(keys::kOnlineTotal, record->total);
        if (record->total < scornow) offer(*find(kUploadButton), true);
    });
}

void Userbilgiler::gateUploadButton() {
    if (!shown(*find(kScorePanel))) return;
    scornow = store().getInt(keys::kLocalTotal);
    offer(*find(kUploadButton), store().getInt(keys::kOnlineTotal) < scornow);
}

void Userbilgiler::skorgonderbtn() {
    if (uploading_) return;
    textOf(kReceivedRows).clear();
    textOf(kSentMessage).clear();
    savescore = true;
    getHighScores();

    scene().destroy(find(names::kAdHolder));
    Object& holder = scene().copy(*missionsOf(*this).reklam);
    holder.get<myinterstitial>().adshow = false;
    holder.setName(names::kAdHolder);
}

void Userbilgiler::upload() {
    savescore = false;
    const int total = scornow = store().getInt(keys::kLocalTotal);
    if (adsoy.empty()) return reportUpload("No nickname recorded. Score not upload");
    if (RecordedOldscor >= total && !recordOwed_)
        return reportUpload("Old record Up to New record. Score not upload");

    int row = satirim;
    if (row < 0)
        for (row = 1; row <= kScoreRows && takenKeys_[row];) ++row;
    log::info(fmt::format("Uploading to row {}; the table has {}", row, sonsayi));
    uploading_ = true;
    if (row == kRowBelowTable || RecordedOldscor >= total) return uploadRecord(total, row);

    // The row goes first: a record that held the new total would hide the button with the row still missing.
    database_->write(fmt::format("{}/Scores/Score/{}", gamecode, rowKey(row)),
                     ScoreRow{total, adsoy, ulke}.text(), [=, this](const ScoreDatabase::Answer& answer) {
                         if (!answer.ok) return failUpload(answer);
                         recordOwed_ = true;
                         uploadRecord(total, row);
                     });
}

void Userbilgiler::uploadRecord(int total, int row) {
    database_->write(recordPath(adsoy), PlayerRecord{ulke, pin, total}.text(),
                     [=, this](const ScoreDatabase::Answer& answer) {
                         answer.ok ? finishUpload(total, row) : failUpload(answer);
                     });
}

void Userbilgiler::finishUpload(int total, int row) {
    uploading_ = recordOwed_ = false;
    store().setInt(keys::kOnlineTotal, total);
    textOf(kSentMessage) = "Score Recorded";
    if (row == kRowBelowTable) return showOwnRowBelowTable(total);

    find(kRowBelowTableName)->setLocalScale(0, 0.8f, 1);
    textOf(kOnlineTotalText) = std::to_string(total);
    store().setString(keys::kOnlineTotalText, std::to_string(total));
    reportUpload(textOf(kSentMessage));
    // The old stream brings the new row too, but in no fixed frame.
    followTable();
}

void Userbilgiler::failUpload(const ScoreDatabase::Answer& answer) {
    uploading_ = false;
    showFailedWrite(answer);
}

/// In place of a rank it shows how many thousands he is short of the table.
void Userbilgiler::showOwnRowBelowTable(int total) const {
    find(kRowBelowTableName)->setLocalScale(0.8f, 0.8f, 1);
    const std::string gap = enkucuk > total ? std::to_string((enkucuk - total) / 1000) : "...";
    showRow(kRowBelowTable, gap, ScoreRow{total, adsoy, ulke});
}

void Userbilgiler::reportUpload(const std::string& message) const {
    textOf(kSentMessage) = message;
    find(kUploadButton)->get<Button>().interactable = false;
    find(kSentPanel)->setLocalScale(1);
}

void Userbilgiler::gonderildipanelkapat() {
    find(kSentPanel)->setLocalScale(0, 1, 1);
    getHighScores();
    myinterstitial& ads = find(names::kAdHolder)->get<myinterstitial>();
    if (ads.adshow) return;
    ads.GameOver();
    ads.adshow = true;
}

}  // namespace game
