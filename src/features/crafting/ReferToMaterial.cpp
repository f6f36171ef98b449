// The alchemist query window.
#include "features/crafting/ReferToMaterial.h"

#include "data/ItemRecord.h"
#include "data/TFItem.h"
#include "features/crafting/CraftingHost.h"
#include "features/crafting/CraftingWindows.h"
#include "items/Kestu_Thing.h"
#include "items/windows/Hobra_EquipImage.h"
#include "items/windows/ItemWindowHost.h"
#include "net/BodyReader.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

// Keeps one bag item by slot and id and turns the server's answer into names and pictures for
// drawing. DropQueryItem fills the query state, QueryClick checks it and opens the price question,
// and SendQuery runs from that question's yes callback. HandleQueryReply then fills ResultA,
// ResultB and Materials, which Draw reads. ResultA also marks the state: -1 means no answer yet,
// and ClearAll sets it back so that another query can start.
TReferToMaterial *ReferToMaterial = nullptr;

namespace {

constexpr std::int32_t kAlchemistWidth = 221, kAlchemistHeight = 372;
constexpr std::uint8_t kQueryHolder = 27;
// TColor keeps red in the low byte and blue in the third, so 0xFF0000 is blue here, not red.
constexpr TColor kQueryBlue = 0xFF0000; // RGB(0, 0, 255)

// Indexed directly by the material number in the server's answer, so the order must not change.
// The empty entry 0 keeps number and index equal. Different materials may share a picture, as
// Yellow Clay and Dry Clay do.
constexpr alchemy::MaterialEntry kMaterials[] { {}, { "Meat", "1637" }, { "Sewage", "1404" },
	{ "Yellow Clay", "1340" }, { "Silv", "1618" }, { "Red Iron", "1557" }, { "Pure Water", "1407" },
	{ "Seafood", "1813" }, { "Milk", "1032" }, { "Egg", "1295" }, { "Black Clay", "1338" }, { "Fuel", "2040" },
	{ "Seed", "2758" }, { "Slcn", "1578" }, { "Sulf", "1486" }, { "Leaf Fiber", "1254" }, { "Copp", "1592" },
	{ "Iron", "1586" }, { "Wood", "1582" }, { "Rice", "1290" }, { "Nitr", "1480" }, { "Merc", "1473" },
	{ "Titn", "1527" }, { "Ord. Clay", "1342" }, { "Red Clay", "1341" }, { "Glue", "1474" }, { "Coal", "1285" },
	{ "Bodypart", "1902" }, { "Magnet", "1576" }, { "Crystizn", "1329" }, { "Stee", "1619" },
	{ "White Clay", "1337" }, { "Medicine", "1465" }, { "Gold", "1556" }, { "Barl", "1596" }, { "Veggy", "1665" },
	{ "Fruit", "1648" }, { "Flower", "1283" }, { "Wolfmeat", "1445" }, { "Tin", "1585" }, { "Gale", "1345" },
	{ "Crudeoil", "1471" }, { "Ref. oil", "1472" }, { "Alum", "1346" }, { "Grass Fiber", "1185" },
	{ "Bean", "1511" }, { "Fur", "1551" }, { "Bone", "2091" }, { "W.Silver", "1571" }, { "Dry Clay", "1340" },
	{ "Stone", "1188" }, { "\xB1\x5F", "1465" }, { "Gut", "1902" }, { "Shit", "1340" }, { "Magic Subst.", "1938" },
	{ "Venom", "1609" }, { "Alcohol", "1060" }, { "Secret", "1608" }, { "Grey Clay", "1339" },
	{ "Chem Mat", "1428" }, { "Mercury", "1473" }, { "Nylon", "1429" }, { "Diamond", "2036" }, { "Fur", "1537" },
	{ "Feather", "1457" }, { "Shell", "1452" }, { "Jade", "1941" }, { "Gem", "1331" }, { "Crystal", "1588" } };
// 68 materials plus the empty entry 0. Material has the bound 68 written out, so a longer table
// needs both numbers changed.
static_assert(std::size(kMaterials) == 69);

// Finds the id in any of the 50 cells; whether it lies in the dropped cell is a separate test in
// DropQueryItem.
bool BagHolds(std::uint16_t id)
{
	for (int s = 1; s <= 50; ++s)
		if (BagThing(s).ItemId == id) return true;
	return false;
}

} // namespace

namespace alchemy {

MaterialEntry Material(int id) { return id >= 1 && id <= 68 ? kMaterials[id] : MaterialEntry {}; }

} // namespace alchemy

TReferToMaterial::TReferToMaterial()
{
	ClassText = "TReferToMaterial";
	Setup("Form_Alchemist", (ScreenWidth - kAlchemistWidth) / 2, (ScreenHeight - kAlchemistHeight) / 2,
	    kAlchemistWidth, kAlchemistHeight);
	Visible = false;
	PixelHitTest = false;
	QueryButton = CraftButton(this, "Btn_Query", 82, 313, 56, 20);
	QueryButton->OnMouseUp = [this] { QueryClick(); };
	CancelButton = CraftButton(this, "Btn_Cancel_1", 82, 337, 56, 20);
	CloseSmallButton = CraftButton(this, "Btn_Close_S_1", 174, 25, 18, 18);
	for (TJarvo_FixedButton *b : { CancelButton, CloseSmallButton }) b->OnMouseUp = [this] { CancelClick(); };
	QueryIcon = HeldItemIcon(this, 20, 46, 32);
	QueryIcon->OnRightMouseUp = [this] { ClearQuery(); };
	DigitsPicture = UiPicIndex("Num_White3_1");
	// Must come after QueryIcon is made, because ClearAll writes through that pointer.
	ClearAll();
	ReferToMaterial = this;
}

TReferToMaterial::~TReferToMaterial()
{
	// The global is cleared only while it still points here, so a window created later keeps its
	// own entry.
	if (ReferToMaterial == this) ReferToMaterial = nullptr;
}

void TReferToMaterial::Show()
{
	if (Visible) return;
	QueryItemId = 0;
	QuerySlot = 0;
	QueryItemName.clear();
	ClearAll();
	const CraftingHost *h = CraftingHostOf();
	const WindowPlace equip = h->EquipWindow();
	// Stands to the left of the equipment window, or to its right when the left side has no room.
	// With Width 221, an equipment window at 300 gives Left 79; at 200 the result would be -21, so
	// the right side is taken.
	Left = equip.Left - Width < 0 ? equip.Left + equip.Width : equip.Left - Width;
	Top = equip.Top;
	TJarvo_Form::Show();
}

void TReferToMaterial::CancelClick()
{
	ClearQuery();
	Hide();
}

void TReferToMaterial::ClearQuery()
{
	ClearAll();
	QuerySlot = 0;
}

// Leaves QuerySlot alone: DropQueryItem sets it right afterwards, while ClearQuery zeroes it as
// well.
void TReferToMaterial::ClearAll()
{
	for (QueryMaterial &m : Materials) m = {};
	QueryItemId = 0;
	QueryItemName.clear();
	ResultA = ResultB = -1;
	ClearItemIcon(*QueryIcon);
	QueryIcon->HolderKind = 0;
}

void TReferToMaterial::DropQueryItem(int Slot, std::uint16_t ItemId)
{
	if (CraftPlayerInBattle()) return CraftNotice("Cant repair inbattle", 1000);
	if (ItemId == 0 || !BagHolds(ItemId)) return;
	const TFItem *items = CraftItems();
	if (items == nullptr) return;
	// Either of the two flag bits is enough to refuse the item.
	if ((items->GetItemFlags(ItemId) & (4 | 8)) != 0) return CraftNotice("Can't put in query", 2000);
	const rItemRec &rec = items->GetItemRecord(ItemId);
	// The cell must still hold the dropped id. The size test refuses an item only when it is at
	// least 2 cells both ways, so 1 by 3 passes it and 2 by 2 does not.
	if (items->IndexOfId(ItemId) == 0 || !IsBagSlot(Slot) || BagThing(Slot).ItemId != ItemId || items->IsOversized(ItemId)
	    || (rec.BagCellsAcross >= 2 && rec.BagCellsDown >= 2))
		return CraftNotice("Can't place", 1000);
	if (QuerySlot != 0) ClearAll();
	QuerySlot = static_cast<std::uint8_t>(Slot);
	ShowBagItem(*QueryIcon, Slot);
	QueryIcon->HolderKind = kQueryHolder;
	QueryItemId = ItemId;
	// Read after ShowBagItem, since the name comes from the icon's hint.
	QueryItemName = QueryIcon->Hint;
}

void TReferToMaterial::QueryClick()
{
	// An answered item cannot be queried again until the window is cleared or another item is
	// dropped, because ResultA is then no longer -1.
	if (!Visible || !UiHooks().InGame() || ResultA != -1 || QueryIcon->ItemId == 0) return;
	const CraftingHost *h = CraftingHostOf();
	if (h->PointBalance() < 2) return CraftNotice("Insufficient points", 1000);
	if (ItemWindowHost *ask = CraftWindowHost())
		ask->AskInConfirmBox("Price 2 pts. Sure to check?", [this] { SendQuery(); }, [this] { CancelQuery(); });
}

void TReferToMaterial::SendQuery() { CraftSend(23, 103, 0); }

void TReferToMaterial::SetMaterial(int Index, int MaterialId)
{
	// Entry 0 of Materials stays unused; this test keeps writes inside the array of six.
	if (Index < 1 || Index > 5) return;
	const alchemy::MaterialEntry entry = alchemy::Material(MaterialId);
	QueryMaterial &m = Materials[static_cast<std::size_t>(Index)];
	m.Name = std::string(entry.Name);
	m.Picture = entry.Picture.empty() ? -1 : UiPicIndex(entry.Picture);
}

// Byte 2 is the result, bytes 3 and 4 are the two numbers, and bytes 5 to 9 the materials. Each is
// read only if the body reaches it: a body of 7 bytes gives both numbers and materials 1 and 2.
void TReferToMaterial::HandleQueryReply(net::BodyReader &body)
{
	if (!Visible || body.Length() < 3) return;
	const std::uint8_t result = body.U8(2);
	if (result == 2) return CraftNotice("Can't put in query", 2000);
	if (result != 1) return;
	// Emptied first, so a shorter answer leaves no materials of an earlier one.
	for (QueryMaterial &m : Materials) m = {};
	if (body.Length() > 3) ResultA = body.U8(3);
	if (body.Length() > 4) ResultB = body.U8(4);
	for (int k = 1; k <= 5 && body.Length() > static_cast<std::size_t>(4 + k); ++k) SetMaterial(k, body.U8(4 + k));
}

// The picture is a column of ten equal rows, 0 at the top. For 37, row 3 is drawn at x and row 7
// one digit width further. The value must not be negative, as a minus sign has no row.
void TReferToMaterial::DrawDigits(std::int32_t value, std::int32_t x, std::int32_t y) const
{
	if (DigitsPicture == -1) return;
	const std::int32_t w = UiPicWidth(DigitsPicture), h = UiPicHeight(DigitsPicture) / 10;
	const std::string digits = std::to_string(value);
	for (std::size_t i = 0; i < digits.size(); ++i)
		UiDrawPicPart(DigitsPicture, x + static_cast<std::int32_t>(i) * w, y, 0, (digits[i] - '0') * h, w, h);
}

void TReferToMaterial::Draw()
{
	// Before the answer, an item that leaves its cell ends the query. After it the result stays on
	// view wherever the item goes.
	if (QueryItemId != 0 && ResultA == -1 && BagThing(QuerySlot).ItemId != QueryItemId) ClearQuery();
	TJarvo_Form::Draw();
	UiTextBox(Left + 69, Top + 60, 0, kQueryBlue, 0, 160, 15, QueryItemName);
	if (ResultA != -1) DrawDigits(ResultA, Left + 126, Top + 86);
	if (ResultB != -1) DrawDigits(ResultB, Left + 126, Top + 110);
	for (int k = 1; k <= 5; ++k) {
		const QueryMaterial &m = Materials[static_cast<std::size_t>(k)];
		// An unknown number has an empty name and so also hides what follows: 5, 0, 7 shows only
		// Red Iron.
		if (m.Name.empty()) break;
		// Pictures step by 34 and names by 33, so the two drift from 9 pixels apart in the first
		// row to 5 in the fifth.
		if (m.Picture != -1) UiDrawPic(m.Picture, Left + 71, Top + 137 + 34 * (k - 1));
		UiTextBox(Left + 115, Top + 146 + 33 * (k - 1), 0, kQueryBlue, 0, 160, 15, m.Name);
	}
}

std::string TReferToMaterial::Describe() const
{
	std::string out = "alchemist item " + std::to_string(QueryItemId) + " slot " + std::to_string(QuerySlot) + " result "
	    + std::to_string(ResultA) + "/" + std::to_string(ResultB) + ":";
	// As drawn: the list ends at the first empty entry.
	for (int k = 1; k <= 5 && !Materials[static_cast<std::size_t>(k)].Name.empty(); ++k)
		out += " " + Materials[static_cast<std::size_t>(k)].Name;
	return out;
}

} // namespace orvel
