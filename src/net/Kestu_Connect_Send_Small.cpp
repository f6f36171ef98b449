// Small window requests, prepared texts and the map-change acknowledgement
// (server protocol).
#include "net/Kestu_Connect_Send_Small.h"

#include "net/Kestu_Connect.h"
#include "net/SendBody.h"

namespace orvel::net {

namespace {

// Encodes the small window requests, the prepared texts and the map-change acknowledgement, and
// queues them by sub-code. The windows' prepared texts come back through the small state source,
// and the encoders put the header in front. BuildAttributePointsText and BuildOneAttributeText
// produce such texts in one shared layout: a partner number, a count, then code and points pairs.
// This table gives the code for each position of the pending-points array, so both must keep the
// same order.
constexpr std::uint8_t kSmallAttributeCodes[5] = { 28, 29, 27, 33, 30 };

} // namespace

std::string EncodeSmallWindow(SmallWindowSub sub) { return HeaderOnly(MsgKind::SmallWindow, sub); }

std::string EncodeSmallWindow(SmallWindowSub sub, std::uint8_t value)
{
	return StartBody(MsgKind::SmallWindow, sub).U8(value).Take();
}

std::string EncodeSmallWindow(SmallWindowSub sub, std::string_view text)
{
	return HeaderAndText(MsgKind::SmallWindow, sub, text);
}

std::string EncodePreparedText(PreparedTextSub sub, std::string_view text)
{
	return HeaderAndText(MsgKind::PreparedText, sub, text);
}

std::string EncodeMapChangeDone() { return HeaderOnly(MsgKind::MapChangeDone, MapChangeSub::Done); }

std::string BuildAttributePointsText(const std::array<std::int32_t, 5> &pendingPoints)
{
	base::ByteWriter w;
	// The first zero stands for the player; the second reserves the count's place until the loop
	// has finished.
	w.U8(0).U8(0);
	std::uint8_t count = 0;
	for (std::size_t i = 0; i < pendingPoints.size(); ++i) {
		// Attributes without pending points are left out, not sent as zero. Any other value is
		// written, a negative one included.
		if (pendingPoints[i] == 0) continue;
		// Each entry takes five bytes. Pending points 2, 0, 0, 1, 0 give code 28 with 2 and code
		// 33 with 1, so the count is 2 and the text is 12 bytes long.
		w.U8(kSmallAttributeCodes[i]).I32(pendingPoints[i]);
		++count;
	}
	std::string text = w.Take();
	// Fills the reserved byte. Index 1 holds only as long as exactly two single bytes are written
	// ahead of the entries.
	text[1] = static_cast<char>(count);
	return text;
}

std::string BuildOneAttributeText(std::uint8_t partnerNo, std::uint8_t code)
{
	base::ByteWriter w;
	// The same layout with the count fixed at one and one point: seven bytes.
	w.U8(partnerNo).U8(1).U8(code).I32(1);
	return w.Take();
}

void TFConnect::SendSmallWindow(std::uint8_t sub)
{
	using S = SmallWindowSub;
	const auto s = static_cast<S>(sub);
	const auto state = [this] { return Source(sources_.small, MsgKind::SmallWindow); };
	switch (s) {
	case S::SystemMenu:
	case S::TimeEffectButton15:
	case S::TimeEffectButton16:
	case S::TimeEffectButton19:
	case S::Gps:
		Queue(EncodeSmallWindow(s));
		return;
	case S::OnlineState:
		if (auto *st = state()) Queue(EncodeSmallWindow(s, st->FriendOnlineState()));
		return;
	case S::TimeEffectFirstSwitch:
		if (auto *st = state()) Queue(EncodeSmallWindow(s, st->TimeEffectFirstSwitch()));
		return;
	case S::RecordPoint:
		if (auto *st = state()) Queue(EncodeSmallWindow(s, st->SystemMenuChoice()));
		return;
	case S::TimeEffectSecondSwitch:
		if (auto *st = state()) Queue(EncodeSmallWindow(s, st->TimeEffectSecondSwitch()));
		return;
	case S::BookCasePut:
	case S::BookCaseTake:
		// The view points into the temporary string returned by the state, which lives until the
		// end of this statement. That is long enough for the encoder, but the view must not be
		// stored.
		if (auto *st = state()) Queue(EncodeSmallWindow(s, std::string_view(st->BookCaseText())));
		return;
	case S::BookDeskPut:
	case S::BookDeskTake:
		if (auto *st = state()) Queue(EncodeSmallWindow(s, std::string_view(st->BookDeskText())));
		return;
	case S::RecordCode:
		if (auto *st = state()) Queue(EncodeSmallWindow(s, std::string_view(st->SkillRecordCode())));
		return;
	}
}

void TFConnect::SendPreparedText(std::uint8_t sub)
{
	const auto s = static_cast<PreparedTextSub>(sub);
	// Prepared texts share the state source of the small windows; only the message kind passed
	// along differs.
	const auto state = [this] { return Source(sources_.small, MsgKind::PreparedText); };
	switch (s) {
	case PreparedTextSub::AttributePoints:
		if (auto *st = state()) Queue(EncodePreparedText(s, st->AttributePointsText()));
		return;
	case PreparedTextSub::DebugCommand:
		if (auto *st = state()) Queue(EncodePreparedText(s, st->DebugCommandText()));
		return;
	}
}

void TFConnect::SendMapChangeDone(std::uint8_t sub)
{
	// Needs no state; any other sub-code sends nothing.
	if (static_cast<MapChangeSub>(sub) == MapChangeSub::Done) Queue(EncodeMapChangeDone());
}

} // namespace orvel::net
