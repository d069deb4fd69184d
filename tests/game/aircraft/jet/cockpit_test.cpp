// The rules of a jet's switches, read-outs and sounds.

#include <gmock/gmock.h>

#include "engine/audio/sound_source.h"
#include "engine/render/light.h"
#include "game/aircraft/jet/labels.h"
#include "game/pilot/gaze.h"
#include "tests/game/aircraft/jet/sortie.h"

using namespace game;
using testing::StartsWith;

namespace {

// Each row forces an engine state, a spool value and an output on the jet, sends one switch
// command, and checks both the state that follows and the message. An empty message stands for an
// accepted switch, or for one that changes nothing, as with Engine Off when only the power is on.
TEST(JetCommands, EngineAndPowerFollowTheirPreconditions) {
    using enum EngineState;
    using namespace commands;
    struct Case {
        EngineState from;
        // `speed` is written to `gaz`, the engine's output, and not to the jet's own `speed`. The
        // rows bracket the limits: Engine Off is taken at 5 and refused at 15, while Power Off is
        // refused even at 1.
        float spool, speed;
        const char* command;
        EngineState to;
        const char* message;
    };
    const Case cases[] = {
        {Cold, -100, 0, kEngineOn, Cold, "turn on the power first"},
        {Stopped, -100, 0, kEngineOn, Stopped, "turn on the power first"},
        {Stopping, -60, 0, kEngineOn, Starting, ""},
        {Running, 1, 5, kEngineOff, Stopping, ""},
        {Running, 1, 15, kEngineOff, Running, "Speed not zero down throtle first"},
        {PowerOn, -90, 0, kEngineOff, PowerOn, ""},
        {Running, 1, 0, kPowerOff, Running, "turn off engine first"},
        {PowerOn, -90, 1, kPowerOff, PowerOn, "Speed not zero down throtle first"},
        {Stopped, -100, 0, kPowerOff, PowerOff, ""},
        {PowerOff, -100, 0, kPowerOn, PowerOn, ""},
    };
    Sortie sortie;
    sortie.startFreeFlight();
    F16& jet = sortie.jet();
    for (const Case& row : cases) {
        // The pointer difference gives the row's index for failure messages. It holds only because
        // `row` is a reference into `cases`; a copy would lie outside the array.
        SCOPED_TRACE(&row - cases);
        jet.gaz = 0;
        sortie.player.wait(3);
        jet.radarmode = jet.eRadarmode = RadarMode::Navigation;
        // The row's state goes in after the wait. Three seconds of simulation between here and the
        // command could move the state or the spool on by themselves.
        jet.eStart = row.from;
        jet.gaznegatif = row.spool;
        jet.gaz = row.speed;
        jet.AudioSource1->setClip(nullptr);
        sortie.command(row.command);
        EXPECT_EQ(jet.eStart, row.to);
        EXPECT_EQ(sortie.message(), row.message);
    }
}

// Holding the button must swing the lever within two frames, although the command is refused, and
// the lever must be back 0.3 s later. The absolute dot product of two unit quaternions is 1 for
// equal rotations whatever their sign, and 0.999 is a difference of about 5 degrees.
TEST(JetCommands, ARefusedSwitchSpringsBack) {
    Sortie sortie;
    sortie.startFreeFlight();
    const Object& lever = sortie.jet().part("EngineSwitch");
    const Quat off = lever.localRotation();
    sortie.player.lookAtSwitch("EngineSwitch").hold("canacts2button");
    sortie.player.driver().frames(2);
    EXPECT_LT(std::abs(glm::dot(lever.localRotation(), off)), 0.999);
    sortie.player.wait(0.3);
    EXPECT_GT(std::abs(glm::dot(lever.localRotation(), off)), 0.999);
}

// "4x Map" sets the zoom to 4. "x Map" has no number to read, so the zoom must stay at 4 and
// `durum` must be left empty.
TEST(JetCommands, AZoomLabelWithoutANumberIsDropped) {
    Sortie sortie;
    sortie.startLevel(2);
    sortie.command("4x Map");
    sortie.command("x Map");
    EXPECT_EQ(sortie.jet().bvrcamsize, 4);
    EXPECT_EQ(sortie.player.gaze().durum, "");
}

TEST(JetCommands, TheRouteButtonStaysInRangeAndTheAirfieldHasNoDistance) {
    Sortie sortie;
    sortie.startLevel(2);
    sortie.command(commands::kPreviousPoint);
    EXPECT_EQ(sortie.text3d("SCNBVR"), "Np: -1.");

    sortie.command(commands::kNextPoint);
    EXPECT_EQ(sortie.text3d("SCNBVR"), "Np: 0");
    EXPECT_EQ(sortie.jet().havsıra, airfield::kLongFinal);
    sortie.player.stick({0, 0.5f});
    sortie.player.wait(1);
    EXPECT_GT(sortie.pilot().nose().y, 0.1f) << "the stick must still work";

    // Nine presses from point 0 would reach 9, but the number stops at 7. Only the start of the
    // text is compared, which leaves the later digits of the distance free.
    for (int press = 0; press < 9; ++press) sortie.command(commands::kNextPoint);
    EXPECT_THAT(sortie.text3d("SCNBVR"), StartsWith("Np: 7  DST:9"));

    // Writing `navsıra` directly shows 101, far beyond the 7 at which the button stops. The limit
    // therefore belongs to the button, and the read-out must show such values unaltered.
    sortie.jet().navsıra = route::kArmedAttack;
    sortie.player.tick();
    EXPECT_EQ(sortie.text3d("SCNBVR"), "Np: 101");
}

// With stations 2 to 7 emptied, four marks remain in the first read-out: two x and two +.
// Air-to-air mode keeps the x marks and air-to-ground mode the + marks, and in both the rightmost
// one left is bracketed. The text stays 36 characters long, so a mark keeps its place when others
// vanish.
TEST(JetStores, TheReadOutListsWhatTheModeCanFire) {
    Sortie sortie;
    sortie.startLevel(2);
    F16& jet = sortie.jet();
    for (const int station : {2, 3, 4, 5, 6, 7}) jet.scene().destroy(jet.station(station).child("AIM"));
    jet.Misileeksi(7);
    EXPECT_EQ(sortie.text3d("F16-01/pilonlar"), "__________x__+________+___________x_");
    sortie.command(commands::kAirToAirMode);
    EXPECT_EQ(sortie.text3d("F16-01/pilonlar"), "__________x______________________<x>");
    sortie.command(commands::kAirToAirMode);
    sortie.command(commands::kAirToGroundMode);
    EXPECT_EQ(sortie.text3d("F16-01/pilonlar"), "_____________+_______[+]____________");

    // Reloading must fill the empty station 5 but leave station 1 alone. The pointer is kept to
    // show that the same store still hangs there as the only child, neither replaced nor doubled.
    const Object* kept = jet.station(1).children().front();
    jet.LoadMisille();
    EXPECT_THAT(jet.station(1).children(), testing::ElementsAre(kept));
    EXPECT_TRUE(jet.station(5).child("AIM"));
}

TEST(JetThreatLamps, ShowTheSideAndHeightOfWhoeverHasLocked) {
    struct Case {
        /// From the jet, in its own frame: +x is its left, -z ahead.
        Vec3 offset;
        std::vector<std::string> lit;
    };
    // Dead ahead and level, both 10 lamps and both height lamps light. An enemy at (5000, 600, 0)
    // is 90 degrees to the left and above, which gives L90 and the upper lamp. The last one is
    // atan(4600 / 5000), about 43 degrees, to the right, between two lamps, so R30 and R50 light
    // together with the lower one.
    const Case cases[] = {
        {{0, 0, -5000}, {"L10", "R10", "ustalarm", "altalarm"}},
        {{5000, 600, 0}, {"L90", "ustalarm"}},
        {{-4600, -600, -5000}, {"R30", "R50", "altalarm"}},
    };
    Sortie sortie;
    sortie.startLevel(13);
    F16& jet = sortie.jet();
    F16& enemy = sortie.jet("F16-01");
    enemy.Targetname = jet.name();
    // The lock is taken once, after the target's name is set. The rows then only move the enemy,
    // and a single physics step has to bring the lamps up to date.
    enemy.kilitledim();
    for (const Case& row : cases) {
        enemy.object().setPosition(jet.object().position() + jet.object().rotation() * row.offset);
        jet.physicsStep();
        std::vector<std::string> lit;
        for (const Object* lamp : jet.part("konsol/konsoldikeytextureplane").children()) {
            // Children without a light are passed over, and a lamp counts as lit by its intensity.
            // The two height lamps are judged by whether they are shown instead.
            const Light* light = lamp->tryGet<Light>();
            if (light && light->intensity > 0) lit.push_back(lamp->name());
        }
        for (const char* lamp : {"ustalarm", "altalarm"}) {
            if (shown(jet.part(lamp))) lit.push_back(lamp);
        }
        EXPECT_THAT(lit, testing::UnorderedElementsAreArray(row.lit));
    }
}

TEST(JetSound, TheTyresSquealAtTouchDown) {
    Sortie sortie;
    sortie.startLevel(2);
    sortie.pilot().hold(0, 130);
    sortie.player.choose("GearSwitch", commands::kGearDown);
    sortie.pilot().land();
    EXPECT_EQ(sortie.jet().AudioSource4->clip(), sortie.jet().Breaksound);
    EXPECT_TRUE(sortie.jet().AudioSource4->isPlaying());
}

// One audio source carries both loops, so stepping out must change its clip. The check that it
// plays catches a new clip that was set but left silent.
TEST(JetSound, LeavingARunningJetSwapsItsLoop) {
    Sortie sortie;
    sortie.startFreeFlight();
    sortie.pilot().startUp();
    const F16& jet = sortie.jet();
    EXPECT_EQ(jet.AudioSource1->clip(), jet.EngineSnd);
    sortie.player.choose("ExitSwitch", commands::kExit);
    EXPECT_EQ(jet.AudioSource1->clip(), jet.DisariEngineSnd);
    EXPECT_TRUE(jet.AudioSource1->isPlaying());
}

}  // namespace
