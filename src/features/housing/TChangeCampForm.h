// The house shape window (housing and furniture): `TChangeCampForm` browses the shapes a
// shape item offers (23/94 asks, 23/159 grants), shows the chosen one and asks for it
// (65/12); the server's 23/158 answers. The item's bag cell is locked meanwhile.
#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class THuman;

class TChangeCampForm : public TJarvo_FixedForm {
public:
	TChangeCampForm();
	~TChangeCampForm() override;

	void Draw() override;
	// Items 34022 (kind 1) and 34160 (kind 2): the shapes asked for.
	void RequestShapes(int invSlot, int kind);
	// A fixed-shape item: the one shape asked for after a question.
	void AskConfirm(int invSlot, int kind, int index);
	// 23/159: the change granted for that bag slot and list.
	void Open(int invSlot, int kind);
	void Confirm();
	void Cancel();
	void PrevShape();
	void NextShape();
	// 23/158: the result's notice, and the window goes.
	void ShowResult(std::uint8_t result);

	TJarvo_FixedButton *Close = nullptr, *CloseSmall = nullptr, *ArrowLeft = nullptr, *ArrowRight = nullptr,
	                   *OkButton = nullptr;
	std::int32_t Index = 1;
	std::int32_t Look = 9001;
	std::unique_ptr<THuman> Preview;
	std::uint8_t InvSlot = 0;
	std::uint8_t Kind = 0;
	std::int32_t PatternPic = -1;

private:
	void ReleaseCell(bool onlyPending);
	void Step(int delta);
};

// The look of shape Index of list Kind; 0 outside the lists.
std::int32_t LookOf(std::int32_t index, std::int32_t kind);

extern TChangeCampForm *ChangeCampForm;

} // namespace orvel
