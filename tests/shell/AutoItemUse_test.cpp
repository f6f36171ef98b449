// The automatic item use of auto-play against an item table fixture and the item model's
// bag and worn places, observed in the requests the item model sends: when bottles are
// drunk and which, the cut percentages, the throw-away list, equipment about to wear out
// (a durability that would divide by zero never counts), the listed items, the bottle
// store's pour, and the stops of auto-play with their notice.
#include <algorithm>
#include <memory>
#include <tuple>

#include "WorldTestSupport.h"
#include "actors/AutoPlaySet.h"
#include "actors/Kestu_HumManage.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "features/battleorg/TTimeEffectStatusForm.h"
#include "features/autoplay/MagicBottleForm.h"
#include "hud/Jarvo_SystemForm.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_ThingManage.h"
#include "net/Kestu_Connect.h"
#include "net/WireFrame.h"
#include "shell/AutoItemUse.h"
#include "shell/CharacterStart.h"
#include "shell/GameConnection.h"
#include "shell/ItemShell.h"
#include "shell/ShellIngameWorld.h"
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

// The item model's requests: an automatic use, a throw-away, a worn item taken off.
constexpr std::uint8_t kAutoUse = 82;
constexpr std::uint8_t kOwnUse = 15;
constexpr std::uint8_t kThrow = 3;
constexpr std::uint8_t kTakeOff = 12;
constexpr std::uint8_t kPartnerTakeOff = 18;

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
			AutoItem(PartnerHpBottleItem, 1, 0, 0),
		};
		test::WriteTable<rItemRec>(dir, TFItem::Spec, items);
		CreateBare();
		FCtrl->InGame = 1;
		Items().Bind(FItem);
		net::MaySend = 1;
		// Past level 10, so a throw-away goes without the low-level question.
		LocalPlayer().Level = 30;
		LocalPlayer().MaxHp = 1000;
		LocalPlayer().MaxSp = 1000;
		LocalPlayer().Sp = 1000;
		s = {};
		s.AutoPlayOn = 1;
		s.AutoOptions[3] = 1;
		s.AutoValues[1] = 50;
		SetAutoPlayState(&s);
		ingame = InstallShellIngameWorld(*form);
		system = std::make_unique<TJarvo_SystemForm>();
	}

	// The system window's auto-play return requests (5/8) sent so far.
	std::ptrdiff_t AutoReturns() const
	{
		const auto &queue = form->Connection().SendQueue();
		return std::count(queue.begin(), queue.end(), BuildFrame(std::string("\x05\x08", 2)));
	}

	test::WorldRecorder world;
	AutoPlayState s;
	std::shared_ptr<void> ingame;
	std::unique_ptr<TJarvo_SystemForm> system;
	// The item model's bag: these slots hold four pieces each, the rest nothing.
	void Bag(std::initializer_list<std::pair<int, std::uint16_t>> slots)
	{
		for (int slot = 1; slot <= TPlayerItems::kBagSlots; ++slot)
			Items().Lists().Bag(slot).Clear();
		for (auto [slot, id] : slots) {
			Items().Lists().Bag(slot).ItemId = id;
			Items().Lists().Bag(slot).Count = 4;
		}
	}
	// The bag slots (or worn positions) of the item model's requests of that sub-code sent
	// since the last mark.
	void Mark() { mark = form->Connection().SendQueue().size(); }
	std::size_t mark = 0;
	std::vector<std::int32_t> Sent(std::uint8_t sub)
	{
		std::vector<std::int32_t> out;
		const auto &queue = form->Connection().SendQueue();
		for (std::size_t i = mark; i < queue.size(); ++i) {
			const std::string &frame = queue[i];
			const std::string_view body = std::string_view(frame).substr(FrameHeaderSize);
			if (body.size() >= 3 && body[0] == 23 && static_cast<std::uint8_t>(body[1]) == sub)
				out.push_back(static_cast<std::uint8_t>(body[2]));
		}
		return out;
	}
	// Puts items with their wear into the worn places of the player (partner 0) or a
	// partner the player has.
	void Wear(int partner, std::initializer_list<std::tuple<int, std::uint16_t, std::uint8_t>> items)
	{
		for (int place = 1; place <= 6; ++place)
			if (TEquip *worn = Items().WornItem(partner, place)) worn->Clear();
		for (auto [place, id, wear] : items) {
			Items().WornItem(partner, place)->ItemId = id;
			Items().WornItem(partner, place)->Damage = wear;
		}
	}
	// The item model outlives the test: its bag and worn places are emptied again.
	void TearDown() override
	{
		Bag({});
		for (int holder = 0; holder <= 10; ++holder)
			Wear(holder, {});
		net::MaySend = 0;
		SetAutoPlayState(nullptr);
	}
};

TEST_F(AutoItemTest, BottlesOnlyBelowTheThresholdAndNeverAtMaxHp)
{
	Bag({ { 3, 30001 } });
	struct Case {
		std::int32_t hp;
		std::uint8_t percent;
		bool drinks;
	} cases[] = { { 1000, 99, false }, { 500, 50, false }, { 499, 50, true }, { 989, 99, true }, { 990, 99, false } };
	for (const Case &c : cases) {
		Mark();
		s.AutoUsePending = 0;
		s.AutoValues[1] = c.percent;
		LocalPlayer().Hp = c.hp;
		form->AutoItemStep();
		EXPECT_EQ(!Sent(kAutoUse).empty(), c.drinks) << c.hp << " at " << int(c.percent);
	}
	// A percentage of 150 acts as 99 and is stored back so.
	s.AutoValues[1] = 150;
	s.AutoValues[2] = 120;
	form->AutoItemStep();
	EXPECT_EQ(s.AutoValues[1], 99);
	EXPECT_EQ(s.AutoValues[2], 99);
}

// The automatic use names the bottle's kind in its mode byte (HP 3, SP 4), one bottle a
// frame: the SP bottle waits while an HP bottle was just used.
TEST_F(AutoItemTest, OneBottleAFrameWithItsKindInTheMode)
{
	Bag({ { 2, 30001 }, { 6, 30003 } });
	s.AutoValues[2] = 50;
	auto modes = [this] {
		std::vector<std::pair<int, int>> out; // slot, mode
		const auto &queue = form->Connection().SendQueue();
		for (std::size_t i = mark; i < queue.size(); ++i) {
			const std::string_view body = std::string_view(queue[i]).substr(FrameHeaderSize);
			if (body.size() >= 6 && body[0] == 23 && static_cast<std::uint8_t>(body[1]) == kAutoUse)
				out.emplace_back(static_cast<std::uint8_t>(body[2]), static_cast<std::uint8_t>(body[5]));
		}
		return out;
	};
	struct Case {
		const char *what;
		std::int32_t hp, sp;
		std::vector<std::pair<int, int>> sent;
	} cases[] = {
		{ "HP low", 100, 1000, { { 2, 3 } } },
		{ "SP low", 1000, 100, { { 6, 4 } } },
		{ "both low: HP first, SP in a later frame", 100, 100, { { 2, 3 } } },
	};
	for (const Case &c : cases) {
		Mark();
		s.AutoUsePending = 0;
		LocalPlayer().Hp = c.hp;
		LocalPlayer().Sp = static_cast<decltype(LocalPlayer().Sp)>(c.sp);
		form->AutoItemStep();
		EXPECT_EQ(modes(), c.sent) << c.what;
	}
}

TEST_F(AutoItemTest, PreferSmallestClassTwentyFourAndTheThrowList)
{
	LocalPlayer().Hp = 100;
	Bag({ { 1, 30020 }, { 2, 30001 }, { 5, 30002 } });
	form->AutoItemStep();
	EXPECT_EQ(Sent(kAutoUse), std::vector<std::int32_t> { 2 }); // the first that fits; class 24 never does
	EXPECT_EQ(s.AutoUsePending, 1);
	Mark();
	form->AutoItemStep();
	EXPECT_TRUE(Sent(kAutoUse).empty()); // a bottle was just used
	s.AutoUsePending = 0;
	s.AutoOptions[7] = 1;
	form->AutoItemStep();
	EXPECT_EQ(Sent(kAutoUse), std::vector<std::int32_t> { 5 }); // 200 before 300

	// The only bottle on the throw-away list is never drunk, and goes at the next pass
	// (discarding waits for the server's word on the online time).
	Mark();
	LocalPlayer().OnlineTimeReached = 1;
	s.AutoUsePending = 0;
	Bag({ { 7, 30002 } });
	s.AutoOptions[10] = 1;
	s.AutoDiscardIds = { 0, 0, 30002, 0, 0, 0 };
	s.AutoDiscardPhase = 1;
	form->AutoItemStep();
	EXPECT_TRUE(Sent(kAutoUse).empty());
	EXPECT_TRUE(Sent(kThrow).empty());
	EXPECT_EQ(s.AutoDiscardPhase, 2);
	form->AutoItemStep();
	EXPECT_EQ(Sent(kThrow), std::vector<std::int32_t> { 7 });
	EXPECT_EQ(s.AutoDiscardPhase, 0);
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

	s.AutoOptions[9] = 1;
	Wear(0, { { 1, 30010, 245 }, { 2, 30011, 230 }, { 3, 30012, 249 }, { 4, 30013, 249 } });
	form->AutoItemStep();
	EXPECT_EQ(Sent(kTakeOff), (std::vector<std::int32_t> { 1, 2 }));
	// Done once: the pieces still worn while the answers travel are not asked off again.
	EXPECT_EQ(s.AutoTakeOffDone, 1);
	EXPECT_EQ(s.AutoTakeOffPartnerDone, 1);
	Mark();
	form->AutoItemStep();
	EXPECT_TRUE(Sent(kTakeOff).empty());

	// The active partner's worn-out item comes off the partner, though the equipment
	// window shows the player, whose places hold nothing worn out.
	Mark();
	s.AutoTakeOffDone = 0;
	s.AutoTakeOffPartnerDone = 0;
	Wear(0, {});
	LocalPlayer().PartnerSlot[2] = std::make_unique<TFollowNpc>(2, 0);
	Player->PartnerSlot[2]->Id = 12001;
	Wear(2, { { 1, 30010, 245 }, { 3, 30011, 100 } });
	Player->ActivePartner = 2;
	form->AutoItemStep();
	EXPECT_TRUE(Sent(kTakeOff).empty());
	EXPECT_EQ(Sent(kPartnerTakeOff), std::vector<std::int32_t> { 2 });
}

TEST_F(AutoItemTest, ListedItemsOnceAndTheStopsOfAutoPlay)
{
	s.AutoOptions[11] = 1;
	s.AutoExpItemIds = { 0, 30003, 30011 };
	Bag({ { 4, 30011 }, { 9, 30003 } });
	LocalPlayer().Hp = 1000;
	form->AutoItemStep();
	form->AutoItemStep();
	// Used as the player would from the bag (23/15), not as the automatic potion use.
	EXPECT_EQ(Sent(kOwnUse), (std::vector<std::int32_t> { 9, 4 }));
	EXPECT_TRUE(Sent(kAutoUse).empty());
	EXPECT_EQ(s.ListedDone, 1);

	// Out of HP bottles with the stop on: auto-play ends once, then the notice repeats.
	Bag({});
	LocalPlayer().Hp = 10;
	s.AutoOptions[4] = 1;
	s.Mode = 1;
	auto boosterBodies = [this] {
		const auto &queue = form->Connection().SendQueue();
		return std::count(queue.begin(), queue.end(), BuildFrame(std::string("\x05\x18\x03", 3)));
	};
	// The EXP potion's pause goes out as 5/14 with the status bar's mark 3.
	TTimeEffectStatusForm bar; // its end clears the global
	TimeEffectStatusForm = &bar;
	form->AutoItemStep();
	EXPECT_EQ(s.AutoHalted, 1);
	EXPECT_EQ(AutoReturns(), 1);
	EXPECT_EQ(bar.BonusExpMark, 3);
	const auto &queue = form->Connection().SendQueue();
	EXPECT_EQ(std::count(queue.begin(), queue.end(), BuildFrame(std::string("\x05\x0E\x03", 3))), 1);
	EXPECT_EQ(boosterBodies(), 1);
	headless.Time().Advance(4999);
	form->AutoItemStep();
	EXPECT_EQ(boosterBodies(), 1);
	headless.Time().Advance(2);
	form->AutoItemStep();
	EXPECT_EQ(boosterBodies(), 2);
	EXPECT_EQ(AutoReturns(), 1);

	// A count stop, and the stopped flag clears 3 seconds later.
	s = {};
	s.AutoPlayOn = 1;
	s.AutoOptions[6] = 1;
	s.AutoExploitCount = 5;
	s.AutoValues[6] = 5;
	form->AutoItemStep();
	EXPECT_EQ(s.AutoHalted, 1);
	EXPECT_EQ(AutoReturns(), 2);
	s.AutoOptions[6] = 0;
	headless.Time().Advance(3001);
	form->AutoItemStep();
	EXPECT_EQ(s.AutoHalted, 0);
}

// The HP bottle store's item pours into the drinker (94/2, target slot and bottle kind):
// the magic bottle window's target and kind become this drink's, whatever it last showed.
TEST_F(AutoItemTest, TheBottleStorePoursIntoTheDrinker)
{
	TMagicBottleForm bottle;
	MagicBottleForm = &bottle;
	bottle.TargetPartnerSlot = 3;
	bottle.BottleKind = 2;
	LocalPlayer().HpBottle = 100;
	Bag({ { 5, PartnerHpBottleItem } });
	LocalPlayer().Hp = 100;
	Mark();
	form->AutoItemStep();
	MagicBottleForm = nullptr;
	LocalPlayer().HpBottle = 0;
	std::vector<std::string> pours;
	const auto &queue = form->Connection().SendQueue();
	for (std::size_t i = mark; i < queue.size(); ++i) {
		const std::string body = queue[i].substr(FrameHeaderSize);
		if (body.size() >= 4 && body[0] == 94 && body[1] == 2) pours.push_back(body.substr(2, 2));
	}
	ASSERT_EQ(pours.size(), 1u);
	EXPECT_EQ(pours[0], std::string("\x00\x01", 2)); // the player, HP
	EXPECT_TRUE(Sent(kAutoUse).empty()); // not used through the bag
}

TEST_F(AutoItemTest, NothingOutsideTheWorldOrWithTheConnectionLost)
{
	Bag({ { 1, 30001 } });
	LocalPlayer().Hp = 1;
	FCtrl->ConnectionLost = 1;
	form->AutoItemStep();
	FCtrl->ConnectionLost = 0;
	FCtrl->InGame = 0;
	form->AutoItemStep();
	EXPECT_TRUE(Sent(kAutoUse).empty());
	FCtrl->InGame = 1;
	Player->FightState = 1; // and no bottles in a battle
	form->AutoItemStep();
	EXPECT_TRUE(Sent(kAutoUse).empty());
}

} // namespace
} // namespace orvel
