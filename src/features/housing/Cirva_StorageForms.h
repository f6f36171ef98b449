// The house's storage windows (housing and furniture): `TCirva_UseCupboardForm`, the
// cupboard of one to ten places whose items the utensil manager keeps (62/41 puts an item
// in, 62/42 takes one out), and the twins `TCirva_UseBookCaseForm` and
// `TCirva_UseBookDeskForm`, ten design items each, kept in the player's lists (5/9 to 5/12
// sent, 5/13 and 5/24 received). Nothing changes before the server answers.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "items/windows/Hobra_EquipImage.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TCirva_UseCupboardForm : public TJarvo_FixedForm {
public:
	TCirva_UseCupboardForm();
	~TCirva_UseCupboardForm() override;

	void Show() override;
	// A stored record shown in icon Slot (1..Capacity).
	void FillSlotIcon(int slot, int record);
	// The first slot 1..Capacity without a record; 0 when the cupboard is full.
	std::uint8_t FirstFreeSlot() const;
	// A bag item dropped on icon Slot.
	void PutItem(int invSlot, int slot);
	void TakeItem(int slot);
	// The manager's 62/41 and 62/42 answers, from the sub-code on.
	void RevCupboard(std::string_view payload);

	std::uint8_t Capacity = 0;
	std::uint16_t CupboardId = 0;
	TJarvo_FixedButton *CloseSmallButton = nullptr, *CloseButton = nullptr;
	std::array<THobra_EquipImage *, 11> SlotIcons {}; // 1..10
	// The body of the request being sent, after kind and sub-code.
	std::string Param;

private:
	// The cupboard's slot bytes (record numbers), or nullptr when it stands no more.
	const std::array<std::uint8_t, 11> *SlotBytes() const;
	void LayOut();
};

extern TCirva_UseCupboardForm *Cirva_UseCupboardForm;

// What tells the bookcase from the book desk.
struct BookShelfKind {
	const char *ClassName;
	std::uint8_t HolderKind;
	const char *IconClass;
	const char *TitlePic;
	std::int32_t TitleX, TitleY;
	std::uint8_t PutSub, TakeSub;
};

class TCirva_BookShelfForm : public TJarvo_FixedForm {
public:
	explicit TCirva_BookShelfForm(const BookShelfKind &kind);

	void Draw() override;
	void SetIcon(int slot, std::uint16_t itemId);
	std::uint8_t FirstFreeSlot() const;
	void PutBook(int invSlot, int slot);
	void TakeBook(int slot);
	// The kept list, 1..10, in the player's small state.
	virtual const std::array<std::uint16_t, 11> &Books() const = 0;

	TJarvo_FixedButton *CloseSmallButton = nullptr, *CloseButton = nullptr;
	std::array<THobra_EquipImage *, 11> SlotIcons {}; // 1..10
	std::string Param;
	std::int32_t TitlePicture = -1;

private:
	const BookShelfKind &kind_;
};

class TCirva_UseBookCaseForm final : public TCirva_BookShelfForm {
public:
	TCirva_UseBookCaseForm();
	~TCirva_UseBookCaseForm() override;
	const std::array<std::uint16_t, 11> &Books() const override;
};

class TCirva_UseBookDeskForm final : public TCirva_BookShelfForm {
public:
	TCirva_UseBookDeskForm();
	~TCirva_UseBookDeskForm() override;
	const std::array<std::uint16_t, 11> &Books() const override;
};

extern TCirva_UseBookCaseForm *Cirva_UseBookCaseForm;
extern TCirva_UseBookDeskForm *Cirva_UseBookDeskForm;

// The door plate window: the owner's text of at most 14 bytes, cleared (62/45) or set (62/46).
class Cirva_doorplateInPutForm : public TJarvo_FixedForm {
public:
	Cirva_doorplateInPutForm();
	~Cirva_doorplateInPutForm() override;

	void Show() override;
	void ConfirmText();

	TJarvo_Editor *TextEditor = nullptr;
	TJarvo_FixedButton *CloseButton = nullptr, *OkButton = nullptr;
};

extern Cirva_doorplateInPutForm *DoorplateInPutForm;

} // namespace orvel
