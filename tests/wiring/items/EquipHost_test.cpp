// The equipment replies and requests on the characters' own worn sets: a worn list dresses
// the player drawn on the map, a take-off empties it and fills the bag, a weapon drawn over
// the body hands the body's tint back to the body armour, a battle mirrors the change into
// the player's fighter, and a change of equipment uses up the acting fighter's turn; the mall
// icons' try-on hint asks whether the player may wear the item now.
#include <memory>
#include <string>
#include <utility>

#include "actors/Kestu_HumManage.h"
#include "actors/Kestu_Player.h"
#include "actors/LookDigits.h"
#include "battle/TFightHum.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"
#include "items/Hobra_Equip.h"
#include "items/Kestu_ThingLists.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "items/windows/Jarvo_PopInfoForm.h"
#include "net/BodyReader.h"
#include "rules/RuleActors.h"
#include "net/Kestu_Connect.h"
#include "net/WireFrame.h"
#include "shell/BattleFieldTestSupport.h"
#include "shell/CharacterStart.h"
#include "shell/GameConnection.h"
#include "shell/ItemShell.h"
#include "shell/WorldTestSupport.h"
#include "support/FixtureTables.h"
#include "gfx/TextRecord.h"
#include "items/windows/Hobra_EquipImage.h"
#include "items/windows/ItemWindowHost.h"
#include "ui/Jarvo_UI_Notice.h"

namespace orvel {
namespace {

constexpr std::uint16_t kArmour = 21001, kHelm = 21002, kGreatAxe = 21003;
// An accessory of the second group (bonus 8) and a back item giving half to attack and
// defence.
constexpr std::uint16_t kAccessory = 25076, kBackItem = 25049, kOneHander = 21004;
constexpr std::int32_t kArmourCode = 123456789;
// A helmet above the player's level, and a mount the player may wear.
constexpr std::uint16_t kHighHelm = 21007, kSaddle = 21008;
// A back item drawn over its own place, and one drawn over the body.
constexpr std::uint16_t kCape = 21005, kBodyCape = 21006;
constexpr std::int32_t kCapeCode = 987654321;
// Partners built of player parts (NPC class 4000) or not (class 3000), both of model 1.
constexpr std::uint16_t kPartsPartner = 13001, kPlainPartner = 13002;

rItemRec EquipItem(std::uint16_t id, std::uint8_t kind)
{
	rItemRec r;
	r.Id = id;
	r.Name = "item" + std::to_string(id);
	r.Class = 2;
	r.Kind = kind;
	r.BodyPic = { 1000, 1000, 1000, 1000 };
	r.LookWord = 1000;
	r.BagCellsAcross = 1;
	r.BagCellsDown = 1;
	return r;
}

// A 22-byte worn-item record: the item and its wear, the rest zero.
std::string WornRecord(std::uint16_t id, std::uint8_t wear)
{
	std::string r(22, '\0');
	r[0] = static_cast<char>(id & 0xFF);
	r[1] = static_cast<char>(id >> 8);
	r[2] = static_cast<char>(wear);
	return r;
}

class ItemShellEquipTest : public test::WorldWindowTest {
protected:
	void SetUp() override
	{
		rItemRec armour = EquipItem(kArmour, 2);
		// Body type 1's look codes of the armour: the tint the body part shows.
		for (auto &group : armour.LookCodes)
			group[0] = kArmourCode;
		rItemRec axe = EquipItem(kGreatAxe, 3);
		axe.LookStyle = 0x80; // drawn over the body
		rItemRec cape = EquipItem(kCape, 6);
		cape.LookStyle = 0x10;
		for (auto &group : cape.LookCodes)
			group[0] = kCapeCode;
		rItemRec bodyCape = EquipItem(kBodyCape, 6);
		bodyCape.LookStyle = 0x80;
		rItemRec highHelm = EquipItem(kHighHelm, 1);
		highHelm.ReqLevel = 90;
		rItemRec saddle = EquipItem(kSaddle, 1);
		saddle.SubKind = 146;
		test::WriteTable<rItemRec>(dir, TFItem::Spec,
		    { armour, EquipItem(kHelm, 1), axe, EquipItem(kAccessory, 17), EquipItem(kOneHander, 3), cape, bodyCape, highHelm, saddle });
		std::vector<rNpcRec> npcs;
		for (const auto &[id, cls] : { std::pair { kPartsPartner, 4000 }, std::pair { kPlainPartner, 3000 } }) {
			rNpcRec n;
			n.Id = id;
			n.Model = 1;
			n.ClassCode = static_cast<std::uint16_t>(cls);
			npcs.push_back(n);
		}
		test::WriteTable<rNpcRec>(dir, TFNpc::Spec, npcs);
		CreateBare();
		Items().Bind(FItem);
		net::MaySend = 1;
		LocalPlayer().Id = 501;
		LocalPlayer().BodyType = 1;
		LocalPlayer().Kind = KindLocalPlayer;
	}
	void TearDown() override
	{
		for (int place = 0; place <= 6; ++place)
			LocalPlayer().LookSlotAt(static_cast<std::size_t>(place)).Clear();
		for (int slot = 1; slot <= TPlayerItems::kBagSlots; ++slot)
			Items().Lists().Bag(slot).Clear();
		net::MaySend = 0;
	}
	static void Receive(std::uint8_t sub, const std::string &payload, bool store = false)
	{
		const std::string rest = std::string(1, static_cast<char>(sub)) + payload;
		net::BodyReader body(store ? 94 : 23, rest);
		if (sub == 11 && !store)
			Items().Equip().RevWornList(body);
		else
			Items().Equip().RevTakeOff(body, store);
	}
	std::size_t Sent(std::uint8_t sub) const
	{
		std::size_t n = 0;
		for (const std::string &frame : form->Connection().SendQueue()) {
			const std::string_view body = std::string_view(frame).substr(FrameHeaderSize);
			if (body.size() >= 2 && body[0] == 23 && static_cast<std::uint8_t>(body[1]) == sub) ++n;
		}
		return n;
	}
	test::WorldRecorder world;
};

TEST_F(ItemShellEquipTest, AWornListDressesThePlayerAndATakeOffFillsTheBag)
{
	Receive(11, WornRecord(kHelm, 10) + WornRecord(kArmour, 20));
	EXPECT_EQ(LocalPlayer().LookSlotAt(1).ItemId, kHelm);
	EXPECT_EQ(LocalPlayer().LookSlotAt(2).ItemId, kArmour);
	// The item model reads the same places the figure is drawn from.
	EXPECT_EQ(Items().WornItem(0, 2), &LocalPlayer().LookSlotAt(2));

	Receive(16, std::string { 1, 7, 1 }); // the helm into bag slot 7, quietly
	EXPECT_EQ(LocalPlayer().LookSlotAt(1).ItemId, 0);
	EXPECT_EQ(Items().Lists().Bag(7).ItemId, kHelm);
	EXPECT_EQ(Items().Lists().Bag(7).Damage, 10);
	// A partner slot that holds nobody has no worn places.
	EXPECT_EQ(Items().WornItem(3, 2), nullptr);
}

TEST_F(ItemShellEquipTest, AWeaponDrawnOverTheBodyHandsTheBodyTintBackToTheArmour)
{
	Receive(11, WornRecord(kArmour, 0) + WornRecord(kGreatAxe, 0));
	LookDigits expected = NeutralLookDigits();
	for (std::uint32_t part = 1; part <= 4; ++part)
		SeparatePatt(expected, kArmourCode, part, 2);
	LocalPlayer().PartColour2 = NeutralLookDigits();
	Receive(16, std::string { 3, 8, 1 });
	EXPECT_EQ(LocalPlayer().PartColour2, expected);
	// Taking off the armour itself (not drawn over the body) leaves the tint alone.
	LocalPlayer().PartColour2 = NeutralLookDigits();
	Receive(16, std::string { 2, 9, 1 });
	EXPECT_EQ(LocalPlayer().PartColour2, NeutralLookDigits());
}

// A piece removed outright is judged by itself, not by the look it borrows: a helm shown as
// the great axe leaves the body tint alone.
TEST_F(ItemShellEquipTest, ARemovedPieceIsJudgedByItselfNotItsLook)
{
	std::string helm = WornRecord(kHelm, 0);
	helm[17] = static_cast<char>(kGreatAxe & 0xFF);
	helm[18] = static_cast<char>(kGreatAxe >> 8);
	Receive(11, WornRecord(kArmour, 0) + helm);
	ASSERT_EQ(LocalPlayer().LookSlotAt(1).ModelItemId, kGreatAxe);
	LocalPlayer().PartColour2 = NeutralLookDigits();
	const std::string rest { 12, 1 };
	net::BodyReader removed(23, rest);
	Items().Equip().RevRemove(removed, false, false);
	EXPECT_EQ(LocalPlayer().LookSlotAt(1).ItemId, 0);
	EXPECT_EQ(LocalPlayer().PartColour2, NeutralLookDigits());
}

// Putting on a bag weapon in place of a two-handed one (23/17 with the old weapon's bag
// slot): the axe going back to the bag hands the body's tint back to the armour first.
TEST_F(ItemShellEquipTest, AWeaponWornOverTheTwoHandedOneGivesTheBodyTintBack)
{
	Receive(11, WornRecord(kArmour, 0) + WornRecord(kGreatAxe, 0));
	LookDigits expected = NeutralLookDigits();
	for (std::uint32_t part = 1; part <= 4; ++part)
		SeparatePatt(expected, kArmourCode, part, 2);
	Items().Lists().AddBagItem(kOneHander, 1, {}, 4);
	LocalPlayer().PartColour2 = NeutralLookDigits();
	const std::string wearBody { 17, 4, 9, 1 };
	net::BodyReader wear(23, wearBody);
	Items().Equip().RevWearBagItem(wear, false, false, false);
	EXPECT_EQ(LocalPlayer().LookSlotAt(3).ItemId, kOneHander);
	EXPECT_EQ(Items().Lists().Bag(9).ItemId, kGreatAxe);
	for (std::size_t i = 0; i < expected.size(); ++i)
		if (expected[i] != 4) EXPECT_EQ(LocalPlayer().PartColour2[i], expected[i]) << "digit " << i;
}

// A bag item worn in the place of another (23/17 for the player, 23/23 for a partner): the
// item going back hands its tint back before the new one tints its own part. A two-handed
// weapon gives the body's digits back to the body armour; a back item drawn over the place
// tints it again. A partner not built of player parts keeps its digits.
TEST_F(ItemShellEquipTest, AnItemSentBackForABagItemHandsItsTintBack)
{
	struct Case {
		const char *name;
		std::uint16_t partnerNpc; // 0: the player
		std::uint16_t worn, wearing;
		std::int32_t code; // 0: nothing tinted again
		std::int8_t part;
	};
	const Case cases[] = {
		{ "the player's cape for one drawn over the body", 0, kCape, kBodyCape, kCapeCode, 6 },
		{ "a parts partner's two-handed weapon", kPartsPartner, kGreatAxe, kOneHander, kArmourCode, 2 },
		{ "a plain partner's two-handed weapon", kPlainPartner, kGreatAxe, kOneHander, 0, 2 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.name);
		THuman *who = Player;
		if (c.partnerNpc != 0) {
			Player->PartnerSlot[1] = std::make_unique<TFollowNpc>(1, 0);
			who = Player->PartnerSlot[1].get();
			who->Id = c.partnerNpc;
		}
		const std::uint8_t place = FItem->GetItemKind(c.worn);
		who->LookSlotAt(2).ItemId = kArmour;
		who->LookSlotAt(place).ItemId = c.worn;
		Items().Lists().AddBagItem(c.wearing, 1, {}, 4);
		who->PartColour2 = NeutralLookDigits();
		const std::string wearBody = c.partnerNpc != 0 ? std::string { 23, 1, 4, 1 } : std::string { 17, 4, 9, 1 };
		net::BodyReader wear(23, wearBody);
		Items().Equip().RevWearBagItem(wear, c.partnerNpc != 0, false, false);
		EXPECT_EQ(who->LookSlotAt(place).ItemId, c.wearing);
		LookDigits expected = NeutralLookDigits();
		for (std::uint32_t mode = 1; mode <= 4; ++mode)
			SeparatePatt(expected, c.code != 0 ? c.code : kArmourCode, mode, c.part);
		for (std::size_t i = 0; i < expected.size(); ++i)
			if (expected[i] != NeutralLookDigits()[i])
				EXPECT_EQ(who->PartColour2[i], c.code != 0 ? expected[i] : NeutralLookDigits()[i]) << "digit " << i;
		for (int p = 0; p <= 6; ++p)
			who->LookSlotAt(static_cast<std::size_t>(p)).Clear();
		Items().Lists().Bag(9).Clear();
		Items().Lists().Bag(4).Clear();
		Player->PartnerSlot[1].reset();
	}
}

TEST_F(ItemShellEquipTest, InABattleTheFighterFollowsAndTheChangeUsesUpTheTurn)
{
	Receive(11, WornRecord(kHelm, 0) + WornRecord(kArmour, 0));
	test::TestBattleField battle;
	TFightField &field = battle.Field();
	FighterValues v;
	v.MaxHp = v.Hp = 100;
	v.Side = 1;
	std::uint8_t entry = 1;
	const std::int32_t slot = field.AddFighter(*Player, 3, 14, 0, true, v, entry);
	ASSERT_NE(slot, 0);
	field.ActingSlot = slot;
	TFightHum &fighter = field.Fighter(slot);
	Player->FightState = 1;

	// The reply clears the fighter's place and copies the player's tint.
	fighter.LookSlotAt(1).ItemId = kHelm;
	LocalPlayer().PartColour2[0] = 7;
	Receive(16, std::string { 1, 7, 1 });
	EXPECT_EQ(fighter.LookSlotAt(1).ItemId, 0);
	EXPECT_EQ(fighter.PartColour2, LocalPlayer().PartColour2);

	// A take-off request gives the fighter's command; a second one in the turn is ignored.
	Items().Equip().TakeOff(2, 9, 0);
	EXPECT_EQ(Sent(12), 1u);
	EXPECT_EQ(fighter.Commanded, 1);
	Items().Equip().TakeOff(2, 9, 0);
	EXPECT_EQ(Sent(12), 1u);

	// A fighter that has moved this turn is refused.
	field.ActingSlot = slot;
	fighter.Commanded = 0;
	fighter.Moved = 1;
	Items().Equip().TakeOff(2, 9, 0);
	EXPECT_EQ(Sent(12), 1u);
	Player->FightState = 0;
}

// An accessory fitted into the active partner's robot slot (23/219) tells the player the
// bonus it gives with the partner's back item; taking it off again (23/209) tells the drop.
TEST_F(ItemShellEquipTest, TheActivePartnersAccessoryReportsItsBonus)
{
	TZello_TalkMsgFormPlus_1 box;
	TJarvo_TalkMsgFormPlus *before = std::exchange(TalkBoxes().Notice, &box);
	const auto shown = [&box] {
		std::string all;
		for (std::uint8_t i = 1; i <= box.QueueCount; ++i)
			all += box.Queue[i].Text + "|";
		return all;
	};
	Player->Name = "Me";
	Player->PartnerSlot[1] = std::make_unique<TFollowNpc>(1, 0);
	TFollowNpc &partner = *Player->PartnerSlot[1];
	partner.Id = 12009;
	partner.LookSlotAt(6).ItemId = kBackItem;
	Player->ActivePartner = 1;
	Items().Lists().AddBagItem(kAccessory, 1, {}, 4);
	const std::string fitBody { '\xDB', 1, 4, 8, 1 };
	net::BodyReader fit(23, fitBody);
	Items().Equip().RevWearBagItem(fit, true, true, true);
	EXPECT_EQ(partner.EquipSlotAt(8).ItemId, kAccessory);
	EXPECT_EQ(shown(), "MeAttack risen4|MeDefense risen4|"); // one line of the box per report line
	const std::string offBody { '\xD1', 1, 8, 9, 1 };
	net::BodyReader off(23, offBody);
	Items().Equip().RevPartnerRobotTakeOff(off);
	EXPECT_EQ(partner.EquipSlotAt(8).ItemId, 0);
	EXPECT_EQ(shown(), "MeAttack drops 4|MeDefense drops 4|");
	TalkBoxes().Notice = before;
	Player->ActivePartner = 0;
	Player->PartnerSlot[1].reset();
}

// The pop-ups' set lines read the character the status window shows: the player, or the
// partner of its partner number.
TEST_F(ItemShellEquipTest, ThePopUpsReadTheCharacterTheStatusWindowShows)
{
	TJarvo_EquipForm2 *was = Jarvo_EquipForm2;
	auto equip = std::make_unique<TJarvo_EquipForm2>();
	Jarvo_EquipForm2 = equip.get();
	ASSERT_NE(GetPopInfoFacts(), nullptr);
	const PopInfoFacts &facts = *GetPopInfoFacts();
	EXPECT_TRUE(facts.ShownIsPlayer());
	EXPECT_EQ(facts.ShownNpc(), 0u);
	LocalPlayer().PartnerSlot[2] = std::make_unique<TFollowNpc>(2, 0);
	LocalPlayer().PartnerSlot[2]->Id = 12009;
	equip->PartnerNo = 2;
	EXPECT_FALSE(facts.ShownIsPlayer());
	EXPECT_EQ(facts.ShownNpc(), 12009u);
	LocalPlayer().PartnerSlot[2].reset();
	equip.reset();
	Jarvo_EquipForm2 = was;
}

// A mall display icon in the information pop-up: above the box, the try-on hint for an item
// the player may wear now, the ride hint for a mount, drawn over the first when both hold.
TEST_F(ItemShellEquipTest, AMallIconsPopUpHintsATryOnOnlyForWhatThePlayerMayWear)
{
	struct Case {
		const char *what;
		std::uint16_t item;
		std::uint8_t holder;
		std::vector<std::string> hints; // in drawing order
	} cases[] = {
		{ "a helmet the player may wear", kHelm, 38, { "Click to try" } },
		{ "a helmet above the player's level", kHighHelm, 38, {} },
		{ "a mount the player may wear", kSaddle, 38, { "Click to try", "Click to ride" } },
		{ "a bag icon of the helmet", kHelm, 1, {} },
	};
	LocalPlayer().SetAttr(attr::Level, 10, 0);
	// The bare client binds its item table after the windows were installed.
	const ItemWindowContext installed = ItemWindows();
	ItemWindowContext context = installed;
	context.Items = FItem;
	SetItemWindowContext(context);
	TJarvo_PopInfoForm pop;
	THobra_ItemImage icon;
	pop.SetPosition(200, 150);
	pop.SetSize(196, 120);
	SetTextRecording(true);
	for (const Case &c : cases) {
		icon.HolderKind = c.holder;
		icon.ItemId = c.item;
		pop.CurrentIcon = &icon;
		pop.Visible = true;
		TakeDrawnTexts();
		pop.Draw();
		std::vector<std::string> hints;
		for (const DrawnText &t : TakeDrawnTexts())
			if (t.Y < pop.Top) {
				// Inside the hint box whose corner is 23 rows above the pop-up's.
				EXPECT_GE(t.Y, pop.Top - 23) << c.what;
				EXPECT_TRUE(t.X >= pop.Left && t.X < pop.Left + 10) << c.what << " at " << t.X;
				hints.push_back(t.Text);
			}
		EXPECT_EQ(hints, c.hints) << c.what;
	}
	SetTextRecording(false);
	pop.CurrentIcon = nullptr;
	SetItemWindowContext(installed);
}

} // namespace
} // namespace orvel
