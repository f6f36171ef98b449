// The special cut-in of the "S60000" and "S60001" lights: the acting player's figure slides
// onto the screen (over a scrolling band for "S60000") on a clock of its own; and the
// side mark of a fighter in a castle-siege battle.
#include <algorithm>

#include "actors/ActorWorld.h"
#include "battle/Fivra_Light.h"
#include "battle/TFightField.h"
#include "battle/TFightHum.h"
#include "gfx/Kilpa_texmgr.h"
#include "platform/Clock.h"
#include "rules/InterfaceHooks.h"

namespace orvel {

CutInPlace CutInFigurePlace(bool Band, std::uint8_t Side, std::int32_t Frame, std::int32_t ScreenWidth)
{
	const bool first = Side == 1;
	const std::int32_t dir = first ? 1 : -1;
	const std::int32_t start = first ? ScreenWidth + 50 : -50;
	CutInPlace p;
	if (Band) {
		const std::int32_t k = std::min(Frame, 3);
		p.X = start - dir * k * 90;
		p.Y = 196;
		const std::int32_t shift = (Frame % 40) * dir * 40;
		p.BandX1 = shift + (first ? -16 : 816);
		p.BandX2 = shift + (first ? -848 : -16);
	} else {
		const std::int32_t k = std::min(Frame, 10);
		p.X = start - dir * k * 40;
		p.Y = 600;
	}
	p.Facing = first ? 0 : 1;
	return p;
}

void TFightHum::DrawCutIn(const Fivra_TLight &L)
{
	if (CutInOn == 0) return;
	const bool band = L.PicBaseName == "S60000";
	const auto end = [this] {
		CutInOn = 0;
		CutInFrame = CutInShownFrame = 0;
		ShowMainInterface(1, false);
	};
	if (band && L.EndFrame < CutInFrame) {
		end();
		return;
	}
	const std::uint32_t now = platform::TickCount();
	if (CutInStamp == 0) CutInStamp = now;
	const std::int64_t interval = std::max<std::int32_t>(L.FrameTime, 1);
	// A tick count that went back restarts the clock.
	if (static_cast<std::int64_t>(CutInStamp) + CutInShownFrame * interval > static_cast<std::int64_t>(now)) CutInStamp = now;
	if (!ActorsWorld().ShortMemoryMode() && IsPlayer()) {
		const std::uint8_t side = L.Side == 1 || L.Side == 2 ? L.Side : (Side == 1 ? 1 : 2);
		const std::int32_t f = static_cast<std::int32_t>((now - CutInStamp) / interval);
		CutInFrame = CutInShownFrame = f;
		const CutInPlace p = CutInFigurePlace(band, side, f, FieldViewW);
		if (band && SpecEffectBg >= 0)
			if (TJarvo_CachePicDB *cache = GetPicCache()) {
				cache->DrawPic(SpecEffectBg, p.BandX1, 100, false, 0);
				cache->DrawPic(SpecEffectBg, p.BandX2, 100, false, 0);
			}
		// The figure itself is drawn by the stamp of the battle unit (not built here).
	}
	if (!band && now - CutInStamp > 1000) end();
}

} // namespace orvel
