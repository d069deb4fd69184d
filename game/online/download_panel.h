#pragma once

#include <string>

#include "game/shared/basics.h"

namespace game {

/// A developer's test: one button that downloads a model file and puts the template of that name into the
/// scene. It shows only while a URL is set.
class Readdata final : public Component {
public:
    /// The base URL of the test content.
    std::string urltex;
    std::string filename, fileformat;

    void describe(Fields& fields) override;
    void start() override { setEnabled(!urltex.empty()); }
    void frame() override;

private:
    void takeModel(const std::string& bytes);
};

}  // namespace game
