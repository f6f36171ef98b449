// What the store, bag, delivery and trade windows need beyond the item windows' host
// (item windows): the local player's money, stall and delivery state, the other players
// and partners known by id or name, the map rules, the minigame, the trade lock and the
// windows of other subsystems (the trade windows, the stalls, the auction house, the
// friend and guild lists). The shell answers them from those subsystems' objects; each
// operation says what it answers while its object is absent.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace orvel {

class TThing;

struct StorePlayer {
	std::int32_t Id = 0;
	std::string Name;
	int Level = 0;
	std::int32_t Gold = 0;
	std::uint16_t MapNo = 0;
	bool OnlineTime = true; // false blocks the business menu's gated buttons
	bool NoStall = false;
	bool ItemStall = false, PetStall = false, UtensilStall = false;
	std::uint8_t Team = 0;
	bool Delivering = false; // a partner courier is on its way
	std::int32_t BattlePartnerId = 0;
	std::uint8_t PetOrderState = 0;
	bool InterServer = false;
	bool AnyStall() const { return ItemStall || PetStall || UtensilStall; }
};

// The other player a trade request is aimed at (the character manager's chosen target).
struct TradeTarget {
	std::int32_t Id = 0;
	bool Fishing = false, Collecting = false, Mining = false, Busy = false;
	bool AnyStall = false;
	std::uint8_t FightState = 0; // 4 spectating
	int Level = 0;
};

// The trade windows of subsystem 20, which the trade managers open, close and fill.
class TradeWindowPort {
public:
	virtual ~TradeWindowPort() = default;
	// The item trade window.
	virtual void OpenTrade(std::int32_t partnerId) = 0;
	virtual void CloseTrade() = 0; // resets the window and sends 25/3
	virtual bool TradeShown() const = 0;
	virtual void SetPartnerGold(std::string_view text) = 0;
	virtual void SetPartnerOfferArrived() = 0;
	// Cells 1..20 of the other party's 5 x 4 grid (0 free, else the covering anchor).
	virtual std::int32_t &PartnerCell(int cell) = 0;
	// The other party's offered item at anchor 0..20 (0 is shown by no icon).
	virtual TThing &PartnerItem(int anchor) = 0;
	// The partner trade window.
	virtual void OpenPartnerTrade(std::int32_t partnerId) = 0;
	virtual void ClosePartnerTrade() = 0; // resets the window and sends 25/12
	virtual bool PartnerTradeShown() const = 0;
	virtual void HidePartnerTrade() = 0;
	// The utensil trade window.
	virtual void CloseUtensilTrade() = 0; // sends 25/42
};

class StoreWindowHost {
public:
	virtual ~StoreWindowHost() = default;
	virtual StorePlayer Player() const = 0;
	virtual void SetDelivering(bool on) = 0;
	// The other player chosen by the last click; false when there is none.
	virtual bool ChosenTarget(TradeTarget &out) const = 0;
	virtual bool NoInteractionMap(std::uint16_t map) const = 0;
	virtual bool HouseMap(std::uint16_t map) const = 0;
	virtual std::uint8_t SceneFlags(std::uint16_t map) const = 0;
	virtual int MapKindOf(std::int32_t id) const = 0;
	// The running minigame's number, 0 none.
	virtual int Minigame() const = 0;
	virtual bool RiddleShown() const = 0;
	// The system window's trade switch (2 locks every trade).
	virtual int TradeOption() const = 0;
	// The pending pointer action (9 item, 10 partner, 19 utensil trade).
	virtual int CursorKind() const = 0;
	// Stores the action; with pointer the pointer picture turns to kind 2.
	virtual void SetCursorKind(int kind, bool pointer) = 0;
	// The pointer picture back to the normal cursor (kind 0).
	virtual void NormalCursor() = 0;
	// The item lock forbids the action (2 trade, 3 stall, 5 discard, 7 store); shows its text.
	virtual bool ItemActionLocked(int action) = 0;
	// The castle-city refusals show their own text.
	virtual bool CastleRefusesTrade() = 0;
	virtual bool CastleRefusesStall() = 0;
	// Windows of other subsystems by class: toggled, shown or asked whether shown.
	virtual void ToggleWindow(std::string_view className) = 0;
	virtual void ShowWindow(std::string_view className) = 0;
	virtual void HideWindow(std::string_view className) = 0;
	virtual bool WindowShown(std::string_view className) const = 0;
	// The pet stall step: the active pet's order set with choice 0 (pet-order state 1).
	virtual void ClearPetOrder() = 0;
	// The utensil stall window shows the item of this inventory slot.
	virtual void OfferUtensil(int slot) = 0;
	// Known players (the world player list and the map's characters).
	virtual bool PlayerNameById(std::int32_t id, std::string &name) const = 0;
	virtual bool PlayerIdByName(std::string_view name, std::int32_t &id) const = 0;
	// A player among the map's characters: its name and whether any of its stalls is open.
	virtual bool MapPlayer(std::int32_t id, std::string &name, bool &stallOpen) const = 0;
	// The local player's partners: by id, and the first hired one.
	virtual bool PartnerName(std::int32_t id, std::string &name) const = 0;
	virtual bool FirstPartner(std::int32_t &id, std::string &name) const = 0;
	// Draws the courier at a screen point: NPC npcId's figure in this motion (3 walking,
	// 11 standing); no figure for an NPC the table does not hold.
	virtual void DrawCourier(std::int32_t npcId, std::uint8_t motion, std::int32_t x, std::int32_t y) = 0;
	// Party, friend and guild member names for the receiver list.
	virtual std::vector<std::string> PartyNames() const = 0;
	virtual std::vector<std::string> FriendNames() const = 0;
	virtual std::vector<std::string> GuildNames() const = 0;
	virtual bool GuildMemberName(std::int32_t id, std::string &name) const = 0;
	// The chat window's line with a speaker id, display flags 0 and 255.
	virtual void ChatLine(std::string_view text, std::int32_t speaker, int channel) = 0;
	// The second notice window, with a sound file of the program folder.
	virtual void SecondNotice(std::string_view text, int ms, std::string_view sound) = 0;
	virtual void DialogueText(std::string_view text, int ms) = 0;
	virtual void LogLine(std::string_view text) = 0; // the main window's hidden log box
	// The event manager: the close buttons' resume flag, and holding NPC events.
	virtual void ResumeEvents() = 0;
	virtual void HoldEvents() = 0;
	// The house maid opened the window; its closing sends 76/250.
	virtual bool MaidService() const = 0;
	// The placed-furniture slots of the player's house: a free one exists.
	virtual bool FurnitureSlotFree() const = 0;
	// The item is among the player's items used this week.
	virtual bool UsedThisWeek(std::uint16_t itemId) const = 0;
	// The local player's work: fishing with a rod of a grade from a bag slot, and its end.
	virtual bool Fishing() const = 0;
	virtual void StartFishing(int grade, int bagSlot) = 0;
	virtual void CancelFishing() = 0; // sends 23/54
	virtual bool AutoPlayRunning() const = 0;
	virtual int RemoteSlot() const = 0;
	virtual void SetRemoteSlot(int bagSlot) = 0;
	virtual void StopAutoPlay() = 0;
	virtual TradeWindowPort *Trade() = 0;
};

} // namespace orvel
