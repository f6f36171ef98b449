// The guild notice board: page heads of six notices a page, paging up to page 16, the
// empty page's revert, the rows' authors in the member list, posting and the erased notice.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/ByteWriter.h"
#include "features/guild/Hobra_Organ.h"
#include "features/guild/OrgNoticeForm.h"
#include "net/BodyReader.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_Memo.h"

namespace orvel {
namespace {

// Stands in for the game behind the board. It keeps the sub codes of sent messages and the notice
// texts in the order they come, and answers the other questions with fixed values, so a test can
// compare both lists whole.
class RecordingBoardHost : public NoticeBoardHost {
public:
	std::vector<std::uint8_t> sent;
	std::vector<std::string> notices;
	void Notice(std::string_view text, std::int32_t) override { notices.emplace_back(text); }
	void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t) override
	{
		// Sends of another kind are dropped, so an empty list says that no message of kind 82 went
		// out, not that nothing was sent.
		if (kind == 82) sent.push_back(sub);
	}
	std::int32_t PlayerId() const override { return 7; }
	std::int32_t PlayerLevel() const override { return 1; }
	bool TextClean(std::string_view text) const override { return text.find("bad") == std::string_view::npos; }
	std::int32_t PointerX() const override { return 0; }
	std::int32_t PointerY() const override { return 0; }
	void OpenNoticeReply(std::uint8_t, std::int32_t, std::string_view, std::int32_t) override { }
	std::int32_t ItemIcon(std::uint16_t) const override { return -1; }
	void HideNoticeReply() override { }
	void Focus(TJarvo_GrBasic &) override { }
};

// Builds a page head body: the sub byte, a 32-bit notice count and the page byte. The sub byte
// belongs to the payload, so callers pass 14 or 13 to match the handler they feed.
std::string Head(std::uint8_t sub, std::int32_t count, std::uint8_t page)
{
	base::ByteWriter w;
	w.U8(sub).I32(count).U8(page);
	return w.Take();
}

// One notice row: author and title each behind a 32-bit length, then a double, the author's id and
// the row's key. It has no sub byte, so callers put 0x0b once in front of the first row.
std::string Row(std::string_view author, std::string_view title, std::int32_t authorId, std::int32_t key)
{
	base::ByteWriter w;
	w.I32(static_cast<std::int32_t>(author.size())).Bytes(author);
	w.I32(static_cast<std::int32_t>(title.size())).Bytes(title).F64(45000.5).I32(authorId).I32(key);
	return w.Take();
}

class GuildBoardTest : public ::testing::Test {
protected:
	GuildBoardTest() { SetNoticeBoardHost(&host); }
	// The host pointer and the member table are globals that outlive the fixture. Both are reset
	// here so that the next test neither calls a destroyed host nor finds authors left by this
	// one.
	~GuildBoardTest() override
	{
		SetNoticeBoardHost(nullptr);
		GuildMembers.fill(rGuildMemberRec {});
	}
	void Receive(void (TOrgNoticeForm::*handler)(net::BodyReader &), const std::string &payload)
	{
		net::BodyReader body(82, payload);
		(board.*handler)(body);
	}

	RecordingBoardHost host;
	TOrgNoticeForm board;
};

TEST_F(GuildBoardTest, PageHeadsCountSixNoticesAPage)
{
	struct Case {
		std::int32_t notices, pages;
	};
	// The largest count the server can send rounds up without overflowing.
	for (const Case c : { Case { 0, 1 }, Case { 6, 1 }, Case { 7, 2 }, Case { 13, 3 }, Case { -4, 1 },
	         Case { 0x7FFFFFFF, 357913942 } }) {
		// The division rounds up and gives at least one page: 7 notices make 2 pages, while 0 and
		// -4 make 1. For 2147483647 the result is 357913942; adding 5 before dividing by 6 would
		// overflow 32 bits.
		Receive(&TOrgNoticeForm::ReadPageHead, Head(14, c.notices, 2));
		EXPECT_EQ(board.PageCount, c.pages) << c.notices;
		EXPECT_EQ(board.CurrentPage, 2);
		EXPECT_EQ(board.RequestedPage, 2);
	}
}

TEST_F(GuildBoardTest, PagingStaysWithinOneAndSixteen)
{
	board.PageCount = 20;
	board.RequestedPage = 16;
	// Page 16 is the ceiling even with 20 pages. The request stays at 16 and still goes out as sub
	// 8, and PrevPage at page 1 likewise asks for page 1 again.
	board.NextPage();
	EXPECT_EQ(board.RequestedPage, 16);
	EXPECT_EQ(host.sent, std::vector<std::uint8_t> { 8 });
	board.RequestedPage = 1;
	board.PrevPage();
	EXPECT_EQ(board.RequestedPage, 1);
	EXPECT_EQ(host.sent.size(), 2u);
	// Page 3 of 3 is the true last page, unlike the ceiling above: the player gets a notice and
	// the count of sends stays at 2.
	board.PageCount = 3;
	board.RequestedPage = 3;
	board.NextPage();
	EXPECT_EQ(host.notices, std::vector<std::string> { "At the last page" });
	EXPECT_EQ(host.sent.size(), 2u);
	// 82/13: the rows emptied and the page put back to the one before the change.
	board.RequestedPage = 2;
	board.PageCount = 5;
	// The request moves from 2 to 3 and a row arrives. The empty-page answer for page 3 then
	// clears the rows and steps both page numbers back to 2; its 12 notices make 12 / 6 = 2 pages.
	board.NextPage();
	Receive(&TOrgNoticeForm::ReadRows, std::string(1, '\x0b') + Row("Ann", "Raid", 12, 41));
	Receive(&TOrgNoticeForm::EmptyPage, Head(13, 12, 3));
	EXPECT_EQ(board.RequestedPage, 2);
	EXPECT_EQ(board.CurrentPage, 2);
	EXPECT_TRUE(board.Rows[1].AuthorName.empty());
	EXPECT_EQ(board.PageCount, 2);
}

TEST_F(GuildBoardTest, RowsFindTheirAuthorsInTheMemberList)
{
	GuildMembers[3].Id = 12;
	GuildMembers[9].Id = 19;
	Receive(&TOrgNoticeForm::ReadRows,
	    std::string(1, '\x0b') + Row("Ann", "Raid", 12, 41) + Row("Gone", "Old", 55, 42) + Row("Hal", "Hi", 19, 43));
	// Slots count from 1 and hold member table indexes: id 12 is found at 3 and id 19 at 9. Author
	// 55 is in no row of the table and gets 0, the same value as an unused slot.
	EXPECT_EQ(board.MemberSlots, (std::array<std::uint8_t, 7> { 0, 3, 0, 9, 0, 0, 0 }));
	EXPECT_EQ(board.RowKeys[3], 43);
	board.ReadRow(5); // an empty row
	EXPECT_TRUE(host.sent.empty());
	board.ReadRow(2);
	EXPECT_EQ(host.sent, std::vector<std::uint8_t> { 9 });
	EXPECT_EQ(board.SelectedRow, 2);
}

TEST_F(GuildBoardTest, APostGoesOutTrimmedWithEightTwoSeven)
{
	TOrgSendNoticeForm write;
	write.TitleEdit->SetText("  Raid \r\n");
	write.BodyMemo->AddLine("Meet at nine ");
	write.Post();
	EXPECT_EQ(host.sent, std::vector<std::uint8_t> { 7 });
	base::ByteWriter w;
	// The lengths count the trimmed text: "Raid" is 4 and "Meet at nine" is 12. Untrimmed lengths
	// would shift the fields behind them.
	w.I32(4).Bytes("Raid").I32(12).Bytes("Meet at nine");
	EXPECT_EQ(write.PostText, w.Take());
	write.TitleEdit->SetText(" ");
	write.BodyMemo->AddLine("text");
	write.Post();
	EXPECT_EQ(host.notices, std::vector<std::string> { "Can't be blank" });
	EXPECT_EQ(host.sent.size(), 1u);
}

TEST_F(GuildBoardTest, TheWritingWindowsButtonsStandOnePixelBelowThePublicOnes)
{
	TOrgSendNoticeForm write;
	std::vector<std::string> places;
	// The buttons are found by picture name and listed in the order of Children, so the expected
	// list also depends on the close button being added before the OK button.
	for (const TJarvo_GrBasic *child : write.Children)
		if (child->PicName == "Btn_OK_2" || child->PicName == "Btn_Close_1")
			places.push_back(child->PicName + " " + std::to_string(child->Left) + "," + std::to_string(child->Top));
	EXPECT_EQ(places, (std::vector<std::string> { "Btn_Close_1 166,243", "Btn_OK_2 177,218" }));
}

TEST_F(GuildBoardTest, AnErasedNoticeNamesItsAuthorCutToTwentyCharacters)
{
	base::ByteWriter w;
	// The limit of twenty covers the word in front: "Erased " takes 7 characters, which leaves 13
	// of the 14 author letters, so the final n is lost. The title in brackets is added after the
	// cut.
	w.U8(15).I32(14).Bytes("Abcdefghijklmn").I32(4).Bytes("Raid");
	Receive(&TOrgNoticeForm::ShowErased, w.Take());
	EXPECT_EQ(host.notices, std::vector<std::string> { "Erased Abcdefghijklm[Raid] message" });
	// A title past the board's 30 characters is not cut.
	const std::string title(34, 't');
	base::ByteWriter longer;
	longer.U8(15).I32(3).Bytes("Ann").I32(34).Bytes(title);
	Receive(&TOrgNoticeForm::ShowErased, longer.Take());
	EXPECT_EQ(host.notices.back(), "Erased Ann[" + title + "] message");
}

} // namespace
} // namespace orvel
