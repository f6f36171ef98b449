// GPS and transport, instance room, sightseeing, stage, activity, quest, route
// travel, look-for-group and scene bonus messages (kinds 74, 85, 87, 88, 96 and
// 97; server protocol): body encoders, the texts the windows prepare, and the
// client state their builder reads.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "net/MessageKinds.h"

namespace orvel::net {

enum class GpsSub : std::uint8_t { Point = 1, WorldPoint = 2, Protect = 3, Exit = 4, Text = 5 };
enum class InstanceSub : std::uint8_t {
	List = 1,
	Page = 2,
	Create = 3,
	JoinRoom = 4,
	JoinDetail = 5,
	Request6 = 6,
	Request7 = 7,
	Request9 = 9,
	ChoiceChanged = 10,
	SecondPage = 11,
	Request12 = 12,
	Entry = 13,
};
enum class SightseeingSub : std::uint8_t { Close = 1, Request11 = 11, Request12 = 12, Story = 21 };
enum class StageSub : std::uint8_t {
	Target = 1,
	Back = 2,
	Button3 = 3,
	Button4 = 4,
	Button5 = 5,
	Button6 = 6,
	Button8 = 8,
	Story = 9,
	Silver = 10,
	Go = 11,
	Teleport = 12,
	RouteStep = 13,
	Event = 14,
	Quest = 15,
	Bonus = 16,
	Quest18 = 18,
	QuestSecond = 19,
	Forum = 20,
	Party = 21,
	ForgeA = 22,
	ForgeB = 23,
	ForgeC = 24,
	RouteStage = 101,
	WalkStopped = 102,
	TravelToPlayer = 103,
};
enum class LookForGroupSub : std::uint8_t {
	Open = 1,
	Post = 2,
	Entry3 = 3,
	Entry4 = 4,
	Entry5 = 5,
	Entry6 = 6,
	Entry7 = 7
};

// The top entry of the stage menu's history stack.
struct StageHistoryEntry {
	std::int32_t value = 0;
	std::uint16_t first = 0;
	std::uint16_t second = 0;
};

struct InstanceChoice {
	std::uint16_t value = 0;
	std::int32_t entryId = 0;
};

struct QuestValues {
	std::uint16_t first = 0;
	std::uint16_t second = 0;
};

// Header-only bodies of these kinds.
std::string EncodeTravelHeader(MsgKind kind, std::uint8_t sub);
// The header and a prepared text.
std::string EncodeTravelText(MsgKind kind, std::uint8_t sub, std::string_view text);
std::string EncodeTravelByte(MsgKind kind, std::uint8_t sub, std::uint8_t value);
std::string EncodeTravelWord(MsgKind kind, std::uint8_t sub, std::uint16_t value);
std::string EncodeTravelInt(MsgKind kind, std::uint8_t sub, std::int32_t value);
std::string EncodeInstanceEntry(const InstanceChoice &choice);
std::string EncodeStageBack(const StageHistoryEntry &entry);

// The instance creation window's text: the instance and the message after its
// length byte.
std::string BuildInstanceCreation(std::uint16_t instance, std::string_view message);
// The point forging window's text: its two position bytes and 1.
std::string BuildPointForgeText(std::uint8_t first, std::uint8_t second);
std::string BuildRecruitText(std::uint16_t value, std::uint8_t levelLimit, std::uint8_t flag, std::string_view message);

class TravelSendState {
public:
	virtual ~TravelSendState() = default;
	virtual std::uint8_t GpsPoint() = 0; // TGPSForm's chosen point
	virtual std::string TakeGpsText() = 0; // TGPSForm's text, cleared after the call
	virtual std::uint8_t InstancePage() = 0; // TDupMisForm
	virtual std::string InstanceCreation() = 0; // TCreateDupMisForm
	virtual std::string InstanceRoomText() = 0; // TDupOrderList's chosen room
	virtual std::uint16_t DetailInstance() = 0; // TDupDetailForm
	virtual std::uint8_t SecondListPage() = 0; // TDupMisForm
	virtual InstanceChoice InstanceListChoice() = 0; // TDupMisForm
	virtual std::uint8_t SightseeingPlace() = 0; // TSightSeeForm
	virtual std::int32_t MapFrameTarget() = 0; // TJarvo_MapFrame
	// Stops the player's walking (TPlayer.StopWalking, which asks for 88/102).
	virtual void StopWalking() = 0;
	// Takes the top entry off the stage menu's history; none when it is empty.
	virtual std::optional<StageHistoryEntry> PopStageHistory() = 0;
	virtual std::uint16_t TeleportTarget() = 0; // TPlayer's travel state
	virtual std::uint16_t RouteStep() = 0; // TPlayer's stored route
	virtual std::string ActivityText() = 0; // TWenki_ActivityForm
	virtual QuestValues QuestDetail() = 0; // TWenki_MissonSubInfo
	virtual std::uint8_t ForumByte() = 0; // TWenki_ForumForm
	virtual std::string PointForgeText() = 0; // TWenki_UsePointEncForm
	virtual std::int32_t TravelTargetPlayer() = 0; // TPlayer, set by TNewGpsForm
	virtual std::string RecruitText() = 0; // TWenki_LFGMsgForm
	virtual std::string LookForGroupEntry() = 0; // TWenki_LookForGroupForm's chosen entry
};

} // namespace orvel::net
