// An attacking AI jet turns onto its target no faster than a pilot's full stick turns the same jet.

#include <gtest/gtest.h>

#include <cmath>

#include "tests/game/aircraft/jet/sortie.h"

using namespace game;

namespace {

/// Degrees by which the nose has moved since the jet had the rotation `before`, about its up axis and about
/// its right axis as they were then.
struct Turn {
    float yaw, pitch;
};

Turn turnSince(const Quat& before, const Object& jet) {
    const Vec3 nose = glm::inverse(before) * -jet.forward();
    return {glm::degrees(std::atan2(-nose.x, -nose.z)), glm::degrees(std::atan2(nose.y, -nose.z))};
}

/// A turn rate in degrees a step, given as the jets' steering law has it: times (speed + 500).
float perLaw(float degreesPerStep, float speed) {
    return std::abs(degreesPerStep) * (speed + 500);
}

struct Pull {
    const char* name;
    /// An air start alone: the F-16 in level 2, the Su-27 in level 12.
    int level;
    float throttle;
    /// In a bank of 90 degrees, so that the pull turns the heading.
    bool banked;
};

class FullStick : public testing::TestWithParam<Pull> {
protected:
    Sortie sortie;
};

// The limits in the jets' templates are what this measures.
TEST_P(FullStick, TurnsTheJetAsFastAsAnAttackingAiPilotMay) {
    const Pull& pull = GetParam();
    sortie.startLevel(pull.level);
    JetPilot& pilot = sortie.pilot();
    pilot.throttle(pull.throttle);
    pilot.hold(pilot.heading(), pilot.place().y);
    sortie.player.wait(25);
    pilot.letGo();
    const Object& body = sortie.jet().object();
    if (pull.banked) {
        sortie.player.stick({1, 0});
        sortie.player.waitUntil("the bank", 5, [&] { return std::abs(body.right().y) > 0.97f; });
    }
    sortie.player.stick({0, 1});
    sortie.player.wait(1);

    constexpr int kSteps = 25;
    const Quat before = body.rotation();
    const float heading = pilot.heading(), speed = sortie.jet().speed;
    sortie.player.driver().frames(kSteps);
    const float turned =
        pull.banked ? std::remainder(pilot.heading() - heading, 360.0f) : turnSince(before, body).pitch;
    const float measured = perLaw(turned / kSteps, (speed + sortie.jet().speed) / 2);
    const F16& jet = sortie.jet();
    EXPECT_NEAR(measured, pull.banked ? jet.fullStickYaw : jet.fullStickPitch, 0.05f * measured);
}

INSTANTIATE_TEST_SUITE_P(Jets, FullStick,
                         testing::Values(Pull{"F16Slow", 2, 300, false}, Pull{"F16Fast", 2, 1000, false},
                                         Pull{"F16SlowBanked", 2, 300, true},
                                         Pull{"F16FastBanked", 2, 1000, true},
                                         Pull{"Su27Slow", 12, 300, false},
                                         Pull{"Su27FastBanked", 12, 1000, true}),
                         [](const auto& info) { return info.param.name; });

struct Offset {
    const char* name;
    /// Degrees of the target off the attacker's nose, to the left and upward.
    float left, up;
};

class AttackTurn : public testing::TestWithParam<Offset> {
protected:
    /// The enemy of the gun duel, 2500 from the player's jet and so out of range, with that jet off its nose.
    AttackTurn() {
        sortie.startLevel(7);
        sortie.player.wait(5);
        sortie.pilot().hold(sortie.pilot().heading(), sortie.pilot().place().y);
        const Object& target = sortie.jet().object();
        Object& attacker = enemy().object();
        attacker.setRotation(target.rotation());
        const Vec3 toTarget = target.rotation() * euler(GetParam().up, -GetParam().left, 0) * -kForward;
        attacker.setPosition(target.position() - 2500.0f * toTarget);
        enemy().Targetname = target.name();
        enemy().navsıra = route::kArmedAttack;
        enemy().navsıraorj = 3;
    }

    F16& enemy() { return sortie.jet("Su27-01"); }

    Sortie sortie;
};

TEST_P(AttackTurn, BringsTheNoseOntoTheTargetNoFasterThanFullStick) {
    const Object& target = sortie.jet().object();
    EXPECT_NEAR(enemy().angleOffNose(target.position()), std::hypot(GetParam().left, GetParam().up), 1);
    // What else turns a jet in a step, such as the yaw that follows a bank, beyond its stick.
    constexpr float kBesidesTheStick = 1.05f;
    float mostYaw = 0, mostPitch = 0;
    int steps = 0;
    for (; enemy().angleOffNose(target.position()) > 3 && steps < 500; ++steps) {
        const Quat before = enemy().object().rotation();
        const float speed = enemy().speed;
        sortie.player.driver().frames(1);
        const Turn turn = turnSince(before, enemy().object());
        const float slowest = std::min(speed, enemy().speed);
        mostYaw = std::max(mostYaw, perLaw(turn.yaw, slowest));
        mostPitch = std::max(mostPitch, perLaw(turn.pitch, slowest));
        ASSERT_EQ(enemy().navsıra, route::kArmedAttack);
    }
    EXPECT_LT(steps, 500) << "never on target";
    EXPECT_LE(mostYaw, kBesidesTheStick * enemy().fullStickYaw);
    EXPECT_LE(mostPitch, kBesidesTheStick * enemy().fullStickPitch);
    // It does turn as hard as it may.
    EXPECT_GT(std::max(mostYaw, mostPitch), 0.9f * enemy().fullStickPitch);
}

INSTANTIATE_TEST_SUITE_P(Targets, AttackTurn,
                         testing::Values(Offset{"Left", 60, 0}, Offset{"Right", -60, 0},
                                         Offset{"Above", 0, 20}, Offset{"Below", 0, -20},
                                         Offset{"BehindRight", -150, 0}, Offset{"LowLeft", 45, -15}),
                         [](const auto& info) { return info.param.name; });

}  // namespace
