// The cupboard, the bookcase and the book desk windows, and the door plate's text window.
#include "features/housing/Cirva_StorageForms.h"

#include "base/ByteReader.h"
#include "base/ByteWriter.h"
#include "data/TFItem.h"
#include "features/housing/HousingHost.h"
#include "features/housing/Morla_IceBoxForm.h"
#include "items/Kestu_UtensilManage.h"
#include "rules/EquipChecks.h"
#include "rules/PlayerSmallHandlers.h"
#include "ui/UiServices.h"

namespace orvel {

// These windows show slots kept elsewhere: the cupboard reads its piece's Goods bytes and the
// manager's Cupboard records, while the two shelves read arrays in PlayerSmall(). Putting and
// taking follow one path: check the slot, find a target or room in the bag, fill Param, then call
// Host->Send. Neither step changes an icon; for the cupboard that happens in RevCupboard when the
// answer comes. TCirva_BookShelfForm carries the code the bookcase and the book desk share, with
// Books() and a BookShelfKind supplying the differences. The door plate window only edits a text
// and sends it or clears it.
TCirva_UseCupboardForm *Cirva_UseCupboardForm = nullptr;
TCirva_UseBookCaseForm *Cirva_UseBookCaseForm = nullptr;
TCirva_UseBookDeskForm *Cirva_UseBookDeskForm = nullptr;
Cirva_doorplateInPutForm *DoorplateInPutForm = nullptr;

namespace {

constexpr std::int32_t kStorageIconStep = 34;

// The window's left and top moved back inside the surface.
void KeepOnSurface(TJarvo_GrBasic &w)
{
	// Right and bottom are corrected first and left and top last, so a window larger than the
	// surface ends at 0 with its upper left corner visible. On a surface 800 wide, a window 214
	// wide at 700 moves to 586.
	if (w.Left + w.Width > ScreenWidth) w.Left = ScreenWidth - w.Width;
	if (w.Top + w.Height > ScreenHeight) w.Top = ScreenHeight - w.Height;
	if (w.Left < 0) w.Left = 0;
	if (w.Top < 0) w.Top = 0;
}

void StorageCloseButtons(TJarvo_FixedForm *w, TJarvo_FixedButton *a, TJarvo_FixedButton *b)
{
	for (TJarvo_FixedButton *button : { a, b }) {
		button->HasHint = true;
		button->Hint = "[ESC]";
		button->OnMouseUp = [w] { w->Hide(); };
	}
}

THobra_EquipImage *StorageIcon(TJarvo_GrBasic *parent, int k, std::uint8_t holder, const char *cls)
{
	auto *icon = new THobra_EquipImage(parent);
	// The icon starts at 0, 0 and has no useful position until its window places it: the shelves
	// do so in their constructor, the cupboard in LayOut.
	icon->Setup("", 0, 0, 32, 32);
	icon->FontColor = 0;
	icon->Tag = k;
	icon->ClassText = cls;
	icon->SetPlace(holder, static_cast<std::uint8_t>(k));
	return icon;
}

// The first free slot of ten by the test given, 0 when all are taken.
template <typename Taken> std::uint8_t FirstFreeOf(int last, Taken taken)
{
	// Slots are tried from 1 upward, so the lowest free one wins and 0 is left over to mean
	// "none".
	for (int k = 1; k <= last; ++k)
		if (!taken(k)) return static_cast<std::uint8_t>(k);
	return 0;
}

// Where a drop on slot Slot goes: the slot itself when free, else the first free one; 0
// when none is free (the "full" notice is the caller's).
template <typename Taken> std::uint8_t StorageTarget(int slot, int last, Taken taken)
{
	// With slots 1, 2 and 4 taken, a drop on 4 goes to 3 and a drop on 6 stays at 6. A slot
	// outside 1..last, such as 0, simply asks for the first free one.
	if (slot >= 1 && slot <= last && !taken(slot)) return static_cast<std::uint8_t>(slot);
	return FirstFreeOf(last, taken);
}

// What sets the two shelf windows apart, read by the shared code through kind_. Both have static
// storage and so outlive the windows built from them.
constexpr BookShelfKind kBookCase { "TCirva_UseBookCaseForm", 14, "BookCaseItem", "Icon_BookCase_1", 75, 13, 9, 10 };
constexpr BookShelfKind kBookDesk { "TCirva_UseBookDeskForm", 25, "BookDeskItem", "Icon_BookDesk_1", 74, 11, 11, 12 };

} // namespace

// ---- The cupboard.

TCirva_UseCupboardForm::TCirva_UseCupboardForm()
{
	ClassText = "TCirva_UseCupboardForm";
	Setup("Form_Cupboard_1", (ScreenWidth - 214) / 2, (ScreenHeight - 132) / 2, 214, 132);
	PixelHitTest = false;
	Visible = false;
	CloseSmallButton = HousingButton(this, "Btn_Close_S_1", 191, 22, 17, 17);
	CloseButton = HousingButton(this, "Btn_Close_1", 64, 103, 88, 25);
	StorageCloseButtons(this, CloseSmallButton, CloseButton);
	for (int k = 1; k <= 10; ++k) {
		THobra_EquipImage *icon = StorageIcon(this, k, 13, "CupBoardItem");
		icon->OnMouseUpTag = [this](std::int32_t tag) { TakeItem(tag); };
		SlotIcons[static_cast<std::size_t>(k)] = icon;
	}
}

TCirva_UseCupboardForm::~TCirva_UseCupboardForm()
{
	if (Cirva_UseCupboardForm == this) Cirva_UseCupboardForm = nullptr;
}

const std::array<std::uint8_t, 11> *TCirva_UseCupboardForm::SlotBytes() const
{
	// The piece is searched anew at each call because the pointer leads into its live Goods array;
	// use it within the calling method and don't keep it.
	const TGdUtensil *u = PieceById(HousingWindows(), CupboardId);
	return u != nullptr ? &u->Goods : nullptr;
}

void TCirva_UseCupboardForm::LayOut()
{
	// Six to nine places use the ten-place layout with the places beyond the capacity hidden.
	static constexpr std::int32_t kRowLeft[] { 93, 76, 59, 41, 25 };
	const bool row = Capacity >= 1 && Capacity <= 5;
	// A capacity outside 1..10 leaves the previous layout as it was; the test also keeps the
	// kRowLeft index below within its five entries.
	if (!row && (Capacity < 6 || Capacity > 10)) return;
	PicName = row ? "Form_Cupboard_1_" + std::to_string(Capacity) : std::string("Form_Materials_1");
	PicIndex = -1;
	Width = 214;
	Height = 132;
	KeepOnSurface(*this);
	// A single row is centred by its start: capacity 3 begins at 59 and puts its icons at 59, 93
	// and 127, while capacity 5 begins at 25. Slot 6 and up fall on the second line.
	const std::int32_t x0 = row ? kRowLeft[Capacity - 1] : 25;
	for (int k = 1; k <= 10; ++k) {
		THobra_EquipImage &icon = *SlotIcons[static_cast<std::size_t>(k)];
		icon.Left = x0 + kStorageIconStep * ((k - 1) % 5);
		icon.Top = 57 + kStorageIconStep * ((k - 1) / 5);
		icon.Visible = k <= Capacity;
	}
}

void TCirva_UseCupboardForm::Show()
{
	// While item actions are locked the window doesn't open at all. CupboardId and Capacity must
	// be set before Show, as the layout and the filling below depend on them.
	if (IsItemActionLocked(7, true, 0)) return;
	TJarvo_FixedForm::Show();
	LayOut();
	// All ten icons are emptied first, hidden ones included, so nothing of a cupboard shown
	// earlier remains when the new one has fewer items or can't be found.
	for (int k = 1; k <= 10; ++k)
		ShowItemInCell(*SlotIcons[static_cast<std::size_t>(k)], 0, 0);
	const auto *slots = SlotBytes();
	if (slots == nullptr) return;
	for (int k = 1; k <= Capacity && k <= 10; ++k)
		if (const std::uint8_t r = (*slots)[static_cast<std::size_t>(k)]; r != 0) FillSlotIcon(k, r);
}

void TCirva_UseCupboardForm::FillSlotIcon(int slot, int record)
{
	const HousingContext &c = HousingWindows();
	const TGdUtensil *u = PieceById(c, CupboardId);
	// A slot byte is a record number from 1 to 50 in the manager's Cupboard table; 0 means empty
	// and is turned away here together with anything beyond the table's range.
	if (c.Utensils == nullptr || c.Items == nullptr || u == nullptr || record < 1 || record > 50) return;
	if (c.Items->GetSubKindMGrade(static_cast<std::uint16_t>(u->ItemId)) == 0 || slot < 1 || slot > Capacity
	    || slot > 10)
		return;
	const rStoredItemRec &item = c.Utensils->Cupboard[static_cast<std::size_t>(record)].Item;
	THobra_EquipImage &icon = *SlotIcons[static_cast<std::size_t>(slot)];
	ShowItemInCell(icon, item.ItemId(), item.Count());
	// ShowItemInCell is given only the id and count, so the item's individual values are copied to
	// the icon separately.
	const TItemInstance f = item.Instance();
	icon.Damage = f.Damage;
	icon.AttrA = f.AttrA;
	icon.ForgeLevel = f.ForgeLevel;
	icon.SocketItemId = f.SocketItemId;
	icon.ExpireTime = f.ExpireTime;
	icon.PlusLevel = f.PlusLevel;
	icon.AttrD = f.AttrD;
	icon.ModelItemId = f.ModelItemId;
}

std::uint8_t TCirva_UseCupboardForm::FirstFreeSlot() const
{
	const auto *slots = SlotBytes();
	if (slots == nullptr) return 0;
	// All ten slot bytes count whatever the capacity: a full cupboard of three asks the
	// server for its fourth slot, and the server decides.
	return FirstFreeOf(10, [slots](int k) { return (*slots)[static_cast<std::size_t>(k)] != 0; });
}

void TCirva_UseCupboardForm::PutItem(int invSlot, int slot)
{
	HousingContext &c = HousingWindows();
	const auto *slots = SlotBytes();
	if (!c.Ready() || slots == nullptr || invSlot < 1 || invSlot > 255) return;
	// The search covers ten slots whatever the Capacity, in agreement with FirstFreeSlot.
	const std::uint8_t target
	    = StorageTarget(slot, 10, [slots](int k) { return (*slots)[static_cast<std::size_t>(k)] != 0; });
	if (target == 0) return c.Host->Notice("It's full, can't add", 2000);
	Param = base::ByteWriter().U16(CupboardId).U8(static_cast<std::uint8_t>(invSlot)).U8(target).Take();
	c.Host->Send(62, 41, 0);
}

void TCirva_UseCupboardForm::TakeItem(int slot)
{
	HousingContext &c = HousingWindows();
	const auto *slots = SlotBytes();
	if (!c.Ready() || slots == nullptr || slot < 1 || slot > 10) return;
	// Two steps lead to the item: the slot byte gives the record, and the record gives the item
	// id. With slot 2 holding 31, the item is the one in Cupboard[31].
	const std::uint8_t r = (*slots)[static_cast<std::size_t>(slot)];
	if (r == 0 || r > 50) return;
	const std::uint16_t item = c.Utensils->Cupboard[r].Item.ItemId();
	if (item == 0) return;
	if (!BagHasRoomFor(c, item)) return c.Host->Notice("Inv. is full", 2000);
	// Only the slot is sent, not the record. The icon stays filled until RevCupboard receives
	// sub-code 42.
	Param = base::ByteWriter().U16(CupboardId).U8(static_cast<std::uint8_t>(slot)).Take();
	c.Host->Send(62, 42, 0);
}

void TCirva_UseCupboardForm::RevCupboard(std::string_view payload)
{
	base::ByteReader r(payload);
	const std::uint8_t sub = r.ReadU8();
	// The cupboard's number is passed over: the answer fills or empties this window's icon
	// whatever cupboard the window shows.
	r.ReadU16();
	const std::uint8_t slot = r.ReadU8();
	const std::uint8_t record = r.ReadU8();
	if (!r.ok() || slot < 1 || slot > 10) return;
	// The payload carries just the record number, so the manager must already have stored the item
	// in that record when this runs; otherwise the icon would show the record's old content.
	if (sub == 41) FillSlotIcon(slot, record);
	if (sub == 42) ShowItemInCell(*SlotIcons[slot], 0, 0);
}

// ---- The bookcase and the book desk.

TCirva_BookShelfForm::TCirva_BookShelfForm(const BookShelfKind &kind)
    : kind_(kind)
{
	// Books() is supplied by the derived window, which isn't constructed yet at this point, so
	// this constructor must not read the shelf's contents. The icon handlers run later and may.
	ClassText = kind.ClassName;
	Setup("Form_Cupboard_2", (ScreenWidth - 209) / 2, (ScreenHeight - 155) / 2, 209, 155);
	PixelHitTest = false;
	Visible = false;
	CloseSmallButton = HousingButton(this, "Btn_Close_S_1", 159, 26, 18, 18);
	CloseButton = HousingButton(this, "Btn_Close_1", 74, 145, 56, 20);
	StorageCloseButtons(this, CloseSmallButton, CloseButton);
	for (int k = 1; k <= 10; ++k) {
		THobra_EquipImage *icon = StorageIcon(this, k, kind.HolderKind, kind.IconClass);
		icon->Left = 18 + kStorageIconStep * ((k - 1) % 5);
		icon->Top = 64 + kStorageIconStep * ((k - 1) / 5);
		icon->OnMouseUpTag = [this](std::int32_t tag) { TakeBook(tag); };
		SlotIcons[static_cast<std::size_t>(k)] = icon;
	}
}

void TCirva_BookShelfForm::Draw()
{
	TJarvo_FixedForm::Draw();
	// The picture is looked up at the first draw and its index kept. While the lookup gives a
	// negative result, it is tried again at each draw and no title is painted.
	if (TitlePicture < 0) TitlePicture = UiPicIndex(kind_.TitlePic);
	if (TitlePicture >= 0) UiDrawPic(TitlePicture, Left + kind_.TitleX, Top + kind_.TitleY);
}

void TCirva_BookShelfForm::SetIcon(int slot, std::uint16_t itemId)
{
	if (slot < 1 || slot > 10) return;
	// Shelves hold bare item ids without a count, so a book is shown as 1 and id 0 empties the
	// cell.
	ShowItemInCell(*SlotIcons[static_cast<std::size_t>(slot)], itemId, itemId != 0 ? 1 : 0);
}

std::uint8_t TCirva_BookShelfForm::FirstFreeSlot() const
{
	const auto &books = Books();
	return FirstFreeOf(10, [&books](int k) { return books[static_cast<std::size_t>(k)] != 0; });
}

void TCirva_BookShelfForm::PutBook(int invSlot, int slot)
{
	HousingContext &c = HousingWindows();
	// A slot above 10 is refused outright, whereas 0 or less passes and lets StorageTarget choose
	// the first free slot. The bag slot is limited to 255 because it travels as one byte.
	if (!c.Ready() || invSlot < 1 || invSlot > 255 || slot > 10) return;
	const auto &books = Books();
	const std::uint8_t target = StorageTarget(slot, 10, [&books](int k) { return books[static_cast<std::size_t>(k)] != 0; });
	if (target == 0) return c.Host->Notice("It's full, can't add", 2000);
	Param = base::ByteWriter().U8(static_cast<std::uint8_t>(invSlot)).U8(target).Take();
	c.Host->Send(5, kind_.PutSub, 0);
}

void TCirva_BookShelfForm::TakeBook(int slot)
{
	HousingContext &c = HousingWindows();
	if (!c.Ready() || slot < 1 || slot > 10) return;
	const std::uint16_t item = Books()[static_cast<std::size_t>(slot)];
	if (item == 0) return;
	if (!BagHasRoomFor(c, item)) return c.Host->Notice("Inv. is full", 2000);
	// The body names no piece, unlike the cupboard's: the shelf is told apart by the sub-code from
	// kind_ alone.
	Param = base::ByteWriter().U8(static_cast<std::uint8_t>(slot)).Take();
	c.Host->Send(5, kind_.TakeSub, 0);
}

TCirva_UseBookCaseForm::TCirva_UseBookCaseForm()
    : TCirva_BookShelfForm(kBookCase)
{
}

TCirva_UseBookCaseForm::~TCirva_UseBookCaseForm()
{
	// Each derived window clears its own global, since the shared base doesn't know which of the
	// two it is.
	if (Cirva_UseBookCaseForm == this) Cirva_UseBookCaseForm = nullptr;
}

const std::array<std::uint16_t, 11> &TCirva_UseBookCaseForm::Books() const { return PlayerSmall().BookCaseItems; }

TCirva_UseBookDeskForm::TCirva_UseBookDeskForm()
    : TCirva_BookShelfForm(kBookDesk)
{
}

TCirva_UseBookDeskForm::~TCirva_UseBookDeskForm()
{
	if (Cirva_UseBookDeskForm == this) Cirva_UseBookDeskForm = nullptr;
}

const std::array<std::uint16_t, 11> &TCirva_UseBookDeskForm::Books() const { return PlayerSmall().BookDeskItems; }

// ---- The door plate.

Cirva_doorplateInPutForm::Cirva_doorplateInPutForm()
{
	ClassText = "Cirva_doorplateInPutForm";
	Setup("Form1_doorplate_1", (ScreenWidth - 209) / 2, (ScreenHeight - 94) / 2, 209, 94);
	PixelHitTest = false;
	Visible = false;
	TextEditor = new TJarvo_Editor(this);
	TextEditor->Setup("", 46, 33, 115, 18);
	TextEditor->FontColor = 0xFFFFFF;
	TextEditor->PixelHitTest = false;
	TextEditor->PasteAllowed = false;
	// The plate's text is limited to 14 characters here, at the editor; ConfirmText doesn't test
	// the length again.
	TextEditor->SetMaxLength(14);
	CloseButton = HousingButton(this, "Btn_Close_2", 108, 65, 67, 25);
	CloseButton->OnMouseUp = [this] { Hide(); };
	OkButton = HousingButton(this, "Btn_OK_2", 34, 65, 67, 25);
	OkButton->OnMouseUp = [this] { ConfirmText(); };
}

Cirva_doorplateInPutForm::~Cirva_doorplateInPutForm()
{
	if (DoorplateInPutForm == this) DoorplateInPutForm = nullptr;
}

void Cirva_doorplateInPutForm::Show()
{
	TJarvo_FixedForm::Show();
	const HousingContext &c = HousingWindows();
	// The text is fetched from the host at each opening, so an edit that was closed without OK is
	// forgotten.
	TextEditor->SetText(c.Host != nullptr ? c.Host->DoorplateText() : std::string());
}

void Cirva_doorplateInPutForm::ConfirmText()
{
	HousingContext &c = HousingWindows();
	if (c.Host == nullptr) return;
	// A refused text leaves the window open with the text still in the editor, ready to be
	// changed.
	if (!c.Host->IsTextClean(TextEditor->Text)) return c.Host->Notice("Don't swear!", 2000);
	// An empty text is its own request, 62/45; any other goes out as 62/46.
	c.Host->Send(62, TextEditor->Text.empty() ? 45 : 46, 0);
	Hide();
}

} // namespace orvel
