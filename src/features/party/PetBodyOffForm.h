// The pet model change (party, partners and pets): a target pet on the right takes the
// model of a design pet on the left. Each side is chosen with its arrows and confirmed with
// its own OK; the bottom OK asks once more and sends 23/179 (the item's bag slot, the
// target's and the design pet's NPC ids); the answer 107/1 sets the first partner of that
// NPC id's look and closes the window. The window also draws the mark of a pet that
// carries another model, for the trade and stall windows too.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class THuman;
class TFollowNpc;
class TJarvo_FixedButton;
class TZello_ElementIconPanel;

class TRuvo_BodyOffForm final : public TJarvo_FixedForm {
public:
	explicit TRuvo_BodyOffForm(TJarvo_GrBasic *AParent = nullptr);
	~TRuvo_BodyOffForm() override;

	TJarvo_FixedButton *OkButton = nullptr, *TargetOk = nullptr, *DesignOk = nullptr;
	TZello_ElementIconPanel *TargetElement = nullptr, *DesignElement = nullptr; // the shown pets' elements
	std::unique_ptr<TFollowNpc> TargetFigure, DesignFigure;
	std::unique_ptr<THuman> BlankFigure;
	std::int32_t TargetSlot = 0;
	std::int32_t DesignSlot = 0;
	std::int32_t MarkPicture = -1, GrayOkPicture = -1;
	std::string RequestBody;
	std::uint8_t ItemSlot = 0;

	void Show() override;
	void Draw() override;
	void NextTargetClick() { Choose(true, 1); }
	void PrevTargetClick() { Choose(true, -1); }
	void NextDesignClick() { Choose(false, 1); }
	void PrevDesignClick() { Choose(false, -1); }
	void ConfirmTargetClick();
	void ConfirmDesignClick();
	void DesignConfirmed();
	void OkClick();
	void SendModelChange();
	void IgnoreAnswer() { }
	// 107/1: the pet's NPC id and its new look NPC id (0 its own model back).
	void HandleModelResult(std::string_view Payload);
	void DrawModelMark(std::int32_t X, std::int32_t Y);
	void DrawGrayOk(std::int32_t X, std::int32_t Y);

private:
	void Choose(bool target, int step);
	// The checks of a side by their letters (W E R S T P C); true when all pass.
	bool SideChecks(bool target, std::string_view letters);
	void DrawPetInfo(TFollowNpc &figure, std::uint8_t motion, int side);
};

extern TRuvo_BodyOffForm *Ruvo_BodyOffForm;

} // namespace orvel
