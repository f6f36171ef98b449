// The character selection window TJarvo_SelectCharacter (login): the account's two
// character slots with their figures, names, jobs, levels and values; entering the world,
// creating on an empty slot, deleting, turning the figures and going back.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "gfx/HeldPicIndex.h"
#include "login/LoginDoor.h"
#include "login/RoleList.h"
#include "ui/Jarvo_UI_Form.h"
#include "ui/WindowReplay.h"

namespace orvel {
class TJarvo_Button;
class TJarvo_FixedButton;
class TJarvo_HInputDevice;
class TZello_ElementIconPanel;
} // namespace orvel

namespace orvel::login {

class TJarvo_SelectCharacter : public TJarvo_Form {
public:
	TJarvo_SelectCharacter();
	~TJarvo_SelectCharacter() override;

	void Show() override;
	void Hide() override;
	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;

	// The character list (63/1, the body after the sub-code).
	void RevRoleList(std::string_view records);
	// Tags 1 and 3 enter slot 1 and 2; 2 and 4 delete or create on slot 1 and 2.
	void ButtonClick(std::int32_t Tag);
	void BackToAccount();
	// Sends 63/2 for the slot and leaves the character window for the world.
	void EnterWorld(std::uint8_t Slot);
	// True when the slot's name voice plays and the entry waits for it.
	bool PlayNameVoice(std::uint8_t Slot);
	void TurnPreview(std::int32_t Tag);
	void ClearSlot(std::uint8_t Slot);
	void ClearAllSlots();
	// False when the record is missing or its slot line is not a byte: nothing is entered.
	bool AutoEnterFromRecord();
	void SetDoorState(std::uint8_t State);
	void ConfirmDeleteRole();
	void CancelDeleteRole();
	bool GmAccount() const;

	RoleSlots Slots;
	std::array<RolePreview, 3> Previews {}; // slots 1 and 2
	std::uint8_t EnteredSlot = 1;
	std::uint8_t SlotToDelete = 0;
	LoginDoor Door;
	// Per slot 1 and 2: enter, create, delete, and the two turn buttons.
	std::array<TJarvo_Button *, 3> EnterButtons {};
	std::array<TJarvo_Button *, 3> CreateButtons {};
	std::array<TJarvo_Button *, 3> DeleteButtons {};
	std::array<TJarvo_FixedButton *, 4> TurnButtons {};
	TJarvo_Button *BackButton = nullptr;
	// Slots 1 and 2: over the job icon, its name as the hint; shown only when the icon's
	// picture exists.
	std::array<TJarvo_Image *, 3> JobIcons {};
	// Slots 1 and 2: the character's element, its name as the hint; shown with the slot's
	// other widgets on an occupied slot.
	std::array<TZello_ElementIconPanel *, 3> ElementIcons {};
	TPoint Pointer; // the pointer of the last paint, for the rank icons' hints

private:
	// A slot's widgets, each shown on an occupied slot or on an empty one.
	struct SlotWidget {
		TJarvo_GrBasic *widget;
		bool onOccupied;
	};
	std::array<SlotWidget, 6> SlotWidgets(std::size_t slot) const;
	void ShowSlotWidgets(std::size_t slot, bool occupied);
	void SetWidgetsVisible();
	void HideSlotWidgets();
	void DrawSlot(std::uint8_t slot, std::int32_t x, std::int32_t y);
	void AddPaintInputs(PaintInputs &in) const;

	// The window's pictures, drawn every frame.
	HeldPicIndex emptyLeft_ { "Form_SelectRole_Empty_L" }, emptyRight_ { "Form_SelectRole_Empty_R" };
	HeldPicIndex infoLeft_ { "Form_SelectRole_Info_L" }, infoRight_ { "Form_SelectRole_Info_R" };
	HeldPicIndex title_ { "Icon_SelectRole_1" };
	std::array<HeldPicIndex, 3> jobIcons_ {}; // slots 1 and 2
	// The last paint, taken whole while nothing it reads changed.
	WindowReplay replay_;
};

extern TJarvo_SelectCharacter *Jarvo_SelectCharacter;

} // namespace orvel::login
