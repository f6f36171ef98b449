// Notice board, ranking and auction messages (server protocol).
#include "net/Kestu_Connect_Send_Board.h"

#include "net/Kestu_Connect.h"
#include "net/SendFields.h"

namespace orvel::net {

namespace {

// Every character of code 32 or below goes from both ends.
std::string_view BoardTrimmed(std::string_view text)
{
	auto blank = [](char c) { return static_cast<unsigned char>(c) <= 32; };
	while (!text.empty() && blank(text.front()))
		text.remove_prefix(1);
	while (!text.empty() && blank(text.back()))
		text.remove_suffix(1);
	return text;
}

} // namespace

std::string EncodeNoticePost(NoticeSub sub, const NoticePostFields &post)
{
	return StartBody(MsgKind::NoticeBoard, sub).Bytes(post.postText).U8(post.board).Take();
}

std::string EncodeNoticeList(NoticeSub sub, std::uint8_t page, std::uint8_t board)
{
	return HeaderAndBytes(MsgKind::NoticeBoard, sub, page, board);
}

std::string EncodeNoticeSelect(NoticeSub sub, const NoticeBoardView &view, std::uint8_t board)
{
	auto w = StartBody(MsgKind::NoticeBoard, sub);
	return w.I32(view.noticeId).I32(view.category).F64(view.time).U8(board).Take();
}

std::string EncodeNoticeAskWrite(NoticeSub sub, std::uint8_t board)
{
	return HeaderAndBytes(MsgKind::NoticeBoard, sub, board);
}

std::string EncodeNoticeMail(
    NoticeSub sub, std::int32_t playerId, std::string_view posterName, std::string_view mailText)
{
	auto w = StartBody(MsgKind::NoticeBoard, sub);
	w.I32(playerId);
	return Str8(w, posterName).Bytes(mailText).Take();
}

std::string EncodeRankingPage(const RankingPage &page)
{
	return HeaderAndBytes(MsgKind::Ranking, RankingSub::Page, page.list, page.page);
}

std::string EncodeAuctionOffer(std::uint8_t position, std::uint8_t bagSlot, std::int32_t price)
{
	return StartBody(MsgKind::Auction, AuctionSub::Offer).U8(position).U8(bagSlot).I32(price).Take();
}

std::string EncodeAuctionBid(std::uint8_t position, std::int32_t bid, std::uint16_t lotId)
{
	return StartBody(MsgKind::Auction, AuctionSub::Bid).U8(position).I32(bid).U16(lotId).Take();
}

std::string BuildNoticePostText(std::string_view title, std::string_view text)
{
	const std::string_view t = BoardTrimmed(title);
	const std::string_view x = BoardTrimmed(text);
	return base::ByteWriter()
	    .I32(static_cast<std::int32_t>(t.size()))
	    .Bytes(t)
	    .I32(static_cast<std::int32_t>(x.size()))
	    .Bytes(x)
	    .Take();
}

void TFConnect::SendNoticeBoard(std::uint8_t sub)
{
	using S = NoticeSub;
	const auto s = static_cast<S>(sub);
	if (sub < static_cast<std::uint8_t>(S::Post) || sub > static_cast<std::uint8_t>(S::GuildMailPoster)) return;
	auto *state = Source(sources_.board, MsgKind::NoticeBoard);
	if (state == nullptr) return;
	const bool guild = sub >= static_cast<std::uint8_t>(S::GuildPost);
	switch (s) {
	case S::Post:
	case S::GuildPost: {
		const NoticePostFields post = state->NoticePost(guild);
		Queue(EncodeNoticePost(s, { post.postText, guild ? state->NoticeBoard(true).board : post.board }));
		break;
	}
	case S::List:
	case S::GuildList: {
		const NoticeBoardView view = state->NoticeBoard(guild);
		Queue(EncodeNoticeList(s, view.page, view.board));
		break;
	}
	case S::Read:
	case S::GuildRead:
	case S::GuildDelete: {
		const NoticeBoardView view = state->NoticeBoard(guild);
		Queue(EncodeNoticeSelect(s, view, view.board));
		break;
	}
	case S::Delete:
		Queue(EncodeNoticeSelect(s, state->NoticeBoard(false), state->ReadNoticeBoard()));
		break;
	case S::AskWrite:
	case S::GuildAskWrite:
		Queue(EncodeNoticeAskWrite(s, state->NoticeBoard(guild).board));
		break;
	case S::MailPoster:
	case S::GuildMailPoster:
		Queue(EncodeNoticeMail(s, state->PlayerId(), state->PosterName(guild), state->NoticeMailText()));
		break;
	default:
		break;
	}
}

void TFConnect::SendRanking(std::uint8_t sub)
{
	if (static_cast<RankingSub>(sub) != RankingSub::Page) return;
	if (auto *state = Source(sources_.board, MsgKind::Ranking)) Queue(EncodeRankingPage(state->Ranking()));
}

void TFConnect::SendAuction(std::uint8_t sub)
{
	const auto s = static_cast<AuctionSub>(sub);
	if (s != AuctionSub::Offer && s != AuctionSub::Bid) return;
	auto *state = Source(sources_.board, MsgKind::Auction);
	if (state == nullptr) return;
	if (s == AuctionSub::Offer) {
		const AuctionOfferFields offer = state->AuctionOffer();
		Queue(EncodeAuctionOffer(offer.position, offer.bagSlot, ReadEditorInt(offer.priceText)));
		return;
	}
	const AuctionBidFields bid = state->AuctionBid();
	const std::int32_t amount = ReadEditorInt(bid.bidText);
	if (amount > bid.lotPrice) Queue(EncodeAuctionBid(bid.position, amount, bid.lotId)); // only a higher bid goes
}

} // namespace orvel::net
