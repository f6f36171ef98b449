// The social window's profile: the sun sign, the birth date clamp, the heart number and beat,
// loading from the own record and the OK button's 10/1 and 10/2.
#include <string>
#include <vector>

#include "base/ByteWriter.h"
#include "features/social/Jarvo_EmotiomForm.h"
#include "features/social/SocialTestKit.h"
#include "net/BodyReader.h"
#include "platform/Clock.h"
#include "support/NeutralTalkUiHost.h"
#include "ui/Jarvo_UI_Edit.h"

namespace orvel {
namespace {

using test::NeutralSocialHost;

// These tests drive the profile part of the social window with a fake clock and recording hosts.
// What the player types lives in the editor fields, and the confirmed values live in OwnProfile:
// LoadProfile copies the record into the fields, and the OK button copies the fields back and
// sends what changed. The clamp, the sun sign and the heart beat work from the date, and drawing
// refreshes the figures and icons. The clock and the talk host are installed through global
// pointers, so they must be cleared after each test.
class ProfileTest : public test::SocialTest {
protected:
	// Today is 10 May 2024 at tick 1000, which the clamp and heart beat cases count on. The form
	// is a member and so is already built when this body runs; the clock and talk host serve what
	// the tests do afterwards.
	ProfileTest()
	    : clock(1000, platform::EncodeDateTime({ 2024, 5, 10 }))
	{
		platform::SetClock(&clock);
		// The profile's fields are editors: drawn with a text, they ask whether they are the chat bar.
		SetTalkUiHost(&talk);
	}
	// This body runs before the members are destroyed, so the pointers are cleared while the clock
	// and talk host still exist. The form is destroyed after that, with the base class's social
	// host still installed.
	~ProfileTest() override
	{
		SetTalkUiHost(nullptr);
		platform::SetClock(nullptr);
	}

	// Takes texts and not numbers, so a case can leave a field empty or half typed.
	void Date(std::string_view y, std::string_view m, std::string_view d)
	{
		form.YearField->SetText(y);
		form.MonthField->SetText(m);
		form.DayField->SetText(d);
	}
	std::vector<std::string> DateTexts() const
	{
		return { form.YearField->Text, form.MonthField->Text, form.DayField->Text };
	}

	platform::FakeClock clock;
	test::NeutralTalkUiHost talk;
	TJarvo_EmotiomForm form;
};

TEST_F(ProfileTest, SunSignsChangeOnTheirFirstDays)
{
	struct Case {
		int month, day, sign;
	};
	// The pairs stand on both sides of a change: 3/20 is still sign 12 and 3/21 is sign 1. Sign 10
	// runs across the new year, from 12/23 to 1/20. Month 13 gives 0, no sign.
	for (const Case c : { Case { 3, 2, 12 }, { 3, 20, 12 }, { 3, 21, 1 }, { 6, 21, 3 }, { 6, 22, 4 },
	         { 12, 22, 9 }, { 12, 23, 10 }, { 1, 20, 10 }, { 1, 21, 11 }, { 2, 19, 11 }, { 2, 20, 12 },
	         { 13, 1, 0 } })
		EXPECT_EQ(TJarvo_EmotiomForm::SunSignOf(c.month, c.day), c.sign) << c.month << "/" << c.day;
}

TEST_F(ProfileTest, TheBirthDateIsClampedToTheCalendarAndToToday)
{
	struct Case {
		const char *y, *m, *d;
		std::vector<std::string> want;
	};
	// Each part is limited by those before it. In 2024 month 6 becomes 5, the current month, and
	// day 20 of that month becomes 10, today. The last day follows the leap year: 30 February
	// becomes 29 in 2020 but 28 in 2023. With year and month empty, day 40 stays as typed.
	const Case cases[] {
		{ "2030", "1", "1", { "2024", "1", "1" } },
		{ "1500", "1", "1", { "1900", "1", "1" } },
		{ "199", "13", "1", { "199", "12", "1" } }, // three digits stay until a fourth comes
		{ "2001", "4", "31", { "2001", "4", "30" } },
		{ "2023", "2", "30", { "2023", "2", "28" } },
		{ "2020", "2", "30", { "2020", "2", "29" } },
		{ "2024", "6", "1", { "2024", "5", "1" } },
		{ "2024", "5", "20", { "2024", "5", "10" } },
		{ "", "", "40", { "", "", "40" } },
	};
	for (const Case &c : cases) {
		Date(c.y, c.m, c.d);
		form.ClampBirthDate();
		EXPECT_EQ(DateTexts(), c.want) << c.y << "/" << c.m << "/" << c.d;
	}
}

TEST_F(ProfileTest, TheHeartNumberMixesDateSignChoiceIdAndName)
{
	EXPECT_EQ(TJarvo_EmotiomForm::HeartNumberOf(1990, 3, 2, 12, 2, 7, 3), 6); // 284 * 24 + 7 + 3
	EXPECT_EQ(TJarvo_EmotiomForm::HeartNumberOf(2000, 12, 31, 10, 0, 12, 5), 7);
	// 1899 lies one year below the clamp's lowest year, and the result is 255 in place of a heart
	// number.
	EXPECT_EQ(TJarvo_EmotiomForm::HeartNumberOf(1899, 1, 1, 10, 1, 1, 1), 255);
}

TEST_F(ProfileTest, AMatchTwoHundredAwayBeatsEveryTwoHundredFortyMilliseconds)
{
	// The record's order is text, choice, year byte, month, day: year byte 90 with 3 and 2 is 2
	// March 1990.
	form.OwnProfile = { "", 1, 90, 3, 2, 0 };
	form.LoadProfile();
	EXPECT_FALSE(form.HeartBeatStep()) << "no match on the map draws nothing";
	host.heartMatch = 200;
	std::vector<std::pair<std::uint32_t, int>> phases;
	// The ticks must rise, as each step goes on from the one before. Phase 1 lasts 40 ms, through
	// tick 1040, and phase 0 then holds until 1240, which is 1000 + 40 + 200.
	for (const std::uint32_t t : { 1000u, 1040u, 1041u, 1239u, 1240u })
	{
		clock.SetTick(t);
		EXPECT_TRUE(form.HeartBeatStep());
		phases.emplace_back(t, form.HeartPhase);
	}
	EXPECT_EQ(phases, (std::vector<std::pair<std::uint32_t, int>> { { 1000, 1 }, { 1040, 1 }, { 1041, 0 },
	                      { 1239, 0 }, { 1240, 1 } }));
	form.MonthField->SetText("");
	// Set by hand, so that the 0 checked below can only come from the step.
	form.HeartSwitch = 1;
	EXPECT_FALSE(form.HeartBeatStep());
	EXPECT_EQ(form.HeartSwitch, 0) << "an incomplete date turns the switch off";
}

TEST_F(ProfileTest, LoadingFillsTheFieldsFromTheRecord)
{
	// The year byte counts from 1900, so 0 shows as "1900", while a month of 0 shows as an empty
	// field. The choice byte 7 loads as choice 2.
	form.OwnProfile = { "hello", 7, 0, 0, 9, 0 };
	form.LoadProfile();
	EXPECT_EQ(form.ProfileText->Text, "hello");
	EXPECT_EQ(DateTexts(), (std::vector<std::string> { "1900", "", "9" }));
	EXPECT_EQ(form.ProfileChoice, 2);
	EXPECT_EQ(form.ChoiceMarked[2], 1);
	EXPECT_EQ(form.SunSign, 0) << "an empty month gives no sign";
}

TEST_F(ProfileTest, OkSendsTheChangedTextAndTheBytesOfAFullYear)
{
	host.worldPlayers["Amy"] = 7;
	form.ShowFriendList();
	form.ProfileText->SetText("bad words");
	// The refused text stops the whole press: one notice, and neither message goes out.
	form.ProfileOkClick();
	EXPECT_EQ(host.notices, (std::vector<std::string> { "Don't swear!" }));
	EXPECT_TRUE(host.sent.empty());

	form.ProfileText->SetText("hi");
	Date("1990", "3", "2");
	form.ChoiceClick(2);
	form.ProfileOkClick();
	using Sent = NeutralSocialHost::Sent;
	// The text travels as 10/1 and the choice and date bytes as 10/2. OwnProfile already holds the
	// new values when the click returns, without waiting for an answer.
	EXPECT_EQ(host.sent, (std::vector<Sent> { { 10, 1, 0 }, { 10, 2, 0 } }));
	EXPECT_EQ(form.OwnProfile.Text, "hi");
	EXPECT_EQ(form.OwnProfile.YearByte, 90);
	EXPECT_EQ(form.OwnProfile.Choice, 2);
	EXPECT_EQ(form.ProfileChanged, 0);

	// Cleared so that the next check sees the second press alone.
	host.sent.clear();
	Date("199", "4", "");
	form.ProfileOkClick();
	EXPECT_TRUE(host.sent.empty()) << "the text did not change and a three-digit year sends no bytes";
	// Month and day are taken over even though nothing was sent; the year byte keeps its 90, since
	// "199" is not a full year.
	EXPECT_EQ(form.OwnProfile.Month, 4);
	EXPECT_EQ(form.OwnProfile.Day, 0) << "the empty day became 0";
	EXPECT_EQ(form.OwnProfile.YearByte, 90);
}

TEST_F(ProfileTest, CancelAndHideBringBackTheConfirmedFields)
{
	form.OwnProfile = { "kept", 1, 100, 6, 1, 0 };
	form.LoadProfile();
	form.ShowFriendList();
	form.ProfileText->SetText("typed");
	form.ChoiceClick(3);
	// Hiding drops what was typed and marked, because the fields are filled again from OwnProfile.
	form.Hide();
	EXPECT_EQ(form.ProfileText->Text, "kept");
	EXPECT_EQ(form.ProfileChoice, 1);
	EXPECT_EQ(form.ChoiceMarked[3], 0);
}

// A kind-3 own record: fixed fields, no looks or equipment, then the name and the profile.
std::string OwnRecord(std::string_view name, std::string_view text, int tail)
{
	// The name's length byte stands at offset 34: 1 for the kind, 4 for the id, 20 zeros, 2 counts
	// and 7 zeros. Tail says how many of the five bytes after the text are written, so it must be
	// 0 to 5.
	base::ByteWriter w;
	w.U8(3).I32(7);
	for (int i = 0; i < 20; ++i)
		w.U8(0);
	w.U8(0).U8(0); // no looks, no equipment
	for (int i = 0; i < 7; ++i)
		w.U8(0);
	w.U8(static_cast<std::uint8_t>(name.size())).Bytes(name);
	w.U8(static_cast<std::uint8_t>(text.size())).Bytes(text);
	const std::uint8_t after[] { 2, 95, 11, 30, 0 };
	for (int i = 0; i < tail; ++i)
		w.U8(after[i]);
	return w.Take();
}

TEST_F(ProfileTest, TheOwnRecordGivesTheProfileAfterTheName)
{
	const std::string body = OwnRecord("Amy", "a profile of twenty bytes", 5);
	// The kind byte goes to the reader as its first argument, so the body starts one byte later.
	net::BodyReader r(3, std::string_view(body).substr(1));
	const auto rec = ReadOwnProfile(r);
	ASSERT_TRUE(rec.has_value());
	// The text is 25 bytes long and is kept to 14, yet all 25 must be consumed, or the choice and
	// date behind it would be read from the wrong place.
	EXPECT_EQ(rec->Text, "a profile of t");
	EXPECT_EQ(rec->Choice, 2);
	EXPECT_EQ(rec->YearByte, 95);
	EXPECT_EQ(rec->Month, 11);
	EXPECT_EQ(rec->Day, 30);
	// Three tail bytes end after the month, and a record without its day gives no profile at all.
	const std::string cut = OwnRecord("Amy", "x", 3);
	net::BodyReader rc(3, std::string_view(cut).substr(1));
	EXPECT_FALSE(ReadOwnProfile(rc).has_value());
	// 30 bytes end inside the seven zeros before the name, so even the name's length is missing.
	const std::string name = OwnRecord("Amy", "", 0).substr(0, 30);
	net::BodyReader rn(3, std::string_view(name).substr(1));
	EXPECT_FALSE(ReadOwnProfile(rn).has_value());
}

} // namespace
} // namespace orvel
#include "ui/Jarvo_UI_Gauge.h"
#include "ui/Jarvo_UI_Input.h"

namespace orvel {
namespace {

TEST_F(ProfileTest, APressOnAPictureLessFieldReachesIt)
{
	form.Show();
	form.ShowFriendList();
	for (TJarvo_Editor *field : { form.ProfileText, form.YearField, form.MonthField, form.DayField }) {
		// The screen position includes the parents' offsets, and 5 pixels in from the corner lies
		// inside the field. Paint reports the control under the pointer in FStopObject.
		const TPoint at = field->GetScreenPos();
		TJarvo_HInputDevice in;
		in.X = at.X + 5;
		in.Y = at.Y + 5;
		form.Paint(in);
		EXPECT_EQ(in.FStopObject, field) << field->Left << "," << field->Top;
	}
}

// The private-settings page draws the player's figures; the friend list in view stops the
// new-mail blink, but only while no mail reader holds a message.
TEST_F(ProfileTest, ThePagesDrawTheFiguresAndStopTheMailBlink)
{
	form.Show();
	form.OpenPrivateSetPage();
	form.Draw();
	EXPECT_EQ(host.profileFigureDraws, 1);

	form.ShowFriendList();
	host.blinking = true;
	host.readersEmpty = false;
	form.Draw();
	EXPECT_TRUE(host.blinking);
	host.readersEmpty = true;
	form.Draw();
	EXPECT_FALSE(host.blinking);
}

// The private-settings page: level and rank icon at their places, the element and career
// icons as pictures with hints; other pages show neither icon.
TEST_F(ProfileTest, PrivateSettingsShowLevelRankAndIconsWithHints)
{
	host.card.level = 42;
	host.card.element = 2;
	host.card.job = 9;
	host.card.rank = 3;
	host.card.rankValue = 750;
	form.Show();
	form.OpenPrivateSetPage();
	form.Draw();
	const TPoint at = form.GetScreenPos();
	using D = test::NeutralSocialHost::LevelDraw;
	EXPECT_EQ(host.levelDraws, (std::vector<D> { D { 42, at.X + 162, at.Y + 196 } }));
	EXPECT_EQ(host.rankDraws, (std::vector<D> { D { 750, at.X + 118, at.Y + 235 } }));
	EXPECT_TRUE(form.ProfileElementIcon->Visible);
	EXPECT_EQ(form.ProfileElementIcon->PicName, "Icon_Element_2_1");
	EXPECT_EQ(form.ProfileElementIcon->Left, 226);
	EXPECT_EQ(form.ProfileElementIcon->Top, 191);
	EXPECT_TRUE(form.ProfileCareerIcon->Visible);
	EXPECT_EQ(form.ProfileCareerIcon->PicName, "Icon_Enchanter_2");
	EXPECT_EQ(form.ProfileCareerIcon->Hint, "Wizard");
	// The icon follows the card at the next draw: job 3 takes away both the picture and the hint.
	host.card.job = 3;
	form.Draw();
	EXPECT_FALSE(form.ProfileCareerIcon->Visible);
	EXPECT_EQ(form.ProfileCareerIcon->Hint, "");
	// The career icon is brought back first; otherwise the check after the page change would pass
	// on an icon already hidden. No draw follows the change, so opening the page must hide it.
	host.card.job = 9;
	form.Draw();
	form.OpenEmotePage();
	EXPECT_FALSE(form.ProfileElementIcon->Visible);
	EXPECT_FALSE(form.ProfileCareerIcon->Visible);
	form.OpenPrivateSetPage();
	form.ShowFriendList();
	EXPECT_FALSE(form.ProfileElementIcon->Visible);
}

} // namespace
} // namespace orvel
