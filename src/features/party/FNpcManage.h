// The follower partners (party): the full partner records of 15/8, the new partner of
// 15/1 with its default outfit, the stat refresh, and the short partner messages (leaving,
// riding, names, the partner shown, the extra battle partners, other players' partners).
#pragma once

#include <cstdint>
#include <string_view>

namespace orvel {

class TFollowNpc;

class TFNpcManage {
public:
	void RevInitFNpc(std::string_view Body); // 15/8
	void RevNewPartner(std::string_view Body); // 15/1
	void RevPartnerLeave(std::string_view Body); // 15/2
	void RevShownPartners(std::string_view Body); // 15/4
	void RevMount(std::string_view Body); // 15/5
	void RevDismount(std::string_view Body); // 15/6
	void RevPlayerPartners(std::string_view Body); // 15/7
	void RevPartnerName(std::string_view Body); // 15/9
	void RevWorldPetLook(std::string_view Body, bool second); // 15/32, 15/33
	void RevBringOutPartner(std::string_view Body); // 19/1
	void RevPartnerWithdraw(std::string_view Body); // 19/7
	void RevExtraPartnerOn(std::string_view Body); // 19/8
	void RevExtraPartnerOff(std::string_view Body); // 19/10

	// The local player's partner in a slot 0..10.
	static void RefreshPartnerStats(std::uint8_t Slot);
	static void InitPartnerState(std::uint8_t Slot);
	static void ResetPartnerToLevel1(std::uint8_t Slot);
	static void DressPartner(std::uint8_t Slot, std::uint32_t NpcId);
	void SetInCage(std::uint32_t NpcId);
	void ClearInCage(std::uint32_t NpcId);
};

extern TFNpcManage *FNpcManage;

// The partner's look bytes from the four look codes of an NPC's record.
void UnpackNpcLook(TFollowNpc &partner, std::uint16_t npc);
// A partner field block the inn and the records share: the look item of an id alone.
void PutLookItemId(TFollowNpc &partner, std::size_t place, std::uint16_t item);
void PutEquipItemId(TFollowNpc &partner, std::size_t place, std::uint16_t item);

} // namespace orvel
