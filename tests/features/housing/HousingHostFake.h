// A housing host that records what the furniture windows send and show, and the item
// model of an own house that the furniture window tests share.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "data/TFItem.h"
#include "features/housing/HousingHost.h"
#include "items/ItemTestSupport.h"
#include "items/Kestu_ThingManage.h"
#include "items/UtensilTestSupport.h"

namespace orvel::test {

// An aggregate, filled by position in RecordingHousingHost::Send, so the order of the members
// matters.
struct Sent {
	std::uint8_t kind, sub;
	std::int32_t param;
	std::string body; // the request text the send builder reads at that moment
};

class RecordingHousingHost final : public HousingHost {
public:
	// Set by the fixture to pick the request text of the right window. It is called while Send
	// runs, because a window reuses its text field and a later look would find the next request
	// there.
	std::function<std::string(std::uint8_t sub)> bodyOf;
	std::vector<Sent> sent;
	std::vector<std::string> notices;
	// The actions of the latest question; a new one replaces both. They are not cleared after a
	// call, so a test can try cancel and then OK on the same question.
	std::function<void()> lastOk, lastCancel;
	std::vector<std::string> questions;
	std::int32_t gold = 100000;

	void Notice(std::string_view text, int) override { notices.emplace_back(text); }
	void Ask(std::string_view text, std::function<void()> ok, std::function<void()> cancel) override
	{
		questions.emplace_back(text);
		lastOk = std::move(ok);
		lastCancel = std::move(cancel);
	}
	std::vector<int> askMs; // the duration of each timed question
	void AskTimed(std::string_view text, int ms, std::function<void()> ok, std::function<void()> cancel) override
	{
		// Records the duration and passes the rest to Ask, so timed questions also appear in
		// questions. No clock runs: a question stays open until the test calls one of its actions.
		askMs.push_back(ms);
		Ask(text, std::move(ok), std::move(cancel));
	}
	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) override
	{
		sent.push_back({ kind, sub, param, bodyOf ? bodyOf(sub) : std::string() });
	}
	// Must stay equal to the owner number that OwnHouseWorld uses, or the house would no longer
	// count as the player's own.
	std::int32_t PlayerId() const override { return 77; }
	std::int32_t Gold() const override { return gold; }
	std::uint16_t MapNo() const override { return 63501; }
	std::uint8_t floor = 0;
	std::uint8_t HouseFloor() const override { return floor; }
	// Does nothing, so HouseFloor keeps returning what the test put into floor.
	void SetHouseFloor(std::uint8_t) override { }
	bool crafting = false;
	bool CraftingBusy() const override { return crafting; }
	double now = 0; // days
	double Now() const override { return now; }
	void HideSceneWindows() override { }
	std::int32_t PointerX() const override { return 0; }
	std::int32_t PointerY() const override { return 0; }
	void ShowDepotButton(bool) override { }
	bool ReadGameFile(std::string_view, std::string &) const override { return false; }
	std::string doorplate;
	std::vector<std::string> sounds;
	std::string DoorplateText() const override { return doorplate; }
	bool IsTextClean(std::string_view text) const override { return text.find("damn") == std::string_view::npos; }
	void PlaySound(std::string_view file) override { sounds.emplace_back(file); }
	HouseCraftFacts facts;
	int bankSlot = 0;
	HouseCraftFacts CraftFacts() const override { return facts; }
	int BankSlotOf(std::uint16_t) const override { return bankSlot; }
	int sceneMusic = 0;
	void PlaySceneMusic() override { ++sceneMusic; }
	std::string name = "Ann";
	std::string PlayerName() const override { return name; }
	std::vector<std::string> BannedWords() const override { return { "", "damn" }; }
};

inline std::string Hex(const std::string &s)
{
	static const char *digits = "0123456789abcdef";
	std::string out;
	// The bytes are read as unsigned: a negative char would give a negative index into the digits.
	// 0xd2 becomes "d2", first the high half, then the low one.
	for (const unsigned char c : s)
		out += { digits[c >> 4], digits[c & 15] };
	return out;
}

// An item table written to a folder of its own and read back.
class ItemTableFile {
public:
	explicit ItemTableFile(const std::vector<rItemRec> &items)
	{
		// The table goes through a real file, so the tests read items by the same path as the
		// game. Writing has to come before reading, with the folder switched in between.
		WriteTable<rItemRec>(dir_, TFItem::Spec, items);
		ScopedGameFolder scope(dir_.Path());
		items_.ReadFile();
	}
	// Points into this object, so it must not be used after the ItemTableFile is gone.
	const TFItem *Items() const { return &items_; }

private:
	TempDir dir_;
	TFItem items_;
};

// The own house of player 77 with the pieces given (utensil numbers 1, 2, ...), the bag,
// the item model and the housing windows' context over a recording host.
class OwnHouseWorld {
public:
	OwnHouseWorld(const std::vector<rItemRec> &items, std::initializer_list<std::uint16_t> pieces)
	    : table(items)
	{
		lists.Bind(table.Items(), &itemHost, &player);
		u.SetBag(&lists);
		HousingWindows() = { &host, &u, table.Items(), &lists, &things, nullptr, nullptr };
		Body body(62, 4);
		body.I32(77);
		std::uint16_t number = 0;
		for (const std::uint16_t item : pieces) {
			// Counted up before use, so the first piece is number 1. The position moves with the
			// number, 32, 34, 36, which keeps the pieces apart.
			++number;
			Bytes(body.U16(number), Piece(item, 30 + 2 * number, 40));
		}
		// The owner set here and the one written into the message are both 77, the id the
		// recording host gives for the player.
		u.OwnerId = 77;
		u.RevUtensilMessage(body.Reader());
	}
	// The shared context holds pointers to members of this object, so it is emptied before they
	// are destroyed.
	~OwnHouseWorld() { HousingWindows() = {}; }
	void Hold(int slot, std::uint16_t id, int count)
	{
		lists.Bag(slot).AddItem(table.Items(), &itemHost, 0, id, count, {});
		// The cells are worked out anew after every change, so that a search for room sees the
		// item just added.
		lists.RefreshCells();
	}

	// The order of these members matters: things and u take the table, the lists and the fakes in
	// their initialisers, so those have to be declared, and thus built, before them.
	ItemTableFile table;
	FakeHost itemHost;
	FakeHouse house;
	FakePlayer player;
	FakeRules rules;
	FakeBags bags;
	TPlayerItems lists;
	TThingManage things { table.Items(), lists, itemHost, player, bags, rules };
	TUtensilManage u { table.Items(), itemHost, house };
	RecordingHousingHost host;
};

} // namespace orvel::test
