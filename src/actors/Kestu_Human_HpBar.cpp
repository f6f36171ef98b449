// The HP bar a character shows in battle: one row, or up to three rows of layers.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Human.h"
#include "gfx/GfxTypes.h"
#include "gfx/Kilpa_texmgr.h"

namespace orvel {

namespace {

constexpr std::int32_t kHpBarWidth = 40;
constexpr std::int32_t kHpBarRowHeight = 4;

// Rounded to the nearest whole pixel, halves to the even one; never below 0 nor past the
// bar (a received HP past its maximum, or a negative maximum, fills it at most).
std::int32_t HpFill(double share)
{
	return static_cast<std::int32_t>(std::nearbyint(std::clamp(share, 0.0, static_cast<double>(kHpBarWidth))));
}

} // namespace

std::vector<THuman::HpBarRow> THuman::HpBarRows(std::int32_t hp, std::int32_t max, std::uint8_t Layers)
{
	const std::int32_t per = Layers > 0 ? max / (Layers + 1) : 0;
	// A layer of no HP would divide by zero: such a bar is drawn as one plain row.
	if (Layers == 0 || per <= 0) return { { 0, HpFill(kHpBarWidth * static_cast<double>(std::min(hp, max)) / (max + 0.01)) } };
	std::int32_t rest = hp % per;
	if (rest == 0 && hp >= per) rest = per;
	const std::int64_t shown = hp > 0 ? (std::int64_t { hp } + per - 1) / per : 0;
	const std::int32_t w = HpFill(kHpBarWidth * static_cast<double>(rest) / (per + 0.01));
	if (shown > 3) return { { 0, kHpBarWidth }, { 4, kHpBarWidth }, { 8, kHpBarWidth } };
	if (shown == 3) return { { 0, kHpBarWidth }, { 4, kHpBarWidth }, { 8, w } };
	if (shown == 2) return { { 0, kHpBarWidth }, { 4, w } };
	return { { 0, w } };
}

void THuman::DrawHpBar(std::int32_t DX, std::int32_t DY, std::uint16_t *DestBits) const
{
	if (FighterState == 9) return;
	std::int32_t x = ScreenX;
	std::int32_t y = (HpBarLiftOn != 0      ? ScreenY - HpBarLift
	                         : Jumping != 0 ? JumpY
	                                        : ScreenY)
	    - HpBarHeight - HpBarRaise;
	if (Player != nullptr && Player->FightState != 0) {
		x += DX;
		y += DY + (DrawMode == 2 ? 40 : 0);
		if (Kind != KindLocalPlayer && Kind != KindOtherPlayer) {
			if (Id == 20297 || Id == 20306) y += 150;
			if (Id == 20332) y += 30;
			if (Id == 20520) y += 80;
			if (Id == 12066 && (Kind == KindFollower || Kind == 14 || Kind == 24) && RobotForm != 0) y -= 20;
		}
	}
	TJarvo_CachePicDB *cache = GetPicCache();
	if (cache == nullptr || DestBits == nullptr) return;
	if (PicHpRail < 0) PicHpRail = cache->GetPicIndex("icon_rail2");
	if (PicHpBar < 0) PicHpBar = cache->GetPicIndex("icon_HP2");
	for (const HpBarRow &row : HpBarRows(Hp, MaxHp, HpBarLayers)) {
		cache->DrawPicToBuffer(PicHpRail, x - 18, y + row.Dy, DestBits);
		cache->DrawPicRectToBuffer(
		    PicHpBar, x - 18, y + row.Dy, TRect { 0, 0, row.FillWidth, kHpBarRowHeight }, DestBits);
	}
}

} // namespace orvel
