// The sewing kit window `TMorla_SewingKitForm` (item services): a kit of the bag gives one
// equipment (the target) the look of another (the design); the server makes the change
// (23/105, answered by 23/105). The kit's, design's and target's cells carry lock 15.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class TJarvo_FixedButton;
class THobra_EquipImage;

namespace net {
class BodyReader;
}

class TMorla_SewingKitForm : public TJarvo_Form {
public:
	TMorla_SewingKitForm();
	~TMorla_SewingKitForm() override;

	TJarvo_FixedButton *OkButton = nullptr, *CloseSmallButton = nullptr, *CloseButton = nullptr;
	std::array<THobra_EquipImage *, 4> Icons {}; // 1 design, 2 target, 3 result
	std::int32_t ToolSlot = 0;
	std::int32_t DesignSlot = 0;
	std::int32_t TargetSlot = 0;
	std::string Request;
	bool Busy = false;
	std::int32_t PendingSlot = 0;
	std::uint8_t KitKind = 0; // 1 and 3 any equipment, 2 weapons of one class

	void Draw() override;
	void Show() override;
	void Hide() override;
	// A kit (34167, 34170, 34313) used from the bag.
	void OpenWithTool(int Slot);
	// A bag item dropped on icon Position.
	void PlaceItem(int Slot, int Position);
	void PutItem(int Slot, int Position, bool Confirm);
	void EmptyIcon(int Index);
	void RefreshIcons();
	void CheckPlacedItems();
	void ClearAll();
	bool TypesMatch() const;
	void OkClick();
	void SendRequest();
	// 23/105: the new look of the target, or the refusal.
	void RevShapeResult(net::BodyReader &body);
	std::string Describe() const;

private:
	void FillIcon(int Position, int Slot);
	void FillResult();
};

extern TMorla_SewingKitForm *Morla_SewingKitForm;

} // namespace orvel
