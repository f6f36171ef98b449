// The social window: its pages, the emote page's slots and phrases, and the hot-key file.
#include <string>
#include <vector>

#include "base/ByteWriter.h"
#include "features/social/FriendTable.h"
#include "features/social/Jarvo_EmotiomForm.h"
#include "features/social/SocialTestKit.h"
#include "gfx/Kilpa_texmgr.h"
#include "support/FullDiskSave.h"
#include "support/FixtureBmp.h"
#include "support/NeutralPicCacheHost.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/UiServices.h"

namespace orvel {
namespace {

using test::NeutralSocialHost;

// A hot-key file: (number, kind) for slots 1..9, five phrases and the heart byte.
std::string HotKeyBytes(const std::vector<std::pair<std::int32_t, std::int32_t>> &slots,
    const std::vector<std::string> &phrases, int heart = -1)
{
	base::ByteWriter w;
	for (std::size_t i = 0; i < 9; ++i) {
		const auto [number, kind] = i < slots.size() ? slots[i] : std::pair<std::int32_t, std::int32_t> { 0, 0 };
		w.I32(number).I32(kind);
	}
	for (std::size_t i = 0; i < 5; ++i)
		w.FixedShortString(i < phrases.size() ? phrases[i] : std::string {}, 30);
	if (heart >= 0) w.U8(static_cast<std::uint8_t>(heart));
	return w.Take();
}

class EmoteTest : public test::SocialTest {
protected:
	EmoteTest()
	{
		form.QuickPhrase[1]->SetText("unchanged");
	}

	void WriteHotKeys(std::string_view bytes) { dir.Write("user/7hotkey", bytes); }
	std::pair<std::int32_t, std::int32_t> Slot(std::size_t i) const
	{
		return { form.SlotImages[i]->SlotNumber, form.SlotKind[i] };
	}

	TJarvo_EmotiomForm form;
};

TEST_F(EmoteTest, AMissingFileGivesActionThirteenInSlotsOneAndNine)
{
	form.ClearHotKeys();
	form.LoadHotKeys();
	for (const std::size_t i : { 1u, 9u }) {
		EXPECT_EQ(Slot(i), (std::pair<std::int32_t, std::int32_t> { 13, 2 })) << i;
		EXPECT_EQ(form.SlotImages[i]->ImageName, "btn_Action_13");
	}
	EXPECT_EQ(form.SlotImages[1]->Left, 33);
	EXPECT_EQ(form.SlotImages[9]->Top, 279);
	EXPECT_EQ(form.SlotKind[2], 0);
}

TEST_F(EmoteTest, TheFileRoundTripsAndItsSizesDecideTheHeart)
{
	WriteHotKeys(HotKeyBytes({ { 5, 1 }, { 7, 2 } }, { "hello", "", "three" }, 1));
	form.LoadHotKeys();
	EXPECT_EQ(Slot(1), (std::pair<std::int32_t, std::int32_t> { 5, 1 }));
	EXPECT_EQ(form.SlotImages[1]->ImageName, "E105");
	EXPECT_EQ(form.SlotImages[1]->Left, 32);
	EXPECT_EQ(form.SlotImages[2]->ImageName, "btn_Action_7");
	EXPECT_EQ(form.QuickPhrase[3]->Text, "three");
	EXPECT_EQ(form.HeartSwitch, 1);
	form.SaveHotKeys();
	const std::string saved = dir.Read("user/7hotkey");
	EXPECT_EQ(saved.size(), kHotKeyFileBytes);
	EXPECT_EQ(saved, HotKeyBytes({ { 5, 1 }, { 7, 2 } }, { "hello", "", "three" }, 1));
	// 222 bytes: no heart byte, the switch stays as it was.
	WriteHotKeys(HotKeyBytes({}, {}));
	form.LoadHotKeys();
	EXPECT_EQ(form.HeartSwitch, 1);
	WriteHotKeys(HotKeyBytes({}, {}, 0));
	form.LoadHotKeys();
	EXPECT_EQ(form.HeartSwitch, 0);
}

TEST_F(EmoteTest, AFullDiskKeepsTheOldHotKeysAndTellsThePlayer)
{
	WriteHotKeys(HotKeyBytes({ { 5, 1 } }, { "hello" }, 1));
	form.LoadHotKeys();
	form.QuickPhrase[1]->SetText("changed");
	host.notices.clear();
	test::ExpectFullDiskTold(HotKeyFileName(7), [&] { form.SaveHotKeys(); });
	EXPECT_EQ(host.notices, std::vector<std::string> { "Can't save file" });
}

TEST_F(EmoteTest, AShortFileKeepsWhatWasReadAndBadNumbersLeaveTheSlotEmpty)
{
	// Slot 1 whole, slot 2 only its number.
	WriteHotKeys(HotKeyBytes({ { 3, 1 }, { 4, 1 } }, {}).substr(0, 12));
	form.LoadHotKeys();
	EXPECT_EQ(Slot(1), (std::pair<std::int32_t, std::int32_t> { 3, 1 }));
	EXPECT_EQ(form.QuickPhrase[1]->Text, "unchanged");
	// An emote numbered past the table names no picture; a kind 0 slot keeps its picture.
	WriteHotKeys(HotKeyBytes({ { 25, 1 }, { 0, 2 }, { 9, 0 } }, {}));
	form.SlotImages[3]->ImageName = "kept";
	form.LoadHotKeys();
	EXPECT_EQ(form.SlotKind[1], 0);
	EXPECT_TRUE(form.SlotImages[1]->ImageName.empty());
	EXPECT_EQ(form.SlotKind[2], 0);
	EXPECT_EQ(form.SlotImages[3]->ImageName, "kept");
}

TEST_F(EmoteTest, PhraseLengthsAboveTwentyNineAreCut)
{
	std::string bytes = HotKeyBytes({}, { "x" }, 0);
	bytes[72] = static_cast<char>(200);
	WriteHotKeys(bytes);
	form.LoadHotKeys();
	EXPECT_EQ(form.QuickPhrase[1]->Text.size(), kQuickPhraseChars);
}

TEST_F(EmoteTest, SlotsFireTheirEmoteOrActionAndEmptySlotsNothing)
{
	form.SlotKind[1] = 1;
	form.SlotImages[1]->SlotNumber = 4;
	form.SlotKind[2] = 2;
	form.SlotImages[2]->SlotNumber = 14;
	form.UseEmoteSlot(1);
	EXPECT_EQ(form.ExpressionCode, 104);
	EXPECT_EQ(host.emotes, std::vector<std::uint8_t> { 104 });
	EXPECT_EQ(host.sent, (std::vector<NeutralSocialHost::Sent> { { 32, 1, 0 } }));
	form.UseEmoteSlot(2);
	EXPECT_EQ(host.motions, std::vector<std::uint8_t> { 54 });
	form.UseEmoteSlot(3);
	host.freeToAct = false;
	form.UseEmoteSlot(2);
	EXPECT_EQ(host.motions.size(), 1u);
	EXPECT_EQ(host.sent.size(), 1u);
}

TEST_F(EmoteTest, ReleasingAPickedEmoteOverASlotFillsAndSavesIt)
{
	form.Show();
	host.sent.clear();
	// The release at a screen point inside slot i's drop area.
	const auto release = [this](std::int32_t i, std::int32_t dx = 5, std::int32_t dy = 5) {
		const TPoint at = form.SlotImages[static_cast<std::size_t>(i)]->GetScreenPos();
		form.SlotImages[static_cast<std::size_t>(i)]->OnMouseUp();
		form.ReleaseDrag(at.X + dx, at.Y + dy);
	};
	form.EmoteImages[6]->OnMouseDown();
	release(4);
	EXPECT_EQ(Slot(4), (std::pair<std::int32_t, std::int32_t> { 6, 1 }));
	// The drop is the emote's use too: its expression shown and sent.
	EXPECT_EQ(host.emotes, std::vector<std::uint8_t> { 106 });
	EXPECT_EQ(host.sent, (std::vector<NeutralSocialHost::Sent> { { 32, 1, 0 } }));
	EXPECT_EQ(dir.Read("user/7hotkey").substr(24, 8), std::string("\x06\0\0\0\x01\0\0\0", 8));
	// A slot dragged onto another moves its content there and empties its own.
	form.SlotImages[4]->OnMouseDown();
	release(9);
	EXPECT_EQ(Slot(9), (std::pair<std::int32_t, std::int32_t> { 6, 1 }));
	EXPECT_EQ(form.SlotImages[9]->Left, 32);
	EXPECT_EQ(form.SlotImages[9]->Top, 278);
	EXPECT_EQ(Slot(4), (std::pair<std::int32_t, std::int32_t> { 0, 0 }));
	// A release on a drop area's edge hits no slot: the dragged slot is removed.
	form.SlotImages[9]->OnMouseDown();
	release(5, 0, 5);
	EXPECT_EQ(Slot(5), (std::pair<std::int32_t, std::int32_t> { 0, 0 }));
	EXPECT_EQ(Slot(9), (std::pair<std::int32_t, std::int32_t> { 0, 0 }));
	// An action the player may not do now is neither done nor placed.
	host.freeToAct = false;
	form.ActionImages[13]->OnMouseDown();
	release(5);
	EXPECT_EQ(Slot(5), (std::pair<std::int32_t, std::int32_t> { 0, 0 }));
	EXPECT_TRUE(host.motions.empty());
	host.freeToAct = true;
	// Dropped, the action is done and placed; a click on its slot then does it again and
	// changes nothing.
	form.ActionImages[13]->OnMouseDown();
	release(5);
	dir.Write("user/7hotkey", "");
	form.SlotImages[5]->OnMouseDown();
	release(5);
	EXPECT_EQ(Slot(5), (std::pair<std::int32_t, std::int32_t> { 13, 2 }));
	EXPECT_EQ(host.motions, (std::vector<std::uint8_t> { ActionMotion(13), ActionMotion(13) }));
	EXPECT_EQ(dir.Read("user/7hotkey"), "") << "a release onto its own slot saves nothing";
	// An empty slot dragged onto a filled one starts nothing: the filled one keeps its action.
	form.SlotImages[6]->OnMouseDown();
	release(5);
	EXPECT_EQ(Slot(5), (std::pair<std::int32_t, std::int32_t> { 13, 2 }));
	EXPECT_EQ(form.SlotImages[5]->ImageName, "btn_Action_13");
	// An emote released off the bar is used all the same, and placed nowhere.
	host.sent.clear();
	form.EmoteImages[2]->OnMouseDown();
	form.ReleaseDrag(form.Left + 1, form.Top + 1);
	EXPECT_EQ(host.sent, (std::vector<NeutralSocialHost::Sent> { { 32, 1, 0 } }));
	EXPECT_EQ(host.emotes.back(), 102);
	for (std::size_t i = 1; i <= TJarvo_EmotiomForm::kSlots; ++i)
		EXPECT_NE(Slot(i), (std::pair<std::int32_t, std::int32_t> { 2, 1 })) << i;
}

TEST_F(EmoteTest, QuickPhrasesGoToTheChatLineUnlessBanned)
{
	form.QuickPhrase[2]->SetText("see you");
	form.UseQuickPhrase(2);
	EXPECT_EQ(host.chatLine, "see you");
	EXPECT_EQ(form.LastPhrase[2], "see you");
	host.chatLine.clear();
	form.UseQuickPhrase(3); // empty
	EXPECT_TRUE(host.chatLine.empty());
	host.banned = true;
	form.UseQuickPhrase(2);
	EXPECT_EQ(host.chatLines, std::vector<std::string> { "Unable to type" });
	EXPECT_TRUE(host.chatLine.empty());
}

TEST_F(EmoteTest, TheIdleSlotFiresOnlyOnceItsPictureWasDrawn)
{
	std::vector<std::uint16_t> back(64 * 64, 0);
	TJarvo_CachePicDB cache;
	cache.SetBackBuffer(back.data());
	cache.LoadBmpFromStream(test::BmpFile16(2, 2, std::vector<std::uint16_t>(4, 0xFFFF)), "E102", "", 0, true);
	SetPicCache(&cache);
	form.SlotKind[9] = 1;
	form.SlotImages[9]->SetImage("E102", 32, 278);
	form.SlotImages[9]->SlotNumber = 2;
	form.UseIdleSlot();
	EXPECT_TRUE(host.emotes.empty());
	form.OpenEmotePage();
	form.SlotImages[9]->Draw();
	form.UseIdleSlot();
	EXPECT_EQ(host.emotes, std::vector<std::uint8_t> { 102 });
	EXPECT_FALSE(form.SlotPicked);
	SetPicCache(nullptr);
}

// The page picture of a window hidden when its page is set is read at its first draw,
// which then holds the picture a window shown at the set would; a shown window's is read
// at once.
TEST_F(EmoteTest, AHiddenWindowsPagePictureIsReadAtItsFirstDraw)
{
	dir.Write("skin/Form_Friend_2.bmp", test::BmpFile24(4, 4, test::SolidPixels(4, 4, { 200, 10, 10 })));
	for (const bool shown : { false, true }) {
		SCOPED_TRACE(shown);
		TJarvo_CachePicDB cache;
		cache.SetSkinDirs("skin\\", "");
		SetPicCache(&cache);
		TJarvo_EmotiomForm f;
		f.Visible = shown;
		f.OpenFriendTab();
		EXPECT_EQ(cache.ListsName("Form_Friend_2"), shown);
		f.Visible = true;
		f.Draw();
		EXPECT_TRUE(cache.ListsName("Form_Friend_2"));
		EXPECT_EQ(f.PicIndex, cache.GetPicIndex("Form_Friend_2"));
		SetPicCache(nullptr);
	}
}

TEST_F(EmoteTest, HidingWritesTheHotKeysAndTheShortcutTags)
{
	form.SlotKind[3] = 1;
	form.SlotImages[3]->SlotNumber = 8;
	form.Visible = true;
	form.Hide();
	EXPECT_EQ(DecodeHotKeyFile(dir.Read("user/7hotkey")).SlotNumber[3], 8);
	EXPECT_EQ(host.options.at("emotion0"), "0");
	EXPECT_EQ(host.options.at("emotion9"), "-1");
	EXPECT_EQ(host.options.size(), 10u);
}

// The pet status window closes on a press in the social window, also on the emblem page,
// whose presses go on to the painter.
TEST_F(EmoteTest, APressInTheWindowHidesThePetStatusWindowOnEveryPage)
{
	form.Show();
	const TPoint at = form.GetScreenPos();
	for (const std::uint8_t guildPage : { 0, 3 }) {
		host.petStatusHides = 0;
		form.GuildPageOpen = guildPage != 0 ? 1 : 0;
		form.GuildPageNo = guildPage != 0 ? guildPage : 1;
		form.MouseDown({}, at.X + 40, at.Y + 40);
		form.MouseUp({}, at.X + 40, at.Y + 40);
		EXPECT_EQ(host.petStatusHides, 1) << "guild page " << int(guildPage);
	}
}

TEST_F(EmoteTest, PagesSetTheirTabsAndPicture)
{
	form.OpenEmotePage();
	EXPECT_EQ(form.SocialPage, 1);
	EXPECT_TRUE(form.Visible);
	EXPECT_TRUE(form.EmoteTabB->Visible && form.EmoteTabB->Pressed);
	EXPECT_FALSE(form.EmoteTabA->Visible);
	EXPECT_FALSE(form.GuildTabB->Visible); // no guild
	EXPECT_EQ(form.EmoteTabB->Left, 161);
	EXPECT_TRUE(form.EmoteImages[1]->Visible);
	EXPECT_TRUE(form.ActionImages[24]->Visible);
	form.OpenPrivateSetPage();
	EXPECT_FALSE(form.ActionImages[24]->Visible);
	form.OpenFriendTab();
	EXPECT_EQ(form.SocialPage, 2);
	EXPECT_EQ(form.PicName, "Form_Friend_2");
	EXPECT_FALSE(form.EmoteImages[1]->Visible);
	EXPECT_FALSE(form.ActionImages[1]->Visible);
	EXPECT_TRUE(form.FriendTab->Pressed);
}

// Entering the world opens the friend tab; the window resets then rebuild the guild page on
// its tab behind it, which asks for the war list and flags the battle tab's refresh, the
// window staying hidden and on the friend list.
TEST_F(EmoteTest, EnteringTheWorldRebuildsTheGuildPageBehindTheFriendList)
{
	form.OpenFriendTab();
	host.sent.clear();
	form.EnterWorldGuildPage();
	EXPECT_FALSE(form.Visible);
	EXPECT_EQ(form.SocialPage, 2);
	EXPECT_EQ(form.GuildPageOpen, 0);
	EXPECT_EQ(form.GuildPageNo, 1);
	EXPECT_EQ(form.PicName, "Form_ArmyGrounpInfo_1");
	EXPECT_TRUE(form.GuildTabWidgets[0]->Visible); // the invite button
	EXPECT_EQ(form.BattleRefreshPending, 1);
	EXPECT_EQ(host.sent, (std::vector<NeutralSocialHost::Sent> { { 39, 61, 0 } }));
}

// Only a guild has a war list: the showing asks for it for a guild member alone.
TEST_F(EmoteTest, ShowingAsksForTheWarListOnlyInAGuild)
{
	class GuildMemberHost : public NeutralSocialHost {
	public:
		bool guild = false;
		bool InGuild() const override { return guild; }
	};
	for (const bool guild : { false, true }) {
		GuildMemberHost member;
		member.playerId = 7;
		member.guild = guild;
		SetSocialHost(&member);
		form.Show();
		const std::vector<NeutralSocialHost::Sent> asked
		    = guild ? std::vector<NeutralSocialHost::Sent> { { 39, 61, 0 } } : std::vector<NeutralSocialHost::Sent> {};
		EXPECT_EQ(member.sent, asked) << (guild ? "in a guild" : "in none");
		form.Hide();
	}
	SetSocialHost(&host);
}

// The first opening after the entry shows the friend list over the rebuilt guild page; a
// page opened or turned since is what the next opening keeps.
TEST_F(EmoteTest, TheFirstOpeningAfterTheEntryShowsTheFriendList)
{
	struct Case {
		const char *name;
		void (*before)(TJarvo_EmotiomForm &);
		std::int32_t page;
		const char *picture;
		std::int32_t friendPage;
	};
	const Case cases[] {
		{ "shown", [](TJarvo_EmotiomForm &) { }, 2, "Form_Friend_2", 1 },
		{ "friend page turned at the first opening",
		    [](TJarvo_EmotiomForm &f) {
			    f.Show();
			    f.FriendPageNext();
			    f.Hide();
		    },
		    2, "Form_Friend_2", 2 },
		{ "emote page opened first, then the friend tab",
		    [](TJarvo_EmotiomForm &f) {
			    f.OpenEmotePage();
			    f.OpenFriendTab();
			    f.FriendPageNext();
			    f.Hide();
		    },
		    2, "Form_Friend_2", 2 },
		{ "emote page left at the first opening",
		    [](TJarvo_EmotiomForm &f) {
			    f.Show();
			    f.OpenEmotePage();
			    f.Hide();
		    },
		    1, "Form_Emotion_1", 1 },
	};
	FriendCount = 7; // two pages of friends
	for (const Case &c : cases) {
		TJarvo_EmotiomForm f;
		f.OpenFriendTab();
		f.EnterWorldGuildPage();
		c.before(f);
		f.Show();
		EXPECT_TRUE(f.Visible) << c.name;
		EXPECT_EQ(f.SocialPage, c.page) << c.name;
		EXPECT_EQ(f.PicName, c.picture) << c.name;
		EXPECT_EQ(f.FriendPage, c.friendPage) << c.name;
		EXPECT_EQ(f.GuildPageOpen, 0) << c.name;
		EXPECT_FALSE(f.GuildTabWidgets[0]->Visible) << c.name;
		EXPECT_EQ(f.FriendTab->Pressed, c.page == 2) << c.name;
		EXPECT_EQ(f.FriendPrev->Visible, c.page == 2) << c.name;
	}
	FriendCount = 0;
}

TEST_F(EmoteTest, PresenceOfFriendsOnlyAndWholeEntries)
{
	class Friends final : public SocialFriendSource {
	public:
		std::string FriendName(std::int32_t) const override { return {}; }
		std::string GuildMemberName(std::int32_t) const override { return {}; }
		std::int32_t FriendIndex(std::int32_t id) const override { return id == 500 ? 4 : 0; }
	} friends;
	SetSocialFriendSource(&friends);
	form.ReceiveFriendPresence({}); // the sub-code alone
	EXPECT_EQ(form.FriendPresence[4], 3);
	base::ByteWriter w;
	w.I32(77).U8(0).I32(500).U8(1).I32(500);
	form.ReceiveFriendPresence(w.Data());
	EXPECT_EQ(form.FriendPresence[4], 1);
	EXPECT_EQ(std::count(form.FriendPresence.begin(), form.FriendPresence.end(), 3), 50);
	SetSocialFriendSource(nullptr);
}

} // namespace
} // namespace orvel

namespace orvel {
namespace {

TEST_F(EmoteTest, GameButtonsRefuseInOrderAndSendTheirRequests)
{
	using Sent = NeutralSocialHost::Sent;
	struct Case {
		const char *what;
		bool team, battle;
		std::int32_t level;
		bool online;
		std::int32_t tag;
		const char *notice; // empty: the request goes
		Sent sent;
	};
	const Case cases[] {
		{ "the team comes first", true, true, 20, true, 1, "Can't do in team", {} },
		{ "then the battle", false, true, 20, true, 3, "Not available in battle", {} },
		{ "button 3 asks no level or time", false, false, 1, false, 3, "", { 94, 18, 0 } },
		{ "the level before the time", false, false, 9, false, 1, "Can't use until LV10", {} },
		{ "then the time", false, false, 10, false, 2, "Not enough time online", {} },
		{ "button 1", false, false, 10, true, 1, "", { 57, 11, 0 } },
		{ "button 2", false, false, 10, true, 2, "", { 106, 11, 0 } },
		{ "button 4", false, false, 10, true, 4, "", { 106, 10, 0 } },
	};
	for (const Case &c : cases) {
		host.notices.clear();
		host.sent.clear();
		host.inTeam = c.team;
		host.inBattle = c.battle;
		host.card.levelAttr = c.level;
		host.onlineTime = c.online;
		form.GameButtonClick(c.tag);
		if (*c.notice != 0) {
			EXPECT_EQ(host.notices, (std::vector<std::string> { c.notice })) << c.what;
			EXPECT_TRUE(host.sent.empty()) << c.what;
		} else {
			EXPECT_TRUE(host.notices.empty()) << c.what;
			EXPECT_EQ(host.sent, (std::vector<Sent> { c.sent })) << c.what;
		}
	}
}

TEST_F(EmoteTest, PrivateRanksFillRowsInCategoryOrder)
{
	base::ByteWriter w;
	w.U8(3);
	for (const std::int32_t v : { 0, 5, 0x7FFFFFFF, 1001, 1000, 0, 0, 3, 0 })
		w.I32(v);
	form.ReceivePrivateRanks(w.Data());
	std::vector<std::pair<std::string, std::int32_t>> rows;
	for (std::size_t i = 1; i <= 9; ++i)
		if (form.RankRows[i]->PicIndex != -1 || !form.RankRows[i]->PicName.empty())
			rows.emplace_back(form.RankRows[i]->PicName, form.RankValues[i]);
	EXPECT_EQ(rows, (std::vector<std::pair<std::string, std::int32_t>> {
	                    { "Btn_PrivateSet_2", 5 }, { "Btn_PrivateSet_5", 1000 }, { "Btn_PrivateSet_8", 3 } }));
	// Cut inside the third place: the second place fills row 1 again, rows 2 and 3 lose
	// their pictures on the way and the reading ends there.
	form.RankRows[4]->PicName = "kept";
	form.ReceivePrivateRanks(w.Data().substr(0, 11));
	EXPECT_EQ(form.RankRows[1]->PicName, "Btn_PrivateSet_2");
	EXPECT_EQ(form.RankRows[2]->PicName, "");
	EXPECT_EQ(form.RankRows[3]->PicName, "");
	EXPECT_EQ(form.RankRows[4]->PicName, "kept");
}

} // namespace
} // namespace orvel

namespace orvel {
namespace {

TEST(EmotionImageFrames, IdleStripsRestOnFrameTwoAndPlayEveryTwoHundredMilliseconds)
{
	EXPECT_EQ(TEmotionImage::IdleFrame(1, 3, false), 2);
	EXPECT_EQ(TEmotionImage::IdleFrame(1, 2, false), 0) << "a 32 x 64 strip always shows frame 0";
	EXPECT_EQ(TEmotionImage::IdleFrame(1, 3, true), 1) << "under the pointer the frame stays where it is";
	std::uint32_t last = 0;
	std::vector<int> frames;
	std::uint8_t f = 2;
	for (const std::uint32_t now : { 200u, 201u, 300u, 402u, 603u, 804u }) {
		f = TEmotionImage::PlayFrame(f, 3, now, last);
		frames.push_back(f);
	}
	EXPECT_EQ(frames, (std::vector<int> { 2, 0, 0, 1, 2, 0 }));
}

} // namespace
} // namespace orvel
