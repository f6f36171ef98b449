// The inventory manager `TThingManage` (item model; global `ThingManage`): the slot tests
// and item searches every item window goes through, the request fields the send builder
// reads, the drop and destroy requests, the item-use entry and the server's item replies
// of kind 23.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "items/ItemHost.h"
#include "items/ItemUseState.h"
#include "items/Kestu_ThingLists.h"

namespace orvel {

namespace net {
class BodyReader;
}

class TGdThingManage;
class TEquipManage;

// "Forge eq failed", then the forging sound after a short pause of the main loop.
void ShowForgeFailed(ItemHost &host);

class TThingManage {
public:
	TThingManage(const TFItem *items, TPlayerItems &lists, ItemHost &host, ItemPlayerState &player,
	    ItemBagWindows &bags, ItemRules &rules);

	void SetItemTable(const TFItem *items) { items_ = items; }
	const TFItem *Items() const { return items_; }
	TPlayerItems &Lists() { return lists_; }
	ItemHost &Host() { return host_; }
	// The ground items, for the floor limit of a drop.
	void SetGround(const TGdThingManage *ground) { ground_ = ground; }
	// The worn items whose wear 23/140 reports.
	void SetEquip(TEquipManage *equip) { equip_ = equip; }

	// ---- Request fields.
	std::uint8_t SendSlot = 0;
	std::uint8_t SendCount = 0;
	std::uint8_t AutoDiscardFlag = 0;
	std::uint8_t MoveFrom = 0;
	std::uint8_t MoveCount = 0;
	std::uint8_t MoveTo = 0;
	std::uint8_t UseSlot = 0;
	std::uint8_t UseCount = 0;
	std::uint8_t UseTarget = 0;
	std::uint8_t UseMode = 0;
	std::uint8_t PendingSlot = 0;
	std::uint8_t PendingCount = 0;
	std::uint8_t ToolMode = 0;
	std::string ChoiceCode;
	static constexpr std::int32_t kNotListed = -1;
	std::array<std::int32_t, 14> MinigameLines {};
	std::uint8_t SwallowClick = 0;
	std::uint32_t AutoDiscardItemId = 0;
	bool VoucherConfirmed = false;
	std::uint8_t AskedSlot = 0;
	std::uint8_t AskedCount = 0;
	std::uint8_t AskedMode = 0;
	std::uint8_t AskedAuto = 0;
	std::uint8_t AnnouncePending = 0;
	std::uint8_t QuerySlot = 0;
	// The bag slot of the city item 90/50 sends (0 none).
	std::uint8_t SelectedSlot = 0;
	// The server's date-time from 23/140 (the clock of the item time limits).
	double ServerTime = 0;

	// ---- Slot tests and searches (slots 1..50 the bag; 51..125 the three bag windows).
	bool CanUseSlot(int Slot);
	// The rules the item operations test (the windows' drops ask the same).
	ItemRules &Rules() { return rules_; }
	// The slot's lock code, 0 when free for a caller whose own code is AllowedState; 255
	// outside 1..50. With ShowMsg the code's notice is shown.
	std::uint8_t CheckSlotLock(int Slot, bool ShowMsg, std::uint8_t AllowedState);
	// Where: 0 everything, 1 the bag, 2..4 one bag window.
	std::uint8_t FindItemSlot(std::uint16_t ItemId, bool NotFull, std::uint8_t Where);
	// The player's search: the first slot after After holding the item, bag slots 1..50
	// then the first bag window's cells as 51..75, 0 none. Only the two ids whose use the
	// bag may refuse must pass the slot tests.
	std::uint8_t FindItemSlotAfter(std::uint16_t ItemId, std::uint8_t After);
	std::uint8_t FindSlotBySubKind(std::uint8_t SubKind, bool NotFull);
	std::uint8_t FindFreeGridCell(std::uint16_t ItemId) const;
	std::uint8_t CountFreeSlots() const;
	std::uint8_t FindFreeListSlot(TThingList list);
	std::uint8_t FindListItem(TThingList list, std::uint16_t ItemId, bool NotFull);
	std::uint16_t SlotItemId(int Slot) const;

	// ---- Item use: Count pieces of Slot on the partner with that number (0 the player);
	// Mode 1 after the pet choice, 3 and 4 the automatic potions, which set Auto.
	void SetUseState(ItemUseState *use) { use_ = use; }
	void UseItem(int Slot, int Count, int PartnerNo, int Mode, bool Auto);
	void ConfirmUseRequest();
	void ConfirmStatPill();
	void CancelUseRequest();

	// ---- Questions' answers.
	void ConfirmDestroy();
	void ConfirmDiscard();
	void CancelConfirm() { }

	// ---- Drops, destruction and moves of bag items.
	void ThrowThing(int Slot, int Count, int AutoDiscard, std::uint16_t AutoItemId);
	void DiscardThing(int Slot, int Count);
	void DropOnSlot(std::uint8_t Source, std::uint8_t Count, std::uint8_t Target, bool TryNeighbours);

	// ---- Item replies (kind 23); offsets count from the kind byte.
	void RevObtainItem(net::BodyReader &body, bool FromEvent);
	// The battle's kept spoils, each shown once, first entry first up to the first empty
	// one; nothing while none are being kept.
	void ShowObtainedItems();
	void RevPutItemInSlot(net::BodyReader &body);
	void RevRemoveItemById(net::BodyReader &body);
	void RevTakeFromSlot(net::BodyReader &body);
	void RevItemsUsed(net::BodyReader &body);
	void RevItemTimes(net::BodyReader &body); // 23/140 by its third byte
	void RevDurability(net::BodyReader &body);
	void RevItemNotices(net::BodyReader &body);
	void RevForgeDemolished(net::BodyReader &body);
	void RevBagList(net::BodyReader &body);
	void RevBagReplace(net::BodyReader &body);
	void RevMoveItem(net::BodyReader &body);
	void RevSwapItems(net::BodyReader &body);
	void RevItemRemoved(net::BodyReader &body);
	void RevObtainItems(net::BodyReader &body);
	void RevReissueTomorrow(net::BodyReader &body);
	void RevDamage(net::BodyReader &body);
	void RevForgeLevel(net::BodyReader &body);
	void RevListLoad(TThingList list, net::BodyReader &body);
	void RevListAdd(TThingList list, net::BodyReader &body);
	void RevListClear(TThingList list, net::BodyReader &body);
	void RevChooseMinigame(net::BodyReader &body);
	void OnMinigameChosen(int LineIndex);

	// The player's mark flags, for the minigame choice.
	using MarkFlagTest = std::function<bool(std::uint16_t markNo)>;
	void SetMarkFlagTest(MarkFlagTest test) { markFlag_ = std::move(test); }
	// Shows the minigame choice (title, lines, chosen handler).
	using ChoiceBox
	    = std::function<void(std::string_view title, const std::string &lines, std::function<void(int)> chosen)>;
	void SetChoiceBox(ChoiceBox box) { choiceBox_ = std::move(box); }

	// The forging-failure text, then its sound after a short pause.
	void ForgeFailedNotice();

	// ---- Small notices and answers of the item use.
	// The pieces of an item the bag can still take: whole free slots and room on its stacks.
	std::uint16_t StackRoom(std::uint16_t ItemId) const;
	// 23/89: an announcement item was used (kept back while some minigames run).
	void RevAnnounceUsed(net::BodyReader &body);
	void ReportAnnounceItemUsed();
	// 23/179: the rename window's answer (1 open the window, 2 the new name is taken).
	void RevRenameReply(net::BodyReader &body);
	std::function<void(int selector)> RenameAnswer;

private:
	std::string Name(std::uint16_t itemId) const;
	bool DestroyAsked(int Slot, int Count, const std::string &text);
	void SendDestroy(std::uint8_t sub);
	void RefreshUtensilBuyWindow() { host_.RefreshUtensilBuyWindow(); }
	void ApplyBagRecords(net::BodyReader &body, bool keepHeld);
	void UseGeneralRules(int Slot, int Count, int PartnerNo, int Mode, bool Auto);
	bool UseEffectRefused(std::uint16_t effect, std::uint16_t id, bool partnerTarget, const UsePartner &p);
	void SendUse(int Slot, int Count, int Mode, bool Auto);
	void AskUse(const std::string &question, int Slot, int Count, int Mode, bool Auto, bool voucher);

	const TFItem *items_;
	TPlayerItems &lists_;
	ItemHost &host_;
	ItemPlayerState &player_;
	ItemBagWindows &bags_;
	ItemRules &rules_;
	const TGdThingManage *ground_ = nullptr;
	TEquipManage *equip_ = nullptr;
	ItemUseState *use_ = nullptr;
	MarkFlagTest markFlag_;
	ChoiceBox choiceBox_;
};

} // namespace orvel
