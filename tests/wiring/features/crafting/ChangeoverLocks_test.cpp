// The set window in the running client: a set item held anywhere the bag or the pack
// window knows of stops the changeover with that item's name, and an item outside the set
// never does, and too little bag room asks in the dialogue box; the stat panel reads the character's own HP and SP and the set's maxima. A pack
// item dropped on the window through the pack window's drop routine marks it for the set; a
// partner's preview leaves off what the partner cannot wear.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "actors/Kestu_Player.h"
#include "features/crafting/EQChgForm.h"
#include "features/crafting/EquipSetHost.h"
#include "items/Kestu_ThingLists.h"
#include "items/windows/Hobra_EquipImage.h"
#include "items/windows/ItemWindowHost.h"
#include "items/windows/Zello_MiniThingGridForm.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "net/Kestu_Connect.h"
#include "net/WireFrame.h"
#include "items/Jarvo_item.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "platform/Clock.h"
#include "shell/StartupLoader.h"
#include "shell/WorldTestSupport.h"
#include "support/FixtureTables.h"
#include "wiring/SessionChecks.h"

namespace orvel {
namespace {

class ChangeoverLocksTest : public test::WorldWindowTest {
protected:
	void SetUp() override { Create(&loader); }
	TStartupLoader loader;
};

TEST_F(ChangeoverLocksTest, AHeldSetItemStopsTheChangeover)
{
	ASSERT_NE(Ruvo_EQChgForm, nullptr);
	ASSERT_NE(Zello_MiniThingGridForm, nullptr);
	TPlayerItems *lists = ItemWindows().Lists;
	ASSERT_NE(lists, nullptr);
	TRuvo_EQChgForm &form = *Ruvo_EQChgForm;
	form.CurrentSet = 1;
	form.PartnerView = false;
	TThing &bagItem = lists->Bag(7);
	// The bag outlives the test: its slot numbers are put back with the cells afterwards.
	const TThing savedBag = bagItem;
	bagItem.ItemId = 1002;
	bagItem.Count = 1;
	TThing &packItem = Zello_MiniThingGridForm->Things[4];
	const TThing savedPack = packItem;
	packItem.ItemId = 1003;
	packItem.Count = 1;
	THobra_EquipImage &packCell = *Zello_MiniThingGridForm->Cells[4];
	const std::string bagNotice = "[" + bagItem.GetName(ItemWindows().Items) + "]Locked, change up error";
	const std::string packNotice = "[" + packItem.GetName(ItemWindows().Items) + "]Locked, change up error";
	const struct {
		const char *what;
		std::uint8_t bagSet, bagLock, bagMark, packSet, packLock, packMark;
		const std::string *notice;
	} cases[] = {
		{ "bag item locked by a trade", 100, 3, 0, 0, 0, 0, &bagNotice },
		{ "bag item chosen by the forge", 100, 0, 5, 0, 0, 0, &bagNotice },
		{ "pack item locked", 0, 0, 0, 100, 4, 0, &packNotice },
		{ "pack item chosen", 0, 0, 0, 100, 0, 2, &packNotice },
		{ "held items of set 2 only", 10, 3, 5, 10, 4, 2, nullptr },
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(c.what);
		test::ClearQueuedNotices();
		bagItem.PlayerSet = c.bagSet;
		lists->SlotState(7).LockCode = c.bagLock;
		lists->SlotState(7).BusyMarks[3] = c.bagMark;
		packItem.PlayerSet = c.packSet;
		packCell.LockCode = c.packLock;
		packCell.ServiceMark = c.packMark;
		const std::uint32_t before = platform::TickCount() - 5000;
		form.LastChangeoverTick = before;
		form.ChangeoverClick();
		if (c.notice != nullptr) {
			EXPECT_TRUE(test::NoticeQueued(*c.notice));
			EXPECT_EQ(form.LastChangeoverTick, before);
		} else {
			EXPECT_FALSE(test::NoticeQueued(bagNotice));
			EXPECT_FALSE(test::NoticeQueued(packNotice));
			EXPECT_NE(form.LastChangeoverTick, before);
		}
	}
	lists->SlotState(7) = {};
	packCell.LockCode = packCell.ServiceMark = 0;
	bagItem = savedBag;
	packItem = savedPack;
}

// Too little bag room for what the changeover takes off asks in the dialogue box: the pace
// is spent already, Cancel sends nothing, and OK builds 23/167 from the window as it is then.
TEST_F(ChangeoverLocksTest, TooLittleRoomAsksInTheDialogueBoxAndOkSendsTheSetShownThen)
{
	ASSERT_NE(Ruvo_EQChgForm, nullptr);
	ASSERT_NE(Player, nullptr);
	TJarvo_TalkMsgFormPlus *box = TalkBoxes().MainDialogue;
	ASSERT_NE(box, nullptr);
	TPlayerItems *lists = ItemWindows().Lists;
	ASSERT_NE(lists, nullptr);
	TRuvo_EQChgForm &form = *Ruvo_EQChgForm;
	form.CurrentSet = 1;
	form.PartnerView = false;
	// All eleven places worn, nothing shown in the set, 5 free bag slots: 0 - 11 + 5 < 0.
	std::vector<TEquip> savedWorn;
	for (std::size_t p = 1; p <= 11; ++p) {
		TEquip &w = p <= 6 ? Player->LookSlotAt(p) : Player->EquipSlotAt(p);
		savedWorn.push_back(w);
		w.ItemId = 1002;
	}
	for (std::size_t p = 1; p <= 11; ++p) (p <= 6 ? form.LookIcons[p] : form.EquipIcons[p])->ItemId = 0;
	std::vector<TThing> savedBag;
	for (int s = 1; s <= TPlayerItems::kBagSlots; ++s) {
		savedBag.push_back(lists->Bag(s));
		lists->Bag(s).ItemId = s <= 45 ? 1003 : 0;
		lists->Bag(s).Count = s <= 45 ? 1 : 0;
		lists->Bag(s).PlayerSet = 0;
	}
	const auto changeovers = [this] {
		std::vector<std::string> bodies;
		for (const std::string &frame : this->form->Connection().SendQueue()) {
			const std::string body = frame.substr(FrameHeaderSize);
			if (body.size() >= 2 && body[0] == 23 && static_cast<std::uint8_t>(body[1]) == 167) bodies.push_back(body);
		}
		return bodies;
	};
	net::MaySend = 1;
	this->form->Connection().SendQueue().clear();
	const std::uint32_t before = platform::TickCount() - 5000;
	form.LastChangeoverTick = before;
	form.ChangeoverClick();
	EXPECT_TRUE(box->Visible);
	std::string asked;
	for (const std::string &line : box->Lines)
		asked += line;
	EXPECT_EQ(asked, "Insufficient space, dressing will be paused");
	EXPECT_NE(form.LastChangeoverTick, before);
	EXPECT_TRUE(changeovers().empty());
	ASSERT_TRUE(box->OnCancel);
	ASSERT_TRUE(box->OnOk);
	const auto ok = box->OnOk;
	box->OnCancel();
	EXPECT_TRUE(changeovers().empty());
	form.CurrentSet = 3;
	form.PartnerView = true;
	ok();
	EXPECT_EQ(changeovers(), (std::vector<std::string> { std::string { 23, static_cast<char>(167), 1, 3, 0 } }));
	net::MaySend = 0;
	box->Visible = false;
	form.CurrentSet = 1;
	form.PartnerView = false;
	for (std::size_t p = 1; p <= 11; ++p) (p <= 6 ? Player->LookSlotAt(p) : Player->EquipSlotAt(p)) = savedWorn[p - 1];
	for (int s = 1; s <= TPlayerItems::kBagSlots; ++s) lists->Bag(s) = savedBag[static_cast<std::size_t>(s - 1)];
}

// The panel's current HP and SP are the character's, its maxima the dressed preview's plus
// the character's own bonus values of codes 48 and 49, and its rows the five base words.
TEST_F(ChangeoverLocksTest, TheStatPanelReadsTheCharacterAndTheDressedPreview)
{
	ASSERT_NE(Player, nullptr);
	EquipSetHost &host = *EquipSetHostOf();
	const EquipSetDress bare;
	Player->Hp = 40;
	Player->Sp = 12;
	Player->AttrValues[48] = 0;
	Player->AttrValues[49] = 0;
	constexpr std::uint8_t kBaseCodes[5] { 27, 28, 29, 30, 33 };
	for (std::size_t i = 0; i < 5; ++i)
		Player->AttrValues[kBaseCodes[i]] = static_cast<std::int32_t>(11 * (i + 1));
	const EquipSetStats plain = host.DressPreview(0, bare, 0, 0);
	Player->AttrValues[48] = 7;
	Player->AttrValues[49] = 5;
	const EquipSetStats bonus = host.DressPreview(0, bare, 0, 0);
	EXPECT_EQ(bonus.CurHp, 40);
	EXPECT_EQ(bonus.CurSp, 12);
	EXPECT_EQ(bonus.MaxHp, plain.MaxHp + 7);
	EXPECT_EQ(bonus.MaxSp, plain.MaxSp + 5);
	for (std::size_t i = 0; i < 5; ++i)
		EXPECT_EQ(bonus.Base[i], static_cast<std::int32_t>(11 * (i + 1))) << i;
	Player->AttrValues[48] = Player->AttrValues[49] = 0;
}

// The pack window hands a cell dropped on a set icon to the set window: the player's worn
// item of that kind in the set loses its digit first, then the pack item (code 62 + slot)
// gains it, in one 23/166; in the partner view with no partner the drop sends nothing.
TEST_F(ChangeoverLocksTest, APackItemDroppedOnTheSetWindowJoinsTheSet)
{
	ASSERT_NE(Ruvo_EQChgForm, nullptr);
	ASSERT_NE(Zello_MiniThingGridForm, nullptr);
	ASSERT_NE(Player, nullptr);
	const std::uint16_t hat = 1003;
	constexpr std::uint8_t kind = 1; // worn in look slot 1
	rItemRec record;
	record.Id = hat;
	record.Name = "Straw Hat";
	record.Kind = kind;
	record.Class = 1;
	test::WriteTable(dir, TFItem::Spec, std::vector<rItemRec> { record });
	TFItem items;
	ASSERT_TRUE(items.ReadFile());
	TFItem *const savedItems = std::exchange(FItem, &items);
	TJarvo_DragItem *drag = ItemWindows().Drag;
	ASSERT_NE(drag, nullptr);
	TRuvo_EQChgForm &sets = *Ruvo_EQChgForm;
	TZello_MiniThingGridForm &pack = *Zello_MiniThingGridForm;
	TThing &packed = pack.Things[3];
	const TThing savedPack = packed;
	TEquip &worn = Player->LookSlotAt(kind);
	const TEquip savedWorn = worn;
	const std::uint8_t savedPartner = Player->ActivePartner;
	const auto drop = [&] {
		packed.ItemId = hat;
		packed.Count = 1;
		packed.PlayerSet = 1;
		packed.PartnerSet = 0;
		worn.ItemId = hat;
		worn.PlayerSet = 111;
		worn.PartnerSet = 10;
		form->Connection().SendQueue().clear();
		drag->ItemId = hat;
		drag->Visible = true;
		drag->Source = pack.Cells[3];
		pack.DropItem(*drag, sets.LookIcons[1]);
		std::vector<std::string> sent;
		for (const std::string &frame : form->Connection().SendQueue()) sent.push_back(frame.substr(FrameHeaderSize));
		form->Connection().SendQueue().clear();
		return sent;
	};
	sets.CurrentSet = 2;
	sets.PartnerView = false;
	const std::string marked { 23, static_cast<char>(166), 0, static_cast<char>(50 + kind), 101, 65, 11 };
	EXPECT_EQ(drop(), std::vector<std::string> { marked });
	EXPECT_EQ(worn.PlayerSet, 101);
	EXPECT_EQ(packed.PlayerSet, 11);
	sets.PartnerView = true;
	Player->ActivePartner = 0;
	EXPECT_EQ(drop(), std::vector<std::string> {});
	EXPECT_EQ(packed.PartnerSet, 0);
	packed = savedPack;
	worn = savedWorn;
	Player->ActivePartner = savedPartner;
	FItem = savedItems;
}

// The partner's set: a bag hat made for another NPC takes the head icon from the hat the
// partner wears in the set, while the partner's preview keeps the worn one.
TEST_F(ChangeoverLocksTest, APartnersPreviewKeepsItsHatWhereTheSetShowsOneItCannotWear)
{
	ASSERT_NE(Ruvo_EQChgForm, nullptr);
	ASSERT_NE(Player, nullptr);
	TPlayerItems *lists = ItemWindows().Lists;
	ASSERT_NE(lists, nullptr);
	const std::uint16_t ownHat = 1003, otherHat = 1004;
	rItemRec own;
	own.Id = ownHat;
	own.Kind = 1;
	own.Class = 1;
	rItemRec other = own;
	other.Id = otherHat;
	other.NpcWord = 999; // another NPC's
	test::WriteTable(dir, TFItem::Spec, std::vector<rItemRec> { own, other });
	TFItem items;
	ASSERT_TRUE(items.ReadFile());
	TFItem *const savedItems = std::exchange(FItem, &items);
	Player->PartnerSlot[1] = std::make_unique<TFollowNpc>(1, 0);
	TFollowNpc &partner = *Player->PartnerSlot[1];
	partner.Id = 700;
	partner.LookSlotAt(1).ItemId = ownHat;
	partner.LookSlotAt(1).PartnerSet = 100;
	Player->ActivePartner = 1;
	TThing &bagItem = lists->Bag(7);
	const TThing savedBag = bagItem;
	bagItem.ItemId = otherHat;
	bagItem.Count = 1;
	bagItem.PartnerSet = 100;
	TRuvo_EQChgForm &sets = *Ruvo_EQChgForm;
	sets.CurrentSet = 1;
	sets.PartnerView = true;
	sets.GatherSet();
	EXPECT_EQ(sets.LookIcons[1]->ItemId, otherHat);
	EXPECT_EQ(sets.LookIcons[1]->PartnerSlotCode, 7);
	EXPECT_EQ(sets.Preview[1].ItemId, ownHat);
	sets.PartnerView = false;
	bagItem = savedBag;
	Player->ActivePartner = 0;
	Player->PartnerSlot[1].reset();
	FItem = savedItems;
}

} // namespace
} // namespace orvel
