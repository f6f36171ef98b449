// The battle manager's life, the fighter selection records and the applications for battle.
#include "battle/TFightManage.h"

#include <cstdlib>
#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/Walking_Recv.h"
#include "battle/TFightField.h"
#include "battle/TFightHum.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"

namespace orvel {

// Remembers which fighter is selected or chosen and turns a click on a player, NPC, partner or
// marker into an application for battle. An application first passes its refusals, then fills the
// Apply fields, and last calls SendApplication. The fields must be complete by then, because the
// host is handed just a sub-code. The pending action number decides which application may run, so
// a call for the wrong one ends without a notice.
TFightManage *FightManage = nullptr;

namespace {

// The application's target: the character manager's chosen code and kind.
std::int32_t ChosenCode() { return HumManage != nullptr ? HumManage->Chosen.Index : 0; }
std::uint8_t ChosenKindByte() { return HumManage != nullptr ? HumManage->Chosen.Kind : 0; }

// The chosen player T, nullptr outside 1..1500 or for an empty slot.
const TPlayers *ChosenPlayer()
{
	// Checked before the lookup, since the chosen code may be 0 or belong to another kind of
	// target with a wider range.
	const std::int32_t code = ChosenCode();
	if (code < 1 || code > MaxOtherPlayers) return nullptr;
	return Players.At(code);
}

bool IsMapGroup10507(std::int32_t Map) { return Map >= 10507 && Map <= 10511; }
bool IsMapGroup10127(std::int32_t Map) { return (Map >= 10127 && Map <= 10130) || Map == 10139 || Map == 10209; }

} // namespace

TFightManage::TFightManage(FightManageHost &Host)
    : host_(Host)
{
	Reset();
}

// The host is called here too, so it has to outlive the manager.
TFightManage::~TFightManage() { host_.FreeGround(); }

// Also run by the constructor. The selected and chosen slots are not touched, so a caller who
// wants those gone must clear them with slot 0.
void TFightManage::Reset()
{
	TransitionKind = 2;
	NoOwnFighter = 0;
	PointerOnWindow = 0;
	FieldHoldB = 0;
	// Nothing else clears the path-off flag: each battle starts with the preview on.
	PathOff = 0;
}

// Slot 0 or less clears the selection, while LastSelectedSlot keeps the last real one. A slot
// above 100 is still recorded, but the kind is not looked up and keeps its earlier value.
void TFightManage::SetSelectedTarget(std::int32_t Slot)
{
	SelectedSlot = Slot;
	if (Slot > 0) {
		SelectedValid = 1;
		LastSelectedSlot = Slot;
		if (Slot <= 100 && FightField != nullptr) SelectedKind = FightField->Fighter(Slot).Kind;
	} else {
		SelectedValid = 0;
		SelectedKind = 0;
	}
}

void TFightManage::SetChosenTarget(std::int32_t Slot)
{
	// Unlike a selection, a slot above 100 is turned away whole and the earlier choice stands. The
	// end of a walk reads this record to run the waiting command.
	if (Slot > 100) return;
	ChosenSlot = Slot;
	if (Slot > 0) {
		ChosenValid = 1;
		LastChosenSlot = Slot;
		if (FightField != nullptr) ChosenKind = FightField->Fighter(Slot).Kind;
	} else {
		ChosenValid = 0;
		ChosenKind = 0;
	}
}

void TFightManage::SendApplication(std::uint8_t Sub) { host_.SendEntry(Sub); }

// True means stop, also when there is no player, which gives no notice. Bath is for callers that
// do not go through BathRefused, so that the bath is still tested.
bool TFightManage::LocalBusyRefused(bool Bath)
{
	if (Player == nullptr) return true;
	if (Player->Fishing != 0) return Refuse("Fishing now", 2000);
	if (Player->Collecting != 0) return Refuse("Collecting now", 2000);
	if (Player->Mining != 0) return Refuse("Mining now", 2000);
	if (Bath && Player->Bathing != 0) return Refuse("Can't do in bath", 2000);
	return false;
}

// True means stop. False guarantees that Player is set, and the callers rely on that when they
// read its map.
bool TFightManage::NpcApplicationStopped()
{
	if (Player == nullptr || host_.SceneForbidsPk()) return true;
	if (Player->Fishing != 0) return Refuse("Fishing now", 2000);
	if (Player->Bathing != 0) return Refuse("Can't do in bath", 2000);
	if (host_.PendingAction() != 1) return true;
	if (Player->Collecting != 0) return Refuse("Collecting now", 2000);
	if (Player->Mining != 0) return Refuse("Mining now", 2000);
	return false;
}

// Reads Player without a test, so callers must have checked it first.
bool TFightManage::BathRefused(const TPlayers &Target)
{
	if (Target.Bathing != 0) return Refuse("Can't do, player in bath", 2000);
	if (Player->Bathing != 0) return Refuse("Can't do in bath", 2000);
	return false;
}

// The result is true in every case, so a check can show its notice and report the refusal in one
// return.
bool TFightManage::Refuse(std::string_view Text, std::uint32_t Ms)
{
	host_.Notice(Text, Ms);
	return true;
}

// The two ways in differ by pending action, reach and kind: a plain click needs action 0 and
// reaches further, the command needs action 1.
void TFightManage::Duel(bool PlainClick)
{
	if (Player == nullptr || host_.PendingAction() != (PlainClick ? 0 : 1)) return;
	const TPlayers *t = ChosenPlayer();
	if (host_.SceneForbidsPk()) {
		Refuse("Can't PK here", 2000);
		return;
	}
	if (LocalBusyRefused(false)) return;
	if (t == nullptr) return;
	if (BathRefused(*t)) return;
	// Cleared before the remaining refusals, so that a refused duel does not leave an earlier
	// target in the fields.
	ApplyTargetId = 0;
	ApplyTargetNo = 0;
	if (t->Fishing != 0) {
		Refuse("Fishing now", 2000);
		return;
	}
	if (t->Collecting != 0) {
		Refuse("Collecting now", 2000);
		return;
	}
	if (t->Mining != 0) {
		Refuse("Mining now", 2000);
		return;
	}
	if (t->WorkState != 0) {
		Refuse("Unable to apply, player is busy", 1500);
		return;
	}
	// Each axis is measured by itself, so the reach is a square. For the command 170 passes and
	// 171 is too far; for a plain click 270 passes.
	const std::int32_t limit = PlainClick ? 271 : 171;
	if (std::abs(t->MapX - Player->MapX) >= limit || std::abs(t->MapY - Player->MapY) >= limit) {
		Refuse("Too far away", 1500);
		return;
	}
	if (t->FightState == 4) {
		Refuse("Target is spectating", 1500);
		return;
	}
	if (host_.IsCupid(t->Id)) {
		Refuse("Can't PK Cupid", 1000);
		return;
	}
	if (host_.PkSwitchedOff()) {
		Refuse("You PK is switched off", 1000);
		return;
	}
	if (t->ItemStallOpen != 0 || t->PetStallOpen != 0 || t->UtensilStallOpen != 0) {
		Refuse("Cant PK, using stall", 1000);
		return;
	}
	if (host_.PkBarOn()) {
		Refuse("Can't PK here", 1200);
		return;
	}
	// In team state 2 the application goes to the team's leader. If that leader is the local
	// player, the target is a teammate and is refused.
	std::uint32_t target = t->Id;
	if (t->TeamState == 2) {
		target = t->TeamLeaderId;
		if (target == Player->Id) {
			Refuse("Can't PK teammate", 1000);
			return;
		}
	}
	ApplyTargetId = static_cast<std::int32_t>(target);
	if (ApplyTargetId == 0) return;
	// A plain click on someone already fighting becomes kind 5, the same kind ApplyJoinBattle
	// sends; otherwise it is a duel of kind 2.
	ApplyKind = PlainClick && t->FightState != 0 ? 5 : 2;
	SendApplication(2);
}

void TFightManage::ApplyPK() { Duel(false); }

void TFightManage::ChallengeClickedPlayer() { Duel(true); }

// The chosen code is an index into the map's NPCs. It is sent as ApplyTargetNo beside the NPC's
// id, since the id alone need not tell two of the same NPC apart.
void TFightManage::ApplyNpcFight()
{
	if (NpcApplicationStopped()) return;
	const std::int32_t code = ChosenCode();
	if (code < 1 || code > MaxMapNpcs) return;
	const TMapNpc *npc = MapNpc.At(code);
	if (npc == nullptr) return;
	if (FNpc != nullptr && FNpc->GetNpcRecord(static_cast<std::uint16_t>(npc->Id)).NoFight == 1) {
		Refuse("Can't PK", 1200);
		return;
	}
	if (IsMapGroup10507(Player->MapNo) && npc->Id == 13013) {
		Refuse("Can't PK", 1200);
		return;
	}
	ApplyTargetId = static_cast<std::int32_t>(npc->Id);
	ApplyTargetNo = static_cast<std::uint16_t>(code);
	ApplyKind = 3;
	SendApplication(2);
}

// True means the click was on a marker and is dealt with, even if its entry was missing and
// nothing was sent. False lets the caller go on with a player as the target.
bool TFightManage::MarkerApplication(
    std::uint8_t Interaction, std::uint8_t KindFor33, std::uint8_t KindFor34, bool Watch)
{
	if (Player == nullptr || host_.PendingAction() != Interaction) return false;
	const std::uint8_t kind = ChosenKindByte();
	if (kind == 33) {
		const std::int32_t code = ChosenCode();
		const auto entry = host_.MarkerEntry(code);
		if (!entry) return true;
		ApplyKind = KindFor33;
		ApplyTargetId = entry->first;
		ApplyTargetNo = entry->second;
	} else if (kind == 34) {
		ApplyKind = KindFor34;
		ApplyTargetId = 1;
		ApplyTargetNo = 0;
	} else {
		return false;
	}
	// The watch request has to be set before the application goes out, as in ApplySpectate.
	if (Watch) host_.SetWatchRequest(true);
	SendApplication(2);
	return true;
}

void TFightManage::ApplySpectate()
{
	if (MarkerApplication(3, 42, 44, true)) return;
	if (Player == nullptr || host_.PendingAction() != 3) return;
	const TPlayers *t = ChosenPlayer();
	if (t == nullptr || t->FightState == 0) return;
	if (BathRefused(*t)) return;
	if (LocalBusyRefused(false)) return;
	// Any team state other than 0 sends the leader's id, while a duel does so for state 2 alone.
	ApplyTargetId = static_cast<std::int32_t>(t->TeamState != 0 ? t->TeamLeaderId : t->Id);
	ApplyTargetNo = 0;
	ApplyKind = 4;
	host_.SetWatchRequest(true);
	SendApplication(2);
}

void TFightManage::ApplyJoinBattle()
{
	// Markers come first because they share pending action 4 with players, and the player path
	// would not recognise them.
	if (MarkerApplication(4, 41, 43, false)) return;
	if (Player == nullptr || host_.PendingAction() != 4) return;
	if (LocalBusyRefused(false)) return;
	const TPlayers *t = ChosenPlayer();
	if (t == nullptr) return;
	if (BathRefused(*t)) return;
	if (t->WorkState != 0) {
		Refuse("Unable to apply, player is busy", 1500);
		return;
	}
	if (t->FightState == 0) return;
	ApplyTargetId = static_cast<std::int32_t>(t->TeamState != 0 ? t->TeamLeaderId : t->Id);
	ApplyTargetNo = 0;
	ApplyKind = 5;
	SendApplication(2);
}

// This goes out under sub-code 3 and leaves ApplyKind as it was. An NPC that is not fighting is
// passed over without a notice.
void TFightManage::ApplyJoinNpcBattle()
{
	if (Player == nullptr || host_.PendingAction() != 4) return;
	const std::int32_t code = ChosenCode();
	if (code < 1 || code > MaxMapNpcs) return;
	const TMapNpc *npc = MapNpc.At(code);
	if (npc == nullptr || npc->FightState == 0) return;
	if (LocalBusyRefused(true)) return;
	ApplyTargetId = static_cast<std::int32_t>(npc->Id);
	ApplyTargetNo = static_cast<std::uint16_t>(code);
	SendApplication(3);
}

void TFightManage::ApplyPartnerFight()
{
	if (NpcApplicationStopped()) return;
	// Both map groups bar partner fights, while ApplyNpcFight uses just the second group, and
	// there for a single NPC id.
	if (IsMapGroup10127(Player->MapNo) || IsMapGroup10507(Player->MapNo)) {
		Refuse("Can't PK partner", 2000);
		return;
	}
	const std::int32_t n = ChosenCode();
	// Partner numbers run from 1 to 10, and an empty place gives id 0, which ends the application
	// without a notice.
	if (n < 1 || n > 10) return;
	const std::uint32_t id = host_.PartnerId(static_cast<std::uint8_t>(n));
	if (id == 0) return;
	ApplyTargetId = static_cast<std::int32_t>(id);
	ApplyTargetNo = static_cast<std::uint16_t>(n);
	ApplyKind = 21;
	SendApplication(10);
}

} // namespace orvel
