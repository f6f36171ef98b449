// The guild pick-list window.
#include "features/guild/Jarvo_ArmyRecruit.h"

#include "ui/UiServices.h"

namespace orvel {

// Offers a list of rows, shows the picture and cost of the selected one, and reports the result
// through two callbacks. The window's user fills Title, KindIds and RowPics and sets OnChoose and
// OnCancel; row i of the list belongs to entry i of both vectors. ListSelect and CloseClick each
// run their callback, if set, and then hide the window.
TJarvo_ArmyRecruit *Jarvo_ArmyRecruit = nullptr;

TJarvo_ArmyRecruit::TJarvo_ArmyRecruit()
{
	ClassText = "TJarvo_ArmyRecruit";
	SetupModuleFrame(*this, 572, 0, 228, 430);
	ItemPanel = Make<TJarvo_panel>(this);
	ItemPanel->Setup("panel8", 16, 156, 182, 216, true, 0, 0, 50, 50);
	ItemPanel->SetBorder(8, 8, 8, 8);
	ItemPanel->HoverHighlight = false;
	ItemList = Make<TJarvo_SelectText>(ItemPanel);
	ItemList->SetBounds(8, 9, 166, 140);
	ItemList->FontColor = 0xFFFFFF;
	ItemList->OnSelect = [this](std::int32_t i) { ListSelect(i); };
	ItemScroll = Make<TJarvo_ScrollButton>(this);
	ItemScroll->Setup("rail_H3", ItemPanel->GetRight(), ItemPanel->Top, 15, ItemPanel->Height - 2, true, 0, 0, 15, 201);
	ItemScroll->SetThumbPicture("bar_H3", 0, 0, 12, 130);
	ItemScroll->SetCapSizes(10, 16);
	ItemScroll->FocusCandidate = false;
	ItemList->ScrollBar = ItemScroll;
	auto *small = GuildButton(this, "Btn_Close_s_1", Width - 23, 5, 17, 17);
	small->FocusCandidate = false;
	small->ReleaseSound = true;
	small->OnMouseUp = [this] { CloseClick(); };
	auto *big = GuildButton(this, "Btn_Close_1", (Width - 70) / 2, Height - 44, 70, 25);
	big->FocusCandidate = false;
	big->ReleaseSound = true;
	big->SetHint("[ESC]");
	big->OnMouseUp = [this] { CloseClick(); };
}

TJarvo_ArmyRecruit::~TJarvo_ArmyRecruit()
{
	if (Jarvo_ArmyRecruit == this) Jarvo_ArmyRecruit = nullptr;
}

void TJarvo_ArmyRecruit::SetFontColor(TColor Color)
{
	TJarvo_Form::SetFontColor(Color);
	TextStyle = GuildTextStyle(Color);
}

void TJarvo_ArmyRecruit::Show()
{
	TJarvo_Form::Show();
	// Starts at the top with row 0 selected, so a position from an earlier list is not carried
	// over.
	ItemList->SetTopIndex(0);
	ItemList->ItemIndex = 0;
}

void TJarvo_ArmyRecruit::ListSelect(std::int32_t Index)
{
	// KindIds sets the number of valid rows; a click beyond it neither reports nor closes.
	if (Index < 0 || static_cast<std::size_t>(Index) >= KindIds.size()) return;
	if (OnChoose) OnChoose(Index);
	Hide();
}

void TJarvo_ArmyRecruit::CloseClick()
{
	if (OnCancel) OnCancel();
	Hide();
}

std::vector<std::string> TJarvo_ArmyRecruit::CostLines(std::int32_t Kind)
{
	std::vector<std::string> lines;
	// Row 0 of the table is only filler, so kind 0 gives no lines, as does a kind above 11. Kind 2
	// gives "Gold:100", "Food:1000", "Ore:0", "Wood:50" and "Clot:50".
	if (Kind < 1 || Kind > 11) return lines;
	for (std::size_t k = 0; k < ResourceNames.size(); ++k)
		lines.push_back(std::string(ResourceNames[k]) + ":"
		    + std::to_string(GuildCostTable[static_cast<std::size_t>(Kind)][k]));
	return lines;
}

void TJarvo_ArmyRecruit::Draw()
{
	TJarvo_panel::Draw();
	const std::int32_t L = Left, T = Top;
	UiTextBox(L + 20, T + 50, TextStyle, FontColor, FontColor2, 200, 20, Title);
	const std::int32_t r = ItemList->GetSelectedIndex();
	if (r < 0 || static_cast<std::size_t>(r) >= KindIds.size()) return;
	// RowPics may be shorter than KindIds; such a row shows its costs without a picture.
	if (static_cast<std::size_t>(r) < RowPics.size()) {
		const std::int32_t pic = RowPics[static_cast<std::size_t>(r)];
		// Centres the picture in a column 90 pixels wide and on the line T + 150: one of 50 by 40
		// is drawn at L + 40, T + 130.
		UiDrawPic(pic, L + 20 + (90 - UiPicWidth(pic)) / 2, T + 150 - UiPicHeight(pic) / 2);
	}
	const std::vector<std::string> lines = CostLines(KindIds[static_cast<std::size_t>(r)]);
	for (std::size_t k = 0; k < lines.size(); ++k)
		UiTextBox(L + 124, T + 80 + 20 * static_cast<std::int32_t>(k + 1), TextStyle, FontColor, FontColor2, 200, 20,
		    lines[k]);
}

} // namespace orvel
