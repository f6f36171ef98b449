// The guild weapon information window TJarvo_ArmyWeaponInfo (guilds subsystem): one of the
// guild's eleven weapons with its picture, name, level and values from the NPC table.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "features/guild/GuildWindowParts.h"

namespace orvel {

// The NPC of each weapon 1..11 (none known: every weapon shows the table's record 0).
inline constexpr std::array<std::uint32_t, 12> WeaponNpcTable {};
// The one-byte key of the weapon picture names.
inline constexpr std::uint32_t kWeaponPicKey = 0;

class TJarvo_ArmyWeaponInfo : public TJarvo_Form {
public:
	TJarvo_ArmyWeaponInfo();
	~TJarvo_ArmyWeaponInfo() override;

	std::uint8_t TextStyle = 0;
	TJarvo_FixedButton *PrevButton = nullptr, *NextButton = nullptr;
	std::int32_t LevelIcon = -1;
	std::int32_t WeaponPic = -1;
	std::uint8_t WeaponLevel = 0;
	std::array<std::int32_t, 7> WeaponValues {}; // [1..6]
	std::uint8_t Weapon = 1;
	std::int32_t StatusStrip = -1;
	std::string WeaponName;

	void SetFontColor(TColor Color) override;
	void Draw() override;
	void ShowWeapon(std::uint8_t W);
	void NextWeapon();
	void PrevWeapon();
	void LoadWeapon();
};

extern TJarvo_ArmyWeaponInfo *Jarvo_ArmyWeaponInfo;

} // namespace orvel
