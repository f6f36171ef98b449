// What the money windows share (trade, stalls, auctions and money): the player's money
// values kept beside the player record (teller balance, mall points, the running lottery
// bet, the level offer), the right-aligned numbers several windows draw, the reading of a
// typed amount, and the widgets every window builds the same way.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace orvel {

class TJarvo_Component;
class TJarvo_Editor;
class TJarvo_FixedButton;
class TJarvo_GrBasic;
class TJarvo_panel;

inline constexpr std::int32_t kMaxCarriedGold = 9999999;
inline constexpr std::int64_t kMaxTellerBalance = 400000000;

struct TradeMoney {
	std::uint32_t TellerBalance = 0; // shown unsigned, at most 400,000,000
	std::uint8_t LuckyStarSign = 0; // 0 no bet, 1..12
	std::uint8_t LuckyStarRatio = 0;
	std::uint8_t LuckyStarChanged = 0;
	std::uint8_t LevelOfferOpen = 0;
};

// The local player's one set of these values.
TradeMoney &PlayerMoney();

// Nine spaces, the number, and the last n characters of that.
std::string RightAligned(std::int64_t value, std::size_t n);
// A text read as a decimal integer; nothing for an empty or non-numeric text.
std::optional<std::int64_t> DecimalOf(std::string_view text);
// The text without the spaces at its ends.
std::string_view Trimmed(std::string_view text);
bool SameIgnoringCase(std::string_view a, std::string_view b);

// A fixed button at (x, y) drawn from the (0, 0, w, h) part of its picture.
TJarvo_FixedButton *MoneyButton(TJarvo_GrBasic *parent, std::string_view picture, std::int32_t x, std::int32_t y,
    std::int32_t w, std::int32_t h);
// A picture panel without its hover highlight.
TJarvo_panel *MoneyPicture(TJarvo_GrBasic *parent, std::string_view picture, std::int32_t x, std::int32_t y,
    std::int32_t w, std::int32_t h);
// An editor without a picture: digits only when digits, at most maxLength characters.
TJarvo_Editor *MoneyEditor(TJarvo_GrBasic *parent, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h,
    bool digits, std::int32_t maxLength, std::string_view text);
// An item's bag icon picture by id, as the bag's own things get theirs; -1 unknown.
std::int32_t ItemIconOf(std::uint16_t id);
// A read-only field's text, its view moved to the text's end as typing would.
void SetFieldText(TJarvo_Editor &field, std::string_view text);
// Keyboard focus to a field of the window.
void FocusField(TJarvo_Component &window, TJarvo_GrBasic *field);
// A code field of the security lock: "IDField" (letters upper-cased as typed), letters
// and digits only, at most 10, masked, pasting allowed.
TJarvo_Editor *SecurityCodeField(TJarvo_GrBasic *parent, std::int32_t x, std::int32_t y, std::int32_t tag);

} // namespace orvel
