// The other players on the map as the world registry knows them: placing, removing and
// clearing their characters.
#include <cstdint>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_WorldPlayer.h"

namespace orvel {

namespace {

// Scans of the other-player table by slot, 1..1500 whatever the highest used slot says.
std::int32_t WorldSlotOfPlayer(std::uint32_t id)
{
	for (std::int32_t s = 1; s <= MaxOtherPlayers; ++s)
		if (const TPlayers *p = Players.At(s); p != nullptr && p->Id == id) return s;
	return 0;
}

std::int32_t WorldSlotForPlayer(std::uint32_t id)
{
	if (const std::int32_t s = WorldSlotOfPlayer(id); s != 0) return s;
	for (std::int32_t s = 1; s <= MaxOtherPlayers; ++s)
		if (Players.At(s) == nullptr) return s;
	return 0;
}

std::int32_t HighestPlayerSlot()
{
	for (std::int32_t s = MaxOtherPlayers; s >= 1; --s)
		if (Players.At(s) != nullptr) return s;
	return 0;
}

} // namespace

TPlayers *THumManage::PlaceWorldPlayer(std::int32_t Id)
{
	TWorldPlayer *record = WHumManage != nullptr ? WHumManage->FindById(Id) : nullptr;
	if (record == nullptr) return nullptr;
	const std::int32_t slot = WorldSlotForPlayer(static_cast<std::uint32_t>(Id));
	if (slot == 0) return nullptr;
	TPlayers &p = Players.Make(slot);
	if (slot > PlayerCount) PlayerCount = slot;
	p.Kind = KindOtherPlayer;
	p.Shown = 1;
	p.Loaded = 1;
	p.Id = static_cast<std::uint32_t>(Id);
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
	const std::int32_t slot = WorldSlotOfPlayer(static_cast<std::uint32_t>(Id));
	if (slot == 0) return;
	Players.Free(slot);
	PlayerCount = HighestPlayerSlot();
}

TPlayers *THumManage::WorldPlayerOnMap(std::int32_t Id) const
{
	const std::int32_t slot = WorldSlotOfPlayer(static_cast<std::uint32_t>(Id));
	return slot != 0 ? Players.At(slot) : nullptr;
}

void THumManage::ClearPlayers()
{
	Players.FreeAll();
	PlayerCount = 0;
}

} // namespace orvel
