#pragma once

// The widgets that several files of the profile use.
namespace game::widgets {

inline constexpr char kLoginPanel[] = "loginpanel";
inline constexpr char kScorePanel[] = "skorpanel";
inline constexpr char kNicknameField[] = "adsoy";
inline constexpr char kPinField[] = "pin";
inline constexpr char kLoginField[] = "pingir";
inline constexpr char kSaveButton[] = "bilgilerikaydet";
inline constexpr char kSaveLabel[] = "bilgilerikaydet/Savett";
inline constexpr char kMessage[] = "infotx";
inline constexpr char kScoreMessage[] = "networkmessage";
inline constexpr char kLoginMessage[] = "pinerrormsgtxt";
inline constexpr char kOwnName[] = "admsgtxt";
inline constexpr char kCampaignList[] = "CampPanel";
inline constexpr char kReceivedRows[] = "Skortablo";

/// What the save button reads when the player may go on without a profile.
inline constexpr char kSkip[] = "Skip";
/// In the message, this turns the save button into "Skip".
inline constexpr char kUnreachable[] = "Internet error.";

}  // namespace game::widgets
