// The inn's moves of partners between the inn records and the partner slots.
#include <algorithm>
#include <stdexcept>
#include <string>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFNpc.h"
#include "features/party/FNpcManage.h"
#include "features/party/INNManage.h"
#include "features/party/TeamHost.h"
#include "features/party/Zello_InnForm.h"
#include "net/BodyReader.h"

namespace orvel {

namespace {

// Offsets of an inn record's fields.
enum : std::size_t {
	// These offsets are shared by the partner moves and the inn list message, so moving one
	// changes what all of them read and write. They must also agree with the literal offsets in
	// ReadInnPartner. The name is a length byte at 2 and ten characters at 3 to 12, which puts HP
	// at 13.
	kNpc = 0,
	kName = 2,
	kHp = 13,
	kSp = 15,
	kStr = 17,
	kCon = 19,
	kInt = 21,
	kWis = 23,
	kAgi = 25,
	kLevel = 27,
	kExp = 28,
	kValue37 = 32,
	kFirst = 34,
	kFriend = 35,
	kLives = 36,
	kValue67 = 37,
	kValue66 = 38,
	kValue69 = 40,
	// Entry i starts at 44 + 5 * i with the learned byte, followed by four bytes of experience.
	// Entry 6 covers 74 to 78 and so ends right before the looks at 79. The moves leave entry 0
	// alone.
	kSkills = 44, // entries 0..6 of 5 bytes
	kLooks = TINNManage::WornOffset, // entries 0..6 of 2 bytes
	kEquips = 93, // entries 0..12 of 2 bytes
	kOwn = 119,
	kFatigue = 120,
	kPotential = 121,
	kCage = 122,
	kDaily = 123,
	kConverted = 124,
	kAltered = 125,
	kTail = 127,
};

constexpr std::size_t kInnNameCut = 10, kPartnerNameCut = 17;
constexpr std::uint8_t kInnLastSlot = 10;

enum Attr : std::uint8_t { Int = 27, Str = 28, Con = 29, Agi = 30, Wis = 33, Exp = 36, V37 = 37, Lives = 65, V66 = 66, V67 = 67, V69 = 69 };

// Which fields a move copies (the inn's copy table).
struct Copied {
	bool lives = true; // Lives, value 67, value 66, value 69
	bool fatigue = true;
	bool daily = true; // DailyTrainings, ExpConverted
	bool altered = true;
	bool tail = true;
	bool unpackLook = false;
};

// The flags stand in the order of Copied's members. A restore leaves the partner's fatigue as it
// is, and only a take unpacks the altered look.
constexpr Copied kStore {}, kTake { true, true, true, true, true, true }, kRestore { true, false, true, true, true, false };
// In a swap the lives group goes only into the record and the five tail counters only to the
// partner. A field whose flag is off keeps what its destination held.
constexpr Copied kSwapToRecord { true, false, false, false, false, false }, kSwapToPartner { false, false, false, false, true, false };

using Record = TINNManage::Record;

std::uint8_t B(const Record &r, std::size_t at) { return r[at]; }
std::uint16_t W(const Record &r, std::size_t at) { return static_cast<std::uint16_t>(r[at] | (r[at + 1] << 8)); }
std::int32_t L(const Record &r, std::size_t at)
{
	// The bytes are joined unsigned, so shifting the top one cannot overflow a signed int. The
	// result is signed, which lets WritePartner notice a negative EXP.
	return static_cast<std::int32_t>(static_cast<std::uint32_t>(r[at]) | (static_cast<std::uint32_t>(r[at + 1]) << 8)
	    | (static_cast<std::uint32_t>(r[at + 2]) << 16) | (static_cast<std::uint32_t>(r[at + 3]) << 24));
}
void PutB(Record &r, std::size_t at, std::uint32_t v) { r[at] = static_cast<std::uint8_t>(v); }
void PutW(Record &r, std::size_t at, std::uint32_t v)
{
	PutB(r, at, v);
	PutB(r, at + 1, v >> 8);
}
void PutL(Record &r, std::size_t at, std::uint32_t v)
{
	PutW(r, at, v);
	PutW(r, at + 2, v >> 16);
}

bool KnownNpc(std::uint32_t npc)
{
	// The range is tested before the cast, since 65537 would otherwise be looked up as 1. Index 0
	// means the table has no such NPC.
	return FNpc != nullptr && npc != 0 && npc <= 65535 && FNpc->IndexOfId(static_cast<std::uint16_t>(npc)) != 0;
}

void CheckSlot(std::uint8_t slot)
{
	// Slot 0 passes this check; SwapPartner refuses it on its own.
	if (slot > kInnLastSlot) throw std::out_of_range("inn slot " + std::to_string(slot));
}

std::uint16_t Attr16(const TFollowNpc &p, std::uint8_t code)
{
	// Values are clamped instead of wrapped: 70000 is kept as 65535 and -5 as 0.
	return static_cast<std::uint16_t>(std::clamp(p.AttrValues[code], 0, 65535));
}

// Partner to record; false when the partner's HP does not fit the record (nothing written).
bool WriteRecord(const TFollowNpc &p, Record &r, const Copied &c)
{
	if (p.Hp > 65535) return false;
	PutW(r, kNpc, p.Id);
	const std::string name = p.Name.substr(0, std::min(p.Name.size(), kInnNameCut));
	PutB(r, kName, static_cast<std::uint32_t>(name.size()));
	// All ten characters are zeroed first, so a short name leaves no tail of a longer one.
	std::fill(r.begin() + kName + 1, r.begin() + kName + 1 + kInnNameCut, 0);
	std::copy(name.begin(), name.end(), r.begin() + kName + 1);
	PutW(r, kHp, static_cast<std::uint32_t>(std::max(p.Hp, 0)));
	PutW(r, kSp, p.Sp);
	PutW(r, kStr, Attr16(p, Str));
	PutW(r, kCon, Attr16(p, Con));
	PutW(r, kInt, Attr16(p, Int));
	PutW(r, kWis, Attr16(p, Wis));
	PutW(r, kAgi, Attr16(p, Agi));
	PutB(r, kLevel, p.Level);
	PutL(r, kExp, static_cast<std::uint32_t>(p.AttrValues[Exp]));
	PutW(r, kValue37, Attr16(p, V37));
	PutB(r, kFirst, p.FirstPartnerByte);
	PutB(r, kFriend, p.FollowerAttr64);
	PutB(r, kOwn, p.HireKind);
	if (c.lives) {
		PutB(r, kLives, static_cast<std::uint32_t>(p.AttrValues[Lives]));
		PutB(r, kValue67, static_cast<std::uint32_t>(p.AttrValues[V67]));
		PutW(r, kValue66, Attr16(p, V66));
		PutL(r, kValue69, static_cast<std::uint32_t>(p.AttrValues[V69]));
	}
	for (std::size_t i = 1; i <= 6; ++i) {
		PutB(r, kSkills + 5 * i, p.SkillLearned[i]);
		PutL(r, kSkills + 5 * i + 1, p.SkillExp[i]);
		PutW(r, kLooks + 2 * i, p.LookSlotAt(i).ItemId);
	}
	for (std::size_t i = 1; i <= 12; ++i) PutW(r, kEquips + 2 * i, p.EquipSlotAt(i).ItemId);
	if (c.fatigue) PutB(r, kFatigue, p.Fatigue);
	PutB(r, kPotential, p.Potential);
	PutB(r, kCage, p.Caged);
	if (c.daily) {
		PutB(r, kDaily, p.DailyTrainings);
		PutB(r, kConverted, p.ConversionUsed);
	}
	if (c.altered) PutW(r, kAltered, p.AlteredLookId);
	if (c.tail)
		for (std::size_t i = 0; i < 5; ++i) PutB(r, kTail + i, p.MaidCounters[i]);
	return true;
}

// Record to partner; a negative EXP raises.
void WritePartner(const Record &r, TFollowNpc &p, const Copied &c)
{
	// Tested before the first assignment, so the partner is untouched when this raises.
	if (L(r, kExp) < 0) throw std::out_of_range("negative EXP in an inn record");
	p.Id = W(r, kNpc);
	const std::size_t length = std::min<std::size_t>(B(r, kName), kInnNameCut);
	p.Name = std::string(reinterpret_cast<const char *>(r.data()) + kName + 1, std::min(length, kPartnerNameCut));
	p.Hp = W(r, kHp);
	p.Sp = W(r, kSp);
	p.AttrValues[Str] = W(r, kStr);
	p.AttrValues[Con] = W(r, kCon);
	p.AttrValues[Int] = W(r, kInt);
	p.AttrValues[Wis] = W(r, kWis);
	p.AttrValues[Agi] = W(r, kAgi);
	p.Level = B(r, kLevel);
	p.AttrValues[Exp] = L(r, kExp);
	p.AttrValues[V37] = W(r, kValue37);
	p.FirstPartnerByte = B(r, kFirst);
	p.FollowerAttr64 = B(r, kFriend);
	p.HireKind = B(r, kOwn);
	if (c.lives) {
		p.AttrValues[Lives] = B(r, kLives);
		p.AttrValues[V67] = B(r, kValue67);
		p.AttrValues[V66] = W(r, kValue66);
		p.AttrValues[V69] = L(r, kValue69);
	}
	for (std::size_t i = 1; i <= 6; ++i) {
		p.SkillLearned[i] = B(r, kSkills + 5 * i);
		p.SkillExp[i] = static_cast<std::uint32_t>(L(r, kSkills + 5 * i + 1));
		PutLookItemId(p, i, W(r, kLooks + 2 * i));
	}
	for (std::size_t i = 1; i <= 12; ++i) PutEquipItemId(p, i, W(r, kEquips + 2 * i));
	if (c.fatigue) p.Fatigue = B(r, kFatigue);
	p.Potential = B(r, kPotential);
	p.Caged = B(r, kCage);
	if (c.daily) {
		p.DailyTrainings = B(r, kDaily);
		p.ConversionUsed = B(r, kConverted);
	}
	if (c.altered) {
		p.AlteredLookId = W(r, kAltered);
		// A look id of 0 has nothing to unpack.
		if (c.unpackLook && p.AlteredLookId != 0) UnpackNpcLook(p, p.AlteredLookId);
	}
	if (c.tail)
		for (std::size_t i = 0; i < 5; ++i) p.MaidCounters[i] = B(r, kTail + i);
}

TFollowNpc *PartnerOf(std::uint8_t slot)
{
	// The slot is checked before the player, so a bad number raises even when there is no player.
	// Null therefore means only that Player is missing.
	CheckSlot(slot);
	return Player != nullptr ? &Player->PartnerAt(slot) : nullptr;
}

void InnChanged()
{
	if (Zello_InnForm != nullptr && Zello_InnForm->Visible) Zello_InnForm->RefreshLists();
}

} // namespace

void TINNManage::StorePartner(std::uint8_t InnSlot, std::uint8_t PartnerSlot)
{
	CheckSlot(InnSlot);
	const TFollowNpc *p = PartnerOf(PartnerSlot);
	if (p == nullptr || !KnownNpc(p->Id)) return;
	// The partner stays in its slot; this only fills the record.
	if (WriteRecord(*p, Records[InnSlot], kStore)) InnChanged();
}

void TINNManage::ClearRecord(std::uint8_t InnSlot)
{
	CheckSlot(InnSlot);
	// Only the id is zeroed, the other bytes stay. Readers must therefore test the id before using
	// any other field.
	PutW(Records[InnSlot], kNpc, 0);
	InnChanged();
}

void TINNManage::TakePartner(std::uint8_t InnSlot, std::uint8_t PartnerSlot)
{
	CheckSlot(InnSlot);
	TFollowNpc *p = PartnerOf(PartnerSlot);
	if (p == nullptr || !KnownNpc(W(Records[InnSlot], kNpc))) return;
	// The record keeps its contents after the take; emptying it is left to ClearRecord. The stats
	// are refreshed after the write so that they work from the new values.
	WritePartner(Records[InnSlot], *p, kTake);
	TFNpcManage::RefreshPartnerStats(PartnerSlot);
	InnChanged();
}

void TINNManage::RestorePartner(std::uint8_t Record, std::uint8_t PartnerSlot)
{
	CheckSlot(Record);
	TFollowNpc *p = PartnerOf(PartnerSlot);
	if (p == nullptr || !KnownNpc(W(Copy[Record], kNpc))) return;
	// The source is the copy made by TakeCopy, so changes made to Records since then have no
	// effect, and Records itself is not altered.
	WritePartner(Copy[Record], *p, kRestore);
	TFNpcManage::RefreshPartnerStats(PartnerSlot);
	InnChanged();
}

void TINNManage::SwapPartner(std::uint8_t PartnerSlot, std::uint8_t InnSlot)
{
	CheckSlot(InnSlot);
	TFollowNpc *p = PartnerOf(PartnerSlot);
	if (p == nullptr || PartnerSlot == 0 || InnSlot == 0) return;
	if (!KnownNpc(p->Id) || !KnownNpc(W(Records[InnSlot], kNpc))) return;
	// WriteRecord overwrites the inn record with the partner, so the old bytes are set aside first
	// to fill the partner afterwards.
	const TINNManage::Record aside = Records[InnSlot];
	// A refused write has changed nothing, so both sides stay as they were.
	if (!WriteRecord(*p, Records[InnSlot], kSwapToRecord)) return;
	WritePartner(aside, *p, kSwapToPartner);
	TFNpcManage::RefreshPartnerStats(PartnerSlot);
	InnChanged();
}

void TINNManage::RevInitINNFNpc(std::string_view Body)
{
	net::BodyReader r(0, Body);
	try {
		// An entry takes 111 bytes plus its name: 36 before the name and 75 after it. With a name
		// of 4 the next entry starts 115 bytes on.
		std::size_t at = 2;
		while (at < r.Length()) {
			const std::uint8_t slot = r.U8(at);
			CheckSlot(slot);
			const std::size_t length = r.U8(at + 35);
			// Checked before this entry's record is touched. Entries already read stay stored when
			// a later one is cut short.
			if (at + 111 + length > r.Length()) throw std::out_of_range("inn record cut short");
			Record &rec = Records[slot];
			// Fatigue, daily trainings and the conversion byte are not in this message, so the
			// record keeps its former values for them.
			PutW(rec, kNpc, r.U16(at + 1));
			PutL(rec, kExp, r.U32(at + 3));
			PutB(rec, kLevel, r.U8(at + 7));
			PutW(rec, kHp, r.U16(at + 8));
			PutW(rec, kSp, r.U16(at + 10));
			// The message orders the attributes INT, STR, CON, AGI, WIS, unlike the record, so
			// they cannot be copied as one block.
			PutW(rec, kInt, r.U16(at + 12));
			PutW(rec, kStr, r.U16(at + 14));
			PutW(rec, kCon, r.U16(at + 16));
			PutW(rec, kAgi, r.U16(at + 18));
			PutW(rec, kWis, r.U16(at + 20));
			PutB(rec, kFirst, r.U8(at + 22));
			PutB(rec, kFriend, r.U8(at + 23));
			PutB(rec, kOwn, r.U8(at + 24));
			PutW(rec, kValue37, r.U16(at + 25));
			PutB(rec, kLives, r.U8(at + 27));
			PutB(rec, kValue67, r.U8(at + 28));
			PutW(rec, kValue66, r.U16(at + 29));
			PutL(rec, kValue69, r.U32(at + 31));
			const std::string_view name = r.Text(at + 36, length);
			const std::size_t kept = std::min(name.size(), kInnNameCut);
			PutB(rec, kName, static_cast<std::uint32_t>(kept));
			std::fill(rec.begin() + kName + 1, rec.begin() + kName + 1 + kInnNameCut, 0);
			std::copy_n(name.begin(), kept, rec.begin() + kName + 1);
			// This uses the sent length, not the kept one. A name of 14 is stored as 10
			// characters, yet the skills still begin at at + 50.
			const std::size_t skills = at + 36 + length;
			// Six skills of five bytes go in as they come, filling entries 1 to 6.
			for (std::size_t i = 0; i < 30; ++i) PutB(rec, kSkills + 5 + i, r.U8(skills + i));
			for (std::size_t i = 0; i < 6; ++i) PutW(rec, kLooks + 2 + 2 * i, r.U16(skills + 30 + 2 * i));
			for (std::size_t i = 0; i < 12; ++i) PutW(rec, kEquips + 2 + 2 * i, r.U16(skills + 42 + 2 * i));
			PutB(rec, kPotential, r.U8(skills + 66));
			const std::uint8_t cage = r.U8(skills + 67);
			// Any other value leaves the record's cage byte as it was.
			if (cage == 0 || cage == 1) PutB(rec, kCage, cage);
			PutW(rec, kAltered, r.U16(skills + 68));
			for (std::size_t i = 0; i < 5; ++i) PutB(rec, kTail + i, r.U8(skills + 70 + i));
			at += 111 + length;
		}
	} catch (const std::exception &e) {
		Team()->DebugLine(std::string(e.what()) + "In <procedure TINNManage.RevInitINNFNpc>");
	}
	// Runs after an error too, because entries before the bad one have already changed their
	// records.
	InnChanged();
}

} // namespace orvel
