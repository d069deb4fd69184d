#include "game/combat/explosion.h"

#include <gtest/gtest.h>

#include "engine/audio/sound_source.h"
#include "engine/physics/rigid_body.h"
#include "tests/game/combat/range.h"

using namespace game;

namespace {

TEST(Explosion, PlaysItsTimelineAndDeletesItsOwnParent) {
    Range range;
    const Ref<Object> namesake = range.place("tank", "tank", {0, 0, -300});
    const Ref<Object> tank = range.place("tank", "tank", {0, 0, 300});
    const SoundSource& sound = range.spawn("explosion", tank.get()).get<SoundSource>();
    range.steps(2);
    EXPECT_FALSE(sound.isPlaying());
    range.steps(1);
    EXPECT_TRUE(sound.isPlaying());
    EXPECT_FALSE(range.exists("explos1"));
    range.steps(1);
    EXPECT_FLOAT_EQ(range["WORLD_DUZELT/explos1"].localScale().x, 0.3f);

    range.seconds(2.5);
    EXPECT_TRUE(range.exists("explos2"));
    EXPECT_LT(tank->localScale().x, 1);
    EXPECT_FALSE(shown(*tank->child("gösterici/text")));
    range.seconds(2.5);
    EXPECT_FALSE(tank);
    EXPECT_TRUE(namesake);
}

TEST(Explosion, LeavesSceneryWholeAndItsSmokeWhereItWas) {
    Range range;
    const int objects = range.scene().objectCount();
    range.spawn("explosion", &range["Ground"]);
    range.seconds(6);
    EXPECT_EQ(range["Ground"].localScale(), Vec3(1));
    EXPECT_EQ(range.count("explosion(Clone)"), 0);
    EXPECT_EQ(range.count("smoke(Clone)"), 2) << "one from the middle and one from the end";

    range["WORLD_DUZELT"].moveInWorld({500, 0, 0});
    EXPECT_EQ(range["smoke(Clone)"].position(), range["Ground"].position());
    range.seconds(5);
    EXPECT_EQ(range.scene().objectCount(), objects);
}

TEST(Explosion, PutsThePilotOutBeforeItDeletesHisAircraft) {
    Range range;
    range.spawn("explosion", &range.flyJet().object());
    range.seconds(5.2);
    EXPECT_FALSE(range.exists("F16-01"));
    EXPECT_FALSE(range["FPSvucut"].parent());
}

TEST(Explosion, EndsEarlyWithoutAParentAndOnATargetMarker) {
    Range range;
    range.spawn("explosion");
    range.spawn("explosion", &range.place("tank", "hedefpoint3", {0, 0, 300}));
    range.steps(1);
    EXPECT_EQ(range.count("explosion(Clone)"), 1);
    range.steps(3);
    EXPECT_FALSE(range.exists("hedefpoint3"));
}

TEST(FuelBarrel, ExplodesWhenKnockedTowardPositiveXOrZ) {
    for (const Vec3& knock : {Vec3(8, 0, 0), Vec3(0, 0, 8), Vec3(-8, 0, -8), Vec3(2, 0, 0)}) {
        Range range;
        range.add("objects: [{use: fuelBarrel, name: Barrel, position: [0, -99.5, 30]}]");
        range.seconds(1);
        range.get<RigidBody>("Barrel").setVelocity(knock);
        range.seconds(8);
        EXPECT_EQ(range.exists("Barrel"), knock.x < 3 && knock.z < 3);
    }
}

}  // namespace
