// The transport window's fuel test, sea rule and destination numbers, and the car case's
// puts and takes with the extension run out.
#include "features/travel/Elko_Vehicles.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ByteWriter.h"
#include "features/travel/RoomFakes.h"
#include "items/windows/Hobra_EquipImage.h"

namespace orvel {
namespace {

using test::FakeRoomHost;
using test::RoomSent;

class VehicleTest : public ::testing::Test {
protected:
	VehicleTest()
	    : scope(host)
	{
		host.player.mapNo = 10001;
		host.scenes[10001].exists = true;
		host.scenes[20001] = { true, "Seabed", 0, 0, 0, 0, 0, 14 };
	}
	FakeRoomHost host;
	test::RoomHostScope scope;
	TElko_TransmiForm transport;
	TUseCarCaseForm carCase;
};

TEST_F(VehicleTest, FuelForGradesZeroAndTen)
{
	EXPECT_EQ(TElko_TransmiForm::FuelLeft({ 1, 10, 0, 0 }), 36000); // ceil(19.95) x 1,800
	EXPECT_EQ(TElko_TransmiForm::FuelLeft({ 1, 0, 100, 601 }), 501);
	struct Case {
		RoomVehicle vehicle;
		bool casts;
	};
	const Case cases[] = {
		{ { 1, 0, 100, 600 }, false }, // 500 left is not enough
		{ { 1, 0, 100, 601 }, true },
		{ { 1, 10, 35500, 0 }, false },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(c.vehicle.used);
		host.notices.clear();
		host.transmits = 0;
		host.vehicle = c.vehicle;
		transport.Kind = 1;
		transport.Show();
		transport.SelectDestination(9);
		EXPECT_EQ(transport.Chosen, 10); // the second "Central Park"
		EXPECT_EQ(host.transmits, c.casts ? 1 : 0);
		EXPECT_EQ(host.NoticeTexts(), c.casts ? std::vector<std::string> {} : std::vector<std::string> { "Not enough fuel" });
		EXPECT_FALSE(transport.Visible);
	}
	EXPECT_EQ(host.jumpPanelHides, 3); // every click that ends hides the developer jump panel
}

// Kind 1's twelve destinations take one line more than the list shows: the bar follows
// the list and the down arrow reaches the last one.
TEST_F(VehicleTest, LongDestinationListScrolls)
{
	transport.Kind = 1;
	transport.Show();
	ASSERT_NE(transport.Bar, nullptr);
	EXPECT_EQ(transport.Bar->Max, 12);
	EXPECT_EQ(transport.List->VisibleRows, 11);
	for (TJarvo_GrBasic *c : transport.Children)
		if (c->PicName == "Btn_ArrowDn_1") c->OnMouseUp();
	EXPECT_EQ(transport.List->TopIndex, 1);
	EXPECT_EQ(transport.Bar->Position, 1);
	EXPECT_EQ(transport.List->GetLines()[0].Color, 0xFFFFFFu); // white destinations
}

TEST_F(VehicleTest, SubmarineFollowsTheSea)
{
	host.vehicle = { 2, 1, 0, 0 };
	struct Case {
		std::uint16_t map;
		std::int32_t index;
		bool casts;
	};
	const Case cases[] = { { 10001, 0, false }, { 10001, 1, true }, { 20001, 1, false }, { 20001, 0, true } };
	for (const Case &c : cases) {
		SCOPED_TRACE(testing::Message() << c.map << " " << c.index);
		host.transmits = 0;
		host.player.mapNo = c.map;
		transport.Kind = 2;
		transport.Show();
		transport.SelectDestination(c.index);
		EXPECT_EQ(host.transmits, c.casts ? 1 : 0);
		EXPECT_EQ(transport.Visible, !c.casts); // a dropped click leaves the window open
		EXPECT_EQ(host.jumpPanelHides, c.casts ? 1 : 0);
		host.jumpPanelHides = 0;
	}
}

TEST_F(VehicleTest, OtherVehiclesAndKindsDoNothing)
{
	transport.Kind = 0;
	transport.Show();
	EXPECT_FALSE(transport.Visible);
	transport.Kind = 3;
	transport.Show();
	EXPECT_EQ(transport.List->GetCount(), 3);
	host.vehicle = { 1, 5, 0, 0 };
	transport.SelectDestination(0);
	EXPECT_EQ(transport.Chosen, 0);
	EXPECT_TRUE(transport.Visible);
}

TEST_F(VehicleTest, CarCasePutsWithTheExtensionRunOut)
{
	host.utensils[7] = 39069;
	carCase.UtensilNo = 7;
	struct Case {
		std::map<std::uint8_t, std::uint16_t> full;
		std::uint8_t extension, cell;
		std::string notice;
		int toCell; // 0: nothing sent
	};
	const Case cases[] = {
		{ {}, 2, 3, "", 3 },
		{ { { 1, 1001 } }, 1, 1, "", 2 }, // an occupied cell: the first free one
		{ {}, 1, 4, "Space only to withdraw", 0 },
		{ { { 1, 1 }, { 2, 1 } }, 1, 1, "", 0 }, // only the extension's cells are free
		{ { { 1, 1 }, { 2, 1 }, { 3, 1 }, { 4, 1 } }, 2, 2, "It's full, can't add", 0 },
	};
	for (const Case &c : cases) {
		SCOPED_TRACE(testing::Message() << int(c.cell) << " extension " << int(c.extension));
		host.notices.clear();
		host.sent.clear();
		host.carCells = c.full;
		carCase.Extension = c.extension;
		carCase.PutItem(12, c.cell);
		EXPECT_EQ(host.NoticeTexts(), c.notice.empty() ? std::vector<std::string> {} : std::vector<std::string> { c.notice });
		if (c.toCell == 0) {
			EXPECT_TRUE(host.sent.empty());
		} else {
			EXPECT_EQ(host.sent, (std::vector<RoomSent> { { 62, 47, 0 } }));
			EXPECT_EQ(carCase.Request, base::ByteWriter().U16(7).U8(12).U8(static_cast<std::uint8_t>(c.toCell)).Take());
		}
	}
}

TEST_F(VehicleTest, CarCaseTakesOutAndShowsOnlyForACar)
{
	carCase.UtensilNo = 7;
	carCase.Show();
	EXPECT_FALSE(carCase.Visible); // the utensil manager does not know it
	host.utensils[7] = 39069;
	carCase.Show();
	EXPECT_TRUE(carCase.Visible);
	carCase.TakeOutClick(2); // empty
	host.carCells[2] = 1001;
	host.bagRoom = false;
	carCase.TakeOutClick(2);
	EXPECT_EQ(host.NoticeTexts(), std::vector<std::string> { "Inv. is full" });
	host.bagRoom = true;
	carCase.TakeOutClick(2);
	EXPECT_EQ(host.sent, (std::vector<RoomSent> { { 62, 48, 0 } }));
	EXPECT_EQ(carCase.Request, base::ByteWriter().U16(7).U8(2).Take());
	// Only a cell actually taken out is let go of by the display case.
	EXPECT_EQ(host.releasedCells, std::vector<std::uint8_t> { 2 });
	// The extension's states, only while shown; the hide forgets it.
	carCase.RevSpaceState(9);
	EXPECT_EQ(carCase.Extension, 1);
	carCase.Hide();
	EXPECT_EQ(carCase.Extension, 0);
	carCase.RevSpaceState(8);
	EXPECT_EQ(carCase.Extension, 0);
	carCase.RevSpaceState(10);
	EXPECT_EQ(host.chat, std::vector<std::string> { "Space contract expired" });
}

TEST_F(VehicleTest, CellItemsFromTheStoredRecord)
{
	host.utensils[7] = 39069;
	carCase.UtensilNo = 7;
	std::string record(50, '\0');
	record[1] = static_cast<char>(0xE9); // 1001
	record[2] = 0x03;
	record[3] = 4;
	carCase.SetCellItem(3, record);
	EXPECT_EQ(carCase.Cells[3]->ItemId, 1001);
	EXPECT_EQ(carCase.Cells[3]->Count, 4);
	carCase.SetCellItem(3, {});
	EXPECT_EQ(carCase.Cells[3]->ItemId, 0);
	carCase.SetCellItem(5, record); // no such cell
}

} // namespace
} // namespace orvel
