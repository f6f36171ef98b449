// The team window (party): the other members of the local player's team in the lower
// half, the player's partners five to a page in the upper half, rebuilt every frame from
// the player. Its member actions ask to leave, disband, remove a member and hand over the
// leadership and answer the server's leadership question (5/35); its partner actions choose
// a partner's role, ride, dismiss, release and rename it.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class THuman;
class TWorldPlayer;
class TJarvo_FixedButton;
class TJarvo_Component;
class TJarvo_Editor;
class TJarvo_panel;
class TZello_ElementIconPanel;
class TZello_MiniPetInfo;

class TWenki_TeamForm final : public TJarvo_FixedForm {
public:
	static constexpr std::size_t Rows = 10, MemberLines = 3;

	explicit TWenki_TeamForm(TJarvo_GrBasic *AParent = nullptr);
	~TWenki_TeamForm() override;

	std::array<std::uint32_t, 4> MemberIds {};
	std::int32_t KickRow = 0;
	std::int32_t KickTargetId = 0;
	std::string LeaderCode; // two ids of a leadership change (8 bytes; 13/15 puts its answer first), or empty
	std::array<std::uint8_t, Rows + 1> RowState {}; // by row 1..10
	std::array<std::uint8_t, Rows + 1> RideIntent {}; // by slot 1..10
	std::int32_t SendPartnerId = 0;
	std::uint8_t SendPartnerSlot = 0;
	std::string RenameText;
	std::uint8_t RenameRow = 0;
	std::uint16_t RenameGuardId = 0;
	std::uint8_t RenameGuardRow = 0;
	std::uint8_t ReleaseSlot = 0;
	std::int32_t Page = 1;
	std::array<TRect, 17> HoverAreas {}; // 1..16
	std::int32_t HpWordPic = -1, SpWordPic = -1, DeadIconPic = -1, ForbidIconPic = -1;

	TJarvo_FixedButton *LeaveButton = nullptr;
	TJarvo_FixedButton *OrganButton = nullptr;
	TJarvo_Component *OrganGrey = nullptr;
	TJarvo_FixedButton *PrevButton = nullptr, *NextButton = nullptr;
	std::array<TJarvo_FixedButton *, MemberLines + 1> LeaderButtons {}, KickButtons {};
	std::array<TJarvo_Component *, MemberLines + 1> LeaderGrey {}, KickGrey {};
	std::array<TZello_ElementIconPanel *, MemberLines + 1> MemberElements {};
	std::array<TJarvo_panel *, MemberLines + 1> JobIcons {};
	std::array<TJarvo_FixedButton *, Rows + 1> StateButtons {}, ReleaseButtons {}, DismissButtons {};
	std::array<TJarvo_Component *, Rows + 1> DeadIcons {};
	std::array<TJarvo_Editor *, Rows + 1> NameEditors {};
	std::array<TZello_ElementIconPanel *, Rows + 1> PartnerElements {};
	std::array<TZello_MiniPetInfo *, Rows + 1> MiniPanels {};

	void Toggle();
	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void RefreshRows();
	// In a battle under the party setup (or of kind 8): the setup's button, grey off-turn.
	void RefreshOrganButtons();
	void DrawMembers();
	void RefreshPartnerPanels();
	void DrawPageNumber();
	void DrawValueHint();
	void SetRowState(std::int32_t Row, std::uint8_t State);
	bool IsRowOnPage(std::int32_t Row) const { return (Row - 1) / 5 + 1 == Page; }
	std::int32_t PageCount() const;
	void HideMemberRows();
	void PrevPageClick();
	void NextPageClick();
	void BattleOrganClick();

	// ---- Member actions.
	void LeaveClick();
	void LeaveConfirmed();
	void KickClick(std::int32_t Row);
	void KickConfirmed();
	void ChangeLeaderClick(std::int32_t Row);
	void RevLeaderOffer(std::string_view Body);
	void RevLeaderResult(std::string_view Body);
	// The first answer of the leadership question (1 OK, 2 Cancel, 3 hidden) goes out.
	void AnswerLeaderOffer(std::uint8_t Answer);

	// ---- Partner actions.
	void StateButtonClick(std::int32_t Row);
	void PartnerAction(std::int32_t Row);
	void ApplyRide(std::int32_t Slot);
	void DismissClick(std::int32_t Row);
	void DismissConfirmed();
	void ReleaseClick(std::int32_t Row);
	void ReleaseConfirmed();
	void BeginRename(std::int32_t Row);
	void EndRename();
	void DeadIconClick(std::int32_t Row);

	// The member figures, drawn from the members' world-player records.
	std::array<std::unique_ptr<THuman>, MemberLines + 1> Figures;

private:
	bool CommandTurnBlocked() const;
};

extern TWenki_TeamForm *Wenki_TeamForm;

// A member's maximum HP and SP from its world-player record, at its total level (level and
// rebirths), with no job bonus.
std::int32_t TeamMemberMaxHp(const TWorldPlayer &record);
std::int32_t TeamMemberMaxSp(const TWorldPlayer &record);
// The kick question: "Want " and the name within 27 bytes, the whole within 43.
std::string KickQuestion(std::string_view name);
// What the dump shows of the local player's team, the team window and the inn's records.
std::string DescribeTeam();

} // namespace orvel
