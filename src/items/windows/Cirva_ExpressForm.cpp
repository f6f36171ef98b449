// The express delivery window.
#include "items/windows/Cirva_ExpressForm.h"

#include <algorithm>

#include "base/ByteWriter.h"
#include "base/DamagedSave.h"
#include "data/TFItem.h"
#include "features/events/Gormi_SelectText.h"
#include "items/Kestu_ThingLists.h"
#include "items/Kestu_ThingManage.h"
#include "items/windows/ItemWindowHost.h"
#include "items/windows/StoreWindowHost.h"
#include "items/windows/StoreWindows.h"
#include "platform/Files.h"
#include "ui/Jarvo_UI_Notice.h"
#include "ui/UiServices.h"

namespace orvel {

// Collects up to five inventory slots and a receiver's name and sends them off with a courier. A
// press and release on one cell puts its slot into SendEntries, locks the slot and flags it in
// InList; these three records must stay in step, so the methods that add or drop an item update
// them together. SendOut packs the entries into Request, and SendCancel asks to stop. The receiver
// is typed, picked from the side panel of party, friend and guild names, or loaded from the file
// written at the last send.
TCirva_ExpressForm *Cirva_ExpressForm = nullptr;

namespace {

// Without a host the text is dropped, so callers need no check of their own.
void ExpressNotice(std::string_view text, int ms)
{
	if (ItemWindowHost *h = ItemWindows().Host) h->Notice(text, ms);
}

} // namespace

TCirva_ExpressForm::TCirva_ExpressForm()
{
	ClassText = "TCirva_ExpressForm";
	Setup("Form_Express_1", (ScreenWidth - 291) / 2, (ScreenHeight - 457) / 2, 291, 457);
	Visible = false;
	LayoutCells(23, 76);
	for (int i = 1; i <= 50; ++i) {
		THobra_EquipImage &cell = *Cells[static_cast<std::size_t>(i)];
		cell.OnMouseDownTag = [this](std::int32_t tag) { CellPressed(tag); };
		// The press records the cell and the release adds it; AddToSend compares the two.
		cell.OnMouseUpTag = [this](std::int32_t tag) { AddToSend(tag); };
		cell.OnRightMouseDownTag = [this](std::int32_t tag) { UnselectCell(tag); };
	}
	for (int i = 0; i <= 5; ++i) {
		auto *icon = new TComImage(this);
		icon->ClassText = "Express";
		icon->Tag = i;
		// Entries 1 to 5 stand 44 pixels apart, from y 207 down to 383. Icon 0 is hidden and gets
		// no handler.
		icon->Setup("", 205, 207 + (i - 1) * 44, 32, 32, true, 0, 0, 32, 32);
		icon->Visible = i != 0;
		if (i != 0) icon->OnRightMouseDownTag = [this](std::int32_t tag) { RemoveSendIcon(tag); };
		SendIcons[static_cast<std::size_t>(i)] = icon;
	}
	ReceiverEdit = new TJarvo_Editor(this);
	ReceiverEdit->Setup("", 46, 49, 89, 17);
	ReceiverEdit->FontColor = 0xFFFFFF;
	// The same 14 is used to cut the name when it is loaded and saved.
	ReceiverEdit->MaxLength = 14;
	ReceiverEdit->PixelHitTest = false;
	SendButton = StoreButton(this, "Btn_SendOut_1", 205, 147, 67, 25);
	SendButton->OnMouseUp = [this] { SendOut(); };
	StopButton = StoreButton(this, "Btn_Stop_1", 205, 174, 67, 25);
	StopButton->OnMouseUp = [this] { SendCancel(); };
	NameListButton = StoreButton(this, "Btn_nameList_1", 140, 46, 67, 25);
	NameListButton->OnMouseUp = [this] { NameListClick(); };
	CloseSmallButton = StoreButton(this, "Btn_Close_S_1", 269, 23, 17, 17);
	CloseSmallButton->OnMouseUp = [this] { CloseClick(); };
	CloseButton = StoreButton(this, "Btn_Close_1", 105, 428, 88, 25);
	CloseButton->OnMouseUp = [this] { CloseClick(); };
	NamePanel = new TJarvo_panel(this);
	NamePanel->Setup("Form_Express_2", 0, 72, 228, 322);
	for (int i = 1; i <= 3; ++i) {
		TJarvo_FixedButton *check = StoreButton(NamePanel, "btn_Check_1", 24 + (i - 1) * 56, 49, 16, 16);
		// The index is captured by value because the loop variable is gone when the click comes.
		// Box 1 stands for the party, 2 for friends and 3 for the guild.
		check->OnMouseUp = [this, i] { ToggleCheck(i); };
		CheckButtons[static_cast<std::size_t>(i)] = check;
	}
	auto *names = new TGormi_SelectText(NamePanel);
	names->NoWheelScroll = 1; // moved by its arrows and bar only
	Names = names;
	Names->SetLineHeight(20);
	Names->SetBounds(25, 70, 164, 200);
	Names->FontColor = 0xFFFFFF;
	Names->OnSelect = [this](std::int32_t index) { NameSelected(index); };
	NameBar = new TJarvo_ScrollButton(NamePanel);
	NameBar->Setup("", 189, 84, 17, 178);
	NameBar->SetThumbPicture("bar_H4", 0, 0, 11, 17);
	NameBar->SetCapSizes(7, 16);
	Names->SetScrollBar(NameBar);
	NamesUp = StoreButton(NamePanel, "Btn_ArrowUp_1", 192, 73, 11, 13);
	NamesUp->OnMouseUp = [this] { NameBar->PageUp(); };
	NamesDown = StoreButton(NamePanel, "Btn_ArrowDn_1", 192, 258, 11, 13);
	NamesDown->OnMouseUp = [this] { NameBar->PageDown(); };
	// The rail after the bar and the arrows: a later child lies under the earlier ones, so
	// it does not take their clicks.
	NameRail = new TJarvo_panel(NamePanel);
	NameRail->Setup("Rail_H6", 189, 71, 17, 202, true, 0, 0, 17, 202);
	NamesCloseSmall = StoreButton(NamePanel, "Btn_Close_S_1", 203, 23, 17, 17);
	NamesCloseSmall->OnMouseUp = [this] { CloseNamePanel(); };
	NamesClose = StoreButton(NamePanel, "Btn_Close_1", 72, 284, 88, 25);
	NamesClose->OnMouseUp = [this] { CloseNamePanel(); };
	// Must follow the creation of the panel's parts, because it hides them by walking Children and
	// would miss one added later.
	ShowNamePanel(false);
}

TCirva_ExpressForm::~TCirva_ExpressForm()
{
	// The stop request goes out on destruction whether or not a delivery is running, provided
	// there is a host.
	SendCancel();
	if (Cirva_ExpressForm == this) Cirva_ExpressForm = nullptr;
}

bool TCirva_ExpressForm::Delivering() const
{
	const StoreWindowHost *s = StoreHost();
	return s->Player().Delivering;
}

// Returns the lowest free entry, or 0 when all five are taken. Entries do not move up after a
// removal, so with entry 2 emptied the next item lands there.
int TCirva_ExpressForm::FindFreeSendEntry() const
{
	for (int i = 1; i <= 5; ++i)
		if (SendEntries[static_cast<std::size_t>(i)] == 0) return i;
	return 0;
}

// Each check ends the call before anything is written, so a refused item leaves the list, the lock
// and InList untouched.
void TCirva_ExpressForm::AddToSend(int slot)
{
	const ItemWindowContext &c = ItemWindows();
	if (c.Lists == nullptr || c.Things == nullptr || c.Items == nullptr || slot < 1 || slot > 50) return;
	const TThing &thing = c.Lists->Bag(slot);
	const THobra_EquipImage &cell = *Cells[static_cast<std::size_t>(slot)];
	const std::uint16_t id = thing.ItemId;
	if ((c.Items->GetItemFlags(id) & kNoSendFlag) != 0) return ExpressNotice("Can't send this", 2000);
	if (Delivering()) return;
	// A temporary grid without a table is enough here, because the size is read from the table
	// passed in. An item two cells wide or high is refused; an unknown id measures 1 x 1 and
	// passes.
	const TGridSize size = TZello_ItemGrid().GetItemSize(id, c.Items);
	if (size.Width >= 2 || size.Height >= 2) return ExpressNotice("Can't deliver, item is too big", 2000);
	// Forge level and gem block an item only when its ContentItemId is 0.
	if (cell.ForgeLevel != 0 && cell.ContentItemId == 0) return ExpressNotice("Can't send forged item", 2000);
	if (cell.SocketItemId != 0 && cell.ContentItemId == 0) return ExpressNotice("Can't deliver with gem", 2000);
	// A model equal to the item's own id is not a restyle. With item 500, model 500 passes and
	// model 501 is refused, unless the id is 34194.
	if (cell.ModelItemId != 0 && cell.ModelItemId != cell.ItemId && id != 34194)
		return ExpressNotice("Can't send styled eq", 2000);
	if (c.Things->CheckSlotLock(slot, true, 0) != 0) return;
	if (!c.Things->CanUseSlot(slot)) return ExpressNotice("Locked, can't use item", 2000);
	if (id == 34232 && thing.AttrB != 0) return ExpressNotice("Can't trade this", 2000);
	if (TFItem::IsTacticsBag(id) && thing.AttrH != 0) {
		StoreHost()->DialogueText("Clear and close " + thing.GetName(c.Items), 1500);
		return;
	}
	if (id == 34021) return ExpressNotice("Can't send this", 2000);
	// Releasing over a cell other than the pressed one adds nothing. The lock test keeps out a
	// slot that is already locked, here or elsewhere, without a message.
	if (PressedCell != slot || c.Lists->SlotState(slot).LockCode != 0) return;
	const int entry = FindFreeSendEntry();
	if (entry == 0) return ExpressNotice("Can't deliver too many items", 2000);
	SendEntries[static_cast<std::size_t>(entry)] = static_cast<std::uint8_t>(slot);
	c.Lists->SlotState(slot).LockCode = kExpressLock;
	InList[static_cast<std::size_t>(slot)] = 1;
}

void TCirva_ExpressForm::UnselectCell(int slot)
{
	const ItemWindowContext &c = ItemWindows();
	if (c.Lists == nullptr || c.Things == nullptr || slot < 1 || slot > 50) return;
	// Only a slot locked by this window is released, and only while CanUseSlot allows it, so locks
	// set for other reasons stay.
	if (c.Lists->SlotState(slot).LockCode != kExpressLock || !c.Things->CanUseSlot(slot)) return;
	for (int i = 1; i <= 5; ++i)
		if (SendEntries[static_cast<std::size_t>(i)] == slot) SendEntries[static_cast<std::size_t>(i)] = 0;
	c.Lists->SlotState(slot).LockCode = 0;
	InList[static_cast<std::size_t>(slot)] = 0;
}

void TCirva_ExpressForm::RemoveSendIcon(int entry)
{
	TPlayerItems *lists = ItemWindows().Lists;
	if (lists == nullptr || entry < 1 || entry > 5 || Delivering()) return;
	const int slot = SendEntries[static_cast<std::size_t>(entry)];
	// The entry is emptied before the slot is tested; an entry that was already empty held 0 and
	// ends at the range check.
	SendEntries[static_cast<std::size_t>(entry)] = 0;
	if (slot < 1 || slot > 50) return;
	lists->SlotState(slot).LockCode = 0;
	lists->SlotState(slot).BusyMarks[3] = 0;
	InList[static_cast<std::size_t>(slot)] = 0;
}

// Entries are emptied even when the player's lists are missing; the locks, busy marks and InList
// flags are reset only when they exist.
void TCirva_ExpressForm::ClearSendList()
{
	TPlayerItems *lists = ItemWindows().Lists;
	for (int i = 1; i <= 5; ++i) {
		const int slot = SendEntries[static_cast<std::size_t>(i)];
		SendEntries[static_cast<std::size_t>(i)] = 0;
		if (lists == nullptr || slot < 1 || slot > 50) continue;
		lists->SlotState(slot).LockCode = 0;
		lists->SlotState(slot).BusyMarks[3] = 0;
		InList[static_cast<std::size_t>(slot)] = 0;
	}
}

// Puts the lock and busy mark 2 back on the slots still listed. InList is not changed, and empty
// entries are skipped. ClearSendList, RemoveSendIcon and Reset undo the busy mark.
void TCirva_ExpressForm::RemarkSendItems()
{
	TPlayerItems *lists = ItemWindows().Lists;
	if (lists == nullptr) return;
	for (int i = 1; i <= 5; ++i) {
		const int slot = SendEntries[static_cast<std::size_t>(i)];
		if (slot < 1 || slot > 50) continue;
		lists->SlotState(slot).LockCode = kExpressLock;
		lists->SlotState(slot).BusyMarks[3] = 2;
	}
}

// The name is checked locally first, and the host is asked for the player's id last. Any refusal
// returns before Request is touched, so an earlier payload stays as it was.
void TCirva_ExpressForm::SendOut()
{
	const ItemWindowContext &c = ItemWindows();
	StoreWindowHost *s = StoreHost();
	if (c.Host == nullptr || c.Lists == nullptr) return;
	const StorePlayer player = s->Player();
	const std::string &name = ReceiverEdit->Text;
	if (name == player.Name) return ExpressNotice("Can't send to self", 2000);
	if (player.BattlePartnerId != 0 && Courier.Id == player.BattlePartnerId)
		return ExpressNotice("Partner in battle", 1200);
	if (player.Delivering) return;
	if (name.empty()) return ExpressNotice("Enter target's name", 2000);
	std::int32_t receiver = 0;
	if (!s->PlayerIdByName(name, receiver)) return ExpressNotice("Can't deliver. Player offine or not exist", 2000);
	base::ByteWriter w;
	// Two ids lead the payload, then a slot and count pair for each used entry: slots 7 and 12
	// holding 3 and 1 pieces add 7, 3, 12, 1. Counts are read now, not when the item was listed.
	w.I32(Courier.Id).I32(receiver);
	for (int i = 1; i <= 5; ++i) {
		const int slot = SendEntries[static_cast<std::size_t>(i)];
		if (slot == 0) continue;
		w.U8(static_cast<std::uint8_t>(slot)).U8(c.Lists->Bag(slot).Count);
	}
	// Has to be filled before Send, which gets only the three numbers and not the payload.
	Request = w.Take();
	c.Host->Send(25, 20, 0);
	SaveLastName();
}

void TCirva_ExpressForm::SendCancel()
{
	// Set even when there is no host to send to; Reset puts it back to 0.
	Cancelled = 1;
	if (ItemWindowHost *h = ItemWindows().Host) h->Send(25, 21, 0);
}

void TCirva_ExpressForm::CloseClick()
{
	// During a delivery the window is just hidden, so the listed items stay locked and the courier
	// is kept. Otherwise the list is released and the courier forgotten.
	if (!Delivering()) {
		ClearSendList();
		Courier.Id = 0;
	}
	Hide();
}

void TCirva_ExpressForm::SetCourier(std::int32_t partnerId, std::string_view name)
{
	Courier.Id = partnerId;
	Courier.Name = std::string(name);
	// A starting value only: Draw picks the motion again on each call.
	Courier.Motion = 11;
}

// Goes by InList rather than SendEntries, so a flagged slot is released even if its entry has
// already been emptied. Slots without the flag keep their locks.
void TCirva_ExpressForm::Reset()
{
	TPlayerItems *lists = ItemWindows().Lists;
	for (int slot = 1; slot <= 50; ++slot) {
		if (InList[static_cast<std::size_t>(slot)] == 0) continue;
		InList[static_cast<std::size_t>(slot)] = 0;
		if (lists == nullptr) continue;
		lists->SlotState(slot).LockCode = 0;
		lists->SlotState(slot).BusyMarks[3] = 0;
	}
	SendEntries.fill(0);
	Cancelled = 0;
}

// The player's id is part of the name, so each character has its own file: id 1234 gives
// SN1234SendName.txt in the User folder.
std::string TCirva_ExpressForm::ReceiverFile(std::int32_t playerId)
{
	return "User\\SN" + std::to_string(playerId) + "SendName.txt";
}

void TCirva_ExpressForm::LoadLastName()
{
	// Cleared first, so a missing, empty or rejected file leaves the box blank instead of showing
	// an older name.
	ReceiverEdit->Text.clear();
	const StoreWindowHost *s = StoreHost();
	const std::string name = ReceiverFile(s->Player().Id);
	const std::optional<std::string> text = platform::TryReadGameFile(name);
	if (!text) return;
	std::string line = *text;
	// SaveLastName ends the name with a line break, which has to go before the test for a single
	// line; otherwise every saved file would look like two.
	while (!line.empty() && (line.back() == '\n' || line.back() == '\r'))
		line.pop_back();
	// Exactly one line: a file with several lines is ignored.
	if (line.find_first_of("\r\n") != std::string::npos) {
		base::LogDamagedSave(name, "more than one line: ignored it");
		return;
	}
	if (line.empty()) return;
	ReceiverEdit->Text = line.substr(0, 14);
}

void TCirva_ExpressForm::SaveLastName()
{
	const StoreWindowHost *s = StoreHost();
	// The folder has to exist before the file is written into it.
	platform::MakeGameFolder("User");
	platform::SaveGameFileLater(ReceiverFile(s->Player().Id), ReceiverEdit->Text.substr(0, 14) + "\r\n",
	    [] { ExpressNotice(kSaveFailedText, kSaveFailedMs); });
}

// ListMode 3 means shown and 0 hidden, and Draw restores the panel from it. The parts are switched
// one by one along with the panel.
void TCirva_ExpressForm::ShowNamePanel(bool shown)
{
	ListMode = shown ? 3 : 0;
	NamePanel->Visible = shown;
	for (TJarvo_GrBasic *part : NamePanel->Children)
		part->Visible = shown;
}

void TCirva_ExpressForm::NameListClick()
{
	ShowNamePanel(ListMode == 0);
	RebuildNameList();
}

// Names are added in the order party, friends, guild, and a name found twice keeps its first
// place. NameList and the visible list are filled in the same order, because NameSelected uses the
// line number as an index into NameList.
void TCirva_ExpressForm::RebuildNameList()
{
	NameList.clear();
	const StoreWindowHost *s = StoreHost();
	const auto add = [this](const std::vector<std::string> &names) {
		for (const std::string &name : names)
			if (std::ranges::find(NameList, name) == NameList.end()) NameList.push_back(name);
	};
	const std::string own = s->Player().Name;
	if (Checks[1] != 0) {
		std::vector<std::string> party = s->PartyNames();
		std::erase(party, own);
		add(party);
	}
	if (Checks[2] != 0) add(s->FriendNames());
	if (Checks[3] != 0) {
		std::vector<std::string> guild = s->GuildNames();
		// Cut to 100 before the player's own name is removed, so a large guild shows 99 names when
		// that name is among the first 100.
		if (guild.size() > 100) guild.resize(100);
		std::erase(guild, own);
		add(guild);
	}
	Names->Clear();
	for (const std::string &name : NameList)
		Names->AddItem(name);
}

void TCirva_ExpressForm::ToggleCheck(int i)
{
	if (i < 1 || i > 3) return;
	std::uint8_t &on = Checks[static_cast<std::size_t>(i)];
	on = on != 0 ? 0 : 1;
	TJarvo_FixedButton *check = CheckButtons[static_cast<std::size_t>(i)];
	// Setup is called again with the button's current corner, which swaps the picture without
	// moving it.
	check->Setup(on != 0 ? "btn_Check_1" : "btn_UnCheck_1", check->Left, check->Top, 16, 16, true, 0, 0, 16, 16);
	RebuildNameList();
}

void TCirva_ExpressForm::NameSelected(int line)
{
	// The receiver cannot be changed from the list while a delivery is under way.
	if (Delivering()) return ExpressNotice("Can't use for delivery", 1200);
	// A line outside the current names, such as -1 or one past the end, leaves the box and the
	// panel as they are.
	if (line < 0 || line >= static_cast<int>(NameList.size())) return;
	ReceiverEdit->Text = NameList[static_cast<std::size_t>(line)];
	ShowNamePanel(false);
}

void TCirva_ExpressForm::Show()
{
	TZello_ItemGridForm::Show();
	LoadLastName();
	StoreWindowHost *s = StoreHost();
	std::int32_t id = 0;
	std::string name;
	// When there is no partner, the courier set earlier is kept.
	if (s->FirstPartner(id, name)) SetCourier(id, name);
	RebuildNameList();
	// Tested at the end, so on an inter-server the window is filled first and then hidden again
	// with a notice.
	if (s->Player().InterServer) {
		ExpressNotice("Doesn't work on Interserver", 2000);
		Hide();
	}
}

void TCirva_ExpressForm::Draw()
{
	TZello_ItemGridForm::Draw();
	// ListMode decides; a panel whose visibility was changed elsewhere is brought back in line
	// here.
	if (NamePanel->Visible != (ListMode == 3)) ShowNamePanel(ListMode == 3);
	// The panel opens on the right if it ends within 800 pixels, else on the left. With widths 291
	// and 228, a window at 254 ends at 773 and puts it at 291; a window at 300 would reach 819, so
	// it goes to -228.
	NamePanel->Left = Left + Width + NamePanel->Width <= 800 ? Width : -NamePanel->Width;
	Courier.Motion = Delivering() ? 3 : 11;
	const TPoint window = GetScreenPos();
	// Id 0 means no courier, and nothing is drawn.
	if (StoreWindowHost *s = StoreHost(); Courier.Id != 0)
		s->DrawCourier(Courier.Id, Courier.Motion, window.X + 240, window.Y + 127);
}

void TCirva_ExpressForm::RefreshCells()
{
	// Has to run first, because the send icons below copy their picture from the inventory cells.
	TZello_ItemGridForm::RefreshCells();
	const ItemWindowContext &c = ItemWindows();
	for (int i = 1; i <= 5; ++i) {
		TComImage &icon = *SendIcons[static_cast<std::size_t>(i)];
		const int slot = SendEntries[static_cast<std::size_t>(i)];
		const TThing empty;
		// An unused entry is shown through an empty thing, which wipes the icon of an item that
		// was removed.
		const TThing &thing = c.Lists != nullptr && slot >= 1 && slot <= 50 ? c.Lists->Bag(slot) : empty;
		ShowThingInCell(icon, thing, i, c.Items, CellFields::Full);
		if (slot >= 1 && slot <= 50 && thing.ItemId != 0)
			icon.PicIndex = Cells[static_cast<std::size_t>(slot)]->PicIndex;
	}
}

} // namespace orvel
