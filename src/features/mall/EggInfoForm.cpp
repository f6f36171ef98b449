// The egg information window.
#include "features/mall/EggInfoForm.h"

#include <string>

#include "data/DataTables.h"
#include "data/TFItem.h"
#include "features/mall/MallHost.h"
#include "features/mall/MallRules.h"
#include "features/mall/MallWindows.h"
#include "features/mall/Morla_ShoppingForm.h"
#include "items/windows/Hobra_EquipImage.h"
#include "text/Big5Cut.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {

// Unpacks a received list of contents into up to 50 icon slots and draws them in columns of ten
// rows. ReceiveEggContents clears the slots, adds the entries, then lets FinishList make the
// title, size the frame and show the window. The icons, counts, chances and marks share one slot
// index from 1 to 50, and a slot is in use exactly while its icon is visible. Draw reads these
// arrays back and paints the entries only once ListState is 1.
TEggInfoForm *EggInfoForm = nullptr;

namespace {

// "  items it contains" (Big5): the title of a bundle.
constexpr const char *kEggBundleTitle = "\x20\x20\xA5\x5D\xA7\x74\xAA\xBA\xAA\xAB\xAB\x7E";
constexpr std::size_t kEggEntrySize = 6;

} // namespace

TEggInfoForm::TEggInfoForm()
{
	ClassText = "TEggInfoForm";
	SetupFrame();
	BorderLeft = 75;
	BorderTop = 90;
	BorderRight = 53;
	BorderBottom = 80;
	Visible = false;
	PixelHitTest = false;
	SmallCloseButton = MallButton(this, "Btn_Close_S_1", FormWidth - 22, 5, 17, 17);
	SmallCloseButton->SetHint("Turn off");
	SmallCloseButton->OnMouseUp = [this] { Hide(); };
	CloseButton = MallButton(this, "Btn_Close_1", FormWidth / 2 - 44, FormHeight - 18, 88, 25);
	CloseButton->OnMouseUp = [this] { Hide(); };
	// Slot 0 keeps a null icon, so every loop over the icons has to start at 1.
	for (std::size_t i = 1; i <= 50; ++i) {
		auto *icon = Make<THobra_ItemImage>(this);
		icon->Setup("", 0, 0, 32, 32);
		icon->HolderKind = 38;
		icon->Tag = static_cast<std::int32_t>(i);
		icon->FontColor = 0xFFFFFF;
		icon->Visible = false;
		EntryIcons[i] = icon;
	}
}

TEggInfoForm::~TEggInfoForm()
{
	// Another instance may already have taken over the global, so it is cleared only if it still
	// points here.
	if (EggInfoForm == this) EggInfoForm = nullptr;
}

void TEggInfoForm::ReceiveEggContents(std::string_view Payload)
{
	if (Payload.size() < 2) return;
	const auto at = [&Payload](std::size_t i) { return static_cast<std::uint8_t>(Payload[i]); };
	const std::size_t n = at(1);
	// A cut list ends at its last whole entry and counts as that long; one without a whole
	// entry is as empty as a count of 0.
	const std::size_t whole = (Payload.size() - 2) / kEggEntrySize;
	// Each entry is an item id (low byte first), a one-byte count, a chance (low byte first) and a
	// mark. With 15 bytes and a stated count of 3, (15 - 2) / 6 gives 2 whole entries, so 2 are
	// taken.
	const std::size_t taken = n < whole ? n : whole;
	// An empty list returns before the clearing, so the previous contents stay.
	if (taken == 0) return;
	ClearEntries();
	for (std::size_t e = 0; e < taken; ++e) {
		const std::size_t p = 2 + kEggEntrySize * e;
		AddEntry(static_cast<std::uint16_t>(at(p) | at(p + 1) << 8), at(p + 2),
		    static_cast<std::uint16_t>(at(p + 3) | at(p + 4) << 8), static_cast<std::int32_t>(e + 1), at(p + 5));
	}
	EntryCount = static_cast<std::uint8_t>(taken);
	FinishList(Morla_ShoppingForm != nullptr ? Morla_ShoppingForm->PendingItemId : 0);
}

// Marks and chances may keep old values, because AddEntry overwrites them before the icon is
// visible again. Counts must go to 0, since DrawEntries also looks at the count of the following
// slot.
void TEggInfoForm::ClearEntries()
{
	for (std::size_t i = 1; i <= 50; ++i) {
		EntryIcons[i]->Visible = false;
		EntryIcons[i]->Count = 0;
		EntryCounts[i] = 0;
	}
}

std::int32_t TEggInfoForm::FirstFreeEntry() const
{
	for (std::size_t i = 1; i <= 50; ++i)
		if (!EntryIcons[i]->Visible) return static_cast<std::int32_t>(i);
	return 0;
}

void TEggInfoForm::AddEntry(std::uint16_t ItemId, std::uint16_t Count, std::uint16_t Chance, std::int32_t Index,
    std::uint8_t Marked)
{
	// After a clear the free slot equals Index, which keeps the icon beside the text drawn for
	// that slot. Entries beyond the fiftieth find no slot and are dropped.
	const std::int32_t s = FirstFreeEntry();
	if (s == 0) return;
	THobra_ItemImage &icon = *EntryIcons[static_cast<std::size_t>(s)];
	icon.ItemId = ItemId;
	icon.Count = Count;
	icon.Visible = true;
	EntryCounts[static_cast<std::size_t>(s)] = static_cast<std::uint8_t>(Count & 0xFF);
	EntryMarks[static_cast<std::size_t>(s)] = Marked;
	EntryChances[static_cast<std::size_t>(s)] = Chance;
	if (FItem == nullptr || FItem->IndexOfId(ItemId) == 0) return;
	const rItemRec &r = FItem->GetItemRecord(ItemId);
	const MallHost *h = Mall();
	const bool second = r.Word427 != 0 && (h->Card().BodyType != 3);
	// Index 12 is column 1, row 1: x = 198 + 15 = 213 and y = 36 + 57 = 93.
	icon.Setup(std::to_string(second ? r.Word427 : r.PicNo), (Index - 1) / 10 * ColumnWidth + 15,
	    (Index - 1) % 10 * 36 + 57, 32, 32);
}

void TEggInfoForm::FinishList(std::uint16_t ItemId)
{
	const std::string name = MallItemNameOf(ItemId);
	const bool bundle = FItem != nullptr && FItem->IsClass26Item(ItemId);
	EggTitle = bundle ? CutBig5(name + kEggBundleTitle, 26) : CutBig5(name + "  contains", 28);
	if (EntryCount > 50) return;
	Resize(EntryCount);
	ListState = 1;
	ShowAtTop();
}

// Ten entries fit the base width of 293, and each further column adds 130, so 11 entries give 423.
// The width must be set before SetupFrame and the button positions, which are worked out from it.
void TEggInfoForm::Resize(std::int32_t Count)
{
	BaseWidth = 293;
	FormHeight = 437;
	FormWidth = ((Count - 1) / 10) * 130 + 293;
	SetupFrame();
	SmallCloseButton->SetPosition(FormWidth - 22, 5);
	CloseButton->SetPosition(FormWidth / 2 - 44, FormHeight - 18);
}

// The frame is stretched from the whole 223 x 223 picture; read at the window's own size,
// its right and bottom borders would lie outside the picture and draw nothing.
void TEggInfoForm::SetupFrame() { Setup("form_module_1", 0, 0, FormWidth, FormHeight, true, 0, 0, 223, 223); }

void TEggInfoForm::ShowAtTop()
{
	TJarvo_Form::Show();
	Top = 60;
	// Centring uses the current FormWidth, so Resize has to come first.
	Left = ScreenWidth / 2 - FormWidth / 2;
}

void TEggInfoForm::Draw()
{
	if (!Visible) return;
	TJarvo_Form::Draw();
	UiTextBox(Left + 18, Top + 32, 0, 0x00FFFF, 0, 8 * static_cast<std::int32_t>(EggTitle.size()), 12, EggTitle);
	if (ListState == 1) DrawEntries();
}

void TEggInfoForm::DrawEntries()
{
	const std::uint16_t asked = Morla_ShoppingForm != nullptr ? Morla_ShoppingForm->PendingItemId : 0;
	const bool bundle = FItem != nullptr && FItem->IsClass26Item(asked);
	for (std::size_t i = 1; i <= 50; ++i) {
		const THobra_ItemImage &icon = *EntryIcons[i];
		if (!icon.Visible) continue;
		const auto c = static_cast<std::int32_t>((i - 1) / 10), r = static_cast<std::int32_t>((i - 1) % 10);
		const std::string name = MallItemNameOf(static_cast<std::uint16_t>(icon.ItemId));
		const std::string label
		    = EntryCounts[i] < 2 ? name : CutBig5(name + "X", 15) + std::to_string(EntryCounts[i]);
		// The plus joins an entry to the one below it, so the last row of a column gets none.
		if (bundle && i % 10 != 0 && i < 49 && EntryCounts[i + 1] != 0)
			UiDrawPic(UiPicIndex("Icon_WhitePlus"), Left + 95 + 198 * c, Top + 87 + 36 * r);
		const auto length = static_cast<std::int32_t>(label.size());
		UiTextBox(Left + 45 + 198 * c, Top + 59 + 36 * r, 0, 0xFFFFFF, 0, 8 * length, 12, label);
		// Text is reckoned at 8 pixels a byte, which puts this mark just behind the label.
		if (EntryMarks[i] == 1) UiDrawPic(UiPicIndex("Icon_Plus"), Left + 35 + 198 * c + 8 * length, Top + 49 + 36 * r);
		const std::string chance
		    = std::to_string(EntryChances[i] / 10) + "." + std::to_string(EntryChances[i] % 10) + "%";
		UiTextBox(Left + 45 + 198 * c, Top + 75 + 36 * r, 0, 0xFFFFFF, 0, 8 * static_cast<std::int32_t>(chance.size()),
		    12, chance);
	}
}

} // namespace orvel
