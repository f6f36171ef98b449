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
	const auto state = [this] { return Source(sources_.board, MsgKind::NoticeBoard); };
	// The guild twins read the guild board's windows.
	const bool guild = sub >= static_cast<std::uint8_t>(S::GuildPost);
	switch (s) {
	case S::Post:
	case S::GuildPost:
		if (auto *st = state()) {
			const NoticePostFields post = st->NoticePost(guild);
			Queue(EncodeNoticePost(s, { post.postText, guild ? st->NoticeBoard(true).board : post.board }));
		}
		return;
	case S::List:
	case S::GuildList:
		if (auto *st = state()) {
			const NoticeBoardView view = st->NoticeBoard(guild);
			Queue(EncodeNoticeList(s, view.page, view.board));
		}
		return;
	case S::Read:
	case S::GuildRead:
	case S::GuildDelete:
		if (auto *st = state()) {
			const NoticeBoardView view = st->NoticeBoard(guild);
			Queue(EncodeNoticeSelect(s, view, view.board));
		}
		return;
	case S::Delete:
		if (auto *st = state()) Queue(EncodeNoticeSelect(s, st->NoticeBoard(false), st->ReadNoticeBoard()));
		return;
	case S::AskWrite:
	case S::GuildAskWrite:
		if (auto *st = state()) Queue(EncodeNoticeAskWrite(s, st->NoticeBoard(guild).board));
		return;
	case S::MailPoster:
	case S::GuildMailPoster:
		if (auto *st = state()) Queue(EncodeNoticeMail(s, st->PlayerId(), st->PosterName(guild), st->NoticeMailText()));
		return;
	}
}

void TFConnect::SendRanking(std::uint8_t sub)
{
	switch (static_cast<RankingSub>(sub)) {
	case RankingSub::Page:
		if (auto *st = Source(sources_.board, MsgKind::Ranking)) Queue(EncodeRankingPage(st->Ranking()));
		return;
	}
}

void TFConnect::SendAuction(std::uint8_t sub)
{
	const auto state = [this] { return Source(sources_.board, MsgKind::Auction); };
	switch (static_cast<AuctionSub>(sub)) {
	case AuctionSub::Offer:
		if (auto *st = state()) {
			const AuctionOfferFields offer = st->AuctionOffer();
			Queue(EncodeAuctionOffer(offer.position, offer.bagSlot, ReadEditorInt(offer.priceText)));
		}
		return;
	case AuctionSub::Bid:
		if (auto *st = state()) {
			const AuctionBidFields bid = st->AuctionBid();
			const std::int32_t amount = ReadEditorInt(bid.bidText);
			if (amount > bid.lotPrice)
				Queue(EncodeAuctionBid(bid.position, amount, bid.lotId)); // only a higher bid goes
		}
		return;
	}
}

} // namespace orvel::net
