// What the partner and pet window tests share: small item and NPC tables, a calculator
// whose level totals are sums of cubes, a local player with partners placed by slot and
// number, and a host that records notices, questions and the wire body of every request
// built from the windows' fields at the send.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"
#include "data/TFormula.h"
#include "features/party/ExchangeExpForm.h"
#include "features/party/ForageForm.h"
#include "features/party/INNManage.h"
#include "features/party/Jarvo_NPCUpgradeForm.h"
#include "features/party/NpcExpCardForm.h"
#include "features/party/PartyHost.h"
#include "features/party/PetTicket.h"
#include "features/party/RidePetEXPChang.h"
#include "features/party/Wenki_SummonFNpcForm.h"
#include "features/party/Zello_InnForm.h"
#include "net/Kestu_Connect_Send_Actions.h"
#include "net/Kestu_Connect_Send_Assorted.h"
#include "net/Kestu_Connect_Send_Items.h"
#include "net/Kestu_Connect_Send_Mall.h"
#include "net/Kestu_Connect_Send_Services.h"
#include "net/Kestu_Connect_Send_Store.h"
#include "net/Kestu_Connect_Send_Talk.h"
#include "net/Kestu_Connect_Send_Tools.h"
#include "net/MessageKinds.h"
#include "rules/TCalculator.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_SelectText.h"
#include "ui/UiServices.h"
#include "support/FixtureTables.h"
#include "support/TempDir.h"
#include "gfx/PicCacheTestKit.h"

namespace orvel::test {

// One recorded request. The body stays empty for a request that PartyRequestBody has no case for,
// so a test can still check its order by name.
struct PartySent {
	std::string what; // "kind/sub"
	std::string body; // the wire body the request's fields make
};

// The wire body of a request the windows send, from their fields as the send builder reads
// them.
inline std::string PartyRequestBody(std::uint8_t kind, std::uint8_t sub)
{
	using namespace net;
	// Kind and sub are joined into one number: 23/88 becomes 23088. A sub is at most 255, so two
	// different pairs never meet. A window that does not exist gives empty text or zeros instead
	// of a null access.
	switch (kind * 1000 + sub) {
	case 86016:
		return EncodeToolText(MsgKind::BattleParty, 16, Wenki_SummonFNpcForm ? Wenki_SummonFNpcForm->RequestText : "");
	case 19007: return EncodePartnerCage(Wenki_NPCCageForm ? Wenki_NPCCageForm->RequestText : "");
	case 31002:
	case 31003:
	case 31004: {
		std::array<std::uint8_t, 10> a {}, b {};
		// Without the inn window both lists stay all zero. Sub 2 sends the first list, sub 3 the
		// second and sub 4 both.
		if (Zello_InnForm != nullptr) a = Zello_InnForm->TakeOutSlots, b = Zello_InnForm->StoreSlots;
		if (sub == 4) return EncodeInnBothLists(a, b);
		return EncodeInnList(sub == 2 ? InnSub::StoreListA : InnSub::StoreListB, sub == 2 ? a : b);
	}
	case 44001: return EncodePartnerUpgrade(Jarvo_NPCUpgradeForm ? Jarvo_NPCUpgradeForm->UpgradeSlot : 0);
	case 94019: return EncodeAssortedText(AssortedSub::PetTicket, PetTicket ? PetTicket->Body : "");
	case 94020: return EncodeAssortedText(AssortedSub::RidePetExp, RidePetEXPChang ? RidePetEXPChang->Body : "");
	case 23088: {
		ForageFields f;
		if (const TForageForm *w = ForageForm)
			f = { w->BagSlot, w->PartnerSlot, w->CurrentItem, w->Queued, w->SendCount };
		// The fields are copied in the order ForageFields declares them, so a change of order
		// there has to be repeated here.
		return EncodeForage(f);
	}
	case 100001:
		return EncodeShareCard(ShareCardSub::SkillExp, { Ruvo_ToShareForm ? Ruvo_ToShareForm->Counter.Count() : 0, 0 });
	case 100002:
		// The typed zero keeps the conditional a byte. A plain 0 would widen it to int, which
		// braces refuse to narrow into a byte field.
		return EncodeShareCard(ShareCardSub::PartnerExp,
		    { ExchangeExpForm ? ExchangeExpForm->Counter.Count() : 0, ExchangeExpForm ? ExchangeExpForm->PartnerNo : std::uint8_t {} });
	case 100003:
		return EncodeShareCard(ShareCardSub::PartnerExpLarge,
		    { RedExchangeExpForm ? RedExchangeExpForm->Counter.Count() : 0,
		        RedExchangeExpForm ? RedExchangeExpForm->PartnerNo : std::uint8_t {} });
	case 23162: return EncodeItemText(ItemSub::NpcExpCard, NpcExpCardForm ? NpcExpCardForm->Request : "");
	case 23173: return EncodeItemText(ItemSub::ShareCard, ShareCard_BtnForm ? ShareCard_BtnForm->Request : "");
	default: return {};
	}
}

// Works in two directions. Tests set the public fields that the windows read through the
// overrides, such as bag, locks and pointer, and the windows' calls are recorded in lists that the
// tests compare. Overrides with an empty body leave no trace.
class FakePartyHost : public PartyHost {
public:
	std::vector<std::string> notices, asked, chosen;
	std::vector<PartyAsk> askedIn; // the box of each question
	std::vector<PartySent> sent;
	// Only the callbacks of the latest question are kept. Calling one before any question was
	// asked throws, since an empty std::function has nothing to run.
	std::function<void()> ok, cancel;
	std::function<void(int)> choose;
	PartyBattleFacts battle {};
	std::vector<std::uint32_t> fighting;
	int summonCommands = 0;
	PartyEquipWindow equip { 300, 100, 200, 0 };
	// These maps are keyed by slot. A slot without an entry reads as item 0, count 0, unlocked or
	// not busy, so a test fills in only what it needs.
	std::map<int, std::uint16_t> bag;
	std::map<int, int> counts;
	std::map<int, std::uint8_t> locks;
	std::map<int, bool> busy;
	int freeSlots = 10;
	std::map<std::uint16_t, std::uint8_t> hate;
	std::int32_t skillExp = 0;
	bool stall = false;
	std::uint32_t express = 0;
	std::vector<std::string> drawn; // "npc x,y" and " dim"
	TPoint pointer { 100, 200 };

	void Notice(std::string_view text, std::int32_t) override { notices.emplace_back(text); }
	// The suffix lets a test tell a modal notice from a plain one. SecondNotice adds none and
	// looks the same as Notice.
	void ModalNotice(std::string_view text, std::int32_t) override
	{
		notices.emplace_back(std::string(text) + " (modal)");
	}
	void SecondNotice(std::string_view text, std::int32_t) override { notices.emplace_back(text); }
	// Answers nothing by itself: the test decides by calling ok or cancel. Text and box are added
	// together, so asked[i] and askedIn[i] belong to the same question.
	void Ask(std::string_view text, std::function<void()> o, std::function<void()> c, PartyAsk box) override
	{
		asked.emplace_back(text);
		askedIn.push_back(box);
		ok = std::move(o);
		cancel = std::move(c);
	}
	// Title and lines are joined with a bar into one string. The cancel callback is dropped, so a
	// test can only make a choice, not refuse one.
	void Choose(std::string_view title, std::string_view lines, std::function<void(int)> c, std::function<void()>) override
	{
		chosen.push_back(std::string(title) + "|" + std::string(lines));
		choose = std::move(c);
	}
	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t) override
	{
		// The body is built at once, from what the windows hold at this moment. A window that
		// reuses its fields for the next request, as the forage window does, still leaves a
		// separate body for each send.
		sent.push_back({ std::to_string(kind) + "/" + std::to_string(sub), PartyRequestBody(kind, sub) });
	}
	void PlaySound(std::string_view) override { }
	std::int32_t PointerX() const override { return pointer.X; }
	std::int32_t PointerY() const override { return pointer.Y; }
	PartyBattleFacts Battle() const override { return battle; }
	bool PartnerFights(std::uint32_t id) const override
	{
		return std::find(fighting.begin(), fighting.end(), id) != fighting.end();
	}
	void CommandSummon() override { ++summonCommands; }
	PartyEquipWindow EquipWindow() const override { return equip; }
	void HideEquipWindow() override { }
	std::uint16_t BagItem(int slot) const override { return Get(bag, slot); }
	int BagCount(int slot) const override { return Get(counts, slot); }
	std::uint8_t CellLock(int slot) const override { return Get(locks, slot); }
	void SetCellLock(int slot, std::uint8_t state) override { locks[slot] = state; }
	void SetCellBusy(int slot, bool on) override { busy[slot] = on; }
	// Looks at the busy marks only; a locked cell that is not busy still counts as usable here.
	bool CanUseSlot(int slot) override { return !Get(busy, slot); }
	// A locked cell tested with its notice shows "locked" as the item model's own text.
	std::uint8_t CheckSlotLock(int slot, bool show, std::uint8_t) override
	{
		if (show && CellLock(slot) != 0) notices.emplace_back("locked");
		// The lock state is returned whether or not the notice is shown.
		return CellLock(slot);
	}
	int CountFreeSlots() const override { return freeSlots; }
	void SendItemUse(std::uint8_t slot, std::uint8_t count, std::uint8_t partner, std::uint8_t last) override
	{
		// The values come as arguments, not from a window's fields, so this send is encoded here
		// and does not pass through PartyRequestBody.
		sent.push_back({ "23/15", net::EncodeItemUse({ slot, count, partner, last }) });
	}
	// The kind of stat asked for is ignored: every stat of an NPC reads as its entry in hate.
	std::uint8_t PetStat(std::uint16_t npc, int) const override { return Get(hate, npc); }
	std::int32_t SkillExp() const override { return skillExp; }
	bool PetStallOpen() const override { return stall; }
	void SendPartnerNumbers() override { sent.push_back({ "15/20", {} }); }
	std::uint32_t ExpressPartnerNpc() const override { return express; }
	bool MaidServing() const override { return false; }
	void SendMaidClose() override { }
	void HoldEvents() override { }
	std::uint16_t BedUtensilNo() const override { return 0; }
	const TUtensilManage *Utensils() const override { return nullptr; }
	void DrawStandingNpc(std::uint16_t npc, std::int32_t x, std::int32_t y, bool dimmed) override
	{
		drawn.push_back(std::to_string(npc) + " " + std::to_string(x) + "," + std::to_string(y) + (dimmed ? " dim" : ""));
	}
	void DrawNpcFigure(THuman &figure, std::uint16_t npc, std::int32_t x, std::int32_t y, bool dimmed) override
	{
		DrawStandingNpc(npc, x, y, dimmed);
		// The looks are copied here because the figure belongs to the caller and may change after
		// the call. Only the last figure is kept.
		figureLooks = figure.PartColour2;
	}
	std::array<std::uint8_t, 45> figureLooks {}; // the look digits of the last figure drawn
	void DrawModelFigure(THuman &figure, std::int32_t action, std::int32_t x, std::int32_t y) override
	{
		drawn.push_back("model " + std::to_string(action) + " " + std::to_string(x) + "," + std::to_string(y) + " motion "
		    + std::to_string(figure.Motion));
	}
	void DrawCharacter(THuman &, std::int32_t, std::int32_t) override { }
	void DrawWindowFigure(THuman &figure, std::int32_t x, std::int32_t y) override
	{
		drawn.push_back("figure " + std::to_string(figure.Id) + " " + std::to_string(x) + "," + std::to_string(y)
		    + " motion " + std::to_string(figure.Motion));
	}
	void DrawRoleAction1000(THuman &figure, std::int32_t x, std::int32_t y) override
	{
		drawn.push_back("action1000 " + std::to_string(x) + "," + std::to_string(y) + " motion "
		    + std::to_string(figure.Motion));
	}
	void DrawLevelAt(std::int32_t level, std::int32_t x, std::int32_t y, bool withLabel) override
	{
		drawn.push_back("Lv" + std::to_string(level) + " " + std::to_string(x) + "," + std::to_string(y)
		    + (withLabel ? " label" : ""));
	}
	void DrawValuePair(std::int32_t value, std::int32_t maximum, std::int32_t x, std::int32_t y) override
	{
		drawn.push_back(std::to_string(value) + "/" + std::to_string(maximum) + " " + std::to_string(x) + "," + std::to_string(y));
	}
	void DrawLives(std::int32_t lives, std::int32_t x, std::int32_t y) override
	{
		drawn.push_back("lives " + std::to_string(lives) + " " + std::to_string(x) + "," + std::to_string(y));
	}
	void DrawNumber(std::int32_t, std::int32_t, std::int32_t) override { }

	std::vector<std::string> Sends() const
	{
		std::vector<std::string> out;
		for (const PartySent &s : sent)
			out.push_back(s.what);
		return out;
	}
	std::string LastNotice() const { return notices.empty() ? std::string {} : notices.back(); }

private:
	// Looks a key up without adding it, which operator[] would do and a const map does not allow.
	// A missing key gives the zero value of the map's type.
	template <class M> static typename M::mapped_type Get(const M &m, int key)
	{
		const auto it = m.find(static_cast<typename M::key_type>(key));
		return it != m.end() ? it->second : typename M::mapped_type {};
	}
};

// NPC kinds of the record's byte 89: 1 a pet, 8 a riding pet, 0 a human partner.
inline rNpcRec PartyNpc(std::uint16_t id, std::string name, std::uint8_t kind = 1)
{
	rNpcRec r;
	r.Id = id;
	r.Name = std::move(name);
	r.Byte89 = kind;
	return r;
}

inline rItemRec PartyItem(std::uint16_t id, std::string name)
{
	rItemRec r;
	r.Id = id;
	r.Name = std::move(name);
	return r;
}

// Owns the tables, calculator, player and host, and points the program's globals at them for one
// test. A derived fixture has to call PartyTest::SetUp before it adds partners or items, because
// those need the tables and the player.
class PartyTest : public ::testing::Test {
protected:
	void SetUp() override
	{
		// These are the only NPC ids that AddPartner can name. 12003 is the riding pet and 13001
		// the human partner; the other two are pets.
		UseNpcs({ PartyNpc(12004, "Puppy"), PartyNpc(12002, "Kitty"), PartyNpc(12003, "Horse", 8),
		    PartyNpc(13001, "Guard", 0) });
		UseItems({});
		rFormulaRec f;
		f.ExpExponent = 3.0; // level totals are sums of cubes: level 30's is 216,225
		calculator = std::make_unique<TCalculator>(f);
		Calculator = calculator.get();
		player = std::make_unique<TPlayer>();
		player->Id = 1;
		player->Name = "Hero";
		player->Level = 60;
		Player = player.get();
		SetPartyHost(&host);
	}
	void TearDown() override
	{
		// The globals are cleared while the objects still exist; the fixture's members are freed
		// only later. Windows held by a derived fixture are destroyed in between, so they find no
		// host and no player.
		SetPartyHost(nullptr);
		Player = nullptr;
		Calculator = nullptr;
		FItem = nullptr;
		FNpc = nullptr;
	}
	void UseNpcs(const std::vector<rNpcRec> &records)
	{
		WriteTable(dir, TFNpc::Spec, records);
		npcs = std::make_unique<TFNpc>();
		ASSERT_TRUE(npcs->ReadFile());
		FNpc = npcs.get();
	}
	// Replaces the whole table: items from an earlier call are gone, and records or pointers taken
	// from the old table must not be used afterwards.
	void UseItems(const std::vector<rItemRec> &records)
	{
		WriteTable(dir, TFItem::Spec, records);
		items = std::make_unique<TFItem>();
		ASSERT_TRUE(items->ReadFile());
		FItem = items.get();
	}
	// A partner in a slot with a partner number, its level, EXP and lives.
	TFollowNpc &AddPartner(std::size_t slot, std::uint8_t no, std::uint32_t npc, std::uint8_t level = 40,
	    std::uint32_t exp = 0, std::int32_t lives = 5)
	{
		// A second call for the same slot reuses the partner and sets only the fields below.
		// Others, such as Ridden, Foraging or ConversionUsed, keep what the test gave them.
		if (!player->PartnerSlot[slot]) player->PartnerSlot[slot] = std::make_unique<TFollowNpc>(static_cast<std::int32_t>(slot), 0);
		TFollowNpc &p = *player->PartnerSlot[slot];
		p.Id = npc;
		// The partner number is separate from the slot: AddPartner(4, 2, ...) puts number 2 in
		// slot 4. Tests use different values so that a mix-up shows.
		p.PartnerNo = no;
		p.PartnerInUse = 1;
		p.Level = level;
		// Reads the NPC table, so UseNpcs must have run. An id that is not in the table gives an
		// empty name.
		p.Name = FNpc->IndexOfId(static_cast<std::uint16_t>(npc)) ? FNpc->GetNpcRecord(static_cast<std::uint16_t>(npc)).Name : "";
		// EXP is stored as a signed number, so a value above 2,147,483,647 would turn negative.
		p.AttrValues[36] = static_cast<std::int32_t>(exp);
		p.AttrValues[65] = lives;
		return p;
	}
	// With the exponent 3 from SetUp this is the square of 1 + 2 + ... + level: level 40 gives 820
	// squared, 672,400.
	std::uint32_t Total(std::uint8_t level) const { return calculator->TotalExpOfLevel(level, false); }

	TempDir dir;
	// Has to stand after dir: it takes the path from it, and members are destroyed in reverse
	// order, so the game folder is given back before the directory goes.
	ScopedGameFolder folder { dir.Path() };
	std::unique_ptr<TFNpc> npcs;
	std::unique_ptr<TFItem> items;
	std::unique_ptr<TCalculator> calculator;
	std::unique_ptr<TPlayer> player;
	FakePartyHost host;
};

// The inn records for the test's length.
class InnPartyTest : public PartyTest {
protected:
	TINNManage inn;
	void SetUp() override
	{
		PartyTest::SetUp();
		INNManage = &inn;
	}
	void TearDown() override
	{
		// Undone in the reverse order of SetUp; inn itself lives until the fixture is destroyed.
		INNManage = nullptr;
		PartyTest::TearDown();
	}
};

// A picture cache installed for a test's length, drawing onto an 800 by 600 back buffer;
// pictures are bitmaps written to the game folder's "pic\" and registered by name.
class PartyPictures {
public:
	explicit PartyPictures(const TempDir &folder)
	    : dir_(folder)
	{
		host_.screenWidth = 800;
		host_.screenHeight = 600;
		cache.SetDrawControl(&control_);
		// The cache and the main surface keep the raw address of this buffer, so back must not be
		// resized or reassigned while the object lives.
		cache.SetBackBuffer(back.data());
		cache.SetPixelLimit(DefaultPixelLimit);
		SetPicCache(&cache);
		SetMainSurface({ back.data(), 800, 600 });
	}
	~PartyPictures()
	{
		// The globals are cleared here because the members they point to are destroyed right after
		// this body.
		SetMainSurface({});
		SetPicCache(nullptr);
	}
	// The bitmap must be on disk before the load. The name is given without its extension and
	// serves as the key, so Add("2001", ...) writes pic/2001.bmp and returns the index of "2001",
	// to compare with a control's PicIndex.
	std::int32_t Add(const std::string &name, const std::string &bmp)
	{
		dir_.Write("pic/" + name + ".bmp", bmp);
		cache.LoadPicFile("pic\\", name, 0, true);
		return cache.GetPicIndex(name);
	}
	// Pixels lie row by row, 800 to a row: (4, 4) is element 3204. The position is not checked
	// against the screen.
	std::uint16_t At(std::int32_t x, std::int32_t y) const { return back[static_cast<std::size_t>(y) * 800 + static_cast<std::size_t>(x)]; }

private:
	// Only a reference is kept, so the folder must outlive this object.
	const TempDir &dir_;
	testkit::FakeHost host_;
	testkit::FakeDrawControl control_ { 800, 600 };

public:
	std::vector<std::uint16_t> back = std::vector<std::uint16_t>(800 * 600 + 8, testkit::Untouched);
	// Declared last so that it is destroyed first, while the host, the draw control and the buffer
	// it was given still exist.
	TJarvo_CachePicDB cache { &host_ };
};

// The pixel 4 pixels into row `row` of a list after two frames with the pointer over the
// row given (none: -1): what its highlight left on the back buffer.
inline std::uint16_t ListRowPixel(PartyPictures &pictures, TJarvo_SelectText &list, std::int32_t row, std::int32_t pointerRow)
{
	const TPoint s = list.GetScreenPos();
	TJarvo_HInputDevice input;
	input.X = s.X + 4;
	// With no row given the pointer is placed on row 0, but the next line then names no object
	// under it. With a line height of 16 and a gap of 2, row 2 is at 4 + 18 * 2 = 40 pixels below
	// the list's top.
	input.Y = s.Y + 4 + (list.LineHeight + list.RowGap) * std::max(pointerRow, 0);
	input.FStopObject = pointerRow >= 0 ? &list : nullptr;
	std::fill(pictures.back.begin(), pictures.back.end(), testkit::Untouched);
	list.Paint(input);
	// The buffer is wiped between the frames, so the pixel returned comes from the second frame
	// alone, after the list has already met the pointer once. Where that frame draws nothing, the
	// result is Untouched.
	std::fill(pictures.back.begin(), pictures.back.end(), testkit::Untouched);
	list.Paint(input);
	return pictures.At(s.X + 4, s.Y + 4 + (list.LineHeight + list.RowGap) * row);
}

// Makes a window and its global for the test's length.
template <class W> class ScopedWindow {
public:
	// The window is constructed before the global is set, so W's constructor still sees the old
	// value of the global.
	explicit ScopedWindow(W *&global)
	    : global_(global)
	    , window_(std::make_unique<W>())
	{
		global_ = window_.get();
	}
	// The global is cleared before the window is freed. It is set to null and not to its former
	// value, so two of these on the same global must not overlap.
	~ScopedWindow() { global_ = nullptr; }
	W *operator->() const { return window_.get(); }
	W &operator*() const { return *window_; }

private:
	// A reference to the global variable itself, which lets the destructor reset it.
	W *&global_;
	std::unique_ptr<W> window_;
};

} // namespace orvel::test
