// The team manager (party): applying to a team and inviting with the local checks, the
// two boxes that answer other players' requests within five seconds, and the copies of
// every team on the map kept on the characters, in step with the server's team messages.
// It also takes the partner choices 19/4 and 19/9 and the map NPC state 22/1.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Jarvo_UI_TalkMsg.h"

namespace orvel {

class TBasePlayer;

class THobra_TeamManage {
public:
	std::int32_t TargetId = 0; // the player asked last, 0 when nothing went out
	std::int32_t RequesterId = 0; // the player whose request is on screen

	void ApplyToJoin();
	void InviteToTeam();
	void RevLeave(std::uint32_t Id, bool Show);
	// The local follow-up of 13/4 once the leave is applied.
	void AfterLeave(std::uint32_t Id);
	void RevJoin(std::string_view Body);
	void RevTeamList(std::string_view Body);
	void RevAnswer(std::string_view Body); // 13/3
	void RevInviteAnswer(std::string_view Body); // 13/10
	void RevSetFanMarker(std::string_view Body);
	void RevClearFanMarker(std::string_view Body);
	void RevRefusal(std::string_view Body);
	void ClearTeamOf(std::int32_t Slot);
	void RevActivePartner(std::string_view Body); // 19/4
	void RevExtraPartners(std::string_view Body); // 19/9
	static void RevMapNpcShowState(std::string_view Body); // 22/1
};

// A request box of the team (13/1's and 13/9's): shows at most five seconds, then answers
// 3 (no answer) once by itself.
class TTeamRequestBox : public TJarvo_TalkMsgFormPlus {
public:
	explicit TTeamRequestBox(TJarvo_GrBasic *AParent = nullptr) : TJarvo_TalkMsgFormPlus(AParent) {}
	static constexpr std::uint32_t TimeOutMs = 5000;
	std::uint8_t Answer = 0; // 1 accept, 2 refuse, 3 no answer in time
	std::uint32_t ShownTime = 0;
	void Show() override;
	void Paint(TJarvo_HInputDevice &Input) override;

protected:
	virtual void TimedOut() = 0;
};

class THobra_AskTeamMenu final : public TTeamRequestBox {
public:
	explicit THobra_AskTeamMenu(TJarvo_GrBasic *AParent = nullptr) : TTeamRequestBox(AParent) {}
	std::uint8_t RequestKind = 0; // 1 invitation by a leader, 2 application; 0 after an accept
	void ShowRequest(std::string_view Body);
	void Accept();
	void Refuse();
	void Paint(TJarvo_HInputDevice &Input) override;

private:
	void TimedOut() override;
};

class THobra_InviteTeamMenu final : public TTeamRequestBox {
public:
	explicit THobra_InviteTeamMenu(TJarvo_GrBasic *AParent = nullptr) : TTeamRequestBox(AParent) {}
	std::int32_t InviterId = 0;
	void ShowInvite(std::string_view Body);
	void Accept();
	void Refuse();

private:
	void TimedOut() override;
};

extern THobra_TeamManage *Hobra_TeamManage;
extern THobra_AskTeamMenu *Hobra_AskTeamMenu;
extern THobra_InviteTeamMenu *Hobra_InviteTeamMenu;

// The character of an id: the local player, the other player on the map, else null.
TBasePlayer *ResolveTeamId(std::uint32_t id);
// The names of the local player's team on the map, the leader first, the player left out.
std::vector<std::string> TeamMemberNames();
// The character of a member slot: 0 the local player, 1..1,500 the other players.
TBasePlayer *TeamSlotCharacter(std::int32_t slot);

} // namespace orvel
