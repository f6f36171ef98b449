// The player's element skill tree `TJarvo_SkillTreeForm` (skills and careers; global
// `Jarvo_SkillTreeForm`) and the two partner windows built on its node button: the partner
// skill tree `TJarvo_NPCSkillTreeForm` and the partner skill list `TJarvo_NPCSkillForm`.
// The trees keep their choices in the window only: every opening starts from the points the
// character has, and OK tells the server nothing. No command of the game opens either tree.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TFollowNpc;
class TJarvo_SkillButton;
struct rSkillRec;

// The effect and target-count words of a skill's description; empty outside their tables.
std::string_view SkillEffectName(std::uint8_t effect);
std::string_view SkillTargetName(std::uint8_t targets);
// The partners' special skills, shown as the decorative skill 14026 unless the partner
// wears an unlock item in equipment position 6.
bool IsSpecialPartnerSkill(std::uint16_t SkillId);
bool IsSkillUnlockItem(std::uint16_t itemId);
// The skill's name from the skill table; empty for 0.
std::string SkillNameOf(std::uint16_t SkillId);

class TJarvo_TreeNodeBtn : public TJarvo_FixedButton {
public:
	explicit TJarvo_TreeNodeBtn(TJarvo_GrBasic *AParent);

	std::uint8_t Level = 0;
	std::uint8_t PendingLevels = 0;
	std::uint8_t PendingCost = 0;
	std::int32_t SkillId = 0;
	TJarvo_TreeNodeBtn *Parent1 = nullptr, *Parent2 = nullptr;
	std::string Description;
	bool Unavailable = false;

	std::uint8_t Grade() const { return static_cast<std::uint8_t>(Level + PendingLevels); }
	void MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void Draw() override;
};

// The blinking level-up icon both trees draw while points remain.
struct SkillTreeBlink {
	std::int32_t Icon = -1;
	std::uint8_t Frame = 0;
	double Last = 0;
	double Interval = 100.0;
	void Draw(std::int32_t x, std::int32_t y);
};

class TJarvo_SkillTreeForm : public TJarvo_FixedForm {
public:
	static constexpr std::size_t kPages = 5;
	static constexpr std::uint16_t kDecorSkill = 14026;

	TJarvo_SkillTreeForm();
	~TJarvo_SkillTreeForm() override;

	TJarvo_FixedButton *CloseButton = nullptr, *OkButton = nullptr, *CancelButton = nullptr, *ReadmeButton = nullptr;
	std::array<TJarvo_FixedButton *, kPages> ElementButtons {};
	std::array<std::vector<TJarvo_TreeNodeBtn *>, kPages> Nodes;
	std::int32_t SkillPoints = 0;
	std::uint8_t Page = 0;
	std::string HoverText;
	SkillTreeBlink Blink;
	std::int32_t WaterIcon1 = -1, WaterIcon2 = -1, SkillInfoIcon = -1;
	std::uint8_t TextStyle = 0;

	void Show() override;
	void Refresh();
	void SelectElementPage(std::int32_t APage);
	void MakeNodeLearnable(std::int32_t ATag);
	void LearnNode(std::int32_t ATag);
	void CloseClick();
	void OkClick();
	void RefundPending();
	void ResetNodes();
	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void SetFontColor(TColor Color) override;
	TJarvo_TreeNodeBtn *NodeOfTag(std::int32_t ATag) const;
};

class TJarvo_NPCSkillTreeForm : public TJarvo_FixedForm {
public:
	static constexpr std::size_t kSlots = 3;

	TJarvo_NPCSkillTreeForm();
	~TJarvo_NPCSkillTreeForm() override;

	TJarvo_FixedButton *OkButton = nullptr, *CancelButton = nullptr, *CloseButton = nullptr, *ReadmeButton = nullptr;
	std::array<TJarvo_TreeNodeBtn *, kSlots + 1> Nodes {}; // 1..3
	std::array<std::int32_t, kSlots + 1> Icons { -1, -1, -1, -1 };
	std::int32_t SkillPoints = 0;
	std::string HoverText;
	SkillTreeBlink Blink;
	std::uint8_t TextStyle = 0;
	// The partner shown, found again by its slot and id so a partner that left is never read.
	std::size_t PartnerSlot = 0;
	std::uint32_t PartnerId = 0;

	void Show() override;
	void ResetNodes();
	void ShowPartner(const TFollowNpc &Partner);
	void RefreshPartner();
	void RaiseNode(std::int32_t ATag);
	void CloseClick();
	void OkClick();
	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	void SetFontColor(TColor Color) override;
};

class TJarvo_NPCSkillForm : public TJarvo_FixedForm {
public:
	static constexpr std::size_t kButtons = 3;

	TJarvo_NPCSkillForm();
	~TJarvo_NPCSkillForm() override;

	std::array<TJarvo_SkillButton *, kButtons> SkillButtons {};
	std::array<std::uint16_t, kButtons> SkillIds {};

	void Show() override;
	void Fill(const TFollowNpc *Partner);
	void Clear();
	void AddSkill(std::uint16_t SkillId, const TFollowNpc &Partner);
	void ChooseSkill(std::int32_t ATag);
};

extern TJarvo_SkillTreeForm *Jarvo_SkillTreeForm;
extern TJarvo_NPCSkillTreeForm *Jarvo_NPCSkillTreeForm;
extern TJarvo_NPCSkillForm *Jarvo_NPCSkillForm;

} // namespace orvel
