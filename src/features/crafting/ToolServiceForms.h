// The copy, restore and reset windows (item services): one tool of the bag applied to one
// equipment. `TCopyForm` copies it (23/177), `TRestoreForm` gives a sewn item its own look
// back (23/178, answered by 106/1), `TReSetForm` rolls its effects again (106/2, answered
// by 106/2). The tool's and the item's cells carry the window's lock code while held.
#pragma once

#include <cstdint>
#include <string>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_FixedButton;
class THobra_EquipImage;
class TThing;

namespace net {
class BodyReader;
}

// What tells the three windows apart.
struct ToolServiceLayout {
	const char *ClassName, *Picture;
	std::int32_t Width, Height;
	std::int32_t CloseX, OkX, OkY, CloseButtonX;
	bool TwoIcons;
	std::int32_t IconX, IconY;
	const char *IconName;
	std::uint8_t HolderKind, LockCode;
	std::uint16_t ToolA, ToolB;
	bool RefusesSupportHold; // an item held by support may not be restored or reset
};

class TToolServiceForm : public TJarvo_FixedForm {
public:
	explicit TToolServiceForm(const ToolServiceLayout &layout);

	TJarvo_FixedButton *CloseSmallButton = nullptr, *OkButton = nullptr, *CloseButton = nullptr;
	THobra_EquipImage *SourceIcon = nullptr;
	THobra_EquipImage *ResultIcon = nullptr; // nullptr in the reset window
	std::int32_t ToolSlot = 0;
	std::int32_t TargetSlot = 0;
	std::uint8_t LockedSlot = 0;
	std::string Request;

	void Hide() override;
	void OpenWithTool(int Slot);
	// A bag item dropped on one of the icons.
	void PlaceItem(int Slot, std::uint16_t ItemId);
	void OkClick();
	virtual void SendRequest() = 0;
	void ClearItem();
	void ClearAll();
	std::string Describe() const;

protected:
	// The window's own checks of a drop; false after its refusal.
	virtual bool TargetAccepted(const TThing &thing) = 0;
	virtual void FillIcons(int slot) = 0;
	virtual const char *EmptyText() const = 0;
	virtual const char *Question() const = 0;
	// The request bytes: the tool and the item the icon shows.
	void PrepareRequest();
	const ToolServiceLayout &layout_;
};

class TCopyForm : public TToolServiceForm {
public:
	TCopyForm();
	~TCopyForm() override;
	void SendRequest() override;

protected:
	bool TargetAccepted(const TThing &thing) override;
	void FillIcons(int slot) override;
	const char *EmptyText() const override { return "Dupe tool unset"; }
	const char *Question() const override { return "Copier will be eliminated after use. Are you sure?"; }
};

class TRestoreForm : public TToolServiceForm {
public:
	TRestoreForm();
	~TRestoreForm() override;
	void SendRequest() override;
	// 106/1: the item of a bag slot has its own look again.
	void RevRestored(net::BodyReader &body);

protected:
	bool TargetAccepted(const TThing &thing) override;
	void FillIcons(int slot) override;
	const char *EmptyText() const override { return "No healing items"; }
	const char *Question() const override { return "Item style will be reset to default. Are you sure?"; }
};

class TReSetForm : public TToolServiceForm {
public:
	TReSetForm();
	~TReSetForm() override;
	std::uint8_t NewSteps = 0;
	void SendRequest() override;
	// 106/2 with result 1: the new effect steps of a bag slot's item.
	void RevResetDone(net::BodyReader &body);

protected:
	bool TargetAccepted(const TThing &thing) override;
	void FillIcons(int slot) override;
	const char *EmptyText() const override { return "Unused tool"; }
	const char *Question() const override
	{
		return "Reset will #Rupgrade/#R, #Rdegrade/#R or leave value the #Rsame/#R. Sure?";
	}
};

extern TCopyForm *CopyForm;
extern TRestoreForm *RestoreForm;
extern TReSetForm *ReSetForm;

} // namespace orvel
