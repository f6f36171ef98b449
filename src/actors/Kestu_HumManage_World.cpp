// The other players on the map as the world registry knows them: placing, removing and
// clearing their characters.
#include <cstdint>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_WorldPlayer.h"

namespace orvel {

TPlayers *THumManage::PlaceWorldPlayer(std::int32_t Id)
{
	TWorldPlayer *record = WHumManage != nullptr ? WHumManage->FindById(Id) : nullptr;
	if (record == nullptr) return nullptr;
	// A player already on the map gets its own slot back, so placing it again refreshes that
	// character instead of adding a second.
	const std::int32_t slot = FindSlotForId(static_cast<std::uint32_t>(Id));
	if (slot == 0) return nullptr;
	TPlayers &p = Players.Make(slot, static_cast<std::uint32_t>(Id));
	// IndexOfId and UpdateAll stop at PlayerCount, so it must reach the new slot: with a count of
	// 5, slot 7 raises it to 7, while slot 3 leaves it alone.
	if (slot > PlayerCount) PlayerCount = slot;
	p.Kind = KindOtherPlayer;
	p.Shown = 1;
	p.Loaded = 1;
	p.Name = record->Name;
	p.Job = record->Job;
	p.SecondCareer = record->SecondCareer;
	p.PictureKind = record->PictureKind;
	p.HairNo = record->HairNo;
	p.FigureNo = record->FigureNo;
	p.LabelText = record->LabelText;
	p.ServerNumber = record->ServerNumber;
	return &p;
}

void THumManage::RemovePlayer(std::int32_t Id)
{
	const std::int32_t slot = Players.SlotOfId(static_cast<std::uint32_t>(Id));
	if (slot == 0) return;
	Players.Free(slot);
	// Freeing the top slot can uncover a gap: if 9 goes and 6 is the next held, the count drops to
	// 6.
	PlayerCount = Players.Highest();
}

TPlayers *THumManage::WorldPlayerOnMap(std::int32_t Id) const
{
	// Unlike IndexOfId, this finds a player in a slot above PlayerCount too.
	const std::int32_t slot = Players.SlotOfId(static_cast<std::uint32_t>(Id));
	return slot != 0 ? Players.At(slot) : nullptr;
}

void THumManage::ClearPlayers()
{
	Players.FreeAll();
	PlayerCount = 0;
}

} // namespace orvel
