/*
 * Checks how YAML content turns into scene objects, and what happens when it is faulty. A
 * TestWorld takes the text, with its macros, loops and ${} expressions, and the tests read the
 * resulting objects back by name. Faulty text has to throw a ContentError and leave no objects in
 * the scene.
 */
#include <gmock/gmock.h>

#include "engine/core/value.h"
#include "engine/physics/collider.h"
#include "tests/support/test_world.h"

namespace {

using namespace engine;

TEST(Library, RepeatedThingsAreStatedOnce) {
    TestWorld world(R"(
values: {gap: 10}
macros:
  post:
    defaults: {height: "${2 * width}"}
    tag: Post
    components: {BoxCollider: {size: ["${width}", "${height}", 1], friction: 0.25}}
    children: [{name: cap, tag: Cap}]
objects:
  - repeat: {i: [1, 3]}
    use: post
    with: {width: "${i}"}
    name: Post ${i}
    position: ["${-gap * (i - 1) + max(1, 2)}", 0, 0]
    components: {BoxCollider: {trigger: true}}
    children: [{name: cap, scale: 2}, {name: foot}]
  - each: [{id: Near, at: [1, 2, 3]}, {id: Far, at: [4, 5, 6]}]
    name: ${id} ${index}
    position: ${at}
)");
    // The range [1, 3] includes both ends, so i runs through 1, 2 and 3.
    EXPECT_EQ(world.scene().findTagged("Post").size(), 3u);
    // For i = 3 this is -10 * (3 - 1) + max(1, 2) = -18.
    EXPECT_EQ(world["Post 3"].position().x, -18);
    const auto& box = world.get<BoxCollider>("Post 3");
    // The object gives width 3, and the macro's default height follows from it: 2 * 3 = 6.
    EXPECT_EQ(box.size, Vec3(3, 6, 1));
    // Trigger comes from the object and friction from the macro, so the two BoxCollider entries
    // are merged field by field.
    EXPECT_TRUE(box.trigger && box.friction == 0.25f);
    // Children merge by name: both caps become one, with the macro's tag and the object's scale,
    // and foot is added.
    EXPECT_EQ(world["Post 3"].children().size(), 2u);
    EXPECT_EQ(world["Post 3/cap"].tag(), "Cap");
    EXPECT_EQ(world["Post 3/cap"].localScale().x, 2);
    // The index of an each loop counts from 0, so the second entry is "Far 1".
    EXPECT_EQ(world["Far 1"].position(), Vec3(4, 5, 6));
}

TEST(Library, AFaultNamesFileLineAndCauseAndLeavesNothingBehind) {
    const std::pair<const char*, const char*> cases[] = {
        {"colour: red", "an object has no \"colour\""},
        {"position: [1, 2]", "expected 3 numbers"},
        {"scale: ${1 / 0}", "cannot work out"},
        {"scale: ${size}", "unknown variable \"size\""},
        {"name: Twice", "given twice"},
        {"tag: ]", ""},
        {"use: nothing", "unknown macro"},
        {"model: models/none.glb", "models/none.glb"},
        {"model: ../../CMakeLists.txt", "no such file"},
        {"components: {Rocket: {}}", "unknown component \"Rocket\""},
        {"components: {Switch: {s5: Off}}", "unknown field \"s5\""},
        {"components: {Switch: {swx: many}}", "expected a number"},
        {"components: {Slider: {handle: Nobody}}", "unknown reference \"Nobody\""},
        {"components: {Button: {click: .explode}}", "no operation \"explode\""},
    };
    TestWorld world;
    for (const auto& [line, cause] : cases) {
        const auto load = [&] { world.add("objects:\n  - name: Thing\n    " + std::string(line) + "\n"); };
        EXPECT_THAT(load, testing::ThrowsMessage<ContentError>(testing::AllOf(
                              testing::StartsWith("test.yaml:3: "), testing::HasSubstr(cause))))
            << line;
    }
    EXPECT_EQ(world.scene().objectCount(), 0);
    // A macro that uses itself has to be refused, not expanded without end.
    EXPECT_THROW(world.add("{macros: {loop: {use: loop}}, objects: [{use: loop}]}"), ContentError);
}

}  // namespace
