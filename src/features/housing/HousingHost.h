// What the housing windows need of the rest of the client (housing and furniture): the
// notice window, the dialogue box, the send builder, the local player's facts and the
// window groups, and the objects of the item model they read and change. The wiring
// answers it at start-up; tests set fakes.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace orvel {

// The ticket item may go on sale though it carries a linked item.
inline constexpr std::uint16_t kTicketItem = 34194;

class TFItem;
class TUtensilManage;
class TPlayerItems;
class TThingManage;
class TPillarManage;
class TJarvo_DragItem;
class TGdUtensil;
class TJarvo_FixedButton;
class TJarvo_FixedForm;
class TJarvo_ScrollButton;
class FurMailHost;
class MaidHost;
class TJarvo_GrBasic;

// The player's crafting facts the home computer reads.
struct HouseCraftFacts {
	std::uint8_t FastMask = 0; // bit k - 1: entry k crafts at a tenth of its time
	std::uint8_t SpeedLevel = 0; // the crafting speed skill's level
	bool InBath = false;
};

class HousingHost {
public:
	virtual ~HousingHost() = default;
	virtual void Notice(std::string_view text, int ms) = 0;
	// The dialogue box with OK and Cancel; closing it counts as Cancel.
	virtual void Ask(std::string_view text, std::function<void()> ok, std::function<void()> cancel) = 0;
	// The same box with a duration: unanswered, it closes by itself after ms as Cancel.
	virtual void AskTimed(std::string_view text, int ms, std::function<void()> ok, std::function<void()> cancel) = 0;
	virtual void Send(std::uint8_t kind, std::uint8_t sub, std::int32_t param) = 0;
	virtual std::int32_t PlayerId() const = 0;
	virtual std::int32_t Gold() const = 0;
	virtual std::uint16_t MapNo() const = 0;
	// The local player's house floor byte (0..7) and its change, which moves the furniture
	// grid to the floor's origin.
	virtual std::uint8_t HouseFloor() const = 0;
	virtual void SetHouseFloor(std::uint8_t floor) = 0;
	virtual bool CraftingBusy() const = 0;
	// The date-time now, in days.
	virtual double Now() const = 0;
	virtual void HideSceneWindows() = 0;
	// The pointer's screen position.
	virtual std::int32_t PointerX() const = 0;
	virtual std::int32_t PointerY() const = 0;
	// The depot button of the function-button window shown or hidden.
	virtual void ShowDepotButton(bool shown) = 0;
	// A file of the game folder; false when there is none.
	virtual bool ReadGameFile(std::string_view file, std::string &bytes) const = 0;
	// The local player's door plate text, and the chat filter's verdict on a text.
	virtual std::string DoorplateText() const = 0;
	virtual bool IsTextClean(std::string_view text) const = 0;
	virtual void PlaySound(std::string_view file) = 0;
	virtual HouseCraftFacts CraftFacts() const = 0;
	// The first bank slot holding the item, 0 when none does.
	virtual int BankSlotOf(std::uint16_t itemId) const = 0;
	// The current map's own music started again.
	virtual void PlaySceneMusic() = 0;
	virtual std::string PlayerName() const = 0;
	// The text filter's banned words, without its harmless-word exceptions.
	virtual std::vector<std::string> BannedWords() const = 0;
};

// What every housing window works on, set once at start-up (tests set their fakes).
struct HousingContext {
	HousingHost *Host = nullptr;
	TUtensilManage *Utensils = nullptr;
	const TFItem *Items = nullptr;
	TPlayerItems *Bag = nullptr;
	TThingManage *Things = nullptr;
	TPillarManage *Pillars = nullptr;
	TJarvo_DragItem *Drag = nullptr;
	FurMailHost *Mail = nullptr;
	MaidHost *Maid = nullptr;
	bool Ready() const { return Host != nullptr && Utensils != nullptr && Items != nullptr; }
};

HousingContext &HousingWindows();

// On a house map, on one of its ordinary floors (0, 1, 5, 6).
bool OnOrdinaryHouseFloor(const HousingContext &c);
// The local player owns the house shown.
bool OwnsHouse(const HousingContext &c);
// The placed piece of that utensil number, or nullptr.
TGdUtensil *PieceById(const HousingContext &c, std::uint16_t utensilId);
// The bag's grid has a free cell that fits the item.
bool BagHasRoomFor(const HousingContext &c, std::uint16_t itemId);
// A button drawn from its picture's top-left part of its own size.
TJarvo_FixedButton *HousingButton(
    TJarvo_GrBasic *parent, const char *pic, std::int32_t x, std::int32_t y, std::int32_t w, std::int32_t h);
// A list's scroll bar in the housing windows: the "Rail_H5" track, Height high and 17 wide,
// with the "bar_H4" thumb (its picture part ThumbW x ThumbH) and thumb end caps of 7.
TJarvo_ScrollButton *HousingScrollBar(TJarvo_GrBasic *parent, std::int32_t x, std::int32_t y, std::int32_t height,
    std::int32_t thumbW, std::int32_t thumbH, std::int32_t trackCap);
// The edges the fish bowl and the piano keep while dragged: 10 pixels from the top snap
// to it, and the bottom stays above 550 (the window then ends at 560).
void KeepHouseWindowEdges(TJarvo_FixedForm &form);
// The icon picture of an item (its icon number in the picture cache), -1 without one.
std::int32_t ItemIcon(const TFItem &items, std::uint16_t itemId);
// The digits of an editor's text as a number (0 for an empty or unreadable text).
std::int64_t EditorNumber(const std::string &text);

} // namespace orvel
