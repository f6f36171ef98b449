// The server's small battle messages that move fighters in and out of the battle and
// through its turns, the retreat notices, allied speech and joining (battle engine).
#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "battle/TFightField.h"
#include "battle/TFightHum.h"
#include "battle/TFightManage.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "net/BodyReader.h"
#include "net/Kestu_Connect.h"
#include "net/NetErrors.h"
#include "net/ReceiveRegistry.h"

namespace orvel {

namespace {

// Carries out the server's small battle messages: fighters leave, flee, die, move or get their
// turn, and players are told of retreats and allies or apply to join a battle. Most handlers read
// a cell from the body, find the fighter through the field's cell table and change it in place,
// while notices, buttons and outgoing requests go through Events() and host_. The shared
// FightField can vanish during a leave, so handlers compare or test it again before further use.
// Join requests are prepared in the Apply fields and then sent by host_.SendEntry.
std::uint32_t OwnId() { return Player != nullptr ? Player->Id : 0; }

// The handlers that index the cell table directly fail on a cell outside the grid.
void RequireGridCell(std::int32_t X, std::int32_t Y)
{
	// Throwing here ends the handler before the cell table is indexed with a bad position;
	// handlers that would rather ignore such a cell use IsCellInGrid or GetCellFighter instead.
	if (!IsCellInGrid(X, Y)) throw net::RangeError("battle cell outside the grid");
}

bool IsOwnPartner(const TFightHum &F) { return (F.Kind == 4 || F.Kind == 24) && F.OwnerId == OwnId(); }

// The name of a player by id for the notices: the local player, then the map's players.
std::string PlayerName(std::uint32_t Id)
{
	if (Player != nullptr && Id == Player->Id) return Player->Name;
	// An index above 0 means the player is on the map. An id found in neither place gives an empty
	// name, which callers have to accept.
	if (HumManage != nullptr)
		if (const std::int32_t i = HumManage->IndexOfId(Id); i > 0)
			if (const TPlayers *p = Players.At(i)) return p->Name;
	return {};
}

std::string NpcRecordName(std::int32_t Id)
{
	// The range is tested before the cast to 16 bits; otherwise an id such as 65537 would wrap to
	// 1 and fetch another NPC's name.
	if (FNpc == nullptr || Id <= 0 || Id > 65535) return {};
	return FNpc->GetNpcRecord(static_cast<std::uint16_t>(Id)).Name;
}

} // namespace

// Returns null without a field or with no fighter on the cell. A non-null result therefore also
// proves that FightField exists, which RevPartnerJoined relies on.
TFightHum *FighterOnBodyCell(const net::BodyReader &Body, std::size_t At)
{
	if (FightField == nullptr) return nullptr;
	const std::uint8_t slot = FightField->GetCellFighter(Body.U8(At), Body.U8(At + 1));
	return slot != 0 ? &FightField->Fighter(slot) : nullptr;
}

std::string CutWholeChars(std::string_view Text, std::size_t Limit)
{
	std::size_t end = 0;
	while (end < Text.size()) {
		// A byte of 128 or more counts as the first half of a two-byte character unless it is the
		// last byte. With a limit of 5, three such characters are cut to 4 bytes, because the
		// third would end at 6 and must not be split.
		const std::size_t width = static_cast<unsigned char>(Text[end]) >= 128 && end + 1 < Text.size() ? 2 : 1;
		if (end + width > Limit) break;
		end += width;
	}
	return std::string(Text.substr(0, end));
}

void TFightManage::RevFighterLeave(net::BodyReader &Body)
{
	if (FightField == nullptr) return;
	TFightField &field = *FightField;
	const std::uint8_t x = Body.U8(2), y = Body.U8(3);
	RequireGridCell(x, y);
	std::int32_t slot = field.Cells.At(x, y).OccupantSlot;
	if (slot == 0) {
		// The cell table may no longer name the fighter, so the fighters' own coordinates are
		// searched and the first match is taken.
		for (std::int32_t s = 1; s < FieldSlots && slot == 0; ++s)
			if (field.Fighter(s).CellX == x && field.Fighter(s).CellY == y) slot = s;
		if (slot == 0) return;
	}
	TFightHum &f = field.Fighter(slot);
	f.LeaveMark = 1;
	if (f.Id == 0) return;
	// A fighter with a non-zero EntryKind is kept out of two shortcuts below: the instant leave in
	// animation states 7 and 8, and the walk that LeaveMode 0 allows.
	const bool special = f.EntryKind != 0;
	const auto walkOrLeave = [&f] {
		// A fighter with no Hp left cannot walk out, so it leaves on the spot.
		if (f.Hp > 0)
			f.WalkToExit();
		else
			f.LeaveBattle();
	};
	if ((f.AnimState == 7 || f.AnimState == 8) && !special) {
		f.LeaveBattle();
	} else if (field.FighterCount >= 100 || (f.Kind == 2 && f.OwnerId != 0)) {
		// A crowded field of 100 or more fighters, or a kind 2 fighter that has an owner, skips
		// the walk and the leave action altogether.
		f.LeaveBattle();
	} else if (field.WinnerSide == 1) {
		field.Actions->Start(slot, 258, slot);
	} else {
		if (TransitionKind == 16) TransitionKind = 2;
		// LeaveMode 0 walks only an ordinary fighter that passes DrawFormTest, while LeaveMode 1
		// walks special ones too. For example, EntryKind 1 with LeaveMode 0 falls through to
		// action 39, but with LeaveMode 1 it walks.
		if (field.LeaveMode == 0 && f.DrawFormTest(1) && !special) {
			if (f.Kind == 1 && f.Id == OwnId() && Events().EscapeRequested()) {
				f.Light(FighterLight::Leave).Start("S10174", 4, 0, 100);
				f.LeaveEffectOn = 1;
			}
			walkOrLeave();
		} else if (field.LeaveMode == 1) {
			walkOrLeave();
		} else {
			field.Actions->Start(slot, 39, slot);
		}
	}
	// The local player's leave may have ended the battle and freed the field with it.
	if (FightField == &field) f.ResetOwnSideIcons();
	Events().ClearAutoPlaySteps();
}

void TFightManage::RevFighterFlee(net::BodyReader &Body)
{
	if (FightField == nullptr) return;
	const std::uint8_t x = Body.U8(3), y = Body.U8(4);
	RequireGridCell(x, y);
	TFightHum &f = FightField->Fighter(FightField->Cells.At(x, y).OccupantSlot);
	TMLight &light = f.Light(FighterLight::Flee);
	light.Start("S10155U", 2, 0, 100);
	// FleeSoundPlaying lets just one light carry the sound while several fighters flee together.
	if (FightField->FleeSoundPlaying == 0) {
		f.FleeEffectOn = 1;
		light.SetSound(1, "SEB0011.wav");
		FightField->FleeSoundPlaying = 1;
	}
}

void TFightManage::RevItemResult(net::BodyReader &Body)
{
	if (FightField == nullptr) return;
	if (!FightField->NewRound()) return;
	try {
		// The records are only stepped over: the item's effects come with the action.
		std::size_t at = 2;
		while (at < Body.Length()) {
			(void)FightField->GetCellFighter(Body.U8(at), Body.U8(at + 1));
			const std::uint8_t count = Body.U8(at + 4);
			// A record is a cell, two bytes not read here, a count and 8 bytes per counted item.
			// With a count of 3 it is 5 + 24 = 29 bytes, so the position goes from 2 to 31.
			at += 5 + 8 * static_cast<std::size_t>(count);
		}
	} catch (const std::exception &) {
		// An exception from a malformed record ends as a debug line and does not reach the caller.
		Events().DebugLine("Error: FightManage.RevAttackSkill");
	}
}

void TFightManage::RevFighterAttrs(net::BodyReader &Body)
{
	// Records are 7 bytes after the two leading ones, and the division drops an incomplete tail: a
	// body of 20 bytes gives 18 / 7 = 2 records.
	const std::size_t records = (Body.Length() - 2) / 7;
	for (std::size_t i = 0; i < records; ++i) {
		const std::size_t at = 2 + 7 * i;
		TFightHum *f = FighterOnBodyCell(Body, at);
		if (f == nullptr) continue;
		const std::uint8_t code = Body.U8(at + 2);
		const std::int32_t value = Body.I32(at + 3);
		f->SetAttr(code, value, 0);
		// Only code 25 with a non-zero value goes on to clear the hit flash and, for a kind 1
		// fighter or the player's own partner, NoOwnFighter.
		if (code != 25 || value == 0) continue;
		f->HitFlash = 0;
		if (f->Kind == 1 || IsOwnPartner(*f)) NoOwnFighter = 0;
	}
}

void TFightManage::RevTurnStart(net::BodyReader &Body)
{
	if (FightField == nullptr) return;
	std::int32_t n = Body.U16(2);
	FightField->StartTurn();
	// The turn start may pass command on; the field stays, but it is looked up again.
	if (FightField == nullptr) return;
	TFightField &field = *FightField;
	// Outside a city war two server counts make one shown turn: 1 and 2 become turn 1, 3 and 4
	// become turn 2.
	if (!field.IsCityWarBattle()) n = (n + 1) / 2;
	field.TurnNo = n;
	field.UpdateAutoFlag();
	if (field.Weather != nullptr) field.Weather->CountDownTurn();
}

void TFightManage::RevDeadLeave(net::BodyReader &Body)
{
	if (FightField == nullptr) return;
	TFightField &field = *FightField;
	const std::uint8_t x = Body.U8(2), y = Body.U8(3);
	RequireGridCell(x, y);
	const std::uint8_t slot = field.Cells.At(x, y).OccupantSlot;
	if (slot == 0) return;
	if (!field.NewRound()) return;
	TFightHum &f = field.Fighter(slot);
	if (f.Id == 0) return;
	// The local player's own fighter gone: a lost mission of its event battle shows its banner.
	if (f.Kind == 1) field.ShowMissionFail(2);
	if (f.OwnerId == OwnId() && Player != nullptr && f.Id == Player->ActivePartnerId) field.MainPartnerLeft = f.Id;
	// Ids above 65535 cannot be NPC ids, so they are left out before the cast; of the NPCs on side
	// 2, those whose record has Byte112 at 0 are counted.
	if (f.Side == 2 && FNpc != nullptr && f.Id <= 65535
	    && FNpc->GetNpcRecord(static_cast<std::uint16_t>(f.Id)).Byte112 == 0)
		++field.SideTwoDeaths;
	SetFighterState(f, 7);
	if (Events().CastleWarOnCastleMap()) {
		const std::int32_t own = field.IndexOfPlayer(static_cast<std::int32_t>(OwnId()));
		// When the local player has no fighter in the field, sameSide stays false and a kind 2
		// fighter gets no chat line; a kind 1 fighter gets one either way.
		const bool sameSide = own > 0 && field.Fighter(own).Side == f.Side;
		if (f.Kind == 1 || (f.Kind == 2 && sameSide))
			host_.ChatLine(CutWholeChars(f.Name + "\xA6\xBA\xA4\x60\xB6\x57\xB9\x4C\xA4\x54\xA6\x5E\xA6\x58\xA4\x77\xAD\xB8\xC2\xF7"
			                                      "\xBE\xD4\xB3\xF5",
			                   41),
			    255, 255, 255);
	}
	f.ResetOwnSideIcons();
}

void TFightManage::RevFighterJoined(net::BodyReader &Body)
{
	if (TFightHum *f = FighterOnBodyCell(Body, 2)) {
		f->Joined = 1;
		f->Commanded = 1;
	}
}

void TFightManage::RevPartnerJoined(net::BodyReader &Body)
{
	const std::uint32_t owner = Body.U32(2);
	TFightHum *f = FighterOnBodyCell(Body, 6);
	if (f == nullptr) return;
	f->Joined = 1;
	f->Commanded = 1;
	TFightField &field = *FightField;
	// Command moves on only for the player's own partner, and only if it is the fighter now being
	// commanded. Other joins end here with just the two flags set.
	if (field.ActingSlot == -1 || owner != OwnId() || f->OwnerId != owner || (f->Kind != 4 && f->Kind != 24)) return;
	if (field.ActingSlot >= 0 && field.ActingSlot < FieldSlots && field.Fighter(field.ActingSlot).Id == f->Id)
		field.SelectNextCommandFighter(false);
}

void TFightManage::RevFighterMoved(net::BodyReader &Body)
{
	if (FightField == nullptr) return;
	TFightField &field = *FightField;
	const std::uint8_t x0 = Body.U8(2), y0 = Body.U8(3), x1 = Body.U8(4), y1 = Body.U8(5);
	RequireGridCell(x1, y1);
	TFightHum &lying = field.Fighter(field.Cells.At(x1, y1).OccupantSlot);
	// A fighter in animation state 7 on the target cell is removed first to make room for the one
	// moving in.
	if (lying.AnimState == 7) lying.LeaveBattle();
	// The local player's leave may have ended the battle and freed the field with it.
	if (FightField != &field) return;
	RequireGridCell(x0, y0);
	const rFightCell &from = field.Cells.At(x0, y0);
	// The slot is copied out because the cell it comes from is about to be cleared.
	const std::uint8_t s = from.OccupantSlot;
	TFightHum &moved = field.Fighter(s);
	// The fighter's footprint is cleared around its from cell, where it stood.
	field.ClearFighterFromCell(moved.BodySize, from.OccupantId, x0, y0, s);
	// Placing has to follow clearing: a large body's old and new footprints can overlap, and
	// clearing second would wipe cells it had just taken.
	field.PlaceFighter(moved, x1, y1);
	TFightHum &now = field.Fighter(field.Cells.At(x1, y1).OccupantSlot);
	now.CellX = x1;
	now.CellY = y1;
	const rFightCell &to = field.Cells.At(x1, y1);
	// Position, drawn position and target all get the cell's centre, so the fighter stands there
	// at once with no walk left to finish.
	now.PosX = now.DrawX = now.TargetX = to.CenterX;
	now.PosY = now.DrawY = now.TargetY = to.CenterY;
}

// The offset is the local player's own: its figure is drawn that far lower.
void TFightManage::RevPlayerLift(net::BodyReader &Body)
{
	const std::uint16_t lift = Body.U16(2);
	if (Player != nullptr) Player->DrawOffsetY = lift;
}

void TFightManage::RevCommandBack(net::BodyReader &Body)
{
	if (FightField == nullptr) return;
	TFightField &field = *FightField;
	const std::uint8_t x = Body.U8(2), y = Body.U8(3);
	// A cell outside the grid is quietly ignored here, unlike in the handlers that throw.
	if (!IsCellInGrid(x, y)) return;
	const std::uint8_t slot = field.GetCellFighter(x, y);
	if (slot == 0 || field.ActingSlot <= 0) return;
	TFightHum &f = field.Fighter(slot);
	if (f.Kind != 1 && f.Kind != 4 && f.Kind != 24 && f.Kind != 32) return;
	BattleClickTaken = 0;
	// Clearing all four movement marks lets the fighter be given a move again when the commands
	// come back.
	f.Moved = f.MoveMode = f.MoveDone = f.WalkPending = 0;
	Events().ShowFighterCommands(field.ActingSlot);
	host_.ShowCommandButtons(true);
	// Set once more so the value is 0 whatever the two calls above did to it.
	BattleClickTaken = 0;
	field.CommandTargetSlot = 0;
}

bool RevBattleEmote(net::BodyReader &Body)
{
	const std::uint8_t state = LocalFightState();
	// False leaves the emote to the caller, for a player in fight state 0 or 4. In other states
	// the result is true even when there is no field to show it.
	if (state == 0 || state == 4) return false;
	if (FightField != nullptr) FightField->RevBattleEmote(Body);
	return true;
}

// ---- Retreat notices, allied speech and joining.

void TFightManage::RevRetreat(net::BodyReader &Body)
{
	// The same id is needed signed for the world list and unsigned for the player and map lookups.
	// The three are tried in that order, and the first one that knows the id gives the notice.
	const std::int32_t id = Body.I32(2);
	const auto uid = static_cast<std::uint32_t>(id);
	const auto show = [this](const std::string &text) { Events().SecondNotice(text, 2000); };
	if (Player != nullptr && uid == Player->Id) {
		show(Events().ServerTag(uid) + Player->Name + " retreated");
		if (FightField != nullptr && (FightField->BattleMap == 59003 || FightField->BattleMap == 59004)
		    && Player->FightState != 4)
			FightField->LocalRetreat = 2;
		return;
	}
	if (HumManage != nullptr && HumManage->IndexOfId(uid) > 0) {
		show(Events().ServerTag(uid) + PlayerName(uid) + " retreated");
		return;
	}
	if (WHumManage != nullptr) {
		const int w = WHumManage->IndexOfId(id);
		// Only the world list's notice is cut. The ending takes 10 of the 25 bytes, so names of up
		// to 15 bytes show in full.
		if (w >= 1 && w <= 1500)
			if (const TWorldPlayer *p = WHumManage->At(w)) show(CutWholeChars(p->Name + " retreated", 25));
	}
}

// With ByKind, kind 2 names a player and other kinds an NPC, and an unknown id leaves the name
// empty. Without it the kind is ignored, and an id not on the map falls back to the local player's
// name.
std::string TFightManage::AllyText(std::int32_t AllyId, std::uint8_t AllyKind, bool ByKind) const
{
	if (AllyId < 1) return "You won't win!";
	std::string name;
	const auto id = static_cast<std::uint32_t>(AllyId);
	if (ByKind && AllyKind != 2) {
		name = NpcRecordName(AllyId);
	} else if (ByKind) {
		name = Player != nullptr && id == Player->Id ? Player->Name : (HumManage != nullptr && HumManage->IndexOfId(id) > 0 ? PlayerName(id) : std::string());
	} else {
		name = HumManage != nullptr && HumManage->IndexOfId(id) > 0 ? PlayerName(id) : (Player != nullptr ? Player->Name : std::string());
	}
	return name + ",let me help";
}

void TFightManage::RevAllyArrives(net::BodyReader &Body)
{
	const std::int32_t ally = Body.I32(3), speaker = Body.I32(7);
	const std::uint8_t kind = Body.U8(11);
	const std::uint8_t x = Body.U8(12), y = Body.U8(13);
	// The camera needs a field, but the speech below is sent without one too.
	if (FightField != nullptr) FightField->FocusCameraOnFighter(true, FightField->GetCellFighter(x, y));
	Events().AllySpeech(speaker, AllyText(ally, kind, true), 2000);
}

void TFightManage::RevAllyCall(net::BodyReader &Body)
{
	const std::uint8_t mode = Body.U8(2);
	const std::int32_t ally = Body.I32(3), speaker = Body.I32(7);
	const std::uint8_t kind = Body.U8(11);
	Events().AllySpeech(speaker, AllyText(ally, kind, mode == 1), 2000);
}

void TFightManage::RevJoinInvite(net::BodyReader &Body)
{
	const std::int32_t id = Body.I32(2);
	// A player in fight state 4 gets result status 3 and entry 1 sent before the application
	// itself.
	if (LocalFightState() == 4) {
		host_.SetResultStatus(3);
		host_.SendEntry(1);
	}
	// SendEntry is handed just a number, so the target must be in the Apply fields before the
	// call.
	ApplyTargetId = id;
	ApplyTargetNo = 0;
	ApplyKind = 5;
	host_.SendEntry(2);
}

std::int32_t TFightManage::FindSideOnePlayer() const
{
	if (FightField == nullptr || HumManage == nullptr) return 0;
	for (std::int32_t s = 1; s < FieldSlots; ++s) {
		const TFightHum &f = FightField->Fighter(s);
		if (f.Kind != 2 || f.Id == 0 || f.Side != 1 || f.FightState == 4) continue;
		// The first living match decides the result, even if the map's player list does not know
		// its id; later slots are not tried.
		return HumManage->IndexOfId(f.Id);
	}
	return 0;
}

void TFightManage::JoinCastleWar()
{
	// A side 1 player in the field takes precedence over the castle war's own ways in. The
	// application goes to the team leader if there is one: leader 7 gives target 7, while leader 0
	// gives the player's own id.
	if (const std::int32_t p = FindSideOnePlayer(); p != 0) {
		if (const TPlayers *player = Players.At(p))
			ApplyTargetId = static_cast<std::int32_t>(player->TeamLeaderId != 0 ? player->TeamLeaderId : player->Id);
	} else if (TryJoinWarA() || TryJoinWarB()) {
		// A castle war's own join has left the watched battle and applied already.
		return;
	}
	ApplyTargetNo = 0;
	ApplyKind = 5;
	host_.SendEntry(11);
}

} // namespace orvel
