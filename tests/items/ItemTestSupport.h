// Shared pieces of the item model tests: a small item table with the ids the rules key
// on, a body builder for received messages, and recording fakes of the host, the player
// and the rules.
#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/ByteWriter.h"
#include "data/TFItem.h"
#include "items/ItemHost.h"
#include "net/BodyReader.h"
#include "support/FixtureTables.h"
#include "support/TempDir.h"

namespace orvel::test {

// Item numbers of the small table.
enum TestItem : std::uint16_t {
	BlueHerb = 1001, // stackable, 1 x 1, icon 2001
	RedHerb = 1002, // stackable, icon missing from the pictures
	Sword = 2001, // equipment (kind 3), 1 x 1
	BigShield = 2002, // equipment, 2 x 2
	LongSpear = 2003, // equipment, 1 x 2
	WidePlank = 2004, // equipment, 2 x 1
	OddCrate = 2005, // width 2, height 0
	TimedHat = 2006, // equipment (kind 1) with a 72-hour allowance
	Crossbow = 2007, // equipment (kind 3) of 7 shots: a shot wears 250 / 7 points
	Cape = 2008, // a back item (kind 6)
	Wings25041 = 25041, // the wings (kind 6)
	Chair = 3001, // furniture (class 29), may be destroyed
	Stool = 3002, // furniture without the destroy flag
	Relic = 3003, // may not be discarded
	Heirloom = 3004, // may be destroyed only after a question
	Purse34232 = 34232, // the container
	GoldBag30328 = 30328,
	HpBottle34284 = 34284, // the HP magic bottle
	HpSupply = 4002, // a supply bottle of the HP kind (sub-kind 154, effect 25)
	HardDrive34440 = 34440,
	MemoryChip34237 = 34237,
	PuppetBox34453 = 34453,
	Puppet25074 = 25074,
	Scroll135 = 4001, // sub-kind 135 (uses)
	RobotBody = 5001, // kind 18, robot part byte 1
	RobotArm = 5002, // kind 13, part byte 0
	RobotLeg = 5003, // kind 16, part byte 0
	TacticsBag = 25154, // an extra item (kind 17) holding five
	Changeover = 25175, // an extra item of the changeover family, variant 1
	Changeover2 = 25178, // the same family, variant 2
};

// Fills only what the item table needs by default: class 1, a 1 x 1 footprint unless given, and
// one picture number. Other fields stay as rItemRec leaves them, so anything special is set
// afterwards by the caller.
inline rItemRec TestRecord(
    std::uint16_t id, const char *name, std::uint8_t kind, std::uint8_t across = 1, std::uint8_t down = 1)
{
	rItemRec r;
	r.Id = id;
	r.Name = name;
	r.Kind = kind;
	r.Class = 1;
	r.BagCellsAcross = across;
	r.BagCellsDown = down;
	// The picture number follows from the id, which ties the table to FakeHost::pictures: BlueHerb
	// 1001 gives 2001, which is listed there as index 11, while RedHerb 1002 gives 2002, which is
	// not listed. Changing the offset or an id breaks that pairing.
	r.BodyPic[0] = static_cast<std::uint16_t>(id + 1000);
	return r;
}

// An item table of the given records, read from a temporary game folder.
class ItemTableFixture {
public:
	const TFItem *Table() const { return &table_; }

protected:
	// Derived fixtures call this from their constructor; until then Table() points at a table that
	// has read nothing.
	void Write(const std::vector<rItemRec> &records)
	{
		WriteTable<rItemRec>(dir_, TFItem::Spec, records);
		// The file must be on disk before the read, and the scope object must stay alive through
		// ReadFile, because it directs the read to the temporary folder.
		ScopedGameFolder scope(dir_.Path());
		table_.ReadFile();
	}

private:
	// Declared before table_, so the folder is created first and outlives the table on
	// destruction.
	TempDir dir_;
	TFItem table_;
};

// The table, read from a temporary game folder.
class TestItems : public ItemTableFixture {
public:
	TestItems()
	{
		std::vector<rItemRec> records {
			TestRecord(BlueHerb, "Blue Herb", 0),
			TestRecord(RedHerb, "Red Herb", 0),
			TestRecord(Sword, "Sword", 3),
			TestRecord(BigShield, "Big Shield", 4, 2, 2),
			TestRecord(LongSpear, "Long Spear", 3, 1, 2),
			TestRecord(WidePlank, "Wide Plank", 3, 2, 1),
			TestRecord(OddCrate, "Odd Crate", 3, 2, 0),
			TestRecord(TimedHat, "Hat", 1),
			TestRecord(Crossbow, "Crossbow", 3),
			TestRecord(Cape, "Cape", 6),
			TestRecord(Wings25041, "Wings", 6),
			TestRecord(Chair, "Chair", 0),
			TestRecord(Stool, "Stool", 0),
			TestRecord(Relic, "Relic", 3),
			TestRecord(Heirloom, "Heirloom", 3),
			TestRecord(Purse34232, "Purse", 0),
			TestRecord(GoldBag30328, "Gold Bag", 0),
			TestRecord(HpBottle34284, "HP Bottle", 0),
			TestRecord(HpSupply, "HP Supply", 0),
			TestRecord(HardDrive34440, "Memory Drive", 0),
			TestRecord(MemoryChip34237, "Memory Chip", 0),
			TestRecord(PuppetBox34453, "Puppet Box", 0),
			TestRecord(Puppet25074, "Puppet", 0),
			TestRecord(Scroll135, "Scroll", 0),
			TestRecord(RobotBody, "Robot Body", 18),
			TestRecord(RobotArm, "Robot Arm", 13),
			TestRecord(RobotLeg, "Robot Leg", 16),
			TestRecord(TacticsBag, "Bag", 17),
			TestRecord(Changeover, "Gear", 17),
			TestRecord(Changeover2, "Cog", 17),
		};
		// Second pass for fields TestRecord has no parameter for. Each test is by id, so the order
		// of the records above does not matter.
		for (rItemRec &r : records) {
			if (r.Id == Chair || r.Id == Stool) r.Class = 29;
			// Chair and Heirloom carry the same flag value; among the fields set here, the
			// furniture class and the kind tell them apart. Stool shares Chair's class but not the
			// flag, so a test can vary one condition at a time.
			if (r.Id == Chair || r.Id == Heirloom) r.Flags = 1;
			if (r.Id == Relic) r.Flags = 0x80;
			if (r.Id == Scroll135) r.SubKind = 135;
			if (r.Id == HpSupply) {
				r.SubKind = 154;
				r.EffectKind[0] = 25;
			}
			if (r.Id == RobotBody) r.RobotPart = 1;
			if (r.Id == TimedHat) r.TimeLimit = 72;
			if (r.Id == Crossbow) r.UseCount = 7;
		}
		Write(records);
	}
};

// A received body: the kind, the sub-code, then the fields.
class Body {
public:
	Body(std::uint8_t kind, std::uint8_t sub)
	    : kind_(kind)
	{
		// The sub-code goes in as the first byte, ahead of the fields; the kind is not written to
		// the bytes but handed to the reader separately.
		w_.U8(sub);
	}
	Body &U8(int v)
	{
		// Takes an int so tests can pass enum values and plain numbers without casts; the value is
		// cut to its low byte, so 300 is written as 44.
		w_.U8(static_cast<std::uint8_t>(v));
		return *this;
	}
	Body &U16(int v)
	{
		w_.U16(static_cast<std::uint16_t>(v));
		return *this;
	}
	Body &I32(std::int32_t v)
	{
		w_.I32(v);
		return *this;
	}
	Body &F64(double v)
	{
		w_.F64(v);
		return *this;
	}
	Body &Zeros(int n)
	{
		// A count of zero or less writes nothing.
		for (int i = 0; i < n; ++i)
			w_.U8(0);
		return *this;
	}
	// The reader a handler gets; the bytes live in this builder.
	net::BodyReader &Reader()
	{
		// The bytes move into a member because the reader works on them after this call returns.
		// Keep the builder alive while the reader is in use, and call this once per body: a second
		// call destroys the reader handed out by the first.
		rest_ = w_.Take();
		reader_ = std::make_unique<net::BodyReader>(kind_, rest_, 2);
		return *reader_;
	}

private:
	std::uint8_t kind_;
	base::ByteWriter w_;
	std::string rest_;
	std::unique_ptr<net::BodyReader> reader_;
};

// Stored as ints, so a test can compare with plain numbers; the defaulted equality compares all
// three fields.
struct SentMessage {
	int kind, sub, param;
	bool operator==(const SentMessage &) const = default;
};

// The number is a display time for notices and dialogue, but FakeHost::ChatLine stores the channel
// in it.
struct ShownText {
	std::string text;
	int ms;
	bool operator==(const ShownText &) const = default;
};

// Stands in for the host by recording calls in public lists and answering queries from public maps
// and fields. Nothing is shown, sent or timed by itself: the test answers questions through ok and
// cancel, and moves time with Advance.
class FakeHost : public ItemHost {
public:
	int PicIndexOf(const std::string &name) const override
	{
		const auto it = pictures.find(name);
		// An unknown name gives -1, not 0, so a missing picture differs from a valid index.
		return it == pictures.end() ? -1 : it->second;
	}
	// The text is copied, since the view may refer to a string that is gone by the time the test
	// looks.
	void Notice(std::string_view text, int ms) override { notices.push_back({ std::string(text), ms }); }
	void MidNotice(std::string_view text, int ms) override { midNotices.push_back({ std::string(text), ms }); }
	void ModalNotice(std::string_view text, int ms) override { modalNotices.push_back({ std::string(text), ms }); }
	void ChatLine(std::string_view text, int channel) override { chat.push_back({ std::string(text), channel }); }
	void SystemLine(std::string_view text) override { systemLines.emplace_back(text); }
	void PlaySound(std::string_view file) override { sounds.emplace_back(file); }
	void Ask(std::string_view text, std::function<void()> onOk, std::function<void()> onCancel) override
	{
		// Every question text is kept, but only the latest pair of callbacks: a second question
		// replaces the first one's answers. Calling ok or cancel does not clear it, so a test can
		// run the same answer twice.
		questions.emplace_back(text);
		ok = std::move(onOk);
		cancel = std::move(onCancel);
	}
	void DialogueText(std::string_view text, int ms) override { dialogue.push_back({ std::string(text), ms }); }
	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) override
	{
		// Recorded before the hook runs, so onSend finds the current message at sent.back().
		sent.push_back({ kind, sub, param });
		if (onSend) onSend();
	}
	// Reads the request fields as the send builder would.
	std::function<void()> onSend;
	void FlyEventItem(std::uint16_t itemId) override { eventFlights.push_back(itemId); }
	void CountWonItem() override { ++wonItems; }
	std::uint16_t ExtraStoreItem(int entry) const override
	{
		const auto it = extraStore.find(entry);
		// Entries that were never set read as 0; ReplaceExtraStoreItem creates the entry if it is
		// absent.
		return it == extraStore.end() ? 0 : it->second;
	}
	void ReplaceExtraStoreItem(int entry, std::uint16_t newId) override { extraStore[entry] = newId; }
	std::map<int, std::uint16_t> extraStore;
	std::string InnRecordName(int record) const override { return "Inn" + std::to_string(record); }
	std::uint16_t InnWornItem(int record, int entry) const override
	{
		const auto it = innWorn.find({ record, entry });
		return it == innWorn.end() ? 0 : it->second;
	}
	void ReplaceInnWornItem(int record, int entry, std::uint16_t newId) override { innWorn[{ record, entry }] = newId; }
	std::map<std::pair<int, int>, std::uint16_t> innWorn;
	void RefreshUtensilBuyWindow() override { ++buyWindowRefreshes; }
	int buyWindowRefreshes = 0;
	void DropExpressEntries(int slot) override { expressDropped.push_back(slot); }
	std::vector<int> expressDropped;
	void RebuildItemPopUp() override { ++popUpRebuilds; }
	int popUpRebuilds = 0;
	std::vector<std::uint16_t> eventFlights;
	int wonItems = 0;
	// Keeps the remaining wait, not a due time. Even a wait of 0 does not run here, only in the
	// next Advance.
	void After(int ms, std::function<void()> action) override { timers.emplace_back(ms, std::move(action)); }
	// Time is in days, with 86400000 ms to a day: the start value reads 1000.0, and after
	// Advance(43200000) it reads 1000.5.
	double Now() const override { return nowMs / 86400000.0; }
	bool InGame() const override { return inGame; }

	// Runs the timers due after ms more milliseconds.
	void Advance(int ms)
	{
		// The clock moves first, so every action run below sees the time at the end of the step,
		// not its own due time.
		nowMs += ms;
		// Due timers are moved out before any runs, because an action may call After and grow the
		// list being walked. A timer added that way waits for a later Advance. With waits of 100
		// and 300, Advance(200) runs the first and leaves the second at 100. Due actions run in
		// the order they were added, not by wait.
		std::vector<std::pair<int, std::function<void()>>> due;
		for (auto it = timers.begin(); it != timers.end();) {
			it->first -= ms;
			if (it->first <= 0) {
				due.push_back(std::move(*it));
				it = timers.erase(it);
			} else {
				++it;
			}
		}
		for (auto &timer : due)
			timer.second();
	}

	std::map<std::string, int> pictures { { "1000", 7 }, { "2001", 11 }, { "3001", 12 }, { "3002", 13 },
		{ "GdMoney1", 21 }, { "GdMoney2", 22 }, { "GdMoney3", 23 }, { "GdMoney4", 24 }, { "GdMoney5", 25 } };
	std::vector<ShownText> notices, midNotices, modalNotices, chat, dialogue;
	std::vector<std::string> sounds, questions, systemLines;
	std::vector<SentMessage> sent;
	std::function<void()> ok, cancel;
	std::vector<std::pair<int, std::function<void()>>> timers;
	double nowMs = 1000.0 * 86400000.0;
	bool inGame = true;
};

class FakePlayer : public ItemPlayerState {
public:
	bool InBattle() const override { return inBattle; }
	// Item 0 never matches, so the default of 0 means nothing was used this week. HasPartnerNumber
	// treats 0 the same way.
	bool IsUsedThisWeek(std::uint16_t itemId) const override { return itemId != 0 && itemId == usedThisWeek; }
	std::string Name() const override { return "Ann"; }
	std::string PartnerName(int slot) const override { return "Pal" + std::to_string(slot); }
	bool HasPartnerNumber(std::uint16_t no) const override { return no != 0 && no == partnerNo; }
	int BodyType() const override { return 1; }
	std::uint8_t Level() const override { return level; }
	std::int32_t MapX() const override { return x; }
	std::int32_t MapY() const override { return y; }
	int MapKind() const override { return mapKind; }
	int MinigameNumber() const override { return minigame; }

	bool inBattle = false;
	std::uint16_t usedThisWeek = 0;
	std::uint16_t partnerNo = 0;
	std::uint8_t level = 20;
	std::int32_t x = 500, y = 500;
	int mapKind = 1;
	int minigame = 0;
};

class FakeRules : public ItemRules {
public:
	bool IsHouseMap() const override { return house; }
	int HouseArea() const override { return area; }
	// One flag answers for every action; locksAsked shows which actions were asked about, whether
	// locked or not.
	bool IsItemActionLocked(int action) override
	{
		locksAsked.push_back(action);
		return actionLocked;
	}
	bool InHotSpringWater() const override { return hotSpring; }
	std::uint16_t OpenTentItem() const override { return tent; }
	bool HasOnlineTime() const override { return onlineTime; }
	std::int64_t ContainerPoints(std::uint16_t containerId) const override
	{
		const auto it = containerPoints.find(containerId);
		return it == containerPoints.end() ? 0 : it->second;
	}
	void FillContainer(std::uint16_t containerId, std::uint8_t sourceSlot) override
	{
		// Only records the request. containerPoints stays as it was, so a test that expects new
		// points sets them itself.
		filled.emplace_back(containerId, sourceSlot);
	}
	void SetPurseText(std::string text) override { purseText = std::move(text); }

	std::map<std::uint16_t, std::int64_t> containerPoints;
	std::vector<std::pair<std::uint16_t, std::uint8_t>> filled;
	std::string purseText;
	bool house = false;
	int area = 0;
	bool actionLocked = false;
	bool hotSpring = false;
	std::uint16_t tent = 0;
	bool onlineTime = true;
	std::vector<int> locksAsked;
};

} // namespace orvel::test

#include "items/Kestu_BankThing.h"
#include "items/Kestu_GdThing.h"
#include "items/Kestu_ThingManage.h"

namespace orvel::test {

// Three bags numbered from 1, with cells also counted from 1; each inner array has 26 entries so
// that cell numbers up to 25 index it directly.
class FakeBags : public ItemBagWindows {
public:
	struct Cell {
		std::uint16_t item = 0;
		int count = 0;
		bool usable = true;
	};
	// Tells how many cells a bag has, 0 for an unknown bag; the overload with a cell gives the
	// number of items in that cell. Lowering cells changes only this answer, as TakeItem and At
	// keep their fixed limit of 25.
	int CellCount(int bag) const override { return bag >= 1 && bag <= 3 ? cells[bag - 1] : 0; }
	std::uint16_t CellItem(int bag, int cell) const override { return At(bag, cell).item; }
	int CellCount(int bag, int cell) const override { return At(bag, cell).count; }
	bool CanUseSlot(int bag, int cell) const override { return At(bag, cell).usable; }
	int TakeItem(int bag, std::uint16_t itemId, int n) override
	{
		int taken = 0;
		// Collects from the lowest cell upwards and may take less than asked. With 3 and 2 of an
		// item in two cells, asking for 4 takes 3 and 1, and asking for 6 returns 5. The usable
		// mark plays no part.
		for (int cell = 1; cell <= 25 && taken < n; ++cell) {
			Cell &c = Set(bag, cell);
			if (c.item != itemId || c.count == 0) continue;
			const int take = std::min(c.count, n - taken);
			// An emptied cell keeps its item id with a count of 0, which is why the search skips
			// zero counts.
			c.count -= take;
			taken += take;
		}
		return taken;
	}
	// Gives direct access for filling a cell. There is no range check, so the caller keeps bag
	// within 1 to 3 and cell within 0 to 25.
	Cell &Set(int bag, int cell) { return content[static_cast<std::size_t>(bag - 1)][static_cast<std::size_t>(cell)]; }

	std::array<int, 3> cells { 25, 25, 25 };

private:
	Cell At(int bag, int cell) const
	{
		// Out-of-range cells read as a default Cell: item 0, count 0, usable true.
		if (bag < 1 || bag > 3 || cell < 0 || cell > 25) return {};
		return content[static_cast<std::size_t>(bag - 1)][static_cast<std::size_t>(cell)];
	}
	std::array<std::array<Cell, 26>, 3> content {};
};

// The whole item model over the fakes.
struct ItemWorld {
	// Members are built in the order declared, and the managers at the end take the table, lists
	// and fakes above them. Keep items first, so its table is already read when its pointer is
	// passed on, and keep things before ground.
	TestItems items;
	FakeHost host;
	FakePlayer player;
	FakeRules rules;
	FakeBags bags;
	TPlayerItems lists;
	TThingManage things { items.Table(), lists, host, player, bags, rules };
	TGdThingManage ground { items.Table(), host, player, things };
	TBankThingManage bank { items.Table(), lists, host };

	ItemWorld()
	{
		lists.Bind(items.Table(), &host, &player);
		// The two managers refer to each other: ground receives things when constructed, so the
		// link back can only be set once both exist.
		things.SetGround(&ground);
	}

	// A bag slot filled directly, the grid following.
	void Hold(int slot, std::uint16_t id, int count)
	{
		lists.Bag(slot).AddItem(items.Table(), &host, 0, id, count, {});
		lists.RefreshCells();
	}
};

// One 33-byte bag record of 23/5 and 23/88.
inline Body &BagRecord(Body &body, int slot, std::uint16_t id, int count, int damage = 0)
{
	// The sizes add up to 33: slot 1, id 2, count 1, damage 1 and 28 zeros. Count and damage are
	// cut to one byte, so keep them within 255. The same body is returned, so further records or
	// fields can follow.
	return body.U8(slot).U16(id).U8(count).U8(damage).Zeros(28);
}

} // namespace orvel::test
