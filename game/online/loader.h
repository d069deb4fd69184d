#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/online/content_formats.h"
#include "game/shared/basics.h"

namespace engine {
class Image;
struct HttpRequest;
struct SceneLoad;
}  // namespace engine

namespace game {

/// The states of the loader. They are numbers, since the waits count up in the state itself and show it as
/// their percentage.
namespace loading {
inline constexpr float kStart = 0;
inline constexpr float kAwaitingUpdate = 1;
inline constexpr float kUpdateInHand = 2;
inline constexpr float kCheckingNations = 2.4f;
inline constexpr float kAwaitingNations = 3.2f;
inline constexpr float kNationsFetched = 3.4f;
inline constexpr float kNationsRead = 4;
inline constexpr float kCountingNations = 5;
inline constexpr float kNextFlag = 6;
inline constexpr float kAwaitingFlag = 7;
/// Each of the three package entries is looked at in one state, and downloads in a later one.
inline constexpr float kFirstEntry = 8;
inline constexpr float kEntryToDownload = 2;
inline constexpr float kDownloadToNextEntry = 8;
inline constexpr float kLoadingHelicopter = 38;
inline constexpr float kLoadingSu27 = 58;
inline constexpr float kLoadingF16 = 78;
inline constexpr float kFlagFailed = 1005;
inline constexpr float kNationsFailed = 1403;
inline constexpr float kComplete = 2000;
inline constexpr float kCountdown = 2300;
inline constexpr float kSwitchingScene = 2500;
inline constexpr float kLoadingScene = 3000;
}  // namespace loading

/// The start-up loader. It brings the nation list, the flags and the aircraft packages in the data folder up
/// to date, has the packages loaded, and opens the game scene. What cannot be fetched is taken from the data
/// folder; only a first start needs the content server.
class chkup final : public Component {
public:
    std::string updtxtfileurl;
    /// The nation list's URL, and the three pieces that it is made of.
    std::string nationtxtfileurl;
    std::string nationtxtfileurl1, nationtxtfileurl2, nationtxtfileurl3 = "/nations/nations.txt";
    /// The pieces of a flag's URL: folder, nation code and suffix.
    std::string flagfileurl1, flagfileurl2 = "AF", flagfileurl3 = ".png";
    /// The folder of the packages, and the name and tag of the one in hand.
    std::string bundlefileurl, bundlefilename, bundletar;
    /// Shows the flag just fetched.
    Ref<Image> flag;
    /// The game's folder on the content server.
    std::string gamecode = "trevanko01";

    /// See the namespace `loading`.
    float SuAndakiDurum = loading::kStart;
    /// The percentage shown while a package downloads. It counts frames, not bytes.
    float Progresani = 0;
    /// The update text, less the package entries before the one in hand.
    std::string updtxtstring;
    /// The nation list, and the part of it whose flags are still to come.
    std::string nationtxtstring, nationtx;
    /// Flag fetches started, and nations in all.
    int satir = 0, toplamsatir = 0;
    /// Whether language texts are stored.
    bool langyuklu = false;
    std::shared_ptr<const SceneLoad> Loadingprogress;

    void describe(Fields& fields) override;
    void created() override;
    void start() override;
    void frame() override;

    void Langchg();
    /// Shows how far the game scene has loaded, from 0 to 1.
    void Updateprogres(float progrez);

private:
    // Bringing the data folder up to date
    void runDownloads();
    void begin();
    void Getupd();
    void takeUpdate(const std::string& text);
    void useStoredUpdate();
    void checkUpdateNumber();
    void checkNations();
    void GetText();
    void skipFlagsIfComplete();
    void countNations();
    void nextFlag();
    void Getflag();
    void showFlagProgress();
    void giveUpNations(float failedState, const std::string& message);
    void checkPackage(const UpdateText::Entry& entry);
    void getPackage();
    void showDownload();
    /// `take` gets the complete body; it throws ContentError if that is not what was asked for, and FileError
    /// if it cannot be saved. After any failure `failed` gets the message for the player.
    using Step = std::function<void(const std::string&)>;
    void fetch(const HttpRequest& request, const std::string& networkError, const Step& take,
               const Step& failed);

    // Loading
    void runLoads();
    void announceLoad(const std::string& package, float nextState);
    void waitUntil(float lastState, float nextState);
    void complete();
    void countDown();
    void switchScene();
    void BeginLoad(int sceneno);

    // The screen
    std::string& textOf(std::string_view widget) const;
    /// The language text if there are any, else `english`.
    std::string say(std::string_view key, std::string_view english) const;
    void showPercent(float percent) const;
    bool between(float low, float high) const { return SuAndakiDurum > low && SuAndakiDurum < high; }

    UpdateText update_;
    std::vector<Nation> nations_;
    /// The update asks for a new nation list and new flags. The old ones stay until those have come.
    bool renewingNations_ = false;
};

}  // namespace game
