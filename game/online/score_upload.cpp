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

    uploading_ = true;
    if (RecordedOldscor >= total) return uploadRecord(total, satirim);
    // The row goes first: a record that held the new total would hide the button with the row still missing.
    claimRow(total, satirim >= 0 ? satirim : nextFreeRow(), kMostWriteTries);
}

int Userbilgiler::nextFreeRow() const {
    int row = 1;
    while (row <= kScoreRows && takenKeys_[row]) ++row;
    return row;
}

/// Reads the row with its tag, so that the write cannot replace a row that another player has taken since.
void Userbilgiler::claimRow(int total, int row, int tries) {
    log::info(fmt::format("Uploading to row {}; the table has {}", row, sonsayi));
    if (row == kRowBelowTable) return uploadRecord(total, row);
    database_->readTagged(rowPath(row), [=, this](const ScoreDatabase::Answer& answer) {
        answer.ok ? writeRow(total, row, answer, tries) : failUpload(answer);
    });
}

/// Writes the row if it is free or his own. If it is another's, or another write comes first, the next free
/// key is tried.
void Userbilgiler::writeRow(int total, int row, const ScoreDatabase::Answer& found, int tries) {
    if (tries <= 0) return failUpload({.message = "The score table is too busy"});
    const auto there = found.value ? ScoreRow::parse(*found.value) : std::nullopt;
    if (found.value && (!there || there->nickname != adsoy)) {
        takenKeys_.set(row);
        return claimRow(total, nextFreeRow(), tries - 1);
    }
    database_->writeIf(rowPath(row), ScoreRow{total, adsoy, ulke}.text(), found.etag,
                       [=, this](const ScoreDatabase::Answer& answer) {
                           if (answer.stale) return writeRow(total, row, answer, tries - 1);
                           if (!answer.ok) return failUpload(answer);
                           recordOwed_ = true;
                           uploadRecord(total, row);
                       });
}

void Userbilgiler::uploadRecord(int total, int row) {
    database_->readTagged(recordPath(adsoy), [=, this](const ScoreDatabase::Answer& answer) {
        answer.ok ? writeRecord(total, row, answer.etag, kMostWriteTries) : failUpload(answer);
    });
}

void Userbilgiler::writeRecord(int total, int row, const std::string& etag, int tries) {
    database_->writeIf(recordPath(adsoy), PlayerRecord{ulke, pin, total}.text(), etag,
                       [=, this](const ScoreDatabase::Answer& answer) {
                           if (answer.stale && tries > 1)
                               return writeRecord(total, row, answer.etag, tries - 1);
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

std::string Userbilgiler::rowPath(int row) const {
    return fmt::format("{}/Scores/Score/{}", gamecode, rowKey(row));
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
