// The magnet window.
#include "features/crafting/MagnetForm.h"

#include "base/Installed.h"
#include <algorithm>

#include "features/crafting/CraftingWindows.h"
#include "items/Kestu_Thing.h"
#include "items/Kestu_ThingManage.h"
#include "net/BodyReader.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/Jarvo_UI_SelectText.h"
#include "ui/UiServices.h"

namespace orvel {

// Runs both ends of a magnet pull: the player who chooses a target, and the player who is asked to
// come. UseMagnet checks the chosen name and sends mode 1. On the other end RevMagnet shows a
// timed question, whose three outcomes answer with modes 2 to 4. RevMagnetResult ends the exchange
// and clears the ids kept in the form. Facts about players and the map come from the installed
// MagnetHost, so it must be set before the form needs them.
TMorla_MagnetForm *Morla_MagnetForm = nullptr;

namespace {

base::Installed<MagnetHost> gMagnetHost { "MagnetHost" };

constexpr std::int32_t kMagnetWidth = 228, kMagnetHeight = 399;
// The same minimum applies to both players, and both UseMagnet and AcceptPull test it.
constexpr int kMagnetLevel = 50;

struct MagnetResult {
	std::uint8_t Code;
	std::string_view Text;
};
constexpr MagnetResult kMagnetResults[] { { 1, "Target's trade locked" }, { 2, "Target set a stall" },
	{ 3, "Can't do when magnet active" }, { 4, "Player blacklisted you" }, { 5, "Cant do in event" },
	{ 6, "Player is busy" }, { 7, "In battle" }, { 8, "Target is in battle" }, { 9, "Scene doesn't work" },
	{ 10, "Can't use on target's map" }, { 11, "Trade security is on" }, { 12, "Can't do now!" },
	{ 13, "Can't do in transport" }, { 14, "Target is in transport" }, { 15, "Can't use until LV50" },
	{ 16, "Can't use, opponent's LV below 50" }, { 17, "No player with such name online" }, { 18, "No ally" },
	{ 19, "No response" }, { 20, "Delivered" }, { 21, "Can't invite other player" }, { 254, "Player offline" },
	{ 255, "Trade cancelled" } };


} // namespace

void SetMagnetHost(MagnetHost *host) { gMagnetHost.Set(host); }

namespace magnet {

// A linear search through the table; a code without an entry gives "Cancel", so the caller always
// has a text to show.
std::string_view ResultText(std::uint8_t code)
{
	for (const MagnetResult &r : kMagnetResults)
		if (r.Code == code) return r.Text;
	return "Cancel";
}

std::string PullQuestion(std::string_view pullerName)
{
	// The fixed sentence is 34 bytes long, so a name part of at most 18 bytes gives at most 52 and
	// the question mark is kept. A name of 14 bytes plus the blank makes 15 and stays whole; one
	// of 18 bytes loses only the blank.
	return CutBytes(CutBytes(std::string(pullerName) + " ", 18) + "\xA8\xCF\xA5\xCE\xBE\x79\xA4\x4F\xA7\x6C\xC5\x4B\xA7\x6C\xA4\xDE\xA7\x41\xA8\xEC\xA8\xAD\xC3\xE4,\xAC\x4F\xA7\x5F\xB1\xB5\xA8\xFC?", 52);
}

} // namespace magnet

TMorla_MagnetForm::TMorla_MagnetForm()
{
	ClassText = "TMorla_MagnetForm";
	Setup("Form_Magnet_1", (ScreenWidth - kMagnetWidth) / 2, (ScreenHeight - kMagnetHeight) / 2, kMagnetWidth,
	    kMagnetHeight);
	Visible = false;
	PixelHitTest = false;
	CloseButton = CraftReleaseButton(this, "Btn_Close_2", 113, 366, 39, 20);
	CloseSmallButton = CraftReleaseButton(this, "Btn_Close_s_1", 178, 26, 18, 18);
	for (TJarvo_FixedButton *b : { CloseButton, CloseSmallButton }) {
		b->SetHint("[ESC]");
		b->OnMouseUp = [this] { Hide(); };
	}
	ScrollBar = new TJarvo_ScrollButton(this);
	ScrollBar->Setup("Rail_H5", 192, 123, 17, 226, true, 0, 0, 17, 182);
	ScrollBar->SetThumbPicture("bar_H4", 0, 0, 9, 21);
	ScrollBar->SetCapSizes(7, 16);
	NameList = new TJarvo_SelectText(this);
	NameList->Setup("GohereList", 22, 118, 163, 236);
	NameList->SetLineHeight(26);
	NameList->SelectColor = 0xF0CAA6;
	NameList->FontColor = 0xFFFFFF;
	NameList->SetScrollBar(ScrollBar);
	NameList->OnClick = [this](std::int32_t index) { PickName(index); };
	ArrowUpButton = CraftReleaseButton(this, "Btn_ArrowUp_1", 192, 106, 17, 17);
	ArrowUpButton->OnMouseUp = [this] { NameList->SetTopIndex(NameList->TopIndex - 1); };
	ArrowDownButton = CraftReleaseButton(this, "Btn_ArrowDn_1", 192, 348, 17, 17);
	ArrowDownButton->OnMouseUp = [this] { NameList->SetTopIndex(NameList->TopIndex + 1); };
	for (int i = 1; i <= 2; ++i) {
		TJarvo_FixedButton *b = CraftReleaseButton(this, "btn_Check_1", i == 1 ? 20 : 76, 89, 16, 16);
		// The tag is the index into Filters and FilterButtons, 1 for friends and 2 for guild
		// members; element 0 of both arrays is unused.
		b->Tag = i;
		b->OnMouseUpTag = [this](int tag) { ToggleFilter(tag); };
		FilterButtons[static_cast<std::size_t>(i)] = b;
	}
	NameEditor = new TJarvo_Editor(this);
	NameEditor->Setup("Panel26", 96, 64, 86, 20, true, 0, 0, 104, 14);
	NameEditor->PixelHitTest = false;
	NameEditor->SetBorder(1, 1, 1, 1);
	NameEditor->FontColor = 0xFFFFFF;
	NameEditor->MaxLength = 14;
	NameEditor->MaxLengthOn = true;
	OkButton = CraftReleaseButton(this, "Btn_OK_2", 68, 366, 39, 20);
	OkButton->SetHint(" uses ");
	OkButton->OnMouseUp = [this] { UseMagnet(); };
	Morla_MagnetForm = this;
}

TMorla_MagnetForm::~TMorla_MagnetForm()
{
	if (Morla_MagnetForm == this) Morla_MagnetForm = nullptr;
}

void TMorla_MagnetForm::OpenWithMagnet(int slot)
{
	MagnetSlot = slot;
	Show();
}

void TMorla_MagnetForm::Show()
{
	// The list is rebuilt at each opening, so changes among friends or guild members show up then.
	// The filters keep their last setting.
	FillList();
	TJarvo_FixedForm::Show();
}

void TMorla_MagnetForm::Draw()
{
	// Checked at each draw, so the window closes by itself when a battle starts or the magnet
	// leaves its cell. Slot 0 means no magnet was given, and the item test is then skipped.
	if (CraftPlayerInBattle() || (MagnetSlot != 0 && BagThing(MagnetSlot).ItemId != kMagnetItem)) return Hide();
	TJarvo_FixedForm::Draw();
}

void TMorla_MagnetForm::FillList()
{
	NameList->Clear();
	// Friends are added first, so a guild member who is also a friend appears once, as the friend
	// entry.
	const auto listed = [this](const std::string &name) { return NameList->IndexOf(name) >= 0; };
	if (Filters[1])
		for (const std::string &name : gMagnetHost.Get().FriendNames())
			if (!listed(name)) NameList->AddItem(name, {}, "0");
	// Members with id 0 and the player himself are left out.
	if (Filters[2])
		for (const MagnetMember &m : gMagnetHost.Get().GuildMembers())
			if (m.Id != 0 && m.Id != gMagnetHost.Get().PlayerId() && !listed(m.Name)) NameList->AddItem(m.Name);
}

void TMorla_MagnetForm::ToggleFilter(int Index)
{
	// Index 0 exists in the arrays but belongs to no button, so it is refused along with anything
	// above 2.
	if (Index < 1 || Index > 2) return;
	Filters[static_cast<std::size_t>(Index)] = !Filters[static_cast<std::size_t>(Index)];
	FilterButtons[static_cast<std::size_t>(Index)]->PicIndex
	    = UiPicIndex(Filters[static_cast<std::size_t>(Index)] ? "btn_Check_1" : "btn_UnCheck_1");
	FillList();
}

// Choosing a name only fills the edit box, and UseMagnet reads that box, so typed and picked names
// take the same path. An offline player leaves the box unchanged.
void TMorla_MagnetForm::PickName(int Index)
{
	if (Index < 0 || Index >= NameList->GetCount()) return;
	const std::string name = NameList->GetItem(Index);
	if (gMagnetHost.Get().FindByName(name).Online)
		NameEditor->SetText(name);
	else
		CraftNotice("\xB8\xD3\xAA\xB1\xAE\x61\xA5\xD8\xAB\x65\xA4\xA3\xA6\x62\xBD\x75\xA4\x57", 1500);
}

void TMorla_MagnetForm::Send(std::uint8_t mode) { CraftSend(23, 90, mode); }

void TMorla_MagnetForm::UseMagnet()
{
	MagnetHost *h = &gMagnetHost.Get();
	TThingManage *things = CraftThings();
	// The checks up to the slot lock fail silently; those on the name and the target each show a
	// notice, and the first one that fails decides which.
	if (things == nullptr || CraftPlayerInBattle()) return;
	if (!IsBagSlot(MagnetSlot) || BagThing(MagnetSlot).ItemId != kMagnetItem) return;
	if (things->CheckSlotLock(MagnetSlot, false, 0) != 0 || !things->CanUseSlot(MagnetSlot)) return;
	const auto refuse = [](std::string_view text) { CraftNotice(text, 2000); };
	const std::string name = NameEditor->Text;
	if (name.empty()) return refuse("Enter obj name");
	if (name == h->PlayerName()) return refuse("Can't use");
	// The target is looked up again by name, because the player may have typed it or the target
	// may have gone offline since it was picked.
	const MagnetPlayer target = h->FindByName(name);
	if (!target.Online) return refuse("No player with such name online");
	if (!target.WearsMagnet) return refuse("Target doesn't have Magnet equipped");
	if (h->PlayerLevel() < kMagnetLevel) return refuse("Can't use until LV50");
	if (target.TotalLevel < kMagnetLevel) return refuse("Can't use, opponent's LV below 50");
	if (h->InTransport()) return refuse("Can't do in transport");
	if (h->MapRefuses(true)) return refuse("Can't use on this map");
	// TargetId is filled only around the send, since Send itself passes nothing but the mode.
	// Setting it later or clearing it earlier would leave it zero during the call.
	TargetId = target.Id;
	Send(1);
	TargetId = 0;
	Hide();
}

// Kind 1 is a question to this player, kind 2 names the partner and the bag slot now in use, and
// kind 3 carries a result code. Other kinds are ignored, as are kinds 1 and 2 with a body shorter
// than 7.
void TMorla_MagnetForm::RevMagnet(net::BodyReader &body)
{
	const std::uint8_t kind = body.U8(2);
	if (kind == 3) return RevMagnetResult(body.U8(3));
	if (kind != 1 && kind != 2) return;
	if (body.Length() < 7) return;
	const std::int32_t id = body.I32(3);
	if (kind == 1) {
		// Kept because the answer comes later, and AcceptPull uses it to look the puller up again.
		PullerId = id;
		gMagnetHost.Get().AskTimed(magnet::PullQuestion(gMagnetHost.Get().FindById(id).Name), 10000, [this] { AcceptPull(); },
		    [this] { DeclinePull(); }, [this] { PullUnanswered(); });
		return;
	}
	const std::uint8_t slot = body.U8(7);
	if (!IsBagSlot(slot)) return;
	PartnerId = id;
	// Remembered so that RevMagnetResult can take the in-use mark off the same slot.
	ActiveSlot = slot;
	gMagnetHost.Get().MarkInUse(slot, true);
}

void TMorla_MagnetForm::Refuse(std::uint8_t code)
{
	// The code is stored before the send, because Send takes only the mode.
	RefuseCode = code;
	Send(4);
}

void TMorla_MagnetForm::AcceptPull()
{
	MagnetHost *h = &gMagnetHost.Get();
	// Removes a code left by an earlier refusal. The conditions are tested at the moment of the
	// answer, as up to ten seconds may have passed since the question.
	RefuseCode = 0;
	const MagnetPlayer puller = h->FindById(PullerId);
	if (!puller.Online) return Refuse(17);
	if (CraftPlayerInBattle()) return Refuse(7);
	// Without a worn magnet the answer is mode 3, the same as declining, and carries no refusal
	// code.
	if (!h->PlayerWearsMagnet()) return Send(3);
	if (h->PlayerLevel() < kMagnetLevel) return Refuse(15);
	if (puller.TotalLevel < kMagnetLevel) return Refuse(16);
	if (h->StallOpen()) return Refuse(12);
	if (h->InTransport()) return Refuse(13);
	if (h->MapRefuses(false)) return Refuse(9);
	Send(2);
}

void TMorla_MagnetForm::DeclinePull() { Send(3); }

void TMorla_MagnetForm::PullUnanswered() { Refuse(18); }

void TMorla_MagnetForm::RevMagnetResult(std::uint8_t Code)
{
	CraftNotice(magnet::ResultText(Code), 2000);
	// The question is dropped without its hide handler; otherwise PullUnanswered would send a
	// refusal for an exchange that has already ended.
	gMagnetHost.Get().DropQuestion();
	// The mark must come off before ActiveSlot is zeroed below.
	if (ActiveSlot != 0 && gMagnetHost.Get().MarkedInUse(ActiveSlot)) gMagnetHost.Get().MarkInUse(ActiveSlot, false);
	PartnerId = PullerId = ActiveSlot = 0;
	RefuseCode = 0;
}

std::string TMorla_MagnetForm::Describe() const
{
	std::string out = "magnet slot " + std::to_string(MagnetSlot) + " names";
	for (std::int32_t i = 0; i < NameList->GetCount(); ++i) out += " " + NameList->GetItem(i);
	return out;
}

} // namespace orvel
