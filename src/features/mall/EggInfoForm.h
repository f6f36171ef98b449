// The egg information window (item mall): what a box, an egg or a bundle of the mall holds,
// each content item with its picture, name, count and chance (75/10); a click on a content
// icon tries that item on the mall's model.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "ui/Jarvo_UI_Form.h"

namespace orvel {

class THobra_ItemImage;
class TJarvo_FixedButton;

class TEggInfoForm final : public TJarvo_Form {
public:
	TEggInfoForm();
	~TEggInfoForm() override;

	std::int32_t BaseWidth = 223, FormHeight = 427, FormWidth = 223, ColumnWidth = 198;
	TJarvo_FixedButton *SmallCloseButton = nullptr, *CloseButton = nullptr;
	std::array<THobra_ItemImage *, 51> EntryIcons {}; // 1..50
	std::array<std::uint8_t, 51> EntryCounts {};
	std::string EggTitle;
	std::array<std::uint16_t, 51> EntryChances {};
	std::uint8_t ListState = 0;
	std::uint8_t EntryCount = 0;
	std::array<std::uint8_t, 51> EntryMarks {};

	// 75/10, the body from the sub-code on.
	void ReceiveEggContents(std::string_view Payload);
	void ClearEntries();
	std::int32_t FirstFreeEntry() const;
	void AddEntry(std::uint16_t ItemId, std::uint16_t Count, std::uint16_t Chance, std::int32_t Index,
	    std::uint8_t Marked);
	void FinishList(std::uint16_t ItemId);
	void Resize(std::int32_t Count);
	void ShowAtTop();
	void Draw() override;

private:
	void SetupFrame();
	void DrawEntries();
};

extern TEggInfoForm *EggInfoForm;

} // namespace orvel
