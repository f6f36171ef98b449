// What the item mall tests share: an item-record fixture writer and a small item table, a
// catalogue body writer, and a host that records notices, questions, chat lines and the
// wire body of every request built from the mall's fields at the send.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/DataTables.h"
#include "data/TFItem.h"
#include "features/mall/MallHost.h"
#include "features/mall/Morla_Shop.h"
#include "features/mall/Morla_ShoppingForm.h"
#include "features/mall/Wenki_ShoppingGiftForm.h"
#include "net/BodyReader.h"
#include "net/Kestu_Connect_Send_Mall.h"
#include "support/FixtureTables.h"
#include "support/NeutralMovingHost.h"
#include "support/TempDir.h"

namespace orvel::test {

// An item record with the fields the mall reads.
struct MallItem {
	// Tests fill this struct by position, so the field order is part of its use: { 101, "Hat", 1 }
	// sets id, name and kind and leaves class 3 and both effect values at 100. A field inserted in
	// the middle shifts the later values of such lists, and as nearly all are integers the
	// compiler may accept it.
	std::uint16_t id = 0;
	std::string name {};
	std::uint8_t kind = 0, subKind = 0, cls = 3;
	std::uint16_t effect1 = 0, effect2 = 0;
	std::int32_t value1 = 100, value2 = 100;
	std::uint8_t grade = 0, lock = 0, antiSeal = 0;
	std::uint16_t flags = 0, look = 1000, linked = 0;
	std::string description {};
	std::uint16_t timeLimit = 0;
	std::uint16_t npc = 0; // the companion a pet-summoning item brings
	std::uint16_t uses = 0;
};

inline rItemRec MallItemRecord(const MallItem &m)
{
	rItemRec r;
	r.Id = m.id;
	r.Name = m.name;
	r.Class = m.cls;
	r.Kind = m.kind;
	r.SubKind = m.subKind;
	r.EffectKind = { m.effect1, m.effect2 };
	r.EffectValue = { m.value1, m.value2 };
	r.Grade = m.grade;
	r.Lock = m.lock;
	r.AntiSeal = m.antiSeal;
	r.Flags = m.flags;
	r.LookWord = m.look;
	r.LinkedItem = m.linked;
	r.TimeLimit = m.timeLimit;
	r.NpcWord = m.npc;
	r.UseCount = m.uses;
	r.Description = m.description;
	// Every fixture item takes one bag cell, so no test depends on item size. Record fields not
	// assigned here keep the defaults of rItemRec.
	r.BagCellsAcross = 1;
	r.BagCellsDown = 1;
	return r;
}

// One catalogue record of 75/1 and 75/2.
struct MallRecord {
	// The fields stand in the order in which MallCatalogueRest writes them, and tests fill them by
	// position: { 101, 1, 40, 100, 0, 1, 30, 20, 7 } is one piece for 40 points, 30 bonus points
	// or 20 gold at 100 percent, in category 1, as offer 7 with stock 0.
	std::uint16_t item = 0;
	std::uint8_t pieces = 1;
	std::uint16_t points = 0;
	std::uint8_t percent = 100, badge = 0, category = 1;
	std::uint16_t bonus = 0, gold = 0, offer = 0, stock = 0;
	std::uint8_t buyTwo = 0;
};

// Low byte first, as the expected bodies in the tests spell it: 101 becomes 65 00 and 300 becomes
// 2C 01.
inline void MallPut16(std::string &s, std::uint16_t v)
{
	s.push_back(static_cast<char>(v & 0xFF));
	s.push_back(static_cast<char>(v >> 8));
}

// The body after its kind byte: the sub-code, the record count, the records.
inline std::string MallCatalogueRest(std::uint8_t sub, const std::vector<MallRecord> &records)
{
	// The parentheses matter: with braces the string would hold two characters, 1 and the
	// sub-code.
	std::string b(1, static_cast<char>(sub));
	// The count comes before the records, and each record then takes 17 bytes. The order of the
	// pushes below is the layout the receive handlers are tested against.
	MallPut16(b, static_cast<std::uint16_t>(records.size()));
	for (const MallRecord &r : records) {
		MallPut16(b, r.item);
		b.push_back(static_cast<char>(r.pieces));
		MallPut16(b, r.points);
		b.push_back(static_cast<char>(r.percent));
		b.push_back(static_cast<char>(r.badge));
		b.push_back(static_cast<char>(r.category));
		MallPut16(b, r.bonus);
		MallPut16(b, r.gold);
		MallPut16(b, r.offer);
		MallPut16(b, r.stock);
		b.push_back(static_cast<char>(r.buyTwo));
	}
	return b;
}

struct MallSent {
	std::string what; // "kind/sub"
	std::string body; // the wire body the request's fields make
	// Lets EXPECT_EQ compare a request's name and bytes in one step, alone or as a whole vector of
	// requests.
	bool operator==(const MallSent &) const = default;
};

// Rebuilds the body from what the manager and the windows hold at the moment of the call, since
// param carries only a small part of it. A manager or window that is not set counts as an empty
// text or 0, so a test without windows can still send.
inline std::string MallRequestBody(std::uint8_t kind, std::uint8_t sub, std::int32_t param)
{
	using namespace net;
	// The sub-code written here is fixed at 1 and one byte of param follows, so param 1 gives 34,
	// 1, 1.
	if (kind == 34) return std::string { 34, 1, static_cast<char>(param & 0xFF) };
	// A request of another kind is still recorded by its name, with an empty body.
	if (kind != 75) return {};
	switch (sub) {
	case 1:
	case 5:
	case 6: return EncodeMallText(static_cast<MallSub>(sub), Morla_ShoppingManager ? Morla_ShoppingManager->Outgoing : "");
	case 3: return EncodeMallByte(MallSub::Forge, Morla_ShoppingForm ? Morla_ShoppingForm->ForgeSlot : 0);
	case 4: return EncodeMallByte(MallSub::Page, static_cast<std::uint8_t>(param));
	case 7:
	case 8:
	case 9:
		return EncodeMallText(static_cast<MallSub>(sub), Wenki_ShoppingGiftForm ? Wenki_ShoppingGiftForm->Outgoing : "");
	case 10:
	case 11:
		return EncodeMallItem(static_cast<MallSub>(sub), Morla_ShoppingForm ? Morla_ShoppingForm->PendingItemId : 0);
	// Sub-codes with no case above carry no data, so 75/12 is just the two bytes 75 and 12.
	default: return std::string { 75, static_cast<char>(sub) };
	}
}

// Answers the mall's questions from public fields that a test sets beforehand, and records what
// the mall says or sends for the test to check afterwards. Overrides with an empty body or a
// constant answer stand for parts of the game these tests do not vary.
class FakeMallHost : public MallHost {
public:
	std::vector<std::string> notices, plainNotices, asked, chat, sounds;
	std::vector<MallSent> sent;
	// The yes action of the latest question. Nothing runs it until a test calls it, a new question
	// replaces it, and the no action is dropped.
	std::function<void()> ok;
	TPoint pointer {};
	std::int32_t id = 1, level = 10, points = 0, gold = 0, bonus = 0;
	std::string name = "Hero";
	bool prize = false, locked = false, interserver = false;
	int space = 0, extraFree = 0;
	std::uint8_t minigame = 0;
	// Names of the players who count as online, with their ids; a name not in the map gets id 0.
	std::map<std::string, std::int32_t> online;
	std::map<int, MallBagCell> bag;
	bool slotLocked = false, slotUsable = true;
	int freeCell = 1;

	void Notice(std::string_view text, std::int32_t) override { notices.emplace_back(text); }
	void PlainNotice(std::string_view text, std::int32_t) override { plainNotices.emplace_back(text); }
	void Ask(std::string_view text, std::function<void()> o, std::function<void()>) override
	{
		asked.emplace_back(text);
		ok = std::move(o);
	}
	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) override
	{
		// The body is made here and not when the test looks, because the sender may clear its
		// fields afterwards: the manager's Outgoing is already empty again once a points purchase
		// has gone out.
		sent.push_back({ std::to_string(kind) + "/" + std::to_string(sub), MallRequestBody(kind, sub, param) });
	}
	void PlaySound(std::string_view file) override { sounds.emplace_back(file); }
	void ChatLine(std::string_view text) override { chat.emplace_back(text); }
	// Reading the flag also clears it, so one announced prize silences one purchase message and
	// not the next.
	bool TakePrizeAnnounced() override { return std::exchange(prize, false); }
	TPoint Pointer() const override { return pointer; }
	// Time stands still unless a test moves this value.
	std::uint32_t tick = 0;
	std::uint32_t Tick() const override { return tick; }
	std::int32_t PlayerId() const override { return id; }
	std::string PlayerName() const override { return name; }
	std::int32_t PlayerLevel() const override { return level; }
	std::int32_t PlayerPoints() const override { return points; }
	std::int32_t GoldCoins() const override { return gold; }
	std::int32_t BonusPoints() const override { return bonus; }
	bool battle = false;
	bool InBattle() const override { return battle; }
	std::uint8_t TeamState() const override { return 0; }
	std::uint16_t MapNumber() const override { return 0; }
	bool twoForOne = false; // the special-action flags of the two-for-one events
	// Gives the same answer for every action number, so both kinds of two-for-one event switch
	// together.
	bool SpecialAction(int) const override { return twoForOne; }
	bool MallBuyLocked(bool) override { return locked; }
	bool CanEquipItem(std::uint16_t) override { return true; }
	MallPlayerCard Card() const override { return {}; }
	int CartSpace(std::span<const MallSpaceLine>) const override { return space; }
	int ExtraStoreFree() const override { return extraFree; }
	std::uint8_t RunningMinigame() const override { return minigame; }
	bool starSky = false, quiz = false;
	bool StarSkyActive() const override { return starSky; }
	bool QuizShown() const override { return quiz; }
	bool OnInterserver() const override { return interserver; }
	std::int32_t OnlinePlayerId(std::string_view who) const override
	{
		const auto it = online.find(std::string(who));
		return it != online.end() ? it->second : 0;
	}
	std::vector<std::string> FriendNames() const override { return {}; }
	std::vector<MallGuildMember> GuildMembers() const override { return {}; }
	void RunSystemCommand(int) override { }
	void ToggleTradeLockWindow() override { }
	void NpcStoreBuy(std::int32_t) override { }
	MallBagCell BagCell(int slot) const override
	{
		// Looks the slot up without adding it, as the method is const; an unknown slot reads as a
		// default cell. The setters below use the index operator instead, which creates the cell
		// on first use.
		const auto it = bag.find(slot);
		return it != bag.end() ? it->second : MallBagCell {};
	}
	void SetBagCellLock(int slot, std::uint8_t code) override { bag[slot].LockCode = code; }
	void SetBagCellPending(int slot, std::uint8_t code) override { bag[slot].PendingCode = code; }
	void SetForgeLevel(int slot, std::uint8_t level) override { bag[slot].ForgeLevel = level; }
	std::uint8_t CheckSlotLock(int, bool, std::uint8_t) override { return slotLocked ? 1 : 0; }
	bool CanUseSlot(int) override { return slotUsable; }
	int FindFreeGridCell(std::uint16_t) override { return freeCell; }
	void CopyPlayerLook(THuman &) override { }
	void DrawFigure(THuman &, std::int32_t, std::int32_t) override { }
	void DrawLevelAt(std::int32_t, std::int32_t, std::int32_t) override { }
	void DrawRankIcon(std::int32_t, std::int32_t, std::int32_t) override { }
};

// A fresh manager on a small item table, the fake host set; the game folder a temporary one.
class MallTest : public ::testing::Test {
protected:
	// The globals point into this fixture, which googletest builds anew for each test. A derived
	// fixture must call this first, before it makes windows or feeds a catalogue.
	void SetUp() override
	{
		SetMallHost(&host);
		Morla_ShoppingManager = &manager;
	}
	void TearDown() override
	{
		Morla_ShoppingManager = nullptr;
		SetMallHost(nullptr);
		// The item table dies with the fixture, so the global must be cleared before that.
		FItem = nullptr;
	}
	// Writes the items to a table file in the temporary folder and loads them back through TFItem,
	// so tests go through the real reader. Call it before Catalogue, which leaves out records
	// whose item is not in the table.
	void UseItems(const std::vector<MallItem> &list)
	{
		std::vector<rItemRec> records;
		for (const MallItem &m : list)
			records.push_back(MallItemRecord(m));
		WriteTable(dir, TFItem::Spec, records);
		items = std::make_unique<TFItem>();
		// A failed assertion leaves this function only, not the calling test, which then runs on
		// without the new table in FItem.
		ASSERT_TRUE(items->ReadFile());
		FItem = items.get();
	}
	// Hands a received body (its rest after the kind byte) to a manager handler.
	void Receive(void (TMorla_ShoppingManager::*handler)(net::BodyReader &), const std::string &rest)
	{
		// The kind byte is given apart from the rest, so the rest must start with the sub-code.
		net::BodyReader body(75, rest);
		(manager.*handler)(body);
	}
	// Feeds a full catalogue, sub-code 1; an update has the same layout under sub-code 2 and
	// another handler.
	void Catalogue(const std::vector<MallRecord> &records)
	{
		Receive(&TMorla_ShoppingManager::ReceiveCatalogue, MallCatalogueRest(1, records));
	}
	const MallList &PointsList(MallListKind k) const { return manager.PointsSection.List(k); }

	TempDir dir;
	// Must stay below dir: members are built in the order of declaration, and this one needs the
	// folder's path.
	ScopedGameFolder folder { dir.Path() };
	std::unique_ptr<TFItem> items;
	TMorla_ShoppingManager manager;
	FakeMallHost host;
};

} // namespace orvel::test
