// The automatic item use of auto-play against an item table fixture: when bottles are
// drunk and which, the cut percentages, the throw-away list, equipment about to wear out
// (a durability that would divide by zero never counts), the listed items, and the stops
// of auto-play with their notice.
#include <memory>
#include <tuple>

#include "WorldTestSupport.h"
#include "actors/Kestu_HumManage.h"
#include "data/TFItem.h"
#include "items/Kestu_Thing.h"
#include "items/Kestu_ThingLists.h"
#include "shell/AutoItemUse.h"
#include "shell/CharacterStart.h"
#include "shell/GameConnection.h"
#include "shell/ItemShell.h"
#include "support/FixtureTables.h"

namespace orvel {
namespace {

rItemRec AutoItem(std::uint16_t id, std::uint8_t cls, std::uint16_t effectKind, std::int32_t stored,
    std::uint16_t useCount = 0, std::uint16_t durability = 0)
{
	rItemRec r;
	r.Id = id;
	r.Name = "item" + std::to_string(id);
	r.Class = cls;
	r.EffectKind[0] = effectKind;
	r.EffectValue[0] = stored;
	r.UseCount = useCount;
	r.Word427 = durability;
	return r;
}

class AutoItemTest : public test::WorldWindowTest {
protected:
	void SetUp() override
	{
		const std::vector<rItemRec> items {
			AutoItem(30001, 1, 25, 300),
			AutoItem(30002, 1, 25, 200),
			AutoItem(30003, 1, 26, 250),
			AutoItem(30010, 2, 0, 0, 1, 50),
			AutoItem(30011, 2, 0, 0),
			AutoItem(30012, 2, 0, 0, 1, 0),
			AutoItem(30013, 2, 0, 0, 1, 300),
			AutoItem(30020, 24, 25, 500),
		};
		test::WriteTable<rItemRec>(dir, TFItem::Spec, items);
		CreateBare();
		FCtrl->InGame = 1;
		bag.clear();
		World().Set(WorldCall::UseBagItem, [this](const WorldArgs &a) { return used.push_back(a.X), true; });
		World().Set(WorldCall::ThrowBagItem, [this](const WorldArgs &a) { return thrown.push_back(a.X), true; });
		World().Set(WorldCall::TakeOffEquip, [this](const WorldArgs &a) { return takenOff.push_back(a.Y), true; });
		LocalPlayer().MaxHp = 1000;
		LocalPlayer().MaxSp = 1000;
		LocalPlayer().Sp = 1000;
		s = {};
		s.AutoPlayOn = 1;
		s.BottleUseOn = 1;
		s.HpPercent = 50;
		SetAutoPlayState(&s);
	}

	test::WorldRecorder world;
	AutoPlayState s;
	// The item model's bag: slot to item, four of each.
	struct Bag {
		Bag &operator=(std::initializer_list<std::pair<const int, std::uint16_t>> items)
		{
			clear();
			for (const auto &[slot, id] : items) {
				Items().Lists().Bag(slot).ItemId = id;
				Items().Lists().Bag(slot).Count = 4;
			}
			return *this;
		}
		void clear()
		{
			for (int slot = 1; slot <= TPlayerItems::kBagSlots; ++slot)
				Items().Lists().Bag(slot) = TThing {};
		}
	} bag;
	// Puts items with their wear into look slots of the player (partner 0) or a partner.
	void Wear(std::size_t partner, std::initializer_list<std::tuple<std::size_t, std::uint16_t, std::uint8_t>> items)
	{
		if (Player == nullptr) {
			ownPlayer = std::make_unique<TPlayer>();
			Player = ownPlayer.get();
		}
		auto &slot = Player->PartnerSlot[partner];
		if (partner != 0 && !slot) slot = std::make_unique<TFollowNpc>(static_cast<std::int32_t>(partner), 0);
		THuman &who = partner == 0 ? static_cast<THuman &>(*Player) : *slot;
		for (std::size_t s = 1; s < THuman::LookSlotCount; ++s)
			who.LookSlotAt(s).Clear();
		for (auto [s, id, wear] : items) {
			who.LookSlotAt(s).ItemId = id;
			who.LookSlotAt(s).Damage = wear;
		}
	}
	void TearDown() override
	{
		SetAutoPlayState(nullptr);
		bag.clear();
		if (ownPlayer) Player = nullptr;
	}
	std::unique_ptr<TPlayer> ownPlayer;
	std::vector<std::int32_t> used, thrown, takenOff;
};

TEST_F(AutoItemTest, BottlesOnlyBelowTheThresholdAndNeverAtMaxHp)
{
	bag = { { 3, 30001 } };
	struct Case {
		std::int32_t hp;
		std::uint8_t percent;
		bool drinks;
	} cases[] = { { 1000, 99, false }, { 500, 50, false }, { 499, 50, true }, { 989, 99, true }, { 990, 99, false } };
	for (const Case &c : cases) {
		used.clear();
		s.BottleJustUsed = 0;
		s.HpPercent = c.percent;
		LocalPlayer().Hp = c.hp;
		form->AutoItemStep();
		EXPECT_EQ(!used.empty(), c.drinks) << c.hp << " at " << int(c.percent);
	}
	// A percentage of 150 acts as 99 and is stored back so.
	s.HpPercent = 150;
	s.SpPercent = 120;
	form->AutoItemStep();
	EXPECT_EQ(s.HpPercent, 99);
	EXPECT_EQ(s.SpPercent, 99);
}

TEST_F(AutoItemTest, PreferSmallestClassTwentyFourAndTheThrowList)
{
	LocalPlayer().Hp = 100;
	bag = { { 1, 30020 }, { 2, 30001 }, { 5, 30002 } };
	form->AutoItemStep();
	EXPECT_EQ(used, std::vector<std::int32_t> { 2 }); // the first that fits; class 24 never does
	EXPECT_EQ(s.BottleJustUsed, 1);
	used.clear();
	form->AutoItemStep();
	EXPECT_TRUE(used.empty()); // a bottle was just used
	s.BottleJustUsed = 0;
	s.PreferSmallest = 1;
	form->AutoItemStep();
	EXPECT_EQ(used, std::vector<std::int32_t> { 5 }); // 200 before 300

	// The only bottle on the throw-away list is never drunk, and goes at the next pass.
	used.clear();
	s.BottleJustUsed = 0;
	bag = { { 7, 30002 } };
	s.ThrowListOn = 1;
	s.ThrowIds = { 0, 30002, 0, 0, 0 };
	s.ThrowState = 1;
	form->AutoItemStep();
	EXPECT_TRUE(used.empty());
	EXPECT_TRUE(thrown.empty());
	EXPECT_EQ(s.ThrowState, 2);
	form->AutoItemStep();
	EXPECT_EQ(thrown, std::vector<std::int32_t> { 7 });
	EXPECT_EQ(s.ThrowState, 0);
}

TEST_F(AutoItemTest, WornEquipmentComesOffAndABadDurabilityNever)
{
	struct Case {
		bool useCount;
		std::uint8_t wear;
		std::uint16_t durability;
		bool worn;
	} cases[] = { { true, 245, 50, true }, { true, 235, 50, false }, { true, 236, 50, true }, { false, 230, 0, true },
		{ false, 231, 0, false }, { true, 249, 0, false }, { true, 249, 251, false }, { true, 255, 250, true } };
	for (const Case &c : cases)
		EXPECT_EQ(EquipmentWornOut(c.useCount, c.wear, c.durability), c.worn)
		    << c.useCount << " " << int(c.wear) << " " << c.durability;

	s.TakeOffOn = 1;
	Wear(0, { { 1, 30010, 245 }, { 2, 30011, 230 }, { 3, 30012, 249 }, { 4, 30013, 249 } });
	form->AutoItemStep();
	EXPECT_EQ(takenOff, (std::vector<std::int32_t> { 1, 2 }));
	// The partner's slots come after the player's, into the next free cells.
	takenOff.clear();
	Wear(0, {});
	Wear(2, { { 1, 30010, 245 } });
	Player->PartnerSlot[2]->Id = 12001;
	Player->ActivePartner = 2;
	form->AutoItemStep();
	EXPECT_EQ(takenOff, std::vector<std::int32_t> { 1 });
}

TEST_F(AutoItemTest, ListedItemsOnceAndTheStopsOfAutoPlay)
{
	s.ListedOn = 1;
	s.ListedIds = { 30003, 30011 };
	bag = { { 4, 30011 }, { 9, 30003 } };
	LocalPlayer().Hp = 1000;
	form->AutoItemStep();
	form->AutoItemStep();
	EXPECT_EQ(used, (std::vector<std::int32_t> { 9, 4 }));
	EXPECT_EQ(s.ListedDone, 1);

	// Out of HP bottles with the stop on: auto-play ends once, then the notice repeats.
	bag.clear();
	LocalPlayer().Hp = 10;
	s.StopWhenOut = 1;
	s.Mode = 1;
	auto emptyBodies = [this] {
		const auto &queue = form->Connection().SendQueue();
		return std::count(queue.begin(), queue.end(), std::string("\xF4\x44\x00\x00", 4));
	};
	form->AutoItemStep();
	EXPECT_EQ(s.Stopped, 1);
	EXPECT_EQ(world.Count("EndAutoPlay"), 1u);
	EXPECT_EQ(world.Count("OpenAutoPlayNotice"), 1u);
	EXPECT_EQ(s.NoticeState, 3);
	EXPECT_EQ(emptyBodies(), 1);
	headless.Time().Advance(4999);
	form->AutoItemStep();
	EXPECT_EQ(emptyBodies(), 1);
	headless.Time().Advance(2);
	form->AutoItemStep();
	EXPECT_EQ(emptyBodies(), 2);
	EXPECT_EQ(world.Count("EndAutoPlay"), 1u);

	// A count stop, and the stopped flag clears 3 seconds later.
	s = {};
	s.AutoPlayOn = 1;
	s.CountStop2On = 1;
	s.Counter2 = 5;
	s.Limit2 = 5;
	form->AutoItemStep();
	EXPECT_EQ(s.Stopped, 1);
	EXPECT_EQ(world.Count("EndAutoPlay"), 2u);
	s.CountStop2On = 0;
	headless.Time().Advance(3001);
	form->AutoItemStep();
	EXPECT_EQ(s.Stopped, 0);
}

TEST_F(AutoItemTest, NothingOutsideTheWorldOrWithTheConnectionLost)
{
	bag = { { 1, 30001 } };
	LocalPlayer().Hp = 1;
	FCtrl->ConnectionLost = 1;
	form->AutoItemStep();
	FCtrl->ConnectionLost = 0;
	FCtrl->InGame = 0;
	form->AutoItemStep();
	EXPECT_TRUE(used.empty());
	FCtrl->InGame = 1;
	world.Set(WorldValue::PlayerBattleState, 1); // and no bottles in a battle
	form->AutoItemStep();
	EXPECT_TRUE(used.empty());
}

} // namespace
} // namespace orvel
