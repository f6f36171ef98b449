// The furniture trade window.
#include "features/trade/Zello_TradeUtensilForm.h"

#include <string>

#include "data/TFItem.h"
#include "features/trade/MoneyCommon.h"
#include "items/Jarvo_item.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_ThingManage.h"
#include "items/windows/ItemWindowHost.h"
#include "items/windows/StoreWindowHost.h"
#include "items/windows/StoreWindows.h"
#include "net/BodyReader.h"
#include "ui/Jarvo_UI_Base.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {

// Trades furniture and other large pieces between two grids of 5 x 10, the bag on one side and the
// partner's pieces on the other. RevTradeUtensil takes the server's messages: 40 resets and opens
// the window, 41 fills the partner's side, 42 shows the outcome and hides it. Clicks on bag cells
// set or clear the trade lock, and these locks are the only record of the own offer until OkClick
// writes them into the 25/41 body. TradeClick and CancelClick answer with 25/42, told apart by
// Action. Hiding the window frees the locked slots.
TZello_TradeUtensilForm *Zello_TradeUtensilForm = nullptr;

namespace {

constexpr std::size_t kUtensilOfferRecord = 9;
constexpr std::uint16_t kUtensilModelExempt = 34194;

void UtensilNotice(std::string_view text, int ms)
{
	if (ItemWindowHost *h = ItemWindows().Host) h->Notice(text, ms);
}

// Reason codes 0..14 of 25/42; nullptr falls back to "Trade interrupt".
constexpr const char *kUtensilResultTexts[] {
	"System busy, trade later",
	"Target disconnected",
	"Player is busy",
	"Trade cancelled",
	"Trade complete",
	"Players on diff maps",
	"Not enough money",
	"Cancel deal",
	"Can't trade now",
	"Target space is low",
	"Not enough space",
	"Trade canceled, already have this pet",
	"Partner's life is 0!",
	"Target's trade opted out",
	"Can't trade crafting partner",
};

TJarvo_Editor *UtensilFieldEditor(TJarvo_GrBasic *parent, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
    bool gold, bool readOnly)
{
	TJarvo_Editor *e = MoneyEditor(parent, x, y, w, h, gold, gold ? 9 : 0, gold ? "0" : "");
	e->FontColor = 0xFFFFFF;
	e->ReadOnly = readOnly;
	if (gold) e->SetAlignment(2);
	return e;
}

} // namespace

// Codes 0 to 14 get their own text for 3000 ms, any other the general one for 1000 ms: 4 gives
// "Trade complete", 15 "Trade interrupt".
std::string_view UtensilTradeResultText(int code, int &ms)
{
	ms = 3000;
	if (code >= 0 && code < static_cast<int>(std::size(kUtensilResultTexts))) return kUtensilResultTexts[code];
	ms = 1000;
	return "Trade interrupt";
}

TZello_TradeUtensilForm::TZello_TradeUtensilForm()
    : PartnerGrid(nullptr, 1, 50)
{
	ClassText = "TZello_TradeUtensilForm";
	Setup("Form_TradeUtensil_1", (ScreenWidth - 386) / 2, (ScreenHeight - 469) / 2, 386, 469);
	Visible = false;
	PixelHitTest = false; // the whole rectangle takes the clicks, not only the picture's drawn pixels
	// The grid is built without an item table and gets it here, before any piece is added.
	PartnerGrid.SetItemTable(ItemWindows().Items);
	LayoutCells(201, 68);
	for (int i = 1; i <= 50; ++i) {
		THobra_EquipImage &cell = *Cells[static_cast<std::size_t>(i)];
		// Pieces are marked by the release alone, so the press handler is taken off.
		cell.OnMouseDown = nullptr;
		cell.OnMouseUpTag = [this](std::int32_t tag) { CellMouseUp(tag); };
	}
	for (int k = 0; k <= 50; ++k) {
		auto *icon = new THobra_EquipImage(this);
		icon->ClassText = "TradeLeftItem";
		icon->Tag = k;
		icon->DragEnabled = 0;
		// Icon 0 stays hidden so that icons and grid cells share numbers. Icon 12 falls in column
		// 1, row 2, at 55, 136.
		if (k == 0) icon->Visible = false;
		else icon->Setup("", 21 + 34 * ((k - 1) % 5), 68 + 34 * ((k - 1) / 5), 32, 32, true, 0, 0, 32, 32);
		PartnerIcons[static_cast<std::size_t>(k)] = icon;
	}
	PartnerNameEditor = UtensilFieldEditor(this, 20, 45, 160, 20, false, true);
	OwnNameEditor = UtensilFieldEditor(this, 199, 45, 160, 20, false, true);
	PartnerGoldEditor = UtensilFieldEditor(this, 101, 416, 97, 16, true, true);
	OwnGoldEditor = UtensilFieldEditor(this, 285, 416, 83, 13, true, false);
	OkButton = MoneyButton(this, "Btn_Ok_s", 81, 440, 67, 25);
	OkButton->OnMouseUp = [this] { OkClick(); };
	TradeButton = MoneyButton(this, "Btn_Trade_2", 162, 440, 67, 25);
	TradeButton->OnMouseUp = [this] { TradeClick(); };
	CloseButton = MoneyButton(this, "Btn_Close_2", 243, 440, 67, 25);
	CloseButton->OnMouseUp = [this] { CancelClick(); };
	CloseSmallButton = MoneyButton(this, "Btn_Close_s_1", 364, 23, 17, 17);
	CloseSmallButton->OnMouseUp = [this] { CancelClick(); };
	TradeGrayPicture = UiPicIndex("btn_trade_gray");
	OkGrayPicture = UiPicIndex("btn_ok_gray");
	if (Zello_TradeUtensilForm == nullptr) Zello_TradeUtensilForm = this;
}

TZello_TradeUtensilForm::~TZello_TradeUtensilForm()
{
	if (Zello_TradeUtensilForm == this) Zello_TradeUtensilForm = nullptr;
}

// Empties both sides' fields but leaves the bag's locks alone; ReleaseSlots clears those when the
// window hides. An empty OfferString is also what allows OkClick to send again.
void TZello_TradeUtensilForm::Reset()
{
	MarkedCount = 0;
	OfferString.clear();
	PartnerId = 0;
	Action = 0;
	PartnerGrid.Clear();
	for (int k = 1; k <= 50; ++k) {
		THobra_EquipImage &icon = *PartnerIcons[static_cast<std::size_t>(k)];
		icon.PicIndex = -1;
		// RevOffer stretches icons over several cells, so the size goes back to one cell.
		icon.Width = icon.Height = 32;
		icon.HolderIndex = static_cast<std::uint8_t>(k);
		icon.Count = 1;
		icon.Hint.clear();
		icon.HasHint = false;
		icon.ItemId = 0;
		icon.Damage = icon.AttrA = icon.ForgeLevel = 0;
		icon.MarkA = 0;
	}
	OkButton->Visible = true;
	TradeButton->Visible = true;
	SetFieldText(*OwnNameEditor, "");
	SetFieldText(*PartnerNameEditor, "");
	OwnGoldEditor->SetText("0");
	SetFieldText(*PartnerGoldEditor, "0");
}

void TZello_TradeUtensilForm::Show()
{
	// Reset comes first because it blanks the names and shows the Trade button, both of which are
	// then set for a fresh trade.
	Reset();
	SetFieldText(*OwnNameEditor, StoreHost()->Player().Name);
	TradeButton->Visible = false;
	TZello_ItemGridForm::Show();
}

void TZello_TradeUtensilForm::ReleaseSlots()
{
	const ItemWindowContext &c = ItemWindows();
	if (c.Drag != nullptr) c.Drag->Clear();
	StoreHost()->NormalCursor();
	if (c.Lists == nullptr) return;
	// Finds the marked slots by their lock code alone, so it needs no list of what was offered.
	for (int s = 1; s <= 50; ++s)
		if (c.Lists->SlotState(s).LockCode == kTradeLock) c.Lists->SlotState(s).LockCode = 0;
	// Zeroed along with the locks, since OkClick uses this count as the limit for its list.
	MarkedCount = 0;
}

void TZello_TradeUtensilForm::Hide()
{
	// Every hiding releases the marked slots; only the close buttons send the cancel.
	ReleaseSlots();
	TZello_ItemGridForm::Hide();
}

void TZello_TradeUtensilForm::CellMouseUp(int slot)
{
	const ItemWindowContext &c = ItemWindows();
	// The visible OK button stands for "still open to changes"; once it is hidden the marks are
	// frozen.
	if (!OkButton->Visible || c.Lists == nullptr || c.Items == nullptr || c.Things == nullptr || slot < 1 || slot > 50)
		return;
	const TThing &thing = c.Lists->Bag(slot);
	const std::uint16_t id = thing.ItemId;
	if (id == 0 || c.Items->IndexOfId(id) == 0) return;
	// Takes just the kinds of item that the player trade window turns away: tools or furniture,
	// oversized pieces and class 53.
	if (!c.Items->IsToolOrFurniture(id) && !c.Items->IsOversized(id) && !c.Items->IsClass53(id))
		return UtensilNotice("Can't trade in this mode", 2000);
	TBagSlotState &state = c.Lists->SlotState(slot);
	if (state.InTransport != 0) return UtensilNotice("Can't do during transport", 2000);
	if ((c.Items->GetItemFlags(id) & kNoSendFlag) != 0 || thing.ForgeLevel != 0)
		return UtensilNotice("Item can't be traded", 2000);
	if (thing.ModelItemId != 0 && thing.ModelItemId != id && id != kUtensilModelExempt)
		return UtensilNotice("Item can't be traded", 2000);
	if (c.Things->CheckSlotLock(slot, true, kTradeLock) != 0) return;
	if (!c.Things->CanUseSlot(slot)) return UtensilNotice("Locked, can't use item", 1000);
	// A second click takes the mark off again. Lock and count change together, and a slot with any
	// other lock code is left as it is.
	if (state.LockCode == kTradeLock) {
		if (MarkedCount > 0) --MarkedCount;
		state.LockCode = 0;
	} else if (state.LockCode == 0) {
		++MarkedCount;
		state.LockCode = kTradeLock;
	}
}

// Shows the reason and returns true when the trade must stop; the comma operator joins the two. No
// host also means stop. A partner who is not found on the map does not stop it, as only a known
// open stall counts.
bool TZello_TradeUtensilForm::StallOrVehicleRefuses()
{
	StoreWindowHost *s = StoreHost();
	ItemWindowHost *h = ItemWindows().Host;
	if (h == nullptr) return true;
	if (s->Player().AnyStall()) return UtensilNotice("Can't do. Stall open", 2000), true;
	std::string name;
	bool stall = false;
	if (s->MapPlayer(PartnerId, name, stall) && stall) return UtensilNotice("Target is setting stall", 2000), true;
	if (h->Player().InVehicle) return UtensilNotice("Collect vehicle before trade!", 1200), true;
	return false;
}

void TZello_TradeUtensilForm::OkClick()
{
	const ItemWindowContext &c = ItemWindows();
	StoreWindowHost *s = StoreHost();
	// A filled OfferString means the offer has gone out, so it is sent once per opening. The
	// refusals below return before it is filled, and the player can try again.
	if (!OfferString.empty() || c.Host == nullptr || c.Lists == nullptr) return;
	if (OwnGoldEditor->Text.empty()) OwnGoldEditor->SetText("0");
	const std::int64_t gold = DecimalOf(OwnGoldEditor->Text).value_or(0);
	if (gold > s->Player().Gold) return UtensilNotice("Not enough gold", 1200);
	if (StallOrVehicleRefuses()) return;
	std::string body { static_cast<char>(25), static_cast<char>(41) };
	const auto g = static_cast<std::uint32_t>(gold);
	// Gold goes out lowest byte first, after the two command bytes: 1000 becomes E8 03 00 00.
	for (int b = 0; b < 4; ++b)
		body.push_back(static_cast<char>((g >> (8 * b)) & 0xFF));
	std::array<bool, 51> listed {};
	int count = 0;
	for (int slot = 1; slot <= 50 && count < MarkedCount; ++slot) {
		if (c.Lists->SlotState(slot).LockCode != kTradeLock || c.Lists->Bag(slot).ItemId == 0) continue;
		// A piece over several cells is named by its anchor: if the grid gives 6 for slot 7, the
		// byte sent is 6. An anchor outside 1..50 falls back to the slot itself, and `listed`
		// keeps an anchor from being written twice.
		int anchor = c.Lists->Grid().Cell(slot).Anchor;
		if (anchor < 1 || anchor > 50) anchor = slot;
		if (listed[static_cast<std::size_t>(anchor)]) continue;
		listed[static_cast<std::size_t>(anchor)] = true;
		body.push_back(static_cast<char>(anchor));
		++count;
	}
	// Stored before the send, so the finished body is in place when the host is called.
	OfferString = std::move(body);
	c.Host->Send(25, 41, 0);
	OkButton->Visible = false;
	TradeButton->Visible = true;
}

void TZello_TradeUtensilForm::TradeClick()
{
	StoreWindowHost *s = StoreHost();
	ItemWindowHost *h = ItemWindows().Host;
	if (h == nullptr) return;
	if (s->Minigame() != 0) return UtensilNotice("Disabled for now", 1200);
	// Tested again, because a stall may have opened or a vehicle been entered since OK. Bag space
	// is not tested here; result codes 9 and 10 report a lack of it.
	if (StallOrVehicleRefuses()) return;
	Action = 1;
	h->Send(25, 42, 0);
	TradeButton->Visible = false;
}

// Only sends the cancel. The window stays up until a 25/42 arrives and RevResult hides it.
void TZello_TradeUtensilForm::CancelClick()
{
	Action = 2;
	if (ItemWindowHost *h = ItemWindows().Host) h->Send(25, 42, 0);
}

void TZello_TradeUtensilForm::RevTradeUtensil(net::BodyReader &body)
{
	switch (body.SubCode()) {
	case 40:
		return RevOpen(body);
	case 41:
		return RevOffer(body);
	case 42:
		return RevResult(body);
	default:
		return;
	}
}

void TZello_TradeUtensilForm::RevOpen(net::BodyReader &body)
{
	// Has to run before PartnerId is set, since Show resets it to 0.
	Show();
	const std::int32_t id = body.I32(2);
	StoreWindowHost *s = StoreHost();
	std::string name;
	bool stall = false;
	// With an unknown partner the window stays open, PartnerId is 0 and the name is empty.
	if (!s->MapPlayer(id, name, stall)) return;
	PartnerId = id;
	// The stall notices leave the window open too; StallOrVehicleRefuses then holds back OK and
	// Trade while the stall lasts.
	if (s->Player().AnyStall()) return UtensilNotice("Can't do. Stall open", 2000);
	if (stall) return UtensilNotice("Target is setting stall", 2000);
	SetFieldText(*PartnerNameEditor, name);
}

void TZello_TradeUtensilForm::RevOffer(net::BodyReader &body)
{
	const TFItem *items = ItemWindows().Items;
	SetFieldText(*PartnerGoldEditor, std::to_string(body.I32(2)));
	// Records of nine bytes follow the gold from offset 6: a body of 24 bytes holds two, at 6 and
	// 15. A broken tail is dropped, and the length test keeps the unsigned subtraction from
	// wrapping on a short body.
	const std::size_t n = body.Length() >= 6 ? (body.Length() - 6) / kUtensilOfferRecord : 0;
	for (std::size_t r = 0; r < n; ++r) {
		const std::size_t at = 6 + kUtensilOfferRecord * r;
		const std::uint16_t id = body.U16(at);
		int cell = 0;
		// The first piece that finds no place ends the reading; the rest are not shown.
		if (PartnerGrid.AddItem(id, 1, cell) != 1 || cell < 1 || cell > 50) return;
		// The records carry no cell. PartnerGrid chooses it, so the layout need not match the
		// partner's own bag.
		const TGridSize size = PartnerGrid.GetItemSize(id, items);
		THobra_EquipImage &icon = *PartnerIcons[static_cast<std::size_t>(cell)];
		icon.PicIndex = items != nullptr ? ItemIconOf(id) : -1;
		// The picture also covers the gaps between its cells: two wide gives 64 + 2 = 66.
		icon.Width = 32 * size.Width + 2 * (size.Width - 1);
		icon.Height = 32 * size.Height + 2 * (size.Height - 1);
		icon.HolderIndex = static_cast<std::uint8_t>(cell);
		icon.Count = 1;
		icon.Hint = items != nullptr ? items->GetItemName(id) : std::string {};
		icon.HasHint = true;
		icon.ItemId = id;
		icon.CarryA = body.I32(at + 2);
		icon.CarryB = body.U16(at + 6);
		icon.Damage = body.U8(at + 8);
		icon.AttrA = icon.ForgeLevel = 0;
		icon.MarkA = icon.MarkB = 0;
		icon.DragEnabled = 0;
	}
}

void TZello_TradeUtensilForm::RevResult(net::BodyReader &body)
{
	int ms = 0;
	const std::string_view text = UtensilTradeResultText(body.U8(2), ms);
	UtensilNotice(text, ms);
	// Success and failure end alike: the window closes and the marked slots are freed. Only the
	// text differs.
	Hide();
}

void TZello_TradeUtensilForm::Draw()
{
	TZello_ItemGridForm::Draw();
	const TPoint at = GetScreenPos();
	if (!TradeButton->Visible && TradeGrayPicture >= 0)
		UiDrawPic(TradeGrayPicture, at.X + TradeButton->Left, at.Y + TradeButton->Top);
	if (!OkButton->Visible && OkGrayPicture >= 0)
		UiDrawPic(OkGrayPicture, at.X + OkButton->Left, at.Y + OkButton->Top);
	// Last, so that the frames lie over the partner's icons.
	DrawSizeFrames();
}

void TZello_TradeUtensilForm::DrawSizeFrames()
{
	const TFItem *items = ItemWindows().Items;
	const TPoint at = GetScreenPos();
	for (int k = 1; k <= 50; ++k) {
		const TGridCell cell = PartnerGrid.Cell(k);
		// Only the anchor cell draws, or a large piece would get a frame from each cell it covers.
		if (cell.Anchor != k || cell.ItemId == 0) continue;
		const TGridSize size = PartnerGrid.GetItemSize(cell.ItemId, items);
		if (size.Width < 2 && size.Height < 2) continue;
		// The picture's name is made from the size: two wide and one high asks for "2x1Grid". A
		// size without a picture gets no frame.
		const std::int32_t pic
		    = UiPicIndex(std::to_string(size.Width) + "x" + std::to_string(size.Height) + "Grid");
		const THobra_EquipImage &icon = *PartnerIcons[static_cast<std::size_t>(k)];
		if (pic >= 0) UiDrawPic(pic, at.X + icon.Left, at.Y + icon.Top);
	}
}

} // namespace orvel
