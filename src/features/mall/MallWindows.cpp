// What the mall's windows share: the widgets they build the same way, the offer picture,
// and the links between the model and the windows.
#include "features/mall/MallWindows.h"

#include "base/Installed.h"
#include <charconv>
#include <string>

#include "data/DataTables.h"
#include "data/TFItem.h"
#include "features/mall/MallHost.h"
#include "features/mall/Morla_Shop.h"
#include "features/mall/Morla_ShoppingForm.h"
#include "features/mall/Wenki_ShoppingCountForm.h"
#include "features/mall/Wenki_ShoppingIndexItemForm.h"
#include "ui/Jarvo_UI_Edit.h"
#include "ui/Jarvo_UI_FixedButton.h"

namespace orvel {

namespace {

// Joins the mall's model to its windows and gives the windows the widgets and drawing they have in
// common. Calls from the model go through the global window and manager pointers, and each one is
// tested for null before use because a window may not exist yet. Mall() returns the address of a
// reference, so its callers use the pointer without a null check. Apart from the installed host,
// nothing here keeps state of its own.
base::Installed<MallHost> gMallHost { "MallHost" };

} // namespace

void SetMallHost(MallHost *host) { gMallHost.Set(host); }
MallHost *Mall() { return &gMallHost.Get(); }

void MallHideBuyWindows()
{
	if (Wenki_ShoppingCountForm != nullptr) Wenki_ShoppingCountForm->Hide();
	if (Wenki_ShoppingIndexItemForm != nullptr) Wenki_ShoppingIndexItemForm->Hide();
}

void MallAfterCatalogueUpdate()
{
	// Parsing the catalogue has emptied the saved slots. With no window to bring them back, the
	// manager reads the file itself.
	if (Morla_ShoppingForm == nullptr) {
		if (Morla_ShoppingManager != nullptr) Morla_ShoppingManager->LoadSavedList();
		return;
	}
	Morla_ShoppingForm->RefreshSavedListView();
	Morla_ShoppingForm->ApplyModeVisibility();
}

// Mode 2 selects the points section and the points price, so a caller that asks before the window
// exists gets those.
std::uint8_t MallMode() { return Morla_ShoppingForm != nullptr ? Morla_ShoppingForm->Mode : 2; }

void MallSetBusy(bool busy)
{
	if (Morla_ShoppingForm != nullptr) Morla_ShoppingForm->BusyFlag = busy ? 1 : 0;
}

TJarvo_FixedButton *MallButton(TJarvo_GrBasic *parent, std::string_view picture, std::int32_t x, std::int32_t y,
    std::int32_t w, std::int32_t h)
{
	auto *b = Make<TJarvo_FixedButton>(parent);
	b->Setup(picture, x, y, w, h, true, 0, 0, w, h);
	b->FocusCandidate = false;
	b->ReleaseSound = true;
	return b;
}

TJarvo_Editor *MallNumberEditor(TJarvo_GrBasic *parent, std::int32_t x, std::int32_t y, std::int32_t w,
    std::int32_t h, std::int32_t most)
{
	auto *e = Make<TJarvo_Editor>(parent);
	e->Setup("", x, y, w, h);
	e->SetMaxLength(most);
	e->SetCharFilter(1);
	e->SetAlignment(2);
	e->FontColor = 0xFFFFFF;
	HitByRectWithoutPicture(*e);
	return e;
}

std::int32_t MallEditorNumber(const TJarvo_Editor &editor)
{
	std::int32_t value = 0;
	const std::string &t = editor.Text;
	// from_chars does not throw: "12" gives 12, while an empty text or a number too large for 32
	// bits sets an error and gives 0. A negative number parses but is turned into 0 below.
	const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
	return error == std::errc() && value >= 0 ? value : 0;
}

void MallDrawOfferPicture(const MallOffer &offer, std::int32_t x, std::int32_t y, std::int32_t size)
{
	const TRect dest { x, y, x + size, y + size };
	// PicWidth and PicHeight belong to the show picture when there is one, otherwise to the icon,
	// so the second branch can use them for the icon.
	if (offer.ShowPic != 0)
		UiStretchPic(offer.ShowPic, dest, { 0, 0, UiPicWidth(offer.ShowPic), UiPicHeight(offer.ShowPic) });
	else if (offer.PicWidth > 0 && offer.PicHeight > 0)
		UiStretchPic(offer.IconPic, dest, { 0, 0, offer.PicWidth, offer.PicHeight });
	else // the icon was not loaded yet when the catalogue came
		UiStretchPic(offer.IconPic, dest, { 0, 0, UiPicWidth(offer.IconPic), UiPicHeight(offer.IconPic) });
}

void MallDrawNumberEndingAt(std::int32_t value, std::int32_t x, std::int32_t y, TColor color)
{
	const std::string text = std::to_string(value);
	const auto length = static_cast<std::int32_t>(text.size());
	// A character takes 8 pixels. For 250 at x = 100 the box starts at 84 and is 24 wide, which
	// puts the last digit at 100.
	UiTextBox(x - 8 * (length - 1), y, 0, color, 0, 8 * length, 12, text);
}

std::string MallItemNameOf(std::uint16_t item) { return FItem != nullptr ? FItem->GetItemName(item) : std::string(); }

} // namespace orvel
