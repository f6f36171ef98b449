// The server's event announcements as the running client shows them: a system line at the
// foot of the chat box or a notice for its time, chosen by the message and its code.
#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "hud/HudWindows.h"
#include "hud/Jarvo_CharMsg.h"
#include "hud/TalkMsgForm.h"
#include "net/Kestu_Connect.h"
#include "shell/StartupLoader.h"
#include "shell/WorldTestSupport.h"
#include "ui/Jarvo_UI_TalkMsg.h"

namespace orvel {
namespace {

class AnnouncementTest : public test::WorldWindowTest {
protected:
	void SetUp() override { Create(&loader); }
	static std::string LastLine()
	{
		const TTalkMsgForm *box = HudWindows().TalkMsgForm;
		if (box == nullptr || box->Pane == nullptr || box->Pane->GetCount() == 0) return {};
		return box->Pane->GetItem(box->Pane->GetCount() - 1);
	}
	std::string LastNotice() const
	{
		for (auto at = hooks.calls.rbegin(); at != hooks.calls.rend(); ++at)
			if (at->starts_with("ShowNotice:")) return at->substr(11);
		return {};
	}
	static std::string Le32(std::uint32_t v)
	{
		std::string b;
		for (int i = 0; i < 4; ++i)
			b += static_cast<char>((v >> (8 * i)) & 0xFF);
		return b;
	}

	TStartupLoader loader;
};

TEST_F(AnnouncementTest, EachCodeShowsItsLineOrItsNotice)
{
	ASSERT_NE(net::FConnect, nullptr);
	ASSERT_NE(HudWindows().TalkMsgForm, nullptr);
	struct Case {
		std::uint8_t kind;
		std::string body; // after the kind byte
		const char *line; // the chat box's last line after it, or nullptr
		const char *notice; // "text:ms" of the notice shown, or nullptr
	} cases[] = {
		{ 23, std::string { 57, 2 }, "(System):Drops from Skies event has ended.", nullptr },
		{ 23, std::string { 57, 33 }, "(System):Bonus EXP event begun!", nullptr },
		{ 69, std::string { 1, 5 }, nullptr, "Below LV10 can't join Group PVP:2000" },
		{ 69, std::string { 1, 21 }, nullptr, "PVP matchmaking...:0" },
		{ 69, std::string { 3, 2 }, "(System):Quenvar 4P Challenge begins! Good luck!", nullptr },
		{ 37, std::string { 3, 4 }, "(System):Today's Arena event has ended!", nullptr },
		{ 25, std::string { 31, 3 }, nullptr, "Low on gold:1500" },
		{ 69, std::string { 2 } + Le32(1) + Le32(3) + "Ann" + Le32(0) + Le32(0), "(System):Third place: (0 ", nullptr },
	};
	for (const Case &c : cases) {
		const std::string before = LastLine();
		hooks.Clear();
		EXPECT_EQ(net::FConnect->ReceiveMessage(c.kind, c.body), net::DispatchResult::Handled) << int(c.body[1]);
		if (c.line != nullptr) EXPECT_EQ(LastLine(), c.line) << int(c.kind) << "/" << int(c.body[0]);
		if (c.line != nullptr) EXPECT_EQ(LastNotice(), "") << c.line;
		if (c.notice != nullptr) {
			EXPECT_EQ(LastNotice(), c.notice);
			EXPECT_EQ(LastLine(), before) << c.notice;
		}
	}
}

} // namespace
} // namespace orvel
