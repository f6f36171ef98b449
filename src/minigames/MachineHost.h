// What the paid prize machines need beyond the minigame host (minigames): the point
// balance, the bag and its slot tests, the extra store, the item table, the dialogue and
// notice boxes, text drawing and the top-up window. The composition root installs the one
// implementation; tests install a fake.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace orvel {

// A bag slot as the machines count it: the item and count of a slot free of locks and of
// pending operations; item 0 otherwise.
struct MachineSlot {
	std::uint16_t Item = 0;
	std::uint8_t Count = 0;
};

class MachineHost {
public:
	static constexpr int kBagSlots = 50;
	virtual ~MachineHost() = default;

	// ---- The player.
	virtual std::int32_t PointBalance() const = 0;
	virtual std::int32_t CountBagItem(std::uint16_t item) const = 0;
	virtual int FreeBagSlots() const = 0;
	virtual MachineSlot UsableSlot(int slot) const = 0; // slot 1..50
	virtual int FreeExtraEntries() const = 0;
	// The extra store's flag: an item went there while a machine ran.
	virtual bool ExtraStoreFlag() const = 0;
	virtual void ClearExtraStoreFlag() = 0;
	virtual void ReportAnnounceItemUsed() = 0;

	// ---- The item table.
	virtual bool ItemKnown(std::uint16_t item) const = 0;
	virtual std::string ItemName(std::uint16_t item) const = 0; // empty without a record
	virtual std::string ItemHint(std::uint16_t item) const = 0; // the record's second text
	virtual std::uint8_t ItemGrade(std::uint16_t item) const = 0;
	virtual std::int32_t ItemPic(std::uint16_t item) = 0; // the icon; "1000" when missing
	virtual void ShowItemInfo(std::uint16_t item) = 0; // the item's information pop-up

	// ---- Boxes. A question in the dialogue box named by its global ("Jarvo_TalkMsgFormPlus18"),
	// with the local player as speaker and hide-UI mode off; a choice list there; a notice
	// shown at once in the second notice box. Questions and choices are modal, so the
	// machine's own buttons wait for the answer; only a question asked with modal false
	// leaves them live; one asked with keepHideMode leaves the box's hide-UI mode as it is.
	virtual void Ask(std::string_view box, std::string_view text, std::function<void()> ok) = 0;
	virtual void AskOrCancel(std::string_view box, std::string_view text, std::function<void()> ok,
	    std::function<void()> cancel, bool modal, bool keepHideMode)
	    = 0;
	virtual void Choose(std::string_view box, std::string_view title, std::string_view lines,
	    std::function<void(int)> chosen, std::function<void()> closed)
	    = 0;
	virtual void NoticeNow(std::string_view text, std::int32_t ms) = 0;

	// ---- Drawing (colours with red in the low byte).
	virtual void DrawText(std::int32_t x, std::int32_t y, std::string_view text, std::int32_t lineHeight,
	    std::int32_t boxWidth, std::uint32_t colour, std::uint32_t colour2, std::uint8_t style)
	    = 0;
	// A translucent box with a one-pixel frame, then a text hint.
	virtual void DrawHoverBox(std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h, std::string_view text)
	    = 0;

	// ---- The top-up window.
	virtual bool RefillVisible() const = 0;
	// Its state cleared and its top at 70, for the wheel.
	virtual void PrepareRefill() = 0;
};

void SetMachineHost(MachineHost *host);
// The installed host, never null: a call with none installed is a wiring fault that shows.
MachineHost *MachineHostOf();

// Token items, the star item and the full-width exclamation mark (Big5 A1 49).
inline constexpr std::uint16_t kTokenItem = 34475, kTokenItem2 = 34476, kStarItem = 34422;
inline constexpr std::string_view kFullStop = "\xA1\x49";

// The two token kinds together.
std::int32_t MachineTokens(const MachineHost &host);
// The name of a prize the server names by a 32-bit id; an id past the item table's 16 bits
// names no item.
std::string MachinePrizeName(const MachineHost &host, std::uint32_t item);
bool MachineFreeBagSlot(const MachineHost &host);
// The usable slots' counts of the two token kinds (locked or pending slots not counted).
std::int32_t MachineUsableTokens(const MachineHost &host);
bool MachineHasUsableItem(const MachineHost &host, std::uint16_t item);
// The first n bytes of a text, one less where the n-th would split a double-byte character.
std::string MachineCut(std::string_view text, std::size_t n);

} // namespace orvel
