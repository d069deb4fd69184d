// Checks on the shipped content as a whole.

#include <gmock/gmock.h>

#include <set>

#include "engine/scene/library.h"
#include "engine/scene/registry.h"
#include "game/online/package_store.h"
#include "game/shared/names.h"
#include "tests/player/player.h"

namespace {

using namespace engine;

void collectClasses(const Object& object, std::set<std::string>& classes) {
    for (const auto& component : object.components()) classes.insert(component->type().name);
    for (const Object* child : object.children()) collectClasses(*child, classes);
}

TEST(Content, EveryTemplateBuildsAndEveryComponentIsOnSomeObject) {
    Player player;
    Engine& engine = player.driver().engine();
    std::set<std::string> used;
    const auto collectScene = [&] {
        for (const Object* top : engine.scene().topLevel()) collectClasses(*top, used);
    };
    collectScene();
    player.signUp("Ada");
    collectScene();
    for (const std::string& name : engine.library().templateNames())
        collectClasses(*engine.library().findTemplate(name), used);
    const auto& packages = player.get<game::Bundleformdisk>(game::names::kPackageStore);
    collectClasses(*packages.myobjf16->findTemplate("F16-01"), used);
    collectClasses(*packages.myobjsu27->findTemplate("Su27-01"), used);
    collectClasses(*packages.myobjah64d->findTemplate("Ah64dpref"), used);

    for (const ComponentType& type : engine.scene().registry().types()) {
        EXPECT_TRUE(used.contains(type.name)) << type.name << " is on no object";
    }
}

}  // namespace
