// The alchemist query window `TReferToMaterial` (item services): a bag item dropped in and
// Query, after the price question (2 points), ask the server what the item is made of
// (23/103); the answer (a received 23/166) gives two numbers and up to five materials.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class THobra_EquipImage;
class TJarvo_FixedButton;

namespace net {
class BodyReader;
}

struct QueryMaterial {
	std::int32_t Picture = -1;
	std::string Name;
};

namespace alchemy {
// Material 1..68: its name and its picture's name; empty names outside.
struct MaterialEntry {
	std::string_view Name;
	std::string_view Picture;
};
MaterialEntry Material(int id);
} // namespace alchemy

class TReferToMaterial : public TJarvo_Form {
public:
	TReferToMaterial();
	~TReferToMaterial() override;

	TJarvo_FixedButton *QueryButton = nullptr, *CancelButton = nullptr, *CloseSmallButton = nullptr;
	THobra_EquipImage *QueryIcon = nullptr;
	std::uint16_t QueryItemId = 0;
	std::uint8_t QuerySlot = 0;
	std::array<QueryMaterial, 6> Materials {}; // 1..5
	std::string QueryItemName;
	std::int32_t ResultA = -1, ResultB = -1;
	std::int32_t DigitsPicture = -1;

	void Show() override;
	void Hide() override { TJarvo_Form::Hide(); }
	void Draw() override;
	void DropQueryItem(int Slot, std::uint16_t ItemId);
	void QueryClick();
	void SendQuery();
	void CancelQuery() { }
	void CancelClick();
	void ClearQuery();
	void ClearAll();
	// A received 23/166.
	void HandleQueryReply(net::BodyReader &body);
	void SetMaterial(int Index, int MaterialId);
	std::string Describe() const;

private:
	void DrawDigits(std::int32_t value, std::int32_t x, std::int32_t y) const;
};

extern TReferToMaterial *ReferToMaterial;

} // namespace orvel
