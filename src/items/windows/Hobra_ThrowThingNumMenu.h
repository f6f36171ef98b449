// The quantity prompt `THobra_ThrowThingNumMenu` (item windows): how many pieces of a
// stack an operation takes; its mode names the operation and its source, and OK checks
// the number against that source's stack before handing it on.
#pragma once

#include <cstdint>

#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class THobra_ThrowThingNumMenu : public TJarvo_Form {
public:
	THobra_ThrowThingNumMenu();
	~THobra_ThrowThingNumMenu() override;

	std::uint8_t Mode = 0;
	TJarvo_Editor *CountEdit = nullptr;
	TJarvo_FixedButton *OkButton = nullptr, *CancelButton = nullptr;
	TJarvo_FixedButton *LessButton = nullptr, *MoreButton = nullptr, *MaxButton = nullptr;
	std::uint8_t SourceSlot = 0;
	std::uint8_t SourceHolder = 0;
	std::uint16_t SourceItem = 0;
	std::int32_t Target = 0;

	void Show() override;
	// Splitting a stack onto another cell: refused while the slot is locked or busy.
	void OpenForMove(int slot, int targetCell);
	void OpenForDrop(int slot);
	void OpenForDiscard(int slot);
	void OpenWithMode(std::uint8_t mode, int slot, int holder);

	void LessClick();
	void MoreClick();
	void MaxClick();
	void OkClick();

	// The stack of the current mode's source (the bag slot, or the store the mode takes from).
	int SourceStack() const;

private:
	void AskRecycleAmount(int amount);
	void KeepWholeStack();
	void Open(std::uint8_t mode, int slot, int holder, bool presetStack);
};

extern THobra_ThrowThingNumMenu *Hobra_ThrowThingNumMenu;

} // namespace orvel
