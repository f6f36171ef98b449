// Characters' looks from the world registry and the weapon style of worn items.
#include <array>
#include <cstddef>
#include <cstdint>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Human.h"
#include "actors/Kestu_Player.h"
#include "actors/Kestu_WorldPlayer.h"
#include "actors/LookItemRules.h"
#include "data/DataTables.h"

namespace orvel {

namespace {

int LocalPlayerBodyType() { return Player != nullptr ? Player->BodyType : 0; }

void CopyWornSlot(TEquip &to, const TEquip &from)
{
	to.ItemId = from.ItemId;
	to.Position = from.Position;
	to.ModelItemId = from.ModelItemId;
	to.PicIndex = from.PicIndex;
}

// Copies a record's slot into the character's row; an empty slot of the record leaves an
// unmade slot unmade, as it already reads empty (its position, the one field that would
// differ, is read nowhere).
template <std::size_t N> void CopyWornRow(TEquipRow<N> &to, const std::array<TEquip, N> &from)
{
	for (std::size_t i = 1; i < N; ++i) {
		const TEquip &slot = from[i];
		if (to.Made(i) != nullptr || slot.ItemId != 0 || slot.ModelItemId != 0 || slot.PicIndex != -1)
			CopyWornSlot(*to[i], slot);
	}
}

} // namespace

std::uint8_t THuman::WeaponStyle(std::uint16_t ItemId) const
{
	const bool player = Kind == KindLocalPlayer || Kind == KindOtherPlayer;
	const int body = player ? BodyType : (FNpc != nullptr ? FNpc->GetNpcModel(static_cast<std::uint16_t>(Id)) : 0);
	return WeaponStyleFor(FItem, body, ItemId);
}

void THuman::LoadWorldPlayerLook(TWorldPlayer &record)
{
	Loaded = 1;
	Id = static_cast<std::uint32_t>(record.Id);
	ServerNumber = record.ServerNumber;
	BodyType = record.BodyType;
	ProfileByte = record.ProfileByte;
	Level = record.Level;
	SecondCareer = record.SecondCareer;
	Job = record.Job;
	CopyByteA = record.CopyByteA;
	CopyByteB = record.CopyByteB;
	PictureKind = record.PictureKind;
	HairNo = record.HairNo;
	FigureNo = record.FigureNo;
	// The figure byte also picks the head model the portraits draw (4601 or 5601 + it).
	NpcLookByte = record.FigureNo;
	LabelText = record.LabelText;
	LabelTextB = record.LabelTextB;

	CopyWornRow(LookSlot, record.LookSlots);
	if (record.BodyType >= 1 && record.BodyType <= 4) {
		const TEquip &back = record.LookSlots[6];
		std::uint8_t style = WeaponStyleFor(FItem, LocalPlayerBodyType(), back.ItemId);
		if (style != 2) style = back.Position;
		const auto codes = ItemLookCodes(FItem, back.ItemId, record.BodyType);
		for (std::uint32_t mode = 1; mode <= 4; ++mode)
			SeparatePatt(record.Look, codes[mode - 1], mode, static_cast<std::int8_t>(style));
	}
	CopyWornRow(EquipSlot, record.EquipSlots);

	PartColour2 = record.Look;
	if (TransformNpcId != 0 && FNpc != nullptr) {
		const rNpcRec &npc = FNpc->GetNpcRecord(TransformNpcId);
		for (std::uint32_t mode = 1; mode <= 3; ++mode)
			SeparatePatt(PartColour2, npc.LookCodes[mode - 1], mode, -1);
		if (npc.Byte89 != 0) SeparatePatt(PartColour2, npc.LookCodes[3], 4, -1);
	}
	ArenaNumber = record.ArenaNumber;
	ArenaRank = record.ArenaRank;
	ArenaFlag = record.ArenaFlag;
	Name = record.Name;
}

} // namespace orvel
