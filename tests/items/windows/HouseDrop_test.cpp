// A bag item dropped in the player's own house: on a recycler (the checks, the recycle or
// destroy question and its request), on stall furniture (the sale window's fill), and on
// the floor (the free slot, the area, the footprint, then the placement request with the
// pointed cell); outside the own house the ground drop is unchanged.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ItemWindowTestSupport.h"
#include "items/UtensilTestSupport.h"
#include "items/Kestu_PillarManage.h"
#include "items/UtensilPerson.h"
#include "items/windows/Zello_ItemGridForm.h"

namespace orvel::test {
namespace {

// Drops bag items in the player's own house through the real bag window and furniture manager,
// with fakes for host, player, rules and house. Each test puts an item in a slot, then drops it on
// a recycler, on stall furniture, on a cell or on the floor, and checks the question, notice, sale
// window or message that results. A recycler drop and a floor drop leave their details in fields
// of the furniture manager, and the request follows from there. The window context and two window
// pointers are global, so only the world built last can take drops.
enum HouseDropItem : std::uint16_t {
	Recycler = 38055,
	Stall = 39301, // stall furniture (sub-kind 110 grade 1)
	Chair = 39302, // furniture of bag kind 0, 2 x 1
	Ore = 1201, // grade 2 with a yield: recycled
	Rag = 1202, // grade 0: destroyed
	Platform = 38001, // belongs on the work platform
	Scrap = 11031,
	Unsold = 1203, // the not-for-sale bit
};

class DropItems : public ItemTableFixture {
public:
	DropItems()
	{
		std::vector<rItemRec> records { FurnitureRecord(Recycler, "Recycler", 5001),
			FurnitureRecord(Stall, "Stall", 5011), FurnitureRecord(Chair, "Chair", 5021, 2, 1),
			WindowRecord(Ore, "Ore", 9), WindowRecord(Rag, "Rag", 9), WindowRecord(Platform, "Anvil", 9),
			WindowRecord(Scrap, "Scrap", 9), WindowRecord(Unsold, "Heirloom", 9) };
		for (rItemRec &r : records) {
			// The comma keeps both assignments under the one condition; a semicolon there would
			// give every record the grade.
			if (r.Id == Stall) r.SubKind = 110, r.Grade = 1;
			if (r.Id == Chair) r.Class = 30;
			if (r.Id == Ore) r.Grade = 2, r.MaterialWord = 5;
			if (r.Id == Unsold) r.Flags = 2;
		}
		Write(records);
	}
};

// Stands in for the player with answers that mean idle: not riding, walking, crafting or seated.
// This way none of these states can be the reason for a refusal, and only the pointer position
// varies.
class PointerPerson final : public UtensilPerson {
public:
	std::int32_t MapX() const override { return 0; }
	std::int32_t MapY() const override { return 0; }
	std::int32_t Gold() const override { return 0; }
	std::uint16_t SeatPiece() const override { return 0; }
	std::uint8_t Seat() const override { return 0; }
	std::uint16_t BathPiece() const override { return 0; }
	std::vector<std::pair<std::uint16_t, std::uint8_t>> OthersSeated() const override { return {}; }
	bool StallOpen() const override { return false; }
	std::uint8_t RidingPetSlot() const override { return 0; }
	std::uint16_t SeatPieceOf(std::int32_t) const override { return 0; }
	int TeamState() const override { return 0; }
	bool Riding() const override { return false; }
	bool Walking() const override { return false; }
	bool PerformingAction() const override { return false; }
	int MapKind() const override { return 0; }
	bool CraftSettingUp() const override { return false; }
	bool CraftRunning() const override { return false; }
	bool CraftPartnerAssigned() const override { return false; }
	bool MaidBusy() const override { return false; }
	void EndMaidTalk() override { }
	bool ItemActionLocked(int) override { return false; }
	bool PianoPlaying() const override { return false; }
	bool Unattended() const override { return false; }
	void SetPianoPlaying(bool) override { }
	bool UseUtensil(std::uint16_t, std::uint8_t) override { return false; }
	void ShowHouseWindow(std::string_view, std::uint16_t) override { }
	void OrderPetRest(std::uint8_t) override { }
	void HideHouseWindow(std::string_view) override { }
	void PlaySound(std::string_view) override { }
	void StopMusic() override { }
	// With the view's origin at 0, 0 the pointer's position is also its position in the house,
	// which PointAt depends on.
	std::int32_t ViewLeft() const override { return 0; }
	std::int32_t ViewTop() const override { return 0; }
	std::int32_t PointerX() const override { return x; }
	std::int32_t PointerY() const override { return y; }
	std::int32_t x = 0, y = 0;
};

// The same id goes into the house, the player and the furniture message, which together make this
// the player's own house.
constexpr std::int32_t kOwner = 77;
constexpr std::uint8_t kArea = 1;

// The order of the members matters: things and u are built from references to members above them.
struct HouseDropWorld {
	DropItems items;
	FakeHost host;
	FakePlayer player;
	FakeRules rules;
	NoBagWindows bags;
	TPlayerItems lists;
	TThingManage things { items.Table(), lists, host, player, bags, rules };
	TJarvo_DragItem drag;
	FakeWindowHost windows { host };
	FakeHouse house;
	PointerPerson person;
	TUtensilManage u { items.Table(), host, house };
	std::unique_ptr<TJarvo_EquipForm2> form;
	std::unique_ptr<THobra_ThrowThingNumMenu> prompt;

	HouseDropWorld()
	{
		lists.Bind(items.Table(), &host, &player);
		u.SetBag(&lists);
		u.SetPerson(&person);
		rules.house = true;
		rules.area = kArea;
		house.playerId = kOwner;
		house.inHouse = true;
		house.area = kArea;
		windows.player.Id = kOwner;
		windows.player.HouseMap = true;
		windows.player.HouseOwner = true;
		ItemWindowContext context { &windows, items.Table(), &things, nullptr, &lists, &drag };
		context.Utensils = &u;
		// The form and the prompt take no arguments, so the context has to be in place before they
		// are made.
		SetItemWindowContext(context);
		form = std::make_unique<TJarvo_EquipForm2>();
		Jarvo_EquipForm2 = form.get();
		prompt = std::make_unique<THobra_ThrowThingNumMenu>();
		Hobra_ThrowThingNumMenu = prompt.get();
		// The own house: a recycler (piece 1) and stall furniture (piece 2) in area 1.
		Body body(62, 4);
		// The body holds the owner's id and then a number and a record for each piece. Those
		// numbers, 1 and 2, are what Placed looks up.
		body.I32(kOwner);
		rPlacedFurnitureRec recycler = Piece(Recycler, 30, 40);
		recycler.SetFloor(kArea);
		rPlacedFurnitureRec stall = Piece(Stall, 34, 40);
		stall.SetFloor(kArea);
		Bytes(body.U16(1), recycler);
		Bytes(body.U16(2), stall);
		net::BodyReader &reader = body.Reader();
		u.RevUtensilMessage(reader);
		u.Furniture().SetFloorRect(GetHouseAreaRect(1), kArea);
	}
	~HouseDropWorld()
	{
		// The globals are cleared while the members they point to still exist.
		SetItemWindowContext({});
		Jarvo_EquipForm2 = nullptr;
		Hobra_ThrowThingNumMenu = nullptr;
	}
	void Hold(int slot, std::uint16_t id, int count)
	{
		// The item goes into the bag first and the form's cells are refreshed last. DropOn reads
		// the item's id from the form's cell, so without the refresh it would drop an empty one.
		lists.Bag(slot).AddItem(items.Table(), &host, 0, id, count, {});
		lists.RefreshCells();
		form->RefreshCells();
	}
	TGdUtensil &Placed(int number) { return u.Utensil(u.IndexOfId(static_cast<std::uint16_t>(number))); }
	void DropOn(int slot, TJarvo_GrBasic *target)
	{
		// Sets up by hand what a press on the cell would leave behind, then calls the drop
		// directly. A null target stands for the floor.
		THobra_EquipImage &from = *form->Cells[static_cast<std::size_t>(slot)];
		from.GrabX = from.GrabY = 4;
		drag.Source = &from;
		drag.ItemId = from.ItemId;
		drag.Visible = true;
		form->DropItem(drag, target);
	}
	// The pointer over a house cell's diamond.
	void PointAt(std::int32_t cellX, std::int32_t cellY)
	{
		const HousePoint top = u.Furniture().CellToPixel(cellX, cellY);
		person.x = top.X;
		// Moves the pointer 15 pixels down from the point CellToPixel gives, so that it falls
		// within the cell and not on its edge.
		person.y = top.Y + 15;
	}
	bool Sent(std::uint8_t kind, std::uint8_t sub) const
	{
		for (const auto &s : host.sent)
			if (s.kind == kind && s.sub == sub) return true;
		return false;
	}
};

TEST(HouseDropTest, ARecyclerAsksAndItsOkSendsTheRequest)
{
	struct Case {
		std::uint16_t item;
		std::string question;
	} cases[] {
		{ Ore, "Item will be #R#Brecycled/#R/#B. Sure?" },
		{ Rag, "Item will be #R#Bdestoryed/#R/#B. Are you sure?" },
	};
	for (const Case &c : cases) {
		HouseDropWorld w;
		w.Hold(3, c.item, 4);
		w.DropOn(3, &w.Placed(1));
		ASSERT_EQ(w.host.questions, std::vector<std::string> { c.question }) << c.item;
		EXPECT_EQ(w.u.RecycleSlot, 3);
		EXPECT_EQ(w.u.RequestNumber, 1);
		// A plain drop offers one item although the slot holds four; a larger number needs the
		// Ctrl prompt.
		EXPECT_EQ(w.u.RecycleCount, 1);
		EXPECT_EQ(w.u.RecycleSource, 0);
		// Plays the player's OK. The slot, furniture number and count were stored when the
		// question was asked, so the answer needs no drag any more.
		w.host.ok();
		EXPECT_TRUE(w.Sent(62, 5)) << c.item;
	}
}

TEST(HouseDropTest, RecyclerRefusals)
{
	{
		HouseDropWorld w;
		w.Hold(1, Platform, 1);
		w.DropOn(1, &w.Placed(1));
		ASSERT_FALSE(w.host.notices.empty());
		EXPECT_EQ(w.host.notices.back().text, "AnvilPut on Work Platfrom");
		EXPECT_TRUE(w.host.questions.empty());
	}
	{
		HouseDropWorld w;
		// The ore is accepted by the recycler in the test above, so the crafting state alone
		// causes this refusal.
		w.windows.player.CraftingValue = 1;
		w.Hold(1, Ore, 1);
		w.DropOn(1, &w.Placed(1));
		ASSERT_FALSE(w.host.notices.empty());
		EXPECT_EQ(w.host.notices.back().text, "Crafting, can't recycle");
	}
	{
		// With Ctrl the amount is asked first; its OK asks the question with that count.
		HouseDropWorld w;
		w.windows.ctrl = true;
		w.Hold(2, Ore, 4);
		w.DropOn(2, &w.Placed(1));
		EXPECT_TRUE(w.host.questions.empty());
		EXPECT_EQ(w.prompt->Mode, 8);
		w.prompt->CountEdit->Text = "3";
		w.prompt->OkClick();
		EXPECT_EQ(w.u.RecycleCount, 3);
		EXPECT_EQ(w.host.questions, std::vector<std::string> { "Item will be #R#Brecycled/#R/#B. Sure?" });
	}
}

TEST(HouseDropTest, StallFurnitureFillsTheSaleWindow)
{
	HouseDropWorld w;
	w.Hold(4, Ore, 7);
	w.DropOn(4, &w.Placed(2));
	ASSERT_EQ(w.windows.sales.size(), 1u);
	EXPECT_EQ(w.windows.sales[0].FurnitureNo, 2);
	EXPECT_EQ(w.windows.sales[0].ItemId, Ore);
	EXPECT_EQ(w.windows.sales[0].Slot, 4);
	// Unlike the recycler, the sale window is filled with the whole stack.
	EXPECT_EQ(w.windows.sales[0].Count, 7);
	EXPECT_EQ(w.windows.sales[0].Mode, -1);

	// This world takes over the global context and windows while w still exists, so w must not be
	// used for drops after this line.
	HouseDropWorld unsold;
	unsold.Hold(1, Unsold, 1);
	unsold.DropOn(1, &unsold.Placed(2));
	EXPECT_TRUE(unsold.windows.sales.empty());
	ASSERT_FALSE(unsold.host.notices.empty());
	EXPECT_EQ(unsold.host.notices.back().text, "Can't sell this");
}

TEST(HouseDropTest, FloorPlacementTakesThePointedCellInsideTheArea)
{
	{
		HouseDropWorld w;
		w.Hold(5, Chair, 1);
		w.PointAt(36, 44);
		w.DropOn(5, nullptr);
		EXPECT_TRUE(w.Sent(62, 1));
		// The floor drop keeps its bag slot in the same field as the recycler, so a later drop of
		// either sort overwrites it.
		EXPECT_EQ(w.u.RecycleSlot, 5);
		EXPECT_EQ(w.u.MoveX, 36);
		EXPECT_EQ(w.u.MoveY, 44);
		EXPECT_EQ(w.u.MoveLayer, 1);
	}
	{
		// Outside area 1's rectangle (29..44, 38..50) nothing is asked for.
		HouseDropWorld w;
		w.Hold(5, Chair, 1);
		w.PointAt(36, 30);
		w.DropOn(5, nullptr);
		EXPECT_FALSE(w.Sent(62, 1));
	}
	{
		// The stall furniture stands at (34, 40): a chair reaching it is blocked.
		HouseDropWorld w;
		w.Hold(5, Chair, 1);
		// The cell lies inside the area, 33 being within 29..44 and 40 within 38..50, so the
		// refusal comes from the furniture and not from the area.
		w.PointAt(33, 40);
		w.DropOn(5, nullptr);
		EXPECT_FALSE(w.Sent(62, 1));
	}
}

TEST(HouseDropTest, WallPillarsGoDarkAfterADropInPlacementModeOnly)
{
	// A refused drop (outside the area) in placement mode still clears the lit wall pillars,
	// and so does a drop that ends over a cell of the grid or a cell with a marker.
	for (const char *onto : { "ground", "cell", "marked cell" })
		for (const bool placing : { false, true }) {
			HouseDropWorld w;
			TPillarManage pillars { w.u, w.items.Table(), w.host, w.house };
			w.u.SetPillars(&pillars);
			// Lit beforehand, so that a pillar gone dark afterwards can only be the work of the
			// drop.
			pillars.Pillar(kArea, 3, 12)->Hover = 1;
			w.Hold(5, Chair, 1);
			w.PointAt(36, 30);
			w.drag.WallSnap = placing;
			w.drag.DrawDragged(0, 0);
			// Set after DrawDragged, so that drawing can't replace the values checked below. In
			// placement mode the drop must reset X to 0; otherwise 3 must remain.
			w.drag.PillarCell.X = 3;
			w.drag.PillarCell.Y = 12;
			const std::string_view target = onto;
			THobra_EquipImage *cell = target == "ground" ? nullptr : w.form->Cells[9];
			if (target == "marked cell") cell->LockCode = 2;
			w.DropOn(5, cell);
			EXPECT_FALSE(w.Sent(62, 1));
			EXPECT_EQ(pillars.Pillar(kArea, 3, 12)->Hover, placing ? 0 : 1) << onto << " " << placing;
			EXPECT_EQ(w.drag.PillarCell.X, placing ? 0 : 3) << onto << " " << placing;
			// The pillars were declared after the world and are destroyed before it, so the
			// manager must let go of them here.
			w.u.SetPillars(nullptr);
		}
}

} // namespace
} // namespace orvel::test
