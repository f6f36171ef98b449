// Items and money lying on the current map.
#include "items/Kestu_GdThing.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "data/TFItem.h"
#include "gfx/Kilpa_texmgr.h"
#include "items/ItemHost.h"
#include "items/Kestu_ThingManage.h"
#include "net/BodyReader.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/UiServices.h"

namespace orvel {

namespace {

// Keeps the items and money lying on the current map in a table whose indexes the server also
// uses. Server replies fill and empty the table, and a thing that arrives by flight stays
// unsettled, neither drawn nor clickable, until UpdateFlights sees its flight end. Each frame
// UpdatePositions derives the screen points from the map points, then PaintAll draws by depth and
// lets the things claim the pointer. A click goes from the thing back to its owner's ClickItem,
// which checks reach and bag space and sends the request; the entry itself goes only on a removal,
// a replacement or a clearing.
constexpr double kFlightSpeed = 0.24; // pixels per millisecond
// Measured in map points on each axis separately, so the reach is a square around the player.
constexpr std::int32_t kPickReach = 170;

bool GroundIndex(int index) { return index >= 0 && index < TGdThingManage::kEntries; }

} // namespace

// Amounts of 100000 and more take the last picture, and so do 0 and negative ones.
const char *GroundMoneyPicture(std::int32_t amount)
{
	if (amount >= 1 && amount <= 99) return "GdMoney1";
	if (amount >= 100 && amount <= 999) return "GdMoney2";
	if (amount >= 1000 && amount <= 9999) return "GdMoney3";
	if (amount >= 10000 && amount <= 99999) return "GdMoney4";
	return "GdMoney5";
}

TGdThing::TGdThing(TGdThingManage *AOwner, int AIndex)
    : Index(AIndex)
    , Owner(AOwner)
{
	ClassText = "TGdThing";
}

TGdThing::~TGdThing()
{
	// The input router holds plain pointers to the focused and the pointed object. They would
	// dangle if a thing were destroyed while it is one of them.
	if (TJarvo_HInputDevice *input = Owner != nullptr ? Owner->Input() : nullptr) {
		if (input->FFocusedObject == this) input->FFocusedObject = nullptr;
		if (input->FStopObject == this) input->FStopObject = nullptr;
	}
}

void TGdThing::PlacePicture(const ItemHost &host, const std::string &name)
{
	PicName = name;
	PicIndex = host.PicIndexOf(name);
	// The fallback also changes PicName, and Setup uses that to tell whether the item's own
	// picture was found.
	if (PicIndex < 0) {
		PicName = "1000";
		PicIndex = host.PicIndexOf(PicName);
	}
	// Resets to a 32 by 32 whole picture, so a caller wanting another size has to set it
	// afterwards.
	Width = Height = 32;
	SrcX = SrcY = 0;
	UseSrcRect = false;
}

void TGdThing::Setup(const TFItem *items, const ItemHost &host, const GroundScene *scene, std::uint32_t NewId,
    std::int32_t X, std::int32_t Y, std::int32_t Depth, std::int32_t viewLeft, std::int32_t viewTop)
{
	// The range is checked before the cast: 65537 cut to 16 bits would pass as item 1. An unknown
	// item leaves the thing as it was constructed.
	if (items == nullptr || NewId > 0xFFFF || items->IndexOfId(static_cast<std::uint16_t>(NewId)) == 0) return;
	const auto id = static_cast<std::uint16_t>(NewId);
	MapX = X;
	MapY = Y;
	DepthOffset = Depth;
	ScreenX = X - viewLeft;
	ScreenY = Y - viewTop;
	Kind = 1;
	ItemId = NewId;
	PicName = std::to_string(items->IconNumber(items->IndexOfId(id), 0));
	const rItemRec &rec = items->GetItemRecord(id);
	// Larger items have pictures with empty corners and gaps, so items two or more cells wide or
	// high are hit only on opaque pixels.
	PixelHitTest = rec.BagCellsAcross >= 2 || rec.BagCellsDown >= 2;
	const std::string named = PicName;
	PlacePicture(host, PicName);
	TRect foot;
	// The footprint is a part of the item's own picture, so it is not applied when the fallback
	// picture stands in.
	if (PixelHitTest && PicName == named && PicIndex >= 0 && scene != nullptr && scene->ItemFootprint(id, foot)) {
		Width = std::abs(foot.Right - foot.Left);
		Height = std::abs(foot.Bottom - foot.Top);
		SrcX = foot.Left;
		SrcY = foot.Top;
		UseSrcRect = true;
	}
	// Taken after the size is final. The halves are stored in one byte, which holds for sizes up
	// to 511.
	HalfW = static_cast<std::uint8_t>(Width / 2);
	HalfH = static_cast<std::uint8_t>(Height / 2);
	SetPosition(ScreenX - HalfW, ScreenY - HalfH);
}

// Money uses Kind 2 and Amount in place of an item id. The depth offset is set to 0 here, so a
// caller with another depth must set it after this call.
void TGdThing::SetupMoney(const ItemHost &host, std::int32_t NewAmount, std::int32_t X, std::int32_t Y,
    std::int32_t viewLeft, std::int32_t viewTop)
{
	MapX = X;
	MapY = Y;
	ScreenX = X - viewLeft;
	ScreenY = Y - viewTop;
	Kind = 2;
	Amount = NewAmount;
	DepthOffset = 0;
	PlacePicture(host, GroundMoneyPicture(NewAmount));
	HalfW = HalfH = 16;
	SetPosition(ScreenX - HalfW, ScreenY - HalfH);
}

// The map point is the lasting one, and the screen point is worked out again for each view. While
// the thing is being dragged its hit rectangle is not moved here.
void TGdThing::UpdateScreenPos(std::int32_t viewLeft, std::int32_t viewTop)
{
	ScreenX = MapX - viewLeft;
	ScreenY = MapY - viewTop;
	if (!Dragging) SetPosition(ScreenX - HalfW, ScreenY - HalfH);
}

// Returns the picture size in percent for a screen height, or -1 where nothing is to be drawn.
std::int32_t SkyGroundScale(std::int32_t y)
{
	// Below the tallest frame (1024 x 748) nothing shows, and a huge scale would only cost
	// memory.
	if (y < 100 || y >= 748) return -1;
	// The size grows down the screen: y 100 gives 47, y 542 gives exactly 100 (841 / 29 = 29) and
	// y 747 gives 124.
	return static_cast<std::int32_t>(std::nearbyint((y + 299) / 29.0 * 100.0 / 29.0));
}

void TGdThing::Paint(TJarvo_HInputDevice &Input)
{
	if (!Settled) return;
	// The perspective result is written back to ScreenX and ScreenY. UpdateScreenPos must
	// therefore set them from the map point again before the next frame, or the perspective would
	// be applied to its own result.
	if (Owner != nullptr && Owner->SkyMap()) {
		std::int32_t x = ScreenX + Width / 2, y = ScreenY + Height / 2;
		Owner->Perspective(x, y);
		ScreenX = x - Width / 2;
		ScreenY = y - Height / 2;
	}
	// HitTest reads this rectangle, so it has to be moved before the pointer is tested.
	SetPosition(ScreenX - HalfW, ScreenY - HalfH);
	if (HitTest(Input.X, Input.Y)) {
		// Things painted later overwrite this, so where two overlap the pointer belongs to the one
		// drawn on top.
		Input.FStopObject = this;
		MouseInside = true;
	} else {
		MouseInside = false;
	}
	Focused = Input.FFocusedObject == this;
	Draw();
}

void TGdThing::Draw()
{
	if (!Settled || PicIndex < 0) return;
	const std::int32_t x = ScreenX - HalfW, y = ScreenY - HalfH;
	TJarvo_CachePicDB *cache = GetPicCache();
	const TRect source { SrcX, SrcY, SrcX + Width, SrcY + Height };
	if (Owner != nullptr && Owner->SkyMap()) {
		const std::int32_t scale = SkyGroundScale(y);
		// Below the surface nothing of it shows, and a huge scale would only cost memory.
		if (scale < 0 || cache == nullptr || y >= cache->ScreenHeight()) return;
		const auto percent = static_cast<std::uint16_t>(scale);
		cache->DrawPicScaled(PicIndex, x, y, source, percent);
		// The added drawing at weight 15 brightens the thing under the pointer, and uses the same
		// scale so that the two cover each other.
		if (MouseInside) cache->DrawPicScaledAdd(PicIndex, x, y, source, 15, percent);
	} else {
		UiDrawPicPart(PicIndex, x, y, SrcX, SrcY, Width, Height);
		if (MouseInside && cache != nullptr) cache->DrawPicPartAdd(PicIndex, x, y, source, 15);
	}
	// The sparkle moves on one frame per drawing, so it stands still while the thing is not drawn.
	if (Sparkles(Owner != nullptr ? Owner->Items() : nullptr)) {
		DrawBlink(20);
		StepBlink();
	}
}

// Dragging keeps UpdateScreenPos from moving the hit rectangle while the button is down.
// GroundClicked tells the owner's users that the press landed on a ground thing.
void TGdThing::MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_GrBasic::MouseDown(Shift, X, Y);
	ScreenX = X;
	ScreenY = Y;
	Dragging = true;
	if (Owner != nullptr) Owner->GroundClicked = true;
}

// The pick-up is asked for on release, not on press.
void TGdThing::MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	TJarvo_GrBasic::MouseUp(Shift, X, Y);
	Dragging = false;
	if (Owner != nullptr) Owner->ClickItem(Index);
}

bool TGdThing::HitTest(std::int32_t x, std::int32_t y) const
{
	if (!Settled || Kind == 0) return false;
	if (x < Left() || x >= Left() + Width || y < Top() || y >= Top() + Height) return false;
	// The pointer is turned into a point of the source picture: with SrcX 64, a pointer 5 pixels
	// inside the left edge tests column 69. Without a picture the rectangle alone decides.
	return !PixelHitTest || PicIndex < 0 || UiPicOpaqueAt(PicIndex, SrcX + x - Left(), SrcY + y - Top());
}

std::string TGdThing::GetItemName(const TFItem *items) const
{
	if (items == nullptr || ItemId > 0xFFFF || items->IndexOfId(static_cast<std::uint16_t>(ItemId)) == 0) return {};
	return items->GetItemName(static_cast<std::uint16_t>(ItemId));
}

void TGdThing::ShowHint(std::int32_t pointerX, std::int32_t pointerY)
{
	// The callback is tested before it is called, because calling an empty std::function throws.
	if (Owner != nullptr && Owner->StarSkyOpen && Owner->StarSkyOpen()) return;
	const std::string text = HintText(Owner != nullptr ? Owner->Items() : nullptr);
	// The box is 8 pixels wide per byte of text: "250gold" has 7 bytes and gets 56.
	UiTextBox(pointerX + 15, pointerY, 2, 0, 65535, static_cast<std::int32_t>(8 * text.size()), 12, text);
}

std::string TGdThing::HintText(const TFItem *items) const
{
	if (Kind == 2) return std::to_string(Amount) + "gold";
	return GetItemName(items);
}

// Money always sparkles. The six listed items never do, whatever their class; other items do when
// their class is 1 to 14.
bool TGdThing::Sparkles(const TFItem *items) const
{
	if (Kind == 2) return true;
	if (items == nullptr || ItemId > 0xFFFF) return false;
	switch (ItemId) {
	case 10037:
	case 18776:
	case 19738:
	case 20741:
	case 21737:
	case 22737:
		return false;
	default:
		break;
	}
	const std::uint8_t cls = items->GetItemClass(static_cast<std::uint16_t>(ItemId));
	return cls >= 1 && cls <= 14;
}

TGdThingManage::TGdThingManage(const TFItem *items, ItemHost &host, ItemPlayerState &player, TThingManage &things)
    : items_(items)
    , host_(host)
    , player_(player)
    , things_(things)
{
	// Entry 0 is filled with a blank thing and never handed out by FindFreeIndex, which lets 0
	// mean "none" in the searches.
	gdThings_[0] = std::make_unique<TGdThing>(this, 0);
}

TGdThingManage::~TGdThingManage() = default;

// Without a scene the view counts as (0, 0), so screen points equal map points.
std::int32_t TGdThingManage::ViewLeft() const { return scene_ != nullptr ? scene_->ViewLeft() : 0; }
std::int32_t TGdThingManage::ViewTop() const { return scene_ != nullptr ? scene_->ViewTop() : 0; }

TGdThing *TGdThingManage::At(int index) const
{
	return GroundIndex(index) ? gdThings_[static_cast<std::size_t>(index)].get() : nullptr;
}

// The lowest free index from 1 on, or 0 when the table is full.
int TGdThingManage::FindFreeIndex() const
{
	for (int index = 1; index < kEntries; ++index) {
		if (!gdThings_[static_cast<std::size_t>(index)]) return index;
	}
	return 0;
}

// The index is not checked here, so callers must pass one inside the table. Pointers to the thing
// that lay there are invalid afterwards.
TGdThing *TGdThingManage::Store(int index)
{
	auto &entry = gdThings_[static_cast<std::size_t>(index)];
	// The old item goes first, so the router forgets it before the new one takes its place.
	entry.reset();
	entry = std::make_unique<TGdThing>(this, index);
	return entry.get();
}

// Uses the same "1000" fallback as PlacePicture, so the flying picture matches the one that will
// lie on the ground.
std::string TGdThingManage::ItemPicture(std::uint32_t itemId) const
{
	if (items_ != nullptr && itemId <= 0xFFFF) {
		const std::uint16_t index = items_->IndexOfId(static_cast<std::uint16_t>(itemId));
		if (index != 0) {
			std::string name = std::to_string(items_->IconNumber(index, 0));
			if (host_.PicIndexOf(name) >= 0) return name;
		}
	}
	return "1000";
}

std::string TGdThingManage::MoneyPicture(std::int32_t amount) const
{
	const char *name = GroundMoneyPicture(amount);
	return host_.PicIndexOf(name) >= 0 ? name : "1000";
}

// With arrival true the flight ends by settling the ground thing at index. With false it is only a
// picture on its way and no entry is looked up.
void TGdThingManage::StartFlight(const std::string &pic, int index, bool arrival, std::int32_t fromX,
    std::int32_t fromY, std::int32_t toX, std::int32_t toY)
{
	Flight &flight = flights_.emplace_back(Flight { pic, index, arrival, fromX, fromY, toX, toY, TLight {} });
	// The frame interval carries the ground index, as the server's own client does.
	flight.Light.Start(pic, index, 1, 1, 1, 4, fromX, fromY, 255, false, 0, toX, toY, kFlightSpeed);
}

// With a full table the item is dropped before it is counted. Mode 1 throws it from the player,
// mode 2 from the event NPC, and mode 3 hands it to the scene; with other modes it lies there at
// once.
void TGdThingManage::AddGroundItem(
    std::uint32_t ItemId, std::int32_t X, std::int32_t Y, std::int32_t DepthOffset, int Mode)
{
	const int index = FindFreeIndex();
	if (index == 0) return;
	++Count;
	TGdThing *thing = Store(index);
	thing->Setup(items_, host_, scene_, ItemId, X, Y, DepthOffset, ViewLeft(), ViewTop());
	const std::int32_t toX = X - ViewLeft(), toY = Y - ViewTop();
	switch (Mode) {
	case 1: {
		thing->Settled = false;
		const std::int32_t h = scene_ != nullptr ? scene_->PlayerFigureHeight() : 0;
		const std::int32_t px = scene_ != nullptr ? scene_->PlayerScreenX() : toX;
		const std::int32_t py = scene_ != nullptr ? scene_->PlayerScreenY() : toY;
		// The flight starts half a figure's height above the player's point, from the middle of
		// the body.
		StartFlight(ItemPicture(ItemId), index, true, px, py - h / 2, toX, toY);
		// The message 23, 1 goes out only when the lists answer false.
		if (!things_.Lists().CountDownDiscarded(static_cast<std::uint16_t>(ItemId))) host_.Send(23, 1, 0);
		break;
	}
	case 2: {
		thing->Settled = false;
		std::int32_t nx = 0, ny = 0, nh = 0;
		if (scene_ != nullptr && scene_->EventNpcPoint(nx, ny, nh))
			StartFlight(ItemPicture(ItemId), index, true, nx, ny - nh / 2, toX, toY);
		break;
	}
	case 3:
		thing->Settled = false;
		if (scene_ != nullptr) scene_->AddBribe(ItemId, index, X, Y);
		break;
	default:
		break;
	}
}

void TGdThingManage::AddGroundMoney(std::int32_t Amount, std::int32_t X, std::int32_t Y, int Mode)
{
	const int index = FindFreeIndex();
	if (index == 0) return;
	++Count;
	TGdThing *thing = Store(index);
	thing->SetupMoney(host_, Amount, X, Y, ViewLeft(), ViewTop());
	// Other modes leave the money settled where it lies.
	if (Mode == 1) {
		thing->Settled = false;
		const std::int32_t h = scene_ != nullptr ? scene_->PlayerFigureHeight() : 0;
		const std::int32_t px = scene_ != nullptr ? scene_->PlayerScreenX() : thing->ScreenX;
		const std::int32_t py = scene_ != nullptr ? scene_->PlayerScreenY() : thing->ScreenY;
		StartFlight(MoneyPicture(Amount), index, true, px, py - h / 2, thing->ScreenX, thing->ScreenY);
	}
}

void TGdThingManage::StartEventItemFlight(std::uint16_t ItemId)
{
	std::int32_t nx = 0, ny = 0, nh = 0;
	if (scene_ == nullptr || !scene_->EventNpcPoint(nx, ny, nh)) return;
	const std::int32_t toX = scene_->PlayerScreenX();
	const std::int32_t toY = scene_->PlayerScreenY() - scene_->PlayerFigureHeight() / 5;
	// No ground entry belongs to this flight. As it is not an arrival, the 10 serves only as the
	// light's frame interval and entry 10 is not touched.
	StartFlight(ItemPicture(ItemId), 10, false, nx, ny - nh / 2, toX, toY);
}

void TGdThingManage::RemoveGroundItem(int Index, bool WithEffect)
{
	if (Index < 0 || Index >= kEntries || !gdThings_[static_cast<std::size_t>(Index)]) return;
	TGdThing &thing = *gdThings_[static_cast<std::size_t>(Index)];
	// The flight copies the picture name and the points, so it must start while the thing still
	// exists and can outlive it.
	if (WithEffect && scene_ != nullptr) {
		const std::int32_t toX = scene_->PlayerScreenX();
		const std::int32_t toY = scene_->PlayerScreenY() - scene_->PlayerFigureHeight() / 5;
		if (thing.Kind == 1)
			StartFlight(ItemPicture(thing.ItemId), 10, false, thing.ScreenX, thing.ScreenY, toX, toY);
		else if (thing.Kind == 2)
			StartFlight(MoneyPicture(thing.Amount), 10, false, thing.ScreenX, thing.ScreenY, toX, toY);
	}
	gdThings_[static_cast<std::size_t>(Index)].reset();
	// RevGroundItems can leave older things in the table uncounted, so the count is kept from
	// falling below 0.
	if (Count >= 1) --Count;
}

// Entry 0 and the running flights stay. An arrival whose thing is gone then ends without settling
// anything.
void TGdThingManage::Clear()
{
	for (int index = 1; index < kEntries; ++index)
		gdThings_[static_cast<std::size_t>(index)].reset();
	Count = 0;
}

void TGdThingManage::UpdatePositions()
{
	// The view is asked once: placing a thing moves only the thing.
	const std::int32_t left = ViewLeft(), top = ViewTop();
	for (int index = 1; index < kEntries; ++index) {
		if (auto &thing = gdThings_[static_cast<std::size_t>(index)]) thing->UpdateScreenPos(left, top);
	}
}

void TGdThingManage::UpdateFlights()
{
	// In battle the flights neither move nor get drawn; they go on afterwards.
	if (player_.InBattle()) return;
	// Two passes, so that arriving pictures are drawn over the departing ones.
	for (const bool arrivals : { false, true }) {
		// Going backwards, an erase moves only flights that this pass has already handled.
		for (std::size_t i = flights_.size(); i-- > 0;) {
			Flight &flight = flights_[i];
			if (flight.Arrival != arrivals) continue;
			flight.Light.Update();
			flight.Light.Draw(false);
			if (flight.Light.Active != 0) continue;
			if (flight.Arrival) {
				if (TGdThing *thing = At(flight.Index)) thing->Settled = true;
			}
			flights_.erase(flights_.begin() + static_cast<std::ptrdiff_t>(i));
		}
	}
}

void TGdThingManage::UpdatePointedHint()
{
	if (input_ == nullptr) return;
	// The cast gives null for other objects and for no object, so a hint appears only over a
	// ground thing.
	if (auto *thing = dynamic_cast<TGdThing *>(input_->FStopObject)) thing->ShowHint(input_->X, input_->Y);
}

void TGdThingManage::PaintAll(TJarvo_HInputDevice &input)
{
	std::vector<TGdThing *> order;
	for (int index = 1; index < kEntries; ++index) {
		if (TGdThing *thing = gdThings_[static_cast<std::size_t>(index)].get()) order.push_back(thing);
	}
	const std::int32_t top = ViewTop();
	// Lower depth keys are painted first and end up behind. The sort is stable, so things of equal
	// depth keep their index order and do not flicker between frames.
	std::stable_sort(order.begin(), order.end(),
	    [top](const TGdThing *a, const TGdThing *b) { return a->DepthKey(top) < b->DepthKey(top); });
	for (TGdThing *thing : order)
		thing->Paint(input);
}

// Searches from the highest index down, without regard to depth, and returns 0 when nothing is
// hit.
int TGdThingManage::ItemAt(std::int32_t x, std::int32_t y) const
{
	for (int index = kEntries - 1; index >= 1; --index) {
		const TGdThing *thing = gdThings_[static_cast<std::size_t>(index)].get();
		if (thing != nullptr && thing->HitTest(x, y)) return index;
	}
	return 0;
}

void TGdThingManage::ClickItem(int index)
{
	const TGdThing *thing = At(index);
	if (thing == nullptr || index == 0) return;
	const int mapKind = player_.MapKind();
	if (mapKind >= 105 && mapKind <= 107) return;
	// Uses map points, so the scrolling of the view and the sky perspective do not affect the
	// reach.
	if (std::abs(thing->MapX - player_.MapX()) > kPickReach || std::abs(thing->MapY - player_.MapY()) > kPickReach) {
		host_.Notice("Too far away", 1500);
		return;
	}
	if (thing->Kind == 1 && thing->ItemId <= 0xFFFF) {
		const auto id = static_cast<std::uint16_t>(thing->ItemId);
		// An item fits if a stack of it still has room or the grid has a free place for it. Money
		// skips this check, as it takes no bag cell.
		const bool stackRoom = items_ != nullptr && items_->IsStackable(id) && things_.FindItemSlot(id, true, 0) != 0;
		if (!stackRoom && things_.FindFreeGridCell(id) == 0) {
			host_.Notice("Not enough space", 1200);
			return;
		}
	}
	// The index is noted before the request goes out. The thing stays on the map until a removal
	// reply names it.
	PickIndex = static_cast<std::uint8_t>(thing->Index);
	host_.Send(23, 2, 0);
}

void TGdThingManage::RevGroundItem(net::BodyReader &body)
{
	const std::uint16_t itemId = body.U16(2);
	const std::uint16_t x = body.U16(4);
	const std::uint16_t y = body.U16(6);
	const std::int32_t depth = body.I32(8);
	// The mode byte is optional: a body of 12 bytes means mode 0, an item that simply lies there.
	const int mode = body.Length() > 12 ? body.U8(12) : 0;
	if (depth >= 65536) return;
	AddGroundItem(itemId, x, y, depth, mode);
}

void TGdThingManage::RevGroundMoney(net::BodyReader &body)
{
	const std::int32_t amount = body.I32(2);
	const std::uint16_t x = body.U16(6);
	const std::uint16_t y = body.U16(8);
	// Only the presence of a further byte counts, not its value: it makes the money fly from the
	// player.
	AddGroundMoney(amount, x, y, body.Length() > 10 ? 1 : 0);
}

void TGdThingManage::RevRemoveGroundItem(net::BodyReader &body)
{
	const std::uint16_t index = body.U16(2);
	// Anything after the index asks for the flight to the player; RemoveGroundItem itself ignores
	// an index outside the table.
	RemoveGroundItem(index, body.Length() > 4);
}

void TGdThingManage::RevGroundItems(net::BodyReader &body)
{
	// Two bytes of head, then 15 per record: a body of 47 bytes gives 3 records.
	const std::size_t records = body.Length() < 2 ? 0 : (body.Length() - 2) / 15;
	// The count becomes the number of records; items of earlier lists stay in the table
	// uncounted.
	Count = 0;
	for (std::size_t r = 0; r < records; ++r) {
		const std::size_t at = 2 + r * 15;
		const std::uint8_t kind = body.U8(at);
		const std::uint16_t index = body.U16(at + 1);
		const std::int32_t id = body.I32(at + 3);
		const std::uint16_t x = body.U16(at + 7);
		const std::uint16_t y = body.U16(at + 9);
		const std::int32_t depth = body.I32(at + 11);
		// An index past the table names no entry. Index 0 is stored like any other; the scene
		// and the pointer pass over entry 0, but a removal of it still flies to the player.
		if (!GroundIndex(index)) continue;
		++Count;
		// The record takes the place of whatever lies there; the pointer no longer names it.
		TGdThing *thing = Store(index);
		switch (kind) {
		case 1:
		case 3:
			thing->Setup(items_, host_, scene_, static_cast<std::uint32_t>(id), x, y, depth, ViewLeft(), ViewTop());
			break;
		case 2:
			// For money the id field carries the amount. The depth follows after the call because
			// SetupMoney sets it to 0.
			thing->SetupMoney(host_, id, x, y, ViewLeft(), ViewTop());
			thing->DepthOffset = depth;
			break;
		case 4:
			thing->Setup(items_, host_, scene_, static_cast<std::uint32_t>(id), x, y, depth, ViewLeft(), ViewTop());
			// Kept hidden and out of the pointer's reach, as in mode 3 of AddGroundItem, while the
			// scene gets the item and its index.
			thing->Settled = false;
			if (scene_ != nullptr) scene_->AddBribe(static_cast<std::uint32_t>(id), index, x, y);
			break;
		default:
			break;
		}
	}
}

} // namespace orvel
