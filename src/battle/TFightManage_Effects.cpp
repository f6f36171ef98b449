// Fighter effects, voices and numbers from the server, combination members and structure
// states, and the routes of all the server's battle messages of this block (battle engine).
#include <cstdio>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "actors/HumanRuleView.h"
#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "battle/TFightField.h"
#include "battle/TFightHum.h"
#include "battle/TFightManage.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "net/BodyReader.h"
#include "net/NetErrors.h"
#include "net/ReceiveRegistry.h"
#include "platform/Clock.h"
#include "rules/LevelUpAndChecks.h"
#include "rules/MotionRules.h"

namespace orvel {

namespace {

// A 32-bit amount that must fit 16 bits.
std::int32_t WordAmount(const net::BodyReader &Body, std::size_t At)
{
	// The value is read as signed, so one with the top bit set comes out negative and is refused
	// by the same test that refuses 65536. Callers can therefore cast the result to a 16-bit field
	// without losing anything.
	const std::int32_t v = Body.I32(At);
	if (v < 0 || v > 65535) throw net::RangeError("battle amount outside 0..65535");
	return v;
}

void LandingFlash(TFightHum &F)
{
	TMLight &l = F.Light(FighterLight::Landing);
	l.Start("S10013", 8, 1, 15);
	l.SetSound(1, "SEB0312.WAV");
}

// Pads to at least two digits: 7 gives "07" and 123 stays "123".
std::string VoiceNo(std::int32_t N)
{
	char buf[16];
	std::snprintf(buf, sizeof buf, "%.2d", N);
	return buf;
}

} // namespace

// A repeated message finds Hovering already set and returns, so the flash and the camera move
// happen once per penalty.
void TFightManage::RevMovePenaltyOn(net::BodyReader &Body)
{
	TFightHum *f = FighterOnBodyCell(Body, 3);
	if (f == nullptr || f->Hovering != 0) return;
	if (f->DrawFormTest(1)) LandingFlash(*f);
	f->Hovering = 1;
	// Fighters of kinds 1, 2, 4 and 24 do not pull the camera. For the others the first to start
	// hovering takes it: CameraHold is then 1, and a later fighter leaves the camera alone until
	// the hold is released elsewhere. This handler records the start time, and RevMovePenaltyOff
	// does not touch the hold.
	const bool own = f->Kind == 1 || f->Kind == 2 || f->Kind == 4 || f->Kind == 24;
	if (!own && FightField->CameraHold == 0) {
		FightField->FocusCameraOnFighter(false, f->Slot);
		FightField->CameraHold = 1;
		FightField->CameraHoldTime = FighterNowMs();
	}
}

void TFightManage::RevMovePenaltyOff(net::BodyReader &Body)
{
	TFightHum *f = FighterOnBodyCell(Body, 3);
	if (f == nullptr || f->Hovering == 0) return;
	// The flash test is the reverse of the one in RevMovePenaltyOn: here it shows when the form
	// test fails, or when the pet and item rule holds whatever the form test says.
	if (!f->DrawFormTest(1) || IsPet12052WithItem19071(HumanRuleView(*f))) LandingFlash(*f);
	f->Hovering = 0;
}

void TFightManage::RevExpGain(net::BodyReader &Body)
{
	TFightHum *f = FighterOnBodyCell(Body, 2);
	if (f == nullptr) return;
	// There is one amount per fighter, so a second gain replaces the first and restarts its tick.
	f->ExpGainAmount = Body.I32(4);
	f->ExpGainShown = 1;
	f->ExpGainTick = platform::TickCount();
}

void TFightManage::RevBattleCry(net::BodyReader &Body)
{
	if (FightField == nullptr) return;
	FightFieldHost &fh = FightField->Host();
	// Byte 2 counts the slots that follow from byte 3, so n = 2 reads bytes 3 and 4. The common
	// sound plays once per listed slot, before the slot is checked.
	const std::uint8_t n = Body.U8(2);
	for (std::uint8_t i = 0; i < n; ++i) {
		const std::uint8_t slot = Body.U8(3 + static_cast<std::size_t>(i));
		fh.PlaySound("Sound\\WAV0153.wav");
		// A slot past the field's hundred is no fighter.
		if (slot >= FieldSlots) continue;
		const TFightHum &f = FightField->Fighter(slot);
		// The prefix tells the voice family: "10" for kinds 1 and 2 by body type, "20" when the
		// host has an NPC voice for the id, "30" for the rest. A player whose voice number is 7
		// gives "1007_bt91.ogg".
		std::string name;
		if (f.Kind == 1 || f.Kind == 2)
			name = "10" + VoiceNo(fh.PlayerVoiceNo(f.BodyType));
		else if (const std::int32_t npc = fh.NpcVoiceNo(static_cast<std::int32_t>(f.Id)); npc != 0)
			name = "20" + VoiceNo(npc);
		else
			name = "30" + VoiceNo(fh.NpcPlayerVoiceNo(static_cast<std::int32_t>(f.Id)));
		name += "_bt91.ogg";
		// The voice stays silent while a level-up is pending, and a name that is in no voice pack
		// is skipped.
		if (PlayerLevelUp().LevelUpPending == 0 && fh.IsVoiceInPacks(name)) fh.PlaySound(name);
	}
}

void TFightManage::RevPickupEffect(net::BodyReader &Body)
{
	TFightHum *f = FighterOnBodyCell(Body, 2);
	if (f == nullptr) return;
	// Code 0 marks a free entry, and the first free one is taken. When all entries are in use the
	// whole message is dropped here, before any attribute is written.
	TFightHum::ArrivalEffect *free = nullptr;
	for (auto &e : f->PickupEffects)
		if (free == nullptr && e.Code == 0) free = &e;
	if (free == nullptr) return;
	// Bytes 8 to 11 carry the attribute's new value and bytes 4 to 7 the amount to show. Reading
	// the value first means that a bad one throws before the fighter changes. Codes 25, 26 and 66
	// set Hp, Sp and Energy; any other code just fills the effect entry.
	const std::int32_t value = WordAmount(Body, 8);
	const std::uint8_t code = Body.U8(12);
	if (code == 25) f->Hp = value;
	if (code == 26) f->Sp = static_cast<std::uint16_t>(value);
	if (code == 66) f->Energy = static_cast<std::uint16_t>(value);
	// The amount is checked as the record takes it: a bad one leaves the attribute written.
	const std::int32_t amount = WordAmount(Body, 4);
	*free = { code, amount, static_cast<std::uint16_t>(amount), static_cast<std::uint16_t>(amount) };
}

void TFightManage::RevMineEffect(net::BodyReader &Body)
{
	TFightHum *f = FighterOnBodyCell(Body, 2);
	if (f == nullptr) return;
	// Entry 0 is the one written, so a new message replaces the effect before it.
	f->MineEffects[0] = { Body.U8(12), Body.I32(4), Body.U8(2), Body.U8(3) };
}

void TFightManage::RevFighterBeams(net::BodyReader &Body)
{
	if (FightField == nullptr) return;
	const std::uint16_t w = Body.U16(2);
	const std::uint8_t x = Body.U8(4), y = Body.U8(5);
	// The start cell is checked before GetCellFighter looks it up, and a zero word drops the whole
	// message.
	if (w == 0 || x < 1 || x > 50 || y < 1 || y > 100) return;
	TFightHum &f = FightField->Fighter(FightField->GetCellFighter(x, y));
	// Cell pairs start at byte 6. A body of 11 bytes gives (11 - 6) / 2 = 2 pairs and the odd last
	// byte is ignored; the length test keeps the subtraction from going below zero.
	const std::size_t pairs = Body.Length() > 6 ? (Body.Length() - 6) / 2 : 0;
	for (std::size_t i = 0; i < pairs; ++i) {
		const std::uint8_t px = Body.U8(6 + 2 * i), py = Body.U8(7 + 2 * i);
		// A cell outside the grid is skipped by itself and the pairs after it still count.
		if (IsCellInGrid(px, py)) f.AddLightCell(px, py, w);
	}
}

void TFightManage::RevMonsterMode(net::BodyReader &Body)
{
	TFightHum *f = FighterOnBodyCell(Body, 2);
	if (f == nullptr) return;
	const std::uint8_t old = f->ModeByte;
	const std::uint8_t v = Body.U8(4);
	f->ModeByte = v;
	// The mode byte is stored in any case; the sound needs the change from 0 to 1, so a repeated 1
	// is silent. The id is bounded because the record lookup takes 16 bits: 65537 would be cut to
	// 1 and name another NPC.
	if (FNpc == nullptr || f->Id == 0 || f->Id > 65535 || old != 0 || v != 1 || HumManage == nullptr || HumManage->SceneReady == 0) return;
	const rNpcRec &npc = FNpc->GetNpcRecord(static_cast<std::uint16_t>(f->Id));
	if (npc.Id == 0 || npc.Byte89 != 6 || npc.SoundNo == 0) return;
	char path[32];
	// The number is padded to four digits, so 153 gives "sound\wav0153.wav".
	std::snprintf(path, sizeof path, "sound\\wav%04u.wav", static_cast<unsigned>(npc.SoundNo));
	FightField->Host().PlaySound(path);
}

// ---- Combination members and structure states.

void TFightManage::RevComboMembers(net::BodyReader &Body)
{
	if (FightField == nullptr) return;
	TFightField &field = *FightField;
	const std::uint8_t n = Body.U8(2);
	// The combination has five places; a longer list is refused.
	if (n > 5) return;
	field.ComboCount = n;
	// Members count from 1: member 1 has its cell in bytes 3 and 4, member 5 in bytes 11 and 12.
	// The result may be null, and the loop then uses slot 0 and id 0.
	const auto cellAt = [&](std::uint8_t i) -> const rFightCell * {
		return field.Cell(Body.U8(1 + 2 * static_cast<std::size_t>(i)), Body.U8(2 + 2 * static_cast<std::size_t>(i)));
	};
	for (std::uint8_t i = 1; i <= n; ++i) {
		const rFightCell *c = cellAt(i);
		const std::uint8_t occupant = c != nullptr ? c->OccupantSlot : 0;
		// Lists shorter than five keep the order of the message; a list of five is sorted into
		// fixed places below.
		if (n != 5) {
			field.ComboSlots[i - 1] = occupant;
			continue;
		}
		const std::uint32_t id = c != nullptr ? c->OccupantId : 0;
		// For an empty cell this reads the kind of slot 0, which is why the player test below also
		// asks for a nonzero occupant.
		const std::uint8_t kind = field.Fighter(occupant).Kind;
		// Place 0 means that no role matched, and such a member is not stored. Places are 1-based,
		// so a player found in any of the five cells goes to ComboSlots[1]. If two members match
		// one place, the later one wins.
		std::size_t place = 0;
		if (id == 12004) place = 1;
		else if (occupant != 0 && (kind == 1 || kind == 2)) place = 2;
		else if (id == 12002) place = 3;
		else if (id == 12017) place = 4;
		else if (id == 12007 || id == 12015 || id == 12009) place = 5;
		if (place != 0) field.ComboSlots[place - 1] = occupant;
	}
	// With three members a player is brought to the front. Slots {7, 9, 3} with the player in slot
	// 3 become {3, 9, 7}: the second is no player, the third is and changes places with the first.
	if (n == 3) {
		const auto isPlayer = [&](std::uint8_t slot) { return field.Fighter(slot).IsPlayer(); };
		if (isPlayer(field.ComboSlots[1])) std::swap(field.ComboSlots[0], field.ComboSlots[1]);
		if (isPlayer(field.ComboSlots[2])) std::swap(field.ComboSlots[0], field.ComboSlots[2]);
	}
	ComboByte = 0;
}

void TFightManage::SetStructureState(std::uint16_t Index, std::uint8_t State, std::int32_t Shift)
{
	// The bound comes before any array is indexed. An index above 200 throws even without a field,
	// while index 0 or an absent structure is ignored.
	if (Index > 200) throw net::RangeError("structure index above 200");
	if (FightField == nullptr) return;
	TFightField &field = *FightField;
	const FieldElement &e = field.Elements[Index];
	if (Index == 0 || e.Present == 0) return;
	// The state is kept for any present structure, but cells change only when a liftable one is
	// switched to 1. Switching to 0 leaves the cells as they are.
	field.StructureEnabled[Index] = State;
	if (State != 1 || field.StructureLiftable[Index] == 0) return;
	std::size_t count = 0;
	for (const GridCell &c : e.Footprint) {
		// At most 30 footprint cells are handled.
		if (++count > 30) break;
		const std::int32_t x = c.X, y = c.Y;
		// The server's shift is any 32-bit value: the row it names is reckoned wide.
		const std::int64_t wideY2 = static_cast<std::int64_t>(y) + 2 * static_cast<std::int64_t>(Shift);
		// One unit of shift is two rows: y = 40 with a shift of -5 names row 30. The column does
		// not change, so testing the new row is enough.
		if (!IsCellInGrid(x, y) || wideY2 < 0 || wideY2 >= GridRows) continue;
		const auto y2 = static_cast<std::int32_t>(wideY2);
		rFightCell &from = field.Cells.At(x, y);
		// SavedKind 0 means that no earlier kind is kept for the cell, so the raised cell is built
		// at the shifted row. Otherwise the cell gets its saved kind back and is opened for
		// walking.
		if (from.SavedKind == 0) {
			// Height is a signed byte. The shift is the same for the whole structure, so a bad one
			// throws at the first cell that gets here, before any raised cell is written.
			if (Shift < -128 || Shift > 127) throw net::RangeError("structure shift outside -128..127");
			rFightCell &to = field.Cells.At(x, y2);
			to.Kind = 1;
			to.StepCost = 2;
			to.Height = static_cast<std::int8_t>(Shift);
			field.WalkMask.At(x, y2) = 0;
			field.WalkMask.At(x, y) = 0;
			// The link is stored both ways, as LoadBattleMap stores it: the raised cell names the
			// cell below it, and LinkGrid at the lower cell names the raised one. Both ends must
			// change together.
			to.LinkX = x;
			to.LinkY = y;
			field.StructureMap.At(x, y2) = static_cast<std::uint8_t>(Index);
			field.LinkGrid.At(x, y) = { static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y2) };
		} else {
			from.Kind = from.SavedKind;
			field.WalkMask.At(x, y) = 0;
		}
	}
}

void TFightManage::RevStructureSwitch(net::BodyReader &Body)
{
	// The fields lie as in one 7-byte record of RevStructureStates, here starting at byte 2.
	SetStructureState(Body.U16(2), Body.Bool(4) ? 1 : 0, Body.I32(5));
}

void TFightManage::RevStructureStates(net::BodyReader &Body)
{
	const std::uint8_t n = Body.U8(2);
	for (std::size_t i = 0; i < n; ++i) {
		// Records are 7 bytes from byte 3, so the third starts at 17. If one throws, those before
		// it stay applied and the rest are not reached.
		const std::size_t at = 3 + 7 * i;
		SetStructureState(Body.U16(at), Body.Bool(at + 2) ? 1 : 0, Body.I32(at + 3));
	}
}

void RegisterFightEventsReceive(net::ReceiveRegistry &Registry)
{
	using Handler = void (TFightManage::*)(net::BodyReader &);
	const auto on = [](Handler h) {
		// FightManage is looked up when a message arrives, not at registration, so handlers can be
		// registered before the manager exists. Messages that come while it is null are dropped.
		return [h](net::BodyReader &body) {
			if (FightManage != nullptr) (FightManage->*h)(body);
		};
	};
	// Handlers with a second sub-code in body byte 2.
	const auto bySecond = [](std::initializer_list<std::pair<std::uint8_t, Handler>> table) {
		// The array behind an initializer_list ends with the call, so the table is copied into a
		// vector that the returned handler owns.
		std::vector<std::pair<std::uint8_t, Handler>> routes(table);
		return [routes](net::BodyReader &body) {
			if (FightManage == nullptr) return;
			// A second code that is not in the table is ignored. The code takes up byte 2, which
			// is why RevMovePenaltyOn and RevMovePenaltyOff look for their cell from byte 3.
			const std::uint8_t second = body.U8(2);
			for (const auto &[code, h] : routes)
				if (code == second) (FightManage->*h)(body);
		};
	};
	Registry.Register(11, 1, on(&TFightManage::RevFighterLeave));
	Registry.Register(11, 11, on(&TFightManage::RevRetreat));
	Registry.Register(11, 14,
	    bySecond({ { 1, &TFightManage::RevPartnerEquipList }, { 2, &TFightManage::RevPartnerEquipPut },
	        { 3, &TFightManage::RevPartnerEquipRemove }, { 4, &TFightManage::RevPartnerLookList },
	        { 5, &TFightManage::RevPartnerLookPut }, { 6, &TFightManage::RevPartnerLookRemove },
	        { 7, &TFightManage::RevCellLookRemove }, { 8, &TFightManage::RevCellLookPut },
	        { 9, &TFightManage::RevPartnerRename } }));
	Registry.Register(11, 16,
	    bySecond({ { 1, &TFightManage::RevMovePenaltyOn }, { 2, &TFightManage::RevMovePenaltyOff } }));
	Registry.Register(11, 17, bySecond({ { 1, &TFightManage::RevFighterFlee } }));
	Registry.Register(11, 18, on(&TFightManage::RevExpGain));
	Registry.Register(11, 22, on(&TFightManage::RevJoinInvite));
	Registry.Register(50, 2, on(&TFightManage::RevItemResult));
	Registry.Register(50, 3, on(&TFightManage::RevStatusLink));
	Registry.Register(50, 4, on(&TFightManage::RevGuardSet));
	Registry.Register(50, 5, on(&TFightManage::RevBattleCry));
	Registry.Register(50, 6, on(&TFightManage::RevFighterMark));
	Registry.Register(50, 7, on(&TFightManage::RevComboMembers));
	Registry.Register(50, 8, on(&TFightManage::RevPickupEffect));
	Registry.Register(50, 9, on(&TFightManage::RevMineEffect));
	Registry.Register(50, 10, on(&TFightManage::RevStatusSet));
	Registry.Register(50, 11, on(&TFightManage::RevHitsToOwner));
	Registry.Register(50, 12, on(&TFightManage::RevAutoRevive));
	Registry.Register(50, 13, on(&TFightManage::RevDrainAdd));
	Registry.Register(51, 1, on(&TFightManage::RevFighterAttrs));
	Registry.Register(52, 1, on(&TFightManage::RevTurnStart));
	Registry.Register(53, 1, on(&TFightManage::RevStatus));
	Registry.Register(53, 3, on(&TFightManage::RevDeadLeave));
	Registry.Register(53, 4, on(&TFightManage::RevFighterBeams));
	Registry.Register(53, 5, on(&TFightManage::RevFighterJoined));
	Registry.Register(53, 6, on(&TFightManage::RevAllyCall));
	Registry.Register(53, 7, on(&TFightManage::RevFighterMoved));
	Registry.Register(53, 8, on(&TFightManage::RevPlayerLift));
	Registry.Register(53, 11, [](net::BodyReader &) {
		// The body is not read; the message itself is the whole news.
		if (FightManage != nullptr) FightManage->Host().Notice("Fixed stick prevented spawning!", 3000);
	});
	Registry.Register(53, 14, on(&TFightManage::RevAllyArrives));
	Registry.Register(53, 15, on(&TFightManage::RevCommandBack));
	Registry.Register(53, 16, on(&TFightManage::RevPartnerJoined));
	Registry.Register(53, 18, on(&TFightManage::RevMonsterMode));
	Registry.Register(53, 19, on(&TFightManage::RevStructureSwitch));
	Registry.Register(53, 20, on(&TFightManage::RevStructureStates));
}

} // namespace orvel
