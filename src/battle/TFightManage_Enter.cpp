// Entering a battle (11/250) with its map, music and entrants, and leaving it again (11/0,
// FinishBattle), with the battle-wide messages of kind 11 and the map-side state lists.
#include <algorithm>
#include <cstdio>
#include <string>

#include "actors/ActorWorld.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "actors/LookDigits.h"
#include "actors/Walking_Recv.h"
#include "base/Log.h"
#include "battle/TAttack.h"
#include "battle/TFightField.h"
#include "battle/TFightField_Recv.h"
#include "battle/TFightHum.h"
#include "battle/TFightManage.h"
#include "battle/Zello_BattleMainForm.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"
#include "world/MapHost.h"

namespace orvel {

namespace {

// The header ends with the music word in bytes 13 and 14, and the entrant records follow without a
// gap.
constexpr std::size_t kEntryHeader = 15;
constexpr std::size_t kEntrantSize = 46;
constexpr std::size_t kJoinHeader = 3;
// One byte less than an entrant of 11/250, because the mode byte is sent once for the whole
// message.
constexpr std::size_t kJoinSize = 45;

// Gives 0 without a local player, which an id of 0 would match; code that then uses Player tests
// the pointer as well.
std::uint32_t LocalId() { return Player != nullptr ? Player->Id : 0; }

// Runs one preparatory step; a failure inside it is dropped and the entry goes on.
template <class F> void Guarded(const char *What, F &&Step)
{
	// Catches what derives from std::exception and logs it under the step's name. Whatever the
	// step changed before it threw stays changed, so EnterBattle tests FightField again after
	// steps that should have made it.
	try {
		Step();
	} catch (const std::exception &e) {
		base::LogWarn(std::string("battle entry step ") + What + ": " + e.what());
	}
}

// The block is 32 bytes, its last word at offset 30. AddEntrant reads it from offset 14 of a
// record, and 14 + 32 gives the 46 bytes of kEntrantSize, so a new field here changes the record
// sizes too.
FighterValues ReadValues(const net::BodyReader &Body, std::size_t At)
{
	FighterValues v;
	v.MaxHp = Body.U32(At);
	v.MaxSp = Body.U16(At + 4);
	v.Hp = Body.I32(At + 6);
	v.Sp = Body.U16(At + 10);
	v.Level = Body.U8(At + 12);
	v.Element = Body.U8(At + 13);
	v.LevelCap = Body.U8(At + 14);
	v.Job = Body.U8(At + 15);
	v.Side = Body.U8(At + 16);
	v.EntryKind = Body.U8(At + 17);
	v.MoveStat = Body.U16(At + 18);
	v.CompanionNpcId = Body.U16(At + 20);
	v.PictureOverride = Body.U16(At + 22);
	v.Energy = Body.U16(At + 24);
	// Any nonzero byte becomes 1.
	v.Hovering = Body.U8(At + 26) != 0 ? 1 : 0;
	v.HpBars = Body.U8(At + 27);
	v.ExtraByte = Body.U8(At + 28);
	v.ExtraValue = Body.U8(At + 29);
	v.TransformNpcId = Body.U16(At + 30);
	return v;
}

// 46 gives "0046". The largest value, 65535, takes five digits and still fits the buffer.
std::string FourDigits(std::uint16_t N)
{
	char buf[8];
	std::snprintf(buf, sizeof buf, "%.4u", static_cast<unsigned>(N));
	return buf;
}

} // namespace

void TFightManage::EnterBattle(net::BodyReader &Body)
{
	Guarded("reset", [&] { Reset(); });
	Guarded("entry light", [&] { host_.PlayEntryLight(); });
	// A battle still open is finished before the new one starts. This comes ahead of the length
	// check, so even a body too short for the header closes the old battle.
	if (FightField != nullptr) {
		Guarded("finish", [&] {
			FinishBattle();
			host_.ClearTransitionDone();
		});
	}
	Guarded("star sky", [&] { host_.CloseStarSky(); });
	Guarded("minigame", [&] { host_.EndMinigame(); });
	Guarded("cursor", [&] {
		host_.SetCursor(0);
		host_.SetHoldFlag(0);
	});
	// The header reads below need all 15 bytes.
	if (Body.Length() < kEntryHeader) return;
	const std::uint8_t kindNo = Body.U8(2);
	const std::uint8_t army = Body.U8(3);
	const std::int32_t mapNo = Body.I32(4);
	const bool standard = Body.Bool(8);
	const bool viewOnly = Body.Bool(9);
	const bool mapBattle = Body.Bool(10);
	const std::uint8_t battleKind = Body.U8(11);
	const bool longTurns = Body.Bool(12);
	const std::uint16_t music = Body.U16(13);
	// Whole records only: a body of 110 bytes gives (110 - 15) / 46 = 2 entrants, and the 3 bytes
	// left over are not read.
	const std::size_t count = (Body.Length() - kEntryHeader) / kEntrantSize;
	Guarded("map view", [&] { host_.SaveMapView(); });
	if (FightField == nullptr) Guarded("field", [&] { MakeBattleField(host_.FieldHost(), kindNo, army, viewOnly, mapBattle); });
	// A failure while making the field is swallowed by Guarded, so the result has to be tested
	// here.
	if (FightField == nullptr) return;
	CommandMode = 0;
	FightField->BattleKind = battleKind;
	Guarded("music", [&] { SetBattleMusic(battleKind, longTurns, mapNo, music); });
	Guarded("ground", [&] { host_.PrepareGround(kindNo, mapNo); });
	Guarded("map", [&] { LoadBattleMap(kindNo, mapNo, standard); });
	// The counter goes from 255 to 31 instead of 0, so it stays above the 30 that FinishBattle
	// tests and the pending release of big pictures is not forgotten.
	if (Player != nullptr)
		Player->BattlesSinceReload = Player->BattlesSinceReload == 255 ? 31 : Player->BattlesSinceReload + 1;
	Guarded("skill target", [&] { host_.CancelSkillTarget(); });
	if (FightField == nullptr) return;
	// Cleared before the entrants are added; AddEntrant sets it to 1 when it meets the local
	// player's own record of kind 2.
	FightField->LocalIsFighter = 0;
	for (std::size_t i = 0; i < count && FightField != nullptr; ++i) {
		// AddEntrant takes the mode by reference, so each record gets its own copy. A record that
		// throws is skipped and the next one is still tried.
		std::uint8_t mode = Body.U8(kEntryHeader + i * kEntrantSize);
		Guarded("entrant", [&] { AddEntrant(Body, kEntryHeader + i * kEntrantSize, mode, false); });
	}
	if (FightField == nullptr || Player == nullptr) return;
	TFightField &field = *FightField;
	// State 4 is watching: the player has no fighter of its own, so the camera needs someone else
	// to follow.
	if (Player->FightState == 4) {
		field.Fighter(1).Visible = 0;
		host_.SetHoldFlag(1);
		std::int32_t target = 0;
		bool sideTaken = false;
		for (std::int32_t s = 1; s < FieldSlots; ++s) {
			const TFightHum &f = field.Fighter(s);
			if (f.Active == 0 || f.Id == 0) continue;
			// The first active fighter is the fallback and the first one on OwnSide replaces it.
			// With slot 3 on side 2, slot 5 on side 1 and OwnSide 1, the target is first 3, then
			// 5. With OwnSide 0 the fallback stays.
			if (target == 0) target = s;
			if (!sideTaken && f.Side == field.OwnSide && field.OwnSide != 0) {
				target = s;
				sideTaken = true;
			}
			// This check needs every slot, so the loop goes on after the camera target is settled.
			if (field.IsWarBattle() && field.IsControlledNpc(s) && f.OwnerId == LocalId()) field.ControlsNpc = 1;
		}
		if (target != 0) Guarded("camera", [&] { field.FocusCameraOnFighter(true, target); });
	} else {
		// RevLeaveBattle turns this off again under the same condition, that the player is not
		// watching.
		Guarded("status bar", [&] { host_.SetStatusFightMode(true); });
	}
}

namespace {

// A player who enters on the local player's side gets a head frame of the battle window.
void AddTeamMember(const TFightField &Field, std::uint8_t Slot)
{
	// The range test also drops 255, the slot AddEntrant passes when no fighter could be added.
	if (Zello_BattleMainForm == nullptr || Slot < 1 || Slot > 100) return;
	const std::int32_t own = Field.FirstLocalPlayerSlot();
	// Nothing is added while the local player has no slot in 1 to 100, as there is then no side to
	// compare with.
	if (own < 1 || own > 100 || Field.Fighter(own).Side != Field.Fighter(Slot).Side) return;
	Zello_BattleMainForm->AddTeamFrame(Slot);
}

} // namespace

void TFightManage::AddEntrant(net::BodyReader &Body, std::size_t At, std::uint8_t &EntryMode, bool Joining)
{
	TFightField &field = *FightField;
	// An 11/5 record starts with its kind: it has no mode byte, so its fields lie one earlier.
	const std::size_t o = Joining ? At - 1 : At;
	// In 11/5 the first record starts at byte 3, so o is 2, the kind is read from byte 3 and the
	// id from byte 4. In 11/250 the first record has o = 15, with the mode at 15 and the kind at
	// 16.
	const std::uint8_t kind = Body.U8(o + 1);
	const std::uint32_t id = Body.U32(o + 2);
	const std::uint16_t sub = Body.U16(o + 6);
	const std::uint32_t owner = Body.U32(o + 8);
	const std::uint8_t x = Body.U8(o + 12), y = Body.U8(o + 13);
	const FighterValues values = ReadValues(Body, o + 14);
	// A record without a valid cell adds no fighter, whatever its kind.
	const bool placed = x < 255 && y < 255 && IsCellInGrid(x, y);
	const auto addPlayer = [&](bool withOwner) -> std::uint8_t {
		// The players of the map are searched first and the world list only when the id is not
		// among them. 255 is returned when neither gives a fighter; the owner is passed on only
		// for kind 9.
		if (const TPlayers *p = OtherPlayerOfId(id); p != nullptr) {
			if (placed) return field.AddFighter(*p, x, y, withOwner ? owner : 0, false, values, EntryMode);
		} else if (WHumManage != nullptr) {
			if (TWorldPlayer *w = WHumManage->FindById(static_cast<std::int32_t>(id)); w != nullptr && placed) {
				// A world player is turned into a temporary human for the call. Its id and kind
				// are set after the look is loaded, so they hold whatever the loading wrote.
				THuman temp(-1);
				temp.LoadWorldPlayerLook(*w);
				temp.Id = id;
				temp.Kind = 2;
				return field.AddFighter(temp, x, y, withOwner ? owner : 0, false, values, EntryMode);
			}
		}
		return 255;
	};
	switch (kind) {
	case 2:
	case 9:
		// The local player's own record is handled here for 11/250 only; in 11/5 any player id
		// goes through addPlayer.
		if (!Joining && id == LocalId() && Player != nullptr) {
			if (placed) {
				if (kind == 2) host_.SetHoldFlag(1);
				const std::uint8_t slot = field.AddFighter(*Player, x, y, kind == 9 ? owner : 0, true, values, EntryMode);
				if (kind == 2) {
					AddTeamMember(field, slot);
					field.LocalIsFighter = 1;
					if (slot != 255) field.FocusCameraOnFighter(true, slot);
				}
			}
			// This stands outside the placed test, so a record without a valid cell, such as a
			// watcher may have, still sets the player's state. Kind 9 leaves the state alone.
			if (kind == 2) {
				Player->FightState = EntryMode;
				if (EntryMode == 4) {
					CommandMode = 1;
					host_.SetCursor(3);
				}
				host_.SetControlState(2);
			}
		} else if (const std::uint8_t slot = addPlayer(kind == 9); kind == 2) {
			// The call to addPlayer in the condition above runs for kinds 2 and 9 alike; the kind
			// test decides only about the head frame.
			AddTeamMember(field, slot);
		}
		break;
	case 3:
		// For this kind the sub number is the index of a map NPC, counted from 1.
		if (sub >= 1 && sub <= MaxMapNpcs && placed) {
			if (const TMapNpc *npc = MapNpc.At(sub); npc != nullptr)
				field.AddFighter(*npc, x, y, owner, false, values, EntryMode);
		}
		break;
	case 4:
	case 14:
	case 24:
	case 32:
		if (placed) {
			// These kinds pass true for the flag that the kinds of the next group take from
			// Joining.
			const std::uint8_t slot = field.AddNpcFighter(id, x, y, kind, owner, true, values, EntryMode, sub);
			if (slot != 0 && (kind == 14 || kind == 24) && FNpc != nullptr) {
				TFightHum &f = field.Fighter(slot);
				if (f.TransformNpcId != 0) {
					// The four 32-bit look codes of the transform NPC, parts 1 to 4, into the
					// fighter's look digits (as a disguise writes them).
					const rNpcRec &t = FNpc->GetNpcRecord(f.TransformNpcId);
					for (std::uint32_t part = 1; part <= 4; ++part)
						SeparatePatt(f.PartColour2, t.LookCodes[part - 1], part, -1);
				}
			}
		}
		break;
	case 6:
	case 7:
	case 11:
	case 12:
	case 13:
	case 15:
	case 16:
		if (placed) field.AddNpcFighter(id, x, y, kind, owner, Joining, values, EntryMode, sub);
		break;
	default: break;
	}
}

void TFightManage::RevEnterFighters(net::BodyReader &Body)
{
	if (FightField == nullptr || Body.Length() < kJoinHeader) return;
	// A body of 93 bytes gives (93 - 3) / 45 = 2 joining fighters.
	const std::size_t count = (Body.Length() - kJoinHeader) / kJoinSize;
	for (std::size_t i = 0; i < count && FightField != nullptr; ++i) {
		// All records share the mode in byte 2. It is read again for each because AddEntrant could
		// change the copy it is given.
		std::uint8_t mode = Body.U8(2);
		Guarded("joining entrant", [&] { AddEntrant(Body, kJoinHeader + i * kJoinSize, mode, true); });
	}
}

void TFightManage::SetBattleMusic(std::uint8_t Kind, bool LongTurns, std::int32_t MapNo, std::uint16_t MusicNo)
{
	if (FightField == nullptr) return;
	TFightField &f = *FightField;
	f.BattleKind = Kind;
	// The turn length is settled in steps and the last that applies wins. Kind 1 with LongTurns on
	// map 99993 goes from 40 to 60 and ends at 50.
	if (Kind == 2 || Kind == 4 || Kind == 7 || Kind == 9 || Kind == 14 || Kind == 15) {
		f.TurnSeconds = 50;
		f.MusicFile = "Sound\\BGM0024.wav";
	} else if (Kind == 8) {
		f.TurnSeconds = 60;
		f.MusicFile = "Sound\\BGM0024.wav";
	} else {
		f.TurnSeconds = 40;
	}
	if (LongTurns) f.TurnSeconds = 60;
	if (MapNo >= 99991 && MapNo <= 99997) f.TurnSeconds = 50;
	// A music number from the server beats the castle siege tune, and both beat the tune of the
	// battle kind. If none of them applies, MusicFile keeps what it held.
	if (MusicNo != 0)
		f.MusicFile = "Sound\\BGM" + FourDigits(MusicNo) + ".wav";
	else if (f.IsCastleSiegeBattle())
		f.MusicFile = "Sound\\BGM0046.wav";
}

void TFightManage::LoadBattleMap(std::uint8_t KindNo, std::int32_t MapNo, bool StandardEntry)
{
	if (FightField == nullptr || FightEnterInfo == nullptr) return;
	TFightField &f = *FightField;
	// Kind 5 looks for entry 59005. A nonstandard entry with a map number, or a view-only field,
	// uses the map number itself instead.
	std::int32_t entryNo = 59000 + KindNo;
	f.BattleMap = MapNo;
	if ((!StandardEntry && MapNo != 0) || f.ViewOnly()) entryNo = MapNo;
	std::uint16_t entry = FightEnterInfo->FindEntry(entryNo);
	// An unknown entry falls back to 59001. The notice appears only if the server named a map, and
	// loading goes on with the fallback.
	if (MapNo != 0 && entry == 0) host_.Notice("Wrong data", 2000);
	if (entry == 0) entry = FightEnterInfo->FindEntry(59001);
	if (entry == 0) return;
	f.EntryRecord = entry;
	const rFightEnterInfo &info = FightEnterInfo->RecordAt(entry);
	if (FightSceInfo == nullptr) return;
	const std::uint16_t chipIndex = FightSceInfo->FindChip(info.SceneNo);
	if (chipIndex == 0) return;
	const rFightSceInfo &chip = FightSceInfo->ChipAt(chipIndex);
	// The weather places its particles on this chip's cells.
	if (f.Weather != nullptr) f.Weather->SetChip(chipIndex);
	const std::string n1 = std::to_string(chip.Pic1);
	// Modes 2 and 3 also note their three names in GroundLayers, in layer order. FinishBattle
	// unloads the third, so the order matters; mode 1 notes none.
	switch (chip.GroundMode) {
	case 1:
		host_.LoadGroundMap(n1);
		host_.SetGroundLayers(1, "", "", "", chip.Ground1, chip.Ground2);
		break;
	case 2:
		host_.SetGroundLayers(2, n1, "0", std::to_string(chip.Pic2), chip.Ground1, chip.Ground2);
		GroundLayers.insert(GroundLayers.end(), { n1, "0", std::to_string(chip.Pic2) });
		break;
	case 3: {
		std::string layer3 = n1;
		// On an inter-server host, picture 59209 is replaced on maps 59003 and 59004. The replaced
		// name is the one noted, so the picture unloaded later is the one that was set.
		if (host_.InterServer() && layer3 == "59209") {
			if (MapNo == 59003) layer3 = "59066";
			if (MapNo == 59004) layer3 = "59290";
		}
		host_.SetGroundLayers(3, "0", "0", layer3, chip.Ground1, chip.Ground2);
		GroundLayers.insert(GroundLayers.end(), { "0", "0", layer3 });
		break;
	}
	default: host_.SetGroundLayers(chip.GroundMode, "", "", "", chip.Ground1, chip.Ground2); break;
	}
	// The whole grid starts closed with 255 and the chip's cells are opened one by one, so a cell
	// the chip does not list cannot be walked on.
	f.WalkMask.Cells.fill(255);
	// Order is lowest X, highest X, lowest Y, highest Y. The start values are reversed so that the
	// first cell sets all four: cell (12, 30) gives { 12, 12, 30, 30 }.
	f.CellBounds = { 255, 0, 255, 0 };
	for (const TChipCell &cc : chip.Cells) {
		if (!IsCellInGrid(cc.X, cc.Y)) continue;
		f.WalkMask.At(cc.X, cc.Y) = 0;
		rFightCell &c = f.Cells.At(cc.X, cc.Y);
		c.Kind = cc.Terrain;
		// A doubled cost past a byte ends the list there: that cell keeps no cost and the
		// cells after it stay off the map.
		if (2 * static_cast<int>(cc.MoveCost) > 255) break;
		// The largest cost that gets here is 127, stored as 254; 128 would double to 256.
		c.StepCost = static_cast<std::uint8_t>(2 * cc.MoveCost);
		c.Height = cc.Height;
		// Any other terrain is closed again, although it keeps its kind, cost and height.
		static constexpr std::uint8_t kPassable[] = { 1, 2, 3, 5, 6, 8 };
		if (std::find(std::begin(kPassable), std::end(kPassable), cc.Terrain) == std::end(kPassable))
			f.WalkMask.At(cc.X, cc.Y) = 255;
		c.LinkX = cc.LinkX;
		c.LinkY = cc.LinkY;
		// Writes the way back: the linked cell's entry in LinkGrid names this cell. Terrain 0
		// makes no link, nor does a target outside the grid.
		if (cc.Terrain != 0 && IsCellInGrid(cc.LinkX, cc.LinkY))
			f.LinkGrid.At(cc.LinkX, cc.LinkY) = { cc.X, cc.Y };
		f.CellBounds[0] = std::min(f.CellBounds[0], cc.X);
		f.CellBounds[1] = std::max(f.CellBounds[1], cc.X);
		f.CellBounds[2] = std::min(f.CellBounds[2], cc.Y);
		f.CellBounds[3] = std::max(f.CellBounds[3], cc.Y);
		// No saved kind yet. SetStructureState takes its raising branch for cells that still have
		// 0 here.
		c.SavedKind = 0;
	}
	f.ResetScroll();
	f.LoadFieldObjects(chipIndex);
	f.ComputeAttackDirection();
	f.ChooseCameraMode();
	// The record's count is capped at the array size before it is used as an index limit.
	const std::size_t marked = std::min<std::size_t>(info.CellCount, rFightEnterInfo::MaxCells);
	if (marked == 0) return;
	// Rounds up: 9 gives 5, and taken twice 9 gives 3.
	const auto ceilHalf = [](std::size_t n) { return (n + 1) / 2; };
	const auto exitOf = [&](std::uint8_t type, std::size_t middle) -> const TEnterCell * {
		// If the list does not open with the wanted type, the last cell of that type is taken, or
		// null if there is none. If it does, the cell at the given position is taken without
		// looking at its type. With 9 marked cells, side two takes the 3rd when the list opens
		// with type 3, and side one the 5th when it opens with type 2.
		if (info.Cells[0].Type != type) {
			const TEnterCell *last = nullptr;
			for (std::size_t i = 0; i < marked; ++i)
				if (info.Cells[i].Type == type) last = &info.Cells[i];
			return last;
		}
		return &info.Cells[std::clamp<std::size_t>(middle, 1, marked) - 1];
	};
	// A null result leaves the exit as it was.
	if (const TEnterCell *c = exitOf(3, ceilHalf(ceilHalf(marked))); c != nullptr) {
		f.SideTwoExitX = c->X;
		f.SideTwoExitY = c->Y;
	}
	if (const TEnterCell *c = exitOf(2, ceilHalf(marked)); c != nullptr) {
		f.SideOneExitX = c->X;
		f.SideOneExitY = c->Y;
	}
}

void TFightManage::UnloadBattlePictures()
{
	// Each name is removed after its picture is unloaded, so the list holds what is still loaded
	// if a call throws.
	while (!BattlePictures.empty()) {
		host_.UnloadPicture(BattlePictures.back());
		BattlePictures.pop_back();
	}
}

// Reached from EnterBattle when an old battle is open, and from the transition that RevLeaveBattle
// starts for a watcher. The field is freed before its pictures are unloaded.
void TFightManage::FinishBattle()
{
	host_.RestoreMapView();
	host_.FreeGround();
	FreeBattleField();
	host_.SetWatchRequest(false);
	host_.SetControlState(0);
	UnloadBattlePictures();
	// The third layer is the battle's big picture; every 31st battle frees them all first.
	if (GroundLayers.size() >= 3 && GroundLayers[2] != "0") {
		// The release of all big pictures needs the count above 30 and a third layer to unload;
		// otherwise the count is left to grow.
		if (Player != nullptr && Player->BattlesSinceReload > 30) {
			host_.FreeBigPictures();
			Player->BattlesSinceReload = 0;
		}
		host_.UnloadBattleBigPicture(GroundLayers[2]);
	}
	// Cleared after the third name has been used, so that the next battle's names start at index 0
	// again.
	GroundLayers.clear();
	if (Player != nullptr && Player->Hp < 2) host_.ChatLine("Ctrl+1 to sit and restore HP/SP", 0, 255, 0);
}

void TFightManage::RevLeaveBattle(net::BodyReader &Body)
{
	const std::uint32_t id = Body.U32(2);
	const std::uint16_t sub = Body.U16(6);
	// The test of Player matters when the id is 0, which LocalId also gives without a player.
	const bool local = id == LocalId() && Player != nullptr;
	if (sub == 0 && !local) {
		// The other player's state is cleared even if no battle is open here; the fighter is moved
		// only while the local player fights or watches.
		if (TPlayers *p = OtherPlayerOfId(id); p != nullptr) p->FightState = 0;
		if (FightField != nullptr && Player != nullptr && Player->FightState != 0) {
			if (const std::int32_t slot = FightField->FindFighter(id, 2); slot != 0) {
				TFightField &field = *FightField;
				TFightHum &f = field.Fighter(slot);
				// With LeaveMode 0 a fighter walks off if it is not of kind 1 and passes the form
				// test; with 1 it walks in any case. Any other mode gives the escape action.
				const bool walks
				    = (field.LeaveMode == 0 && f.Kind != 1 && f.DrawFormTest(true)) || field.LeaveMode == 1;
				if (!walks) {
					if (field.Actions != nullptr) field.Actions->Start(slot, ActionEscape, slot);
				} else if (f.Hp < 1) {
					f.LeaveBattle();
				} else {
					f.WalkToExit();
				}
				host_.DropSlotEntry(slot);
			}
		}
	} else if (sub == 0 && local && Player->FightState != 0) {
		// Kept in a local because FightState is cleared below. Only a watcher is finished from
		// here, through the transition; a fighter's state is not changed.
		const bool watching = Player->FightState == 4;
		if (!watching) host_.SetStatusFightMode(false);
		host_.SetChatFightMode(false);
		if (watching) {
			Player->FightState = 0;
			host_.SetControlState(3);
			host_.StartTransition(TransitionKind, [] {
				// The callback may run later, so it looks the manager up again instead of keeping
				// a pointer.
				if (FightManage != nullptr) FightManage->FinishBattle();
			});
		}
		host_.HideBattleWindows();
		// A team member's view comes back onto it; nothing sets the team role before the party.
		if (Player->TeamState == 2 && !ActorsWorld().IsCityMapNow()) host_.CenterMapOnPlayer();
		if (Player->Hp == 0) Player->StopWalking(0);
	}
	// Runs for the local player whatever the sub number is. The field is tested again because the
	// transition's callback may already have freed it.
	if (local && FightField != nullptr) FightField->ShowBattleEnd(FightField->EndResult);
}

void TFightManage::RevPlayerBattleStates(net::BodyReader &Body)
{
	// Records are 10 bytes from byte 2, and the bound keeps a cut-off last record from being read.
	// Entries whose first byte is not 2 are passed over.
	for (std::size_t at = 2; at + 10 <= Body.Length(); at += 10) {
		if (Body.U8(at) != 2) continue;
		if (TPlayers *p = OtherPlayerOfId(Body.U32(at + 1)); p != nullptr) {
			p->FightState = Body.U8(at + 7);
			p->BattleNo = Body.U16(at + 8);
		}
	}
}

void TFightManage::RevNpcStates(net::BodyReader &Body)
{
	// Records are 14 bytes: a body of 30 bytes holds two, at 2 and 16.
	for (std::size_t at = 2; at + 14 <= Body.Length(); at += 14) {
		const std::uint16_t slot = Body.U16(at);
		if (slot < 1 || slot > MaxMapNpcs) continue;
		TMapNpc *npc = MapNpc.At(slot);
		if (npc == nullptr) continue;
		const std::uint8_t facing = Body.U8(at + 2);
		const std::int32_t x = Body.U16(at + 4), y = Body.U16(at + 6);
		const std::uint8_t state = Body.U8(at + 8);
		const std::uint32_t countdown = Body.U32(at + 9);
		const std::uint8_t action = Body.U8(at + 13);
		if (FNpc == nullptr || !FNpc->IsNpcType6Or9Or10(static_cast<std::uint16_t>(npc->Id))) {
			// An NPC with both of its two battle marks set would take motion 13 or 11 at random
			// instead, but nothing in the game sets those marks, so it always takes the action.
			if (action != 0) npc->StartAction(action, facing);
		} else {
			// These NPC types take just the facing; the action byte is not used for them.
			npc->Facing = facing;
		}
		npc->SetPositionAndTarget(x, y);
		// States other than 1 and 2, and a countdown of 0, leave the NPC's present values in
		// place.
		if (state == 1 || state == 2) npc->FightState = state;
		if (countdown != 0) npc->SetCountdown(countdown);
	}
}

void TFightManage::RevTransitionKind(net::BodyReader &Body)
{
	// While the screen is in one of those two states the kind stays as it is and the message is
	// dropped.
	if (!host_.ScreenStateIs2Or16()) TransitionKind = Body.U8(2);
}

void TFightManage::RevLeaveMode(net::BodyReader &Body)
{
	// RevLeaveBattle reads this to choose between walking off and the escape action.
	if (FightField != nullptr) FightField->LeaveMode = Body.U8(2);
}

void TFightManage::RevFixedPoses(net::BodyReader &Body)
{
	if (FightField == nullptr) return;
	FightField->PoseRulesFlag = Body.Bool(2) ? 1 : 0;
	FightField->PoseRulesWord = Body.U16(3);
	for (std::size_t i = 1; i <= 6; ++i) {
		// Entries count from 1, so the first is read from byte 11 and the sixth from byte 41.
		// Entry 0 is left untouched.
		const std::size_t at = 5 + 6 * i;
		rCellFacing &r = FightField->CellFacings[i];
		r.FaceCellX = Body.U8(at);
		r.FaceCellY = Body.U8(at + 1);
		r.Direction = Body.U8(at + 2);
		r.CharacterId = Body.U16(at + 3);
		r.MatchKind = Body.U8(at + 5);
	}
}

void TFightManage::RevStructures(net::BodyReader &Body)
{
	if (FightField == nullptr) return;
	TFightField &f = *FightField;
	const std::uint8_t count = Body.U8(2);
	// A longer list is refused before the old door list is cleared.
	if (count > 200) return;
	f.DoorList.clear();
	for (std::size_t i = 0; i < count; ++i) {
		// Records are 23 bytes, so the second starts at byte 26. A slot outside 1 to 200 is
		// skipped without ending the list.
		const std::size_t at = 3 + 23 * i;
		const std::uint8_t slot = Body.U8(at);
		if (slot < 1 || slot > 200) continue;
		f.PlaceElement(slot, Body.I32(at + 1), Body.U16(at + 5), Body.I32(at + 7), Body.I32(at + 11), Body.U8(at + 15),
		    Body.U8(at + 16), Body.U16(at + 17), Body.U16(at + 19), Body.Bool(at + 21), Body.Bool(at + 22));
		// The name is read after PlaceElement has filled the slot, as the door list depends on the
		// new element.
		const std::string &name = f.Elements[slot].Name;
		if (name == "21010" || name == "21150" || name == "21120") f.DoorList.push_back(slot);
	}
	// This is the count from the message, with any skipped records included.
	f.ElementCount = count;
	// Roads and walls are joined once the whole list is placed, so each can meet neighbours that
	// came later in the message.
	f.JoinRoads();
	f.JoinWalls();
}

void TFightManage::RevStructureWord(net::BodyReader &Body)
{
	if (FightField == nullptr) return;
	// Element names are text, so the number is turned into its digits to be compared.
	const std::string name = std::to_string(Body.U32(2));
	const std::uint16_t value = Body.U16(6);
	const std::int32_t gx = Body.I32(8), gy = Body.I32(12);
	for (std::size_t s = 1; s < FightField->Elements.size(); ++s) {
		const FieldElement &e = FightField->Elements[s];
		// The loop does not stop at a match: every element with this name on this cell gets the
		// value.
		if (e.Name == name && e.CellX == gx && e.CellY == gy) FightField->StructureCodes[s] = value;
	}
}

void TFightManage::RevStructureState(net::BodyReader &Body)
{
	if (FightField == nullptr) return;
	const std::uint8_t slot = Body.U8(2);
	// Slot 0 is no structure, and the upper bound is the one RevStructures uses when it places
	// them.
	if (slot < 1 || slot > 200) return;
	FightField->StructureStates[slot] = Body.U8(8);
	FightField->SetElementDamage(slot, Body.I32(3), Body.U8(7));
}

void RegisterFightManageReceive(net::ReceiveRegistry &Registry)
{
	using Handler = void (TFightManage::*)(net::BodyReader &);
	const auto on = [](Handler h) {
		return [h](net::BodyReader &body) {
			if (FightManage != nullptr) (FightManage->*h)(body);
		};
	};
	Registry.Register(11, 250, on(&TFightManage::EnterBattle));
	Registry.Register(11, 0, on(&TFightManage::RevLeaveBattle));
	Registry.Register(11, 4, on(&TFightManage::RevPlayerBattleStates));
	Registry.Register(11, 5, on(&TFightManage::RevEnterFighters));
	Registry.Register(11, 3, on(&TFightManage::RevJoinResult));
	Registry.Register(11, 15, on(&TFightManage::RevTransitionKind));
	Registry.Register(11, 230, on(&TFightManage::RevFixedPoses));
	Registry.Register(11, 249, on(&TFightManage::RevLeaveMode));
	Registry.Register(11, 251, on(&TFightManage::RevStructures));
	Registry.Register(11, 252, on(&TFightManage::RevStructureWord));
	Registry.Register(11, 253, on(&TFightManage::RevStructureState));
	Registry.Register(22, 4, on(&TFightManage::RevNpcStates));
	// 11/7's own handler belongs to the player state; while a field exists it also locks
	// command input and marks the field held.
	Registry.AddHook(11, 7, net::HookStage::After, [](net::BodyReader &) {
		// Tested at each message, since the hook stays registered while fields come and go.
		if (FightField == nullptr) return;
		FightField->CommandLock = 1;
		FightField->HoldFlag = 1;
	});
	RegisterFightResultsReceive(Registry);
}

} // namespace orvel
