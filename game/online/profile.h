#pragma once

#include <bitset>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/score_database.h"
#include "game/online/score_records.h"
#include "game/shared/basics.h"

namespace engine {
class Dropdown;
class Image;
class Store;
}  // namespace engine

namespace game {

/// Which panel the profile opens with.
enum class ProfilePanel { ByProfile = 0, Registration = 1, Login = 2, Neither = 3 };

enum class LanguageState { Start = 0, Present = 1, Downloading = 2, Failed = 3, Downloaded = 4, Parsed = 5 };

/// The player's profile (nickname, nation and PIN), his language texts, and the online score table.
class Userbilgiler final : public Component {
public:
    // Settings

    std::string databaseUrl;
    /// The root of the game's data in the score database.
    std::string gamecode;
    /// The folder of the language file on the content server.
    std::string Langfileurl1;
    /// The PIN that "Skip" fills in.
    std::string skipPin;
    /// All three show the flag of `flagfileurl2`.
    Ref<Image> flag, flagu, flags;
    Ref<Dropdown> nationsdropdown;

    // The profile

    ProfilePanel pass = ProfilePanel::ByProfile;
    /// The nation code, nickname and PIN of the profile in hand.
    std::string ulke, adsoy, pin;
    /// The nation whose flag shows and whose language is read.
    std::string flagfileurl2 = "AF";
    std::string nationtxtstring;
    /// Wrong PINs so far, at registration and login together.
    int pindenemesayisi = 0;
    /// The nickname and PIN of the last registration, as they are checked, sent and stored.
    std::string adsoytxt, pintxt;
    /// The score database could not be reached, so the save button has become "Skip".
    bool ie_error = false;

    LanguageState SuAndakiDurum = LanguageState::Start;
    std::string Langtxtstring;

    // The score table

    /// Total, nickname and nation of the rows as received, and in display order. Entry 0 is not used.
    std::vector<int> Sscore, Scscore;
    std::vector<std::string> Sad, Snat, Scad, Scnat;
    /// The number of rows received.
    int sonsayi = 0;
    /// The number in the key of the player's row, or -1, and the total in that row.
    int satirim = -1;
    int RecordedOldscor = 0;
    /// The smallest total received.
    int enkucuk = 0;
    /// The local total: the sum of the level scores.
    int scornow = 0;
    /// An upload waits for the next sight of the table.
    bool savescore = false;

    void describe(Fields& fields) override;
    /// Opens the panel that fits the stored profile. It runs again whenever that changes.
    void start() override;
    void physicsStep() override;

    /// Registers the nickname of the form, or takes it up again if the PIN is its own.
    void Userbilgilerikaydet();
    /// Lets the save button be pressed again.
    void pindenemeicinkaydetdugmesiniac();
    /// Logs in.
    void pintest();
    /// Clears the profile; progress stays.
    void bilgilerisil();
    /// Deletes every stored value, if the PIN has been typed.
    void Sil();
    /// Fills the nation dropdown from `nationtxtstring`.
    void NationlardropdownaEkle();
    /// Shows the flag of the chosen nation.
    void nationsdropdownchg();
    void Getflag();

    /// Fetches the language file, to be applied anew.
    void Langoku();
    /// Writes the language texts into the captions of the menus.
    void Languygula();

    /// Sums the level scores and refreshes the score table.
    void getHighScores();
    void HandleValueChanged(const Value& scores);
    /// Asks for the upload of the local total.
    void skorgonderbtn();
    /// Closes the panel that reports the upload.
    void gonderildipanelkapat();
    /// Fetches the player's online total.
    void getmyskor();

private:
    // profile.cpp
    void openRegistration();
    void forgetProfile();
    void countWrongPin();
    void markSkip();
    void keepLoginFocus() const;
    std::string chosenNation() const;
    std::string recordPath(std::string_view nickname) const;
    /// In the registration form and on the score panel.
    void showNetworkError(const std::string& message) const;
    void showFailedWrite(const ScoreDatabase::Answer& answer) const;
    std::string& textOf(std::string_view widget) const;
    std::string& typedIn(std::string_view field) const;
    Store& store() const;

    // registration.cpp
    void takeRecord(const ScoreDatabase::Answer& answer, int tries);
    void registerNew(const ScoreDatabase::Answer& found, int tries);
    void reclaim(const ScoreDatabase::Answer& found, int tries);
    /// Writes the record if it is still as it was `found` and, once that is confirmed, stores the profile and
    /// runs `then`.
    void saveProfile(int total, const ScoreDatabase::Answer& found, int tries, std::function<void()> then);

    // language.cpp
    void advanceLanguage();
    void translateMenus();
    void takeLanguageFile(const HttpResponse& response);

    // score_table.cpp
    void followTable();
    void clearRows();
    void takeRows(const Value& scores);
    void sortRows();
    void showRow(int place, const std::string& rank, const std::optional<ScoreRow>& row) const;

    // score_upload.cpp
    void gateUploadButton();
    void upload();
    int nextFreeRow() const;
    void claimRow(int total, int row, int tries);
    void writeRow(int total, int row, const ScoreDatabase::Answer& found, int tries);
    void uploadRecord(int total, int row);
    void writeRecord(int total, int row, const std::string& etag, int tries);
    void finishUpload(int total, int row);
    void failUpload(const ScoreDatabase::Answer& answer);
    void showOwnRowBelowTable(int total) const;
    void reportUpload(const std::string& message) const;
    std::string rowPath(int row) const;

    std::optional<ScoreDatabase> database_;
    Http::Ticket languageDownload_ = 0;
    /// Answers are awaited; further presses are ignored meanwhile.
    bool registering_ = false, uploading_ = false;
    /// The last upload wrote its row but not the player's record.
    bool recordOwed_ = false;
    /// By row number; the key of a row that cannot be read is taken too.
    std::bitset<kScoreRows + 1> takenKeys_;
};

}  // namespace game
