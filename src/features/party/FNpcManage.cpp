// The follower partners and the partner messages.
#include "features/party/FNpcManage.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "actors/LookDigits.h"
#include "actors/NpcLookClasses.h"
#include "actors/TEquip.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFMark.h"
#include "data/TFNpc.h"
#include "features/party/INNManage.h"
#include "features/party/PartnerMenus.h"
#include "features/party/TeamHost.h"
#include "features/party/TeamManage.h"
#include "features/party/Zello_InnForm.h"
#include "net/BodyReader.h"
#include "rules/CharacterRules.h"
#include "rules/ItemSetRules.h"
#include "rules/TCalculator.h"

namespace orvel {

// Applies the partner messages to player objects and keeps each partner's stats, outfit and
// colours in step. The handlers read fields at fixed byte offsets, starting at 2, find the owner
// by id and write into that player's partner slots. The local player's partners use slots 0 to 10,
// where 0 is a spare that lookups by id also return for "not found"; another player's shown
// partner sits in slot 1. A partner must be added before its state is initialised, its fields read
// and its maxima computed, since each step works on the slot the earlier ones filled.
TFNpcManage *FNpcManage = nullptr;

namespace {

constexpr std::uint8_t kLastSlot = 10;
constexpr std::size_t kNameCut = 17;
// Both kinds of item start with the 19 bytes ReadItemRecord takes, followed by 2 extra bytes for a
// look item and 4 for an equipment item.
constexpr std::size_t kLookRecord = 21, kEquipRecord = 23;
enum : std::uint8_t {
	kAttrElement = 24,
	kAttrInt = 27,
	kAttrStr = 28,
	kAttrCon = 29,
	kAttrAgi = 30,
	kAttrWis = 33,
	kAttrExp = 36,
	kAttr37 = 37,
	kAttr38 = 38,
	kAttr48 = 48,
	kAttr49 = 49,
	kAttr55 = 55,
	kAttr62 = 62,
	kAttr63 = 63,
	kAttrLives = 65,
	kAttr66 = 66,
	kAttr67 = 67,
	kAttr69 = 69,
	kAttrHpBonus = 207,
	kAttrSpBonus = 208,
};


// The pet table: entries 1..6 and their equipment rows.
constexpr std::array<std::uint16_t, 7> kPetIds { 0, 12002, 12004, 12017, 12015, 12007, 12064 };
// Row n belongs to kPetIds[n], so both tables must keep the same order: id 12017 is entry 3 and
// gets item 19013. DressPartner skips a 0, and the column has no effect, since the item's kind
// decides where it goes.
constexpr std::array<std::array<std::uint16_t, 6>, 7> kPetItems { {
	{},
	{ 19010, 20502 },
	{ 19011, 10500 },
	{ 19013 },
	{ 19040, 20503 },
	{ 19041, 20506 },
	{ 0, 0, 0, 21503 },
} };

// Gives null without a player or for a slot above 10, so the static helpers can return early. An
// empty slot is not filtered out: callers that need a partner there must test its Id.
TFollowNpc *LocalSlot(std::uint8_t slot)
{
	if (Player == nullptr || slot > kLastSlot) return nullptr;
	return &Player->PartnerAt(slot);
}

void RefreshInnWindow()
{
	if (Zello_InnForm != nullptr && Zello_InnForm->Visible) Zello_InnForm->RefreshLists();
}

void RefreshPartnerMenu()
{
	if (Hobra_FNpcManageMenu != nullptr) Hobra_FNpcManageMenu->Refresh();
}

TEquip ItemOnly(std::uint16_t item)
{
	TEquip e;
	e.ItemId = item;
	return e;
}

// The first 19 bytes of an item record at a position.
TEquip ReadItemRecord(const net::BodyReader &r, std::size_t at)
{
	TEquip e;
	e.ItemId = r.U16(at);
	e.Damage = r.U8(at + 2);
	e.AttrA = r.U8(at + 3);
	e.ForgeLevel = r.U8(at + 4);
	e.SocketItemId = r.U16(at + 5);
	e.ExpireTime = r.F64(at + 7);
	e.PlusLevel = r.U8(at + 15);
	e.AttrD = r.U8(at + 16);
	e.ModelItemId = r.U16(at + 17);
	return e;
}

TBasePlayer *Owner(std::uint32_t id) { return ResolveTeamId(id); }

std::string Cut17(std::string_view name) { return std::string(name.substr(0, std::min(name.size(), kNameCut))); }

} // namespace

// Fills PartColour2 from four look codes, one per mode: mode 1 takes LookCodes[0] and mode 4 takes
// LookCodes[3]. Id 0 or a missing table leaves the present colours alone.
void UnpackNpcLook(TFollowNpc &partner, std::uint16_t npc)
{
	if (FNpc == nullptr || npc == 0) return;
	const rNpcRec &rec = FNpc->GetNpcRecord(npc);
	for (std::uint32_t mode = 1; mode <= 4; ++mode)
		SeparatePatt(partner.PartColour2, rec.LookCodes[mode - 1], mode, -1);
}

void PutLookItemId(TFollowNpc &partner, std::size_t place, std::uint16_t item)
{
	if (place >= 1 && place <= 6) partner.LookSlotAt(place).ItemId = item;
}

void PutEquipItemId(TFollowNpc &partner, std::size_t place, std::uint16_t item)
{
	if (place >= 1 && place <= 12) partner.EquipSlotAt(place).ItemId = item;
}

// Reads partner records back to back until the body ends. Each is 481 bytes plus the name: 36
// before the name, 30 for skills, 126 for look items, 2 single bytes, 276 for equipment and 11 at
// the tail. A bad record ends the run with a debug line; partners stored before it stay, but the
// two closing calls are skipped.
void TFNpcManage::RevInitFNpc(std::string_view Body)
{
	if (Player == nullptr) return;
	net::BodyReader r(0, Body);
	try {
		std::size_t at = 2;
		while (at < r.Length()) {
			const std::uint8_t s = r.U8(at);
			if (s > kLastSlot) throw std::out_of_range("partner slot " + std::to_string(s));
			const std::uint16_t npc = r.U16(at + 1);
			const std::int32_t exp = r.I32(at + 3);
			if (exp < 0) throw std::out_of_range("negative EXP");
			const std::size_t length = r.U8(at + 35);
			// Tested before the slot is touched, so a truncated record changes no partner; with a
			// 10-byte name, 491 bytes must follow from at.
			if (at + 481 + length > r.Length()) throw std::out_of_range("partner record cut short");
			Player->AddPartnerQuiet(s, npc);
			// Has to come before the field reads: it finds the element through the slot's Id and
			// zeroes code 37, which the record fills below.
			InitPartnerState(s);
			TFollowNpc &p = Player->PartnerAt(s);
			p.AttrValues[kAttrExp] = exp;
			p.Level = r.U8(at + 7);
			p.Hp = r.U16(at + 8);
			p.Sp = r.U16(at + 10);
			p.AttrValues[kAttrInt] = r.U16(at + 12);
			p.AttrValues[kAttrStr] = r.U16(at + 14);
			p.AttrValues[kAttrCon] = r.U16(at + 16);
			p.AttrValues[kAttrAgi] = r.U16(at + 18);
			p.AttrValues[kAttrWis] = r.U16(at + 20);
			p.FirstPartnerByte = r.U8(at + 22);
			p.FollowerAttr64 = r.U8(at + 23);
			p.HireKind = r.U8(at + 24);
			p.AttrValues[kAttr37] = r.U16(at + 25);
			p.AttrValues[kAttr67] = r.U8(at + 27);
			p.AttrValues[kAttr66] = r.U16(at + 28);
			p.AttrValues[kAttrLives] = r.U8(at + 30);
			p.AttrValues[kAttr69] = r.I32(at + 31);
			// Only the stored name is cut. The skills still start after the full length, so a
			// 20-byte name puts them at at + 56.
			p.Name = Cut17(r.Text(at + 36, length));
			const std::size_t skills = at + 36 + length;
			for (std::size_t i = 0; i < 6; ++i) {
				p.SkillLearned[i + 1] = r.U8(skills + 5 * i);
				p.SkillExp[i + 1] = r.U32(skills + 5 * i + 1);
			}
			for (std::size_t i = 0; i < 6; ++i) {
				const std::size_t rec = skills + 30 + kLookRecord * i;
				// The first extra field stays 0; bytes 19 and 20 are the second and third.
				TEquip e = ReadItemRecord(r, rec);
				e.AttrF = r.U8(rec + 19);
				e.AttrG = r.U8(rec + 20);
				p.SetLookItem(e, false);
			}
			p.ModelChanges = r.U8(skills + 156);
			p.Fatigue = r.U8(skills + 157);
			for (std::size_t i = 0; i < 12; ++i) {
				const std::size_t rec = skills + 158 + kEquipRecord * i;
				TEquip e = ReadItemRecord(r, rec);
				// Only these five records carry their own slot number and are placed by it; the
				// other seven leave the choice to SetEquipItem.
				if (i >= 6 && i <= 10) {
					// Byte 19 names the slot; 20, 21, 22 are the second, fourth and third extras.
					e.AttrF = r.U8(rec + 20);
					e.AttrH = r.U8(rec + 21);
					e.AttrG = r.U8(rec + 22);
					p.SetEquipItemInSlot(e, false, r.U8(rec + 19));
				} else {
					p.SetEquipItem(e, false);
				}
			}
			const std::size_t tail = skills + 434;
			p.Potential = r.U8(tail);
			p.Caged = r.U8(tail + 1) == 1 ? 1 : 0;
			p.DailyTrainings = r.U8(tail + 2);
			p.ConversionUsed = r.U8(tail + 3);
			p.AlteredLookId = r.U16(tail + 4);
			for (std::size_t i = 0; i < 5; ++i) p.MaidCounters[i] = r.U8(tail + 6 + i);
			if (p.AlteredLookId != 0) UnpackNpcLook(p, p.AlteredLookId);
			RefreshPartnerStats(s);
			at += 481 + length;
		}
	} catch (const std::exception &e) {
		Team()->DebugLine(std::string(e.what()) + "In <procedure TFNpcManage.RevInitFNpc>");
		return;
	}
	Player->ShowOnlyActivePartner();
	Team()->LoadAutoPlayProfile();
}

// For another player only the hire kind in slot 1 is kept. For the local player the partner first
// gets level 1 defaults, then the sent values, then its outfit, and last full Hp and Sp, which
// needs the maxima from RefreshPartnerStats.
void TFNpcManage::RevNewPartner(std::string_view Body)
{
	net::BodyReader r(0, Body);
	const std::uint32_t ownerId = r.U32(2), npc = r.U32(6);
	TBasePlayer *owner = Owner(ownerId);
	if (owner == nullptr || npc == 0 || npc > 65535) return;
	const bool local = owner == Player;
	const std::uint8_t slot = owner->AddPartner(npc);
	if (INNManage != nullptr) INNManage->ScratchSlot = slot;
	if (!local && slot != 1) return;
	// A partner the owner has already gets nothing of its own: the spare slot 0 takes it.
	TFollowNpc &p = owner->PartnerAt(slot);
	p.HireKind = r.U8(10);
	if (local) {
		if (slot != 0) {
			// Both run before the stats are read, because the reset overwrites level, experience,
			// stats and skills and empties the look slots; run later, it would wipe what the
			// message brought.
			InitPartnerState(slot);
			ResetPartnerToLevel1(slot);
		}
		// The five stats arrive in a different order here than in the full record of RevInitFNpc,
		// so the two blocks cannot share offsets.
		p.AttrValues[kAttrStr] = r.U16(11);
		p.AttrValues[kAttrCon] = r.U16(13);
		p.AttrValues[kAttrInt] = r.U16(15);
		p.AttrValues[kAttrWis] = r.U16(17);
		p.AttrValues[kAttrAgi] = r.U16(19);
		p.Level = r.U8(21);
		p.AttrValues[kAttrExp] = r.I32(22);
		for (std::size_t i = 0; i < 6; ++i) {
			p.SkillLearned[i + 1] = r.U8(26 + 5 * i);
			p.SkillExp[i + 1] = r.U32(27 + 5 * i);
		}
		p.FollowerAttr64 = r.U8(56);
		p.AttrValues[kAttrLives] = r.U8(57);
		p.AttrValues[kAttr67] = r.U8(58);
		p.AttrValues[kAttr69] = r.I32(59);
		const std::uint16_t lookItem = r.U16(63);
		p.Fatigue = r.U8(65);
		p.Potential = r.U8(66);
		p.DailyTrainings = r.U8(67);
		p.ConversionUsed = r.U8(68);
		p.AlteredLookId = r.U16(69);
		if (p.AlteredLookId != 0) UnpackNpcLook(p, p.AlteredLookId);
		if (lookItem != 0) {
			TEquip e = ItemOnly(lookItem);
			e.SocketItemId = 1;
			p.SetLookItem(e, false);
		}
		DressPartner(slot, npc);
		RefreshPartnerStats(slot);
		p.Hp = p.MaxHp;
		p.Sp = p.MaxSp;
		RefreshPartnerMenu();
	}
	RefreshInnWindow();
}

// Recomputes MaxHp and MaxSp from level and attributes and leaves the current Hp and Sp alone.
// Without a Calculator the old maxima stay.
void TFNpcManage::RefreshPartnerStats(std::uint8_t Slot)
{
	TFollowNpc *p = LocalSlot(Slot);
	if (p == nullptr) return;
	for (std::uint8_t code = 41; code <= 45; ++code) p->SetAttr(code, p->GetAttr(code), 0);
	if (Calculator == nullptr) return;
	// Limits an attribute to 16 bits before the cast: -5 becomes 0 and 70000 becomes 65535, where
	// a bare cast would wrap.
	const auto stat = [p](std::uint8_t code) { return static_cast<std::uint16_t>(std::clamp(p->AttrValues[code], 0, 65535)); };
	p->MaxHp = Calculator->CalcMaxHP(p->Level, stat(kAttrCon), p->AttrValues[kAttr55], stat(kAttr48),
	    p->AttrValues[kAttrHpBonus], nullptr);
	// Code 49 is the 32-bit bonus, the further bonus the 16-bit addition.
	const std::int32_t sp = Calculator->CalcMaxSP(
	    p->Level, stat(kAttrWis), p->AttrValues[kAttr49], static_cast<std::uint16_t>(p->AttrValues[kAttrSpBonus]));
	p->MaxSp = static_cast<std::uint16_t>(std::clamp(sp, 0, 65535));
}

// Takes the element from the NPC record and zeroes four attributes. An Id of 0 or above 65535, or
// a missing table, leaves Element unchanged, but the zeroing still happens.
void TFNpcManage::InitPartnerState(std::uint8_t Slot)
{
	TFollowNpc *p = LocalSlot(Slot);
	if (p == nullptr) return;
	if (FNpc != nullptr && p->Id != 0 && p->Id <= 65535)
		p->Element = FNpc->GetNpcRecord(static_cast<std::uint16_t>(p->Id)).Element;
	p->AttrValues[kAttr37] = p->AttrValues[kAttr38] = p->AttrValues[kAttr62] = p->AttrValues[kAttr63] = 0;
}

// Experience comes from the Calculator, or is 0 without one. Stats and skills come from the NPC
// record, where a nonzero skill counts as learned; SkillExp is not touched.
void TFNpcManage::ResetPartnerToLevel1(std::uint8_t Slot)
{
	TFollowNpc *p = LocalSlot(Slot);
	if (p == nullptr) return;
	p->Level = 1;
	p->AttrValues[kAttrExp] = Calculator != nullptr ? static_cast<std::int32_t>(Calculator->ExpOfLevel(1, false)) : 0;
	if (FNpc != nullptr && p->Id != 0 && p->Id <= 65535) {
		const rNpcRec &rec = FNpc->GetNpcRecord(static_cast<std::uint16_t>(p->Id));
		p->AttrValues[kAttrStr] = rec.BaseStats[0];
		p->AttrValues[kAttrCon] = rec.BaseStats[1];
		p->AttrValues[kAttrInt] = rec.BaseStats[2];
		p->AttrValues[kAttrWis] = rec.BaseStats[3];
		p->AttrValues[kAttrAgi] = rec.BaseStats[4];
		for (std::size_t i = 0; i < 6; ++i) p->SkillLearned[i + 1] = rec.Skills[i] != 0 ? 1 : 0;
	}
	p->FirstPartnerByte = 0;
	p->FollowerAttr64 = 60;
	for (std::size_t i = 1; i <= 6; ++i) p->LookSlotAt(i).ItemId = 0;
}

// Gives a new partner the default items of its NPC, taken from its record, its look type and the
// pet table, with special cases for 12057 and 12052. Slot 0 is refused, and nothing happens unless
// both data tables are there.
void TFNpcManage::DressPartner(std::uint8_t Slot, std::uint32_t NpcId)
{
	TFollowNpc *p = LocalSlot(Slot);
	if (p == nullptr || Slot == 0 || NpcId == 0 || NpcId > 65535 || FNpc == nullptr || FItem == nullptr) return;
	const auto npc = static_cast<std::uint16_t>(NpcId);
	const std::uint8_t kind22138 = FItem->GetItemKind(22138);
	if (npc == 12057 && kind22138 >= 1 && kind22138 <= 6) p->SetLookItem(ItemOnly(22138), false);
	const rNpcRec &rec = FNpc->GetNpcRecord(npc);
	const std::uint8_t lookType = FNpc->GetNpcByte136(npc);
	if (rec.Word120 != 0)
		p->SetEquipItem(ItemOnly(FItem->GetSecondIndex(rec.Word120)), false);
	else if (lookType != 0 && p->EquipSlotAt(12).ItemId == 0)
		p->SetEquipItem(ItemOnly(19014), false);
	for (const std::uint16_t item : NpcLookClassItems(lookType))
		if (item != 0) p->SetLookItem(ItemOnly(item), false);
	for (std::size_t e = 1; e < kPetIds.size(); ++e) {
		if (kPetIds[e] != npc) continue;
		for (const std::uint16_t item : kPetItems[e]) {
			if (item == 0) continue;
			const std::uint8_t kind = FItem->GetItemKind(item);
			if ((kind >= 11 && kind <= 16) || kind == 18) {
				p->SetEquipItem(ItemOnly(item), false);
			} else if (kind == 17) {
				// Kind 17 goes to the first place found empty, and the break keeps it from filling
				// the others too. An item of a kind outside 11 to 18 is dropped.
				for (std::size_t place = 0; place <= 11; ++place)
					if (p->EquipSlotAt(place).ItemId == 0) {
						p->SetEquipItemInSlot(ItemOnly(item), false, place);
						break;
					}
			}
		}
	}
	// Done last, so that 19071 replaces the ItemId place 12 may have got above.
	if (npc == 12052 && FMark != nullptr && Player != nullptr) {
		const std::uint16_t flag = FMark->GetMarkRecord(21279).FlagNo;
		// Flag numbers start at 1 and count bits, 8 to a byte, so the range test keeps the lookup
		// inside the player's flag bytes.
		if (flag > 0 && flag <= TPlayer::MarkFlagBytes * 8 && Player->GetMarkFlag(flag) == 1)
			p->EquipSlotAt(12).ItemId = 19071;
	}
}

// An id that matches no partner gives slot 0, which is skipped, so the spare slot is not marked by
// mistake.
void TFNpcManage::SetInCage(std::uint32_t NpcId)
{
	if (Player == nullptr) return;
	if (const std::uint8_t s = Player->PartnerSlotById(NpcId); s != 0) Player->PartnerAt(s).Caged = 1;
}

void TFNpcManage::ClearInCage(std::uint32_t NpcId)
{
	if (Player == nullptr) return;
	if (const std::uint8_t s = Player->PartnerSlotById(NpcId); s != 0) Player->PartnerAt(s).Caged = 0;
}

void TFNpcManage::RevPartnerLeave(std::string_view Body)
{
	net::BodyReader r(0, Body);
	const std::uint32_t ownerId = r.U32(2);
	const std::uint8_t slot = r.U8(6);
	if (slot > kLastSlot) throw std::out_of_range("partner slot");
	std::string name;
	std::uint32_t npc = 0;
	// Name and id are copied now because the slot is removed before PartnerLeft and the chat line
	// use them. They come from the local player's slot and count only if that player is the owner.
	if (const TFollowNpc *p = LocalSlot(slot)) {
		name = p->Name;
		npc = p->Id;
	}
	TBasePlayer *owner = Owner(ownerId);
	if (owner == nullptr) return;
	owner->RemovePartner(slot);
	if (owner != Player && slot != 1) return;
	TeamHost *h = Team();
	if (owner == Player) {
		RefreshPartnerMenu();
		h->PartnerLeft(npc);
		if (!name.empty() && h->BattleState() != 0) h->ChatLine(name + "has left", 0, Player->Id);
	}
	RefreshInnWindow();
}

// Sets the partner shown with each listed player, in slot 1. A record is 17 bytes plus the name,
// so a 6-byte name puts the next one 23 bytes on.
void TFNpcManage::RevShownPartners(std::string_view Body)
{
	net::BodyReader r(0, Body);
	std::size_t at = 2;
	while (at < r.Length()) {
		const std::uint32_t ownerId = r.U32(at), npc = r.U32(at + 4);
		const bool riding = r.U8(at + 8) == 1;
		const std::uint8_t own = r.U8(at + 9);
		const std::size_t length = r.U8(at + 10);
		const std::string name(r.Text(at + 11, length));
		const std::int32_t petLook = r.I32(at + 11 + length);
		const std::uint16_t altered = r.U16(at + 15 + length);
		// Moved on before the tests below; otherwise the continue would read the same record
		// forever.
		at += 17 + length;
		TBasePlayer *owner = Owner(ownerId);
		if (owner == nullptr || npc == 0 || npc > 65535) continue;
		if (owner->PartnerSlot[1] != nullptr && owner->PartnerSlot[1]->PartnerInUse != 0) owner->RemovePartner(1);
		owner->AddPartnerQuiet(1, npc);
		if (riding) owner->MountPartner(npc);
		TFollowNpc &p = owner->PartnerAt(1);
		p.HireKind = own;
		if (length != 0) p.Name = Cut17(name);
		owner->SetActivePartner(static_cast<std::uint16_t>(npc));
		p.MapObjectCode = owner->MapObjectCode + 3459;
		p.AlteredLookId = altered;
		TWorldPlayer *world = nullptr;
		if (WHumManage != nullptr)
			if (const int w = WHumManage->IndexOfId(static_cast<std::int32_t>(ownerId)); w > 0) world = WHumManage->At(w);
		if (world != nullptr && world->ValueA != petLook) world->ValueA = petLook;
		if (world != nullptr && PetKindOfNpcId(npc) != 0) SeparatePetPatt(p.PartColour2, world->ValueA, -1);
		// Written after the pet colours into the same PartColour2, so an altered look takes
		// precedence.
		if (altered != 0) UnpackNpcLook(p, altered);
	}
}

void TFNpcManage::RevMount(std::string_view Body)
{
	net::BodyReader r(0, Body);
	TBasePlayer *owner = Owner(r.U32(2));
	if (owner == nullptr) return;
	owner->SetMotion(8);
	owner->MountPartner(r.U32(6));
}

void TFNpcManage::RevDismount(std::string_view Body)
{
	net::BodyReader r(0, Body);
	if (TBasePlayer *owner = Owner(r.U32(2))) owner->DismountPartner();
}

// Fills in another player's partners; the local player's own come in full through RevInitFNpc and
// are ignored here. A slot above 10 throws, and the records before it stay applied.
void TFNpcManage::RevPlayerPartners(std::string_view Body)
{
	net::BodyReader r(0, Body);
	TBasePlayer *owner = Owner(r.U32(2));
	if (owner == nullptr || owner == Player) return;
	std::size_t at = 6;
	while (at < r.Length()) {
		const std::uint8_t s = r.U8(at);
		if (s > kLastSlot) throw std::out_of_range("partner slot");
		const std::uint32_t npc = r.U32(at + 1);
		const bool riding = r.U8(at + 5) == 1;
		const std::uint8_t own = r.U8(at + 6);
		const std::size_t length = r.U8(at + 7);
		const std::string name(r.Text(at + 8, length));
		at += 8 + length;
		owner->AddPartnerQuiet(s, npc);
		if (riding) owner->MountPartner(npc);
		TFollowNpc &p = owner->PartnerAt(s);
		p.HireKind = own;
		if (length != 0) p.Name = Cut17(name);
	}
}

// The sent slot is used for the local player only; for anyone else slot 1 is renamed, though the
// byte must still be 0 to 10. The text begins at 11, and bytes 7 to 10 are not read.
void TFNpcManage::RevPartnerName(std::string_view Body)
{
	net::BodyReader r(0, Body);
	TBasePlayer *owner = Owner(r.U32(2));
	if (owner == nullptr) return;
	const std::uint8_t slot = r.U8(6);
	if (slot > kLastSlot) throw std::out_of_range("partner slot");
	const std::string name(r.TextToEnd(11));
	TeamHost *h = Team();
	const std::uint8_t battle = h->BattleState();
	if (owner == Player) {
		Player->SetPartnerName(slot, name);
		if (battle != 0 && battle != 4)
			h->RenameFighter(Player->PartnerAt(slot).Id, Player->Id, Cut17(name));
		return;
	}
	TFollowNpc &p = owner->PartnerAt(1);
	p.Name = Cut17(name);
	if (battle != 0) h->RenameFighter(p.Id, owner->Id, p.Name);
}

// Stores the value as ValueB when second is true, else as ValueA, which RevShownPartners also sets
// and uses for pet colours. An id not in the world table throws.
void TFNpcManage::RevWorldPetLook(std::string_view Body, bool second)
{
	net::BodyReader r(0, Body);
	const std::int32_t id = r.I32(2), value = r.I32(6);
	const int w = WHumManage != nullptr ? WHumManage->IndexOfId(id) : 0;
	TWorldPlayer *rec = w > 0 ? WHumManage->At(w) : nullptr;
	if (rec == nullptr) throw std::out_of_range("player not in the world table");
	(second ? rec->ValueB : rec->ValueA) = value;
}

void TFNpcManage::RevBringOutPartner(std::string_view Body)
{
	if (Player == nullptr) return;
	net::BodyReader r(0, Body);
	const std::uint32_t npc = r.U32(2);
	// SetActivePartner is given 16 bits; without this test 65536 would be cut to 0, the value
	// RevPartnerWithdraw passes for no partner.
	if (npc > 65535) return;
	Player->SetActivePartner(static_cast<std::uint16_t>(npc));
	RefreshPartnerMenu();
	const std::uint8_t slot = Player->PartnerSlotById(npc);
	const std::uint8_t kind = PetKindOfNpcId(npc);
	if (slot != 0 && kind >= 1 && kind <= 9) SeparatePetPatt(Player->PartnerAt(slot).PartColour2, Player->PetCodes[kind], -1);
}

void TFNpcManage::RevPartnerWithdraw(std::string_view Body)
{
	net::BodyReader r(0, Body);
	TBasePlayer *owner = Owner(r.U32(2));
	if (owner == nullptr || owner == Player) return;
	owner->SetActivePartner(0);
	if (owner->PartnerSlot[1] != nullptr && owner->PartnerSlot[1]->PartnerInUse != 0) owner->RemovePartner(1);
}

// ExtraPartners holds slot numbers, and index 0 means none. If the partner is in slot 4 and index
// 2 is free, entry 2 becomes 4. A partner already listed or a full list changes nothing.
void TFNpcManage::RevExtraPartnerOn(std::string_view Body)
{
	if (Player == nullptr) return;
	net::BodyReader r(0, Body);
	const std::uint16_t npc = r.U16(2);
	const std::uint8_t slot = npc != 0 ? Player->PartnerSlotById(npc) : 0;
	if (slot == 0 || Player->IndexOfExtraPartner(slot) != 0) return;
	if (const std::uint8_t free = Player->FreeExtraPartnerIndex(); free != 0) Player->ExtraPartners[free] = slot;
}

// Finds the entry that holds the partner's slot and zeroes it in place; the other entries do not
// move up.
void TFNpcManage::RevExtraPartnerOff(std::string_view Body)
{
	if (Player == nullptr) return;
	net::BodyReader r(0, Body);
	const std::uint16_t npc = r.U16(2);
	const std::uint8_t slot = npc != 0 ? Player->PartnerSlotById(npc) : 0;
	if (slot == 0) return;
	if (const std::uint8_t i = Player->IndexOfExtraPartner(slot); i != 0) Player->ExtraPartners[i] = 0;
}

} // namespace orvel
