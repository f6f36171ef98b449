// Notice board, ranking and auction messages (kinds 82, 84 and 95; server
// protocol): body encoders, the post text the posting windows prepare, and the
// client state their builder reads.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/MessageKinds.h"

namespace orvel::net {

// Sub-codes 1 to 6 serve the public board, 7 to 12 the guild board alike.
enum class NoticeSub : std::uint8_t {
	Post = 1,
	List = 2,
	Read = 3,
	Delete = 4,
	AskWrite = 5,
	MailPoster = 6,
	GuildPost = 7,
	GuildList = 8,
	GuildRead = 9,
	GuildDelete = 10,
	GuildAskWrite = 11,
	GuildMailPoster = 12,
};
enum class RankingSub : std::uint8_t { Page = 1 };
enum class AuctionSub : std::uint8_t { Offer = 1, Bid = 2 };

// A board window's page, board and selected notice.
struct NoticeBoardView {
	std::uint8_t page = 0;
	std::uint8_t board = 0;
	std::int32_t noticeId = 0;
	std::int32_t category = 0;
	double time = 0;
};

struct NoticePostFields {
	std::string postText;
	std::uint8_t board = 0;
};

struct RankingPage {
	std::uint8_t list = 0;
	std::uint8_t page = 0;
};

struct AuctionOfferFields {
	std::uint8_t position = 0;
	std::uint8_t bagSlot = 0;
	std::string priceText;
};

struct AuctionBidFields {
	std::uint8_t position = 0;
	std::string bidText;
	std::uint16_t lotId = 0;
	std::int32_t lotPrice = 0; // the lot's current price
};

std::string EncodeNoticePost(NoticeSub sub, const NoticePostFields &post);
std::string EncodeNoticeList(NoticeSub sub, std::uint8_t page, std::uint8_t board);
// Sub-codes 3, 4, 9 and 10: the notice, its category and time, then the board.
std::string EncodeNoticeSelect(NoticeSub sub, const NoticeBoardView &view, std::uint8_t board);
std::string EncodeNoticeAskWrite(NoticeSub sub, std::uint8_t board);
std::string EncodeNoticeMail(
    NoticeSub sub, std::int32_t playerId, std::string_view posterName, std::string_view mailText);
std::string EncodeRankingPage(const RankingPage &page);
std::string EncodeAuctionOffer(std::uint8_t position, std::uint8_t bagSlot, std::int32_t price);
std::string EncodeAuctionBid(std::uint8_t position, std::int32_t bid, std::uint16_t lotId);

// The posting window's text: the title's length and the title, the text's
// length and the text, each without the blanks and control characters at its
// ends.
std::string BuildNoticePostText(std::string_view title, std::string_view text);

class BoardSendState {
public:
	virtual ~BoardSendState() = default;
	// TSendNoticeForm (public) or TOrgSendNoticeForm (guild).
	virtual NoticePostFields NoticePost(bool guild) = 0;
	// TNoticeBoardForm (public) or TOrgNoticeForm (guild).
	virtual NoticeBoardView NoticeBoard(bool guild) = 0;
	virtual std::uint8_t ReadNoticeBoard() = 0; // TReadNoticeForm's board byte
	virtual std::string PosterName(bool guild) = 0; // the read window's poster name
	virtual std::int32_t PlayerId() = 0;
	virtual std::string NoticeMailText() = 0; // the friend list's mail window
	virtual RankingPage Ranking() = 0; // TRuvo_Top100Form
	virtual AuctionOfferFields AuctionOffer() = 0; // TRuvo_AuctionManage and the sell window
	virtual AuctionBidFields AuctionBid() = 0; // TRuvo_AuctionManage and the bid window
};

} // namespace orvel::net
