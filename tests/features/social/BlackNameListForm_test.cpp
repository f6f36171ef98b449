// The blacklist: its requests, the server's answers and the chat's question.
#include <string>
#include <vector>

#include "base/ByteWriter.h"
#include "features/social/BlackNameListForm.h"
#include "features/social/SocialTestKit.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/Jarvo_UI_SelectText.h"

namespace orvel {
namespace {

using test::NeutralSocialHost;

// (id, name) entries as a server list.
std::string BlackListBytes(const std::vector<std::pair<std::int32_t, std::string>> &entries)
{
	// No count goes in front of the entries: the list simply ends where its bytes end.
	base::ByteWriter w;
	for (const auto &[id, name] : entries)
		w.I32(id).ShortString(name);
	return w.Take();
}

std::vector<std::string> Shown(const TMorla_BlackNameListForm &form)
{
	// Reads the rows of the list control and not BlackEntries, because the two can differ after a
	// load that stopped early.
	std::vector<std::string> out;
	for (std::int32_t i = 0; i < form.BlackList->GetCount(); ++i)
		out.push_back(form.BlackList->GetItem(i));
	return out;
}

class BlacklistTest : public test::SocialTest {
protected:
	TMorla_BlackNameListForm form;

	// The result byte leads the body. Building it with a length of 1 keeps result 0 as a real zero
	// byte.
	void Reply(std::uint8_t result, std::string_view data) { form.HandleReply(std::string(1, char(result)) + std::string(data)); }
};

TEST_F(BlacklistTest, AddingSendsTheWorldPlayerByIdOrTheTypedNameAlone)
{
	host.worldPlayers = { { "Visitor", 2000 } };
	form.NameEdit->SetText("Visitor");
	form.AddClick();
	EXPECT_EQ(host.sent, (std::vector<NeutralSocialHost::Sent> { { 14, 5, 1 } }));
	EXPECT_EQ(form.PendingId, 2000);
	EXPECT_EQ(form.PendingName, "Visitor");
	EXPECT_TRUE(form.NameEdit->Text.empty());
	// A second click before the answer does nothing and shows nothing.
	form.NameEdit->SetText("Other");
	// "Visitor" is still pending, so this click returns without a request or a notice. The answer
	// below ends the wait, and only then can "Offline" be sent.
	form.AddClick();
	EXPECT_EQ(host.sent.size(), 1u);
	EXPECT_TRUE(host.notices.empty());
	Reply(1, BlackListBytes({ { 2000, "Visitor" } }));
	EXPECT_FALSE(form.HasPending());
	form.NameEdit->SetText("Offline");
	// "Offline" is not among the world players, so there is no id to send: the request is 4
	// instead of 1, PendingId is 0 and the name alone identifies the pending player.
	form.AddClick();
	EXPECT_EQ(host.sent.back(), (NeutralSocialHost::Sent { 14, 5, 4 }));
	EXPECT_EQ(form.PendingId, 0);
	EXPECT_EQ(form.PendingName, "Offline");
}

TEST_F(BlacklistTest, AddingRefusesEmptyListedAndStaffNames)
{
	// Both 150 and 5 count as staff ids; the players accepted in these tests have ids from 1000
	// up.
	host.worldPlayers = { { "Gm", 150 }, { "Dev", 5 } };
	Reply(3, BlackListBytes({ { 3000, "Listed" } }));
	struct Case {
		const char *typed;
		const char *notice;
	} cases[] = { { "", "Enter player name" }, { "Listed", "Can't add, player exists" },
		{ "Gm", "Can't blacklist GM" }, { "Dev", "Can't blacklist GM" } };
	for (const Case &c : cases) {
		// The host collects notices across clicks, so they are cleared for each case to be
		// compared with its own single notice.
		host.notices.clear();
		form.NameEdit->SetText(c.typed);
		form.AddClick();
		EXPECT_EQ(host.notices, std::vector<std::string> { c.notice }) << c.typed;
	}
	EXPECT_TRUE(host.sent.empty());
	// The duplicate test compares names exactly.
	form.NameEdit->SetText("listed");
	// "listed" gets past the entry "Listed" and is no world player either, so it goes out by name
	// like any offline player.
	form.AddClick();
	EXPECT_EQ(host.sent.size(), 1u);
}

TEST_F(BlacklistTest, TheFullCheckCountsTheShownLines)
{
	std::vector<std::pair<std::int32_t, std::string>> twenty;
	for (int i = 0; i < 20; ++i)
		twenty.push_back({ 1000 + i, "P" + std::to_string(i) });
	Reply(3, BlackListBytes(twenty));
	ASSERT_EQ(form.BlackList->GetCount(), 20);
	// With room in the list this unknown name would be sent as a request by name. Here the twenty
	// rows stop it first.
	form.NameEdit->SetText("New");
	form.AddClick();
	EXPECT_EQ(host.notices, std::vector<std::string> { "Blacklist full" });
}

// The list's scroll bar stands beside it and follows the arrows.
TEST_F(BlacklistTest, TheScrollBarFollowsTheListsArrows)
{
	ASSERT_NE(form.ScrollBar, nullptr);
	EXPECT_EQ(form.ScrollBar->Left, 218);
	EXPECT_EQ(form.ScrollBar->Top, 92);
	EXPECT_EQ(form.ScrollBar->Width, 11);
	EXPECT_EQ(form.ScrollBar->Height, 244);
	std::vector<std::pair<std::int32_t, std::string>> twenty;
	for (int i = 0; i < 20; ++i)
		twenty.push_back({ 1000 + i, "P" + std::to_string(i) });
	Reply(3, BlackListBytes(twenty));
	EXPECT_EQ(form.ScrollBar->Position, 0);
	// The call goes to the list, not to the bar, so the change of Position shows that the list
	// passes its movement on.
	form.BlackList->ScrollDown();
	EXPECT_GT(form.ScrollBar->Position, 0);
}

// One form takes all four results in turn, so each step starts from the rows the step before it
// left.
TEST_F(BlacklistTest, AnswersLoadAddAndRemove)
{
	// 0: failed, and the rest is the whole list.
	Reply(0, BlackListBytes({ { 1001, "Ann" }, { 1002, "Bob" } }));
	EXPECT_EQ(host.notices.front(), "Failed");
	EXPECT_EQ(Shown(form), (std::vector<std::string> { "Ann", "Bob" }));
	// 1: pairs added, repeats and reserved ids skipped.
	Reply(1, BlackListBytes({ { 1003, "Cid" }, { 120, "Staff" } }));
	EXPECT_EQ(Shown(form), (std::vector<std::string> { "Ann", "Bob", "Cid" }));
	// 2: the pending player removed; the list compacts so row r shows entry r + 1.
	form.BlackList->SetItemIndex(1);
	// Row 1 is Bob, since rows count from 0. The click only asks the server and records Bob as
	// pending; the row goes when the answer comes.
	form.RemoveClick();
	EXPECT_EQ(host.sent.back(), (NeutralSocialHost::Sent { 14, 5, 2 }));
	EXPECT_EQ(form.PendingName, "Bob");
	// This answer has no data: the pending player recorded by the click decides which entry is
	// removed.
	Reply(2, {});
	EXPECT_EQ(Shown(form), (std::vector<std::string> { "Ann", "Cid" }));
	// Cid was entry 3 and has moved into Bob's place, as entries count from 1 and leave no gap.
	EXPECT_EQ(form.BlackEntries[2].Name, "Cid");
	EXPECT_FALSE(form.HasPending());
	// 3: the whole list again.
	Reply(3, BlackListBytes({ { 1005, "Dee" } }));
	EXPECT_EQ(Shown(form), std::vector<std::string> { "Dee" });
}

TEST_F(BlacklistTest, AReservedIdEndsTheListAndMoreThanTwentyLeaveNothing)
{
	Reply(3, BlackListBytes({ { 1001, "Ann" }, { 1002, "Bob" } }));
	Reply(3, BlackListBytes({ { 1003, "Cid" }, { 60, "Dev" }, { 1004, "Eve" } }));
	// Reading stops at id 60, so Cid is the one entry kept and Eve, who stands behind it, is not
	// taken.
	EXPECT_EQ(form.BlackCount, 1); // what was read before it stays
	EXPECT_EQ(form.BlackEntries[1].Name, "Cid");
	EXPECT_EQ(Shown(form), (std::vector<std::string> { "Ann", "Bob" })); // the list is not rebuilt
	std::vector<std::pair<std::int32_t, std::string>> many;
	// One entry more than the list holds. Unlike the reserved id, this empties both the entries
	// and the rows instead of keeping the first ones.
	for (int i = 0; i < 21; ++i)
		many.push_back({ 2000 + i, "Q" + std::to_string(i) });
	Reply(3, BlackListBytes(many));
	EXPECT_EQ(form.BlackCount, 0);
	EXPECT_TRUE(Shown(form).empty());
	// A pair cut short ends the list without reading past it.
	Reply(3, BlackListBytes({ { 1001, "Ann" } }) + std::string("\x01\x02\x00\x00\x09Bo", 7));
	// The second pair has a whole id, but its length byte promises more name than there are bytes
	// left, so only Ann is listed.
	EXPECT_EQ(Shown(form), std::vector<std::string> { "Ann" });
}

TEST_F(BlacklistTest, AClickedPlayerNameGoesIntoTheEditorOnlyWhileShown)
{
	// The fixture never shows the form, so this first pick finds it hidden and is ignored.
	form.PickName("Visitor");
	EXPECT_TRUE(form.NameEdit->Text.empty());
	form.Visible = true;
	form.PickName("Visitor");
	EXPECT_EQ(form.NameEdit->Text, "Visitor");
}

TEST_F(BlacklistTest, TheChatQuestionNeedsIdAndNameOfOneEntry)
{
	Reply(3, BlackListBytes({ { 1001, "Ann" }, { 1002, "Bob" } }));
	// With true as the last argument, id and name must both fit the same entry, so Ann's id with
	// Bob's name or with no name fails. With false the id alone decides, yet an id of 0 matches
	// nothing.
	EXPECT_TRUE(form.IsBlacklisted(1001, "Ann", true));
	EXPECT_FALSE(form.IsBlacklisted(1001, "Bob", true));
	EXPECT_FALSE(form.IsBlacklisted(1001, "", true));
	EXPECT_TRUE(form.IsBlacklisted(1002, "", false));
	EXPECT_FALSE(form.IsBlacklisted(0, "", false));
}

TEST_F(BlacklistTest, TheMenuAsksAndItsOkSendsTheRequest)
{
	host.worldPlayers = { { "Visitor", 3001 } };
	form.AskAdd(3001, "Visitor");
	EXPECT_EQ(host.questions, std::vector<std::string> { "Want to Visitor add blacklist?" });
	ASSERT_TRUE(host.pendingOk);
	// The question has sent nothing so far. Its OK sends the same 14/5/1 as the add button does
	// for a player whose id is known.
	host.pendingOk();
	EXPECT_EQ(host.sent, (std::vector<NeutralSocialHost::Sent> { { 14, 5, 1 } }));
	form.NotFound();
	EXPECT_FALSE(form.HasPending());
	EXPECT_EQ(host.notices.back(), "Unable to find and add");
	host.notices.clear();
	form.ShowRejected(0);
	form.ShowRejected(9);
	// Two codes went in and one notice came out, so one of them is passed over silently.
	EXPECT_EQ(host.notices, std::vector<std::string> { "You've been rejected" });
}

} // namespace
} // namespace orvel
