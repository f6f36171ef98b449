// The row of status icons the battle command bar draws for a fighter of the local
// player's side: the limited-revival mark, then the listed status skills and the two extra
// status skills, each with its hint under the pointer.
#include <algorithm>
#include <string>

#include "battle/TFightField.h"
#include "battle/TFightHum.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFSkill.h"
#include "gfx/Kilpa_texmgr.h"
#include "ui/Jarvo_UI_HintBox.h"

namespace orvel {

namespace {

// Lays out and draws a fighter's status icons. HeadWindowStatusIcons and CommandBarStatusIcons
// turn the status fields into lists of picture, target square and source rectangle, and the
// command bar version adds the hint under the pointer. The Picture callback resolves names to
// indexes, so layout is separate from the picture cache. DrawCommandBarStatusIcons supplies that
// callback and draws the resulting list.
constexpr std::int32_t kIconTop = 121, kIconBottom = 136;

// The statuses that show the item linked to their skill.
bool IsItemStatus(std::uint16_t Skill)
{
	switch (Skill) {
	case 10073:
	case 10074:
	case 15139:
	case 15141:
	case 15167:
	case 15169:
	case 15172: return true;
	default: return false;
	}
}

// Right and bottom edges are excluded, so a pointer on the border of two adjoining squares hits
// just one.
bool Inside(const TRect &R, ScreenPoint P) { return P.X >= R.Left && P.X < R.Right && P.Y >= R.Top && P.Y < R.Bottom; }

} // namespace

std::int32_t StatusSkillPicture(std::uint16_t Skill, const std::function<std::int32_t(const std::string &)> &Picture)
{
	// A missing item table gives -1, which the drawing loop skips. A missing skill table instead
	// asks for the picture of icon 0.
	if (IsItemStatus(Skill)) return FItem != nullptr ? FItem->GetItemPicIndex(FItem->ItemIdOfSkill(Skill)) : -1;
	const std::uint16_t icon = FSkill != nullptr ? FSkill->GetSkillRecord(Skill).IconNo : 0;
	return Picture("Icon_sk" + std::to_string(icon) + "s");
}

std::vector<StatusIconPlace> HeadWindowStatusIcons(const TFightHum &F, std::int32_t Left, std::int32_t Top,
    const std::function<std::int32_t(const std::string &)> &Picture)
{
	std::vector<StatusIconPlace> out;
	if (F.Slot == 0) return out;
	const auto square = [Top](std::int32_t X) { return TRect { X, Top + 9, X + 15, Top + 24 }; };
	// Counts the revival mark and both extras before placing anything, because the extras'
	// positions depend on the total.
	std::int32_t n = F.ReviveLimited != 0 ? 1 : 0;
	n += (F.ExtraStatusSkill1 != 0 ? 1 : 0) + (F.ExtraStatusSkill2 != 0 ? 1 : 0);
	if (F.ReviveLimited != 0) out.push_back({ Picture("Icon_DieOverTime"), square(Left + 4), { 0, 0, 32, 32 }, {} });
	const std::uint16_t extra[2] = { F.ExtraStatusSkill1, F.ExtraStatusSkill2 };
	// The extras run leftwards from the right. With both set and no revival mark, n is 2 and they
	// start at Left + 88 and Left + 73; the mark shifts each 15 further left.
	for (std::int32_t i = 1; i <= 2; ++i)
		if (const std::uint16_t s = extra[i - 1]; s != 0)
			out.push_back({ StatusSkillPicture(s, Picture), square(Left + 118 - 15 * (i + n - 1)), { 0, 0, 26, 26 }, {} });
	// The stored count is capped at the array size so that the loop cannot read past its end.
	const auto c = static_cast<std::int32_t>(std::min<std::size_t>(F.StatusSkillCount, F.StatusSkills.size()));
	// More than two statuses squeeze together so that the row stays short.
	const std::int32_t spacing = c > 2 ? (15 / c - 1) + 15 / c : 15;
	for (std::int32_t k = 1; k <= c; ++k)
		out.push_back({ StatusSkillPicture(F.StatusSkills[static_cast<std::size_t>(k - 1)], Picture),
		    square(Left + 3 + (k - 1) * spacing), { 0, 0, 26, 26 }, {} });
	return out;
}

std::vector<StatusIconPlace> CommandBarStatusIcons(const TFightHum &F, std::int32_t Left, ScreenPoint Mouse,
    std::uint8_t LocalBattleState, const std::function<std::int32_t(const std::string &)> &Picture)
{
	std::vector<StatusIconPlace> out;
	// Battle state 4 hides the row, as does an empty slot.
	if (LocalBattleState == 4 || F.Slot == 0 || FightField == nullptr) return out;
	if (F.Side != FightField->Fighter(1).Side) return out;
	// Number of places already taken; it sets the next icon's left edge.
	std::int32_t n = 0;
	if (F.ReviveLimited != 0) {
		StatusIconPlace p;
		p.Picture = Picture("Icon_DieOverTime");
		p.Square = { Left + 93, kIconTop, Left + 108, kIconBottom };
		p.Source = { 0, 0, 32, 32 };
		if (Inside(p.Square, Mouse)) p.Hint = "Died 3 times";
		out.push_back(p);
		n = 1;
	}
	std::vector<std::uint16_t> skills;
	for (std::size_t k = 0; k < F.StatusSkillCount && k < F.StatusSkills.size(); ++k)
		skills.push_back(F.StatusSkills[k]);
	if (F.ExtraStatusSkill1 != 0) skills.push_back(F.ExtraStatusSkill1);
	if (F.ExtraStatusSkill2 != 0) skills.push_back(F.ExtraStatusSkill2);
	for (const std::uint16_t s : skills) {
		StatusIconPlace p;
		// With the revival mark in place n is 1 and the next square starts at Left + 109, one
		// pixel after the mark's right edge.
		p.Square = { Left + 94 + 15 * n, kIconTop, Left + 109 + 15 * n, kIconBottom };
		p.Source = { 0, 0, 26, 26 };
		p.Picture = StatusSkillPicture(s, Picture);
		const bool hovered = Inside(p.Square, Mouse);
		if (hovered) {
			if (IsItemStatus(s)) p.Hint = FItem != nullptr ? FItem->GetItemName(FItem->ItemIdOfSkill(s)) : std::string();
			else p.Hint = FSkill != nullptr ? FSkill->GetSkillName(s) : std::string();
		}
		// A picture index of 0 is no picture: the icon takes no place (its hint still shows).
		if (p.Picture == 0) {
			if (hovered) {
				// The empty square stops the drawing loop from painting a picture while the hint
				// is kept. As n does not advance, the next icon uses the same place.
				p.Square = {};
				out.push_back(p);
			}
			continue;
		}
		out.push_back(p);
		++n;
	}
	return out;
}

void TFightHum::DrawCommandBarStatusIcons(std::uint8_t, std::int32_t Left, ScreenPoint Mouse)
{
	TJarvo_CachePicDB *cache = GetPicCache();
	if (cache == nullptr || FightField == nullptr) return;
	const auto places = CommandBarStatusIcons(*this, Left, Mouse, FightField->Host().PlayerBattleState(),
	    [cache](const std::string &Name) { return cache->GetPicIndex(Name); });
	for (const StatusIconPlace &p : places) {
		// Negative indexes and emptied squares are not drawn, but their hints are still handled
		// below.
		if (p.Picture >= 0 && p.Square.Right > p.Square.Left) cache->StretchDrawPic(p.Picture, p.Square, p.Source, true, 0);
		if (!p.Hint.empty()) DrawTextHintBox(Mouse.X + 70, Mouse.Y, p.Hint, 0xFF0000, 0xF98B3D, 0xFFFFFF);
	}
}

} // namespace orvel
