// The feather's target list, its message entry and the server's answer.
#include "features/travel/TGodFeatherForm.h"

#include <string>
#include <vector>

#include "base/ByteWriter.h"
#include "features/travel/RoomHost.h"
#include "gfx/Kilpa_texmgr.h"
#include "net/BodyReader.h"
#include "net/ReceiveRegistry.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Memo.h"
#include "ui/Jarvo_UI_SelectText.h"
#include "ui/UiServices.h"

namespace orvel {

// Lets the player choose who gets a feather message, type it and send it, then shows the server's
// answer. OpenForItem stores the bag slot, ChooseTarget stores the target and swaps to the message
// form, and SendMessageClick reads both back from the feather form to build the request.
// HandleReply ends the exchange by clearing the pending flag and the slot. The two forms reach
// each other only through these globals, which their constructors do not set but their destructors
// clear.
TGodFeatherForm *GodFeatherForm = nullptr;
TEnterMsgForm *EnterMsgForm = nullptr;

namespace {

constexpr std::int32_t kFeatherWidth = 228, kFeatherHeight = 399;
constexpr std::int32_t kFeatherNoticeMs = 2000;
constexpr std::uint8_t kFeatherKind = 23, kFeatherSendSub = 156;

const char *FeatherBoxPicture(bool on) { return on ? "btn_Check_1" : "btn_UnCheck_1"; }

// Leading and trailing blanks and control characters do not count in the length byte.
std::string_view TrimFeatherText(std::string_view s)
{
	while (!s.empty() && static_cast<unsigned char>(s.front()) <= ' ') s.remove_prefix(1);
	while (!s.empty() && static_cast<unsigned char>(s.back()) <= ' ') s.remove_suffix(1);
	// The result is a view into the caller's string, which must outlive it; a text of blanks alone
	// ends up empty.
	return s;
}

// The title picture is a loose bitmap of the "default\" folder, registered when the window is made and
// tried a second time when the first registration leaves nothing.
std::int32_t FeatherTitlePicture()
{
	TJarvo_CachePicDB *cache = GetPicCache();
	if (cache == nullptr) return -1;
	std::int32_t index = cache->GetPicIndex("Flower");
	for (int attempt = 0; attempt < 2 && index < 0; ++attempt) {
		cache->LoadPicFile("default\\", "Flower", 0, true);
		index = cache->GetPicIndex("Flower");
	}
	// This can still be negative; Draw then looks the picture up again on each call until it is
	// found.
	return index;
}

} // namespace

TGodFeatherForm::TGodFeatherForm(TJarvo_GrBasic *AParent)
    : TJarvo_FixedForm(AParent)
{
	ClassText = "TGodFeatherForm";
	Setup("Form_Magnet_1", (ScreenWidth - kFeatherWidth) / 2, (ScreenHeight - kFeatherHeight) / 2, kFeatherWidth, kFeatherHeight);
	PixelHitTest = false; // the whole rectangle takes the clicks
	FlowerPicture = FeatherTitlePicture();
	// Boxes, tags and FilterOn share the indexes 1 to 3, which puts the boxes at x 24, 80 and 136.
	// The click handler captures i by value, so each box keeps its own number.
	for (int i = 1; i <= 3; ++i) {
		FilterBoxes[static_cast<std::size_t>(i)]
		    = TravelButton(this, FeatherBoxPicture(true), 24 + 56 * (i - 1), 49, 16, 16, [this, i] { FilterClick(i); });
		FilterBoxes[static_cast<std::size_t>(i)]->Tag = i;
	}
	PlayerList = new TJarvo_SelectText(this);
	PlayerList->Setup("GohereList", 24, 72, 163, 210);
	PlayerList->LineHeight = PlayerList->MinLineHeight = 26;
	PlayerList->VisibleRows = 8;
	PlayerList->OnDblClick = [this](std::int32_t index) { ListDblClick(index); };
	ListScroll = TravelListBar(PlayerList, "Rail_H5", 190, 80, 17, 182);
	ArrowUp = TravelButton(this, "Btn_ArrowUp_1", 193, 68, 14, 14, [this] { PlayerList->ScrollUp(); });
	ArrowDown = TravelButton(this, "Btn_ArrowDn_1", 193, 260, 14, 14, [this] { PlayerList->ScrollDown(); });
	CloseSmallButton = TravelPictureButton(this, "Btn_Close_s_1", 202, 23, 18, 18, [this] { CloseClick(); });
	CloseSmallButton->SetHint("[ESC]");
	CloseButton = TravelPictureButton(this, "btn_close_1", 73, 285, 88, 25, [this] { CloseClick(); });
	CloseButton->SetHint("[ESC]");
	Visible = false;
}

TGodFeatherForm::~TGodFeatherForm()
{
	// The test keeps the destructor of one form from clearing a pointer that already names
	// another.
	if (GodFeatherForm == this) GodFeatherForm = nullptr;
}

void TGodFeatherForm::Show()
{
	// The list is rebuilt on each showing, so it follows changes in team, friends and guild.
	RefreshList();
	TJarvo_FixedForm::Show();
}

void TGodFeatherForm::Draw()
{
	TJarvo_FixedForm::Draw();
	const TPoint at = GetScreenPos();
	if (FlowerPicture < 0) FlowerPicture = UiPicIndex("Flower");
	UiDrawPicPart(FlowerPicture, at.X + 74, at.Y + 11, 0, 0, 76, 34);
}

void TGodFeatherForm::OpenForItem(std::int32_t Slot)
{
	TravelRoomHost *h = TravelRooms();
	// A slot outside 1 to 50 leaves the form and the earlier ItemSlot as they were.
	if (h == nullptr || Slot < 1 || Slot > 50) return;
	ItemSlot = Slot;
	const RoomWindowRect equip = h->WindowRect("Jarvo_EquipForm2");
	Top = equip.top;
	// The form goes to the left of the equipment window if it fits. With a Width of 228, an
	// equipment window at 300 puts it at 72; one at 200 would give -28, so the form goes to its
	// right side instead.
	Left = equip.left - Width >= 0 ? equip.left - Width : equip.left + equip.width;
	Show();
}

void TGodFeatherForm::FilterClick(std::int32_t Tag)
{
	if (Tag < 1 || Tag > 3) return;
	const auto t = static_cast<std::size_t>(Tag);
	FilterOn[t] = FilterOn[t] != 0 ? 0 : 1;
	// Setup runs again to change the picture, so the place and size must match those in the
	// constructor.
	FilterBoxes[t]->Setup(FeatherBoxPicture(FilterOn[t] != 0), 24 + 56 * (Tag - 1), 49, 16, 16);
	RefreshList();
}

void TGodFeatherForm::RefreshList()
{
	PlayerList->Clear();
	TravelRoomHost *h = TravelRooms();
	if (h == nullptr) return;
	const std::int32_t own = h->Player().id;
	const auto add = [this](const std::string &name) {
		// A name found in several groups is listed once, at its first place: team, then friends,
		// then guild.
		if (!name.empty() && PlayerList->IndexOf(name) < 0) PlayerList->AddItem(name, {}, "0");
	};
	if (FilterOn[1] != 0) {
		for (const std::int32_t id : h->TeamMemberIds()) {
			std::string name;
			if (id != 0 && id != own && h->WorldPlayerName(id, name)) add(name);
		}
	}
	if (FilterOn[2] != 0)
		for (const std::string &name : h->FriendNames()) add(name);
	if (FilterOn[3] != 0)
		for (const RoomGuildMember &m : h->GuildMemberList())
			if (m.id != 0 && m.id != own) add(m.name);
}

void TGodFeatherForm::ListDblClick(std::int32_t Index)
{
	TravelRoomHost *h = TravelRooms();
	if (h == nullptr) return;
	const std::string name = PlayerList->GetItem(Index);
	if (h->WorldPlayerId(name) == 0) return h->Notice("This player offline", 1500);
	ChooseTarget(name);
}

void TGodFeatherForm::ChooseTarget(std::string_view Name)
{
	TravelRoomHost *h = TravelRooms();
	if (h == nullptr) return;
	const RoomPlayer p = h->Player();
	if (p.inBattle) return;
	// The bag is read again here, since the slot may hold something else by now. An ItemSlot out
	// of range counts as item 0.
	const std::uint16_t item = ItemSlot >= 1 && ItemSlot <= 50 ? h->BagItem(ItemSlot) : 0;
	if (item != kFeatherItem && item != kFeatherItem2) return;
	if (Name.empty()) return h->Notice("Enter obj name", kFeatherNoticeMs);
	if (Name == p.name) return h->Notice("Can't use", kFeatherNoticeMs);
	const std::int32_t id = h->WorldPlayerId(Name);
	if (id == 0) return h->Notice("No player with such name online", kFeatherNoticeMs);
	// This must be set before the message form is used, because SendMessageClick refuses a target
	// of 0.
	TargetId = id;
	if (EnterMsgForm != nullptr && !EnterMsgForm->Visible) {
		// Hide is used rather than CloseClick, which would clear the ItemSlot that the request
		// still has to carry.
		Hide();
		EnterMsgForm->Show();
	}
}

void TGodFeatherForm::CloseClick()
{
	ClearItemSlot();
	Hide();
}

void TGodFeatherForm::ClearItemSlot()
{
	// TargetId stays as it was; only the slot is forgotten.
	if (ItemSlot >= 1 && ItemSlot <= 50) ItemSlot = 0;
}

std::string TGodFeatherForm::NameOfId(std::int32_t id) const
{
	TravelRoomHost *h = TravelRooms();
	if (h == nullptr) return {};
	const RoomPlayer p = h->Player();
	if (id == p.id) return p.name;
	// The characters on the map are asked first, and the world player table only when they give no
	// name.
	std::string name = h->MapCharacterName(id);
	if (name.empty()) h->WorldPlayerName(id, name);
	return name;
}

void TGodFeatherForm::HandleReply(net::BodyReader &Body)
{
	TravelRoomHost *h = TravelRooms();
	if (h == nullptr || Body.PayloadLength() < 2) return;
	const std::uint8_t mode = Body.U8(2);
	std::int32_t sender = 0, recipient = 0;
	std::string line;
	// The sender is at position 3, the recipient at 7, four bytes each, and the text runs from 11.
	// A refusal carries its reason at 3 instead, so a body of length 3 builds no line.
	if (Body.PayloadLength() > 3) {
		sender = Body.I32(3);
		recipient = Body.I32(7);
		line = NameOfId(sender) + "got" + NameOfId(recipient) + "say" + std::string(Body.TextToEnd(11));
	}
	switch (mode) {
	case 0: {
		const std::uint8_t reason = Body.PayloadLength() >= 3 ? Body.U8(3) : 0;
		static constexpr const char *reasons[] = { nullptr, "You've been blacklisted", "Can't use in battle", "Player is off",
			"Illegal words in message" };
		// An unknown reason shows no notice, but the pending flag and the slot are still cleared,
		// so the player can send again.
		if (reason >= 1 && reason <= 4) h->Notice(reasons[reason], kFeatherNoticeMs);
		h->SetFeatherPending(false);
		ClearItemSlot();
		break;
	}
	case 1:
		// The message went through: the next one is allowed, and the line appears in the sender's
		// own chat.
		h->SetFeatherPending(false);
		if (!line.empty()) h->ChatLine(line);
		ClearItemSlot();
		break;
	// The pending flag and the slot stay untouched, so a message seen here does not end a request
	// the player has under way.
	case 2:
		// The light needs the recipient on this map; only the recipient reads the line.
		if (line.empty()) return;
		h->StartFlower(recipient);
		if (recipient == h->Player().id) h->ChatLine(line);
		break;
	default:
		break;
	}
}

TEnterMsgForm::TEnterMsgForm(TJarvo_GrBasic *AParent)
    : TJarvo_Form(AParent)
{
	ClassText = "TEnterMsgForm";
	Setup("Form_DupEnterMsg_1", ScreenWidth / 2, 0, 262, 282);
	MessageMemo = new TJarvo_Memo(this);
	MessageMemo->SetBounds(28, 82, 201, 80);
	MessageMemo->SetFontColor(0xFFFFFF);
	MessageMemo->MaxChars = MaxMessageChars;
	OkButton = TravelButton(this, "Btn_OK_2", 25, 185, 67, 25, [this] { SendMessageClick(); });
	// TravelButton turns focus off and the release sound on; the OK and Clear buttons want the
	// opposite.
	OkButton->FocusCandidate = true;
	OkButton->ReleaseSound = false;
	ClearButton = TravelButton(this, "btn_Clear_1", 164, 185, 67, 25, [this] { ClearClick(); });
	ClearButton->FocusCandidate = true;
	ClearButton->ReleaseSound = false;
	CloseButton = TravelButton(this, "btn_close_1", 85, 220, 88, 25, [this] { CloseClick(); });
	SmallCloseButton = TravelButton(this, "Btn_Close_s_1", 229, 23, 18, 18, [this] { CloseClick(); });
	Visible = false;
}

TEnterMsgForm::~TEnterMsgForm()
{
	if (EnterMsgForm == this) EnterMsgForm = nullptr;
}

void TEnterMsgForm::Show()
{
	TJarvo_Form::Show();
	if (TravelRooms() != nullptr) TravelRooms()->GiveFocus(*MessageMemo);
}

std::string TEnterMsgForm::MessageText() const
{
	std::string text;
	// Every line gets a line end, the last one too, so a memo holding just "hi" gives four bytes.
	for (const std::string &line : MessageMemo->Lines) text += line + "\r\n";
	return text;
}

void TEnterMsgForm::SendMessageClick()
{
	TravelRoomHost *h = TravelRooms();
	TGodFeatherForm *feather = GodFeatherForm;
	// One message at a time: after a send, this stops further clicks until an answer of mode 0 or
	// 1 clears the flag.
	if (h == nullptr || feather == nullptr || feather->TargetId == 0 || h->FeatherPending()) return;
	const std::string text = MessageText();
	if (!h->IsTextClean(text)) return h->Notice("Don't swear!", 2000);
	const std::string_view trimmed = TrimFeatherText(text);
	// Send takes no body, so the request has to be in RequestBody before that call. The length
	// byte counts the trimmed text, capped at 255, while the untrimmed text follows: "hi" with its
	// line end gives length 2 and four bytes.
	RequestBody = base::ByteWriter()
	                  .U8(static_cast<std::uint8_t>(feather->ItemSlot))
	                  .I32(feather->TargetId)
	                  .U8(static_cast<std::uint8_t>(trimmed.size() <= 255 ? trimmed.size() : 255))
	                  .Bytes(text)
	                  .Take();
	// Set before Send, so that an answer clearing the flag cannot be overwritten afterwards.
	h->SetFeatherPending(true);
	MessageMemo->Clear(false);
	h->Send(kFeatherKind, kFeatherSendSub, 0);
	Hide();
}

void TEnterMsgForm::CloseClick()
{
	Hide();
	MessageMemo->Clear(false);
	// Giving up the message also forgets the slot, so the feather has to be opened from its item
	// again.
	if (GodFeatherForm != nullptr) GodFeatherForm->ClearItemSlot();
}

void TEnterMsgForm::ClearClick() { MessageMemo->Clear(false); }

void RegisterFeatherRoutes(net::ReceiveRegistry &registry)
{
	registry.Register(23, 255, [](net::BodyReader &b) {
		// The pointer is checked on each message, because the form may be gone while the route
		// stays registered.
		if (GodFeatherForm != nullptr) GodFeatherForm->HandleReply(b);
	});
}

} // namespace orvel
