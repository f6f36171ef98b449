// The social window's frame: its tabs, sub-page buttons, page openers and resets.
#include "features/social/Jarvo_EmotiomForm.h"

#include <utility>

#include "base/ByteReader.h"
#include "features/social/FriendTable.h"
#include "features/social/SocialHost.h"
#include "features/social/SocialWidgets.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Gauge.h"
#include "ui/UiServices.h"

namespace orvel {

TJarvo_EmotiomForm *Jarvo_EmotiomForm = nullptr;

namespace {

constexpr std::uint8_t kOffline = 3;

TJarvo_FixedButton *SocialButton(TJarvo_GrBasic *parent, std::string_view picture, std::int32_t x, std::int32_t y,
    std::int32_t w, std::int32_t h)
{
	auto *b = Make<TJarvo_FixedButton>(parent);
	b->Setup(picture, x, y, w, h, true, 0, 0, w, h);
	return b;
}

void SocialSetSunSign(TJarvo_panel *panel, std::uint8_t sign)
{
	social_widgets::SetPanelPicture(panel, sign == 0 ? std::string() : "SunSign_" + std::to_string(sign) + "_1");
}

void SocialShowButton(TJarvo_FixedButton *b, bool shown, bool held = false)
{
	b->Visible = shown;
	b->Pressed = held;
	b->Sticky = held;
}

} // namespace

TJarvo_EmotiomForm::TJarvo_EmotiomForm()
{
	ClassText = "TJarvo_EmotiomForm";
	SocialPage = 2;
	GuildPageOpen = 0;
	FriendMarkCount = 0;
	ResetPresence();
	Setup("Form_Emotion_1", 233, 31, 334, 538);
	Visible = false;
	PixelHitTest = false;
	SocialButton(this, "Btn_Close_1", 127, 510, 88, 25)->OnMouseUp = [this] { Hide(); };
	SocialButton(this, "Btn_Close_s_1", 312, 23, 17, 17)->OnMouseUp = [this] { Hide(); };
	// The mail-box icon shows or hides the home-mailbox letter window.
	auto *mailIcon = Make<TJarvo_panel>(this);
	mailIcon->Setup("icon_mail_1", 296, 55, 20, 15);
	mailIcon->OnMouseUp = [] {
		if (SocialHost *host = GetSocialHost()) host->ToggleLetterWindow();
	};
	GuildTabB = SocialButton(this, "btn_Army_tab", 210, 13, 86, 31);
	EmoteTabB = SocialButton(this, "btn_Action_tab_2", 161, 13, 86, 31);
	FriendTab = SocialButton(this, "btn_friend_tab", 110, 13, 86, 31);
	GuildTabA = SocialButton(this, "btn_Army_tab", 210, 13, 86, 31);
	EmoteTabA = SocialButton(this, "btn_Action_tab_2", 161, 13, 86, 31);
	for (TJarvo_FixedButton *b : { EmoteTabA, EmoteTabB })
		b->OnMouseUp = [this] { OpenEmotePage(); };
	for (TJarvo_FixedButton *b : { GuildTabA, GuildTabB })
		b->OnMouseUp = [this] { OpenGuildPage(); };
	FriendTab->OnMouseUp = [this] { OpenFriendTab(); };
	BuildEmotePage();
	BuildFriendPage();
	CreateGameTab();
	EmoteSubButton = SocialButton(this, "Btn_EmuationalIcon_1", 16, 52, 66, 22);
	EmoteSubButton->OnMouseUp = [this] { OpenEmotePage(); };
	PrivateSetSubButton = SocialButton(this, "Btn_PrivateSet", 82, 52, 66, 22);
	PrivateSetSubButton->OnMouseUp = [this] { OpenPrivateSetPage(); };
	GameSubButton = SocialButton(this, "Btn_CMGame", 148, 52, 66, 22);
	GameSubButton->OnMouseUp = [this] { OpenGamePage(); };
	FriendListSubButton = SocialButton(this, "Btn_FriendIcon_1", 16, 52, 66, 22);
	FriendListSubButton->OnMouseUp = [this] { ShowFriendList(); };
	MarrySubButton = SocialButton(this, "Btn_Marry", 82, 52, 66, 22);
	MarrySubButton->OnMouseUp = [this] { MarryClick(); };
	for (TJarvo_FixedButton *b : { GuildTabB, EmoteTabB, FriendTab, GuildTabA, EmoteTabA, EmoteSubButton,
	         PrivateSetSubButton, GameSubButton, FriendListSubButton })
		b->ReleaseSound = true;
	BuildGuildTab();
	for (rFriendRec &f : FriendTable)
		f.Selected = 0;
	// A new character's first slot holds action 13.
	SlotKind[1] = 2;
	SlotImages[1]->SlotNumber = 13;
	PlaceSlot(1);
}

TJarvo_EmotiomForm::~TJarvo_EmotiomForm()
{
	if (Jarvo_EmotiomForm == this) Jarvo_EmotiomForm = nullptr;
}

void TJarvo_EmotiomForm::SetPagePicture(std::string_view name)
{
	PicName = std::string(name);
	// A hidden window's page is read when it is first drawn (its hit test is by its bounds
	// alone): the world entry sets the pages of a window that may never open, and each
	// read is a whole picture file.
	PicIndex = Visible ? UiPicIndex(name) : -1;
}

bool TJarvo_EmotiomForm::InGuild() const
{
	SocialHost *host = GetSocialHost();
	return host != nullptr && host->InGuild();
}

void TJarvo_EmotiomForm::LayoutTabs()
{
	const bool guild = InGuild();
	const std::int32_t emoteLeft = guild ? 210 : 161, guildLeft = guild ? 161 : 210;
	for (TJarvo_FixedButton *b : { EmoteTabA, EmoteTabB })
		b->Left = emoteLeft;
	for (TJarvo_FixedButton *b : { GuildTabA, GuildTabB })
		b->Left = guildLeft;
}

void TJarvo_EmotiomForm::SetTabRow(int page)
{
	LayoutTabs();
	const bool guild = InGuild();
	switch (page) {
	case 2: // the friend tab
		SocialShowButton(FriendTab, true, true);
		SocialShowButton(EmoteTabA, true);
		SocialShowButton(EmoteTabB, false);
		SocialShowButton(GuildTabA, guild);
		SocialShowButton(GuildTabB, false);
		break;
	case 1: // the emote page and its side pages
		SocialShowButton(FriendTab, true);
		SocialShowButton(EmoteTabA, false);
		SocialShowButton(EmoteTabB, true, true);
		SocialShowButton(GuildTabA, false);
		SocialShowButton(GuildTabB, guild);
		break;
	default: // the guild page
		SocialShowButton(FriendTab, true);
		SocialShowButton(EmoteTabA, true);
		SocialShowButton(EmoteTabB, false);
		SocialShowButton(GuildTabA, false);
		SocialShowButton(GuildTabB, true, true);
		break;
	}
}

void TJarvo_EmotiomForm::HideFriendWidgets()
{
	ShowFriendPageWidgets(false);
	for (TJarvo_FixedButton *b : { EmoteSubButton, PrivateSetSubButton, GameSubButton, FriendListSubButton })
		b->Visible = false;
}

void TJarvo_EmotiomForm::HideEmoteWidgets() { ShowEmoteWidgets(false); }

void TJarvo_EmotiomForm::OpenEmotePage()
{
	HideGuildPageWidgets();
	for (TJarvo_FixedButton *b : GuildPageButtons)
		if (b != nullptr) b->Visible = false;
	HideFriendWidgets();
	ShowGameButtons(false);
	ShowEmoteWidgets(true);
	SetTabRow(1);
	MarrySubButton->Visible = false;
	for (TJarvo_FixedButton *b : { EmoteSubButton, PrivateSetSubButton, GameSubButton })
		SocialShowButton(b, true);
	FriendListSubButton->Visible = false;
	TJarvo_FixedForm::Show();
	ProfileChanged = 0;
	SocialPage = 1;
	GuildPageOpen = 0;
	SocialShowButton(EmoteSubButton, true, true);
	SetPagePicture("Form_Emotion_1");
}

void TJarvo_EmotiomForm::OpenPrivateSetPage()
{
	OpenEmotePage();
	ShowEmoteWidgets(false);
	SocialShowButton(EmoteSubButton, true);
	SocialShowButton(PrivateSetSubButton, true, true);
	SetPagePicture("Form_PrivateSet_1");
	// The profile fields move to this page's places and stay there.
	const auto place = [](TJarvo_GrBasic *w, std::int32_t x, std::int32_t y) {
		w->Left = x;
		w->Top = y;
		w->Visible = true;
		// An editor keeps where its text starts: it moves with the box.
		if (auto *e = dynamic_cast<TJarvo_Editor *>(w)) e->Refresh();
	};
	place(ProfileText, 86, 113);
	place(YearField, 121, 89);
	place(MonthField, 187, 89);
	place(DayField, 236, 89);
	place(PresenceCheck1, 151, 139);
	place(PresenceCheck2, 203, 139);
	ProfileElementIcon->Visible = true;
}

void TJarvo_EmotiomForm::OpenGamePage()
{
	OpenEmotePage();
	ShowEmoteWidgets(false);
	SocialShowButton(EmoteSubButton, true);
	SocialShowButton(GameSubButton, true, true);
	SetPagePicture("Form_CMGame_1");
	GamePageOpen = 1;
	ShowGameButtons(true);
}

void TJarvo_EmotiomForm::OpenFriendTab()
{
	SetTabRow(2);
	MarrySubButton->Visible = true;
	if (SocialPage == 4) {
		if (SocialHost *host = GetSocialHost()) host->OpenMarriagePage(Left, Top);
		return;
	}
	ShowFriendList();
}

void TJarvo_EmotiomForm::ShowFriendList()
{
	ProfileChanged = 0;
	if (SocialHost *host = GetSocialHost()) host->HideBusinessMenu();
	HideGuildPageWidgets();
	for (TJarvo_FixedButton *b : GuildPageButtons)
		if (b != nullptr) b->Visible = false;
	ShowEmoteWidgets(false);
	for (TJarvo_FixedButton *b : { EmoteSubButton, PrivateSetSubButton, GameSubButton })
		b->Visible = false;
	SocialShowButton(FriendListSubButton, true, true);
	SocialPage = 2;
	GuildPageOpen = 0;
	FriendTabDue = 0;
	FriendPage = 1;
	ShowGameButtons(false);
	ShowFriendPageWidgets(true);
	RefreshFriendRows();
	ConfirmProfileFields();
	SetPagePicture("Form_Friend_2");
	for (TJarvo_FixedButton *b : ChoiceButtons)
		if (b != nullptr) b->Visible = false;
	HeartButton->Visible = SunSignPanel->Visible = false;
}

void TJarvo_EmotiomForm::OpenGuildPage()
{
	// Left on the marriage page, the window hands over to the couple card again.
	if (SocialPage == 4) return MarryClick();
	if (SocialHost *host = GetSocialHost()) host->HideBusinessMenu();
	const bool guild = InGuild();
	SetTabRow(5);
	if (!guild) GuildTabA->Visible = false;
	MarrySubButton->Visible = false;
	HideFriendWidgets();
	ShowEmoteWidgets(false);
	ShowGameButtons(false);
	GuildPageOpen = 1;
	SocialPage = 5;
	// Without a guild the kept tab still opens; the tabs that need one refuse by themselves.
	ShowGuildPage(GuildPageNo);
}

void TJarvo_EmotiomForm::ToggleVisible()
{
	if (Visible) {
		Hide();
		return;
	}
	// The card alone: the window is hidden already, and hiding it again would save its keys.
	if (SocialPage == 4) {
		if (SocialHost *host = GetSocialHost()) host->OpenMarriagePage(Left, Top);
		return;
	}
	Show();
}

void TJarvo_EmotiomForm::MarryClick()
{
	if (SocialHost *host = GetSocialHost()) host->OpenMarriagePage(Left, Top);
	Hide();
	SocialPage = 4;
}

void TJarvo_EmotiomForm::Show()
{
	// The entry's guild page rebuild left its picture and widgets over the friend list.
	if (std::exchange(FriendTabDue, 0) != 0 && SocialPage == 2) OpenFriendTab();
	LayoutTabs();
	if (!InGuild()) {
		GuildTabA->Visible = false;
		GuildTabB->Visible = false;
	} else {
		// A guild joined since the row was last laid out shows its tab now.
		SetTabRow(SocialPage == 1 ? 1 : (SocialPage == 5 ? 5 : 2));
		// Only a guild has a war list to ask for.
		RequestBattleRefresh();
	}
	TJarvo_FixedForm::Show();
	ReloadHotKeysIfPresent();
	LoadGuildIconFiles();
	for (TJarvo_Editor *e : { MonthField, DayField })
		if (e->Text == "0") e->SetText("");
}

void TJarvo_EmotiomForm::Hide()
{
	TJarvo_FixedForm::Hide();
	SaveHotKeys();
	SaveShortcutTags();
	ProfileCancelClick();
}

void TJarvo_EmotiomForm::Draw()
{
	if (!Visible) return;
	TJarvo_FixedForm::Draw();
	SocialHost *host = GetSocialHost();
	if (host != nullptr && !host->PlayerMarried()) {
		MarrySubButton->Visible = false;
		if (SocialPage == 4) ShowFriendList();
	}
	if (ProfileText->Text != ConfirmedTexts[0]) ProfileChanged = 1;
	const bool onFriends = SocialPage == 2 && GuildPageOpen == 0;
	if (onFriends) {
		RefreshFriendRows();
		// The friend list in view: no reader holds a message, so the new-mail blink stops.
		if (host != nullptr && host->MailReadersEmpty()) host->SetMailNoticeBlink(false);
	}
	// A tab or sub-button is held down by its stay-pressed flag; Pressed only follows the mouse.
	const bool privateSet = PrivateSetSubButton->Visible && PrivateSetSubButton->Sticky;
	ProfileOk->Visible = ProfileCancel->Visible = ProfileChanged != 0 && (onFriends || privateSet);
	SocialSetSunSign(SunSignPanel, SunSign);
	if (EmoteTabB->Visible && EmoteTabB->Sticky && privateSet) DrawPrivateSettings();
	if (GuildPageOpen == 0) return;
	if (GuildPageNo == 1) DrawGuildInfo();
	if (GuildPageNo == 2) DrawMemberPage();
	if (GuildPageNo == 3) DrawEmblemPage();
	if (GuildPageNo == 4) DrawNoticePage();
	if (GuildPageNo == 6) DrawBattlePage();
}

void TJarvo_EmotiomForm::ResetPresence()
{
	FriendPresence.fill(kOffline);
	GuildPresence.fill(kOffline);
	FriendMarkCount = 0;
}

void TJarvo_EmotiomForm::RemoveFriendStates(std::int32_t k, std::int32_t last)
{
	if (k < 1 || last >= kFriendSlots || k > last) return;
	for (std::int32_t i = k; i < last; ++i) {
		FriendPresence[static_cast<std::size_t>(i)] = FriendPresence[static_cast<std::size_t>(i + 1)];
		GuildPresence[static_cast<std::size_t>(i)] = GuildPresence[static_cast<std::size_t>(i + 1)];
	}
	FriendPresence[static_cast<std::size_t>(last)] = kOffline;
	GuildPresence[static_cast<std::size_t>(last)] = 0;
}

void TJarvo_EmotiomForm::ReceiveFriendPresence(std::string_view Data)
{
	// Presence by friend-table index needs the friend table; entries are read whole only.
	SocialFriendSource *friends = GetSocialFriendSource();
	base::ByteReader r(Data);
	while (r.Remaining() >= 5) {
		const std::int32_t id = r.ReadI32();
		const std::uint8_t state = r.ReadU8();
		const std::int32_t index = friends != nullptr ? friends->FriendIndex(id) : 0;
		if (index >= 1 && index < kFriendSlots) FriendPresence[static_cast<std::size_t>(index)] = state;
	}
}

} // namespace orvel
