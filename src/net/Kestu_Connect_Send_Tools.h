// Game-master, monitor, debug menu, building test, vehicle transport, player
// request and battle party messages (kinds 199, 200, 67, 89, 69, 77 and 86;
// server protocol): body encoders, the texts the tool windows prepare, and the
// client state their builder reads. The server decides what a game master or a
// developer may do.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "net/MessageKinds.h"

namespace orvel::net {

enum class GameMasterSub : std::uint8_t { Target = 1, Record = 3, Broadcast = 6 };
enum class DebugMenuSub : std::uint8_t { Command = 1 };
enum class BuildingTestSub : std::uint8_t { First = 200, Second = 201 };
enum class BattlePartySub : std::uint8_t { Party = 11, Order = 12, Flag = 13, Review = 15, Summon = 16 };

inline constexpr std::int32_t kGmLastRecord = 1500;

// One record of the game-master manager.
struct GmRecord {
	std::uint16_t word = 0;
	std::int32_t value = 0;
	double time = 0; // a date-time
	std::string text;
};

std::string EncodeGmTarget(std::int32_t target, std::int32_t playerId);
std::string EncodeGmRecord(std::int32_t playerId, const GmRecord &record);
// A timed broadcast: framed and queued as it is, not through the send builder.
std::string EncodeGmBroadcast(std::int32_t playerId, std::string_view text);
// Kinds 200, 67, 89 and 86: the header and a prepared text (which may be empty).
std::string EncodeToolText(MsgKind kind, std::uint8_t sub, std::string_view text);
std::string EncodeVehicleTransport(std::uint8_t transport);
// Kind 77 carries its value where the sub-code would stand.
std::string EncodePlayerRequest(std::uint8_t value);

// The transport item's variant: 48013 gives 1, 48017 gives 2, 48018 gives 3.
std::uint8_t TransportItemVariant(std::int32_t itemNo);
// The monitor window's address typed in dotted form: four parts of 0 to 255 each (text
// after the fourth part is left), the error of a part that is missing, not a number or
// too large, or nothing said at all for an empty part (two dots together, or a leading
// one).
struct MonitorAddress {
	enum class Outcome : std::uint8_t { Parsed, Invalid, Empty } outcome = Outcome::Invalid;
	std::array<std::uint8_t, 4> parts {};
};
MonitorAddress ParseMonitorAddress(std::string_view dotted);

class ToolsSendState {
public:
	virtual ~ToolsSendState() = default;
	virtual std::int32_t GmTarget() = 0; // TBrelo_GMForm's target
	virtual std::int32_t PlayerId() = 0;
	virtual std::int32_t GmRecordIndex() = 0; // the record TGmManage works on
	virtual GmRecord GmRecordAt(std::int32_t index) = 0;
	virtual std::string MonitorText() = 0; // TMonitorManager
	virtual std::string DebugMenuText() = 0; // TKestu_DebugMenu
	virtual std::string BuildingTestText() = 0; // TStructManage's request text
	virtual std::int32_t TransportItemNo() = 0; // the player's transport item
	virtual std::uint8_t RequiredTransportKind() = 0; // TElko_TransmiForm
	virtual std::uint8_t PlayerRequestByte() = 0; // TPlayer
	virtual std::string PartyText() = 0; // TBattleOrganForm's first text
	virtual std::string PartyOrderText() = 0; // TBattleOrganForm's second text
	virtual std::string ReviewText() = 0; // TWenki_MissionReviewForm
	virtual std::string SummonText() = 0; // TWenki_SummonFNpcForm
};

} // namespace orvel::net
