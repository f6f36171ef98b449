// The sign icons over the small maps: map NPCs, event points and doors on the scene's,
// and one sign a fighter by its side on the battle's.
#include "features/travel/Jarvo_SmallMap.h"

#include <cmath>

#include "features/travel/Jarvo_MapFrame.h"
#include "ui/UiServices.h"

namespace orvel {

namespace {

// Turns scene and battle coordinates into positions on the shrunken map picture by dividing them
// by Scale, then subtracts the owner frame's view origin and draws icon pictures there. The battle
// pass and the scene pass are separate entry points that share no stored result: both ask the host
// for its current data on each call. A sign is never clipped; a test against the view rectangle
// decides whether it is drawn whole or left out.
std::int32_t RoundDiv(std::int32_t v, std::int32_t scale)
{
	// With the default rounding mode halves go to the even number, so 5 / 2 gives 2 and 7 / 2
	// gives 4; the scene pass truncates instead.
	return static_cast<std::int32_t>(std::nearbyint(static_cast<double>(v) / scale));
}

} // namespace

std::string FighterSignPicture(std::uint8_t side, bool siege)
{
	// Side 4 looks the same in both kinds of battle, while sides 1 and 2 swap pictures in a siege.
	// Any other side gets an empty name, which the caller takes as no sign.
	if (side == 4) return "Icon_Sign_10";
	if (side == 1) return siege ? "Icon_Sign_1" : "Icon_Sign_5";
	if (side == 2) return siege ? "Icon_Sign_5" : "Icon_Sign_1";
	return {};
}

void TJarvo_SmallMap::DrawFighterSigns()
{
	TravelHost *host = Travel();
	if (host == nullptr || Owner == nullptr || Owner->NoBattleMap != 0) return;
	const TJarvo_MapFrame &o = *Owner;
	const TravelBattleGround ground = host->BattleGround();
	const std::int32_t gx = ground.exists ? ground.scrollX : 0, gy = ground.exists ? ground.scrollY : 0;
	const bool siege = host->Battle().castleSiege;
	for (const TravelFighter &f : host->Fighters()) {
		const std::string name = FighterSignPicture(f.side, siege);
		if (name.empty()) continue;
		const TravelPicture pic = host->Picture(name);
		if (pic.index == -1) continue;
		// The scroll comes off before scaling, and half the picture centres the sign. With cellX
		// 500, gx 100, Scale 8 and a 9-pixel picture, 400 / 8 - 4 gives 46.
		const std::int32_t px = RoundDiv(f.cellX - gx, Scale) - pic.width / 2;
		const std::int32_t py = RoundDiv(f.cellY - gy + f.heightOffset, Scale) - pic.height / 2;
		// Only the corner moved by 2 is tested, so a sign may overhang the right or bottom edge.
		// The draw call adds the same 2.
		if (px + 2 > o.ViewX && px + 2 < o.ViewX + o.ViewWidth && py + 2 > o.ViewY && py + 2 < o.ViewY + o.ViewHeight)
			UiDrawPic(pic.index, o.Left + px - o.ViewX + 2, o.Top + py - o.ViewY + 2);
	}
}

void TJarvo_SmallMap::DrawSigns()
{
	TravelHost *host = Travel();
	if (host == nullptr || Owner == nullptr || !Owner->Visible || Scale == 0) return;
	const TJarvo_MapFrame &o = *Owner;
	struct Placed {
		std::int32_t x, y, w, h, index;
	};
	// Gives a position in map-picture pixels, before the view origin is taken off. A map below a
	// threshold is centred in the element: FullWidth 120 in Width 160 adds 20. A missing picture
	// still gives a result, so callers check index for -1.
	const auto place = [&](std::string_view name, std::int32_t x, std::int32_t y, std::int32_t thresholdW,
	                       std::int32_t thresholdH) -> Placed {
		const TravelPicture pic = host->Picture(name);
		Placed p { x / Scale - pic.width / 2, y / Scale - pic.height / 2, pic.width, pic.height, pic.index };
		if (FullWidth < thresholdW) p.x += (Width - FullWidth) / 2;
		if (FullHeight < thresholdH) p.y += (Height - FullHeight) / 2;
		return p;
	};
	const auto draw = [&](const Placed &p) { UiDrawPic(p.index, o.Left + p.x - o.ViewX, o.Top + p.y - o.ViewY); };
	const auto strictlyInside = [&](const Placed &p) {
		return o.ViewX < p.x && p.x < o.ViewX + o.ViewWidth - p.w && o.ViewY < p.y && p.y < o.ViewY + o.ViewHeight - p.h;
	};
	// Lets a sign stick out of the view by up to 4 pixels on each side, where strictlyInside wants
	// it clear of every edge.
	const auto nearInside = [&](const Placed &p) {
		return p.x + 5 > o.ViewX && o.ViewX + o.ViewWidth - p.w > p.x - 5 && p.y + 5 > o.ViewY
		    && o.ViewY + o.ViewHeight - p.h > p.y - 5;
	};
	for (const TravelMapNpc &npc : host->MapNpcs()) {
		if (npc.kind == 2 || npc.kind == 4 || npc.sign == 0) continue;
		Placed p = place("Icon_Sign_" + std::to_string(npc.sign), npc.x, npc.y, 150, 90);
		if (p.index == -1) continue;
		// A sign centred near the map's left or top edge comes out at zero or below, which
		// strictlyInside would refuse with the view at 0; 1 is the smallest position that passes.
		p.x = std::max(p.x, 1);
		p.y = std::max(p.y, 1);
		if (strictlyInside(p)) draw(p);
	}
	const std::vector<TravelEventPoint> points = host->EventPoints();
	const bool smallMap = FullWidth < 150 && FullHeight < 90;
	for (std::size_t i = 0; i < points.size(); ++i) {
		const TravelEventPoint &e = points[i];
		if (smallMap && MapNo == 12095 && i != 1) continue;
		if (e.sign != 0) {
			const Placed p = place("Icon_Sign_" + std::to_string(e.sign), e.x, e.y, 150, 90);
			// This also skips the destination sign and label of the same point.
			if (p.index == -1) continue;
			if (nearInside(p)) draw(p);
		}
		if (e.destination == 0) continue;
		const Placed p = place("Icon_Sign_5", e.x, e.y, 150, 90);
		if (p.index == -1 || !nearInside(p)) continue;
		draw(p);
		const std::string label = host->SceneName(e.destination);
		// The width is estimated at 6 pixels a byte, so a 10-byte name counts as 60.
		const std::int32_t labelW = static_cast<std::int32_t>(label.size()) * 6;
		std::int32_t lx = o.Left + p.x - o.ViewX + p.w;
		std::int32_t ly = o.Top + p.y - o.ViewY;
		// A label that would run past the frame's right edge moves to the left of the sign, ending
		// where the sign begins.
		if (lx + labelW > o.Left + o.Width) lx = o.Left + p.x - o.ViewX - labelW;
		if (ly < o.Top + 4) ly += 6;
		if (smallMap && MapNo == 12801) {
			lx += 40;
			ly += 13;
		}
		DrawLabel(lx, ly, label);
	}
	if (!host->MapOptionalBlock()) return;
	const auto doors = host->DoorLights();
	for (std::size_t i = 0; i < points.size(); ++i) {
		const TravelEventPoint &e = points[i];
		if (e.destination != 0 || (e.kind != 1 && e.kind != 2)) continue;
		const std::size_t slot = i + 1;
		// Slots count from 1 while points count from 0. The first slot past 30 or without a light
		// ends the whole pass, not just this point.
		if (slot > 30 || !doors[slot].present) return;
		Placed p = place("Icon_Sign_5", doors[slot].x, doors[slot].y, 100, 100);
		if (p.index == -1) continue;
		p.x += OffsetX;
		p.y += OffsetY;
		if (strictlyInside(p)) draw(p);
	}
}

} // namespace orvel
