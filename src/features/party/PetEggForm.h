// Pet fusion into an egg (party, partners and pets): two partners chosen side by side with
// arrows, checked when OK is pressed, a seven-frame egg animation, then the request 94/1
// with both partner slots; the kind-93 answer shows the egg for 2 seconds. The info window
// is a fixed picture that explains the feature.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class THuman;

class TPetEggFormInfo final : public TJarvo_FixedForm {
public:
	explicit TPetEggFormInfo(TJarvo_GrBasic *AParent = nullptr);
};

class TPetEggForm final : public TJarvo_FixedForm {
public:
	static constexpr int FrameMs = 300;
	static constexpr int EggMs = 2000;

	explicit TPetEggForm(TJarvo_GrBasic *AParent = nullptr);
	~TPetEggForm() override;

	bool Raised = false;
	std::int32_t LeftSlot = 0;
	std::int32_t RightSlot = 0;
	bool Fusing = false;
	bool ResultShown = false;
	bool FusionSent = false;
	double FrameTime = 0;
	double ResultTime = 0;
	std::array<std::int32_t, 8> EggPics {};
	std::int32_t Frame = 0;
	std::unique_ptr<THuman> LeftPet, RightPet, EggFigure;

	void Show() override;
	void Draw() override;
	void CheckAndStartFusion();
	void ConfirmFusion() { Fusing = true; }
	void CancelFusion() { }
	void PrevPet(std::int32_t Tag);
	void NextPet(std::int32_t Tag);
	void ToggleInfo();
	void SendFusion();
	// Kind 93: the egg's NPC id, a 32-bit value after the kind byte.
	void RevFusionResult(std::string_view Payload);

private:
	void ClearPreview(THuman &figure);
	void TakeSide(std::int32_t Tag, int slot);
	// The checks of OK in their order; the first that fails shows its notice (some stop
	// silently). True when all pass.
	bool ChecksPass();
};

extern TPetEggForm *PetEggForm;
extern TPetEggFormInfo *PetEggFormInfo;

} // namespace orvel
