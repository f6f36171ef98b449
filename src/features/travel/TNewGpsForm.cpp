// The GPS window's go-to page.
#include "features/travel/TNewGpsForm.h"

#include "base/ByteWriter.h"
#include "features/travel/Elko_Menu.h"
#include "features/travel/RoomHost.h"
#include "rules/MapNumberRules.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/Jarvo_UI_SelectText.h"

namespace orvel {

// Lets the player pick someone by name and either teleport to him or walk after him. Names come
// from the filtered list by double click or from typing into NameEdit, and both actions resolve
// that text to a world player id when clicked. Refused holds the conditions for both, with a flag
// for the rows that differ. The teleport waits for a confirmation, with PendingTargetCode filled
// meanwhile, whereas the walk starts at once. The other two tabs hide this window and show another
// form in its place.
TNewGpsForm *NewGpsForm = nullptr;

namespace {

constexpr std::int32_t kGpsWidth = 340, kGpsHeight = 300;
constexpr std::uint16_t kGpsIntroMark = 13001;
// The two rule values are bits tested in a scene's rules, while the class is compared as a whole.
// The first bit and the class bar both actions; the second bit bars only the walk.
constexpr std::uint8_t kGpsBarredRule = 0x04, kGpsNoWalkRule = 0x80, kGpsSeaClass = 14;

const char *GpsBoxPicture(bool on) { return on ? "btn_Check_1" : "btn_UnCheck_1"; }

} // namespace

TNewGpsForm::TNewGpsForm(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TNewGpsForm";
	Setup("Form_NewGps", (ScreenWidth - kGpsWidth) / 2, (ScreenHeight - kGpsHeight) / 2, kGpsWidth, kGpsHeight);
	PixelHitTest = false; // the whole rectangle takes the clicks, not only the picture's drawn pixels
	CloseSmallButton = TravelButton(this, "Btn_Close_s_1", kGpsWidth - 29, 24, 17, 17, [this] { Hide(); });
	TeleportTab = TravelButton(this, "Btn_Teleport_Tab", 140, 13, 86, 31, [this] { TeleportTabClick(); });
	GpsTab = TravelButton(this, "Btn_GPS_Tab", 180, 13, 86, 31, [this] { GpsTabClick(); });
	GotoTab = TravelButton(this, "Btn_Goto_Tab", 220, 13, 86, 31, [] {});
	GotoTab->Sticky = true; // this page's tab, held down
	for (int i = 1; i <= 2; ++i) {
		// Both boxes start checked to match FilterOn's initial values. They stand at x 23 and 91,
		// and FilterClick repeats this formula when it swaps the picture, so the two must change
		// together.
		FilterBoxes[static_cast<std::size_t>(i)]
		    = TravelButton(this, GpsBoxPicture(true), 23 + 68 * (i - 1), 57, 16, 16, [this, i] { FilterClick(i); });
		FilterBoxes[static_cast<std::size_t>(i)]->Tag = i;
	}
	PlayerList = new TJarvo_SelectText(this);
	PlayerList->Setup("GohereList", 24, 90, 163, 175);
	PlayerList->LineHeight = PlayerList->MinLineHeight = 26;
	PlayerList->VisibleRows = 6;
	PlayerList->OnDblClick = [this](std::int32_t index) { ListDblClick(index); };
	ListScroll = new TJarvo_ScrollButton(this);
	ListScroll->Setup("Rail_H5", 189, 90, 17, 155, true, 0, 0, 17, 182);
	ListScroll->SetThumbPicture("bar_H4", 0, 0, 11, 17);
	ListScroll->SetCapSizes(7, 16);
	ListScroll->FocusCandidate = false;
	PlayerList->SetScrollBar(ListScroll);
	ArrowUp = TravelButton(this, "Btn_ArrowUp_1", 192, 80, 13, 13, [this] { PlayerList->ScrollUp(); });
	ArrowDown = TravelButton(this, "Btn_ArrowDn_1", 192, 244, 13, 13, [this] { PlayerList->ScrollDown(); });
	NameEdit = new TJarvo_Editor(this);
	NameEdit->Setup("", 218, 110, 104, 20);
	NameEdit->SetFontColor(0xFFFFFF);
	NameEdit->SetMaxLength(10);
	HitByRectWithoutPicture(*NameEdit);
	NameEdit->SetText("");
	TeleportButton = TravelButton(this, "Btn_Teleport_r", 230, 158, 67, 25, [this] { TeleportClick(); });
	GotoButton = TravelButton(this, "Btn_Goto", 230, 188, 67, 25, [this] { GotoClick(); });
	CloseButton = TravelButton(this, "Btn_Close_2", 136, 266, 67, 25, [this] { Hide(); });
	Visible = false;
}

TNewGpsForm::~TNewGpsForm()
{
	if (NewGpsForm == this) NewGpsForm = nullptr;
}

void TNewGpsForm::Show()
{
	TJarvo_FixedForm::Show();
	RefreshList();
}

void TNewGpsForm::GpsTabClick()
{
	// This page closes even when the other form doesn't exist. Otherwise the other form takes over
	// this window's position before it is shown, so the tabs look like pages of one window.
	Hide();
	if (GPSForm == nullptr) return;
	GPSForm->Left = Left;
	GPSForm->Top = Top;
	GPSForm->Show();
}

void TNewGpsForm::TeleportTabClick()
{
	Hide();
	if (GPS2Form == nullptr) return;
	GPS2Form->Left = Left;
	GPS2Form->Top = Top;
	GPS2Form->CurrentPage = 1;
	GPS2Form->Show();
	GPS2Form->ShowFirstPage();
}

void TNewGpsForm::FilterClick(std::int32_t Tag)
{
	if (Tag < 1 || Tag > 2) return;
	const auto t = static_cast<std::size_t>(Tag);
	FilterOn[t] = FilterOn[t] != 0 ? 0 : 1;
	FilterBoxes[t]->Setup(GpsBoxPicture(FilterOn[t] != 0), 23 + 68 * (Tag - 1), 57, 16, 16);
	RefreshList();
}

void TNewGpsForm::RefreshList()
{
	// Clearing comes before the host check, so without a host the list is empty instead of stale.
	PlayerList->Clear();
	const TravelRoomHost *h = TravelRooms();
	if (h == nullptr) return;
	const auto add = [this](const std::string &name) {
		// A name already listed is not added again, so a friend who is also a guild member appears
		// once, at his place among the friends. Empty names skip this test and each gets a row.
		if (name.empty() || PlayerList->IndexOf(name) < 0) PlayerList->AddItem(name, {}, "0");
	};
	if (FilterOn[1] != 0)
		for (const std::string &name : h->FriendNames()) add(name);
	if (FilterOn[2] != 0) {
		const std::int32_t own = h->Player().id;
		// Members with id 0 and the player himself are left out.
		for (const RoomGuildMember &m : h->GuildMemberList())
			if (m.id != 0 && m.id != own) add(m.name);
	}
}

void TNewGpsForm::ListDblClick(std::int32_t Index)
{
	TravelRoomHost *h = TravelRooms();
	if (h == nullptr || Index < 0 || Index >= PlayerList->GetCount()) return;
	const std::string name = PlayerList->GetItem(Index);
	// Id 0 means the player is not online. The check is made here first so that a list entry gets
	// its own wording; SetTargetName repeats it for names from other callers.
	if (h->WorldPlayerId(name) == 0) return h->Notice("This player offline", 1500);
	SetTargetName(name);
}

// NameEdit changes only after every check has passed, so a refused name leaves the earlier target
// in place. During a battle the call is ignored without a notice.
void TNewGpsForm::SetTargetName(std::string_view Name)
{
	TravelRoomHost *h = TravelRooms();
	if (h == nullptr) return;
	const RoomPlayer p = h->Player();
	if (p.inBattle) return;
	if (Name.empty()) return h->Notice("Enter obj name", 2000);
	if (Name == p.name) return h->Notice("Can't use", 2000);
	if (h->WorldPlayerId(Name) == 0) return h->Notice("No player with such name online", 2000);
	NameEdit->SetText(Name);
}

// The whole table is built before the loop, so each condition and text is evaluated on every call,
// and the row order alone decides which notice appears. Rows with teleport or !teleport apply to
// one action only. For example, a teamRole of 1 stops a teleport, since any nonzero role does, but
// lets a walk through, which only role 2 stops.
bool TNewGpsForm::Refused(bool teleport)
{
	TravelRoomHost *h = TravelRooms();
	if (h == nullptr) return true;
	const RoomPlayer p = h->Player();
	const RoomMark intro = h->Mark(kGpsIntroMark);
	const RoomScene scene = h->Scene(p.mapNo);
	const std::uint16_t map = p.mapNo;
	const bool barredMap = IsMapGroup10004(map) || IsNoInteractionMap(map) || IsMapGroup10073(map)
	    || IsMapGroup10041(map) || IsBrMap(map) || IsHouseMap(map) || IsCityMap(map) || h->IsCastleCityMap(map)
	    || (scene.rules & kGpsBarredRule) != 0 || scene.sceneClass == kGpsSeaClass;
	struct Refusal {
		bool applies;
		std::string text;
		std::int32_t ms;
	};
	const Refusal refusals[] = {
		{ teleport && p.vehicleItem != 0, "Can't do in transport", 2000 },
		{ !h->HasMarkFlag(intro.flagNo), "Task not done [" + intro.name + " ] can't perform", 1500 },
		{ p.inBattle, "Can't use here", 2000 },
		{ p.minigame, "Unavailable now", 2000 },
		{ p.inEvent, "Cant do in event", 2000 },
		{ p.itemStall || p.secondStall || p.thirdStall, "Can't teleport", 1500 },
		{ p.inVehicle, "Can't teleport", 1500 },
		{ p.fishing, "Can't teleport", 2000 },
		{ p.collecting, "Can't teleport", 2000 },
		{ p.mining, "Can't teleport now", 2000 },
		{ h->WindowVisible("Hobra_TradeFNpcMenu") || h->WindowVisible("Zello_TradeItemForm")
		        || h->WindowVisible("Zello_TradeUtensilForm"),
		    "Can't teleport", 2000 },
		{ barredMap, "Can't use on this map", 2000 },
		{ !teleport && (scene.rules & kGpsNoWalkRule) != 0, "Can't use on this map", 2000 },
		{ teleport && p.teamRole != 0, "Can't use in team", 2000 },
		{ !teleport && p.teamRole == 2, "Cant do in team", 1000 },
	};
	for (const Refusal &r : refusals)
		if (r.applies) {
			h->Notice(r.text, r.ms);
			return true;
		}
	return false;
}

void TNewGpsForm::TeleportClick()
{
	TravelRoomHost *h = TravelRooms();
	if (h == nullptr || NameEdit->Text.empty()) return;
	// An earlier target is dropped before the refusals, so a refused click leaves no old code
	// behind.
	PendingTargetCode.clear();
	if (Refused(true)) return;
	const std::int32_t id = h->WorldPlayerId(NameEdit->Text);
	if (id == 0) return;
	h->Ask("Go to " + NameEdit->Text + "will cost " + "1" + "pts", [this] { TeleportConfirmed(); },
	    [this] { TeleportCancelled(); });
	// This relies on Ask returning before the player answers. An answer given inside Ask would
	// clear the code first, and this line would then fill it again.
	PendingTargetCode = base::ByteWriter().I32(id).Take();
}

void TNewGpsForm::TeleportConfirmed()
{
	if (TravelRoomHost *h = TravelRooms()) h->Send(23, 161, 0);
	// Cleared only after the send, so the target's code is still present while Send runs.
	PendingTargetCode.clear();
}

void TNewGpsForm::TeleportCancelled() { PendingTargetCode.clear(); }

void TNewGpsForm::GotoClick()
{
	TravelRoomHost *h = TravelRooms();
	if (h == nullptr) return;
	const std::int32_t id = h->WorldPlayerId(NameEdit->Text);
	// A name that resolves to no player ends the click silently, before any refusal is shown.
	if (id == 0 || Refused(false)) return;
	for (const std::int32_t member : h->TeamMemberIds())
		if (member == id) return h->Notice("Can't use on teammate", 1000);
	// Stopping comes first so that it ends the old walk and not the follow and travel started
	// below.
	h->StopWalking();
	h->FollowPlayer(id);
	const std::uint16_t map = h->WorldPlayerMap(id);
	// The travel text's words start after its first byte.
	h->StartAutoTravel(base::ByteWriter().U8(0).U16(map).U16(0).U16(0).Take());
	h->Send(88, 103, 0);
}

// Gives the name and the listed rows on one line, for example "TNewGpsForm name=Ann list=Ann,Bob";
// an empty list leaves nothing after "list=".
std::string TNewGpsForm::Describe() const
{
	std::string out = "TNewGpsForm name=" + NameEdit->Text + " list=";
	for (std::int32_t i = 0; i < PlayerList->GetCount(); ++i)
		out += (i != 0 ? "," : "") + PlayerList->GetItem(i);
	return out;
}

} // namespace orvel
