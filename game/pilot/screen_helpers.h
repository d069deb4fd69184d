#pragma once

#include <string>
#include <vector>

#include "game/shared/basics.h"

// Small components that keep the screen's captions and buttons true to the state of the game.
namespace game {

/// Shows a language text in the Text beside it. Until the texts are there, that keeps its own wording.
class Caption final : public Component {
public:
    std::string key;

    void describe(Fields& fields) override;
    void start() override;
    /// Looks the text up again.
    void refresh();
};

/// Refreshes every Caption when the language texts arrive or change.
class CaptionRefresher final : public Component {
public:
    /// A key whose text differs from language to language.
    std::string watchedKey;

    void describe(Fields& fields) override;
    void lateFrame() override;

private:
    std::string seen_;
};

/// Shows its widget exactly while `widget`, if there is one, is shown and none of `unless` is.
class ShownWith final : public Component {
public:
    Ref<Object> widget;
    std::vector<Ref<Object>> unless;

    void describe(Fields& fields) override;
    void lateFrame() override;
};

/// Shows its widget from when `after` appears until one of `until` does.
class ShownAfter final : public Component {
public:
    Ref<Object> after;
    std::vector<Ref<Object>> until;

    void describe(Fields& fields) override;
    void lateFrame() override;
};

/// Lets bindings show and hide its widget.
class Visibility final : public Component {
public:
    void show();
    void hide();

    void describe(Fields& fields) override;
};

}  // namespace game
