// Items and money lying on the current map (item model): `TGdThing`, one of them with its
// place, picture and pick-up click, and `TGdThingManage` (global `GdThingManage`), the
// table of 255 entries the server names them by, their arrival and pick-up flights and
// the ground-item replies 23/2, 23/3, 23/4 and 23/18.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "items/Jarvo_item.h"
#include "world/Kestu_Light.h"

namespace orvel {

namespace net {
class BodyReader;
}

class TFItem;
class TThingManage;
class TGdThingManage;
class ItemHost;
class ItemPlayerState;

// Where the map's view stands and what its particles do with a falling item.
class GroundScene {
public:
	virtual ~GroundScene() = default;
	virtual std::int32_t ViewLeft() const = 0;
	virtual std::int32_t ViewTop() const = 0;
	// The local player's screen point and figure height.
	virtual std::int32_t PlayerScreenX() const = 0;
	virtual std::int32_t PlayerScreenY() const = 0;
	virtual std::int32_t PlayerFigureHeight() const = 0;
	// The current event NPC's screen point and height; false when the event has none.
	virtual bool EventNpcPoint(std::int32_t &x, std::int32_t &y, std::int32_t &height) const = 0;
	// The scene particles' falling bag for a ground index; the particle settles the item.
	// The particles pick the bag's look by the item number.
	virtual void AddBribe(std::uint32_t itemId, int index, std::int32_t x, std::int32_t y) = 0;
	// A sky map draws the ground in perspective: the screen point of a flat point.
	virtual bool SkyMap() const = 0;
	virtual void Perspective(std::int32_t &x, std::int32_t &y) const = 0;
	// The part of an item's picture that its cells cover; false when there is none.
	virtual bool ItemFootprint(std::uint16_t itemId, TRect &rect) const = 0;
};

// The percent a ground item is drawn at on a sky map by its drawing y (100 at 542); -1
// where it is not drawn.
std::int32_t SkyGroundScale(std::int32_t y);

class TGdThing final : public TJarvo_itemObject {
public:
	TGdThing(TGdThingManage *Owner, int Index);
	~TGdThing() override;

	std::uint8_t Kind = 0; // 1 an item, 2 money
	std::uint32_t ItemId = 0;
	std::int32_t Amount = 0;
	std::int32_t Index = 0;
	bool Settled = true;
	std::int32_t ScreenX = 0, ScreenY = 0;
	std::int32_t MapX = 0, MapY = 0;
	std::uint8_t HalfW = 0, HalfH = 0;
	std::int32_t DepthOffset = 0;
	TGdThingManage *Owner = nullptr;

	void PlacePicture(const ItemHost &host, const std::string &name);

	// A multi-cell item shows the footprint part of its picture and takes the pointer
	// only on that part's opaque pixels.
	void Setup(const TFItem *items, const ItemHost &host, const GroundScene *scene, std::uint32_t ItemId,
	    std::int32_t X, std::int32_t Y, std::int32_t DepthOffset, std::int32_t viewLeft, std::int32_t viewTop);
	void SetupMoney(const ItemHost &host, std::int32_t Amount, std::int32_t X, std::int32_t Y, std::int32_t viewLeft,
	    std::int32_t viewTop);
	void UpdateScreenPos(std::int32_t viewLeft, std::int32_t viewTop);
	// The picture's top-left corner on the screen: the anchor less half the size.
	std::int32_t Left() const { return ScreenX - HalfW; }
	std::int32_t Top() const { return ScreenY - HalfH; }
	// The pointer lies on the settled item's rectangle (on an opaque pixel of its part
	// with the pixel test).
	bool HitTest(std::int32_t x, std::int32_t y) const;
	bool PtIn(std::int32_t X, std::int32_t Y) override { return HitTest(X, Y); }
	// The scene pass's paint in depth order: settled items only, hit-tested and drawn.
	void Paint(TJarvo_HInputDevice &Input) override;
	void Draw() override;
	void MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	// The release over the item: its pick-up request.
	void MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y) override;
	void DblClick() override { }
	// The depth key of the scene's draw order.
	std::int32_t DepthKey(std::int32_t viewTop) const { return MapY - viewTop + DepthOffset; }
	std::string GetItemName(const TFItem *items) const;
	// The text shown beside the pointer: the amount and "gold", or the item's name.
	std::string HintText(const TFItem *items) const;
	// The hint beside the pointer.
	void ShowHint(std::int32_t pointerX, std::int32_t pointerY);
	// Sparkles for money and for item classes 1..14 but a few items.
	bool Sparkles(const TFItem *items) const;
};

// The money picture of an amount.
const char *GroundMoneyPicture(std::int32_t amount);

class TGdThingManage {
public:
	static constexpr int kEntries = 256;

	TGdThingManage(const TFItem *items, ItemHost &host, ItemPlayerState &player, TThingManage &things);
	~TGdThingManage();
	TGdThingManage(const TGdThingManage &) = delete;
	TGdThingManage &operator=(const TGdThingManage &) = delete;

	void SetItemTable(const TFItem *items) { items_ = items; }
	const TFItem *Items() const { return items_; }
	void SetScene(GroundScene *scene) { scene_ = scene; }
	bool SkyMap() const { return scene_ != nullptr && scene_->SkyMap(); }
	void Perspective(std::int32_t &x, std::int32_t &y) const
	{
		if (scene_ != nullptr) scene_->Perspective(x, y);
	}
	// The router whose pointed and focused element must not outlive a ground item.
	void SetInput(TJarvo_HInputDevice *input) { input_ = input; }
	TJarvo_HInputDevice *Input() const { return input_; }
	// Paints the settled items in the scene's depth order (the character scene calls it).
	void PaintAll(TJarvo_HInputDevice &input);

	std::int32_t Count = 0;
	std::uint8_t PickIndex = 0;
	// Set by a press on a ground item; the main window's input clears it.
	bool GroundClicked = false;

	// Entry 0..255 (0 the placeholder); nullptr when empty.
	TGdThing *At(int index) const;
	int FindFreeIndex() const;
	void AddGroundItem(std::uint32_t ItemId, std::int32_t X, std::int32_t Y, std::int32_t DepthOffset, int Mode);
	void AddGroundMoney(std::int32_t Amount, std::int32_t X, std::int32_t Y, int Mode);
	void RemoveGroundItem(int Index, bool WithEffect);
	// An item handed over by the event: its icon flies from the event's NPC to the player;
	// nothing when the event has no NPC on the map.
	void StartEventItemFlight(std::uint16_t ItemId);
	// Every ground item 1..255 freed, the count 0 (the map-change step).
	void Clear();
	void UpdatePositions();
	// Once a frame from the scene pass: steps and draws the flights, pick-ups first;
	// a finished arrival settles its item.
	void UpdateFlights();
	// The settled item under the pointer, 0 none (last index first, as drawn last).
	int ItemAt(std::int32_t x, std::int32_t y) const;
	// The hint of the ground item under the pointer, once a frame.
	void UpdatePointedHint();
	// The star-sky scene is open: no names are shown.
	std::function<bool()> StarSkyOpen;
	// The release of the left button over a ground item: the pick-up request, or its refusal.
	void ClickItem(int index);

	// Replies; offsets count from the kind byte.
	void RevGroundItem(net::BodyReader &body);
	void RevGroundMoney(net::BodyReader &body);
	void RevRemoveGroundItem(net::BodyReader &body);
	void RevGroundItems(net::BodyReader &body);

	struct Flight {
		std::string PicName;
		int Index = 0; // the ground item an arrival settles; 10 for a pick-up
		bool Arrival = false;
		std::int32_t FromX = 0, FromY = 0, ToX = 0, ToY = 0;
		TLight Light;
	};
	const std::vector<Flight> &Flights() const { return flights_; }

private:
	TGdThing *Store(int index);
	std::string ItemPicture(std::uint32_t itemId) const;
	std::string MoneyPicture(std::int32_t amount) const;
	void StartFlight(const std::string &pic, int index, bool arrival, std::int32_t fromX, std::int32_t fromY,
	    std::int32_t toX, std::int32_t toY);
	std::int32_t ViewLeft() const;
	std::int32_t ViewTop() const;

	const TFItem *items_;
	ItemHost &host_;
	ItemPlayerState &player_;
	TThingManage &things_;
	GroundScene *scene_ = nullptr;
	TJarvo_HInputDevice *input_ = nullptr;
	std::array<std::unique_ptr<TGdThing>, kEntries> gdThings_;
	std::vector<Flight> flights_;
};

} // namespace orvel
