// Tests of the reply to a move between servers and the interserver directory.
#include <gtest/gtest.h>

#include "net/InterServer.h"
#include "net/SendFixture.h"

namespace orvel::net {
namespace {

using test::Hex;

TEST(InterServer, ReplyTexts)
{
	struct Case {
		int a;
		int b;
		std::string text;
	};
	// The first code's text comes before the second's, and each adds its own part: 3 and 1 give
	// the busy text, then the full one. Success depends on the pair, not on one code: 1 with 2
	// succeeds, but 0 with 2 does not.
	const Case cases[] = {
		{ 2, 3, "IntersrvSuccess" },
		{ 1, 2, "IntersrvSuccess" },
		{ 0, 7, "IntersrvSuccess" },
		{ 2, 4, "Intrsrv down" },
		{ 0, 2, "Intrsrv down" },
		{ 3, 1, "Intrsrv down: Server is busy?: Server is full" },
		{ 5, 8, "Intrsrv down:Server not responding, try again:Server not responding, try again" },
		{ 4, 5, "Intrsrv down: Please login again: Haven't logged off" },
		{ 7, 6, "Intrsrv down: Interserver wasnt done:server lost player info" },
		{ 8, 0, "Intrsrv down:Unable to connect, try again" },
		{ 10, 9, "Intrsrv down: Cancel and reapply to interserver again" },
		{ 6, 1, "Intrsrv down: Server is full" }, // A 6 adds nothing, B still does
		{ 9, 5, "Intrsrv down: Haven't logged off" },
	};
	for (const auto &c : cases)
		EXPECT_EQ(InterserverReplyText(static_cast<std::uint8_t>(c.a), static_cast<std::uint8_t>(c.b)), c.text)
		    << c.a << "/" << c.b;
}

TEST(InterServer, EveryReplyShowsOneNoticeAndAShortOneRaises)
{
	testing::RecordingNotice notice;
	// The two result codes are the third and fourth bytes, here 3 and 1; the byte before them does
	// not affect the text.
	HandleInterserverReply(Hex("01 04 03 01 FF FF"), notice); // bytes after B are ignored
	ASSERT_EQ(notice.shown.size(), 1u);
	EXPECT_EQ(notice.shown[0], std::make_pair(std::string("Intrsrv down: Server is busy?: Server is full"), 2000));
	// Without the second code the read raises before anything is shown, so the count stays at 1.
	EXPECT_THROW(HandleInterserverReply(Hex("01 04 03"), notice), RangeError);
	EXPECT_EQ(notice.shown.size(), 1u);
}

TEST(InterServer, DirectoryKnowsNoServerOrMap)
{
	// 0 and 65535 are the ends of the 16-bit range, and both are answered with false.
	EXPECT_FALSE(TInterServer::IsCrossMap(0));
	EXPECT_FALSE(InterServer.IsCrossMap(65535));
	EXPECT_FALSE(InterServer.IsCrossServer(7));
	EXPECT_EQ(InterServer.ServerText(1, 2), "");
}

} // namespace
} // namespace orvel::net
