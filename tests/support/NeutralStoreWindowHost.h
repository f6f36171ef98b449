// A store window host that answers as an idle client does: nothing locked, no minigame,
// no player to trade with; its calls do nothing. Tests whose windows reach the host only
// in passing install it.
#pragma once

#include "items/windows/StoreWindowHost.h"
#include "items/windows/StoreWindows.h"

namespace orvel::test {

// Gives a store window a complete host that holds no state: commands drop their arguments, and
// queries return a value-initialized result. For the types used here, return {} means false, 0, an
// empty list or a null pointer. Since nothing is remembered, a setter never changes what the
// matching getter answers. A test that needs one real answer can derive from it and override that
// method alone.
class NeutralStoreWindowHost : public StoreWindowHost {
public:
	// A default StorePlayer, built anew on each call.
	StorePlayer Player() const override { return {}; }
	void SetDelivering(bool) override {}
	// False means no target, and the reference is left untouched, so a caller must not read it
	// after this answer.
	bool ChosenTarget(TradeTarget &) const override { return {}; }
	bool NoInteractionMap(std::uint16_t) const override { return {}; }
	bool HouseMap(std::uint16_t) const override { return {}; }
	std::uint8_t SceneFlags(std::uint16_t) const override { return {}; }
	int MapKindOf(std::int32_t) const override { return {}; }
	int Minigame() const override { return {}; }
	bool RiddleShown() const override { return {}; }
	int TradeOption() const override { return {}; }
	// Stays 0 even after SetCursorKind, which discards its arguments.
	int CursorKind() const override { return {}; }
	void SetCursorKind(int, bool) override {}
	void NormalCursor() override {}
	// Nothing is ever locked, so item actions are not held back by this check.
	bool ItemActionLocked(int) override { return {}; }
	bool CastleRefusesTrade() override { return {}; }
	bool CastleRefusesStall() override { return {}; }
	void ToggleWindow(std::string_view) override {}
	void ShowWindow(std::string_view) override {}
	void HideWindow(std::string_view) override {}
	bool WindowShown(std::string_view) const override { return {}; }
	void ClearPetOrder() override {}
	void OfferUtensil(int) override {}
	// This and the other name lookups report failure and leave their output parameters as the
	// caller set them.
	bool PlayerNameById(std::int32_t, std::string &) const override { return {}; }
	bool PlayerIdByName(std::string_view, std::int32_t &) const override { return {}; }
	bool MapPlayer(std::int32_t, std::string &, bool &) const override { return {}; }
	bool PartnerName(std::int32_t, std::string &) const override { return {}; }
	bool FirstPartner(std::int32_t &, std::string &) const override { return {}; }
	void DrawCourier(std::int32_t, std::uint8_t, std::int32_t, std::int32_t) override {}
	// The party, friend and guild lists are empty, so loops over them do nothing.
	std::vector<std::string> PartyNames() const override { return {}; }
	std::vector<std::string> FriendNames() const override { return {}; }
	std::vector<std::string> GuildNames() const override { return {}; }
	bool GuildMemberName(std::int32_t, std::string &) const override { return {}; }
	void ChatLine(std::string_view, std::int32_t, int) override {}
	void SecondNotice(std::string_view, int, std::string_view) override {}
	void DialogueText(std::string_view, int) override {}
	void LogLine(std::string_view) override {}
	void ResumeEvents() override {}
	void HoldEvents() override {}
	bool MaidService() const override { return {}; }
	bool FurnitureSlotFree() const override { return {}; }
	bool UsedThisWeek(std::uint16_t) const override { return {}; }
	bool Fishing() const override { return {}; }
	void StartFishing(int, int) override {}
	void CancelFishing() override {}
	bool AutoPlayRunning() const override { return {}; }
	// Answers 0 whatever SetRemoteSlot was given.
	int RemoteSlot() const override { return {}; }
	void SetRemoteSlot(int) override {}
	void StopAutoPlay() override {}
	// Here {} is a null pointer: there is no trade window port, and a caller has to check before
	// using it.
	TradeWindowPort *Trade() override { return {}; }
};

} // namespace orvel::test
