// GPS, instance, sightseeing, stage, look-for-group and scene bonus messages
// (server protocol).
#include "net/Kestu_Connect_Send_Travel.h"

#include "net/Kestu_Connect.h"
#include "net/SendFields.h"

namespace orvel::net {

// Turns travel, instance, stage and group requests into message bodies, using a few generic
// encoders for a header followed by nothing, a text, a byte, a word or an int. Each Send method
// picks the encoder by sub-code and takes the value from its param or from the shared travel
// state, then queues the result. Header-only and param messages go without that state; the others
// are dropped when Source gives null, and so are sub-codes without a case. Some state calls also
// change the client, such as taking the GPS text or popping the stage history, so they belong to
// one send each.
std::string EncodeTravelHeader(MsgKind kind, std::uint8_t sub) { return HeaderOnly(kind, sub); }

std::string EncodeTravelText(MsgKind kind, std::uint8_t sub, std::string_view text)
{
	return HeaderAndText(kind, sub, text);
}

std::string EncodeTravelByte(MsgKind kind, std::uint8_t sub, std::uint8_t value)
{
	return HeaderAndBytes(kind, sub, value);
}

std::string EncodeTravelWord(MsgKind kind, std::uint8_t sub, std::uint16_t value)
{
	return StartBody(kind, sub).U16(value).Take();
}

std::string EncodeTravelInt(MsgKind kind, std::uint8_t sub, std::int32_t value)
{
	return StartBody(kind, sub).I32(value).Take();
}

// The 16-bit value comes before the 32-bit id here, while EncodeStageBack puts its 32-bit value
// first; the two layouts are not interchangeable.
std::string EncodeInstanceEntry(const InstanceChoice &choice)
{
	return StartBody(MsgKind::Instance, InstanceSub::Entry).U16(choice.value).I32(choice.entryId).Take();
}

std::string EncodeStageBack(const StageHistoryEntry &entry)
{
	return StartBody(MsgKind::Stage, StageSub::Back).I32(entry.value).U16(entry.first).U16(entry.second).Take();
}

// Gives only the text, without a message header; EncodeTravelText adds that when the text is sent.
// Instance 300 with "hi" takes five bytes: two for the instance, one for the length 2, and two for
// the message.
std::string BuildInstanceCreation(std::uint16_t instance, std::string_view message)
{
	base::ByteWriter w;
	w.U16(instance);
	return Str8(w, message).Take();
}

std::string BuildPointForgeText(std::uint8_t first, std::uint8_t second)
{
	return base::ByteWriter().U8(first).U8(second).U8(1).Take();
}

// Four fixed bytes, then the message without a length byte, so the message must stay last; a field
// added after it could not be told apart from it.
std::string BuildRecruitText(std::uint16_t value, std::uint8_t levelLimit, std::uint8_t flag, std::string_view message)
{
	return base::ByteWriter().U16(value).U8(levelLimit).U8(flag).Bytes(message).Take();
}

void TFConnect::SendGps(std::uint8_t sub, std::int32_t param)
{
	constexpr MsgKind k = MsgKind::Gps;
	const auto state = [this] { return Source(sources_.travel, k); };
	switch (static_cast<GpsSub>(sub)) {
	case GpsSub::Point:
	case GpsSub::WorldPoint:
		if (auto *st = state()) Queue(EncodeTravelByte(k, sub, st->GpsPoint()));
		return;
	case GpsSub::Protect:
		// Only this case uses param. The mask keeps its low byte, so 258 is sent as 2 and -1 as
		// 255.
		Queue(EncodeTravelByte(k, sub, static_cast<std::uint8_t>(param & 0xFF)));
		return;
	case GpsSub::Exit:
		Queue(EncodeTravelHeader(k, sub));
		return;
	case GpsSub::Text:
		// Taking the text also clears it, so call this once per message and only after the state
		// is known to exist.
		if (auto *st = state()) Queue(EncodeTravelText(k, sub, st->TakeGpsText()));
		return;
	}
}

void TFConnect::SendInstance(std::uint8_t sub)
{
	using S = InstanceSub;
	constexpr MsgKind k = MsgKind::Instance;
	const auto state = [this] { return Source(sources_.travel, k); };
	switch (static_cast<S>(sub)) {
	case S::List:
	case S::Request6:
	case S::Request7:
	case S::Request9:
	case S::ChoiceChanged:
	case S::Request12:
		// These requests differ only in their sub-code and need no travel state.
		Queue(EncodeTravelHeader(k, sub));
		return;
	case S::Page:
		if (auto *st = state()) Queue(EncodeTravelByte(k, sub, st->InstancePage()));
		return;
	case S::Create:
		if (auto *st = state()) Queue(EncodeTravelText(k, sub, st->InstanceCreation()));
		return;
	case S::JoinRoom:
		if (auto *st = state()) Queue(EncodeTravelText(k, sub, st->InstanceRoomText()));
		return;
	case S::JoinDetail:
		if (auto *st = state()) Queue(EncodeTravelWord(k, sub, st->DetailInstance()));
		return;
	case S::SecondPage:
		if (auto *st = state()) Queue(EncodeTravelByte(k, sub, st->SecondListPage()));
		return;
	case S::Entry:
		if (auto *st = state()) Queue(EncodeInstanceEntry(st->InstanceListChoice()));
		return;
	}
}

void TFConnect::SendSightseeing(std::uint8_t sub)
{
	using S = SightseeingSub;
	constexpr MsgKind k = MsgKind::Sightseeing;
	switch (static_cast<S>(sub)) {
	case S::Close:
		if (auto *st = Source(sources_.travel, k)) Queue(EncodeTravelByte(k, sub, st->SightseeingPlace()));
		return;
	case S::Request11:
	case S::Request12:
	case S::Story:
		Queue(EncodeTravelHeader(k, sub));
		return;
	}
}

// 0, 7, 17, 25 to 100 and above 103 send nothing.
void TFConnect::SendStage(std::uint8_t sub, std::int32_t param)
{
	using S = StageSub;
	constexpr MsgKind k = MsgKind::Stage;
	const auto state = [this] { return Source(sources_.travel, k); };
	switch (static_cast<S>(sub)) {
	case S::Button3:
	case S::Button4:
	case S::Button5:
	case S::Button6:
	case S::Button8:
	case S::Party:
	case S::RouteStage:
	case S::WalkStopped:
		Queue(EncodeTravelHeader(k, sub));
		return;
	case S::Story:
		// The story number is cut to its low byte, while the group below sends the whole 32-bit
		// param.
		Queue(EncodeTravelByte(k, sub, Low8(param)));
		return;
	case S::Silver:
	case S::Go:
	case S::Bonus:
	case S::Quest18:
		Queue(EncodeTravelInt(k, sub, param));
		return;
	case S::Target:
		if (auto *st = state()) {
			// Stopping asks for the WalkStopped message, which comes back through this method as a
			// header-only body. Reading and queueing the target first would reverse the two on the
			// wire.
			st->StopWalking(); // its own message goes first
			Queue(EncodeTravelInt(k, sub, st->MapFrameTarget()));
		}
		return;
	case S::Back:
		// Each send takes one entry off the history. With an empty history the message still goes,
		// with zeros in all three fields.
		if (auto *st = state()) Queue(EncodeStageBack(st->PopStageHistory().value_or(StageHistoryEntry {})));
		return;
	case S::Teleport:
		if (auto *st = state()) Queue(EncodeTravelWord(k, sub, st->TeleportTarget()));
		return;
	case S::RouteStep:
		if (auto *st = state()) Queue(EncodeTravelWord(k, sub, st->RouteStep()));
		return;
	case S::Event:
		if (auto *st = state()) Queue(EncodeTravelText(k, sub, st->ActivityText()));
		return;
	case S::Quest:
		// This and QuestSecond read the same pair and send one half each.
		if (auto *st = state()) Queue(EncodeTravelWord(k, sub, st->QuestDetail().first));
		return;
	case S::QuestSecond:
		if (auto *st = state()) Queue(EncodeTravelWord(k, sub, st->QuestDetail().second));
		return;
	case S::Forum:
		// The byte is widened to a 16-bit field, so the body is one byte longer than
		// EncodeTravelByte would make it.
		if (auto *st = state()) Queue(EncodeTravelWord(k, sub, st->ForumByte()));
		return;
	case S::ForgeA:
	case S::ForgeB:
	case S::ForgeC:
		// The three forge sub-codes share one prepared text, and only the sub-code tells them
		// apart.
		if (auto *st = state()) Queue(EncodeTravelText(k, sub, st->PointForgeText()));
		return;
	case S::TravelToPlayer:
		if (auto *st = state()) Queue(EncodeTravelInt(k, sub, st->TravelTargetPlayer()));
		return;
	}
}

void TFConnect::SendLookForGroup(std::uint8_t sub)
{
	using S = LookForGroupSub;
	constexpr MsgKind k = MsgKind::LookForGroup;
	const auto state = [this] { return Source(sources_.travel, k); };
	switch (static_cast<S>(sub)) {
	case S::Open:
		Queue(EncodeTravelHeader(k, sub));
		return;
	case S::Post:
		if (auto *st = state()) Queue(EncodeTravelText(k, sub, st->RecruitText()));
		return;
	case S::Entry3:
	case S::Entry4:
	case S::Entry5:
	case S::Entry6:
	case S::Entry7:
		// The five entry requests all send the chosen entry's text; the sub-code alone says which
		// request it is. Open needs no entry and goes without the state.
		if (auto *st = state()) Queue(EncodeTravelText(k, sub, st->LookForGroupEntry()));
		return;
	}
}

} // namespace orvel::net
