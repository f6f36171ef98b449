// The magnet window: the list's sources, the pull request's checks in their order, the
// question's answers and refusal codes, the unanswered question, and the results.
#include <gtest/gtest.h>

#include <array>
#include <map>

#include "CraftingTestKit.h"
#include "features/crafting/MagnetForm.h"
#include "net/BodyReader.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/Jarvo_UI_SelectText.h"

namespace orvel {
namespace {

using namespace test;

// Stands in for the game behind the magnet window. Tests set the public fields to steer its
// answers; the calls the form makes are kept in asked, marks and dropped for checking afterwards.
class FakeMagnetHost final : public MagnetHost {
public:
	std::vector<std::string> friends { "Ann", "Bob" };
	// The guild list covers the entries the form has to sift: the player's own (id 1), Bob, who is
	// also a friend, and one with id 0. Only Cid adds a name to the joined list.
	std::vector<MagnetMember> guild { { 1, "Me" }, { 7, "Bob" }, { 8, "Cid" }, { 0, "Gone" } };
	std::map<std::string, MagnetPlayer> online;
	int level = 60;
	bool wears = true, transport = false, stall = false, pullMap = false, targetMap = false;
	std::string asked;
	int askedMs = 0;
	std::function<void()> ok, cancel, hidden;
	bool dropped = false;
	std::map<int, bool> marks;

	std::vector<std::string> FriendNames() const override { return friends; }
	std::vector<MagnetMember> GuildMembers() const override { return guild; }
	std::int32_t PlayerId() const override { return 1; }
	std::string PlayerName() const override { return "Me"; }
	int PlayerLevel() const override { return level; }
	bool PlayerWearsMagnet() const override { return wears; }
	bool InTransport() const override { return transport; }
	bool StallOpen() const override { return stall; }
	// The two directions have separate flags, so a test can forbid the map for the one who pulls
	// without forbidding it for the one who is pulled.
	bool MapRefuses(bool pulling) const override { return pulling ? pullMap : targetMap; }
	MagnetPlayer FindByName(std::string_view name) const override
	{
		// An unknown name gives a default MagnetPlayer, not an error. Ann and Bob are friends
		// without an entry here, which is how they count as offline.
		const auto it = online.find(std::string(name));
		return it == online.end() ? MagnetPlayer {} : it->second;
	}
	MagnetPlayer FindById(std::int32_t id) const override
	{
		for (const auto &[name, p] : online)
			if (p.Id == id) return p;
		return {};
	}
	void AskTimed(std::string_view text, int ms, std::function<void()> onOk, std::function<void()> onCancel,
	    std::function<void()> onHide) override
	{
		// Nothing is answered here. The three callbacks are stored, and a test plays the player's
		// part later by calling ok, cancel or hidden itself.
		asked = text, askedMs = ms, ok = std::move(onOk), cancel = std::move(onCancel), hidden = std::move(onHide);
	}
	void DropQuestion() override { dropped = true; }
	void MarkInUse(int slot, bool on) override { marks[slot] = on; }
	// The contains check comes first because at would throw for a slot that was never marked.
	bool MarkedInUse(int slot) const override { return marks.contains(slot) && marks.at(slot); }
};

class MagnetTest : public ::testing::Test {
protected:
	// Members are destroyed in reverse order, so the form goes before the host and the world it
	// works with. Keep the form declared after both.
	CraftWorld w;
	FakeMagnetHost host;
	TMorla_MagnetForm form;
	// The first element is always stored as 0 here; the mode of a request is read with LastMode
	// instead.
	std::vector<std::array<std::int32_t, 4>> sent; // mode, slot, target, code
	std::string keep;

	MagnetTest()
	{
		// The host has to be set before OpenWithMagnet, since the form asks it for the friends and
		// guild that fill the list.
		SetMagnetHost(&host);
		w.Hold(6, 34021);
		host.online["Cid"] = { true, 8, "Cid", true, 60 };
		// The form's fields are copied while the message goes out. Afterwards TargetId is back at
		// 0, so a later look would miss the target.
		w.windows.onSend = [this] {
			sent.push_back({ 0, form.MagnetSlot, form.TargetId, form.RefuseCode });
		};
		form.OpenWithMagnet(6);
	}
	~MagnetTest() override { SetMagnetHost(nullptr); }
	void Receive(std::initializer_list<int> fromCase)
	{
		// Every body starts with the byte 80, followed by the case's own bytes. The string is a
		// fixture member, so it outlives the reader built on it.
		keep = Bytes({ 80 }) + Bytes(fromCase);
		net::BodyReader body(23, keep);
		form.RevMagnet(body);
	}
	// Needs at least one message sent, as back on an empty vector is undefined.
	int LastMode() const { return w.host.sent.back().param; }
};

// Each part of the window with its picture and place: a part drawn without its picture or
// away from its place is what a player sees missing.
TEST_F(MagnetTest, ThePartsStandWithTheirPictures)
{
	struct Part {
		const char *name;
		const TJarvo_GrBasic *part;
		const char *picture;
		std::int32_t left, top, width, height;
	};
	const Part parts[] {
		{ "close", form.CloseButton, "Btn_Close_2", 113, 366, 39, 20 },
		{ "close small", form.CloseSmallButton, "Btn_Close_s_1", 178, 26, 18, 18 },
		{ "scroll bar", form.ScrollBar, "Rail_H5", 192, 123, 17, 226 },
		{ "up", form.ArrowUpButton, "Btn_ArrowUp_1", 192, 106, 17, 17 },
		{ "down", form.ArrowDownButton, "Btn_ArrowDn_1", 192, 348, 17, 17 },
		{ "friends", form.FilterButtons[1], "btn_Check_1", 20, 89, 16, 16 },
		{ "guild", form.FilterButtons[2], "btn_Check_1", 76, 89, 16, 16 },
		{ "list", form.NameList, "GohereList", 22, 118, 163, 236 },
		{ "name", form.NameEditor, "Panel26", 96, 64, 86, 20 },
		{ "ok", form.OkButton, "Btn_OK_2", 68, 366, 39, 20 },
	};
	EXPECT_EQ(form.PicName, "Form_Magnet_1");
	using Box = std::array<std::int32_t, 4>;
	EXPECT_EQ((Box { 0, 0, form.Width, form.Height }), (Box { 0, 0, 228, 399 }));
	for (const Part &p : parts) {
		SCOPED_TRACE(p.name);
		// Stops the test at a missing part, since the lines below read through the pointer.
		ASSERT_NE(p.part, nullptr);
		EXPECT_EQ(p.part->PicName, p.picture);
		EXPECT_EQ((Box { p.part->Left, p.part->Top, p.part->Width, p.part->Height }),
		    (Box { p.left, p.top, p.width, p.height }));
	}
	// Its buttons take no keyboard focus and click on release.
	for (const TJarvo_FixedButton *b : { form.CloseButton, form.CloseSmallButton, form.ArrowUpButton,
	         form.ArrowDownButton, form.FilterButtons[1], form.FilterButtons[2], form.OkButton }) {
		EXPECT_FALSE(b->FocusCandidate) << b->PicName;
		EXPECT_TRUE(b->ReleaseSound) << b->PicName;
	}
	// The name editor's frame keeps 1-pixel borders, not the editor's usual 4.
	const TJarvo_Editor &name = *form.NameEditor;
	EXPECT_EQ((Box { name.BorderLeft, name.BorderTop, name.BorderRight, name.BorderBottom }), (Box { 1, 1, 1, 1 }));
}

TEST_F(MagnetTest, TheListJoinsFriendsAndGuildOnce)
{
	EXPECT_EQ(form.Describe(), "magnet slot 6 names Ann Bob Cid");
	// Turning friends off removes Ann alone: Bob is still listed through the guild. Both filters
	// start switched on.
	form.ToggleFilter(1);
	EXPECT_EQ(form.Describe(), "magnet slot 6 names Bob Cid");
	form.ToggleFilter(2);
	EXPECT_EQ(form.Describe(), "magnet slot 6 names");
	// Only the friends come back, so index 0 is Ann again.
	form.ToggleFilter(1);
	form.PickName(0); // Ann is offline
	EXPECT_EQ(w.host.notices.back().text, "\xB8\xD3\xAA\xB1\xAE\x61\xA5\xD8\xAB\x65\xA4\xA3\xA6\x62\xBD\x75\xA4\x57");
	EXPECT_TRUE(form.NameEditor->Text.empty());
}

TEST_F(MagnetTest, ThePullRequestsChecksInOrder)
{
	// Types the name and asks for the pull in one step. After each refusal the test repairs the
	// cause and breaks the next condition, so each notice shows which check answers once the
	// earlier ones pass.
	const auto use = [this](const char *name) {
		form.NameEditor->SetText(name);
		form.UseMagnet();
	};
	use("");
	EXPECT_EQ(w.host.notices.back().text, "Enter obj name");
	use("Me");
	EXPECT_EQ(w.host.notices.back().text, "Can't use");
	use("Ann");
	EXPECT_EQ(w.host.notices.back().text, "No player with such name online");
	host.online["Cid"].WearsMagnet = false;
	use("Cid");
	EXPECT_EQ(w.host.notices.back().text, "Target doesn't have Magnet equipped");
	host.online["Cid"].WearsMagnet = true;
	host.level = 49;
	use("Cid");
	EXPECT_EQ(w.host.notices.back().text, "Can't use until LV50");
	// Level 50 is the lowest that passes, for the player as for the target; 49 was refused just
	// above and is refused for Cid below.
	host.level = 50;
	host.online["Cid"].TotalLevel = 49;
	use("Cid");
	EXPECT_EQ(w.host.notices.back().text, "Can't use, opponent's LV below 50");
	host.online["Cid"].TotalLevel = 170;
	host.transport = true;
	use("Cid");
	EXPECT_EQ(w.host.notices.back().text, "Can't do in transport");
	host.transport = false;
	host.pullMap = true;
	use("Cid");
	EXPECT_EQ(w.host.notices.back().text, "Can't use on this map");
	// None of the refusals above may have let a request out.
	EXPECT_TRUE(sent.empty());
	host.pullMap = false;
	use("Cid");
	ASSERT_EQ(sent.size(), 1u);
	// Slot 6 is the magnet the window was opened with and 8 is Cid's id. The refusal code stays 0
	// in a pull request.
	EXPECT_EQ(sent[0], (std::array<std::int32_t, 4> { 0, 6, 8, 0 }));
	EXPECT_EQ(LastMode(), 1);
	EXPECT_EQ(form.TargetId, 0);
	EXPECT_FALSE(form.Visible);
}

TEST_F(MagnetTest, TheQuestionsAnswers)
{
	// Kind 1 is the question. The id follows in four bytes, low byte first, so 8, 0, 0, 0 is
	// player 8, whom the host knows as Cid.
	Receive({ 1, 8, 0, 0, 0 });
	EXPECT_EQ(host.askedMs, 10000);
	EXPECT_EQ(host.asked, magnet::PullQuestion("Cid"));
	// Each row changes one condition on the host and names the mode sent when the player then
	// agrees. Mode 2 accepts and mode 4 refuses with a code. A player who no longer wears a magnet
	// sends mode 3, the same as pressing cancel.
	const struct {
		std::function<void(FakeMagnetHost &)> set;
		int mode, code;
	} cases[] = {
		{ [](FakeMagnetHost &) {}, 2, 0 },
		{ [](FakeMagnetHost &h) { h.online.clear(); }, 4, 17 },
		{ [](FakeMagnetHost &h) { h.wears = false; }, 3, 0 },
		{ [](FakeMagnetHost &h) { h.level = 10; }, 4, 15 },
		{ [](FakeMagnetHost &h) { h.stall = true; }, 4, 12 },
		{ [](FakeMagnetHost &h) { h.transport = true; }, 4, 13 },
		{ [](FakeMagnetHost &h) { h.targetMap = true; }, 4, 9 },
	};
	for (const auto &c : cases) {
		FakeMagnetHost saved;
		c.set(host);
		sent.clear();
		// The conditions are looked at when the player agrees, not when the question arrives, so
		// one stored callback gives a different answer for each row.
		host.ok();
		ASSERT_EQ(sent.size(), 1u);
		EXPECT_EQ(LastMode(), c.mode);
		EXPECT_EQ(sent[0][3], c.code);
		// Puts back everything a row may have changed, so the next row again differs in one
		// condition only.
		host.online = { { "Cid", { true, 8, "Cid", true, 60 } } };
		host.wears = true, host.level = 60, host.stall = host.transport = host.targetMap = false;
	}
	host.cancel();
	EXPECT_EQ(LastMode(), 3);
	// A question that closes without an answer still sends a refusal, with its own code 18.
	host.hidden();
	EXPECT_EQ(LastMode(), 4);
	EXPECT_EQ(sent.back()[3], 18);
}

TEST_F(MagnetTest, AnActivePullMarksItsSlotUntilTheResult)
{
	// Kind 2 carries a four-byte player id and then the bag slot, here 6.
	Receive({ 2, 9, 0, 0, 0, 6 });
	EXPECT_EQ(form.ActiveSlot, 6);
	EXPECT_TRUE(host.MarkedInUse(6));
	Receive({ 2, 9, 0, 0, 0, 60 }); // a slot outside the bag is ignored
	EXPECT_EQ(form.ActiveSlot, 6);
	// Kind 3 ends the pull with a result code. It frees the marked slot, clears ActiveSlot and
	// takes down a question that may still be open.
	Receive({ 3, 20 });
	EXPECT_EQ(w.host.notices.back().text, "Delivered");
	EXPECT_FALSE(host.MarkedInUse(6));
	EXPECT_TRUE(host.dropped);
	EXPECT_EQ(form.ActiveSlot, 0);
	// A code without a text of its own, such as 99, reads as "Cancel".
	EXPECT_EQ(magnet::ResultText(99), "Cancel");
	EXPECT_EQ(magnet::ResultText(254), "Player offline");
}

TEST(MagnetQuestion, CutsCountBig5Bytes)
{
	// A name of nine Big5 characters fills 18 bytes: the blank falls off, no half character.
	const std::string name = "\xC0\x73\xC0\x73\xC0\x73\xC0\x73\xC0\x73\xC0\x73\xC0\x73\xC0\x73\xC0\x73";
	// Nine characters of two bytes use up all 18 bytes of the name field. A cut at an odd count
	// would split a character and spoil the text after it.
	EXPECT_EQ(magnet::PullQuestion(name).substr(0, 18), name);
	const std::string q = magnet::PullQuestion("Cid");
	EXPECT_LE(q.size(), 52u);
	// A short name keeps its blank, which separates it from the words that follow.
	EXPECT_EQ(q.substr(0, 4), "Cid ");
}

} // namespace
} // namespace orvel
