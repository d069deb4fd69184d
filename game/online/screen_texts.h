#pragma once

#include <string>

#include "game/shared/basics.h"

namespace game {

/// Shows a language text in the Text beside it. Until there is one, that keeps what the scene gave it.
class Caption final : public Component {
public:
    std::string key;

    void describe(Fields& fields) override;
    void start() override { refresh(); }

    void refresh();
};

/// Tells the player, in the Text beside it, when the settings store cannot be written.
class StorageNotice final : public Component {
public:
    void frame() override;
};

}  // namespace game
