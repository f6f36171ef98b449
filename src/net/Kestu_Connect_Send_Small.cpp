// Small window requests, prepared texts and the map-change acknowledgement
// (server protocol).
#include "net/Kestu_Connect_Send_Small.h"

#include "net/Kestu_Connect.h"
#include "net/SendBody.h"

namespace orvel::net {

namespace {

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
	w.U8(0).U8(0);
	std::uint8_t count = 0;
	for (std::size_t i = 0; i < pendingPoints.size(); ++i) {
		if (pendingPoints[i] == 0) continue;
		w.U8(kSmallAttributeCodes[i]).I32(pendingPoints[i]);
		++count;
	}
	std::string text = w.Take();
	text[1] = static_cast<char>(count);
	return text;
}

void TFConnect::SendSmallWindow(std::uint8_t sub)
{
	using S = SmallWindowSub;
	const auto s = static_cast<S>(sub);
	auto state = [this] { return Source(sources_.small, MsgKind::SmallWindow); };
	SmallSendState *st = nullptr;
	switch (s) {
	case S::SystemMenu:
	case S::TimeEffectButton15:
	case S::TimeEffectButton16:
	case S::TimeEffectButton19:
	case S::Gps:
		Queue(EncodeSmallWindow(s));
		break;
	case S::OnlineState:
		if ((st = state())) Queue(EncodeSmallWindow(s, st->FriendOnlineState()));
		break;
	case S::TimeEffectFirstSwitch:
		if ((st = state())) Queue(EncodeSmallWindow(s, st->TimeEffectFirstSwitch()));
		break;
	case S::RecordPoint:
		if ((st = state())) Queue(EncodeSmallWindow(s, st->SystemMenuChoice()));
		break;
	case S::TimeEffectSecondSwitch:
		if ((st = state())) Queue(EncodeSmallWindow(s, st->TimeEffectSecondSwitch()));
		break;
	case S::BookCasePut:
	case S::BookCaseTake:
		if ((st = state())) Queue(EncodeSmallWindow(s, std::string_view(st->BookCaseText())));
		break;
	case S::BookDeskPut:
	case S::BookDeskTake:
		if ((st = state())) Queue(EncodeSmallWindow(s, std::string_view(st->BookDeskText())));
		break;
	case S::RecordCode:
		if ((st = state())) Queue(EncodeSmallWindow(s, std::string_view(st->SkillRecordCode())));
		break;
	}
}

void TFConnect::SendPreparedText(std::uint8_t sub)
{
	const auto s = static_cast<PreparedTextSub>(sub);
	if (s != PreparedTextSub::AttributePoints && s != PreparedTextSub::DebugCommand) return;
	auto *state = Source(sources_.small, MsgKind::PreparedText);
	if (state == nullptr) return;
	Queue(EncodePreparedText(
	    s, s == PreparedTextSub::AttributePoints ? state->AttributePointsText() : state->DebugCommandText()));
}

void TFConnect::SendMapChangeDone(std::uint8_t sub)
{
	if (static_cast<MapChangeSub>(sub) == MapChangeSub::Done) Queue(EncodeMapChangeDone());
}

} // namespace orvel::net
