// The party finder `TWenki_LookForGroupForm` and its recruitment posting window
// `TWenki_LFGMsgForm` (instances, travel and navigation): the server's recruitments for
// quests (96/1), joining, leaving, kicking, starting and disbanding one (96/3 to 96/7),
// the result notices (96/2) and the quest a message names (96/3); the posting of a new
// recruitment with its message, minimum level and party size (96/2).
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Jarvo_UI_Button.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_FixedButton;
class TJarvo_SelectText;
class TJarvo_Memo;
class TJarvo_Editor;
namespace net {
class BodyReader;
class ReceiveRegistry;
}

// One recruitment (67 bytes).
struct rRecruitRec {
	static constexpr std::size_t Size = 67;
	std::uint16_t Quest = 0; // the quest's completion mark id
	std::uint32_t Leader = 0; // 0 an empty entry
	std::array<std::uint32_t, 4> Members {}; // slot 0 the leader's
	std::uint8_t RecruitNo = 0;
	std::uint8_t MinLevel = 0;
	std::uint8_t PartySize = 0;
	std::string Message; // at most 40
};

// A picture button with its release action, and the screen's size, for both windows.
TJarvo_FixedButton *FinderButton(TJarvo_GrBasic *owner, const char *pic, std::int32_t x, std::int32_t y,
    std::int32_t w, std::int32_t h, std::function<void()> onUp);
std::int32_t FinderScreenW();
std::int32_t FinderScreenH();

rRecruitRec ReadRecruitRec(const net::BodyReader &body, std::size_t at);
// The notice of a 96/2 result code and its time; nullptr for codes that show nothing.
const char *RecruitResultText(std::uint8_t code, std::int32_t &ms);

// One member's level number beside the member list.
class TWenki_LFGTeamInfo : public TJarvo_panel {
public:
	using TJarvo_panel::TJarvo_panel;
	std::uint32_t MemberId = 0;
	void Draw() override;
};

class TWenki_LookForGroupForm : public TJarvo_FixedForm {
public:
	static constexpr std::size_t kEntries = 50;

	explicit TWenki_LookForGroupForm(TJarvo_GrBasic *AParent = nullptr);
	~TWenki_LookForGroupForm() override;

	std::array<rRecruitRec, kEntries + 1> Entries {};
	std::array<std::uint8_t, kEntries + 1> RecruitNumbers {};
	std::uint8_t EntryCount = 0;
	std::uint8_t SelectedEntry = 0, SelectedMember = 0;
	std::string RequestTail; // the body tail of 96/3 to 96/7
	std::int32_t CurrentPage = 1, PageCount = 1;

	TJarvo_SelectText *RecruitList = nullptr, *MemberList = nullptr;
	std::array<TWenki_LFGTeamInfo *, 5> Panels {}; // 1..4
	TJarvo_FixedButton *JoinButton = nullptr, *DisbandButton = nullptr, *StartButton = nullptr;
	TJarvo_FixedButton *KickButton = nullptr, *LeaveButton = nullptr;

	void Show() override;
	void Hide() override;
	void Draw() override;
	void RevRecruitList(const net::BodyReader &body);
	void RevResult(const net::BodyReader &body);
	void RevShowQuest(const net::BodyReader &body);
	static bool IsRecruitMap(std::uint16_t map) { return map == 11804; }

	void SelectRecruit(std::int32_t Row);
	void SelectMember(std::int32_t Row);
	void MemberDblClick(std::int32_t Row);
	void JoinClick();
	void LeaveClick();
	void StartClick();
	void DisbandClick();
	void KickClick();
	void PrevPageClick();
	void NextPageClick();
	void QuestTreeClick();
	void MainClick();
	void NormalMissionClick();
	void DuplicateTabClick();
	std::string PageText() const;
	const rRecruitRec *Selected() const;

private:
	void ShowRecruitDetail();
	void HideActions();
	bool LeadsSelected() const;
	void SendAbout(std::uint8_t sub);
	void SwitchToStage(bool normal);
	std::int32_t limitBlock_ = -1, disbandGray_ = -1, startGray_ = -1;
};

class TWenki_LFGMsgForm : public TJarvo_FixedForm {
public:
	explicit TWenki_LFGMsgForm(TJarvo_GrBasic *AParent = nullptr);
	~TWenki_LFGMsgForm() override;

	TJarvo_Memo *MessageBox = nullptr;
	TJarvo_Editor *LevelBox = nullptr;
	std::uint16_t QuestNumber = 0;
	std::uint8_t PartySize = 2;
	std::string Posting; // the body tail of 96/2

	void Show() override;
	void Draw() override;
	void PostClick();
	void SizeDownClick();
	void SizeUpClick();
	// The message without the blanks and control characters at both ends.
	std::string TrimmedMessage() const;
};

extern TWenki_LookForGroupForm *Wenki_LookForGroupForm;
extern TWenki_LFGMsgForm *Wenki_LFGMsgForm;

// 96/1, 96/2 and 96/3 to the party finder; other sub-codes of kind 96 are not taken.
void RegisterLookForGroupRoutes(net::ReceiveRegistry &registry);
// The state dump's lines of the party finder and the posting window.
void DescribePartyFinder(std::string &out);

} // namespace orvel
