// GPS, instance, sightseeing, stage, look-for-group and scene bonus messages
// (server protocol).
#include "net/Kestu_Connect_Send_Travel.h"

#include "net/Kestu_Connect.h"
#include "net/SendFields.h"

namespace orvel::net {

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

std::string EncodeInstanceEntry(const InstanceChoice &choice)
{
	return StartBody(MsgKind::Instance, InstanceSub::Entry).U16(choice.value).I32(choice.entryId).Take();
}

std::string EncodeStageBack(const StageHistoryEntry &entry)
{
	return StartBody(MsgKind::Stage, StageSub::Back).I32(entry.value).U16(entry.first).U16(entry.second).Take();
}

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

std::string BuildRecruitText(std::uint16_t value, std::uint8_t levelLimit, std::uint8_t flag, std::string_view message)
{
	return base::ByteWriter().U16(value).U8(levelLimit).U8(flag).Bytes(message).Take();
}

void TFConnect::SendGps(std::uint8_t sub)
{
	const auto s = static_cast<GpsSub>(sub);
	if (s == GpsSub::Exit) {
		Queue(EncodeTravelHeader(MsgKind::Gps, sub));
		return;
	}
	if (s != GpsSub::Point && s != GpsSub::WorldPoint && s != GpsSub::Text) return;
	auto *state = Source(sources_.travel, MsgKind::Gps);
	if (state == nullptr) return;
	if (s == GpsSub::Text)
		Queue(EncodeTravelText(MsgKind::Gps, sub, state->GpsText()));
	else
		Queue(EncodeTravelByte(MsgKind::Gps, sub, state->GpsPoint()));
}

void TFConnect::SendInstance(std::uint8_t sub)
{
	using S = InstanceSub;
	const auto s = static_cast<S>(sub);
	constexpr MsgKind k = MsgKind::Instance;
	switch (s) {
	case S::List:
	case S::Request6:
	case S::Request7:
	case S::Request9:
	case S::ChoiceChanged:
	case S::Request12:
		Queue(EncodeTravelHeader(k, sub));
		return;
	case S::Page:
	case S::Create:
	case S::JoinRoom:
	case S::JoinDetail:
	case S::SecondPage:
	case S::Entry:
		break;
	default:
		return;
	}
	auto *state = Source(sources_.travel, k);
	if (state == nullptr) return;
	switch (s) {
	case S::Page:
		Queue(EncodeTravelByte(k, sub, state->InstancePage()));
		break;
	case S::Create:
		Queue(EncodeTravelText(k, sub, state->InstanceCreation()));
		break;
	case S::JoinRoom:
		Queue(EncodeTravelText(k, sub, state->InstanceRoomText()));
		break;
	case S::JoinDetail:
		Queue(EncodeTravelWord(k, sub, state->DetailInstance()));
		break;
	case S::SecondPage:
		Queue(EncodeTravelByte(k, sub, state->SecondListPage()));
		break;
	default:
		Queue(EncodeInstanceEntry(state->InstanceListChoice()));
		break;
	}
}

void TFConnect::SendSightseeing(std::uint8_t sub)
{
	using S = SightseeingSub;
	const auto s = static_cast<S>(sub);
	if (s == S::Request11 || s == S::Request12 || s == S::Story) {
		Queue(EncodeTravelHeader(MsgKind::Sightseeing, sub));
		return;
	}
	if (s != S::Close) return;
	if (auto *state = Source(sources_.travel, MsgKind::Sightseeing))
		Queue(EncodeTravelByte(MsgKind::Sightseeing, sub, state->SightseeingPlace()));
}

void TFConnect::SendStage(std::uint8_t sub, std::int32_t param)
{
	using S = StageSub;
	const auto s = static_cast<S>(sub);
	constexpr MsgKind k = MsgKind::Stage;
	switch (s) {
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
		Queue(EncodeTravelByte(k, sub, Low8(param)));
		return;
	case S::Silver:
	case S::Go:
	case S::Bonus:
	case S::Quest18:
		Queue(EncodeTravelInt(k, sub, param));
		return;
	case S::Target:
	case S::Back:
	case S::Teleport:
	case S::RouteStep:
	case S::Event:
	case S::Quest:
	case S::QuestSecond:
	case S::Forum:
	case S::ForgeA:
	case S::ForgeB:
	case S::ForgeC:
	case S::TravelToPlayer:
		break;
	default:
		return; // 0, 7, 17, 25 to 100 and above 103
	}
	auto *state = Source(sources_.travel, k);
	if (state == nullptr) return;
	switch (s) {
	case S::Target:
		state->StopWalking(); // its own message goes first
		Queue(EncodeTravelInt(k, sub, state->MapFrameTarget()));
		break;
	case S::Back:
		Queue(EncodeStageBack(state->PopStageHistory().value_or(StageHistoryEntry {})));
		break;
	case S::Teleport:
		Queue(EncodeTravelWord(k, sub, state->TeleportTarget()));
		break;
	case S::RouteStep:
		Queue(EncodeTravelWord(k, sub, state->RouteStep()));
		break;
	case S::Event:
		Queue(EncodeTravelText(k, sub, state->ActivityText()));
		break;
	case S::Quest:
		Queue(EncodeTravelWord(k, sub, state->QuestDetail().first));
		break;
	case S::QuestSecond:
		Queue(EncodeTravelWord(k, sub, state->QuestDetail().second));
		break;
	case S::Forum:
		Queue(EncodeTravelWord(k, sub, state->ForumByte()));
		break;
	case S::ForgeA:
	case S::ForgeB:
	case S::ForgeC:
		Queue(EncodeTravelText(k, sub, state->PointForgeText()));
		break;
	default:
		Queue(EncodeTravelInt(k, sub, state->TravelTargetPlayer()));
		break;
	}
}

void TFConnect::SendLookForGroup(std::uint8_t sub)
{
	constexpr MsgKind k = MsgKind::LookForGroup;
	if (static_cast<LookForGroupSub>(sub) == LookForGroupSub::Open) {
		Queue(EncodeTravelHeader(k, sub));
		return;
	}
	const bool entry = sub >= static_cast<std::uint8_t>(LookForGroupSub::Entry3)
	    && sub <= static_cast<std::uint8_t>(LookForGroupSub::Entry7);
	if (!entry && static_cast<LookForGroupSub>(sub) != LookForGroupSub::Post) return;
	auto *state = Source(sources_.travel, k);
	if (state == nullptr) return;
	Queue(EncodeTravelText(k, sub, entry ? state->LookForGroupEntry() : state->RecruitText()));
}

} // namespace orvel::net
