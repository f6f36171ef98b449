// Guild and alliance messages (kinds 39 and 43; server protocol): body encoders,
// the texts the guild windows prepare, and the client state their builder reads.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "net/MessageKinds.h"

namespace orvel::net {

// The answer codes of the timed question boxes: OK, Cancel, and the box hiding by itself.
inline constexpr std::uint8_t kGuildAnswerOk = 1;
inline constexpr std::uint8_t kGuildAnswerCancel = 2;
inline constexpr std::uint8_t kGuildAnswerTimedOut = 3;

inline constexpr std::size_t kGuildEmblemBytes = 288; // 24 x 24 pixels of 4 bits
inline constexpr std::size_t kGuildRightCount = 7;
inline constexpr std::size_t kGuildEmblemBatch = 10;

// A rights change for one member: each right number with 1 granted or 0 not.
struct GuildRights {
	std::int32_t memberId = 0;
	std::vector<std::pair<std::uint8_t, std::uint8_t>> rights;
};

struct GuildMailFields {
	std::string addressPart;
	std::string mailText;
};

struct GuildNamedMail {
	std::string recipientName;
	std::string mailText;
};

// A stronghold trip: the place's map (0: none) and the social window's two bytes.
struct GuildPlaceTrip {
	std::uint16_t placeNo = 0;
	std::uint8_t a = 0;
	std::uint8_t b = 0;
};

struct AllyValues {
	std::int32_t a = 0;
	std::int32_t b = 0;
};

std::string EncodeGuildHeader(GuildSub sub);
// The header and a text a guild window prepared, to the end of the body.
std::string EncodeGuildText(GuildSub sub, std::string_view text);
// Sub-codes 2, 7, 10, 11 and 12: the player or member the command is about.
std::string EncodeGuildTarget(GuildSub sub, std::int32_t targetId);
// Sub-codes 3, 13 and 14: the asker and the answer code.
std::string EncodeGuildAnswer(GuildSub sub, std::int32_t targetId, std::uint8_t answer);
std::string EncodeGuildMail(std::string_view addressPart, std::string_view mailText);
std::string EncodeGuildRights(const GuildRights &rights);
std::string EncodeAllyFunctions(std::uint8_t switchOff);
std::string EncodeGuildEmblem(std::span<const std::uint8_t, kGuildEmblemBytes> emblem);
std::string EncodeNamedGuildMail(std::int32_t senderId, std::string_view recipientName, std::string_view mailText);
std::string EncodeGoStronghold(std::int32_t playerId, const GuildPlaceTrip &trip);
std::string EncodeGuildResource(std::uint8_t choice);
// The leader's id goes unsigned: a negative one raises RangeError.
std::string EncodeAllianceInvite(std::int32_t leaderId);
std::string EncodeAllianceAnswer(std::int32_t leaderId, const AllyValues &values, std::uint8_t answer);
std::string EncodeAllianceHeader(AllianceSub sub);

// The rights window's change for one member: rights 1 to 7, each with its box.
GuildRights BuildGuildRights(std::int32_t memberId, std::span<const bool, kGuildRightCount> ticked);
// The mail address part: one member, or a count and the chosen members.
std::string BuildGuildMailAddress(std::int32_t memberId);
std::string BuildGuildMailAddress(std::span<const std::int32_t> memberIds);
// Takes the first ids (at most ten) off the list of missing emblems.
std::string TakeEmblemBatch(std::deque<std::uint32_t> &missing);
std::string BuildHireMercenaryText(std::uint8_t mercenaryKind, std::int32_t amount);

class GuildSendState {
public:
	virtual ~GuildSendState() = default;
	virtual std::string GuildNameText() = 0; // TJarvo_ArmyCreateForm's name editor
	virtual std::int32_t TargetId() = 0; // Hobra_OrganManage.TargetId
	virtual std::uint8_t Answer() = 0; // Hobra_OrganManage.Answer
	virtual GuildMailFields GuildMail() = 0; // TJarvo_SendMailForm
	virtual std::string DeclarationText() = 0; // TJarvo_ChangeDeclareForm's memo
	virtual std::string DonationBody() = 0; // TJarvo_DonateForm.Body
	// The rights change asked for this member by the window that sent it, taken
	// so it goes once; none when that window set no rights of its own.
	virtual std::optional<GuildRights> TakeGuildRights() = 0;
	virtual bool AllyFuncOff() = 0; // from the server's guild information
	virtual std::array<std::uint8_t, kGuildEmblemBytes> EmblemPicture() = 0; // TJarvo_EmotiomForm
	// Hobra_OrganManage.EmblemRequest, cleared after the call.
	virtual std::string TakeEmblemRequest() = 0;
	virtual std::string MercenaryBody() = 0; // TOrgHireMercenaryForm.Body
	virtual std::string WeaponBankBody() = 0; // TJarvo_ArmyWeaponBank.Body
	virtual std::int32_t PlayerId() = 0;
	virtual GuildNamedMail NamedMail() = 0; // the mail window's named-recipient mode
	virtual GuildPlaceTrip PlaceTrip() = 0; // TAllianceInfoForm.PlaceNo, GoPlaceA, GoPlaceB
	virtual std::string GuildEntries() = 0; // TJarvo_EmotiomForm.GuildEntries
	virtual std::string StorageBody() = 0; // TNiska_OrgStoreHouseForm.Body
	virtual std::uint8_t ResourceChoice() = 0; // TDrobi_DebugTestForm.Choice
	virtual std::int32_t AllyTarget() = 0; // Hobra_OrganManage.AllyTarget
	virtual std::int32_t TakeAllyTarget() = 0; // AllyTarget, cleared after an invitation
	virtual AllyValues AllyQuestionValues() = 0; // AllyValueA, AllyValueB
};

} // namespace orvel::net
