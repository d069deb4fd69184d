/*
 * Drives the registration form, the PIN login and the profile buttons as a player would, and
 * checks the texts on screen, the local store and the player's record on the server. A record
 * reads nation_PIN*score and lies under the nickname, so Ada from Andorra with no points is
 * "AD_1234*0". submitRegistration() sends the form, and logIn() or the login button then checks
 * the PIN against the registered one. Nickname and PIN are stored locally only once the server has
 * accepted them, which is why many tests look at "adsoy" after a failure. device.stored() reads
 * the running game's store, so start() must come first.
 */
#include "game/online/profile.h"

#include "engine/core/log.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "game/pilot/screen_helpers.h"
#include "game/pilot/switch.h"
#include "tests/game/online/online_game.h"

using namespace game;
using testing::HasSubstr;
using testing::Not;

namespace {

class Profile : public OnlineGame {
protected:
    // Opens the list, types the name and presses the row whose text contains it. The name must be
    // part of an option's text, and the row must be on show, because rowRect() gives no rectangle
    // otherwise and value() throws.
    void chooseNation(const std::string& name) {
        device->tap("Nation dropdown");
        device->driver().type(name);
        device->tick();
        const Dropdown& list = device->get<Dropdown>("Nation dropdown");
        const auto option =
            std::ranges::find_if(list.options, [&](const std::string& text) { return contains(text, name); });
        device->driver().down(0,
                              list.rowRect(static_cast<int>(option - list.options.begin())).value().centre());
        device->driver().up(0);
        device->wait(0.3);
    }

    bool quit() { return device.engine().quitRequested(); }
};

}  // namespace

TEST_F(Profile, RegistersInTheChosenLanguageAndLogsInAfterARestart) {
    device.start().passLoader();
    const auto firstFlag = device->get<Image>("flagimages").texture;
    EXPECT_EQ(device->text("quitbtn"), "Quit");
    chooseNation("Germany");
    EXPECT_EQ(device->text("quitbtn"), "Beenden");
    EXPECT_EQ(device->text("bilgilerikaydet/Savett"), "Speichern");
    EXPECT_NE(device->get<Image>("flagimages").texture, firstFlag);

    // The nickname is trimmed and the PIN is taken as a number: " 04321" becomes 4321. The space,
    // the umlaut, the percent sign and the question mark must all survive the trip through the
    // request's address.
    device->submitRegistration(" Jörg 100%? ", " 04321");
    EXPECT_THAT(device->text("infotx"), HasSubstr("Nickname recorded."));
    EXPECT_EQ(server.read("trevanko01/user"), R"({"Jörg 100%?":"DE_4321*0"})");

    // The PIN can be typed straight after the ad is closed.
    device.start().passLoader().driver().type("4321");
    EXPECT_EQ(device->text("pinerrormsgtxt"), "Jörg 100%?");
    device->tap("Login button");
    EXPECT_TRUE(device->canTouch("Close scores button"));
    EXPECT_EQ(device->text("Button 1/Text"), "Kaltstart");
}

TEST_F(Profile, ChangingThePilotKeepsTheLanguageUntilANationIsChosen) {
    device.start().passLoader();
    chooseNation("Türkiye");
    device->submitRegistration("Ayşe", "1234");
    EXPECT_EQ(device->text("campaignbtn"), "Görevler");
    // In the run that registered, and in a later one.
    for (int run = 0; run < 2; ++run) {
        // The record from the first registration is still on the server, so registering Ayşe again
        // works only with the same PIN.
        if (run == 1) device.start().passLoader().submitRegistration("Ayşe", "1234");
        device->tap("Clear profile button").wait(1);
        EXPECT_EQ(device->text("campaignbtn"), "Görevler") << run;
        EXPECT_EQ(device->text("bilgilerikaydet/Savett"), "Kaydet");
        // The caption is read from the store as well as from the screen: clearing the profile must
        // leave the stored language texts alone, or a later start would lose them.
        EXPECT_EQ(device.stored("clearbtn"), "Pilot değiştir");
    }
    chooseNation("France");
    EXPECT_EQ(device->text("campaignbtn"), "Campagne");
}

TEST_F(Profile, AFaultyFormGetsItsMessageAndSendsNothing) {
    const std::string pinError = "Incorrect value!\n\nPin error.",
                      nicknameError = "Incorrect value!\n\nNickname error.\n";
    const std::string fourDigits = " Create new pin (4 digit number)";
    const std::string notNumeric = pinError + "Value not numeric. Numeric value must big than zero.";
    std::vector<std::array<std::string, 3>> cases = {
        {"Ada", "", pinError + fourDigits},
        {"Ada", "0123", pinError + fourDigits},
        {"Ada", "12345", pinError + fourDigits},
        {"Ada", "-123", notNumeric},
        {"Ada", "12ab", notNumeric},
        {"  ", "1234", nicknameError + fourDigits},
        {"a/b", "1234", nicknameError + "(Slash) \"/\" char not allowed."},
        {"a/*", "1234", nicknameError + "\" and * not allowed."},
    };
    // Adds one case for each of seven characters. The last, 0x7f, is a control character that gets
    // the same message although the message does not list it.
    for (const char refused : std::string(".$#[]>\x7f"))
        cases.push_back({std::string("a") + refused, "1234", nicknameError + ". $ # [ ] and > not allowed."});

    device.start().passLoader();
    // Discards the requests of the start, so that the check at the end sees only what the form
    // sent.
    server.takeRequests();
    for (const auto& [nickname, pin, message] : cases)
        EXPECT_EQ(device->submitRegistration(nickname, pin).text("infotx"), message)
            << nickname << " " << pin;
    EXPECT_THAT(server.takeRequests(), testing::IsEmpty());
}

TEST_F(Profile, ATakenNicknameNeedsItsPinHoweverItIsPadded) {
    // Bob is already registered with PIN 7777 and 500 points. Trimmed, " bob" is the same
    // nickname, so the PIN 1234 counts as a first wrong try instead of creating a second record.
    server.write("trevanko01/user/bob", R"("TR_7777*500")");
    device.start().passLoader().submitRegistration(" bob", "1234");
    EXPECT_THAT(device->text("infotx"), HasSubstr("pin trying: 1/3"));
    EXPECT_EQ(server.read("trevanko01/user"), R"({"bob":"TR_7777*500"})");

    // "07777" has the value 7777 and so matches. The nation in the record changes to the one in
    // the form, while the 500 points are kept and copied into the local store.
    device->submitRegistration("bob ", "07777").logIn("7777");
    EXPECT_EQ(server.read("trevanko01/user"), R"({"bob":"AD_7777*500"})");
    EXPECT_EQ(device.stored("skor"), "500");
    EXPECT_EQ(device->text("myskortxt"), "500");
}

TEST_F(Profile, ANicknameThatAnotherTakesAfterItWasReadIsNotTakenFromHim) {
    // The read sees the database as it was a moment before the other player registered.
    TestServer before;
    // Only the read is redirected, to a server without the record. The write still goes to the
    // real one, where Ada exists, so it has to be refused there and the game must fall back to
    // checking the PIN: 2222 against 1111 is the first wrong try.
    server.redirect("GET /trevanko01/user/Ada", before.url() + "trevanko01/user/Ada.json");
    server.write("trevanko01/user/Ada", R"("TR_1111*0")");

    device.start().passLoader().submitRegistration("Ada", "2222");
    EXPECT_THAT(device->text("infotx"), AllOf(HasSubstr("pin trying: 1/3"), Not(HasSubstr("recorded"))));
    EXPECT_EQ(server.read("trevanko01/user"), R"({"Ada":"TR_1111*0"})");
    EXPECT_EQ(device.stored("adsoy"), "");
}

TEST_F(Profile, ThreeWrongPinsEndTheGame) {
    server.write("trevanko01/user/bob", R"("TR_7777*500")");
    device.start().passLoader().submitRegistration("bob", "1111").submitRegistration("bob", "2222");
    EXPECT_FALSE(quit());
    device->submitRegistration("bob", "3333");
    EXPECT_TRUE(quit());

    // A new start gives a new engine, whose quit request is not yet set. The wrong PIN is filled
    // in once and tried by each tap. The loop checks that the game is still running before every
    // tap, so only the third one may end it.
    device.start().passLoader().submitRegistration("Ada", "1234").fill("pingir", "9999");
    for (const std::string chances : {"2", "1", "0"}) {
        EXPECT_FALSE(quit());
        EXPECT_EQ(device->tap("Login button").text("pinerrormsgtxt"),
                  "Wrong pin. Testing chance: " + chances);
    }
    EXPECT_TRUE(quit());
}

TEST_F(Profile, AFailedWriteRecordsNothingAndCanBeTriedAgain) {
    device.start().passLoader();
    for (const Fault fault : {Fault::ServerError, Fault::CutOff, Fault::Garbage}) {
        server.fail("PUT", fault);
        device->submitRegistration("Ada", "1234");
        EXPECT_THAT(device->text("infotx"), AllOf(HasSubstr("Internet error"), Not(HasSubstr("recorded"))));
        EXPECT_EQ(device.stored("adsoy"), "");
        server.recover();
    }
    // The form still holds the nickname and PIN of the failed tries, so pressing the button again
    // is enough.
    device->tap("bilgilerikaydet");
    EXPECT_EQ(device.stored("adsoy"), "Ada");
}

TEST_F(Profile, WithAFaultyDatabaseOnePressOfSkipLeadsToTheMenu) {
    for (const Fault fault : {Fault::CutOff, Fault::Endless}) {
        server.recover();
        // The pattern matches the database requests but not the content files, so the loader
        // finishes and only the player's record is out of reach.
        server.fail(".json", fault);
        device.start().passLoader();
        EXPECT_EQ(device->text("infotx"), "Internet error.");
        EXPECT_EQ(device->text("bilgilerikaydet/Savett"), "Skip");
        device->tap("bilgilerikaydet");
        EXPECT_TRUE(device->canTouch("Campaign button"));
        EXPECT_EQ(device->text("LevelText"), "Campaign – level 1");
        EXPECT_EQ(device.stored("adsoy"), "");
    }
}

TEST_F(Profile, ClearingKeepsProgressAndDeletingAllNeedsThePin) {
    device.storeLevelScore(3, 1800);
    device.start().passLoader().submitRegistration("Ada", "1234").tap("Clear profile button");
    // Joined together, the three texts are empty only if each of them is: the stored nickname, the
    // stored PIN and the PIN still in the input field.
    EXPECT_EQ(device.stored("adsoy") + device.stored("pin") + device->get<InputField>("pin").text, "");
    EXPECT_EQ(device->text("Lvl3/puan"), "1800");

    // 1234 was the PIN of Ada, whose profile has been cleared. It must not delete anything now
    // that Eve is registered with 5678.
    device->submitRegistration("Eve", "5678").fill("pingir", "1234").tap("Delete all button");
    EXPECT_EQ(device.stored("adsoy"), "Eve");
    device->fill("pingir", "5678").tap("Delete all button").tick();
    // The tag of the F-16 package goes too, so the whole store was emptied and not just the
    // profile.
    EXPECT_EQ(device.stored("adsoy") + device.stored("f16"), "");
    EXPECT_EQ(device->text("Lvl3/puan"), "0");
    EXPECT_TRUE(device->canTouch("bilgilerikaydet"));
    EXPECT_EQ(device->text("LevelText"), "Campaign – level 1");
    EXPECT_EQ(device.storedInt("SetVol"), 1);
}

TEST_F(Profile, NoPinReachesTheLog) {
    server.write("trevanko01/user/bob", R"("TR_7777*0")");
    device.storeLevelScore(1, 1900);
    log::setLevel(log::Level::Debug);
    testing::internal::CaptureStderr();
    // The same PIN is sent once as a wrong one for bob and once as Ada's new one, so both a
    // refused and an accepted PIN could turn up in the log.
    device.start().passLoader().submitRegistration("bob", "7351").submitRegistration("Ada", "7351");
    device->tap("Login button").tap("skorguncellebtn").wait(0.5);
    const std::string lines = testing::internal::GetCapturedStderr();
    log::setLevel(log::Level::Info);
    // "Uploading" proves that debug lines were captured at all. The characters around 7351 in the
    // pattern keep a longer number or a hash that happens to contain these digits from counting as
    // the PIN.
    EXPECT_THAT(lines, AllOf(HasSubstr("Uploading"), Not(testing::ContainsRegex("[^0-9a-f]7351[^0-9a-f]"))));
}

TEST_F(Profile, EveryCaptionAndSwitchLabelHasALanguageText) {
    device.start().signUp("Ada");
    // all<>() sees only what is in the scene at that moment, so each level must be running while
    // its captions and switches are collected.
    for (const int level : {1, 11, 21}) {
        device->startLevel(level).wait(0.2);
        std::vector<std::string> keys;
        for (const Caption* caption : device.engine().scene().all<Caption>()) keys.push_back(caption->key);
        for (const Switch* control : device.engine().scene().all<Switch>())
            keys.insert(keys.end(), {control->s1, control->s2, control->s3, control->s4});
        // Drops the unused labels and the keys that have a text. What remains are the keys without
        // one, and a failure prints them by name.
        std::erase_if(keys,
                      [&](const std::string& key) { return key.empty() || !device.stored(key).empty(); });
        EXPECT_THAT(keys, testing::IsEmpty());
    }
}
