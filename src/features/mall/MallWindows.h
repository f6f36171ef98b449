// What the mall's model and its windows ask of one another (item mall), and the widgets
// they build the same way.
#pragma once

#include <cstdint>
#include <string_view>

#include "ui/UiServices.h"

namespace orvel {

class TJarvo_FixedButton;
class TJarvo_GrBasic;
class TJarvo_Editor;
struct MallOffer;

// A catalogue update hides the quantity and the index item windows.
void MallHideBuyWindows();
// After a catalogue update: the saved list is read again (and shown again in its mode) and
// the mall window lays out its widgets.
void MallAfterCatalogueUpdate();
// The mall window's mode (2 when it does not exist) and its busy flag.
std::uint8_t MallMode();
void MallSetBusy(bool busy);

// A fixed button at (x, y) drawn from the (0, 0, w, h) part of its picture; no focus,
// the release sound on.
TJarvo_FixedButton *MallButton(TJarvo_GrBasic *parent, std::string_view picture, std::int32_t x, std::int32_t y,
    std::int32_t w, std::int32_t h);
// A digits-only, right-aligned editor of at most n characters.
TJarvo_Editor *MallNumberEditor(TJarvo_GrBasic *parent, std::int32_t x, std::int32_t y, std::int32_t w,
    std::int32_t h, std::int32_t most);
// The editor's number, 0 for an empty or unreadable text.
std::int32_t MallEditorNumber(const TJarvo_Editor &editor);
// The offer's picture scaled into the square (x, y, size): its show picture whole, else its icon.
void MallDrawOfferPicture(const MallOffer &offer, std::int32_t x, std::int32_t y, std::int32_t size);
// A decimal number right-aligned so that its last digit starts at x.
void MallDrawNumberEndingAt(std::int32_t value, std::int32_t x, std::int32_t y, TColor color);
std::string MallItemNameOf(std::uint16_t item);

} // namespace orvel
