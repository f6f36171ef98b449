// The guild weapon information window.
#include "features/guild/Jarvo_ArmyWeaponInfo.h"

#include "features/guild/GuildHost.h"
#include "ui/UiServices.h"

namespace orvel {

// Pages through the guild's weapons and draws the record of the current one. ShowWeapon,
// NextWeapon and PrevWeapon set Weapon and then call LoadWeapon, which copies the picture index,
// name, level and six values into fields. Draw takes the weapon's data from those fields alone, so
// a new Weapon is seen only after LoadWeapon has run.
TJarvo_ArmyWeaponInfo *Jarvo_ArmyWeaponInfo = nullptr;

TJarvo_ArmyWeaponInfo::TJarvo_ArmyWeaponInfo()
{
	ClassText = "TJarvo_ArmyWeaponInfo";
	SetupModuleFrame(*this, 572, 0, 228, 363);
	AddGuildCloseButtons(*this, (Width - 70) / 2, Height - 44);
	PrevButton = GuildButton(this, "Arrow_L2", 40, 140, 27, 19);
	PrevButton->OnMouseUp = [this] { PrevWeapon(); };
	// Mirrors the left arrow: with width 228 it starts at 161 and ends at 188, leaving the same 40
	// pixels to the edge.
	NextButton = GuildButton(this, "Arrow_R2", Width - 67, 140, 27, 19);
	NextButton->OnMouseUp = [this] { NextWeapon(); };
	LevelIcon = UiPicIndex("icon_LV");
	StatusStrip = UiPicIndex("form_status");
}

TJarvo_ArmyWeaponInfo::~TJarvo_ArmyWeaponInfo()
{
	if (Jarvo_ArmyWeaponInfo == this) Jarvo_ArmyWeaponInfo = nullptr;
}

void TJarvo_ArmyWeaponInfo::SetFontColor(TColor Color)
{
	TJarvo_Form::SetFontColor(Color);
	TextStyle = GuildTextStyle(Color);
}

void TJarvo_ArmyWeaponInfo::ShowWeapon(std::uint8_t W)
{
	// A number outside the range leaves window and weapon as they were and keeps the index into
	// WeaponNpcTable valid.
	if (W < 1 || W > 11) return;
	Weapon = W;
	LoadWeapon();
	Show();
}

void TJarvo_ArmyWeaponInfo::NextWeapon()
{
	if (Weapon + 1 > 11) return;
	++Weapon;
	LoadWeapon();
}

void TJarvo_ArmyWeaponInfo::PrevWeapon()
{
	if (Weapon - 1 < 1) return;
	--Weapon;
	LoadWeapon();
}

void TJarvo_ArmyWeaponInfo::LoadWeapon()
{
	const std::uint32_t npc = WeaponNpcTable[Weapon];
	WeaponPic = UiPicIndex("icon_" + std::to_string(npc ^ kWeaponPicKey));
	GuildHost *h = GuildWindowHost();
	if (h == nullptr) return;
	const GuildHost::WeaponNpc rec = h->WeaponNpcRecord(npc);
	WeaponName = rec.Name;
	WeaponLevel = rec.Level;
	// The record counts its values from 0, the window from 1, so element 0 stays unused.
	for (std::size_t k = 0; k < 6; ++k)
		WeaponValues[k + 1] = rec.Values[k];
}

void TJarvo_ArmyWeaponInfo::Draw()
{
	TJarvo_panel::Draw();
	const std::int32_t L = Left, T = Top;
	UiTextBox(L + 20, T + 44, TextStyle, FontColor, FontColor2, 200, 20, WeaponName);
	UiDrawPic(LevelIcon, L + 20, T + 66);
	UiTextBox(L + 40, T + 65, TextStyle, FontColor, FontColor2, 200, 20, std::to_string(WeaponLevel));
	UiDrawPicPart(StatusStrip, L + 52, T + 221, 52, 283, 117, 79);
	for (int k = 1; k <= 6; ++k)
		UiTextBox(L + 90, T + 221 + 13 * (k - 1), TextStyle, FontColor, FontColor2, 200, 20,
		    std::to_string(WeaponValues[static_cast<std::size_t>(k)]));
	// Centres the picture on the window's width and on height 150: one of 100 by 60 starts at 64
	// and 120.
	UiDrawPic(WeaponPic, L + (Width - UiPicWidth(WeaponPic)) / 2, T + 150 - UiPicHeight(WeaponPic) / 2);
}

} // namespace orvel
