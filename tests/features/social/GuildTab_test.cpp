// The social window's guild tab: the member page's list, selection and actions, the
// members' online states, the battle page's entries and refresh, and the permission window.
#include <string>
#include <vector>

#include "base/ByteWriter.h"
#include "features/guild/AllianceInfoForm.h"
#include "features/guild/Castle_Manage.h"
#include "features/guild/FakeGuildHost.h"
#include "features/guild/Hobra_Organ.h"
#include "features/guild/OrgNoticeForm.h"
#include "features/social/Brelo_ICQList.h"
#include "features/social/Cirva_AuthorityForms.h"
#include "features/social/Jarvo_EmotiomForm.h"
#include "features/social/Jarvo_ReadMailForm.h"
#include "features/social/Jarvo_SendMailForm.h"
#include "features/social/FriendTable.h"
#include "gfx/FontTestFolder.h"
#include "gfx/Kilpa_Chinese.h"
#include "gfx/TextRecord.h"
#include "features/social/SocialTestKit.h"
#include "support/FixtureBmp.h"
#include "support/NeutralFriendHost.h"
#include "net/Kestu_Connect_Send_Guild.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {
namespace {

// The player's id. The fixture gives it to both hosts, since the social window and the guild code
// ask different ones who the player is.
constexpr std::int32_t kMe = 7;

// Records what a social send carries at the moment it goes: the battle refresh text and
// the rights change taken from the permission window.
class GuildTabHost : public test::NeutralSocialHost {
public:
	// One entry for each send, empty where no body is built, so an index here matches the order of
	// the sends.
	std::vector<std::string> bodies;
	bool serverStates = false;
	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) override
	{
		// The body has to be built during the send. The refresh text is empty again once the
		// request returns, the pending rights are handed over by taking them, and the manager's
		// target can change before the next message.
		NeutralSocialHost::Send(kind, sub, param);
		std::string body;
		if (kind == 39 && sub == 61 && Jarvo_EmotiomForm != nullptr)
			body = net::EncodeGuildText(net::GuildSub::GuildPage, Jarvo_EmotiomForm->BattleRefreshText);
		if (kind == 39 && sub == 16 && Cirva_setauthorityForm != nullptr)
			if (auto rights = Cirva_setauthorityForm->TakePendingRights()) body = net::EncodeGuildRights(*rights);
		if (kind == 39 && sub == 11 && Hobra_OrganManage != nullptr)
			body = net::EncodeGuildTarget(net::GuildSub(sub), Hobra_OrganManage->TargetId);
		if (kind == 39 && sub == 14 && Hobra_OrganManage != nullptr)
			body = net::EncodeGuildAnswer(net::GuildSub(sub), Hobra_OrganManage->TargetId, Hobra_OrganManage->Answer);
		bodies.push_back(body);
	}
	// Tells whether the server supplies member levels and jobs. It starts false, and
	// SetMemberLevel stores nothing until a test turns it on.
	bool ServerGroupFlag() const override { return serverStates; }
};

// A short form of a member record for Guild(). An id of 0 stands for a removed row, which keeps
// its place in the table but is not listed.
struct MemberRow {
	std::int32_t id;
	std::string name;
	std::uint8_t rights = 0; // all seven
	std::uint8_t state = 0;
};

// Joins the social window, the permission window and the guild manager through the globals they
// find each other by, with recording hosts in place of the game. Tests fill the table with
// Guild(), act on the form and read the hosts' lists.
class GuildTabTest : public ::testing::Test {
protected:
	GuildTabTest()
	    : guildHost(manager)
	{
		host.playerId = kMe;
		guildHost.playerId = kMe;
		SetSocialHost(&host);
		SetFriendHost(&friends);
		Hobra_OrganManage = &manager;
		Jarvo_EmotiomForm = &form;
	}
	~GuildTabTest() override
	{
		SetSocialHost(nullptr);
		SetFriendHost(nullptr);
		Hobra_OrganManage = nullptr;
		// The member table and its count are globals, so rows left here would show up in the next
		// test's guild.
		GuildMembers.fill(rGuildMemberRec {});
		GuildMemberCount = 0;
	}

	// Rows from 1; the first row's id leads the guild.
	void Guild(const std::vector<MemberRow> &rows)
	{
		GuildMembers.fill(rGuildMemberRec {});
		for (std::size_t i = 0; i < rows.size(); ++i) {
			// Row i goes to table index i + 1, as index 0 is not used. Permissions count from 1 in
			// the same way, so entry 0 is set back to 0 after the fill.
			rGuildMemberRec &r = GuildMembers[i + 1];
			r.Id = rows[i].id;
			r.Name = rows[i].name;
			r.State = rows[i].state;
			r.Permissions.fill(rows[i].rights);
			r.Permissions[0] = 0;
		}
		GuildMemberCount = static_cast<std::int32_t>(rows.size());
		// The first row is the leader; an empty list gives leader id 0, which the tests use for a
		// player without a guild.
		manager.GuildLeaderId = rows.empty() ? 0 : rows[0].id;
		manager.GuildName = "Hawks";
	}
	// Marks members directly, without the check boxes. Earlier marks stay while the count is set
	// to this list's size, so call it after Guild() or clear old marks first, or the two disagree.
	void Select(std::initializer_list<std::size_t> indexes)
	{
		for (std::size_t i : indexes)
			GuildMembers[i].Selected = 1;
		form.CheckedCount = static_cast<std::int32_t>(indexes.size());
	}
	// The targets of the kind 39 messages with this sub code, in sending order. They come from the
	// guild host's list; messages sent through the social host are in host.sent instead.
	std::vector<std::int32_t> GuildSends(std::uint8_t sub) const
	{
		std::vector<std::int32_t> targets;
		for (const test::GuildSent &s : guildHost.sent)
			if (s.kind == 39 && s.sub == sub) targets.push_back(s.target);
		return targets;
	}

	// The order of these members matters: the folder uses the directory's path, and the guild host
	// is built on the manager. Reverse destruction then ends each user before what it uses.
	test::TempDir dir;
	test::ScopedGameFolder folder { dir.Path() };
	GuildTabHost host;
	test::NeutralFriendHost friends;
	THobra_OrganManage manager;
	test::FakeGuildHost guildHost;
	TJarvo_EmotiomForm form;
	TCirva_setauthorityForm rights;
};

// Texts drawn while it lives are recorded, in a font loaded onto a screen of its own.
class TextCapture {
public:
	TextCapture()
	{
		// The font needs a target of its own, since these tests have no other screen to draw to.
		// Drawing then runs for real while the recording keeps the texts with their places.
		font_->SetTarget(test::SocialScreen::W, test::SocialScreen::H, screen_.back.data());
		SetDrawFontInstance(font_.get());
		SetTextRecording(true);
	}
	~TextCapture()
	{
		// Recording stops and the global font pointer is cleared before the members go, because
		// font_ is destroyed right after this body.
		SetTextRecording(false);
		SetDrawFontInstance(nullptr);
	}

private:
	test::SocialScreen screen_;
	test::FontTestFolder fonts_;
	std::unique_ptr<TDrawFont> font_ = fonts_.Load();
};

// Fourteen table rows with eleven members: the player at 1, id 11 at 2, removed rows at 3 to 5,
// and ids 12 to 20 at 6 to 14. Later tests rely on these places, for example index 7 being id 13.
std::vector<MemberRow> Eleven()
{
	std::vector<MemberRow> rows { { kMe, "Me", 1 }, { 11, "Vicar" }, { 0, "" }, { 0, "" }, { 0, "" } };
	for (std::int32_t id = 12; id <= 20; ++id)
		rows.push_back({ id, "M" + std::to_string(id) });
	return rows;
}

TEST_F(GuildTabTest, ElevenMembersWithRemovedRowsMakeThreePages)
{
	Guild(Eleven());
	struct Case {
		std::int32_t asked, shown, firstMember, lastRowMember;
	};
	// Five rows make a page, and removed rows are skipped. Page 1 holds indexes 1, 2, 6, 7 and 8;
	// page 3 holds just index 14, so its fifth row answers 0. Page 9 does not exist and falls back
	// to 3.
	for (const Case c : { Case { 1, 1, 1, 8 }, Case { 3, 3, 14, 0 }, Case { 9, 3, 14, 0 } }) {
		form.MemberPage = c.asked;
		form.ListMembers();
		EXPECT_EQ(form.ListedCount, 11);
		EXPECT_EQ(form.MemberPageCount, 3);
		EXPECT_EQ(form.MemberPage, c.shown) << c.asked;
		EXPECT_EQ(form.RowMember(1), c.firstMember) << c.asked;
		EXPECT_EQ(form.RowMember(5), c.lastRowMember) << c.asked;
	}
	// An empty guild still has one page, so the counter never reads page 1 of 0.
	Guild({});
	form.ListMembers();
	EXPECT_EQ(form.MemberPageCount, 1);
}

TEST_F(GuildTabTest, ChecksSkipTheOwnRowAndWaitWhileThePermissionWindowIsOpen)
{
	Guild(Eleven());
	form.MemberPage = 1;
	form.ListMembers();
	form.ToggleMemberCheck(1); // the player
	EXPECT_EQ(form.CheckedCount, 0);
	form.ToggleMemberCheck(2);
	EXPECT_EQ(form.CheckedCount, 1);
	EXPECT_EQ(GuildMembers[2].Selected, 1);
	// While the permission window is open its targets are the selected members, so a check is
	// refused with a notice and the mark stays as it was.
	rights.Visible = true;
	form.ToggleMemberCheck(2);
	EXPECT_EQ(host.notices, std::vector<std::string> { "Open permission" });
	EXPECT_EQ(GuildMembers[2].Selected, 1);
	rights.Visible = false;
	// Member 2 is already checked, yet the total is 10 and not 11: the count is that of the marked
	// members, not a sum of clicks.
	form.ToggleCheckAll();
	EXPECT_EQ(form.CheckedCount, 10); // everybody but the player
	form.ToggleCheckAll();
	EXPECT_EQ(form.CheckedCount, 0);
	EXPECT_EQ(GuildMembers[6].Selected, 0);
}

// Entering the world again clears the rows' marks an earlier character left, pictures
// included, and the check-all box.
TEST_F(GuildTabTest, MemberRowsShowTheirElementAndFigure)
{
	// Records the figures in drawing order. It is a local object, so the fixture's own friend host
	// is put back before the test body ends.
	struct Figures : test::NeutralFriendHost {
		std::vector<FriendFigure> drawn;
		void DrawFigure(const FriendFigure &f, std::int32_t, std::int32_t) override { drawn.push_back(f); }
	} figures;
	SetFriendHost(&figures);
	Guild({ { kMe, "Me", 1 }, { 11, "Vicar" } });
	GuildMembers[2].Attr1 = 3; // element
	GuildMembers[2].Attr2 = 4; // body type
	GuildMembers[2].Attr3 = 2; // look style
	form.DrawMemberPage();
	// The 3 in the picture name is the element from Attr1.
	EXPECT_EQ(form.MemberRows[2].ElementIcon->PicName, "Icon_Element_3_1");
	EXPECT_TRUE(form.MemberRows[2].ElementIcon->Visible);
	ASSERT_EQ(figures.drawn.size(), 2u);
	// Figures are drawn row by row: entry 0 is the player's row and entry 1 the second member's.
	EXPECT_EQ(figures.drawn[1].Id, 11);
	EXPECT_EQ(figures.drawn[1].BodyType, 4);
	EXPECT_EQ(figures.drawn[1].LookStyle, 2);
	SetFriendHost(&friends);
}

TEST_F(GuildTabTest, TheOwnRowTakesThePlayersOwnValuesAndLevelsGoInTheLevelDigits)
{
	// The player stands in the second row here, so the test can tell his row from the first one
	// and from the leader's.
	Guild({ { 1, "Lead", 1 }, { kMe, "Me" } });
	GuildMembers[1].Level = 30;
	GuildMembers[1].SecondName = "lead text";
	// The player's own record is stale: the player's own values are shown.
	GuildMembers[2].Level = 5;
	GuildMembers[2].SecondName = "old";
	// These values differ from the record above in level and text, so whichever source the page
	// reads is visible in the result.
	host.card.level = 42;
	host.card.job = 8;
	host.card.shortText = "mine";
	form.DrawMemberPage();
	const TPoint at = form.GetScreenPos();
	const std::int32_t X = at.X, Y = at.Y;
	// The rows lie 65 pixels apart, at 100 and 165. The first row shows the record's level 30; the
	// second shows 42 from the player's own card, not the stale 5.
	EXPECT_EQ(host.levelDraws,
	    (std::vector<test::NeutralSocialHost::LevelDraw> { { 30, X + 199, Y + 100 }, { 42, X + 199, Y + 165 } }));
	EXPECT_EQ(form.MemberRows[1].ShortText->Text, "lead text");
	EXPECT_EQ(form.MemberRows[2].ShortText->Text, "mine");
	EXPECT_EQ(form.MemberRows[2].JobIcon->PicName, "Icon_Defender_2");
	EXPECT_TRUE(form.MemberRows[2].JobIcon->Visible);
}

// The page counter and the online count are glyphs of the "Num_MainInfo" strip: ten digit
// rows, then the separator in row 11.
TEST_F(GuildTabTest, MemberPageNumbersAndOnlineCountAreMainInfoGlyphs)
{
	test::SocialScreen screen;
	// The strip gets 12 glyph rows of 8 by 10 pixels, indexes 0 to 11, each in a colour of its
	// own, so the colour of one pixel tells which glyph was drawn.
	screen.DigitStrip("Num_MainInfo", 8, 10, 12);
	Guild(Eleven()); // eleven listed on three pages, the player the only one online
	form.MemberPage = 2;
	form.DrawMemberPage();
	const TPoint at = form.GetScreenPos();
	const std::int32_t X = at.X, Y = at.Y;
	struct Spot {
		const char *what;
		std::int32_t x, y;
		int glyph;
	};
	// Numbers are placed by their digits' width of 8. The two digits of eleven start at 150 and
	// 158, and the single digit of page 2 starts 9 before the separator, so it ends one pixel
	// short of it.
	const Spot spots[] = {
		{ "page 2, ending before the separator", X + 166 - 9, Y + 425, 2 },
		{ "the page separator", X + 166, Y + 425, 11 },
		{ "page count 3", X + 174, Y + 425, 3 },
		{ "one online", X + 134, Y + 80, 1 },
		{ "the count's separator, 3 after its digits", X + 145, Y + 80, 11 },
		{ "eleven listed, 5 after the separator", X + 150, Y + 80, 1 },
		{ "eleven listed, its second digit", X + 158, Y + 80, 1 },
	};
	// The probed point, 4 right and 5 down, lies in the middle of a glyph, clear of its edges.
	for (const Spot &p : spots)
		EXPECT_EQ(screen.At(p.x + 4, p.y + 5), test::SocialScreen::DigitColour(p.glyph)) << p.what;
}

// The information page's size is the member count less four plus the vices held, a removed
// ordinary row still counted: what the guild information message said it holds.
TEST_F(GuildTabTest, TheInformationPageSizeFollowsTheMemberCountAndTheVices)
{
	TextCapture texts;
	// Eight table rows, four of them filled. The expected size is 8 - 4 + 1 = 5.
	Guild({ { kMe, "Me", 1 }, { 11, "Vicar" }, { 0, "" }, { 0, "" }, { 0, "" }, { 12, "Ann" }, { 0, "" }, { 14, "Bob" } });
	manager.ViceCount = 1;
	(void)TakeDrawnTexts();
	form.DrawGuildInfo();
	const TPoint at = form.GetScreenPos();
	std::vector<std::string> sizes;
	// The page draws many texts, so the size is picked out by its exact place. Collecting matches
	// in a list also catches a number drawn twice or not at all.
	for (const DrawnText &t : TakeDrawnTexts())
		if (t.X == at.X + 275 && t.Y == at.Y + 129) sizes.push_back(t.Text);
	EXPECT_EQ(sizes, (std::vector<std::string> { "5" })) << "eight rows, one vice: four filled rows would say 4";
}

// The friend list's first guild page counts who is online as it draws, not what another
// window counted last.
TEST_F(GuildTabTest, TheFriendListsGuildPageCountsTheOnlineMembersAsItDraws)
{
	TextCapture texts;
	Guild({ { kMe, "Me", 1 }, { 11, "Vicar" }, { 12, "Ann" } });
	TBrelo_ICQList list;
	Brelo_ICQList = &list;
	list.SetPageLayout(1);
	list.Tab = 1;
	// A wrong count is planted on purpose. If the page showed this global without counting again,
	// the first check would read 0.
	GuildOnlineCount = 0;
	// Empties the record before drawing, so what it returns comes from this one draw. The search
	// matches texts that begin with the label, the number being part of the same text.
	auto shown = [&list] {
		(void)TakeDrawnTexts();
		list.Draw();
		std::vector<std::string> counts;
		for (const DrawnText &t : TakeDrawnTexts())
			if (t.Text.rfind("Ppl online:", 0) == 0) counts.push_back(t.Text);
		return counts;
	};
	EXPECT_EQ(shown(), (std::vector<std::string> { "Ppl online:1" })) << "the player alone";
	// Ann's record is left alone; being present in the world is enough to have her counted.
	guildHost.AddWorld(12, "Ann");
	EXPECT_EQ(shown(), (std::vector<std::string> { "Ppl online:2" }));
	// The list is a local object, so the global pointer to it is cleared before it goes.
	Brelo_ICQList = nullptr;
}

// A member's waiting guild mail blinks over his row's mail button on the friend list's guild
// tab, 25 pixels lower than the friend tab's blink.
TEST_F(GuildTabTest, TheFriendListsGuildTabBlinksAMembersWaitingMail)
{
	test::SocialScreen screen;
	constexpr std::uint16_t kBlink = 0xF800;
	// A picture of one solid colour: any probed pixel of that colour can be put down to the blink.
	screen.cache.LoadBmpFromStream(
	    test::BmpFile16(70, 50, std::vector<std::uint16_t>(70 * 50, kBlink)), "anim_Gotmail", "", 0, true);
	Guild({ { kMe, "Me", 1 }, { 11, "Vicar" }, { 12, "Ann" } });
	GuildMembers[3].MailFlag = 1; // Ann: row 3 of the first guild page
	TBrelo_ICQList list;
	list.SetPageLayout(1);
	list.Tab = 1;
	list.Draw();
	const TPoint at = list.GetScreenPos();
	// Both heights are probed in all five rows. The blink has to appear at the lower one in Ann's
	// row, and the other nine points must not show it.
	for (std::int32_t r = 0; r < 5; ++r)
		for (const std::int32_t lower : { 0, 25 })
			EXPECT_EQ(screen.At(at.X + 205, at.Y + 44 + 58 * r + list.RowYOffset + lower + 5) == kBlink, r == 3 && lower == 25)
			    << "row " << r << ", " << lower << " lower";
}

// The notice page stands each row's author beside the row: the member the board found for it.
TEST_F(GuildTabTest, TheNoticePageDrawsEachRowsAuthorBesideIt)
{
	struct Figures : test::NeutralFriendHost {
		std::vector<std::pair<std::int32_t, std::int32_t>> drawn; // id, y
		// Figures with id 0 are left out, so the list holds the authors that were really found.
		void DrawFigure(const FriendFigure &f, std::int32_t, std::int32_t y) override
		{
			if (f.Id != 0) drawn.emplace_back(f.Id, y);
		}
	} figures;
	SetFriendHost(&figures);
	Guild({ { kMe, "Me", 1 }, { 11, "Vicar" }, { 12, "Ann" } });
	TOrgNoticeForm board;
	OrgNoticeForm = &board;
	board.Rows[1].AuthorId = 12;
	board.Rows[3].AuthorId = 11;
	board.Rows[4].AuthorId = 55; // no longer a member: nobody stands there
	// The page draws from the member slots, which this fills from the author ids. Without it the
	// ids set above would not reach the drawing.
	board.MapAuthors();
	form.DrawNoticePage();
	const std::int32_t y = form.GetScreenPos().Y;
	// Row 1 stands at 105 and row 3 two steps of 65 lower, at 235. The author with id 55 has no
	// slot and adds nothing.
	EXPECT_EQ(figures.drawn, (std::vector<std::pair<std::int32_t, std::int32_t>> { { 12, y + 105 }, { 11, y + 105 + 130 } }));
	OrgNoticeForm = nullptr;
	SetFriendHost(&friends);
}

TEST_F(GuildTabTest, TheMailIconWritesAGuildMailToThatMember)
{
	Guild(Eleven());
	TBrelo_ICQList list;
	TJarvo_ReadMailForm reader;
	reader.Category = 1;
	TJarvo_SendMailForm send;
	// The icon works on three windows through their globals: the list changes its tab, the reader
	// takes the sender, and the writing window opens because no mail is stored.
	Brelo_ICQList = &list;
	Jarvo_ReadArmyMailForm = &reader;
	Jarvo_SendMailForm = &send;
	form.DrawMemberPage();
	// The own row has no mail icon to press.
	form.MemberRows[1].MailIcon->OnMouseUpTag(1);
	EXPECT_FALSE(send.Visible);
	Select({ 2 });
	// Select() sets the member's mark and the count but not the row's box, so the box is set by
	// hand. The press has to clear both.
	form.RowChecked[2] = 1;
	form.MemberRows[2].MailIcon->OnMouseUpTag(2);
	EXPECT_EQ(list.Tab, 1);
	EXPECT_EQ(reader.SenderId, 11);
	EXPECT_FALSE(reader.Visible) << "no mail of his is stored";
	EXPECT_TRUE(send.Visible);
	EXPECT_EQ(send.TargetId, 11);
	EXPECT_EQ(send.Mode, TJarvo_SendMailForm::kModeMember);
	EXPECT_EQ(form.RowChecked[2], 0);
	EXPECT_EQ(form.CheckedCount, 0);
	Brelo_ICQList = nullptr;
	Jarvo_ReadArmyMailForm = nullptr;
	Jarvo_SendMailForm = nullptr;
	ClearFriends(); // the list's refresh filled the friend table the later tests read
}

TEST_F(GuildTabTest, EnteringTheWorldClearsTheRowMarks)
{
	Guild(Eleven());
	form.MemberPage = 1;
	form.ListMembers();
	form.ToggleMemberCheck(2);
	// One box was checked before, so this turns the check-all box on. The assertions below make
	// sure there is something to clear.
	form.ToggleCheckAll();
	ASSERT_EQ(form.CheckAllOn, 1);
	ASSERT_EQ(form.RowChecked[2], 1);
	// The pictures get values from 41 up, so the -1 expected afterwards can come from nothing but
	// the reset.
	for (std::size_t r = 1; r <= TJarvo_EmotiomForm::kMemberRows; ++r)
		form.MemberRows[r].Check->PicIndex = 40 + static_cast<std::int32_t>(r); // the check pictures shown
	form.ResetGuildRowMarks();
	for (std::size_t r = 1; r <= TJarvo_EmotiomForm::kMemberRows; ++r) {
		EXPECT_EQ(form.RowChecked[r], 0) << r;
		EXPECT_EQ(form.MemberRows[r].Check->PicIndex, -1) << r;
	}
	EXPECT_EQ(form.CheckAllOn, 0);
}

TEST_F(GuildTabTest, ThePermissionButtonRefuses)
{
	struct Case {
		const char *what;
		std::int32_t player;
		std::vector<std::size_t> selected;
		std::string notice;
	};
	// The player's id decides who is asking: kMe is the leader and 11 a vice with every right. The
	// vice is still refused for M3, who holds the permission right too. The notice joins text and
	// name without blanks.
	const std::vector<Case> cases {
		{ "nobody selected", kMe, {}, "Pick guildmate first" },
		{ "the leader selected", 11, { 1 }, "Cant edit Leader" },
		{ "a vice picks a holder of the permission right", 11, { 3 }, "No authority to modifyM3rights" },
	};
	for (const Case &c : cases) {
		// Filling the table anew also drops the marks of the case before, which would otherwise
		// count as selected.
		Guild({ { kMe, "Me", 1 }, { 11, "Vicar", 1 }, { 13, "M3", 1 } });
		host.playerId = c.player;
		host.notices.clear();
		for (std::size_t i : c.selected)
			GuildMembers[i].Selected = 1;
		form.CheckedCount = static_cast<std::int32_t>(c.selected.size());
		form.EditPermissionsClick();
		EXPECT_EQ(host.notices, std::vector<std::string> { c.notice }) << c.what;
		EXPECT_FALSE(rights.Visible) << c.what;
	}
}

TEST_F(GuildTabTest, TheLeadershipGoesOnlyToAnOnlineMember)
{
	// States 2 and 3 both count as offline here, while state 1 further down is accepted.
	for (const std::uint8_t state : { 2, 3 }) {
		Guild({ { kMe, "Me", 1 }, { 11, "Vicar", 0, state } });
		host.notices.clear();
		Select({ 2 });
		form.GiveLeaderClick();
		EXPECT_EQ(host.notices, std::vector<std::string> { "Member is offline" }) << int(state);
		// A refusal keeps the selection, so the player need not pick the member again.
		EXPECT_EQ(GuildMembers[2].Selected, 1);
	}
	Guild({ { kMe, "Me", 1 }, { 11, "Vicar", 0, 1 } });
	Select({ 2 });
	form.GiveLeaderClick();
	ASSERT_EQ(host.questions, std::vector<std::string> { "Sure to give leader?" });
	// The selection is dropped as soon as the question is up. The member's id therefore has to be
	// kept for the answer, which still sends 11.
	EXPECT_EQ(form.CheckedCount, 0);
	host.pendingOk();
	EXPECT_EQ(GuildSends(12), std::vector<std::int32_t> { 11 });
}

TEST_F(GuildTabTest, KickingThreeMembersSendsOneMessageEach)
{
	Guild(Eleven());
	Select({ 2, 7, 9 });
	form.KickClick();
	ASSERT_EQ(host.questions, std::vector<std::string> { "Sure to remove guild members?" });
	// Nothing goes out until the question is confirmed.
	EXPECT_TRUE(GuildSends(7).empty());
	host.pendingOk();
	// Indexes 2, 7 and 9 of the table are ids 11, 13 and 15, sent in table order as separate
	// messages. The manager's target is only borrowed for them and ends at 0.
	EXPECT_EQ(GuildSends(7), (std::vector<std::int32_t> { 11, 13, 15 }));
	EXPECT_EQ(form.CheckedCount, 0);
	EXPECT_EQ(manager.TargetId, 0);
}

TEST_F(GuildTabTest, MemberStatesComeInFiveByteEntries)
{
	Guild({ { kMe, "Me" }, { 11, "A" }, { 12, "B" }, { 13, "C" } });
	base::ByteWriter w;
	// After the sub byte 61 each entry is a 32-bit id and a state byte. The single byte at the end
	// is too short for an entry and is ignored; member 12, who is not named, keeps state 0.
	w.U8(61).I32(11).U8(2).I32(13).U8(1).U8(0xEE); // a stray byte after two entries
	form.ReceiveMemberStates(w.Take());
	EXPECT_EQ(GuildMembers[2].State, 2);
	EXPECT_EQ(GuildMembers[3].State, 0);
	EXPECT_EQ(GuildMembers[4].State, 1);
	// An id of 11 without its state byte. The length is given because the text holds zero bytes
	// and would otherwise end at the first one. The incomplete entry leaves the earlier state 2.
	form.ReceiveMemberStates(std::string("\x3d\x0b\x00\x00\x00", 5));
	EXPECT_EQ(GuildMembers[2].State, 2);
	// Levels and jobs are stored only while the server supplies them.
	form.SetMemberLevel(12, 40);
	EXPECT_EQ(GuildMembers[3].Level, 0);
	host.serverStates = true;
	form.SetMemberLevel(12, 40);
	form.SetMemberJob(12, 8);
	EXPECT_EQ(GuildMembers[3].Level, 40);
	EXPECT_EQ(GuildMembers[3].Job, 8);
}

// One battle entry of 49 bytes: the guild id at offset 4, the name at 9 and the echo value at 30.
// The name is padded with blanks to 14 bytes, and a longer one would be cut, so the fields behind
// it stay in place.
std::string BattleEntry(std::uint32_t guild, std::string_view name, std::int32_t echo)
{
	base::ByteWriter w;
	std::string padded(name);
	padded.resize(14, ' ');
	w.U32(1).U32(guild).U8(0).Bytes(padded).U8(0).U8(3).I32(1500).U8(2).I32(echo).Bytes("Leader        ").U8(30);
	return w.Take();
}

TEST_F(GuildTabTest, TheFirstBattleEntrysLevelIsTheAllianceLevelWithItsLabel)
{
	test::SocialScreen screen;
	screen.DigitStrip("Num_White3_1", 6, 8, 10);
	screen.cache.LoadBmpFromStream(test::BmpFile16(20, 8, std::vector<std::uint16_t>(20 * 8, 0xF800)), "Main_Word_Lv",
	    "", 0, true);
	Guild({ { kMe, "Me", 1 } });
	// The body starts with the sub byte 0x44 and the number of entries.
	form.ReceiveBattleEntries("\x44\x01" + BattleEntry(5001, "Hawks", 1)); // level 30
	form.DrawBattlePage();
	const TPoint at = form.GetScreenPos();
	const std::int32_t X = at.X, Y = at.Y;
	EXPECT_EQ(screen.At(X + 30 + 2, Y + 195 + 2), 0xF800) << "the label";
	EXPECT_EQ(screen.At(X + 55 + 2, Y + 195 + 2), test::SocialScreen::DigitColour(3)) << "25 past the label";
	// Digits are 6 wide and overlap by one pixel, so the 0 begins 5 after the 3. The probe goes 3
	// in rather than 2 to stay well clear of the shared column.
	EXPECT_EQ(screen.At(X + 60 + 3, Y + 195 + 2), test::SocialScreen::DigitColour(0)) << "one pixel of overlap";
}

TEST_F(GuildTabTest, BattleEntriesAreReadWholeAndCutShortBodiesKeepWhatCame)
{
	const std::string a = BattleEntry(5001, "Hawks", 77), b = BattleEntry(5002, "Wolves", 88),
	                  c = BattleEntry(5003, "Owls", 99);
	struct Case {
		std::string body;
		std::vector<std::uint32_t> guilds;
	};
	// The fourth body ends 20 bytes into its third entry, after the guild id but inside the name:
	// nothing of that entry is kept. The fifth announces five entries, and the three places take
	// the first three.
	const std::vector<Case> cases {
		{ std::string("\x44\x00", 2), { 0, 0, 0 } },
		{ "\x44\x01" + a, { 5001, 0, 0 } },
		{ "\x44\x03" + a + b + c, { 5001, 5002, 5003 } },
		{ "\x44\x03" + a + b + c.substr(0, 20), { 5001, 5002, 0 } },
		{ "\x44\x05" + a + b + c + a, { 5001, 5002, 5003 } },
	};
	for (const Case &k : cases) {
		// The same form takes one body after another, so the zeros expected for a shorter body
		// also show that entries of the one before are cleared.
		form.ReceiveBattleEntries(k.body);
		for (std::size_t i = 0; i < 3; ++i)
			EXPECT_EQ(form.GuildBattleEntries[i + 1].GuildId, k.guilds[i]) << k.body.size() << " entry " << i + 1;
	}
	// The name is stored with its padding. Code that compares or shows it has to deal with the
	// trailing blanks itself.
	EXPECT_EQ(form.GuildBattleEntries[1].GuildName, "Hawks         ");
	EXPECT_EQ(form.GuildBattleEntries[2].EchoValue, 88);
	EXPECT_EQ(form.GuildBattleEntries[1].Level, 30);
}

TEST_F(GuildTabTest, TheBattleMailIconWritesToTheFirstLeaderUpToTwoBlanks)
{
	struct Case {
		const char *leader; // 14 bytes as the server pads them
		std::vector<std::string> letters;
	};
	// The name ends at the first two blanks in a row, so a single blank inside stays: "Al Bo  x"
	// gives "Al Bo". Two leading blanks give an empty name, and a name without such a pair sends
	// no letter at all.
	const Case cases[] {
		{ "Leader        ", { "Leader" } },
		{ "Al Bo  x      ", { "Al Bo" } },
		{ "  Front       ", { "" } },
		{ "FourteenChars!", {} },
		{ "Thirteen12345 ", {} },
	};
	for (const Case &c : cases) {
		host.lettersTo.clear();
		form.ReceiveBattleEntries("\x44\x01" + BattleEntry(5001, "Hawks", 1));
		// BattleEntry writes a fixed leader, so the name under test is put straight into the
		// stored entry.
		form.GuildBattleEntries[1].LeaderName = c.leader;
		form.BattleMailIcon->OnMouseUp();
		EXPECT_EQ(host.lettersTo, c.letters) << c.leader;
	}
}

TEST_F(GuildTabTest, TheRefreshCarriesTheFilledEntriesPairs)
{
	// Asked before a list came, the request is just 39, 61 and a count of 0.
	form.RequestBattleRefresh();
	form.ReceiveBattleEntries("\x44\x03" + BattleEntry(5001, "Hawks", 77) + BattleEntry(0, "", 0)
	    + BattleEntry(5003, "Owls", 99));
	form.RequestBattleRefresh();
	ASSERT_EQ(host.bodies.size(), 2u);
	EXPECT_EQ(host.bodies[0], std::string("\x27\x3d\x00", 3));
	base::ByteWriter w;
	// The count is 2, not 3: the middle entry has guild id 0 and is skipped. The filled ones go
	// out as guild id and echo value.
	w.U8(39).U8(61).U8(2).U32(5001).I32(77).U32(5003).I32(99);
	EXPECT_EQ(host.bodies[1], w.Take());
	// The text lasts for the length of the send, which is why the host reads it there.
	EXPECT_TRUE(form.BattleRefreshText.empty());
	form.ClearBattleEntries(); // 70/7
	EXPECT_EQ(form.GuildBattleEntries[1].GuildId, 0u);
}

TEST_F(GuildTabTest, TheOwnGuildIsFoundOnTheBattlePageByName)
{
	struct Case {
		const char *entry;
		bool listed;
	};
	// Case and trailing blanks or tabs are ignored, since the server pads the names. A leading
	// blank counts as a difference, and so does a shorter name.
	for (const Case c : { Case { "hAWKS", true }, Case { "Hawks\t  ", true }, Case { " Hawks", false },
	         Case { "Hawk", false } }) {
		Guild({ { kMe, "Me" } });
		form.ReceiveBattleEntries("\x44\x01" + BattleEntry(5001, c.entry, 1));
		EXPECT_EQ(form.GuildBattleListsOwnGuild(), c.listed) << c.entry;
	}
}

// The expected rights message: the member's id, the number 7, then seven pairs of right number and
// value. Entry 0 of the array is not sent.
std::string RightsBody(std::int32_t member, std::array<std::uint8_t, 8> state)
{
	base::ByteWriter w;
	w.U8(39).U8(16).I32(member).U8(7);
	for (std::uint8_t i = 1; i <= 7; ++i)
		w.U8(i).U8(state[i]);
	return w.Take();
}

// The expected message for a vice change. A negative code leaves the last byte out, as sub 11 ends
// with the member's id while sub 14 carries an answer byte.
std::string ViceBody(std::uint8_t sub, std::int32_t member, int code = -1)
{
	base::ByteWriter w;
	w.U8(39).U8(sub).I32(member);
	if (code >= 0) w.U8(static_cast<std::uint8_t>(code));
	return w.Take();
}

TEST_F(GuildTabTest, ConfirmingRightsSendsOnePerMemberAndTheViceChangeForOne)
{
	std::vector<MemberRow> rows(9, MemberRow { 0, "" });
	// These indexes count from 0, the selections below from 1: rows[2] is member 3. The rows carry
	// no vice mark, so it is the place in the table that makes member 3 a vice and member 9 an
	// ordinary member.
	rows[0] = { kMe, "Me", 1 };
	rows[2] = { 13, "Vice3" };
	rows[8] = { 19, "Ninth" };
	rows[5] = { 16, "Sixth" };
	struct Case {
		const char *what;
		std::vector<std::size_t> selected;
		std::uint8_t vice;
		std::vector<std::string> bodies;
	};
	const std::array<std::uint8_t, 8> none {};
	// With two members the ticked vice check is left out and just the rights go. With one member a
	// change follows the rights: sub 11 takes the post away, sub 14 with answer 1 gives it.
	const std::vector<Case> cases {
		{ "two members", { 6, 9 }, 1, { RightsBody(16, none), RightsBody(19, none) } },
		{ "a vice unticked", { 3 }, 0, { RightsBody(13, none), ViceBody(11, 13) } },
		{ "an ordinary member made vice", { 9 }, 1, { RightsBody(19, none), ViceBody(14, 19, 1) } },
	};
	for (const Case &c : cases) {
		Guild(rows);
		host.bodies.clear();
		for (std::size_t i : c.selected)
			GuildMembers[i].Selected = 1;
		form.CheckedCount = static_cast<std::int32_t>(c.selected.size());
		// The check is set directly and the window is not shown, so the permission states are
		// still all 0, which gives the empty rights expected above.
		rights.ViceCheckState = c.vice;
		rights.ConfirmPermissions();
		EXPECT_EQ(host.bodies, c.bodies) << c.what;
		EXPECT_EQ(form.CheckedCount, 0) << c.what;
		EXPECT_FALSE(rights.Visible) << c.what;
	}
}

TEST_F(GuildTabTest, ShowingTheRightsWindowFollowsWhatThePlayerMayGrant)
{
	// A non-leader holding rights 2 and 5 opens it for a member holding them all.
	Guild({ { 1, "Lead", 1 }, { kMe, "Me" }, { 13, "Target", 1 } });
	GuildMembers[2].Permissions[2] = GuildMembers[2].Permissions[5] = 1;
	GuildMembers[3].Selected = 1;
	// A positive target is the table index of one member; -2 stands for several selected members.
	form.PermissionTarget = 3;
	rights.Show();
	// The loop starts at 2 because right 1 has no visible check even for a leader. The state is
	// what both sides hold: the target has every right, the player 2 and 5, so just those two are
	// set.
	for (std::size_t i = 2; i <= 7; ++i)
		EXPECT_EQ(bool(rights.Checks[i]->Visible), i == 2 || i == 5) << i;
	EXPECT_EQ(rights.PermissionState, (std::array<std::uint8_t, 8> { 0, 0, 1, 0, 0, 1, 0, 0 }));
	// Several members: checks 1 to 5 start clear; 6 and 7 were clear already.
	rights.Hide();
	form.PermissionTarget = -2;
	rights.Show();
	EXPECT_EQ(rights.PermissionState, (std::array<std::uint8_t, 8> {}));
	// The own guild on the battle page: right 7 is hidden but kept from the target.
	Guild({ { kMe, "Me", 1 }, { 13, "Target", 1 } });
	GuildMembers[2].Selected = 1;
	// An entry with the own guild's name is what hides right 7.
	form.ReceiveBattleEntries("\x44\x01" + BattleEntry(5001, "Hawks", 1));
	form.PermissionTarget = 2;
	rights.Hide();
	rights.Show();
	EXPECT_FALSE(rights.Checks[7]->Visible);
	// Hiding a check must not take the right away: the state is sent on confirming, so a 0 here
	// would strip the member of a right the player could not see.
	EXPECT_EQ(rights.PermissionState[7], 1);
	EXPECT_EQ(rights.PermissionState[1], 1); // the leader passes right 1 on unseen
}

TEST_F(GuildTabTest, SeveralTargetsKeepChecksSixAndSevenFromTheLastShowing)
{
	// The leader, holding every right, first opens the window for one member holding them all.
	Guild({ { kMe, "Me", 1 }, { 12, "Second", 1 }, { 13, "Third" } });
	Select({ 2 });
	form.PermissionTarget = 2;
	rights.Show();
	// Hide keeps the states, and the second showing depends on that.
	rights.Hide();
	// Select() does not remove marks, so the first one is cleared by hand before the next
	// selection.
	GuildMembers[2].Selected = 0;
	// Then for two members: 1 to 5 and the vice check clear, 6 and 7 as they were.
	Select({ 2, 3 });
	form.PermissionTarget = -2;
	rights.Show();
	EXPECT_EQ(rights.PermissionState, (std::array<std::uint8_t, 8> { 0, 0, 0, 0, 0, 0, 1, 1 }));
	EXPECT_EQ(rights.ViceCheckState, 0);
	host.bodies.clear();
	rights.ConfirmPermissions();
	const std::array<std::uint8_t, 8> kept { 0, 0, 0, 0, 0, 0, 1, 1 };
	// Both members receive the same rights, 6 and 7 from the earlier showing, whatever each of
	// them held before.
	EXPECT_EQ(host.bodies, (std::vector<std::string> { RightsBody(12, kept), RightsBody(13, kept) }));
}

} // namespace
} // namespace orvel

namespace orvel {
namespace {

// A guild of one, led by the player, together with the alliance window that the fifth tab and the
// stronghold trip work with.
class GuildActionsTest : public GuildTabTest {
protected:
	GuildActionsTest() { Guild({ { kMe, "Me", 1 } }); }
	TAllianceInfoForm alliance;
};

TEST_F(GuildActionsTest, TheStrongholdTripCarriesTheKindAsBothBytes)
{
	struct Case {
		std::uint16_t stronghold;
		std::uint8_t kind;
		bool inside;
		bool sent;
		std::uint8_t flags;
	};
	// The cases show the order of the steps. Being inside stops the trip first, with a notice and
	// both flags at 0. Then the flags are set from the kind, 1 for kind 1 and 0 for kind 3. A
	// stronghold of 0 stops it after that, so the flags are 1 though nothing was sent.
	for (const Case c : { Case { 12010, 1, false, true, 1 }, Case { 12010, 3, false, true, 0 },
	         Case { 0, 1, false, false, 1 }, Case { 12010, 1, true, false, 0 } }) {
		host.sent.clear();
		host.notices.clear();
		// Cleared for each case, or the last one could show flags left by an earlier trip.
		form.StrongholdFlag1 = form.StrongholdFlag2 = 0;
		manager.GuildLevelExtra = c.stronghold;
		manager.GuildWarFlag = c.kind;
		alliance.InStronghold = c.inside ? 1 : 0;
		form.GoToStronghold();
		EXPECT_EQ(!host.sent.empty(), c.sent) << c.stronghold << " kind " << int(c.kind);
		EXPECT_EQ(form.StrongholdFlag1, c.flags);
		EXPECT_EQ(form.StrongholdFlag2, c.flags);
		EXPECT_EQ(host.notices.size(), c.inside ? 1u : 0u);
	}
	EXPECT_EQ(alliance.TargetStronghold, 0); // the last trip stopped before naming it
}

TEST_F(GuildActionsTest, TabsActOnThePressAndTheAllianceTabOnlySwapsWindows)
{
	form.Show();
	form.ShowGuildPage(1);
	TJarvo_FixedButton *members = form.GuildPageButtons[2];
	// Just the press is given, without a release, so the page has to change on the press itself.
	members->MouseDown({}, members->Left, members->Top);
	EXPECT_EQ(form.GuildPageNo, 2);
	EXPECT_EQ(form.PicName, "Form_ArmyGrounp_1");
	EXPECT_TRUE(members->Pressed);
	TJarvo_FixedButton *allies = form.GuildPageButtons[5];
	// The page number becomes 5, but the form is hidden and the alliance window takes its place at
	// the same left edge.
	allies->MouseDown({}, allies->Left, allies->Top);
	EXPECT_EQ(form.GuildPageNo, 5);
	EXPECT_FALSE(form.Visible);
	EXPECT_TRUE(alliance.Visible);
	EXPECT_EQ(alliance.Left, form.Left);
	// The members tab keeps its picture, its marking and its widgets.
	EXPECT_EQ(form.PicName, "Form_ArmyGrounp_1");
	EXPECT_TRUE(members->Pressed);
	EXPECT_FALSE(allies->Pressed);
	EXPECT_TRUE(form.MemberPrev->Visible);
}

TEST_F(GuildActionsTest, WithoutAGuildOnlyTheInformationAndAllianceTabsAct)
{
	// An empty table with leader id 0 is what makes the player guildless.
	Guild({});
	for (const std::uint8_t tab : { 2, 3, 4, 6 }) {
		form.GuildPageNo = 1;
		form.GuildPageOpen = 0;
		// A known picture is put back each time, so a refused tab shows by leaving it alone.
		form.PicName = "Form_Friend";
		form.ShowGuildPage(tab);
		EXPECT_EQ(form.GuildPageNo, 1) << int(tab);
		EXPECT_EQ(form.GuildPageOpen, 0) << int(tab);
		EXPECT_EQ(form.PicName, "Form_Friend") << int(tab);
	}
	EXPECT_TRUE(host.sent.empty()); // neither the board page nor the war list was asked for
	form.ShowGuildPage(1);
	EXPECT_EQ(form.PicName, "Form_ArmyGrounpInfo_1");
	form.Show();
	form.ShowGuildPage(5);
	EXPECT_EQ(form.GuildPageNo, 5);
	EXPECT_TRUE(alliance.Visible);
}

// The guild page opens the tab it kept also for a player without a guild; only the
// information and alliance tabs answer then.
TEST_F(GuildActionsTest, WithoutAGuildTheGuildPageOpensTheKeptInformationOrAllianceTab)
{
	Guild({});
	const struct {
		std::uint8_t tab;
		const char *picture;
		bool socialShown;
	} cases[] { { 1, "Form_ArmyGrounpInfo_1", true }, { 5, "Form_Friend", false } };
	for (const auto &c : cases) {
		// Both windows are put in their starting state, since the alliance case swaps them.
		alliance.Hide();
		form.Show();
		form.PicName = "Form_Friend";
		// The page number is set without opening the tab, as if kept from before. OpenGuildPage
		// then has to open it.
		form.GuildPageNo = c.tab;
		form.OpenGuildPage();
		EXPECT_EQ(form.SocialPage, 5) << int(c.tab);
		EXPECT_EQ(form.PicName, c.picture) << int(c.tab);
		EXPECT_EQ(form.Visible, c.socialShown) << int(c.tab);
		EXPECT_EQ(alliance.Visible, !c.socialShown) << int(c.tab);
	}
}

TEST_F(GuildActionsTest, TheGuildTabsMarkThePageOpen)
{
	for (const std::uint8_t tab : { 2, 3, 4, 6 }) {
		// The mark is cleared first, so each tab must set it itself.
		form.GuildPageOpen = 0;
		form.ShowGuildPage(tab);
		EXPECT_EQ(form.GuildPageOpen, 1) << int(tab);
	}
}

// The information tab asks for the war list only until one came and drops an unconfirmed
// profile edit; the battle tab asks every time.
TEST_F(GuildActionsTest, TheInformationTabAsksForTheWarListOnlyUntilOneCame)
{
	// Counts the requests sent so far and does not clear the list, so an unchanged number means
	// that no new request went out.
	const auto warListAsks = [this] {
		return std::count(host.sent.begin(), host.sent.end(), test::NeutralSocialHost::Sent { 39, 61, 0 });
	};
	form.ProfileChanged = 1;
	form.ShowGuildPage(1);
	EXPECT_EQ(warListAsks(), 1);
	EXPECT_EQ(form.ProfileChanged, 0);
	// A guild id in the first entry is what tells the tab that a war list came.
	form.GuildBattleEntries[1].GuildId = 9;
	form.ShowGuildPage(1);
	EXPECT_EQ(warListAsks(), 1);
	form.ShowGuildPage(6);
	EXPECT_EQ(warListAsks(), 2);
}

// A later entry rebuilds the tab the page byte kept: the battle tab marks the page open and
// asks for the war list. The first opening still shows the friend list, the page closed;
// the battle tab's first draw afterwards reruns the tab once for the entry's refresh flag.
TEST_F(GuildActionsTest, EnteringTheWorldRebuildsTheKeptTabAndFlagsTheBattleRefresh)
{
	const std::vector<test::NeutralSocialHost::Sent> warList { { 39, 61, 0 } };
	form.GuildPageNo = 6;
	form.OpenFriendTab();
	// Opening the friend tab may have sent something; the list is emptied so the next comparison
	// covers the entry alone.
	host.sent.clear();
	form.EnterWorldGuildPage();
	EXPECT_EQ(form.GuildPageOpen, 1);
	EXPECT_EQ(form.PicName, "Form_OrgBattle");
	EXPECT_EQ(host.sent, warList);
	form.Show();
	EXPECT_EQ(form.SocialPage, 2);
	EXPECT_EQ(form.GuildPageOpen, 0);
	EXPECT_EQ(form.PicName, "Form_Friend_2");
	EXPECT_FALSE(form.GuildPageButtons[6]->Visible);
	EXPECT_FALSE(form.EnterBattleButton->Visible || form.EnterBattleGrey->Visible);
	form.ShowGuildPage(6);
	// Showing the battle tab asks for the list itself. Clearing here leaves the request made by
	// the first draw.
	host.sent.clear();
	form.DrawBattlePage();
	EXPECT_EQ(form.BattleRefreshPending, 0);
	EXPECT_EQ(host.sent, warList);
	// The pending flag is 0 by now, so a second draw adds no request. Without that the page would
	// ask on every draw.
	form.DrawBattlePage();
	EXPECT_EQ(host.sent, warList);
}

// The emblem page keeps the tab's trip, leave and invite buttons: by post, and invite only
// by the invite right, whatever the page switch hid.
TEST_F(GuildActionsTest, TheEmblemPageShowsTheTripLeaveAndInviteButtonsByPost)
{
	struct Case {
		const char *who;
		std::vector<MemberRow> rows;
		std::uint16_t stronghold;
		bool leave, invite, trip;
	};
	// Leaving is open to everyone but the leader, inviting follows the right even for the leader,
	// and the trip needs a stronghold other than 0.
	const Case cases[] {
		{ "the leader without the invite right", { { kMe, "Me", 0 } }, 12010, false, false, true },
		{ "a member with the invite right", { { 11, "Lead", 1 }, { kMe, "Me", 1 } }, 0, true, true, false },
		{ "a member without it", { { 11, "Lead", 1 }, { kMe, "Me", 0 } }, 12010, true, false, true },
	};
	// Looks a button up by its picture among the tab's widgets, some of which may be null. A
	// picture that is not found fails the test, so it cannot pass for a hidden button.
	auto shown = [this](std::string_view picture) -> bool {
		for (const TJarvo_GrBasic *w : form.GuildTabWidgets)
			if (w != nullptr && w->PicName == picture) return w->Visible;
		ADD_FAILURE() << picture << " is not a tab button";
		return false;
	};
	for (const Case &c : cases) {
		Guild(c.rows);
		manager.GuildLevelExtra = c.stronghold;
		form.ShowGuildPage(3);
		// The page switch sets its own visibility first; the draw then settles it by post and
		// right.
		form.DrawEmblemPage();
		EXPECT_EQ(shown("btn_exitgroup_1"), c.leave) << c.who;
		EXPECT_EQ(shown("btn_exitgroup_gary_1"), !c.leave) << c.who;
		EXPECT_EQ(shown("Btn_InviteJoin_1"), c.invite) << c.who;
		EXPECT_EQ(shown("Btn_InviteJoin_gary_1"), !c.invite) << c.who;
		EXPECT_EQ(shown("Btn_GoStronghold"), c.trip) << c.who;
		EXPECT_EQ(shown("Btn_GoStronghold_g"), !c.trip) << c.who;
	}
}

TEST_F(GuildActionsTest, LeavingAndDisbandingAskFirst)
{
	form.AskLeaveGuild();
	form.AskDisbandGuild();
	EXPECT_EQ(host.questions, (std::vector<std::string> { "Want to leave this guild?", "Disband the guild?" }));
	// One time for two questions: the disband question is asked in another way and waits without a
	// limit.
	EXPECT_EQ(host.questionMs, (std::vector<std::int32_t> { 5000 })) << "only the leave question lapses";
	EXPECT_EQ(host.playerQuestions, 1) << "the player speaks the disband question";
	EXPECT_TRUE(host.sent.empty());
	// The host holds the answer to the latest question, so this confirms disbanding, which goes
	// out as sub 8.
	host.pendingOk();
	ASSERT_EQ(host.sent.size(), 1u);
	EXPECT_EQ(host.sent[0].sub, 8);
}

} // namespace
} // namespace orvel

namespace orvel {
namespace {

TEST(GuildWarSchedule, TextsJoinTheDayStartAndEnd)
{
	struct Case {
		std::uint8_t weekday;
		std::uint16_t start, length;
		const char *text;
	};
	// The start is a clock number and the length is in minutes: 2130 plus 90 gives 23:00, carrying
	// over the hour. The day stands directly before the time, so day 6 at 20:00 reads "620:00".
	// Day 0 gives an empty text, and day 8 gives the times without a day.
	for (const Case c : { Case { 6, 2000, 60, "620:00-21:00" }, { 3, 2130, 90, "321:30-23:00" },
	         { 1, 2030, 30, "120:30-21:00" }, { 0, 2000, 60, "" }, { 8, 2000, 60, "20:00-21:00" } })
		EXPECT_EQ(TJarvo_EmotiomForm::GuildWarScheduleText(c.weekday, c.start, c.length), c.text)
		    << int(c.weekday) << " " << c.start << " " << c.length;
}

class GuildBattleButtonsTest : public GuildTabTest {
protected:
	// Replaces the battle list with a single entry. "Hawks" is the name Guild() gives the player's
	// guild, so it counts as listed; "Owls" is another guild.
	void Listed(bool listed)
	{
		form.ReceiveBattleEntries("\x44\x01" + BattleEntry(5001, listed ? "Hawks" : "Owls", 7));
	}
};

TEST_F(GuildBattleButtonsTest, TheScheduleAndTheBarredButtonsSpeakInTheNoticeWindow)
{
	// No war times are set yet, so the text stops after the words "Every week".
	form.ShowGuildWarSchedule();
	host.guildWar = SocialGuildWarTimes { 6, 2000, 60 };
	form.ShowGuildWarSchedule();
	form.GuildBuildBarredClick();
	form.GuildMercBarredClick();
	EXPECT_EQ(host.notices, (std::vector<std::string> { "Guild War  \nEvery week ", "Guild War  \nEvery week 620:00-21:00",
	                            "Can't build during Guild War", "Can use only on Guild War" }));
}

TEST_F(GuildBattleButtonsTest, EnteringAsksByPlaceAndGoesBySanctuaryOrCalendar)
{
	Guild(Eleven());
	struct Case {
		bool listed;
		std::uint16_t map;
		const char *said; // a notice, else the question
	};
	// The map alone decides the two notices. On other maps a question comes, worded for the
	// sanctuary if the guild is listed and for the map if it is not.
	const Case cases[] {
		{ true, 10068, "In Sanctuary" },
		{ false, 10066, "In Battlefield" },
		{ true, 10065, "Want to join battle?Sanct?" },
		{ false, 1, "Want to join battle?map?" },
	};
	for (const Case &c : cases) {
		host.notices.clear();
		host.questions.clear();
		Listed(c.listed);
		host.map = c.map;
		form.EnterGuildBattleClick();
		// A refusal is a notice and an offer is a question, so whichever list is filled holds what
		// was said.
		const std::vector<std::string> &said = host.notices.empty() ? host.questions : host.notices;
		EXPECT_EQ(said, (std::vector<std::string> { c.said })) << c.map;
	}
	host.sent.clear();
	// The waiting answer is the last case's, with the guild not listed. The calls after it show a
	// listed guild sending 39/62 instead; the list holds that one message, so the calendar way
	// sent nothing.
	host.pendingOk(); // the unlisted guild goes by the calendar
	Listed(true);
	form.EnterGuildBattleConfirmed();
	EXPECT_EQ(host.wentToGuildWar, 1);
	EXPECT_EQ(host.sent, (std::vector<test::NeutralSocialHost::Sent> { { 39, 62, 0 } }));
	host.teleportBlocked = true;
	host.questions.clear();
	form.EnterGuildBattleClick();
	EXPECT_TRUE(host.questions.empty()) << "the teleport gate refuses first";
}

TEST_F(GuildBattleButtonsTest, TheMercenaryButtonMovesTheEnterButtons)
{
	Guild(Eleven()); // the player holds every right
	TCastleManage castle;
	CastleManage = &castle;
	Listed(false);
	// The phase is read when the buttons are set up, so SetupGuildBattleButtons has to follow
	// every change of phase or list.
	castle.WarPhase = 3;
	form.SetupGuildBattleButtons();
	EXPECT_TRUE(form.MercButton->Visible);
	// With a mercenary button beside it the enter button stands at 81; without one, as for the
	// listed guild below, it stands at 127.
	EXPECT_EQ(form.EnterBattleButton->Left, 81);
	EXPECT_TRUE(form.EnterBattleButton->Visible);
	castle.WarPhase = 1;
	form.SetupGuildBattleButtons();
	EXPECT_TRUE(form.MercGrey->Visible && !form.MercButton->Visible);
	EXPECT_TRUE(form.EnterBattleGrey->Visible && !form.EnterBattleButton->Visible);
	Listed(true);
	form.SetupGuildBattleButtons();
	EXPECT_FALSE(form.MercGrey->Visible) << "a listed guild calls no mercenaries";
	EXPECT_EQ(form.EnterBattleButton->Left, 127);
	EXPECT_TRUE(form.FortBuildButton->Visible);
	// The build button needs the own guild on the list and, of the two phases tried, phase 1. In
	// phase 2 its grey twin takes the place.
	EXPECT_EQ(form.FortBuildRight, 1);
	castle.WarPhase = 2;
	form.SetupGuildBattleButtons();
	EXPECT_TRUE(form.FortBuildGrey->Visible && !form.FortBuildButton->Visible);
	CastleManage = nullptr;
}

TEST_F(GuildBattleButtonsTest, GroupMailNeedsACheckedMember)
{
	Guild(Eleven());
	TJarvo_SendMailForm send;
	Jarvo_SendMailForm = &send;
	form.GuildGroupMailClick();
	EXPECT_EQ(host.notices, (std::vector<std::string> { "Pick guildmate first" }));
	// Marking one member is enough. The window then opens in the mode for ticked members rather
	// than for a single one.
	Select({ 2 });
	form.GuildGroupMailClick();
	EXPECT_EQ(send.Mode, TJarvo_SendMailForm::kModeTickedMembers);
	EXPECT_TRUE(send.Visible);
	Jarvo_SendMailForm = nullptr;
}

} // namespace
} // namespace orvel
