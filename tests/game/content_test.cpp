// Checks on the shipped content as a whole.

#include <gmock/gmock.h>

#include <functional>
#include <set>

#include "engine/scene/fields.h"
#include "engine/scene/library.h"
#include "engine/scene/registry.h"
#include "game/online/package_store.h"
#include "game/shared/names.h"
#include "tests/player/player.h"

namespace {

using namespace engine;

using Visitor = std::function<void(Component&)>;

void visitTree(const Object& object, const Visitor& visit) {
    for (const auto& component : object.components()) visit(*component);
    for (const Object* child : object.children()) visitTree(*child, visit);
}

/// Visits every component of both scenes, the templates and the packages. The player must be at his start.
void visitContent(Player& player, const Visitor& visit) {
    Engine& engine = player.driver().engine();
    const auto visitScene = [&] {
        for (const Object* top : engine.scene().topLevel()) visitTree(*top, visit);
    };
    visitScene();
    player.signUp("Ada");
    visitScene();
    for (const std::string& name : engine.library().templateNames())
        visitTree(*engine.library().findTemplate(name), visit);
    const auto& packages = player.get<game::Bundleformdisk>(game::names::kPackageStore);
    visitTree(*packages.myobjf16->findTemplate("F16-01"), visit);
    visitTree(*packages.myobjsu27->findTemplate("Su27-01"), visit);
    visitTree(*packages.myobjah64d->findTemplate("Ah64dpref"), visit);
}

TEST(Content, EveryTemplateBuildsAndEveryComponentIsOnSomeObject) {
    Player player;
    std::set<std::string> used;
    visitContent(player, [&](Component& component) { used.insert(component.type().name); });

    for (const ComponentType& type : player.driver().engine().scene().registry().types()) {
        EXPECT_TRUE(used.contains(type.name)) << type.name << " is on no object";
    }
}

TEST(Content, EveryOperationIsBoundToAControl) {
    // Short cuts through the jet's start-up. The cockpit switches do the same with their checks.
    std::set<std::string> accountedFor{"F16.resets",       "F16.Stops",     "F16.PowerStarting",
                                       "F16.PowerStoping", "F16.EStarting", "F16.EStoping"};
    std::set<std::string> operations;
    Player player;
    visitContent(player, [&](Component& component) {
        const Fields fields(component);
        for (const std::string_view name : fields.operationNames())
            operations.insert(component.type().name + "." + std::string(name));

        const Value values = fields.writeAll();
        for (const char* event : {"press", "release", "click", "changed", "submitted"}) {
            const Value* const bindings = values.find(event);
            if (!bindings || !bindings->isList()) continue;
            for (const Value& binding : bindings->asList()) accountedFor.insert(binding.asText());
        }
    });

    EXPECT_THAT(operations, testing::Contains("Panelcon.gameexit"));
    for (const std::string& operation : operations)
        EXPECT_TRUE(accountedFor.contains(operation)) << operation << " is bound to no control";
}

}  // namespace
