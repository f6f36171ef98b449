// The item request window with its item pair results, and the item list window.
#include "tools/Hobra_DebugGetItem.h"

#include <string>
#include <string_view>
#include <utility>

#include "tools/TestPanelParts.h"
#include "net/BodyReader.h"
#include "net/Kestu_Connect_Send_Items.h"
#include "net/NetErrors.h"
#include "tools/FightTestHost.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_Memo.h"
#include "ui/Jarvo_UI_SelectText.h"

namespace orvel {

// Runs two debug windows for items. The request window sends 23/4, whose fields come from its
// edits and stack flag through Request, and takes the 23/82 answer in RevItemPair, which updates a
// bag slot and reports the new pair by notice and sound. The list window maps a clicked row
// through ItemNos to an item number and drops one piece of it. Both reach the bag and the network
// through the installed host, and each global pointer names the first window of its kind.
THobra_DebugGetItem *DebugGetItem = nullptr;
THobra_ThingMenu *ThingMenu = nullptr;

namespace {

constexpr std::uint8_t kDebugItemKind = 23, kDebugItemRequestSub = 4;
constexpr std::int32_t kPairLastSlot = 50;
constexpr std::size_t kPairSlotAt = 2, kPairByteAt = 3;
constexpr std::int32_t kPairNoticeMs = 1000;
constexpr const char *kPairSound = "sound\\SEB0300.wav";

TJarvo_Memo *ItemLabelAt(TJarvo_GrBasic *parent, std::string_view text, std::int32_t left, std::int32_t top)
{
	auto *m = new TJarvo_Memo(parent);
	m->SetBounds(left, top, 50, 20);
	m->SetFontColor(0xFFFFFF);
	m->AddLine(text);
	return m;
}

TJarvo_Editor *ItemEditAt(TJarvo_GrBasic *parent, std::string_view text, std::int32_t left, std::int32_t top,
    std::int32_t width)
{
	auto *e = new TJarvo_Editor(parent);
	e->Setup("editorBG", left, top, width, 20, true, 0, 0, 50, 20);
	e->SetFontColor(0xFFFFFF);
	e->FontColor2 = 0;
	e->SetText(text);
	return e;
}

TJarvo_Button *ItemButtonAt(TJarvo_GrBasic *parent, std::string_view caption, std::int32_t left, std::int32_t top,
    TNotifyEvent click)
{
	return ModuleButton(*parent, caption, left, top, 56, 20, 56, 20, std::move(click));
}

} // namespace

// ---- Item request window. The captions are Big5: "item ID", "count", "confirm", "do not
// stack", "close".

THobra_DebugGetItem::THobra_DebugGetItem()
{
	ClassText = "THobra_DebugGetItem";
	Visible = false;
	Setup("panel15", 300, 80, 250, 110, true, 0, 0, 50, 50);
	SetBorder(15, 15, 15, 15);
	ItemLabel = ItemLabelAt(this, "\xAA\xAB\xAB\x7E" "ID", 10, 25);
	ItemEdit = ItemEditAt(this, "10008", 70, 25, 60);
	CountLabel = ItemLabelAt(this, "\xBC\xC6\xB6\x71", 10, 50);
	CountEdit = ItemEditAt(this, "1", 70, 50, 30);
	CountEdit->SetCharFilter(1);
	ConfirmButton = ItemButtonAt(this, "\xBD\x54\xBB\x7B", 150, 50, [this] { ConfirmClick(); });
	NoStackButton = ItemButtonAt(this, "\xA4\xA3\xAD\xAB\xC5\x7C", 150, 20, [this] { NoStackClick(); });
	// Setup has to come first, because the centring reads Width: (250 - 56) / 2 = 97.
	CloseButton = ItemButtonAt(this, "\xC3\xF6\xB3\xAC", (Width - 56) / 2, 80, [this] { CloseClick(); });
	FirstPairEdit = new TJarvo_Editor(this);
	FirstPairEdit->SetText("0");
	SecondPairEdit = new TJarvo_Editor(this);
	SecondPairEdit->SetText("0");
	// A second instance leaves the pointer alone, and the destructor clears it only for the window
	// it names, so destroying a spare one does not unhook the first.
	if (DebugGetItem == nullptr) DebugGetItem = this;
}

THobra_DebugGetItem::~THobra_DebugGetItem()
{
	if (DebugGetItem == this) DebugGetItem = nullptr;
}

void THobra_DebugGetItem::ConfirmClick()
{
	// The flag is set before Send, which is given only the message numbers; the stacking choice
	// travels through StackFlag, as Request reads it. Both buttons write it, so an earlier choice
	// never lingers.
	StackFlag = 0;
	FightTest()->Send(kDebugItemKind, kDebugItemRequestSub);
}

void THobra_DebugGetItem::NoStackClick()
{
	StackFlag = 1;
	FightTest()->Send(kDebugItemKind, kDebugItemRequestSub);
}

net::DebugItemRequest THobra_DebugGetItem::Request() const
{
	return { ItemEdit->Text, CountEdit->Text, StackFlag, FirstPairEdit->Text, SecondPairEdit->Text };
}

std::uint8_t THobra_DebugGetItem::PackPair(std::int32_t First, std::int32_t Second)
{
	return net::DebugItemAttribute(First, Second);
}

// Bit 3 of the group is the sign and the low three bits the size: 3 stays 3, 10 gives -(10 - 8) =
// -2, and 8 gives 0. The argument must already be cut to four bits, as RevItemPair does.
std::int32_t THobra_DebugGetItem::PairGroupValue(std::uint8_t Group)
{
	return Group < 8 ? Group : -(Group - 8);
}

void THobra_DebugGetItem::RevItemPair(net::BodyReader &Body)
{
	// A short body or a slot past the bag fails the handler, for the dispatcher to note.
	Body.Need(kPairSlotAt, 2);
	const std::uint8_t slot = Body.U8(kPairSlotAt), pair = Body.U8(kPairByteAt);
	// Checked before the host is touched, so a refused message leaves the item and its icon as
	// they were.
	if (slot > kPairLastSlot) throw net::RangeError("item pair slot out of range");
	FightTestHost *host = FightTest();
	host->SetItemPair(slot, pair);
	// The high four bits are the first value and the low four the second: a pair byte of 0x3A is
	// shown as 3 and -2.
	const std::int32_t first = PairGroupValue(static_cast<std::uint8_t>(pair >> 4));
	const std::int32_t second = PairGroupValue(static_cast<std::uint8_t>(pair & 0x0F));
	host->Notice("[ " + host->ItemName(host->BagItem(slot)) + " ]  " + std::to_string(first) + "  "
	        + std::to_string(second),
	    kPairNoticeMs);
	host->PlaySound(kPairSound);
}

// ---- Item list window.

THobra_ThingMenu::THobra_ThingMenu()
{
	ClassText = "THobra_ThingMenu";
	Visible = false;
	Setup("form_module", 570, 60, 140, 130, true, 0, 0, 200, 180);
	SetBorder(64, 38, 44, 14);
	List = new TJarvo_SelectText(this);
	List->SetBounds(5, 25, 130, 100);
	List->SetFontColor(0x1594FF);
	List->OnClick = [this](std::int32_t index) { DropListItem(index); };
	TurnOffButton = ItemButtonAt(this, "Turn off", 0, 130, [this] { TurnOffClick(); });
	TurnOffButton->Setup("btn_module_1", 0, 130, 50, 20, true, 0, 0, 70, 25);
	// The Setup call above narrowed the button from 56 to 50, so it is centred again with the new
	// width: 140 / 2 - 50 / 2 = 45.
	TurnOffButton->Left = Width / 2 - TurnOffButton->Width / 2;
	if (ThingMenu == nullptr) ThingMenu = this;
}

THobra_ThingMenu::~THobra_ThingMenu()
{
	if (ThingMenu == this) ThingMenu = nullptr;
}

void THobra_ThingMenu::DropListItem(std::int32_t Index)
{
	// ItemNos has 51 entries, so rows 0..50 pass. The check must precede the cast to size_t, which
	// would turn a negative index into a huge one.
	if (Index < 0 || Index >= static_cast<std::int32_t>(ItemNos.size())) return;
	FightTestHost *host = FightTest();
	const std::uint16_t id = ItemNos[static_cast<std::size_t>(Index)];
	// Zero marks a row without an item.
	if (id == 0) return;
	const std::int32_t slot = host->FindItemSlot(id);
	// FindItemSlot gives 0 when the item is not held and numbers above 50 for the bags; neither
	// may reach DropOne, which takes inventory slots.
	if (slot >= 1 && slot <= kPairLastSlot) host->DropOne(slot);
}

} // namespace orvel
