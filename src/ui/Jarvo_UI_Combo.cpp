// The combo box (window and widget subsystem): the arrow, the drop-down list and its
// scroll bar, adding and choosing rows, and closing the list when the focus leaves it.
#include "ui/Jarvo_UI_Combo.h"

#include "ui/Jarvo_UI_FixedButton.h"
#include "ui/Jarvo_UI_Handler.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/Jarvo_UI_Scroll.h"
#include "ui/Jarvo_UI_SelectText.h"

namespace orvel {

TWenki_ComboBox::TWenki_ComboBox(TJarvo_GrBasic *AParent)
    : TJarvo_Editor(AParent)
{
	ReadOnly = true; // the choice cannot be typed or edited
	List = Make<TJarvo_SelectText>(this);
	ArrowButton = Make<TJarvo_FixedButton>(this);
	ListScrollBar = Make<TJarvo_ScrollButton>(this);
	ArrowButton->Visible = false;
	// The list and its bar are siblings under the combo, so they have to be linked explicitly.
	List->SetScrollBar(ListScrollBar);
	FramePicture = UiPicIndex("panel44");
}

void TWenki_ComboBox::SetArrowButton(std::string_view PicName)
{
	const std::string_view name = PicName.empty() ? std::string_view("Btn_ArrowDn_3") : PicName;
	const std::int32_t pic = UiPicIndex(name);
	// The picture stacks three state rows, so one row is a third of its height.
	const std::int32_t w = UiPicWidth(pic), h = UiPicHeight(pic) / 3;
	ArrowButton->Setup(name, Width - w, 0, w, h);
	ArrowButton->OnMouseUp = [this] { ToggleList(); };
	ListScrollBar->Setup("rail_H4", Width - w, Height + 3, 13, ListHeight, true, 0, 0, 13, 152);
	ListScrollBar->SetThumbPicture("bar_H4", 0, 0, 11, 17);
	ListScrollBar->SetCapSizes(7, 16);
	ListScrollBar->FocusCandidate = false;
	ListScrollBar->Visible = false;
}

void TWenki_ComboBox::SetupList()
{
	// The arrow's width is subtracted here, so SetArrowButton has to run first. A combo 120 wide
	// with an arrow of 16 gets a list 104 wide.
	List->SetBounds(0, Height + 3, Width - ArrowButton->Width, ListHeight);
	List->OnSelect = [this](std::int32_t index) { SelectRow(index); };
	List->AlwaysFrame = true;
	List->SetFontColor(0xFFFF);
	List->Visible = false;
	List->SelectColor = 0xFF0000;
}

void TWenki_ComboBox::AddItem(std::string_view Text)
{
	if (List->IndexOf(Text) >= 0) return;
	List->AddItem(Text, {}, "0");
	const std::int32_t rows = List->GetCount();
	std::int32_t height = ListHeight;
	// Up to MaxRows the list is just as high as its rows: three rows in the standard font give 60.
	// From the fifth row on, with the default limit of 4, it stays at ListHeight.
	if (rows <= MaxRows) height = rows * (List->StandardFont ? 20 : List->LineHeight);
	List->SetHeight(height);
	List->ScrollToTop();
	ListScrollBar->SetLength(List->Height);
	ArrowButton->Visible = true;
}

void TWenki_ComboBox::ToggleList()
{
	List->Visible = !List->Visible;
	// Paint hides the list when the focus is elsewhere, so opening it has to move the focus there
	// too.
	if (Handler != nullptr && Handler->InputDevice != nullptr) Handler->InputDevice->FFocusedObject = List;
	ListScrollBar->Visible = List->Visible && List->GetCount() > MaxRows;
}

void TWenki_ComboBox::SelectRow(std::int32_t Index)
{
	// SetText ends with an End key, but KeyDown returns at once for a read-only field, so the
	// caret stays put and a left-aligned field keeps showing the text from its start.
	SetText(List->GetItem(Index));
	List->Visible = false;
	ListScrollBar->Visible = false;
}

void TWenki_ComboBox::Paint(TJarvo_HInputDevice &Input)
{
	ListScrollBar->Visible = List->Visible;
	TJarvo_Editor::Paint(Input);
	const TJarvo_GrBasic *focus = Input.FFocusedObject;
	// Focus on the combo's own field, or no focus at all, also hides the list.
	if (focus != ArrowButton && focus != List && focus != ListScrollBar) List->Hide();
}

void TWenki_ComboBox::Draw()
{
	if (Visible && List->Visible) {
		// The frame goes behind the field and the list. It is placed by FrameOffsetX and
		// FrameOffsetY instead of the parent origin, so a window that moves must update them.
		std::int32_t top = FrameOffsetY + Top - 8, height = List->Height - 1;
		if (ClassText == "MarryKimochee") {
			top = FrameOffsetY + Top;
			height += 8;
		}
		const std::int32_t left = FrameOffsetX + Left + List->Left;
		UiStretchPic(FramePicture, TRect { left, top, left + List->Width, top + height },
		    TRect { 0, 0, UiPicWidth(FramePicture), UiPicHeight(FramePicture) });
	}
	TJarvo_Editor::Draw();
}

} // namespace orvel
