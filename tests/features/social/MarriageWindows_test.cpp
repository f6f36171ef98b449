// The gift window's list and refusals, the photo book's pages and stories, the wedding
// invitations and the divorce window's item mode, each with a host that records what the
// window asks of the game.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "actors/Kestu_Human.h"
#include "data/ItemRecord.h"
#include "features/social/GiftForm.h"
#include "features/social/Jarvo_Marrage.h"
#include "features/social/MarriageHost.h"
#include "features/social/MarryForms.h"
#include "features/social/PotoBookForm.h"
#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Memo.h"
#include "ui/Jarvo_UI_SelectText.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/UiServices.h"
#include "SocialTestKit.h"
#include "support/HeldButtons.h"

namespace orvel::test {

namespace {

// ---- The gift window.

class FakeGiftHost final : public GiftHost {
public:
	void Notice(std::string_view text, std::int32_t) override { notices.emplace_back(text); }
	void ChatSystemLine(std::string_view) override { }
	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t) override { sent.push_back(kind * 1000 + sub); }
	std::vector<GiftCandidate> Friends() const override { return friends; }
	std::vector<GiftCandidate> GuildMembers() const override { return members; }
	std::int32_t PlayerId() const override { return 1; }
	std::string PlayerName() const override { return "Me"; }
	std::uint8_t PlayerSex() const override { return 3; }
	std::optional<GiftReceiver> WorldPlayer(std::string_view name) const override
	{
		const auto it = world.find(std::string(name));
		if (it == world.end()) return std::nullopt;
		return it->second;
	}
	std::string WorldName(std::int32_t) const override { return {}; }
	bool MarkOwned(std::uint16_t mark) const override
	{
		marksAsked = true;
		return mark == 16101;
	}
	void ClearNpcSign(std::uint16_t npc) override { clearedSign = npc; }

	std::vector<GiftCandidate> friends, members;
	std::map<std::string, GiftReceiver> world;
	std::vector<std::string> notices;
	std::vector<int> sent;
	mutable bool marksAsked = false;
	std::uint16_t clearedSign = 0;
};

class GiftFormTest : public ::testing::Test {
protected:
	GiftFormTest() { SetGiftHost(&host); }
	~GiftFormTest() override { SetGiftHost(nullptr); }
	FakeGiftHost host;
	TGiftForm form;
};

TEST_F(GiftFormTest, OkAndCloseSoundOnReleaseAndNoButtonHoldsTheKeyboard)
{
	for (TJarvo_FixedButton *b : { form.OkButton, form.CloseButton, form.SmallCloseButton }) {
		ASSERT_NE(b, nullptr);
		EXPECT_TRUE(b->ReleaseSound) << b->PicName;
	}
	for (TJarvo_GrBasic *child : form.Children)
		if (auto *b = dynamic_cast<TJarvo_FixedButton *>(child)) EXPECT_FALSE(b->FocusCandidate) << b->PicName;
}

TEST_F(GiftFormTest, SevenNamesMakeAPage)
{
	for (const auto &[names, pages] : std::vector<std::pair<int, int>> { { 0, 1 }, { 7, 1 }, { 14, 2 }, { 15, 3 } }) {
		host.friends.clear();
		for (int i = 0; i < names; ++i)
			host.friends.push_back({ "F" + std::to_string(i), 4, 10 + i });
		form.FillCandidateList();
		EXPECT_EQ(form.PageCount, pages) << names;
		EXPECT_EQ(form.Page, 1);
	}
}

TEST_F(GiftFormTest, TheListTakesEachNameOnceAndOnlyTheOtherSex)
{
	host.friends = { { "Ann", 4, 5 }, { "Bob", 3, 6 } };
	host.members = { { "Ann", 4, 5 }, { "Cy", 4, 7 }, { "Me", 4, 1 }, { "Dee", 4, 0 } };
	form.FillCandidateList();
	ASSERT_EQ(form.CandidateList->GetCount(), 2);
	EXPECT_EQ(form.CandidateList->GetItem(0), "Ann");
	EXPECT_EQ(form.CandidateList->GetItem(1), "Cy");
	form.ToggleFriendList();
	form.ToggleGuildList();
	EXPECT_EQ(form.CandidateList->GetCount(), 0);
}

TEST_F(GiftFormTest, SendingRefusesInItsOrder)
{
	host.world["Low"] = { 8, 29, 0, 4 };
	host.world["Same"] = { 9, 50, 0, 3 };
	host.world["Ann"] = { 5, 10, 1, 4 }; // 10 + 120 for the rebirth
	form.GiftKind = 1;
	struct Case {
		const char *name;
		std::string notice; // empty: none
		bool sent;
	};
	for (const Case &c : std::vector<Case> { { "", "", false }, { "Me", "", false },
	         { "Nobody", "Check same server and online", false }, { "Low", "Cant gift, target below LV30", false },
	         { "Same", "Can't send to same gender", false }, { "Ann", "", true } }) {
		host.notices.clear();
		host.sent.clear();
		host.marksAsked = false;
		form.ReceiverEdit->SetText(c.name);
		form.SendGift();
		EXPECT_EQ(host.notices.empty() ? std::string() : host.notices.back(), c.notice) << c.name;
		EXPECT_EQ(!host.sent.empty(), c.sent) << c.name;
		if (std::string(c.name) == "Same") {
			EXPECT_FALSE(host.marksAsked) << "the sex is refused first";
		}
	}
	EXPECT_EQ(form.RequestBody, std::string("\x05\x00\x00\x00\x01", 5));
	EXPECT_EQ(host.clearedSign, 12071);
}

// ---- The photo book.

class FakePhotoHost final : public PhotoBookHost {
public:
	std::uint16_t BookMarkAt(std::int32_t position) const override
	{
		const auto it = book.find(position);
		return it != book.end() ? it->second : 0;
	}
	std::int32_t BookMarkCount() const override { return 200; }
	bool MarkOwned(std::uint16_t mark) const override { return owned.count(mark) != 0; }
	std::uint8_t PlayerSex() const override { return sex; }
	std::uint8_t PhotoBookFlag() const override { return flag; }
	void SetPhotoBookFlag(std::uint8_t f) override { flag = f; }
	void ShowMainInterface(std::int32_t mode) override { interfaceModes.push_back(mode); }
	void PlayMusic(std::string_view file) override { music.emplace_back(file); }
	std::uint16_t MapNo() const override { return map; }
	bool RobotOrFlying() const override { return robot; }
	std::string SceneMusic(std::uint16_t) const override { return "BGM0002"; }
	void PlayStory(std::string_view name) override { stories.emplace_back(name); }
	void After(std::uint32_t, std::function<void()> work) override { work(); }

	std::map<std::int32_t, std::uint16_t> book;
	std::map<std::uint16_t, bool> owned;
	std::uint8_t sex = 3, flag = 0;
	std::uint16_t map = 10001;
	bool robot = false;
	std::vector<int> interfaceModes;
	std::vector<std::string> music, stories;
};

class PhotoBookTest : public ::testing::Test {
protected:
	PhotoBookTest() { SetPhotoBookHost(&host); }
	~PhotoBookTest() override { SetPhotoBookHost(nullptr); }
	void Own(std::int32_t position, std::uint16_t mark)
	{
		host.book[position] = mark;
		host.owned[mark] = true;
	}
	void Click(std::int32_t place)
	{
		book.PressedPhoto = place;
		book.PhotoClick(place);
	}
	FakePhotoHost host;
	TPotoBookForm book;
};

TEST_F(PhotoBookTest, TheExitButtonSoundsOnReleaseWithABlackCaption)
{
	const auto *exit = dynamic_cast<const TJarvo_FixedButton *>(book.Children.back());
	ASSERT_NE(exit, nullptr);
	EXPECT_EQ(exit->PicName, "Hunting_Exit_Btn");
	EXPECT_TRUE(exit->ReleaseSound);
	EXPECT_FALSE(exit->FocusCandidate);
	EXPECT_EQ(exit->FontColor, 0u);
}

TEST_F(PhotoBookTest, TheHighestOwnedPositionGivesThePageCount)
{
	Own(41, 900);
	host.book[50] = 901; // listed, not owned
	book.OpenFromItem();
	EXPECT_EQ(book.PageCount, 3);
	for (std::int32_t page = 1; page <= 2; ++page) {
		book.FillPage(page);
		for (std::int32_t t = 1; t <= TPotoBookForm::kPlaces; ++t)
			EXPECT_FALSE(book.PlaceShown(t)) << page << " " << t;
	}
	book.FillPage(3);
	EXPECT_TRUE(book.PlaceShown(1));
	EXPECT_EQ(host.music, std::vector<std::string> { "BGM0017.wav" });
	EXPECT_EQ(host.flag, 1);
}

TEST_F(PhotoBookTest, ClicksStartStoriesOnlyFromAPressOnTheSamePicture)
{
	Own(2, 900);
	book.OpenFromItem();
	Click(2);
	EXPECT_TRUE(host.stories.empty()) << "the opening click is swallowed";
	book.PressedPhoto = 1;
	book.PhotoClick(2);
	EXPECT_TRUE(host.stories.empty());
	EXPECT_EQ(book.PressedPhoto, 0);
	Click(2);
	EXPECT_EQ(host.stories, std::vector<std::string> { "M10002" });
	EXPECT_FALSE(book.Visible);
	EXPECT_EQ(host.flag, 1) << "the visit goes on while the story plays";
}

TEST_F(PhotoBookTest, TheFollowUpStoryPlaysBeforeTheBookReturns)
{
	Own(2, 900);
	host.owned[50337] = true;
	host.sex = 4;
	book.OpenFromItem();
	book.SkipNextClick = 0;
	Click(2);
	book.StoryEnded();
	EXPECT_FALSE(book.Visible);
	book.StoryEnded();
	EXPECT_TRUE(book.Visible);
	EXPECT_EQ(host.stories, (std::vector<std::string> { "W10002", "AW10002" }));
	EXPECT_EQ(host.music.size(), 1u) << "the book's music keeps playing";
}

TEST_F(PhotoBookTest, LeavingRestoresTheMapsMusic)
{
	struct Case {
		std::uint16_t map;
		bool robot;
		std::string music;
	};
	for (const Case &c : std::vector<Case> { { 60016, false, "BGM0031.wav" }, { 60016, true, "BGM0002.wav" },
	         { 10001, false, "BGM0002.wav" } }) {
		host.map = c.map;
		host.robot = c.robot;
		host.music.clear();
		book.OpenBook();
		book.Hide();
		ASSERT_FALSE(host.music.empty());
		EXPECT_EQ(host.music.back(), c.music) << c.map << c.robot;
		EXPECT_EQ(host.flag, 0);
		EXPECT_EQ(book.MusicStarted, 0);
	}
}

// ---- The invitations and the divorce window.

class FakeMarriageHost final : public MarriageHost {
public:
	FakeMarriageHost()
	    : self(-2)
	{
		self.Id = 1;
		self.Name = "Me";
	}
	void Notice(std::string_view text, std::int32_t) override { notices.emplace_back(text); }
	void ChatLine(std::string_view) override { }
	void Ask(std::string_view, std::function<void()> ok, std::function<void()>) override { ok(); }
	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) override
	{
		std::string line = std::to_string(kind) + "/" + std::to_string(sub) + ":" + std::to_string(param);
		if (kind == 45 && sub == 2 && Jarvo_CashGiftForm != nullptr)
			line += " " + std::to_string(Jarvo_CashGiftForm->GiftRecipient) + ":" + std::to_string(Jarvo_CashGiftForm->GiftAmount);
		sent.push_back(line);
	}
	void AnswerWindowWait(std::uint8_t) override { ++waits; }
	void MarkWindowWaitAnswered() override { ++waits; }
	void After(std::uint32_t, std::function<void()> work) override { work(); }
	THuman *Self() override { return &self; }
	std::int32_t SpouseId() const override { return spouse; }
	void SetSpouseId(std::int32_t id) override { spouse = id; }
	void SetWeddingHall(bool) override { }
	void SetWeddingInProgress(bool) override { }
	void SetGold(std::int32_t) override { }
	std::uint16_t MapNo() const override { return 10001; }
	std::uint8_t ActionState() const override { return 0; }
	std::uint8_t SkillLevel(std::uint16_t) const override { return 0; }
	std::uint32_t GuildId() const override { return guild; }
	void StartAction(std::uint8_t) override { }
	THuman *MapPlayer(std::int32_t) override { return nullptr; }
	std::string WorldName(std::int32_t id) const override
	{
		const auto it = online.find(id);
		return it != online.end() ? it->second : "";
	}
	std::optional<std::int32_t> WorldIdOf(std::string_view name) const override
	{
		if (name == "Ann") return 5;
		return std::nullopt;
	}
	const rItemRec &Item(std::uint16_t) const override { return item; }
	std::string SceneName(std::uint16_t) const override { return {}; }
	std::string SceneMusic(std::uint16_t) const override { return {}; }
	std::uint16_t BagItem(std::uint8_t slot) const override { return slot >= 49 ? TMarryDivorce::kDivorceItem : 0; }
	std::uint16_t BagCount(std::uint8_t slot) const override { return slot >= 49 ? 1 : 0; }
	void RemoveBagCount(std::uint8_t, std::uint16_t) override { }
	void AddBagBlock(std::string_view) override { }
	void SetBagLock(std::uint8_t slot, std::uint8_t code) override { locks[slot] = code; }
	void UseBagItem(std::uint8_t slot) override { used.push_back(slot); }
	bool MusicFileExists(std::string_view) const override { return false; }
	void PlayMusic(std::string_view) override { }
	void Speak(const THuman &, bool, std::string_view, std::int32_t) override { }
	void SetMapMotion(std::int32_t, std::uint8_t) override { }
	void DrawFigure(THuman &, std::int32_t, std::int32_t) override { }
	void DrawLevelAt(std::int32_t, std::int32_t, std::int32_t) override { }
	void SocialHideMarrySubButton() override { }
	void SocialShowFriendList() override { }
	void SocialOpenPage(std::uint8_t, std::int32_t, std::int32_t) override { }
	bool SocialOnMarriagePage() const override { return false; }
	void OpenSpouseMail(std::int32_t, std::string_view) override { }
	std::vector<IdName> GuildMembers() const override { return members; }
	std::vector<IdName> Friends() const override { return friends; }
	bool IsGuildMember(std::int32_t id) const override { return id != 0; }
	bool IsFriend(std::int32_t id) const override { return id != 0; }
	void SendInvitationMail(bool guild, std::int32_t id, std::string_view text) override
	{
		mails.push_back((guild ? "guild " : "friend ") + std::to_string(id) + " " + std::string(text));
	}

	THuman self;
	rItemRec item;
	std::int32_t spouse = 9;
	std::uint32_t guild = 0;
	std::vector<IdName> members, friends;
	std::vector<std::string> notices, sent, mails;
	std::map<std::int32_t, std::string> online { { 5, "Ann" } };
	std::map<int, int> locks;
	std::vector<int> used;
	int waits = 0;
};

class GuestWindowsTest : public ::testing::Test {
protected:
	GuestWindowsTest() { SetMarriageHost(&host); }
	~GuestWindowsTest() override { SetMarriageHost(nullptr); }
	FakeMarriageHost host;
};

TEST_F(GuestWindowsTest, WithoutAGuildThreeTabsStartAtTheLeft)
{
	TJarvo_WeddingFriendList invite;
	host.friends = { { 5, "Ann" } };
	invite.Show();
	EXPECT_FALSE(invite.Tabs[0]->Visible);
	EXPECT_EQ(invite.Tabs[1]->Left, 12);
	EXPECT_EQ(invite.Tabs[3]->Left, 122);
	EXPECT_EQ(invite.CurrentTab, 1);
	EXPECT_EQ(invite.Ticks[1], std::vector<std::uint8_t> { 1 });
	EXPECT_TRUE(invite.Names[0].empty());
}

TEST_F(GuestWindowsTest, AGuildOfTwoGivesNoGuests)
{
	TJarvo_WeddingFriendList invite;
	host.guild = 3;
	host.members = { { 1, "Me" }, { 9, "Spouse" } };
	invite.Show();
	EXPECT_TRUE(invite.Names[0].empty());
	host.members.push_back({ 7, "Pal" });
	invite.Show();
	EXPECT_EQ(invite.Names[0], (std::vector<std::string> { "Spouse", "Pal" }));
}

TEST_F(GuestWindowsTest, TheChosenTabKeepsItsPressedLook)
{
	TJarvo_WeddingFriendList invite;
	invite.Show();
	for (std::uint8_t tab : { 2, 3, 1 }) {
		invite.SelectTab(tab);
		EXPECT_EQ(test::HeldButtons(invite), std::vector<std::string> { invite.Tabs[tab]->PicName }) << int(tab);
	}
}

TEST_F(GuestWindowsTest, PlayersAddedByNameStartTickedAndComeOnce)
{
	TJarvo_WeddingFriendList invite;
	invite.Show();
	invite.SelectTab(2);
	for (const char *name : { "Ann", "Ann", "Zed" }) {
		invite.NameEditor->SetText(name);
		invite.AddByName();
	}
	EXPECT_EQ(invite.Names[2], std::vector<std::string> { "Ann" });
	EXPECT_EQ(invite.Ticks[2], std::vector<std::uint8_t> { 1 });
	EXPECT_EQ(host.notices, (std::vector<std::string> { "Player on diff list", "Not found or offline" }));
}

// The wheel scrolls the guests under the fifteen ticks: the ticks and the bar follow.
TEST_F(GuestWindowsTest, TicksAndTheBarFollowAWheelScroll)
{
	TJarvo_WeddingFriendList invite;
	for (int id = 1; id <= 17; ++id) host.friends.push_back({ 100 + id, "Guest " + std::to_string(id) });
	invite.Show();
	invite.ToggleTick(2); // the third guest unticked
	bool handled = false;
	for (int turn = 0; turn < 3; ++turn) invite.List->MouseWheelDown({}, {}, handled);
	invite.Draw();
	ASSERT_EQ(invite.List->TopIndex, 2) << "fifteen rows of seventeen guests";
	EXPECT_EQ(invite.ListBar->Position, 2);
	EXPECT_EQ(invite.TickButtons[0]->PicName, "btn_UnCheck_1");
	EXPECT_EQ(invite.TickButtons[1]->PicName, "btn_Check");
	EXPECT_TRUE(invite.TickButtons[14]->Visible);
	// A tick pressed now is the row's guest's, the seventeenth.
	invite.ToggleTick(14);
	EXPECT_EQ(invite.Ticks[1][16], 0);
	// The invitation page has neither list nor bar.
	invite.SelectTab(3);
	EXPECT_FALSE(invite.ListBar->Visible);
}

// The guest list has its title icon, and each of its buttons (close, OK, cancel, the tabs,
// the ticks) sounds when it is let go, not when it is pressed.
TEST_F(GuestWindowsTest, TheGuestListHasItsTitleIconAndItsButtonsSoundOnRelease)
{
	test::SocialScreen screen;
	screen.cache.LoadBmpFromStream(test::BmpFile16(16, 16, std::vector<std::uint16_t>(256, 0x07E0)), "icon_invitation", "", 0, true);
	std::vector<std::string> sounds;
	SetUiSoundPlayer([&](std::string_view file, std::uint32_t) { sounds.emplace_back(file); });
	TJarvo_WeddingFriendList invite;
	EXPECT_NE(invite.TitleIcon, -1);
	EXPECT_EQ(invite.TitleIcon, screen.cache.GetPicIndex("icon_invitation"));
	int buttons = 0;
	for (TJarvo_GrBasic *c : invite.Children) {
		if (dynamic_cast<TJarvo_Button *>(c) == nullptr && dynamic_cast<TJarvo_FixedButton *>(c) == nullptr) continue;
		auto *b = static_cast<TJarvo_Component *>(c);
		++buttons;
		invite.Show();
		b->Visible = true;      // the guild tab too
		b->PixelHitTest = false; // the test's cache has no button pictures
		sounds.clear();
		const TPoint at = b->GetScreenPos();
		b->MouseDown({}, at.X + 1, at.Y + 1);
		EXPECT_TRUE(sounds.empty()) << b->PicName;
		b->MouseUp({}, at.X + 1, at.Y + 1);
		EXPECT_EQ(sounds, std::vector<std::string> { std::string(ReleaseSoundFile) }) << b->PicName;
	}
	EXPECT_EQ(buttons, 3 + 4 + 15);
	SetUiSoundPlayer({});
}

TEST_F(GuestWindowsTest, TheCoupleListFramesItsListWithABarAndBothWindowsHaveTheirTitleIcons)
{
	test::SocialScreen screen;
	for (const char *name : { "icon_allies", "icon_Gift" })
		screen.cache.LoadBmpFromStream(test::BmpFile16(16, 16, std::vector<std::uint16_t>(256, 0x07E0)), name, "", 0, true);
	TJarvo_CoupleList couples;
	TJarvo_CashGiftForm gift;
	EXPECT_EQ(couples.TitleIcon, screen.cache.GetPicIndex("icon_allies"));
	EXPECT_EQ(gift.TitleIcon, screen.cache.GetPicIndex("icon_Gift"));
	EXPECT_NE(gift.TitleIcon, -1);

	const TJarvo_GrBasic *area = nullptr;
	for (const TJarvo_GrBasic *c : couples.Children)
		if (c->PicName == "panel10") area = c;
	ASSERT_NE(area, nullptr);
	EXPECT_EQ(std::vector<int>({ area->Left, area->Top, area->Width, area->Height }), std::vector<int>({ 16, 63, 243, 208 }));
	ASSERT_NE(couples.ListBar, nullptr);
	EXPECT_EQ(couples.ListBar->PicName, "rail_H3");
	EXPECT_EQ(couples.ListBar->Left, 16 + 243);
	EXPECT_EQ(couples.ListBar->Height, 208);
	// Enough couples to scroll: the wheel moves the bar with the list.
	for (int i = 0; i < 20; ++i) couples.List->AddItem("Groom " + std::to_string(i) + " vsBride");
	bool handled = false;
	couples.List->MouseWheelDown({}, {}, handled);
	EXPECT_EQ(couples.ListBar->Position, couples.List->TopIndex);
	EXPECT_GT(couples.ListBar->Position, 0);
}

TEST_F(GuestWindowsTest, InvitationsGoToTickedGuestsOnceThereIsAText)
{
	TJarvo_WeddingFriendList invite;
	host.friends = { { 5, "Ann" }, { 6, "Bo" } };
	invite.Show();
	invite.SendInvitations();
	EXPECT_TRUE(host.mails.empty());
	EXPECT_TRUE(invite.Visible) << "an empty text leaves the window open";
	invite.ToggleTick(1);
	invite.InvitationText->AddLine("Come!");
	invite.SendInvitations();
	EXPECT_EQ(host.mails, std::vector<std::string> { "friend 5 ^inviation^Come!" });
	EXPECT_FALSE(invite.Visible);
}

TEST_F(GuestWindowsTest, TheCashGiftNeedsBothPartnersOnline)
{
	TJarvo_CashGiftForm gift;
	gift.Open(5, 6);
	EXPECT_FALSE(gift.Visible);
	EXPECT_EQ(host.notices, std::vector<std::string> { "Player offline" });
}

TEST_F(GuestWindowsTest, TheCashGiftSendsEachAmountAboveZeroToWhoIsStillOnline)
{
	struct Case {
		const char *groom, *bride;
		bool brideLeft;
		std::vector<std::string> sent;
		std::vector<std::string> notices;
	};
	const Case cases[] {
		{ "500", "20", false, { "45/2:0 5:500", "45/2:0 6:20" }, {} },
		{ "0", "", false, {}, {} },
		{ "500", "20", true, { "45/2:0 5:500" }, { "BoWent offline" } },
		{ "99999999999999999999", "7", false, { "45/2:0 6:7" }, {} },
	};
	for (const Case &c : cases) {
		TJarvo_CashGiftForm gift;
		host.online = { { 5, "Ann" }, { 6, "Bo" } };
		host.sent.clear();
		host.notices.clear();
		gift.Open(5, 6);
		ASSERT_TRUE(gift.Visible);
		EXPECT_EQ(gift.Amounts[0]->MaxLength, 20);
		gift.Amounts[0]->SetText(c.groom);
		gift.Amounts[1]->SetText(c.bride);
		if (c.brideLeft) host.online.erase(6);
		gift.Give();
		EXPECT_EQ(host.sent, c.sent) << c.groom << "/" << c.bride;
		EXPECT_EQ(host.notices, c.notices) << c.groom << "/" << c.bride;
		EXPECT_FALSE(gift.Visible) << "the window hides whatever was given";
	}
}

TEST_F(GuestWindowsTest, TheDivorceItemLocksItsSlotUntilTheWindowCloses)
{
	// The last bag slot takes no lock; the item in it is still used.
	const struct {
		std::uint8_t slot;
		std::uint8_t lockWhileOpen;
	} cases[] { { 49, 33 }, { 50, 0 } };
	for (const auto &c : cases) {
		host.locks.clear();
		host.used.clear();
		host.sent.clear();
		TMarryDivorce divorce;
		divorce.SpouseFigure->Id = 9;
		divorce.UseItem(c.slot);
		EXPECT_EQ(host.locks[c.slot], c.lockWhileOpen) << int(c.slot);
		EXPECT_EQ(divorce.Mode, 1);
		divorce.CloseClick();
		EXPECT_EQ(host.locks[c.slot], 0) << int(c.slot);
		EXPECT_TRUE(host.sent.empty()) << "closing the item's window sends nothing";
		EXPECT_EQ(divorce.Mode, 3);

		divorce.UseItem(c.slot);
		divorce.OkClick();
		EXPECT_EQ(host.used, std::vector<int> { c.slot }) << int(c.slot);
	}
}

} // namespace
} // namespace orvel::test
