// Social text, partner command, NPC talk, account check, scene NPC report and
// task messages (kinds 18 to 22 and 24; server protocol): body encoders and the
// client state their builder reads and updates.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "net/MessageKinds.h"

namespace orvel::net {

std::string EncodeSocialText(std::int32_t partnerNo, std::string_view text);

// Partner command sub-codes 2 (no fields), 1 (32-bit number), 4, 5 and 8 (16-bit).
std::string EncodePartnerWithdraw();
std::string EncodePartnerFight(std::int32_t partnerNo);
std::string EncodePartnerCommand16(PartnerCommandSub sub, std::uint16_t partnerNo);
std::string EncodePartnerCage(std::string_view cageRequest);

// NPC talk: the sub byte is the event manager's, not the sub-code asked for.
std::string EncodeNpcTalk(std::uint8_t talkSub, std::uint16_t npcIndex);
std::string EncodeSceneEvent(std::uint8_t eventSub, std::uint16_t eventNo);
std::string EncodeEndTalk();
std::string EncodeShopPage(std::uint8_t shopCode);

std::string EncodeAccountCheck(AccountCheckSub sub, std::string_view account, std::string_view password);
std::string EncodeSceneNpcReport(std::uint16_t npcIndex);

// Task sub-codes 1, 2, 3 and 6 carry a task and a step; 4 and 5 nothing.
std::string EncodeTask(TaskSub sub, std::uint16_t task, std::uint8_t step);
std::string EncodeTaskHeader(TaskSub sub);

// The event manager's talk request.
struct TalkRequest {
	std::uint8_t talkSub = 0;
	std::uint16_t talkNpc = 0; // index in the map NPC table, 1..100
	std::uint8_t eventSub = 0;
	std::uint16_t eventNo = 0;
	std::uint16_t talkMapNo = 0;
	std::uint8_t shopCode = 0;
};

struct MapNpcEntry {
	std::int32_t id = 0;
	std::uint8_t marked = 0;
};

class TalkSendState {
public:
	virtual ~TalkSendState() = default;
	virtual std::int32_t EmotionPartnerNo() = 0; // TJarvo_EmotiomForm.PartnerNo
	virtual std::string EmotionPartnerText() = 0; // TJarvo_EmotiomForm.PartnerText
	virtual std::int32_t TeamFormPartnerNo() = 0; // TWenki_TeamForm.PartnerNo
	virtual std::string CageRequest() = 0; // TWenki_NPCCageForm.Request
	// The event manager.
	virtual TalkRequest Talk() = 0;
	virtual std::string AllyArmyName() = 0;
	virtual void SetTalkPending() = 0; // TalkPending := 1
	virtual std::int32_t NpcCount() = 0;
	// The map NPC table entry at index 0..100.
	virtual MapNpcEntry NpcAt(std::int32_t index) = 0;
	// The local player, its army and its marks.
	virtual std::int32_t PlayerId() = 0;
	virtual std::string PlayerArmyName() = 0;
	virtual std::int32_t PlayerTeamId() = 0;
	// The flag number of the army blessing mark (mark 50367); 0 when it has none.
	virtual std::int32_t BlessingMarkFlag() = 0;
	virtual bool PlayerHasMarkFlag(std::int32_t flag) = 0;
	virtual std::uint8_t InArmy() = 0; // THobra_OrganManage.InArmy
	virtual std::int32_t ArmyLeaderId() = 0; // ArmyInfo.LeaderId
	// The account-and-password confirmation window.
	virtual std::string IdPwAccountText() = 0;
	virtual std::string IdPwPasswordText() = 0;
	// The mission window's two editors.
	virtual std::string MissionTaskText() = 0;
	virtual std::string MissionStepText() = 0;
};

} // namespace orvel::net
