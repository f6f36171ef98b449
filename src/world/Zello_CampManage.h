// Houses, tents and battleships that players set up on the map (maps and effects
// subsystem): the camp table of 300 slots, adding and removing camps from the server's
// kind-65 messages, asking to enter one, and drawing the camps with their owners' names.
// What the camps need of the local player, the world player registry, the item table and
// the drawing goes through CampHost, which the shell installs.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace orvel {

inline constexpr std::uint16_t kCampSlots = 300;
inline constexpr std::int32_t kCampCodeBase = 4959; // map object code = base + slot
inline constexpr std::uint16_t kBattleshipItem = 36002;
inline constexpr std::uint16_t kHomeItem = 36003;

// The picture number of a house shape: set 1 has shapes 1..11, set 2 shapes 1..18; 0 for
// any other shape or set.
std::uint16_t HouseShapePicture(std::uint8_t shape, std::uint8_t set);

// The local player's own battleship and home: map and item numbers, 0 when none is placed.
struct CampHomes {
	std::uint16_t ShipMap = 0;
	std::uint16_t ShipItem = 0;
	std::uint16_t HomeMap = 0;
	std::uint16_t HomeItem = 0;
};

struct CampScreenPoint {
	std::int32_t X = 0;
	std::int32_t Y = 0;
};

class CampHost {
public:
	virtual ~CampHost() = default;
	// ---- The local player.
	virtual std::int32_t LocalId() const = 0;
	virtual std::string LocalName() const = 0;
	virtual std::string DoorplateText() const = 0;
	virtual std::uint16_t MapNumber() const = 0;
	virtual bool InBattle() const = 0; // FightState not 0
	virtual bool GuideBookOpen() const = 0;
	// The notice of the activity that keeps the player from entering ("Fishing now"...),
	// empty when none runs.
	virtual std::string_view BusyActivityNotice() const = 0;
	virtual CampHomes &Homes();
	// ---- Others.
	// A world player's name and label; false when the registry does not know the id.
	virtual bool WorldPlayerTexts(std::int32_t, std::string &, std::string &) const = 0;
	// The item's sprite picture number (word 22 of its record) and its name.
	virtual std::uint16_t ItemSpritePicture(std::uint16_t) const = 0;
	virtual std::string ItemName(std::uint16_t) const = 0;
	// The height of the first frame of a picture number's sprite set, read into the base set.
	virtual std::int32_t FirstFrameHeight(std::uint16_t) = 0;
	// The player placed a camp: the equipment window and the dragged item go away.
	virtual void HidePlacingWindows() = 0;
	virtual void ShowNotice(std::string_view, std::uint32_t) = 0;
	// Sends 65/1 (the manager's pending owner and item) or 65/2 (its recover slot).
	virtual void SendCampMessage(std::uint8_t) = 0;
	// ---- Drawing.
	virtual CampScreenPoint ViewOrigin() const = 0;
	virtual bool IsSkyMap() const = 0;
	virtual CampScreenPoint PerspectivePoint(CampScreenPoint p) const = 0;
	virtual bool IsCastleMap() const = 0;
	virtual bool HumInfo9() const = 0;
	// The camp's map object code (the pointer over the sprite points at it), picture, motion, point.
	virtual void DrawSprite(std::int32_t, std::int32_t, std::uint8_t, CampScreenPoint) = 0;
	virtual void DrawShadow(CampScreenPoint) = 0; // "Monster_Shadow", colour-keyed
	// Green names with black, style 2; a box 200 wide or a plain line; cyan labels.
	virtual void DrawNameBox(CampScreenPoint, std::string_view) = 0;
	virtual void DrawNameLine(CampScreenPoint, std::string_view) = 0;
	virtual void DrawLabel(CampScreenPoint, std::string_view) = 0;
	virtual std::uint32_t TickCount() const;

private:
	CampHomes homes_;
};

CampHost &CampHosts();
// nullptr uninstalls it; the caller keeps ownership.
void SetCampHost(CampHost *host);
// What answers while none is installed (tests set a neutral one).
void SetCampHostFallback(CampHost *fallback);

// One house, tent or battleship on the map.
struct TZello_Camp {
	explicit TZello_Camp(std::int32_t mapObjectCode)
	    : MapObjectCode(mapObjectCode)
	{
	}

	std::uint16_t Id = 0; // the item number of the placed object
	std::int32_t OwnerId = 0;
	std::int32_t X = 0;
	std::int32_t Y = 0;
	std::int32_t MapObjectCode = 0;
	std::int32_t ScreenX = 0;
	std::int32_t ScreenY = 0;
	std::uint8_t DrawScaleByte = 100;
	std::uint8_t ShapeA = 0;
	std::uint8_t ShapeB = 0;
	std::int32_t NameHeight = 0;
	std::int32_t BobState = 1; // 1 sinking, 2 rising
	std::int32_t BobOffset = 0; // 0..10
	std::uint32_t BobTime = 0;

	bool IsOwn() const;
	bool IsHome() const { return Id == kHomeItem; }
	bool IsBattleship() const { return Id == kBattleshipItem; }
	// The sprite (scene pass) and the owner's name over every sprite (later pass).
	void Draw();
	void DrawName();

private:
	void BobStep(bool perspective);
	// Drawn picture: the shape picture of the set, 9001 for a battleship, else the item's.
	std::int32_t ShapePicture(bool &fromShape) const;
};

// One record of 65/1 and 65/3.
struct CampRecord {
	std::int32_t OwnerId = 0;
	std::uint16_t ItemId = 0;
	std::int32_t X = 0;
	std::int32_t Y = 0;
	std::uint8_t ShapeA = 0;
	std::uint8_t ShapeB = 0;
};

class TZello_CampManage {
public:
	TZello_CampManage() = default;

	void Clear();
	// The first empty slot from From (0 counts as 1) to 300; 0 when none.
	std::uint16_t FirstFreeSlot(std::uint16_t From) const;
	// Slot 0 takes the first free one; the slot used, 0 when nothing was added.
	std::uint16_t AddCamp(std::int32_t OwnerId, std::uint16_t ItemId, std::int32_t X, std::int32_t Y,
	    std::uint8_t ShapeA, std::uint8_t ShapeB, std::uint16_t Slot);
	void RemoveCamp(std::uint16_t Slot);
	// The first camp in slot order with that owner (and item), looking at no more than
	// Count camps; 0 when none.
	std::uint16_t FindByOwner(std::int32_t OwnerId) const;
	std::uint16_t FindByOwnerAndItem(std::int32_t OwnerId, std::uint16_t ItemId) const;
	// Asks the server to enter a camp (65/1), unless an activity keeps the player busy.
	void RequestEnter(std::int32_t OwnerId, std::uint16_t ItemId);

	// The handlers of 65/1, 65/3, 65/4 and 65/14 with their fields read.
	void ReceiveCamp(const CampRecord &r);
	void ReceiveCampList(std::span<const CampRecord> records);
	void ReceiveRemove(std::int32_t OwnerId, std::uint16_t ItemId);
	void ReceiveShapes(std::int32_t OwnerId, std::uint8_t ShapeA, std::uint8_t ShapeB);

	// The camp of a slot 1..300, nullptr when empty or out of range.
	TZello_Camp *At(std::int32_t slot);
	const TZello_Camp *At(std::int32_t slot) const;

	std::array<std::unique_ptr<TZello_Camp>, kCampSlots + 1> Camps;
	std::uint16_t Count = 0;
	std::int32_t PendingOwnerId = 0;
	std::uint16_t PendingItemId = 0;
	std::uint8_t RecoverSlot = 0;
	bool AnnounceRecover = false;
	// Set while a camp item is being placed on the map; walking and clicks wait for it.
	std::uint8_t Placing = 0;
};

// The one camp manager, made with the main window.
extern TZello_CampManage *CampManage;

} // namespace orvel
