// The battle field's own overlays (battle fighters): item icons flying from a fighter to
// cells, the collapsing floor of the arena maps, the banner of the skill performed, the
// fighters' bars, and the two small messages that feed them.
#include <string>

#include "actors/Kestu_Human.h"
#include "battle/TAttack.h"
#include "battle/TFightField.h"
#include "net/BodyReader.h"
#include "world/CellGrid.h"

namespace orvel {

namespace {

constexpr std::uint32_t kFlightFrameMs = 10;
constexpr double kFlightSpeed = 0.36;
constexpr std::int32_t kFlightRise = 100;
constexpr std::int32_t kArenaRows = 10, kArenaRowCells = 13;
constexpr std::int32_t kBannerY = 45;
constexpr std::uint16_t kEntryAction = 38;

bool IsArenaMap(std::int32_t Map) { return Map == 59003 || Map == 59004; }

} // namespace

void TFightHum::AddLightCell(std::uint8_t X, std::uint8_t Y, std::uint16_t ItemId) { LightListA.push_back({ X, Y, ItemId }); }

// Starts the queued flights from last added to first. The queue is emptied even without a field,
// so old entries cannot start later.
void TFightHum::StartItemFlights()
{
	if (FightField != nullptr)
		for (auto r = LightListA.rbegin(); r != LightListA.rend(); ++r)
			FightField->StartItemFlight(CellX, CellY, r->ItemId, r->CellX, r->CellY);
	LightListA.clear();
}

void TFightField::StartItemFlight(
    std::int32_t FromX, std::int32_t FromY, std::uint16_t ItemId, std::int32_t ToX, std::int32_t ToY)
{
	const rFightCell *from = Cell(FromX, FromY);
	const rFightCell *to = Cell(ToX, ToY);
	if (from == nullptr || to == nullptr) return;
	// A flight to the fighter's own cell would have no distance to cover, so it goes straight up
	// instead: from CenterY 400 it ends at 300.
	const bool same = FromX == ToX && FromY == ToY;
	auto light = std::make_unique<TLight>();
	light->Start(host_.ItemIconName(ItemId), kFlightFrameMs, 1, 1, 1, 4, from->CenterX, from->CenterY, 255, false, 0, to->CenterX,
	    same ? to->CenterY - kFlightRise : to->CenterY, kFlightSpeed);
	ItemFlights.push_back(std::move(light));
}

void TFightField::UpdateItemFlights()
{
	// Runs from the back so that an erase shifts only flights already updated. An empty list ends
	// the loop at once, before the unsigned index is used.
	for (std::size_t i = ItemFlights.size(); i-- > 0;) {
		ItemFlights[i]->Update();
		if (ItemFlights[i]->Active == 0) ItemFlights.erase(ItemFlights.begin() + static_cast<std::ptrdiff_t>(i));
	}
}

void TFightField::DrawItemFlights()
{
	for (const auto &l : ItemFlights) {
		// Flights are kept in field coordinates and moved to screen coordinates just for Draw.
		// Without adding the scroll back, they would drift by it on each frame.
		l->X -= ScrollX;
		l->Y -= ScrollY;
		l->Draw(true);
		l->X += ScrollX;
		l->Y += ScrollY;
	}
}

void TFightField::DrawCollapsedCells()
{
	// Only the arena maps collapse; elsewhere the watchers' turn rule would fake a fallen band.
	if (!IsArenaMap(BattleMap)) return;
	// Watchers get the fallen rows from the turn number that RevWatchTurnNo stores; for others the
	// values already in TrapGrid decide.
	const bool watching = host_.PlayerBattleState() == kWatchingState;
	const auto visitRow = [&](std::int32_t Row, std::int32_t X, std::int32_t Y) {
		for (std::int32_t k = 0; k < kArenaRowCells; ++k) {
			if (IsCellInGrid(X, Y)) {
				std::uint8_t &v = TrapGrid.At(X, Y);
				// At turn 5 this sets rows 1 to 3 of both bands straight to the final stage, 6.
				if (watching && Row <= TurnNo - 2) v = 6;
				if (v != 0 && v < SplinterPics.size()) {
					std::int32_t &pic = SplinterPics[v];
					if (pic == -1) pic = host_.LoadPic("splinter0" + std::to_string(v));
					const ScreenPoint p = CellToScreen(X, Y);
					host_.DrawPic(pic, p.X - ScrollX, p.Y - ScrollY - 10, {});
					// Each draw moves a cell on by one stage until it stays at 6, so the speed of
					// the collapse follows the frame rate. A cell at 0 has not fallen and stays
					// so.
					if (v < 6) ++v;
				}
			}
			// X changes only on even Y, which makes the row a diagonal on the staggered grid:
			// (8,14), (7,15), (7,16), (6,17).
			if (Y % 2 == 0) --X;
			++Y;
		}
	};
	for (std::int32_t r = 1, x = 8, y = 14; r <= kArenaRows; ++r) {
		visitRow(r, x, y);
		if (y % 2 != 0) ++x;
		++y;
	}
	// The second band starts at the far side and moves toward the first. Their last rows start at
	// (12,23) and (13,25), so the bands do not overlap and no cell advances twice in one frame.
	for (std::int32_t r = 1, x = 18, y = 34; r <= kArenaRows; ++r) {
		visitRow(r, x, y);
		if (y % 2 == 0) --x;
		--y;
	}
}

void TFightField::DrawSkillBanner()
{
	if (BannerOn == 0) return;
	for (std::int32_t s = 1; s < FieldSlots; ++s) {
		const TFightHum &f = Fighter(s);
		if (f.FirstActor == 0 || f.ActionBusy == 0 || f.BannerName.empty()) continue;
		// A banner missing from the cache is loaded now and shows from the next frame.
		const std::int32_t pic = host_.PicIndex(f.BannerName);
		if (pic == -1) {
			host_.LoadPic(f.BannerName);
			continue;
		}
		// Centred by its own width. If several fighters have a banner, all use this spot and the
		// highest slot is drawn last.
		host_.DrawPic(pic, (FieldViewW - host_.PicWidth(pic)) / 2, kBannerY, {});
	}
}

void TFightField::DrawFighterBars()
{
	const FieldGround *g = host_.Ground();
	if (g != nullptr && !g->Running) return;
	for (std::int32_t s = NextActiveSlot(0); s < FieldSlots; s = NextActiveSlot(s)) {
		TFightHum &f = Fighter(s);
		if (f.WaitsNextTurn != 0 || f.Visible == 0) continue;
		// Fighters still in their entry action show no bars, and through the continue no goal mark
		// either.
		if (const TAttack *a = Actions != nullptr ? Actions->Action(s) : nullptr; a != nullptr && a->Kind == kEntryAction) continue;
		if (IsSpecialNpcFighter(f) || IsFighterHidden(s)) continue;
		host_.DrawFighterBars(f, f.ScrollOffsetX(), f.LiftY());
		if (IsKillTarget(s)) DrawFighterGoalMark(s);
	}
}

void TFightField::RevBattleEmote(net::BodyReader &Body)
{
	const std::int32_t id = Body.I32(2);
	const std::uint8_t emote = Body.U8(6);
	// IndexOfPlayer's result is checked against the slot range first, so an id that is not on the
	// field is ignored.
	if (const std::int32_t slot = IndexOfPlayer(id); slot > 0 && slot < FieldSlots) Fighter(slot).ShowEmote(emote);
}

void TFightField::RevWatchTurnNo(net::BodyReader &Body)
{
	const std::int32_t n = Body.I32(2);
	// Only watchers on an arena map take the number from this message; it drives the fallen rows
	// in DrawCollapsedCells.
	if (host_.PlayerBattleState() == kWatchingState && IsArenaMap(BattleMap)) TurnNo = n;
}

} // namespace orvel
