/*
 * Brings the data folder up to date as a state machine: runDownloads() compares SuAndakiDurum with
 * each state and runs the matching step, which moves the state on. Steps that need the server go
 * through fetch(), which hands the answer to a take or a failed function, and these set the state
 * that the next call picks up. The path runs from the update text through the nation list and the
 * flags, one at a time, to the packages. A download is checked before it replaces a stored file,
 * so a failure can fall back on what is there.
 */
#include <fmt/format.h>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/core/value.h"
#include "engine/engine.h"
#include "engine/net/http.h"
#include "engine/render/bitmap.h"
#include "engine/store/package.h"
#include "engine/store/store.h"
#include "engine/ui/image.h"
#include "game/online/data_folder.h"
#include "game/online/loader.h"
#include "game/online/stored_names.h"

// The loader's first half: bringing the data folder up to date.
namespace game {
namespace {

constexpr std::size_t kLargestUpdateText = 16 << 10;
constexpr std::size_t kLargestPackage = 64 << 20;
/// Seconds; enough for the largest package on a slow line. A stalled download fails much sooner.
constexpr float kPackageTimeout = 600;
constexpr char kInternetError[] = "Internet error";

}  // namespace

using namespace loading;

// The tests follow the order of the states, so steps that need no answer run through in one call.
// Comparing floats with == works because states are set from the same constants or by adding small
// whole numbers.
void chkup::runDownloads() {
    if (SuAndakiDurum == kStart) begin();
    if (SuAndakiDurum == kUpdateInHand) checkUpdateNumber();
    if (SuAndakiDurum == kCheckingNations) checkNations();
    // A freshly fetched list passes over kNationsRead, and so over the test for the last flag: its
    // flags are downloaded even if old ones exist.
    if (SuAndakiDurum == kNationsFetched) SuAndakiDurum = kCountingNations;
    if (SuAndakiDurum == kNationsRead) skipFlagsIfComplete();
    if (SuAndakiDurum == kCountingNations) countNations();
    if (SuAndakiDurum == kNextFlag) nextFlag();

    float entryState = kFirstEntry;
    // Entries are checked at 8, 18 and 28 and download at 10, 20 and 30. The third ends at 38,
    // which is kLoadingHelicopter, so the constants fit exactly three entries.
    for (const UpdateText::Entry& entry : update_.entries) {
        if (SuAndakiDurum == entryState) checkPackage(entry);
        if (SuAndakiDurum == entryState + kEntryToDownload) showDownload();
        entryState += kEntryToDownload + kDownloadToNextEntry;
    }
}

// The callback holds copies of its arguments, so they outlive this call. A throw from `take` also
// ends in `failed`, so `take` must change the state last, when nothing more can throw.
void chkup::fetch(const HttpRequest& request, const std::string& networkError, const Step& take,
                  const Step& failed) {
    engine().http().send(*this, request, [=](const HttpResponse& response) {
        try {
            if (!response.ok()) throw ContentError(response.error);
            take(response.body);
        } catch (const ContentError& error) {
            log::error(fmt::format("{}: {}", request.url, error.what()));
            failed(networkError);
        } catch (const FileError& error) {
            log::error(error.what());
            failed(fmt::format("The download cannot be saved: {}", error.what()));
        }
    });
}

void chkup::begin() {
    textOf("nationstext") = "Getupd running";
    Getupd();
    langyuklu = hasLanguageTexts(engine());
    if (langyuklu) Langchg();
    SuAndakiDurum = kAwaitingUpdate;
}

// The update text

void chkup::Getupd() {
    fetch({.url = updtxtfileurl, .sizeLimit = kLargestUpdateText}, "Internet error. (upd)",
          std::bind_front(&chkup::takeUpdate, this), [this](const std::string& message) {
              textOf("progress") = textOf("Updmsgtxt") = message;
              useStoredUpdate();
          });
}

void chkup::takeUpdate(const std::string& text) {
    // Checked before anything is written, so a wrong answer leaves the stored text intact for
    // useStoredUpdate().
    if (!parseUpdateText(text)) throw ContentError("not an update text");
    if (text != readDataFile(engine(), files::kUpdate)) replaceFile(dataPath(engine(), files::kUpdate), text);
    updtxtstring = text;
    textOf("nationstext") += "\r\n updstring: \r\n " + text + "\r\n writing upd.txt: suanki durum:2";
    textOf("updtext") += "\r\n msg: \r\n " + text;
    textOf("Updmsgtxt") = say("Messages", "Messages");
    SuAndakiDurum = kUpdateInHand;
}

void chkup::useStoredUpdate() {
    if (hasDataFile(engine(), files::kUpdate)) updtxtstring = readDataFile(engine(), files::kUpdate);
    SuAndakiDurum = kUpdateInHand;
}

void chkup::checkUpdateNumber() {
    const auto update = parseUpdateText(updtxtstring);
    // The state stays at kUpdateInHand here, so the loader goes no further without a readable
    // update text.
    if (!update) return;
    update_ = *update;
    log::info(fmt::format("Update number {}", update_.number));
    // With 7 stored, update 8 renews the nations if it asks for that; a later start that finds 8
    // stored does not.
    renewingNations_ =
        update_.renewsNations && update_.number != engine().store().getInt(keys::kUpdateNumber);
    // While nations are renewed the number waits for the last flag, so that a start cut short tries again.
    if (!renewingNations_) engine().store().setInt(keys::kUpdateNumber, update_.number);
    textOf("nationstext") += fmt::format("\r\n updno {}", update_.number);
    SuAndakiDurum = kCheckingNations;
}

// Nations and flags

void chkup::checkNations() {
    nationtxtstring = readDataFile(engine(), files::kNations);
    nations_ = parseNationList(nationtxtstring);
    if (renewingNations_ || nations_.empty()) return GetText();
    textOf("nationstext") = nationtxtstring;
    SuAndakiDurum = kNationsRead;
}

void chkup::GetText() {
    SuAndakiDurum = kAwaitingNations;
    const auto take = [this](const std::string& text) {
        // Parsed into a local list first: until the new one is checked and saved, nations_ keeps
        // the old nations, which giveUpNations() looks at.
        std::vector<Nation> nations = parseNationList(text);
        if (nations.empty()) throw ContentError("not a nation list");
        replaceFile(dataPath(engine(), files::kNations), text);
        nations_ = std::move(nations);
        textOf("nationstext") = nationtxtstring = text;
        SuAndakiDurum = kNationsFetched;
    };
    fetch({.url = nationtxtfileurl}, "Internet error. (nat)", take,
          std::bind_front(&chkup::giveUpNations, this, kNationsFailed));
}

void chkup::skipFlagsIfComplete() {
    // Flags are fetched in list order, so the flag of kLastNation stands for the whole set.
    const bool complete = hasDataFile(engine(), flagFile(kLastNation));
    if (complete) showPercent(100);
    SuAndakiDurum = complete ? kFirstEntry : kCountingNations;
}

void chkup::countNations() {
    toplamsatir = static_cast<int>(nations_.size());
    nationtx = nationtxtstring;
    SuAndakiDurum = kNextFlag;
}

void chkup::nextFlag() {
    if (satir == toplamsatir) {
        // The last flag has been saved by now, so the renewal counts as done.
        engine().store().setInt(keys::kUpdateNumber, update_.number);
        SuAndakiDurum = kFirstEntry;
        return;
    }
    const Nation& nation = nations_[satir++];
    flagfileurl2 = nation.code;
    // nation.end is an offset into nationtxtstring, so nations_ must have been parsed from that
    // very text.
    textOf("nationstext") = nationtx = nationtxtstring.substr(nation.end);
    Getflag();
}

void chkup::Getflag() {
    SuAndakiDurum = kAwaitingFlag;
    const auto take = [this](const std::string& png) {
        const auto picture = Bitmap::fromPng(png, kLargestFlag);
        if (!picture) throw ContentError("not a flag picture");
        // The name comes from flagfileurl2, which must still be that of the request; kAwaitingFlag
        // keeps nextFlag() from changing it meanwhile.
        replaceFile(dataPath(engine(), flagFile(flagfileurl2)), picture->toPng());
        flag->texture = flagTexture(*picture);
        flag->color = colors::kWhite;
        showFlagProgress();
        SuAndakiDurum = kNextFlag;
    };
    fetch({.url = flagfileurl1 + flagfileurl2 + flagfileurl3}, "Internet error. (flag)", take,
          std::bind_front(&chkup::giveUpNations, this, kFlagFailed));
}

void chkup::showFlagProgress() {
    // With 50 of 200 flags started this gives 25, and an alpha of 63 below. The total cannot be 0,
    // as nextFlag() then starts no flag.
    const int percent = satir * 100 / toplamsatir;
    textOf("progbaslik") = "Downloading flags : " + flagFile(flagfileurl2);
    showPercent(static_cast<float>(percent));
    find("gameimg")->get<Image>().color =
        Color::fromBytes(255, 255, 255, static_cast<std::uint8_t>(percent * 254 / 100));
}

/// Only a data folder that has a nation list and a full set of flags from an earlier start can do without.
void chkup::giveUpNations(float failedState, const std::string& message) {
    textOf("progress") = textOf("Updmsgtxt") = message;
    // Going on with the old data does not store the update number, so a renewal is tried again at
    // the next start.
    const bool cached = !nations_.empty() && hasDataFile(engine(), flagFile(kLastNation));
    SuAndakiDurum = cached ? kFirstEntry : failedState;
}

// Packages

void chkup::checkPackage(const UpdateText::Entry& entry) {
    // Drops the entry up to its '>'. If there is none, npos + 1 wraps to 0 and nothing is erased.
    updtxtstring.erase(0, updtxtstring.find('>') + 1);
    bundlefilename = entry.package;
    bundletar = entry.tag;
    const std::string& storedTag = engine().store().getString(bundlefilename);
    log::debug(fmt::format("Package {}: tag {}, stored {}", bundlefilename, bundletar, storedTag));
    SuAndakiDurum += kEntryToDownload;
    // A matching tag is not enough: the file must exist too. An entry with nothing to fetch goes
    // from 8 by way of 10 straight to 18.
    if (bundlefilename.empty() || (hasDataFile(engine(), bundlefilename) && storedTag == bundletar)) {
        SuAndakiDurum += kDownloadToNextEntry;
    } else {
        Progresani = 0;
        getPackage();
    }
}

void chkup::getPackage() {
    const auto take = [this](const std::string& archive) {
        // Built only as a test: if this throws, neither the old file nor its tag has been touched.
        const Package trial(engine(), archive, bundlefilename);
        replaceFile(dataPath(engine(), bundlefilename), archive);
        // Stored after the file, so that a start cut short in between downloads again instead of
        // trusting an old file under a new tag.
        engine().store().setString(bundlefilename, bundletar);
        SuAndakiDurum += kDownloadToNextEntry;
    };
    const auto failed = [this](const std::string& message) {
        // A failed package does not stop the loader. Its tag stays as it was, so the next start
        // tries again.
        SuAndakiDurum += kDownloadToNextEntry;
        textOf("Updmsgtxt") = message;
    };
    fetch({.url = bundlefileurl + "/" + bundlefilename,
           .timeout = kPackageTimeout,
           .sizeLimit = kLargestPackage},
          kInternetError, take, failed);
}

void chkup::showDownload() {
    textOf("progress") = say("Downloadingassets", "Downloading assets: ") + bundlefilename;
    textOf("progbaslik") = say("Writingfile", "Writing file : ") + bundlefilename;
    // Stops growing once it reaches 99, and waits there for the answer.
    if (Progresani < 99) Progresani += 10 * kStep;
    showPercent(Progresani);
}

}  // namespace game
