// The notice board's page head: ten notices a page, whatever count the server sends.
#include <gtest/gtest.h>

#include <string>

#include "base/ByteWriter.h"
#include "features/social/NoticeBoardForm.h"
#include "net/BodyReader.h"

namespace orvel {
namespace {

TEST(NoticeBoardPageHead, CountsTenNoticesAPageAndRoundsTheLargestCountUp)
{
	struct Case {
		std::int32_t notices, pages;
	};
	TNoticeBoardForm board;
	for (const Case c : { Case { 0, 1 }, Case { 10, 1 }, Case { 11, 2 }, Case { -1, 1 }, Case { 0x7FFFFFFF, 214748365 } }) {
		const std::string payload = base::ByteWriter().U8(14).I32(c.notices).U8(3).Take();
		net::BodyReader body(82, payload);
		board.SetPageInfo(body);
		EXPECT_EQ(board.PageCount, c.pages) << c.notices;
		EXPECT_EQ(board.CurrentPage, 3);
	}
}

} // namespace
} // namespace orvel
