// Shared pieces of the item window tests: an item table with the numbers the rules key
// on, a recording window host, and the item model with the status window over them.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "StoreTestRecords.h"
#include "actors/TEquip.h"
#include "items/EquipHost.h"
#include "items/Hobra_Equip.h"
#include "items/ItemTestSupport.h"
#include "items/Jarvo_item.h"
#include "items/Kestu_ThingManage.h"
#include "items/windows/Hobra_ThrowThingNumMenu.h"
#include "items/windows/ItemWindowHost.h"
#include "items/windows/Jarvo_EquipForm2.h"

namespace orvel::test {

enum WindowItem : std::uint16_t {
	RedHerb50 = 1101, // stackable potion (kind 9), 1 x 1
	WoodSword = 2101, // equipment (kind 3)
	Crate2x2 = 2102, // equipment, 2 x 2
	Plank2x1 = 2103, // equipment, 2 x 1
	Banner2x3 = 2104, // equipment, 2 x 3
	Lamp = 3101, // kind 0, no tool
	WorkTable = 3102, // furniture (class 30), kind 0
	Bag34078 = 34078,
	Bag34231 = 34231,
	Backpack34235 = 34235,
	Key34217 = 34217,
	Box30139 = 30139,
	Voucher34623 = 34623,
	Mall26 = 3201, // class 26
	Gift34015 = 34015,
	Rod = 3301, // a fishing rod (sub-kind 107 grade)
	NoBattle = 1102, // the no-battle bit
	Medal34165 = 34165,
	Battle34166 = 34166,
	Magnet34021 = 34021,
	MemoryDrive34440 = 34440,
	Scroll34519 = 34519, // a scroll (group 4, bit 1)
	Probe10001 = 10001, // the one-cell item the free-cell searches ask about
	CityItem180 = 3401, // a city item (sub-kind 180)
	CityCard34466 = 34466, // a city card (kind 2)
	Battleship36002 = 36002, // the portable houses (class 27)
	Home36003 = 36003,
	Tent = 3501, // another class-27 item
	Cart3601 = 3601, // a vehicle (class 39) that burns Coal
	Coal = 3602, // vehicle fuel (sub-kind 121)
	Peat = 3603, // vehicle fuel no vehicle of these tests burns
	StatReduce34089 = 34089, // the player's stat reduction
	StatRealloc34137 = 34137, // the partner's stat reallocation
	SealedBox = 3701, // a box holding a Red Herb (class 17)
	RenameCard = 3702, // sub-kind 179
	Amulet = 3703, // worn in a special slot (kind 17)
	TacticsBag25154 = 25154, // a tactics bag of five
	CartTicket30045 = 30045, // exchanged for the Cart
	EmptyTicket30046 = 30046, // a ticket naming no vehicle
	Travel34028 = 34028, // checks where and when it may be used
	ChoiceBox30562 = 30562, // two items to choose from
	ChoiceBox30577 = 30577, // five items to choose from
	ChoiceBox34473 = 34473, // attack or magic attack
	PowerPotion25106 = 25106,
	Gem34439 = 34439,
};

inline rItemRec WindowRecord(std::uint16_t id, const char *name, std::uint8_t kind, std::uint8_t across = 1,
    std::uint8_t down = 1, std::uint8_t cls = 1)
{
	rItemRec r = TestRecord(id, name, kind, across, down);
	r.Class = cls;
	return r;
}

class WindowItems : public ItemTableFixture {
public:
	WindowItems()
	{
		std::vector<rItemRec> records {
			WindowRecord(RedHerb50, "Red Herb", 9),
			WindowRecord(WoodSword, "Wood Sword", 3),
			WindowRecord(Crate2x2, "Crate", 3, 2, 2),
			WindowRecord(Plank2x1, "Plank", 3, 2, 1),
			WindowRecord(Banner2x3, "Banner", 3, 2, 3),
			WindowRecord(Lamp, "Lamp", 0),
			WindowRecord(WorkTable, "Table", 0, 1, 1, 30),
			WindowRecord(Bag34078, "Bag", 9),
			WindowRecord(Bag34231, "Big Bag", 9),
			WindowRecord(Backpack34235, "Backpack", 9),
			WindowRecord(Key34217, "Key", 9),
			WindowRecord(Box30139, "Box", 9),
			WindowRecord(Voucher34623, "Voucher", 9),
			WindowRecord(Mall26, "Mall Card", 9, 1, 1, 26),
			WindowRecord(Gift34015, "Gift", 9),
			WindowRecord(Rod, "Rod", 0),
			WindowRecord(NoBattle, "Map Scroll", 9),
			WindowRecord(Medal34165, "Victory Medal", 9),
			WindowRecord(Battle34166, "Battle Card", 9),
			WindowRecord(Magnet34021, "Magnet", 9),
			WindowRecord(MemoryDrive34440, "Memory Drive", 9),
			WindowRecord(Scroll34519, "Scroll", 9),
			WindowRecord(Probe10001, "Probe", 9),
			WindowRecord(CityItem180, "City Item", 9),
			WindowRecord(CityCard34466, "City Card", 9),
			WindowRecord(Battleship36002, "Battleship", 9, 1, 1, 27),
			WindowRecord(Home36003, "Portable Home Deluxe", 9, 1, 1, 27),
			WindowRecord(Tent, "Tent", 0, 1, 1, 27),
			WindowRecord(Cart3601, "Cart", 0, 1, 1, 39),
			WindowRecord(Coal, "Coal", 9),
			WindowRecord(Peat, "Peat", 9),
			WindowRecord(StatReduce34089, "Forget Pill", 9),
			WindowRecord(StatRealloc34137, "Shift Pill", 9),
			WindowRecord(SealedBox, "Sealed Box", 9, 1, 1, 17),
			WindowRecord(RenameCard, "Rename Card", 9),
			WindowRecord(Amulet, "Amulet", 17),
			WindowRecord(TacticsBag25154, "Tactics Bag", 17),
			WindowRecord(CartTicket30045, "Cart Ticket", 9),
			WindowRecord(EmptyTicket30046, "Old Ticket", 9),
			WindowRecord(Travel34028, "Travel Stone", 9),
			WindowRecord(ChoiceBox30562, "Power Box", 9),
			WindowRecord(ChoiceBox30577, "Gem Box", 9),
			WindowRecord(ChoiceBox34473, "Weapon Box", 9),
			WindowRecord(PowerPotion25106, "Power Potion", 9),
			WindowRecord(Gem34439, "Fifth Gem", 9),
		};
		for (rItemRec &r : records) {
			if (r.Id == Rod) r.SubKind = 107, r.Grade = 1;
			if (r.Id == NoBattle) r.Flags = 0x100;
			if (r.Id == CityItem180) r.SubKind = 180;
			if (r.Id == SealedBox) r.LinkedItem = RedHerb50;
			if (r.Id == RenameCard) r.SubKind = 179;
			if (r.Id == Coal || r.Id == Peat) r.SubKind = 121;
			if (r.Id == Cart3601) r.EffectValue = { 1, Coal };
			if (r.Id == CartTicket30045) r.LinkedItem = Cart3601;
		}
		for (const rItemRec &r : StoreRecords())
			records.push_back(r);
		Write(records);
	}
};

struct HandOff {
	ItemHandOff target;
	int slot, value;
	bool operator==(const HandOff &) const = default;
};

// Records what the windows show and send in the same lists as the item model's host.
class FakeWindowHost : public ItemWindowHost {
public:
	explicit FakeWindowHost(FakeHost &model)
	    : model_(model)
	{
	}
	void Notice(std::string_view text, int ms) override { model_.notices.push_back({ std::string(text), ms }); }
	void ShortNotice(std::string_view text, int ms) override { shortNotices.push_back({ std::string(text), ms }); }
	void Ask(std::string_view text, std::function<void()> onOk, std::function<void()> onCancel) override
	{
		model_.questions.emplace_back(text);
		model_.ok = std::move(onOk);
		model_.cancel = std::move(onCancel);
		askTimes.push_back(0);
	}
	void AskTimed(std::string_view text, int ms, std::function<void()> onOk, std::function<void()> onCancel) override
	{
		Ask(text, std::move(onOk), std::move(onCancel));
		askTimes.back() = ms;
	}
	void Confirm(std::string_view text, int ms, std::function<void()> onOk, std::function<void()> onCancel) override
	{
		AskTimed(text, ms, std::move(onOk), std::move(onCancel));
	}
	void AskInNotice(std::string_view text, std::function<void()> onOk, std::function<void()> onCancel) override
	{
		Ask(text, std::move(onOk), std::move(onCancel));
	}
	void AskInSecondBox(std::string_view text, std::function<void()> onOk, std::function<void()> onCancel) override
	{
		Ask(text, std::move(onOk), std::move(onCancel));
		secondBoxQuestions.emplace_back(text);
	}
	void AskInConfirmBox(std::string_view text, std::function<void()> onOk, std::function<void()> onCancel) override
	{
		Ask(text, std::move(onOk), std::move(onCancel));
		confirmBoxQuestions.emplace_back(text);
	}
	// Each question's display time, 0 for an untimed one.
	std::vector<int> askTimes;
	std::vector<std::string> secondBoxQuestions;
	std::vector<std::string> confirmBoxQuestions;
	void Choose(
	    std::string_view text, std::string_view lines, std::function<void(int)> chosen, std::function<void()>) override
	{
		model_.questions.push_back(std::string(text) + "|" + std::string(lines));
		this->chosen = std::move(chosen);
	}
	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) override
	{
		model_.sent.push_back({ kind, sub, param });
		// The use slot the body builder reads when the message goes.
		useSlotsAtSend.push_back(Jarvo_EquipForm2 != nullptr ? Jarvo_EquipForm2->UseSlot : 0);
	}
	std::vector<int> useSlotsAtSend;
	ItemWindowPlayer Player() const override { return player; }
	void SetFreePoints(int points) override { player.FreePoints = points; }
	bool Character(int partnerNo, ShownCharacter &out) const override
	{
		if (partnerNo != 0) {
			const auto it = partners.find(partnerNo);
			if (it == partners.end()) return false;
			out = it->second;
			return true;
		}
		out = shown;
		return true;
	}
	const TEquip *Worn(int partnerNo, int position) const override
	{
		return partnerNo == 0 && position >= 0 && position <= 6 ? &worn[static_cast<std::size_t>(position)] : nullptr;
	}
	const TEquip *EquipSlot(int partnerNo, int slot) const override
	{
		return partnerNo == 0 && slot >= 0 && slot <= 12 ? &equip[static_cast<std::size_t>(slot)] : nullptr;
	}
	bool DropOnElement(const TJarvo_GrBasic &, int, std::uint16_t) override { return false; }
	void ShowFurnitureSale(const FurnitureSaleFill &fill) override { sales.push_back(fill); }
	bool HandTo(ItemHandOff target, int slot, int value) override
	{
		if (target == ItemHandOff::StorageFull) return fullStorage == value;
		if (slot >= 0) handed.push_back({ target, slot, value });
		return takes;
	}
	int PointerX() const override { return pointerX; }
	int PointerY() const override { return pointerY; }
	bool CtrlDrag() const override { return ctrl; }
	std::uint8_t PictureMemoryMode() const override { return memoryMode; }
	std::uint8_t memoryMode = 0;
	int StoreStack(int mode, int, int) const override
	{
		const auto it = stores.find(mode);
		return it == stores.end() ? 0 : it->second;
	}
	int StallWholeStack(int record) const override
	{
		const auto it = wholeStacks.find(record);
		return it == wholeStacks.end() ? 0 : it->second;
	}
	void QuantityChosen(int mode, int slot, int holder, int amount) override
	{
		quantities.push_back({ mode, slot, holder, amount });
	}
	bool MedalMapException(std::int32_t playerId) const override { return playerId == 54 || playerId == 55; }
	BattleItemView BattleItems() const override { return battleItems; }
	void EndBattleItemTurn() override { ++battleItemTurnsEnded; }
	BattleItemView battleItems;
	int battleItemTurnsEnded = 0;
	void ShowFigureHead(int, std::int32_t, std::int32_t, std::int32_t, bool) override { }
	// The status bar's routines the status window draws with: what, and where.
	void DrawLevelAt(int level, std::int32_t x, std::int32_t y) override { drawn.push_back({ "level", level, x, y }); }
	void DrawRankIcon(int rank, std::int32_t value, std::int32_t x, std::int32_t y) override
	{
		drawn.push_back({ "rank " + std::to_string(value), rank, x, y });
	}
	void DrawGauge(int value, std::int32_t x, std::int32_t y) override { drawn.push_back({ "gauge", value, x, y }); }
	bool DrawFigures(int partnerNo, std::int32_t x, std::int32_t y) override
	{
		drawn.push_back({ "figures", partnerNo, x, y });
		return figureUnderPointer;
	}
	bool figureUnderPointer = false;
	struct Drawn {
		std::string what;
		int value;
		std::int32_t x, y;
		bool operator==(const Drawn &) const = default;
	};
	std::vector<Drawn> drawn;

	ItemWindowPlayer player;
	ShownCharacter shown;
	std::map<int, ShownCharacter> partners;
	std::array<TEquip, 7> worn;
	std::array<TEquip, 13> equip;
	std::vector<HandOff> handed;
	std::vector<FurnitureSaleFill> sales;
	std::vector<ShownText> shortNotices;
	std::function<void(int)> chosen;
	std::map<int, int> stores;
	std::map<int, int> wholeStacks; // stall entries of kind 2 and their counts
	std::vector<std::array<int, 4>> quantities;
	bool takes = false;
	int fullStorage = 0; // the holder kind whose window reports no room
	bool ctrl = false;
	int pointerX = 0, pointerY = 0;

private:
	FakeHost &model_;
};

// The equip requests' host: a player without partners, out of battle.
class PlainEquipHost : public EquipHost {
public:
	TEquip *Worn(int, int) override { return nullptr; }
	TEquip *Robot(int, int) override { return robotPart; }
	void SetLookItem(int, const TEquip &, bool) override { }
	void SetEquipItem(int, const TEquip &, int, bool) override { }
	void SwapRobotSlots(int, int, int) override { }
	void RefreshLook(int, const TEquip &, bool, LeftFor) override { }
	void MirrorToFighter(int, bool, int) override { }
	void MarkFighterBroken(int, bool, int, std::uint16_t) override { }
	void ReportChange(int, std::uint16_t, bool) override { }
	void ReportPartnerAccessory(int, std::uint16_t, std::uint8_t) override { }
	void ShowStatusCharacter() override { }
	void RobotBodyIconShown() override { }
	void ClearAutoTakeOffFlags() override { }
	void RecopyMount(int) override { }
	std::uint8_t PlayerFlightLook() const override { return 0; }
	void RestartSkyMapMusic() override { }
	void SaveAttributes(int) override { }
	int BattleState() const override { return 0; }
	int ShownPartnerNo() const override { return 0; }
	int ActingPartnerNo() const override { return 0; }
	int PartnerSlotByNo(int) const override { return 0; }
	EquipPartner EquipPartnerAt(int) const override { return {}; }
	bool PreviewIsPet() const override { return false; }
	bool Collecting() const override { return false; }
	std::uint8_t PlayerLevel() const override { return 30; }
	std::uint8_t PlayerBodyType() const override { return 1; }
	std::uint8_t PlayerElement() const override { return 1; }
	bool BattleFieldExists() const override { return false; }
	EquipFighter ActingFighter() const override { return {}; }
	void UseFighterTurn() override { }
	void HideEquipWindow() override { }
	bool CanEquip(int, std::uint16_t, bool) const override { return true; }
	std::uint16_t TacticsBagContent(int, int) const override { return 0; }
	// What reached the player's drop and discard rules: kind (1 drop worn, 2 discard worn,
	// 3 drop robot, 4 discard robot), place, partner number, extra-slot number.
	void DropWornItem(int p, int no) override { rids.push_back({ 1, p, no, 0 }); }
	void DiscardWornItem(int p, int no) override { rids.push_back({ 2, p, no, 0 }); }
	void DropRobotItem(int s, int no, int sub) override { rids.push_back({ 3, s, no, sub }); }
	void DiscardRobotItem(int s, int no, int sub) override { rids.push_back({ 4, s, no, sub }); }
	std::vector<std::array<int, 4>> rids;
	TEquip *robotPart = nullptr; // what every robot and special slot holds
};

// The item model, the drag item, the status window and the quantity prompt over the fakes.
struct WindowWorld {
	WindowItems items;
	FakeHost host;
	FakePlayer player;
	FakeRules rules;
	NoBagWindows bags;
	TPlayerItems lists;
	TThingManage things { items.Table(), lists, host, player, bags, rules };
	PlainEquipHost equipHost;
	TEquipManage equip { items.Table(), lists, host, player, equipHost };
	TJarvo_DragItem drag;
	FakeWindowHost windows { host };
	std::unique_ptr<TJarvo_EquipForm2> form;
	std::unique_ptr<THobra_ThrowThingNumMenu> prompt;

	WindowWorld()
	{
		lists.Bind(items.Table(), &host, &player);
		SetItemWindowContext({ &windows, items.Table(), &things, &equip, &lists, &drag });
		form = std::make_unique<TJarvo_EquipForm2>();
		Jarvo_EquipForm2 = form.get();
		prompt = std::make_unique<THobra_ThrowThingNumMenu>();
		Hobra_ThrowThingNumMenu = prompt.get();
	}
	~WindowWorld() { SetItemWindowContext({}); }

	void Hold(int slot, std::uint16_t id, int count)
	{
		lists.Bag(slot).AddItem(items.Table(), &host, 0, id, count, {});
		lists.RefreshCells();
		form->RefreshCells();
	}
	THobra_EquipImage &Cell(int i) { return *form->Cells[static_cast<std::size_t>(i)]; }
	// A drag of cell `from`, picked up at (grabX, grabY) inside it, released on target.
	void Drag(THobra_EquipImage &from, TJarvo_GrBasic *target, std::int32_t grabX = 4, std::int32_t grabY = 4)
	{
		from.GrabX = grabX;
		from.GrabY = grabY;
		drag.Source = &from;
		drag.ItemId = from.ItemId;
		drag.Visible = true;
		if (drag.OnDrop) drag.OnDrop(drag, target);
	}
};

} // namespace orvel::test
