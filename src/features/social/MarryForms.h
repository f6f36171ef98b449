// Marriage (friends, mail and social): the partner picker `TMarrySubForm`, the
// confirmation window `TMarryApplication` with the server's results and the wedding
// ceremony's steps, the couple card `TMarryCard` with the teleport to the spouse, and the
// divorce window `TMarryDivorce`. The server decides everything; these windows ask, show
// its answers and keep the figures they draw.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "features/trade/ATMForms.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class THuman;
class TJarvo_FixedButton;
class TJarvo_panel;
class TZello_ElementIconPanel;

namespace net {
class BodyReader;
}

class TMarrySubForm;
class TMarryApplication;
class TMarryCard;
class TMarryDivorce;
extern TMarrySubForm *MarrySubForm;
extern TMarryApplication *MarryApplication;
extern TMarryCard *MarryCard;
extern TMarryDivorce *MarryDivorce;

// Figure copies of players: identity, look and the alternative look when one is worn.
void CopyPlayerFigure(THuman &to, const THuman &from);

// The partner picker: the teller's friend and guild-member list, choosing a partner. The
// marriage NPC's scripts are meant to open it, but no event result and no server message
// names it (the results of kinds 0 to 31 and kind 45 were searched), so nothing opens it yet.
class TMarrySubForm : public TATMSubForm {
public:
	explicit TMarrySubForm(TJarvo_GrBasic *AParent = nullptr);
	~TMarrySubForm() override;

	std::int32_t ChosenPartner = 0;
	// The proposal confirmed, taken once by the send builder of 45/1.
	std::optional<std::int32_t> PendingProposal;

	void ReceiverChosen(std::int32_t Index) override;
	void ChooseLine(std::string_view Name);
	// 45/2, 45/11, 45/16 to 45/19.
	void HandleAnswer(net::BodyReader &Body);
};

class TMarryApplication : public TJarvo_FixedForm {
public:
	static constexpr std::uint32_t kOfficiantNpc = 14786;

	explicit TMarryApplication(TJarvo_GrBasic *AParent = nullptr);
	~TMarryApplication() override;

	TJarvo_FixedButton *AcceptButton = nullptr;
	TJarvo_panel *AcceptedPicture = nullptr;
	std::unique_ptr<THuman> OwnFigure, PartnerFigure, Officiant, Groom, Bride;
	std::int32_t CoupleA = 0, CoupleB = 0; // the couple whose wedding start was announced last
	std::uint8_t OwnMotion = 2, OwnFrame = 0, PartnerMotion = 2, PartnerFrame = 0;

	void Show() override;
	void Draw() override;
	void Accept();
	void Decline();

	void FillFromProposal(net::BodyReader &Body); // 45/1
	void HandleResult(net::BodyReader &Body); // 45/20
	void HandleCeremony(net::BodyReader &Body); // 45/21
	void HandlePose(net::BodyReader &Body); // 45/30

private:
	void WeddingStarted(net::BodyReader &Body, bool namesInBody);
	void WeddingMusic(bool own);
	void BagItemChange(net::BodyReader &Body);
};

// The couple card: the spouse's figure, values, labels and whereabouts.
class TMarryCard : public TJarvo_FixedForm {
public:
	explicit TMarryCard(TJarvo_GrBasic *AParent = nullptr);
	~TMarryCard() override;

	std::unique_ptr<THuman> Spouse, Portrait;
	std::string LabelA, LabelB, BranchText, Whereabouts;
	std::uint16_t SpouseMap = 0;
	std::uint8_t Element = 0, Career = 0;
	std::array<std::uint16_t, 6> LookItems {}; // look slots 1..6 as 0..5
	std::array<std::uint16_t, 5> Values {};
	std::array<std::uint16_t, 2> FurtherValues {};
	std::uint32_t Value32 = 0;
	std::uint8_t Byte50 = 0;
	std::int32_t State = -1; // 0 online, 1 busy, 2 the third state, 3 offline
	std::string StateIcon = "icon_offline_1";
	TJarvo_FixedButton *TeleportButton = nullptr, *GuildTab = nullptr, *ActionTab = nullptr, *MarryButton = nullptr;
	TJarvo_panel *TeleportGrey = nullptr;
	// The spouse's presence, element and career icons.
	TJarvo_panel *StatePanel = nullptr, *CareerPanel = nullptr;
	TZello_ElementIconPanel *ElementPanel = nullptr;

	void Show() override;
	void Draw() override;
	void Toggle();
	void Reset();
	// A double click near the spouse's portrait whispers to the spouse.
	void DblClick() override;
	void TeleportClick();
	void GreyTeleportClick();

	void FillCard(net::BodyReader &Body); // 45/3, 45/25
	void LookItemChange(net::BodyReader &Body); // 45/4
	void SetLabelA(net::BodyReader &Body); // 45/5
	void StateChange(net::BodyReader &Body); // 45/6
	void SetLabelB(net::BodyReader &Body); // 45/7
	void SetValues(net::BodyReader &Body); // 45/8
	void SetWhereabouts(net::BodyReader &Body); // 45/10
	void TeleportRefused(net::BodyReader &Body); // 45/31

private:
	void SplitItemLook(std::size_t slot);
	void SendTeleport();
};

class TMarryDivorce : public TJarvo_FixedForm {
public:
	static constexpr std::uint16_t kDivorceItem = 34196;

	explicit TMarryDivorce(TJarvo_GrBasic *AParent = nullptr);
	~TMarryDivorce() override;

	std::uint8_t Raised = 1;
	TJarvo_FixedButton *OkButton = nullptr;
	TJarvo_panel *OkGrey = nullptr;
	std::unique_ptr<THuman> OwnFigure, SpouseFigure;
	std::uint8_t Mode = 3; // 1 the item, 2 asked by this player, 3 asked by the spouse
	std::uint8_t BagSlot = 0;
	std::uint8_t Motion = 2, Frame = 4;

	void Open();
	void Hide() override;
	void Draw() override;
	void OkClick();
	void CloseClick();
	// The couple card's divorce button.
	void AskDivorce();
	// The divorce item used from bag slot 1..50.
	void UseItem(std::uint8_t Slot);

	void DivorcePending(net::BodyReader &Body); // 45/23
	void HandleResult(net::BodyReader &Body); // 45/24
	void SpouseData(net::BodyReader &Body); // 45/32

private:
	void Agree();
};

} // namespace orvel
