#pragma once

#include <array>
#include <string_view>

// What the loader and the profile keep in the settings store and in the data folder.
namespace game {

namespace keys {
inline constexpr char kUpdateNumber[] = "UpdNo";
inline constexpr char kNickname[] = "adsoy";
inline constexpr char kNation[] = "ulke";
inline constexpr char kPin[] = "pin";
inline constexpr char kOnlineTotalText[] = "skor";
}  // namespace keys

namespace files {
inline constexpr char kUpdate[] = "upd.txt";
inline constexpr char kNations[] = "nations.txt";
inline constexpr char kLanguages[] = "lang.txt";
/// The name of a package is also the key of its tag in the settings store.
inline constexpr char kHelicopterPackage[] = "ah64d";
inline constexpr char kSu27Package[] = "su27";
inline constexpr char kF16Package[] = "f16";
inline constexpr std::array<std::string_view, 3> kPackages{kHelicopterPackage, kSu27Package, kF16Package};
}  // namespace files

}  // namespace game
