// The server's battle messages that change the field, and the wait command (battle engine).
// Offsets count the kind byte as 0; a body cut short raises at the first missing field and
// keeps what was already applied.
#include <cstdio>
#include <string>
#include <vector>

#include "battle/TFightField.h"
#include "net/BodyReader.h"
#include "platform/Clock.h"

namespace orvel {

namespace {

// Each server message is read by fixed offsets, its cells are turned into fighter slots, and the
// fighters, grids or field flags are changed; slot 0 means nobody stands there. Moves change the
// cell occupancy at once, while the figure follows through the walk state that the frame update
// steps. The two move messages share the helpers for occupancy and walk start. The wait command
// goes the other way, from the field to the server.
constexpr std::string_view kTrapSound = "Sound\\SEB0039.Wav";

std::string TwoDigits(std::int32_t n)
{
	// The precision pads with zeros to two digits but does not cut: 7 gives 07, 123 gives 123.
	// Sixteen bytes hold any 32-bit number.
	char text[16];
	std::snprintf(text, sizeof text, "%.2d", static_cast<int>(n));
	return text;
}

bool IsPlayerKind(std::uint8_t Kind) { return Kind == 1 || Kind == 2; }
bool IsPartnerKind(std::uint8_t Kind) { return Kind == 4 || Kind == 24 || Kind == 32; }

} // namespace

// Picks one random speaker among the living winners that have a voice and builds its sound name,
// but plays it only if the local player is among those winners. The speaker may be another fighter
// than the player.
void TFightField::RevBattleWon(net::BodyReader &Body)
{
	// A body without this byte counts as side 0, which shows no fail banner.
	WinnerSide = Body.Length() > 2 ? Body.U8(2) : 0;
	ShowMissionFail(WinnerSide);
	LastBattleEndTime = platform::TickCount();
	std::vector<std::int32_t> speakers;
	bool playerWon = false;
	for (std::int32_t s = 1; s < FieldSlots; ++s) {
		const TFightHum &f = Fighter(s);
		if (f.Side != WinnerSide || f.Hp <= 0) continue;
		if (!IsPlayerKind(f.Kind) && host_.NpcVoiceNo(f.Id) == 0 && host_.NpcPlayerVoiceNo(f.Id) == 0) continue;
		speakers.push_back(s);
		if (f.Id == static_cast<std::uint32_t>(host_.PlayerId())) playerWon = true;
	}
	if (host_.PlayerBattleState() == 4) playerWon = false;
	// Chooses between the two victory lines, so voice number 7 of a player becomes 1007_bta1 for a
	// roll above 50 and 1007_bta2 otherwise.
	const std::int32_t roll = host_.Random(100) + 1;
	std::string name;
	if (!speakers.empty()) {
		const TFightHum &f
		    = Fighter(speakers[static_cast<std::size_t>(host_.Random(static_cast<std::int32_t>(speakers.size())))]);
		if (IsPlayerKind(f.Kind)) {
			name = "10" + TwoDigits(host_.PlayerVoiceNo(f.BodyType));
		} else if (const std::int32_t npc = host_.NpcVoiceNo(f.Id); npc != 0) {
			name = "20" + TwoDigits(npc);
		} else if (const std::int32_t other = host_.NpcPlayerVoiceNo(f.Id); other != 0) {
			name = "30" + TwoDigits(other);
		}
		if (!name.empty()) name += roll > 50 ? "_bta1" : "_bta2";
	}
	if (playerWon && !name.empty() && host_.IsVoiceInPacks(name + ".ogg")) host_.PlaySound(name + ".ogg");
	// SetupFighter takes the player's side only while this is 0, so it must be cleared for the
	// next battle.
	OwnSide = 0;
}

void TFightField::ShowMissionFail(std::uint8_t Side)
{
	// EventBattleValue comes from RevEventBattleValue; the banner needs it to equal the local
	// player's id, along with side 2 as winner and the goal window on.
	if (!HasGoalTexts() || EventBattleValue != host_.PlayerId() || Side != 2 || GoalWindowOn == 0) return;
	host_.ShowEndBanner(ResultPics[2]);
}

void TFightField::RevTrapCells(net::BodyReader &Body)
{
	const std::uint8_t n = Body.U8(2);
	for (std::size_t i = 0; i < n; ++i) {
		const std::uint8_t x = Body.U8(3 + 2 * i);
		const std::uint8_t y = Body.U8(4 + 2 * i);
		// A cell outside the grid ends the message without the sound; cells marked before it stay
		// marked.
		if (!IsCellInGrid(x, y)) return;
		WalkMask.At(x, y) = 255;
		TrapGrid.At(x, y) = 1;
	}
	host_.PlaySound(kTrapSound);
}

void TFightField::RevFighterOut(net::BodyReader &Body)
{
	const std::uint8_t x = Body.U8(2), y = Body.U8(3);
	if (const std::uint8_t s = GetLiveCellFighter(x, y)) Fighter(s).OutFlag = 1;
}

void TFightField::RevFighterTrapped(net::BodyReader &Body)
{
	// The cell starts at offset 3 here, not 2. The trap picture starts at frame 1, and the sound
	// plays only while HitSoundPlayed is 0, so several of these messages do not repeat it.
	const std::uint8_t x = Body.U8(3), y = Body.U8(4);
	const std::uint8_t s = GetLiveCellFighter(x, y);
	if (s == 0) return;
	Fighter(s).Trapped = 1;
	Fighter(s).TrapFrame = 1;
	if (HitSoundPlayed == 0) {
		HitSoundPlayed = 1;
		host_.PlaySound(kTrapSound);
	}
}

void TFightField::RevFightersTrapped(net::BodyReader &Body)
{
	const std::uint8_t n = Body.U8(3);
	for (std::size_t i = 0; i < n; ++i) {
		const std::uint8_t x = Body.U8(4 + 2 * i), y = Body.U8(5 + 2 * i);
		if (!IsCellInGrid(x, y)) return;
		if (const std::uint8_t s = GetLiveCellFighter(x, y)) {
			Fighter(s).Trapped = 1;
			// Fighters trapped by the list start at frame 6 and without a sound, unlike the single
			// message.
			Fighter(s).TrapFrame = 6;
		}
	}
}

void TFightField::RevFighterLinks(net::BodyReader &Body)
{
	const std::uint8_t x1 = Body.U8(2), y1 = Body.U8(3), x2 = Body.U8(4), y2 = Body.U8(5);
	const std::uint8_t value = Body.U8(6);
	// Both cells are checked before either mark is set, so a bad cell leaves no half link.
	if (!IsCellInGrid(x1, y1) || !IsCellInGrid(x2, y2)) return;
	if (const std::uint8_t s = GetLiveCellFighter(x1, y1)) Fighter(s).LinkMark1 = value;
	if (const std::uint8_t s = GetLiveCellFighter(x2, y2)) Fighter(s).LinkMark2 = value;
}

void TFightField::RevWarResult(net::BodyReader &Body)
{
	LastBattleEndTime = platform::TickCount();
	// The result byte is read only when there are goal texts; the end time is taken in either
	// case.
	if (HasGoalTexts() && Body.U8(2) == 1) ResultRunning = 1;
}

// Both cells must be in the grid, which the callers check. The old cell is left before the new one
// is entered, so the entry comes last even if both are the same.
void TFightField::MoveFighterCells(std::int32_t Slot, GridCell From, GridCell To)
{
	TFightHum &f = Fighter(Slot);
	f.RouteX = static_cast<std::uint8_t>(To.X);
	f.RouteY = static_cast<std::uint8_t>(To.Y);
	LeaveCell(From.X, From.Y);
	EnterCell(Slot, To.X, To.Y);
}

void TFightField::StartFighterWalk(TFightHum &F)
{
	// Keeps the previous flag before the side view may set the current one.
	MethodFlags[0] = MethodFlags[1];
	if (SideView != 0 && RunMoves != 0) {
		MethodFlags[1] = 1;
		// The trail state, left again as the walk ends.
		SetFighterState(F, 3);
	}
	F.WalkPending = 1;
}

// The order matters: flood the range from the old cell, change the occupancy, put the figure back
// on the old cell's centre as the walk's start, then trace the path to the target.
void TFightField::RevFighterMove(net::BodyReader &Body)
{
	const GridCell from { Body.U8(2), Body.U8(3) };
	const GridCell to { Body.U8(4), Body.U8(5) };
	if (!IsCellPtInGrid(from) || !IsCellPtInGrid(to)) return;
	const std::uint8_t slot = GetCellFighter(from.X, from.Y);
	if (slot == 0) return;
	TFightHum &f = Fighter(slot);
	// The route is flooded from the cell the fighter still stands on.
	f.BuildMoveRange(true, to.X, to.Y, true);
	MoveFighterCells(slot, from, to);
	const rFightCell &old = Cells.At(from.X, from.Y);
	f.Moving = 1;
	f.PosX = f.WalkStartX = old.CenterX;
	f.PosY = f.WalkStartY = old.CenterY;
	if (f.Side != 2) {
		if (IsCityWarBattle() && KeepWallUp()) f.RouteVariant = 1;
		// A standing guard structure overrides the wall's variant 1, as it is tested last.
		if (GuardStructureStands()) f.RouteVariant = 2;
	}
	// The camera follows only when no fighter is acting and the mover is neither a player nor a
	// partner.
	if (ActingSlot < 1 && !IsPlayerKind(f.Kind) && !IsPartnerKind(f.Kind)) FocusCameraOnFighter(false, slot);
	StartFighterWalk(f);
	// The walk itself is the fighter's, stepped by the field's frame.
	f.TracePathTo(to);
	if (f.Kind == 1) PlayerMoved = 1;
	if (IsPartnerKind(f.Kind)) PartnerMoved = 1;
}

void TFightField::RevFighterMoveHeld(net::BodyReader &Body)
{
	const GridCell from { Body.U8(2), Body.U8(3) };
	const GridCell to { Body.U8(4), Body.U8(5) };
	// A body that ends before this byte counts as immediate.
	const bool immediate = Body.Length() <= 6 || Body.Bool(6);
	if (!IsCellPtInGrid(from) || !IsCellPtInGrid(to)) return;
	const std::uint8_t slot = GetCellFighter(from.X, from.Y);
	if (slot == 0) return;
	TFightHum &f = Fighter(slot);
	// The route is flooded from the cell the fighter still stands on, as for 53/12.
	f.BuildMoveRange(true, to.X, to.Y, true);
	MoveFighterCells(slot, from, to);
	if (!immediate) {
		// Four zeros mean that no move is held. Before a new one is stored, the fighter on the
		// held target is set on that cell's centre: with A to B held and C to D arriving, the
		// fighter on B is settled and C to D is kept.
		const bool pending = PendingMove[0] != 0 || PendingMove[1] != 0 || PendingMove[2] != 0 || PendingMove[3] != 0;
		if (pending) {
			const GridCell target { PendingMove[2], PendingMove[3] };
			if (const std::uint8_t held = GetCellFighter(target.X, target.Y); held != 0 && IsCellPtInGrid(target)) {
				TFightHum &h = Fighter(held);
				const rFightCell &c = Cells.At(target.X, target.Y);
				h.PosX = h.WalkStartX = c.CenterX;
				h.PosY = h.WalkStartY = c.CenterY;
				h.CellX = static_cast<std::uint8_t>(target.X);
				h.CellY = static_cast<std::uint8_t>(target.Y);
				h.RouteX = h.CellX;
				h.RouteY = h.CellY;
			}
		}
		PendingMove = { static_cast<std::uint8_t>(from.X), static_cast<std::uint8_t>(from.Y),
			static_cast<std::uint8_t>(to.X), static_cast<std::uint8_t>(to.Y) };
		return;
	}
	// The figure is put straight on the target's centre and no path is traced, unlike
	// RevFighterMove.
	const rFightCell &c = Cells.At(to.X, to.Y);
	f.PosX = f.WalkStartX = c.CenterX;
	f.PosY = f.WalkStartY = c.CenterY;
	StartFighterWalk(f);
}

void TFightField::RevFighterBytes(net::BodyReader &Body)
{
	const std::uint8_t n = Body.U8(2);
	for (std::size_t i = 0; i < n; ++i) {
		const std::uint8_t x = Body.U8(3 + 3 * i), y = Body.U8(4 + 3 * i), value = Body.U8(5 + 3 * i);
		// A cell outside the grid drops this entry and the rest.
		if (!IsCellInGrid(x, y)) return;
		// An empty cell answers slot 0: the spare fighter takes the byte.
		Fighter(GetCellFighter(x, y)).DisplayByte = value;
	}
}

void TFightField::RevEventBattleValue(net::BodyReader &Body) { EventBattleValue = Body.I32(2); }

void TFightField::RevNpcFacings(net::BodyReader &Body)
{
	static constexpr std::uint8_t kStanding[9] = { 0, 8, 15, 14, 13, 12, 11, 10, 9 };
	const std::uint8_t n = Body.U8(2);
	for (std::size_t i = 0; i < n; ++i) {
		const std::uint8_t x = Body.U8(3 + 3 * i), y = Body.U8(4 + 3 * i), dir = Body.U8(5 + 3 * i);
		// Here a bad cell skips just its own entry.
		if (!IsCellInGrid(x, y)) continue;
		const std::uint8_t s = GetLiveCellFighter(x, y);
		if (s == 0) continue;
		TFightHum &f = Fighter(s);
		// Kind 32 is not excluded, though IsPartnerKind counts it as a partner.
		if (f.Active == 0 || IsPlayerKind(f.Kind) || f.Kind == 4 || f.Kind == 24 || f.Moving != 0) continue;
		// Directions 1 to 8 go through the table, so 2 becomes 15; other values are taken as the
		// motion itself.
		f.DrawnMotion = dir >= 1 && dir <= 8 ? kStanding[dir] : dir;
	}
}

// The whole body is read before anything is shown or played, so one shorter than 14 bytes has no
// effect.
void TFightField::RevBattleDialogue(net::BodyReader &Body)
{
	const std::uint8_t first = Body.U8(2);
	const std::uint16_t mode = Body.U16(3), a = Body.U16(5), b = Body.U16(7);
	(void)Body.U8(9);
	(void)Body.I32(10);
	if (first != 1) return;
	std::int32_t npc = 0, talk = 0;
	if (mode == 1) {
		talk = a;
	} else if (mode >= 2 && mode <= 5) {
		npc = a;
		talk = b;
		if (mode == 3 && b != 0) {
			const std::string voice = std::to_string(b) + ".ogg";
			if (host_.IsVoiceInPacks(voice)) host_.PlaySound(voice);
		}
	}
	std::int32_t slot = 0;
	// Mode 1 takes the first active fighter, mode 5 the local player's own fighter with id a;
	// other modes leave the camera alone.
	for (std::int32_t s = 1; s < FieldSlots && slot == 0 && (mode == 1 || mode == 5); ++s) {
		const TFightHum &f = Fighter(s);
		if (f.Active == 0) continue;
		if (mode == 1 || (f.Id == static_cast<std::uint32_t>(a) && f.OwnerId == static_cast<std::uint32_t>(host_.PlayerId()))) slot = s;
	}
	if (slot != 0) FocusCameraOnFighter(true, slot);
	host_.ShowDialogue(mode == 1, npc, talk);
}

void TFightField::RevCloseDialogue(net::BodyReader &)
{
	if (host_.PlayerBattleState() != 0) host_.CloseDialogue();
}

void TFightField::RevTurnStart(net::BodyReader &Body)
{
	// Read first, so a short body leaves the running turn untouched.
	const std::uint8_t side = Body.U8(2);
	SideBanner = Banner {};
	SideBanner.Running = 1;
	TurnSide = side;
	InputLocks = 0;
	host_.ClearTurnFlags();
}

void TFightField::FighterWait(std::int32_t Slot)
{
	// A slot outside the field is not marked, but the command is still sent and the selection
	// moves on.
	if (Slot >= 0 && Slot < FieldSlots) Fighter(Slot).Waiting = 1;
	host_.SendFighterWait();
	SelectNextCommandFighter(false);
}

} // namespace orvel
