#pragma once

#include <optional>
#include <string>

#include "game/shared/basics.h"

namespace game {

/// The gaze, on the pilot's head. It offers the options of the switch that he looks at on the choice panel,
/// and holds the one he taps as a command until its vehicle clears it, he lets go, or he looks away.
class OyuncuGozray final : public Component {
public:
    /// The vehicle that the command is for.
    std::string choname;
    /// The command: none after a finger has lifted, "" after clearing.
    std::optional<std::string> durum;
    /// The options on the panel.
    std::string s1, s2, s3, s4;
    /// The switch last shown on the panel, and the one last read by SwitchDegerOku().
    Ref<Object> hitobj, ehitobj;

    /// The option buttons, pressed.
    void choice1() { choose(s1); }
    void choice2() { choose(s2); }
    void choice3() { choose(s3); }
    void choice4() { choose(s4); }
    /// An option button, released.
    void pointerup();
    /// Clears the panel, the command and any refusal message.
    void msglerisil();
    /// Reads the options of `hitobj` again.
    void SwitchDegerOku();

    void describe(Fields& fields) override;
    void physicsStep() override;

private:
    void applyZoom();
    void choose(const std::string& option);
    bool readLabels();
    void showTranslations();
    void showPanel();
    void blankPanel();
    bool lockedByAutopilot() const;
    void withdrawPanel();
};

/// The gaze of the scene that `user` is in. Throws MissingError if there is none.
OyuncuGozray& gazeOf(const Component& user);

}  // namespace game
