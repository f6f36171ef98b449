// The wedding invitations, the invitation card, the couple list and the cash gift.
#include "features/social/Jarvo_Marrage.h"

#include <algorithm>
#include <charconv>
#include <optional>
#include <system_error>
#include <limits>

#include "actors/Kestu_Human.h"
#include "features/social/MarriageHost.h"
#include "features/social/MarryText.h"
#include "net/TBasicConnect.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Memo.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/Jarvo_UI_SelectText.h"
#include "ui/UiServices.h"

namespace orvel {

// Runs four wedding windows that find each other and the rest of the program through these
// pointers. The guest window gathers guild members, friends and typed names with a tick each, then
// mails the invitation to the ticked members and friends. The couple list collects announced
// couples, and a click on one opens the cash gift form for that pair. Requests, lookups and
// notices go through MarriageHost, fetched anew at each use. Several parallel lists are matched by
// index alone, so they have to be filled and cleared together.
TJarvo_WeddingFriendList *Jarvo_WeddingFriendList = nullptr;
TJarvo_Invatation *Jarvo_Invatation = nullptr;
TJarvo_CoupleList *Jarvo_CoupleList = nullptr;
TJarvo_CashGiftForm *Jarvo_CashGiftForm = nullptr;

namespace {

constexpr std::uint8_t kCoupleListSub = 4, kCashGiftSub = 2;
constexpr TColor kGuestWhite = 0xFFFFFF;

MarriageHost *GuestHost() { return GetMarriageHost(); }

void GuestNotice(std::string_view text)
{
	if (MarriageHost *h = GuestHost()) h->Notice(text, 2000);
}

TJarvo_FixedButton *GuestButton(TJarvo_GrBasic *parent, std::string_view picture, std::int32_t x, std::int32_t y,
    std::int32_t w, std::int32_t h)
{
	auto *b = Make<TJarvo_FixedButton>(parent);
	b->Setup(picture, x, y, w, h, true, 0, 0, w, h);
	b->FocusCandidate = false;
	return b;
}

void FramedWindow(TJarvo_Form &w, std::string_view picture, std::int32_t width, std::int32_t height)
{
	w.Setup(picture, 510, 0, width, height);
	w.SetBorder(70, 64, 44, 14);
	w.Visible = false;
}

// The framed white-text list at 16, 63 with its scroll bar at the area's right edge.
TJarvo_SelectText *GuestList(TJarvo_GrBasic *parent, std::int32_t height, TJarvo_ScrollButton *&bar)
{
	auto *area = Make<TJarvo_panel>(parent);
	area->Setup("panel10", 16, 63, 243, height, true, 0, 0, 50, 50);
	area->SetBorder(7, 7, 7, 7);
	area->HoverHighlight = false;
	auto *l = Make<TJarvo_SelectText>(parent);
	l->SetBounds(16, 63, 243, height);
	l->FontColor = kGuestWhite;
	bar = Make<TJarvo_ScrollButton>(parent);
	// The bar takes its place and height from the panel, so the panel must be set up first. It
	// goes back to the caller through the reference parameter.
	bar->Setup("rail_H3", area->GetRight(), area->Top, 15, area->Height, true, 0, 0, 15, 201);
	bar->SetThumbPicture("bar_H3", 0, 0, 12, 130);
	bar->SetCapSizes(10, 16);
	bar->FocusCandidate = false;
	l->SetScrollBar(bar);
	return l;
}

} // namespace

// ---- The invitations.

TJarvo_WeddingFriendList::TJarvo_WeddingFriendList()
{
	ClassText = "TJarvo_WeddingFriendList";
	FramedWindow(*this, "form_modulePlus", 290, 474);
	TitleIcon = UiPicIndex("icon_invitation");
	GuestButton(this, "Btn_Close_s_1", 290 - 23, 5, 17, 17)->OnMouseUp = [this] { Hide(); };
	GuestButton(this, "btn_ok_1", 40, 474 - 40, 70, 25)->OnMouseUp = [this] { SendInvitations(); };
	GuestButton(this, "btn_cancel", 140, 474 - 40, 70, 25)->OnMouseUp = [this] { Hide(); };
	static constexpr std::array<std::string_view, 4> kTabPictures { "Btn_ArmyMail", "Btn_FriendMail", "Btn_Other",
		"btn_weddingInvitation" };
	// The order fixes the meaning of a tab number: 0 guild, 1 friends, 2 added by name, 3 the
	// invitation text. The first three are also the indexes of Names and Ticks.
	for (std::size_t i = 0; i < Tabs.size(); ++i) {
		auto *tab = Make<TJarvo_Button>(this);
		tab->Setup(kTabPictures[i], 12 + 55 * static_cast<std::int32_t>(i), 31, 55, 30);
		tab->Tag = static_cast<std::int32_t>(i);
		tab->OnMouseUp = [this, i] { SelectTab(static_cast<std::uint8_t>(i)); };
		Tabs[i] = tab;
	}
	List = GuestList(this, 308, ListBar);
	// These buttons belong to the visible rows, not to the guests; RefreshTicks and ToggleTick add
	// the scroll position to find the guest.
	for (std::size_t r = 0; r < kTickRows; ++r) {
		TJarvo_FixedButton *tick = GuestButton(this, "btn_Check", 16 + 5, 63 + 5 + 20 * static_cast<std::int32_t>(r), 17, 17);
		tick->OnMouseUp = [this, r] { ToggleTick(r); };
		tick->Visible = false;
		TickButtons[r] = tick;
	}
	// The memo fills the same rectangle as the list, and SelectTab shows only one of the two.
	InvitationText = Make<TJarvo_Memo>(this);
	InvitationText->SetBounds(16, 63, 243, 308);
	InvitationText->FontColor = kGuestWhite;
	InvitationText->Visible = false;
	NameEditor = Make<TJarvo_Editor>(this);
	NameEditor->Setup("editorBG", 70, 63 + 308 + 25, 150, 22);
	NameEditor->FontColor = kGuestWhite;
	NameEditor->OnEnter = [this] { AddByName(); };
	NameEditor->Visible = false;
	// Every button of the guest list captions in white and sounds when it is let go.
	for (TJarvo_GrBasic *c : Children)
		if (dynamic_cast<TJarvo_Button *>(c) != nullptr || dynamic_cast<TJarvo_FixedButton *>(c) != nullptr) {
			// The loop stands after the creation of the buttons because it reaches only those
			// already among the children.
			auto *b = static_cast<TJarvo_Component *>(c);
			b->ReleaseSound = true;
			b->SetFontColor(kGuestWhite);
		}
	// The first window made takes the pointer. The destructor clears it only if it still points to
	// that window, so the end of a second one does no harm to the first.
	if (Jarvo_WeddingFriendList == nullptr) Jarvo_WeddingFriendList = this;
}

TJarvo_WeddingFriendList::~TJarvo_WeddingFriendList()
{
	if (Jarvo_WeddingFriendList == this) Jarvo_WeddingFriendList = nullptr;
}

void TJarvo_WeddingFriendList::Show()
{
	TJarvo_Form::Show();
	InvitationText->Clear(false);
	MarriageHost *h = GuestHost();
	const bool guild = h != nullptr && h->GuildId() != 0;
	Tabs[0]->Visible = guild;
	// Without a guild the other tabs move one place left to close the gap: friends sits at 12
	// instead of 67.
	for (std::size_t i = 1; i < Tabs.size(); ++i)
		Tabs[i]->Left = 12 + 55 * static_cast<std::int32_t>(guild ? i : i - 1);
	if (guild) FillList(0);
	FillList(1);
	// The lists are filled before the tab is chosen, since SelectTab copies the names into the
	// visible list.
	SelectTab(guild ? 0 : 1);
}

void TJarvo_WeddingFriendList::Hide()
{
	TJarvo_Form::Hide();
	// The guests live only as long as the window is open. The invitation text is not cleared here
	// but at the next Show.
	for (std::size_t i = 0; i < kLists; ++i) {
		Ticks[i].clear();
		Names[i].clear();
	}
	for (auto &ids : Ids)
		ids.clear();
	Others.clear();
	NameEditor->SetText("");
	if (MarriageHost *h = GuestHost()) h->MarkWindowWaitAnswered();
}

void TJarvo_WeddingFriendList::FillList(std::size_t list)
{
	MarriageHost *h = GuestHost();
	if (h == nullptr || list >= kLists) return;
	if (list == 2) {
		Names[2].clear();
		for (const auto &[id, name] : Others)
			Names[2].push_back(name);
		// Existing ticks are kept and new places start at 0. This holds because Others only grows
		// at its end until Hide empties it.
		Ticks[2].resize(Names[2].size(), 0);
		return;
	}
	Names[list].clear();
	Ids[list].clear();
	Ticks[list].clear();
	const THuman *self = h->Self();
	const std::int32_t own = self != nullptr ? static_cast<std::int32_t>(self->Id) : 0;
	const std::vector<MarriageHost::IdName> entries = list == 0 ? h->GuildMembers() : h->Friends();
	// A guild of two (the couple) gives no guests.
	if (list == 0 && entries.size() <= 2) return;
	for (const auto &[id, name] : entries) {
		// The player's own entry and empty ids are left out of the guild list; friends are taken
		// as the host gives them.
		if (list == 0 && (id == own || id == 0)) continue;
		// Name, id and tick are added together so that one index fits all three, and each guest
		// starts ticked.
		Names[list].push_back(name);
		Ids[list].push_back(id);
		Ticks[list].push_back(1);
	}
}

void TJarvo_WeddingFriendList::SelectTab(std::uint8_t tab)
{
	if (tab > 3) return;
	for (std::size_t i = 0; i < Tabs.size(); ++i)
		Tabs[i]->Sticky = i == tab; // the chosen tab keeps its pressed look
	CurrentTab = tab;
	const bool listed = tab <= 2;
	List->Visible = listed;
	ListBar->Visible = listed;
	InvitationText->Visible = !listed;
	NameEditor->Visible = tab == 2;
	if (listed) {
		List->Clear();
		// Tab 3 has no list of names, so Names may be indexed only inside this branch.
		for (const std::string &name : Names[tab])
			List->AddItem(name);
		List->SetTopIndex(0);
	}
	// Comes last because it reads the list's visibility and top line, both set above.
	RefreshTicks();
}

// Matches each tick button to the guest now shown on its row. With the list scrolled to 5, row 2
// stands for guest 7; rows past the last guest hide their button.
void TJarvo_WeddingFriendList::RefreshTicks()
{
	const bool listed = CurrentTab <= 2 && List->Visible;
	// Remembered so that Draw can tell when the list has been scrolled since.
	TickTop = List->TopIndex;
	for (std::size_t r = 0; r < kTickRows; ++r) {
		TJarvo_FixedButton *tick = TickButtons[r];
		const std::size_t item = static_cast<std::size_t>(std::max(List->TopIndex, 0)) + r;
		if (!listed || item >= Names[CurrentTab].size()) {
			tick->Visible = false;
			continue;
		}
		const bool on = item < Ticks[CurrentTab].size() && Ticks[CurrentTab][item] == 1;
		tick->Setup(on ? "btn_Check" : "btn_UnCheck_1", tick->Left, tick->Top, 17, 17, true, 0, 0, 17, 17);
		tick->Visible = true;
	}
}

void TJarvo_WeddingFriendList::ToggleTick(std::size_t row)
{
	if (CurrentTab > 2) return;
	const std::size_t item = static_cast<std::size_t>(std::max(List->TopIndex, 0)) + row;
	std::vector<std::uint8_t> &ticks = Ticks[CurrentTab];
	// A row below the last guest changes nothing.
	if (item >= ticks.size()) return;
	ticks[item] = ticks[item] == 1 ? 0 : 1;
	RefreshTicks();
}

void TJarvo_WeddingFriendList::AddByName()
{
	MarriageHost *h = GuestHost();
	if (h == nullptr || CurrentTab != 2) return;
	const std::string name = NameEditor->Text;
	const std::optional<std::int32_t> id = h->WorldIdOf(name);
	if (!id) {
		GuestNotice("Not found or offline");
		NameEditor->SetText("");
		return;
	}
	// Duplicates are found by id, so it does not matter how the name was typed.
	if (std::any_of(Others.begin(), Others.end(), [&](const auto &o) { return o.first == *id; }))
		return GuestNotice("Player on diff list");
	Others.emplace_back(*id, name);
	FillList(2);
	// FillList has just added the newcomer's tick as 0; setting the last one invites the new guest
	// by default.
	Ticks[2].back() = 1;
	SelectTab(2);
}

void TJarvo_WeddingFriendList::SendInvitations()
{
	MarriageHost *h = GuestHost();
	// The memo's text without the line break its last paragraph ends on.
	std::string text = InvitationText->FullText;
	// A memo holding nothing but line breaks ends up empty here and is then treated as no
	// invitation.
	while (!text.empty() && (text.back() == '\r' || text.back() == '\n'))
		text.pop_back();
	// Without a text nothing is sent and the window stays open.
	if (h == nullptr || text.empty()) return;
	const std::string mail = "^inviation^" + text;
	for (std::size_t i = 0; i < Ids[0].size() && i < Ticks[0].size(); ++i)
		if (Ticks[0][i] == 1 && h->IsGuildMember(Ids[0][i])) h->SendInvitationMail(true, Ids[0][i], mail);
	for (std::size_t i = 0; i < Ids[1].size() && i < Ticks[1].size(); ++i) {
		const std::int32_t id = Ids[1][i];
		// Friendship is checked at sending too, except that the ids 100 and 101 pass without it.
		if (Ticks[1][i] == 1 && (h->IsFriend(id) || id == 100 || id == 101)) h->SendInvitationMail(false, id, mail);
	}
	// The others list is built as its body; no message carries it to the server.
	std::string ids;
	std::int32_t count = 0;
	for (std::size_t i = 0; i < Others.size() && i < Ticks[2].size(); ++i)
		if (Ticks[2][i] == 1) {
			ids += net::TBasicConnect::IntToCode(Others[i].first);
			++count;
		}
	// The count covers ticked guests only and stands in front of their ids; with two ticked it is
	// the code of 2, two id codes, then the text.
	OthersBody = net::TBasicConnect::IntToCode(count) + ids + text;
	// Must come last, since it empties the ids, ticks and names read above.
	Hide();
}

void TJarvo_WeddingFriendList::Draw()
{
	// The wheel and the bar scroll the list without telling the window: the ticks follow here.
	if (List->TopIndex != TickTop) RefreshTicks();
	TJarvo_Form::Draw();
	if (CurrentTab == 2) UiDrawPic(UiPicIndex("icon_InputPlayerName"), Left + 5, Top + NameEditor->Top + 5);
}

// ---- The invitation card.

TJarvo_Invatation::TJarvo_Invatation()
    : Figure(std::make_unique<THuman>(-2))
{
	ClassText = "TJarvo_Invatation";
	Setup("form_MailReceive", 10, 50, 300, 315);
	Visible = false;
	GuestButton(this, "Btn_Close_s_1", 300 - 23, 5, 17, 17)->OnMouseUp = [this] { Hide(); };
	TJarvo_FixedButton *close = GuestButton(this, "Btn_Close_1", 115, 280, 70, 25);
	close->SetHint("[ESC]");
	close->OnMouseUp = [this] { Hide(); };
	if (Jarvo_Invatation == nullptr) Jarvo_Invatation = this;
}

TJarvo_Invatation::~TJarvo_Invatation()
{
	if (Jarvo_Invatation == this) Jarvo_Invatation = nullptr;
}

void TJarvo_Invatation::Draw()
{
	TJarvo_FixedForm::Draw();
	UiTextBox(Left + 22, Top + 37, FontColor == kGuestWhite ? 2 : 0, FontColor, 0, 200, 16, Text);
	UiDrawPic(UiPicIndex("form_invitation2"), Left + 19, Top + 56);
	MarriageHost *h = GuestHost();
	// The card is drawn without a figure unless an id is set and the body type is 3 or 4.
	if (h != nullptr && Figure->Id != 0 && (Figure->BodyType == 3 || Figure->BodyType == 4))
		h->DrawFigure(*Figure, Left + 230, Top + 193);
}

// ---- The couple list.

TJarvo_CoupleList::TJarvo_CoupleList()
{
	ClassText = "TJarvo_CoupleList";
	FramedWindow(*this, "form_module", 290, 368);
	TitleIcon = UiPicIndex("icon_allies");
	GuestButton(this, "Btn_Close_s_1", 290 - 23, 5, 17, 17)->OnMouseUp = [this] { Hide(); };
	TJarvo_FixedButton *close = GuestButton(this, "Btn_Close_1", (290 - 70) / 2, 368 - 44, 70, 25);
	close->SetHint("[ESC]");
	close->OnMouseUp = [this] { Hide(); };
	GuestButton(this, "Btn_UpdateAllyInfo", (290 - 70) / 2, 368 - 72, 70, 25)->OnMouseUp = [this] { Refresh(); };
	List = GuestList(this, 208, ListBar);
	List->OnClick = [this](std::int32_t line) { ChooseLine(line); };
	if (Jarvo_CoupleList == nullptr) Jarvo_CoupleList = this;
}

TJarvo_CoupleList::~TJarvo_CoupleList()
{
	if (Jarvo_CoupleList == this) Jarvo_CoupleList = nullptr;
}

void TJarvo_CoupleList::Show()
{
	TJarvo_Form::Show();
	Refresh();
}

void TJarvo_CoupleList::Refresh()
{
	// Both lists are emptied together because a line's number is its index in Couples.
	List->Clear();
	Couples.clear();
	if (MarriageHost *h = GuestHost()) h->Send(kMarriageKind, kCoupleListSub, 0);
	// The couple last announced is listed at once, whatever the request brings.
	ListAnnounced();
}

void TJarvo_CoupleList::ListAnnounced()
{
	// An id of 0 on either side means no couple is announced at the moment.
	if (Announced.Groom == 0 || Announced.Bride == 0) return;
	const std::pair<std::int32_t, std::int32_t> pair { Announced.Groom, Announced.Bride };
	if (std::find(Couples.begin(), Couples.end(), pair) != Couples.end()) return;
	Couples.push_back(pair);
	List->AddItem(Announced.Line);
}

void TJarvo_CoupleList::WeddingAnnounced(
    std::int32_t Groom, std::int32_t Bride, std::string_view GroomName, std::string_view BrideName)
{
	// Only the latest announcement is kept. It is stored even while the window is hidden, and Show
	// lists it through Refresh.
	Announced = { Groom, Bride, std::string(GroomName) + " vs" + std::string(BrideName) };
	if (Visible) ListAnnounced();
}

// Forgets the announcement only; a line already in the list stays until the next Refresh.
void TJarvo_CoupleList::WeddingOver() { Announced = {}; }

void TJarvo_CoupleList::Hide()
{
	TJarvo_Form::Hide();
	if (MarriageHost *h = GuestHost()) h->MarkWindowWaitAnswered();
}

void TJarvo_CoupleList::ChooseLine(std::int32_t Line)
{
	// The negative test has to come before the cast, which would turn -1 into a huge index.
	if (Line < 0 || static_cast<std::size_t>(Line) >= Couples.size() || Jarvo_CashGiftForm == nullptr) return;
	const auto [groom, bride] = Couples[static_cast<std::size_t>(Line)];
	Jarvo_CashGiftForm->Open(groom, bride);
}

void TJarvo_CoupleList::Draw()
{
	TJarvo_Form::Draw();
	UiDrawPic(UiPicIndex("icon_SelectCouple"), Left + 20, Top + 40);
}

// ---- The cash gift.

TJarvo_CashGiftForm::TJarvo_CashGiftForm()
{
	ClassText = "TJarvo_CashGiftForm";
	FramedWindow(*this, "form_module", 228, 250);
	TitleIcon = UiPicIndex("icon_Gift");
	GuestButton(this, "Btn_Close_s_1", 228 - 23, 5, 17, 17)->OnMouseUp = [this] { Hide(); };
	GuestButton(this, "btn_ok_1", 30, 250 - 40, 70, 25)->OnMouseUp = [this] { Give(); };
	GuestButton(this, "Btn_cancel", 128, 250 - 40, 70, 25)->OnMouseUp = [this] { Hide(); };
	for (std::size_t i = 0; i < Amounts.size(); ++i) {
		auto *e = Make<TJarvo_Editor>(this);
		e->Setup("editorBG", 110, 110 + 50 * static_cast<std::int32_t>(i), 100, 23);
		e->CharFilter = 1;
		e->SetMaxLength(kAmountDigits);
		e->FontColor = kGuestWhite;
		e->Tag = static_cast<std::int32_t>(i);
		Amounts[i] = e;
	}
	if (Jarvo_CashGiftForm == nullptr) Jarvo_CashGiftForm = this;
}

TJarvo_CashGiftForm::~TJarvo_CashGiftForm()
{
	if (Jarvo_CashGiftForm == this) Jarvo_CashGiftForm = nullptr;
}

void TJarvo_CashGiftForm::Open(std::int32_t Groom, std::int32_t Bride)
{
	MarriageHost *h = GuestHost();
	if (h == nullptr || Groom == 0 || Bride == 0) return;
	const std::string groom = h->WorldName(Groom);
	// An empty name means the player is not online, and the bride is not looked up once the groom
	// is missing.
	const std::string bride = groom.empty() ? std::string {} : h->WorldName(Bride);
	if (groom.empty() || bride.empty()) return GuestNotice("Player offline");
	// Stored only after both were found, so a failed attempt leaves the earlier couple in place.
	GroomId = Groom;
	BrideId = Bride;
	GroomName = groom;
	BrideName = bride;
	for (TJarvo_Editor *e : Amounts)
		e->SetText("0");
	Show();
}

void TJarvo_CashGiftForm::Give()
{
	MarriageHost *h = GuestHost();
	if (h == nullptr) return;
	// Groom first, bride second: the same order as the amount fields and the icons in Draw.
	const std::array<std::pair<std::int32_t, std::string>, 2> recipients { { { GroomId, GroomName }, { BrideId, BrideName } } };
	for (std::size_t i = 0; i < Amounts.size(); ++i) {
		const std::string &text = Amounts[i]->Text;
		// Only amounts the 32-bit field holds go out.
		long long amount = 0;
		// The whole text must be a number, so "12a" is skipped. Reading into 64 bits lets
		// 3000000000 be recognised and then refused by the range test instead of being cut down to
		// a wrong amount.
		const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
		if (text.empty() || error != std::errc {} || end != text.data() + text.size()) continue;
		if (amount <= 0 || amount > std::numeric_limits<std::int32_t>::max()) continue;
		const auto &[id, name] = recipients[i];
		// The recipient may have left since the form opened. Only this gift is dropped; the loop
		// goes on to the other one.
		if (h->WorldName(id).empty()) {
			GuestNotice(name + "Went offline");
			continue;
		}
		// Recipient and amount are left in these fields before Send, which is not given them. The
		// second gift overwrites the first, so the order of store and send must stay within each
		// round.
		GiftRecipient = id;
		GiftAmount = static_cast<std::int32_t>(amount);
		h->Send(kMarriageKind, kCashGiftSub, 0);
	}
	// The form closes even when an amount was skipped.
	Hide();
}

void TJarvo_CashGiftForm::Draw()
{
	TJarvo_Form::Draw();
	UiDrawPic(UiPicIndex("icon_inputCashGift"), Left + 20, Top + 40);
	UiTextBox(Left + 20, Top + 80, 0, FontColor, 0, 200, 20, GroomName + " vs" + BrideName);
	const std::array<std::string_view, 2> icons { "icon_male", "icon_female" };
	for (std::size_t i = 0; i < Amounts.size(); ++i) {
		const TJarvo_Editor *e = Amounts[i];
		// The icons are placed from each field's own position, so they follow if a field is moved.
		UiDrawPic(UiPicIndex(icons[i]), Left + e->Left - 85, Top + e->Top);
		UiDrawPic(UiPicIndex("icon_Resource1"), Left + e->Left - 45, Top + e->Top);
	}
}

} // namespace orvel
