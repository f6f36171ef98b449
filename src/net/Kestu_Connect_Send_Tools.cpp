// Game-master, monitor, debug, building test, transport, player request and
// battle party messages (server protocol).
#include "net/Kestu_Connect_Send_Tools.h"

#include "net/Kestu_Connect.h"
#include "net/SendFields.h"

namespace orvel::net {

// Turns a tool message request into a body and queues it, choosing by sub-code what is read and
// whether anything goes at all. A Send method asks Source for the tools state, sends nothing when
// that gives null, and otherwise passes the values it reads through an encoder to Queue. The
// encoders and the two item and address helpers keep no state, so they depend on their arguments
// alone. Unlisted sub-codes are dropped for game-master, debug and building test messages, but
// battle party answers them with a bare header and monitor accepts them like the rest.
std::string EncodeGmTarget(std::int32_t target, std::int32_t playerId)
{
	return StartBody(MsgKind::GameMaster, GameMasterSub::Target).I32(target).I32(playerId).Take();
}

// The order of the calls is the wire layout: player id, 16-bit word, 32-bit value, date-time as a
// double, then the text. The text has to stay last because no length is written for it here.
std::string EncodeGmRecord(std::int32_t playerId, const GmRecord &record)
{
	auto w = StartBody(MsgKind::GameMaster, GameMasterSub::Record);
	return w.I32(playerId).U16(record.word).I32(record.value).F64(record.time).Bytes(record.text).Take();
}

std::string EncodeGmBroadcast(std::int32_t playerId, std::string_view text)
{
	return StartBody(MsgKind::GameMaster, GameMasterSub::Broadcast).I32(playerId).Bytes(text).Take();
}

std::string EncodeToolText(MsgKind kind, std::uint8_t sub, std::string_view text)
{
	return HeaderAndText(kind, sub, text);
}

std::string EncodeVehicleTransport(std::uint8_t transport) { return HeaderOnly(MsgKind::VehicleTransport, transport); }

std::string EncodePlayerRequest(std::uint8_t value) { return HeaderOnly(MsgKind::PlayerRequest, value); }

// An item outside the three listed gives 0, so SendVehicleTransport lets it through only when the
// required kind is 0 as well.
std::uint8_t TransportItemVariant(std::int32_t itemNo)
{
	switch (itemNo) {
	case 48013:
		return 1;
	case 48017:
		return 2;
	case 48018:
		return 3;
	default:
		return 0;
	}
}

MonitorAddress ParseMonitorAddress(std::string_view dotted)
{
	MonitorAddress address;
	std::string_view rest = dotted;
	for (std::uint8_t &part : address.parts) {
		const std::size_t dot = rest.find('.');
		// A dot right at the start means an empty part: "1..2" leaves ".2" after the first round.
		// A part missing at the end, as in "1.2.3", has no dot and becomes Invalid below.
		if (dot == 0) {
			address.outcome = MonitorAddress::Outcome::Empty;
			return address;
		}
		const std::string_view text = rest.substr(0, dot);
		rest = dot == std::string_view::npos ? std::string_view() : rest.substr(dot + 1);
		// At most three digits keeps the value at 999 or less, so the sum cannot overflow, and
		// signs and spaces are refused.
		if (text.empty() || text.size() > 3 || text.find_first_not_of("0123456789") != std::string_view::npos)
			return address;
		int value = 0;
		for (const char digit : text)
			value = value * 10 + (digit - '0');
		// Checked before the narrowing cast, which would turn 256 into 0.
		if (value > 255) return address;
		part = static_cast<std::uint8_t>(value);
	}
	address.outcome = MonitorAddress::Outcome::Parsed;
	return address;
}

void TFConnect::SendGameMaster(std::uint8_t sub)
{
	const auto state = [this] { return Source(sources_.tools, MsgKind::GameMaster); };
	switch (static_cast<GameMasterSub>(sub)) {
	case GameMasterSub::Target:
		if (auto *st = state()) Queue(EncodeGmTarget(st->GmTarget(), st->PlayerId()));
		return;
	case GameMasterSub::Record:
		if (auto *st = state()) {
			const std::int32_t index = st->GmRecordIndex();
			// The index is checked before GmRecordAt is asked for that record.
			CheckRange(index, 0, kGmLastRecord, "game-master record");
			Queue(EncodeGmRecord(st->PlayerId(), st->GmRecordAt(index)));
		}
		return;
	case GameMasterSub::Broadcast:
		return; // the timed broadcast queues its whole body itself
	}
}

void TFConnect::SendMonitor(std::uint8_t sub)
{
	if (auto *state = Source(sources_.tools, MsgKind::Monitor))
		Queue(EncodeToolText(MsgKind::Monitor, sub, state->MonitorText())); // any sub-code
}

void TFConnect::SendDebugMenu(std::uint8_t sub)
{
	switch (static_cast<DebugMenuSub>(sub)) {
	case DebugMenuSub::Command:
		if (auto *st = Source(sources_.tools, MsgKind::DebugMenu))
			Queue(EncodeToolText(MsgKind::DebugMenu, sub, st->DebugMenuText()));
		return;
	}
}

void TFConnect::SendBuildingTest(std::uint8_t sub)
{
	switch (static_cast<BuildingTestSub>(sub)) {
	case BuildingTestSub::First:
	case BuildingTestSub::Second:
		if (auto *st = Source(sources_.tools, MsgKind::BuildingTest))
			Queue(EncodeToolText(MsgKind::BuildingTest, sub, st->BuildingTestText()));
		return;
	}
}

void TFConnect::SendVehicleTransport(std::uint8_t sub)
{
	auto *state = Source(sources_.tools, MsgKind::VehicleTransport);
	if (state == nullptr) return;
	// Only a transport item of the kind the chosen transport needs may go.
	if (TransportItemVariant(state->TransportItemNo()) == state->RequiredTransportKind())
		Queue(EncodeVehicleTransport(sub));
}

void TFConnect::SendPlayerRequest()
{
	if (auto *state = Source(sources_.tools, MsgKind::PlayerRequest))
		Queue(EncodePlayerRequest(state->PlayerRequestByte()));
}

void TFConnect::SendBattleParty(std::uint8_t sub)
{
	using S = BattlePartySub;
	constexpr MsgKind k = MsgKind::BattleParty;
	const auto state = [this] { return Source(sources_.tools, k); };
	// Each case returns even when the state is null, so a listed sub-code never falls through to
	// the bare header at the end.
	switch (static_cast<S>(sub)) {
	case S::Party:
	case S::Flag:
		if (auto *st = state()) Queue(EncodeToolText(k, sub, st->PartyText()));
		return;
	case S::Order:
		if (auto *st = state()) Queue(EncodeToolText(k, sub, st->PartyOrderText()));
		return;
	case S::Review:
		if (auto *st = state()) Queue(EncodeToolText(k, sub, st->ReviewText()));
		return;
	case S::Summon:
		if (auto *st = state()) Queue(EncodeToolText(k, sub, st->SummonText()));
		return;
	}
	Queue(HeaderOnly(k, sub)); // every other sub-code: the two header bytes
}

} // namespace orvel::net
