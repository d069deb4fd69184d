#pragma once

#include "game/shared/basics.h"

namespace engine {
class Slider;
}

namespace game {

/// The list of level buttons, coloured by their scores, with the level reached in green.
class Campaignsc final : public Component {
public:
    /// The level reached; a copy of the stored one.
    int Level = 0;

    /// Brings the buttons' colours and the heading up to date.
    void butonguncelle();
    /// Sets the progress back to level 1. The scores stay.
    void Deleteleveldata();
    /// Scrolls the list to where its slider stands.
    void sliderchg();

    void describe(Fields& fields) override;
    void start() override;

private:
    void colourButton(int level);

    /// The holder of the buttons, and its scroll bar.
    Ref<Object> missiontutucu, missiontutucusliderobj;
    Ref<Slider> missiontutucusl;
    /// Where the list lies unscrolled. It is local, since a hidden menu has no world positions to speak of.
    Vec3 orjpos{0};
};

/// A level button. It starts the level whose number follows the first space in its object's name.
class campbuttonsc final : public Component {
public:
    void CampButtonact();

    void describe(Fields& fields) override;
};

/// A quit button.
class endgame final : public Component {
public:
    void endinggame();

    void describe(Fields& fields) override;
};

}  // namespace game
