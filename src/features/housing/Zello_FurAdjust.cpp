// The furniture adjust window: its buttons, the piece actions and floor 5's set-up.
#include "features/housing/Zello_FurAdjust.h"

#include <string>

#include "data/TFItem.h"
#include "features/housing/HousingHost.h"
#include "features/housing/Zello_DrawFurniture.h"
#include "features/housing/Zello_Furniture.h"
#include "items/Kestu_PillarManage.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_UtensilManage.h"
#include "items/Zello_ItemGrid.h"
#include "net/BodyReader.h"
#include "ui/UiServices.h"

namespace orvel {

// Turns the buttons of the adjust window into actions on the selected piece, the pillar editor and
// the grid overlay. Rotate and Gather share one path: OwnHouseReady admits the player,
// SelectedPiece finds the table number, the refusals are tested, the request fields of the utensil
// manager are filled and the message is sent. Neither changes the placed record itself. The
// managers are fetched from HousingWindows at each call, so the window keeps no pointers to them.
TZello_FurAdjust *Zello_FurAdjust = nullptr;

namespace {

constexpr std::uint16_t kChestItem = 38049;

TJarvo_FixedButton *AdjustButton(TJarvo_GrBasic *parent, const char *pic, std::int32_t x, std::int32_t y,
    std::int32_t w, std::int32_t h, const char *caption)
{
	auto *b = new TJarvo_FixedButton(parent);
	b->Setup(pic, x, y, w, h, true, 0, 0, w, h);
	b->FontColor = 0;
	if (caption != nullptr) b->SetCaption(caption);
	return b;
}

} // namespace

TZello_FurAdjust::TZello_FurAdjust()
{
	ClassText = "TZello_FurAdjust";
	// The window sits at the right edge, 60 pixels above the bottom of the screen.
	Setup("form_module_1", ScreenWidth - 185, ScreenHeight - 260, 185, 200, true, 0, 0, 223, 223);
	SetBorder(75, 90, 80, 53);
	Visible = false;
	CloseButton = AdjustButton(this, "Btn_Close_s_1", Width - 52, 26, 18, 18, nullptr);
	CloseButton->OnMouseUp = [this] { Hide(); };
	RotateButton = AdjustButton(this, "btn_Rotate_1", 20, 30, 56, 20, nullptr);
	RotateButton->OnMouseUp = [this] { Rotate(); };
	GatherButton = AdjustButton(this, "btn_Gather_1", 20, 50, 56, 20, nullptr);
	GatherButton->OnMouseUp = [this] { Gather(); };
	GridButton = AdjustButton(this, "btn_Module_1", 20, 70, 56, 20, "Grid");
	GridButton->OnMouseUp = [this] { ToggleGrid(); };
	GridButton->Visible = false;
	ModeButton = AdjustButton(this, "btn_Module_1", 20, 90, 56, 20, "mode ");
	ModeButton->OnMouseUp = [this] { ToggleDecorMode(); };
	CounterButton = AdjustButton(this, "btn_Module_1", 20, 110, 56, 20, "1");
	CounterButton->OnMouseUp = [this] { StepCounter(); };
	SendDataButton = AdjustButton(this, "btn_Module_1", 20, 130, 56, 20, "SendData");
	SendDataButton->OnMouseUp = [this] { SendPillarTest(false); };
	SecondTestButton = AdjustButton(this, "btn_Module_1", 20, 150, 56, 20, "1");
	SecondTestButton->OnMouseUp = [this] { SendPillarTest(true); };
	ReloadButton = AdjustButton(this, "btn_Module_1", 20, 170, 56, 20, nullptr);
	ReloadButton->OnMouseUp = [this] { ReloadFloor(); };
	const char *captions[] = { "None", "Add", "Del", "Move" };
	for (int i = 0; i < 4; ++i) {
		auto *b = AdjustButton(this, "btn_Module_1", 76, 110 + 20 * i, 56, 20, captions[i]);
		// The button's index is the edit mode itself, 0 for None up to 3 for Move. It is captured
		// by value because the loop variable is gone when the button is pressed.
		b->OnMouseUp = [i] {
			if (TPillarManage *p = HousingWindows().Pillars) p->SetEditMode(static_cast<std::uint8_t>(i));
		};
		PillarModeButtons[static_cast<std::size_t>(i)] = b;
	}
}

TZello_FurAdjust::~TZello_FurAdjust()
{
	if (Zello_FurAdjust == this) Zello_FurAdjust = nullptr;
}

// Leads from the utensil slot to the number in the furniture table. The utensil manager is used
// without a null test, so callers go through OwnHouseReady first.
int TZello_FurAdjust::SelectedPiece() const
{
	const HousingContext &c = HousingWindows();
	const std::uint16_t slot = c.Utensils->SelectedSlot;
	if (slot < 1 || slot > TUtensilManage::kSlots) return 0;
	const TGdUtensil &u = c.Utensils->Utensil(slot);
	return u.ItemId != 0 ? u.FurnitureNo : 0;
}

bool TZello_FurAdjust::OwnHouseReady() const
{
	const HousingContext &c = HousingWindows();
	// Checked before ownership, so a player on another floor gets no notice.
	if (!c.Ready() || !OnOrdinaryHouseFloor(c)) return false;
	if (OwnsHouse(c)) return true;
	c.Host->Notice("Can use only in own mobile house", 2000);
	return false;
}

void TZello_FurAdjust::Rotate()
{
	if (!OwnHouseReady()) return;
	HousingContext &c = HousingWindows();
	const int piece = SelectedPiece();
	if (piece == 0) return;
	TZello_FurnitureMng &m = c.Utensils->Furniture();
	if (m.HasStackedItems(piece)) return c.Host->Notice("Remove stacked items ", 2000);
	// The turn is tried on a copy, so a refused move leaves the placed record as it was.
	rPlacedFurnitureRec turned = m.Record(piece);
	// Facing 0 becomes 1, and 1 goes back to 0.
	turned.SetFacing(turned.Facing() + 1 > 1 ? 0 : 1);
	if (m.CheckMove(piece, turned) != 0) return;
	TUtensilManage &u = *c.Utensils;
	// Clearing comes before the fields are filled, otherwise it would wipe the new request; the
	// send comes last because it is not handed the piece.
	u.ClearRecycleRequest();
	u.RecycleSlot = static_cast<std::uint16_t>(piece);
	u.MoveX = turned.X();
	u.MoveY = turned.Y();
	u.MoveLayer = turned.Layer();
	u.MoveDir = turned.Facing();
	c.Host->Send(62, 3, 0);
	Hide();
}

// Stops a player from shutting himself off. A door at (35, 39) on floor 5 belongs to area 4; a
// player at (35, 30) stands in area 5, so taking the only door is refused, while from (35, 45) it
// is allowed.
bool TZello_FurAdjust::LastPassageFromOtherSide(int piece) const
{
	const HousingContext &c = HousingWindows();
	const TZello_FurnitureMng &m = c.Utensils->Furniture();
	const rPlacedFurnitureRec &r = m.Record(piece);
	if (!TFItem::IsUtensilGroupB(r.ItemId())) return false;
	const std::uint8_t area = GetHouseAreaAt(r.X(), r.Y(), r.Floor());
	// The pillar manager counts the doors standing in the wall's row, a kept one not.
	const int doors = c.Pillars != nullptr ? c.Pillars->CountWallExtensions(area) : 0;
	const bool wallClosed = c.Pillars == nullptr || !c.Pillars->IsPassageBlocked(area);
	if (doors >= 2 || (r.Y() != 27 && r.Y() != 39) || !wallClosed) return false;
	const GridPoint at = m.GetPlayerCell();
	return GetHouseAreaAt(at.X, at.Y, c.Host->HouseFloor()) != area;
}

void TZello_FurAdjust::Gather()
{
	if (!OwnHouseReady()) return;
	HousingContext &c = HousingWindows();
	if (c.Host->CraftingBusy()) return c.Host->Notice("Crafting, can't withdraw", 1500);
	TZello_FurnitureMng &m = c.Utensils->Furniture();
	const int piece = SelectedPiece();
	// Ends the attempt by letting go of the held piece and closing the window. The refusals for
	// crafting, passage and stacked items return without it, so the window stays open for another
	// try.
	const auto finish = [&] {
		m.HeldIndex = 0;
		Hide();
	};
	if (piece == 0 || m.Record(piece).ItemId() == 0) return finish();
	if (LastPassageFromOtherSide(piece)) return c.Host->Notice("Keep passage clear", 1000);
	if (m.HasStackedItems(piece)) return c.Host->Notice("Remove stacked items ", 2000);
	const rPlacedFurnitureRec &r = m.Record(piece);
	// Room is tested by adding to a copy of the bag, which leaves the real bag untouched.
	TZello_ItemGrid copy(c.Items, 50, 50);
	if (c.Bag == nullptr || !c.Bag->Grid().CopyTo(&copy) || c.Items->IndexOfId(r.ItemId()) == 0) return finish();
	int cell = 0;
	if (copy.AddItem(r.ItemId(), 1, cell) == 0) {
		c.Host->Notice("Not enough space", 1000);
		return finish();
	}
	// The chest's linked pieces come along and need room too. The copy already holds the chest and
	// the pieces added before, so a chest with three pieces needs four successful adds.
	if (r.ItemId() == kChestItem)
		for (int k = 1; k <= 10; ++k) {
			const std::uint16_t child = r.Child(k);
			// An empty link is skipped rather than ending the loop, since later links can still be
			// filled.
			if (child == 0) continue;
			int at = 0;
			if (copy.AddItem(m.Record(child).ItemId(), 1, at) == 0) {
				c.Host->Notice("Not enough space", 1000);
				return finish();
			}
		}
	c.Host->HideSceneWindows();
	c.Utensils->ClearRecycleRequest();
	c.Utensils->RecycleSlot = static_cast<std::uint16_t>(piece);
	c.Host->Send(62, 2, 0);
	finish();
}

void TZello_FurAdjust::ToggleDecorMode()
{
	HousingContext &c = HousingWindows();
	if (!c.Ready()) return;
	std::uint8_t &mode = c.Utensils->AdjustState[0];
	// 0 edits main items and 1 decorations. Entering decoration also puts the pillar editor in
	// mode 3; going back leaves that mode alone.
	mode = mode == 0 ? 1 : 0;
	if (mode == 0) return c.Host->Notice("Main item", 1500);
	if (c.Pillars != nullptr) c.Pillars->SetEditMode(3);
	c.Host->Notice("Decor mode", 1500);
}

void TZello_FurAdjust::StepCounter()
{
	HousingContext &c = HousingWindows();
	if (c.Utensils == nullptr) return;
	std::uint8_t &counter = c.Utensils->AdjustState[1];
	if (c.Utensils->AdjustState[2] == 0) c.Utensils->AdjustState[2] = 1;
	// Runs 1, 2, 3, 4 and then 1 again; a counter still at 0 starts at 1.
	counter = static_cast<std::uint8_t>(counter + 1 > 4 ? 1 : counter + 1);
	CounterButton->SetCaption(std::to_string(counter));
}

void TZello_FurAdjust::ToggleGrid()
{
	if (Zello_DrawFurniture != nullptr) Zello_DrawFurniture->ToggleGrid();
	Hide();
}

void TZello_FurAdjust::SetupMobileFloor()
{
	HousingContext &c = HousingWindows();
	if (!c.Ready()) return;
	// The host is put on floor 5 before the utensil manager prepares it.
	c.Host->SetHouseFloor(5);
	c.Utensils->SetupMobileFloor();
}

void TZello_FurAdjust::SendPillarTest(bool second)
{
	HousingContext &c = HousingWindows();
	if (c.Pillars == nullptr) return;
	// The zero bytes are made by count because a plain literal would end at the first one. The
	// text goes straight to the pillar manager's reader and nothing is sent from here.
	const std::string text = second ? std::string(1, '\2') : std::string(1, '\1') + std::string(48, '\0');
	net::BodyReader body(65, text);
	c.Pillars->RevPillarData(body);
}

void TZello_FurAdjust::ReloadFloor()
{
	HousingContext &c = HousingWindows();
	// Needs just the host, so it also works while the other housing managers are not ready.
	if (c.Host != nullptr) c.Host->Send(65, 5, 0);
}

} // namespace orvel
