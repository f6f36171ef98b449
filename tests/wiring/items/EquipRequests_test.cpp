// The equipment requests of the running client as the server receives them: a partner's
// worn piece and robot part taken off and an extra item put into its extra slot (drops in the
// equipment window), the player's robot part taken off, and extra items moved between the
// player's and the partner's extra slots. The worn sets come from the server's messages.
#include <cstdint>
#include <string>
#include <vector>

#include "actors/Kestu_Player.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "data/TFNpc.h"
#include "items/Jarvo_item.h"
#include "items/windows/Hobra_EquipImage.h"
#include "items/windows/Jarvo_EquipForm2.h"
#include "shell/ItemShell.h"
#include "support/FixtureTables.h"
#include "wiring/SignedInSessionTest.h"

namespace orvel {
namespace {

constexpr std::uint16_t kDropHelm = 21002, kDropRobotArm = 19020, kDropCharm = 25060, kDropSecondCharm = 25061;
constexpr std::uint16_t kDropGuard = 10001;

rItemRec DropPiece(std::uint16_t id, std::uint8_t kind)
{
	rItemRec r;
	r.Id = id;
	r.Name = "piece" + std::to_string(id);
	r.Class = 2;
	r.Kind = kind;
	r.BagCellsAcross = 1;
	r.BagCellsDown = 1;
	return r;
}

void DropU16(std::string &b, std::uint16_t v)
{
	b.push_back(static_cast<char>(v & 0xFF));
	b.push_back(static_cast<char>(v >> 8));
}

void DropU32(std::string &b, std::uint32_t v)
{
	for (int k = 0; k < 4; ++k)
		b.push_back(static_cast<char>((v >> (8 * k)) & 0xFF));
}

// A partner's item as 23/24 and 23/207 carry it: the id, then 17 bytes of instance fields.
std::string DropPartnerItem(std::uint16_t id)
{
	std::string b;
	DropU16(b, id);
	b.append(17, '\0');
	return b;
}

// A player's robot-list record (23/204): the worn record's 19 bytes, the slot, four extras.
std::string DropRobotRecord(std::uint16_t id, std::uint8_t slot)
{
	std::string b;
	DropU16(b, id);
	b.append(17, '\0');
	b.push_back(static_cast<char>(slot));
	b.append(4, '\0');
	return b;
}

class EquipRequestsTest : public test::SignedInSessionTest {
protected:
	void SetUp() override
	{
		test::WriteTable<rItemRec>(dir, TFItem::Spec,
		    { DropPiece(kDropHelm, 1), DropPiece(kDropRobotArm, 13), DropPiece(kDropCharm, 17), DropPiece(kDropSecondCharm, 17) });
		rNpcRec guard;
		guard.Id = kDropGuard;
		guard.Name = "Guard";
		guard.Model = 1;
		test::WriteTable<rNpcRec>(dir, TFNpc::Spec, { guard });
		SignIn();
		// The Guard joins as a hired partner (15/1), wearing a helmet (23/24), a robot arm
		// and a charm in its first extra slot (23/207); the player's robot list (23/204)
		// holds the same; the bag (23/5) holds the second charm in cell 5.
		std::string join { 15, 1 };
		DropU32(join, Player->Id);
		DropU32(join, kDropGuard);
		join.push_back(1);
		server.SendBody(join);
		ASSERT_TRUE(Until([] { return Player->PartnerSlotByNo(1) != 0; }));
		const std::uint8_t number = Player->PartnerSlotByNo(1);
		server.SendBody(std::string { 23, 24, static_cast<char>(number) } + DropPartnerItem(kDropHelm));
		server.SendBody(std::string { 23, char(207), static_cast<char>(number) } + DropPartnerItem(kDropRobotArm) + '\0');
		server.SendBody(std::string { 23, char(207), static_cast<char>(number) } + DropPartnerItem(kDropCharm) + '\7');
		server.SendBody(std::string { 23, char(204) } + DropRobotRecord(kDropRobotArm, 0) + DropRobotRecord(kDropCharm, 7));
		std::string bag { 23, 5, 5 };
		DropU16(bag, kDropSecondCharm);
		bag.push_back(1);
		bag.append(29, '\0');
		server.SendBody(bag);
		ASSERT_TRUE(Until([number] {
			const TFollowNpc *p = Player->PartnerSlot[number].get();
			return p != nullptr && p->LookSlotAt(1).ItemId == kDropHelm && p->EquipSlotAt(7).ItemId == kDropCharm
			    && Player->EquipSlotAt(7).ItemId == kDropCharm && Items().Lists().Bag(5).ItemId == kDropSecondCharm;
		}));
		window = Jarvo_EquipForm2;
		ASSERT_NE(window, nullptr);
		window->Show();
	}
	// The window's painting fills its cells from the bag and its drawing its icons from the
	// shown character's sets; the test world skips the frames' redraw, so both are asked here.
	void Redraw()
	{
		window->RefreshCells();
		window->Draw();
	}

	// A drag from one of the window's icons dropped on another, through the window's own
	// drop handler.
	void Drop(THobra_EquipImage *from, THobra_EquipImage *onto)
	{
		ASSERT_NE(from, nullptr);
		ASSERT_NE(onto, nullptr);
		from->OnMouseDown();
		TJarvo_DragItem &drag = Items().Drag(0);
		drag.Source = from;
		drag.ItemId = from->ItemId;
		drag.Visible = true;
		ASSERT_NE(drag.ItemId, 0) << "the dragged icon shows its item";
		ASSERT_TRUE(drag.OnDrop);
		drag.OnDrop(drag, onto);
		drag.Clear();
	}
	TJarvo_EquipForm2 *window = nullptr;
};

// The player's page: the robot arm (robot slot 3, kind 13) dropped on bag cell 8 (23/112);
// the charm of the first extra slot moved to the second (23/116: from 1, to 2).
TEST_F(EquipRequestsTest, ThePlayersRobotAndExtraRequestsReachTheServer)
{
	Redraw();
	Drop(window->EquipIcons[3], window->Cells[8]);
	EXPECT_TRUE(Received(std::string { 23, 112, 3, 8 }));
	Items().Equip().MoveExtra(1, 2);
	EXPECT_TRUE(Received(std::string { 23, 116, 1, 2 }));
}

// The Guard's page, shown with the window's Next button: its helmet dropped on bag cell 6
// (23/18: partner slot, position 1, cell 6, flag 0), its robot arm on cell 7 (23/118), the
// bag's second charm on its third extra icon (23/115: partner slot, cell 5, and the extra
// number the icon's place gives, 0 at the window's row), and its first charm moved to its
// fourth extra slot (23/120: partner slot, from 1, to 4).
TEST_F(EquipRequestsTest, APartnersRequestsNameItsSlotToTheServer)
{
	window->ShowNextCharacter();
	ASSERT_EQ(window->PartnerNo, 1);
	Redraw();
	const char slot = static_cast<char>(Player->PartnerSlotByNo(1));
	Drop(window->LookIcons[1], window->Cells[6]);
	EXPECT_TRUE(Received(std::string { 23, 18, slot, 1, 6, 0 }));
	Drop(window->EquipIcons[3], window->Cells[7]);
	EXPECT_TRUE(Received(std::string { 23, 118, slot, 3, 7 }));
	Drop(window->Cells[5], window->EquipIcons[9]);
	EXPECT_TRUE(Received(std::string { 23, 115, slot, 5, 0 }));
	Items().Equip().MoveExtra(1, 4);
	EXPECT_TRUE(Received(std::string { 23, 120, slot, 1, 4 }));
}

} // namespace
} // namespace orvel
