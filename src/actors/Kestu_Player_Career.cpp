// The local player's job mirror and the battle side members' auto-play settings
// (characters subsystem): the mirror's refusals in their order, and the accessors the
// battle windows, the battle engine and the partner windows use.
#include <algorithm>

#include "actors/ActorWorld.h"
#include "actors/Kestu_Player.h"
#include "actors/WalkingHost.h"

namespace orvel {

namespace {

// The job suit of each second-career job 7..10.
constexpr std::uint16_t kJobSuits[] = { 21192, 21191, 21193, 21194 };

bool CareerIsJobSuit(std::uint16_t item) { return item >= 21191 && item <= 21194; }

} // namespace

void TPlayer::UseJobMirror()
{
	WalkingHost &host = WalkingHosts();
	if (FightState != 0) return host.ShowNotice("Can't use here", 1500);
	// The job the mirror asks for is the second career, whose flag the server keeps up to
	// date (attribute 39); no message sets a job flag of its own.
	if (SecondCareer != 1 || Job < 7 || Job > 10) return host.ShowNotice("#rhas no job/#r and can't use mirror", 1500);
	const bool suit = ActorsWorld().BagSlotOfItem(kJobSuits[Job - 7]) != 0;
	const bool free = host.FreeBagSlots() >= 1;
	if (!free && !suit) return host.ShowNotice("#RInventory/#R is full or #RJob Suit/#R is not in the inventory", 1500);
	if (!free) return host.ShowNotice("#RInventory/#R is full, can't switch job", 1500);
	if (!suit) return host.ShowNotice("Can't change job class. #RJob suit/#R is not in your #Rinventory/#R", 1500);
	const auto &body = LookSlot[2];
	if (body && CareerIsJobSuit(body->ItemId)) return host.ShowNotice("Can't convert Job suit to change job", 3000);
	host.ShowCareerForm(1);
}

TPlayer::AutoPlaySet TPlayer::GetAutoPlaySet(std::uint8_t Number, bool BySlot) const
{
	if (Number == 0) return OwnAutoPlaySet;
	// A slot is read as it stands, with or without a partner in it; a number needs its slot.
	const std::uint8_t slot = BySlot ? Number : PartnerSlotByNo(Number);
	if (slot < 1 || slot > 10) return {};
	return PartnerAutoPlaySets[slot];
}

void TPlayer::ResetAutoPlaySets()
{
	OwnAutoPlaySet = DefaultAutoPlaySet();
	PartnerAutoPlaySets[0] = {};
	for (std::size_t slot = 1; slot < PartnerAutoPlaySets.size(); ++slot)
		PartnerAutoPlaySets[slot] = DefaultAutoPlaySet();
}

std::int32_t TPlayer::MemberAutoValue(std::uint8_t Kind, std::uint8_t Slot) const
{
	if (Kind == 1) return AutoPlayValues[0];
	return Slot >= 1 && Slot <= 10 ? AutoPlayValues[Slot] : 0;
}

std::uint8_t TPlayer::SetAutoTarget(std::uint8_t Kind, std::uint8_t Target, std::uint8_t Slot)
{
	if (Kind == 1) return AutoTargets[0] = Target;
	if (Slot >= 1 && Slot <= 10) return AutoTargets[Slot] = Target;
	return static_cast<std::uint8_t>(Kind - 1);
}

void TPlayer::ClearAutoTargets() { AutoTargets.fill(0); }

bool TPlayer::IsAutoTargetTaken(std::uint8_t Kind, std::uint8_t Target, std::uint8_t Slot) const
{
	// A member's own target is never compared, nor a partner's empty one.
	auto partnerHolds = [&](std::uint8_t except) {
		for (std::uint8_t s = 1; s <= 10; ++s)
			if (s != except && AutoTargets[s] != 0 && AutoTargets[s] == Target) return true;
		return false;
	};
	if (Kind == 1) return partnerHolds(0);
	if (Slot < 1 || Slot > 10) return false;
	return AutoTargets[0] == Target || partnerHolds(Slot);
}

std::uint8_t TPlayer::FreeExtraPartnerIndex() const
{
	for (std::uint8_t i = 1; i <= 4; ++i)
		if (ExtraPartners[i] == 0) return i;
	return 0;
}

std::uint8_t TPlayer::IndexOfExtraPartner(std::uint8_t Slot) const
{
	for (std::uint8_t i = 1; i <= 4; ++i)
		if (ExtraPartners[i] == Slot) return i;
	return 0;
}

std::uint8_t TPlayer::ExtraPartnerSlotById(std::uint32_t Id) const
{
	if (Id == 0) return 0;
	for (std::uint8_t i = 1; i <= 4; ++i) {
		const std::uint8_t slot = ExtraPartners[i];
		if (slot >= 1 && slot <= 10 && PartnerSlot[slot] && PartnerSlot[slot]->Id == Id) return slot;
	}
	return 0;
}

void TPlayer::FillBattleSideBar(BattleSideBar &Bar) const
{
	// Byte 8 of the record (Options [2]) is the movement switch, byte 73 the mode.
	const bool on = AutoPlay.AutoPlayOn != 0;
	Bar.AddSideMember(1, 0);
	if (on && OwnAutoPlaySet.Options[2] != 0) Bar.TakeMoveMode(1, 0, OwnAutoPlaySet.MoveMode);
	for (std::uint8_t no = 1; no <= 10; ++no) {
		const std::uint8_t slot = PartnerSlotByNo(no);
		if (slot == 0) continue;
		const std::uint8_t kind = slot == ActivePartner ? 4 : 24;
		Bar.AddSideMember(kind, no);
		const AutoPlaySet &set = PartnerAutoPlaySets[slot];
		if (on && set.Options[2] != 0) Bar.TakeMoveMode(kind, no, set.MoveMode);
	}
}

} // namespace orvel
