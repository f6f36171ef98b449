// The picture list box TDoska_ImgListBox (window and widget subsystem): a text list whose
// rows are taller than a text line and carry a picture placed freely in the row, with a
// selected line that stays highlighted apart from the pointer, a text indent and a
// vertical text alignment. Feature windows derive further lists from it.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "ui/Jarvo_UI_SelectText.h"

namespace orvel {

struct TImgRowRecord {
	std::int32_t PicIndex = -1;
	std::int32_t PicX = 0, PicY = 0;
	std::int32_t SavedIndent = 0, SavedHeight = 0;
};

class TDoska_ImgListBox : public TJarvo_SelectText {
public:
	explicit TDoska_ImgListBox(TJarvo_GrBasic *AParent = nullptr);

	std::uint8_t PulseBound = 0;
	std::int8_t PulseStep = 0;
	std::int8_t PulseValue = 0;
	std::int32_t SelectedRow = -1;
	bool WheelScroll = true;
	std::int32_t SelectedLine = -1;
	std::uint8_t TextAlign = 2; // 1 top, 2 centre, 3 bottom
	bool PointerInside = false;
	std::uint8_t TextIndent = 0;
	std::uint8_t RowHeight = 20;
	bool HidePictures = false;
	std::vector<TImgRowRecord> RowRecords; // one per line
	TColor SelectedColor = 0xC10101;

	void Draw() override;
	void Paint(TJarvo_HInputDevice &Input) override;
	// Follows the selected line, shown or not.
	bool PaintsWhileHidden() const override { return true; }
	void MouseWheelDown(ShiftState Shift, TPoint MousePos, bool &Handled) override;
	void MouseWheelUp(ShiftState Shift, TPoint MousePos, bool &Handled) override;
	void SetBounds(std::int32_t ALeft, std::int32_t ATop, std::int32_t AWidth, std::int32_t AHeight) override;

	virtual void AddImageItem(std::string_view Text, std::string_view BmpName);
	virtual void InsertImageItem(std::string_view Text, std::string_view BmpName, std::int32_t Index);
	// The selected line (0 .. count - 1); other values change nothing.
	void SetItemIndex(std::int32_t Index);
	void ClearSelection();
	void SetCellOptions(std::uint8_t Bound, std::int8_t Step, std::int8_t Value);

protected:
	void LineInserted(std::int32_t Index) override;
	void LineDeleted(std::int32_t Index) override;
	void LinesCleared() override { RowRecords.clear(); }

private:
	void DrawRowBar(std::int32_t sx, std::int32_t sy, std::int32_t row, TColor color) const;
};

} // namespace orvel
