// The cell icons.
#include "items/windows/Hobra_EquipImage.h"

#include <algorithm>
#include <string>

#include "actors/TEquip.h"
#include "data/TFItem.h"
#include "items/windows/ItemWindowHost.h"
#include "ui/Jarvo_UI_Input.h"
#include "ui/UiServices.h"

namespace orvel {

namespace {

// One flag shared by all cells: it is set through SetEquipWindowOnPage1 and read in
// THobra_EquipImage::Paint.
bool gEquipPage1 = false;
// Holds the answer of the last press that THobra_EquipImage::MouseDown let through; a refused
// press leaves the older value standing.
bool gPressCtrl = false;

// Eight frames of 200 ms each make the forging light repeat every 1.6 seconds.
constexpr std::uint32_t kLightFrameMs = 200;
constexpr int kLightFrames = 8;

// Narrows an icon's id to the 16-bit item number, with 0 for "no item". Ids outside 1..65535 give
// 0 instead of wrapping: 65537 would otherwise pass for item 1.
std::uint16_t IconItemNo(std::int32_t id) { return id > 0 && id <= 0xFFFF ? static_cast<std::uint16_t>(id) : 0; }

} // namespace

bool ItemPressHadCtrl() { return gPressCtrl; }
bool EquipWindowOnPage1() { return gEquipPage1; }
void SetEquipWindowOnPage1(bool on) { gEquipPage1 = on; }

IconSourceRect IconSourceFor(std::string_view name, std::uint8_t holderKind, int across, int down, bool hasPicture,
    std::int32_t picWidth, std::int32_t picHeight)
{
	// The names are tested first, so these cells get the fixed 64 x 31 part whatever their item's
	// footprint, holder kind or picture.
	if (name == "CompoundItem_Sub" || name == "Express" || name == "CompoundItem_Main") return { 0, 0, 64, 31 };
	across = std::max(1, across);
	down = std::max(1, down);
	if (holderKind == 34 || (across == 1 && down == 1) || !hasPicture) return {};
	// For a 2 x 3 item in a 200 x 200 picture, w is 66 and h is 100, the middle is 99, 99, and the
	// window starts at 66, 49.
	const std::int32_t w = FootprintPixels(across), h = FootprintPixels(down);
	const std::int32_t cx = (picWidth - 2) / 2, cy = (picHeight - 2) / 2;
	IconSourceRect r { std::max(0, cx - w / 2), std::max(0, cy - h / 2), w, h };
	// The window grows to 167 x 167 around the same middle. The example above moves by 50 and 33
	// and starts at 16, 16.
	if (holderKind == 16 || holderKind == 19 || holderKind == 21) {
		r.X -= (167 - w) / 2;
		r.Y -= (167 - h) / 2;
		r.W = r.H = 167;
	}
	return r;
}

// Until this has run, At gives -1 for every footprint and no frames are drawn.
void GridFramePictures::Load()
{
	for (int w = 1; w <= 5; ++w)
		for (int h = 1; h <= 5; ++h) {
			const std::string name = std::to_string(w) + "x" + std::to_string(h) + "Grid";
			Set(1, w, h, UiPicIndex(name));
			Set(2, w, h, UiPicIndex(name + "_2"));
		}
}

std::int32_t GridFramePictures::At(int set, int across, int down) const
{
	// A footprint beyond 5 x 5 reads as a missing picture, so callers need only the one test for a
	// negative index.
	if (set < 1 || set > 2 || across < 1 || across > 5 || down < 1 || down > 5) return -1;
	return pics_[static_cast<std::size_t>((set - 1) * 25 + (across - 1) * 5 + (down - 1))];
}

void GridFramePictures::Set(int set, int across, int down, std::int32_t pic)
{
	if (set < 1 || set > 2 || across < 1 || across > 5 || down < 1 || down > 5) return;
	// The order is set, then width, then height, and At must use the same formula. Set 2 with 2 x
	// 3 cells is 25 + 5 + 2 = 32; the last entry, set 2 with 5 x 5, is 49.
	pics_[static_cast<std::size_t>((set - 1) * 25 + (across - 1) * 5 + (down - 1))] = pic;
}

GridFramePictures &GridFramePics()
{
	// Built on the first call with all entries at -1, then shared by all cells.
	static GridFramePictures pics;
	return pics;
}

THobra_ItemImage::THobra_ItemImage(TJarvo_GrBasic *AParent)
    : TJarvo_ItemImage(AParent)
{
	ClassText = "THobra_ItemImage";
}

void THobra_ItemImage::Click()
{
	TJarvo_ItemImage::Click();
	// The mall's display tries the item on its model and shows a follower item's NPC.
	if (HolderKind != 38) return;
	const ItemWindowContext &c = ItemWindows();
	if (c.Host != nullptr && IconItemNo(ItemId) != 0) c.Host->HandTo(ItemHandOff::MallLinkedItem, 0, ItemId);
}

THobra_EquipImage::THobra_EquipImage(TJarvo_GrBasic *AParent)
    : THobra_ItemImage(AParent)
{
	ClassText = "THobra_EquipImage";
	ClearMarkers();
	// Each cell counts its light from its own creation, so cells made at different times can show
	// different frames.
	LightStart = FrameTime();
}

// Clears the eight markers only; Dimmed, ForbidMark and PetClassMark keep their values. A new
// marker has to be added both here and in AnyMarkerButVehicle.
void THobra_EquipImage::ClearMarkers()
{
	MarkA = MarkB = MarkC = StallMark = ForageMark = VehicleMark = ServiceMark = LockCode = 0;
}

bool THobra_EquipImage::AnyMarker() const { return AnyMarkerButVehicle() || VehicleMark != 0; }

bool THobra_EquipImage::AnyMarkerButVehicle() const
{
	return MarkA != 0 || MarkB != 0 || MarkC != 0 || StallMark != 0 || ForageMark != 0 || ServiceMark != 0
	    || LockCode != 0;
}

void THobra_EquipImage::AssignEquip(const TEquip &Equip, const TFItem *items)
{
	// A worn record without a picture of its own shows the item's icon.
	PicIndex = Equip.PicIndex;
	// Index 0 from IndexOfId counts as an unknown item, in which case the negative picture index
	// stays.
	if (PicIndex < 0 && items != nullptr && Equip.ItemId != 0 && items->IndexOfId(Equip.ItemId) != 0)
		PicIndex = UiPicIndex(std::to_string(items->IconNumber(items->IndexOfId(Equip.ItemId), 0)));
	Hint = items != nullptr && Equip.ItemId != 0 ? items->GetItemName(Equip.ItemId) : std::string {};
	ItemId = Equip.ItemId;
	Damage = Equip.Damage;
	AttrA = Equip.AttrA;
	ForgeLevel = Equip.ForgeLevel;
	CarryA = Equip.AttrI;
	CarryB = Equip.AttrJ;
	SocketItemId = Equip.SocketItemId;
	ExpireTime = Equip.ExpireTime;
	PlusLevel = Equip.PlusLevel;
	AttrD = Equip.AttrD;
	ModelItemId = Equip.ModelItemId;
	PetClassMark = Equip.AttrG;
}

bool THobra_EquipImage::InsideRefusingWindow() const
{
	const TJarvo_GrBasic *root = GetRoot();
	// A cell that is its own root lies in no window, so it cannot be refused.
	if (root == nullptr || root == this) return false;
	const std::string &cls = root->ClassText;
	return cls == "THobra_TradeFNpcMenu" || cls == "TCirva_BuyPetSallForm" || cls == "TCirva_PetStallForm";
}

IconSourceRect THobra_EquipImage::SourceRect() const
{
	const ItemWindowContext &c = ItemWindows();
	const std::uint16_t id = IconItemNo(ItemId);
	int across = 1, down = 1;
	// An empty cell or unknown item keeps the 1 x 1 footprint, which gives the plain 32 x 32 part
	// unless ClassText is one of the fixed names.
	if (c.Items != nullptr && id != 0 && c.Items->IndexOfId(id) != 0) {
		const rItemRec &rec = c.Items->GetItemRecord(id);
		across = rec.BagCellsAcross;
		down = rec.BagCellsDown;
	}
	return IconSourceFor(
	    ClassText, HolderKind, across, down, PicIndex >= 0, UiPicWidth(PicIndex), UiPicHeight(PicIndex));
}

// ForageMark and VehicleMark add no frame. Draw puts the frames on the same spot, so a cell with
// MarkA and LockCode set has its frame drawn twice.
int THobra_EquipImage::FramesToDraw() const
{
	if (IconItemNo(ItemId) == 0) return 0;
	int n = 0;
	for (std::uint8_t m : { MarkC, StallMark, MarkA, MarkB, ServiceMark, LockCode })
		if (m != 0) ++n;
	return n;
}

void THobra_EquipImage::Paint(TJarvo_HInputDevice &Input)
{
	// The status window's own cells take no part while it shows its page 1.
	if ((ClassText == "EquipItemImage" || ClassText == "ExtraItemImage") && EquipWindowOnPage1()) return;
	THobra_ItemImage::Paint(Input);
}

void THobra_EquipImage::Draw()
{
	const std::uint16_t id = IconItemNo(ItemId);
	if (id == 0) return;
	const ItemWindowContext &c = ItemWindows();
	// A model item's picture replaces the cell's own, except on item 34194. The result is stored
	// in PicIndex and so outlasts this draw.
	if (c.Items != nullptr && ModelItemId != 0 && id != 34194) {
		PicIndex = c.Items->GetItemPicIndex(ModelItemId);
	} else if (PicIndex >= 0 && c.Host != nullptr && c.Host->PictureMemoryMode() != 0 && c.Items != nullptr
	    && c.Items->IndexOfId(id) != 0) {
		// Where pictures may be let go, the icon takes the one its item's icon number names.
		const std::int32_t own = UiPicIndex(std::to_string(c.Items->IconNumber(c.Items->IndexOfId(id), 0)));
		if (own >= 0) PicIndex = own;
	}
	// Has to follow the picture choice above, because the part is centred by the size of the
	// picture in PicIndex.
	const IconSourceRect src = SourceRect();
	SrcX = src.X;
	SrcY = src.Y;
	SrcW = src.W;
	SrcH = src.H;
	UseSrcRect = true;
	const TPoint at = GetScreenPos();
	int across = 1, down = 1;
	// A record with a zero width or height is raised to 1, since GridFramePics has no entry for 0.
	if (c.Items != nullptr && c.Items->IndexOfId(id) != 0) {
		across = std::max<int>(1, c.Items->GetItemRecord(id).BagCellsAcross);
		down = std::max<int>(1, c.Items->GetItemRecord(id).BagCellsDown);
	}
	const std::int32_t frame = GridFramePics().At(2, across, down);
	for (int i = 0; i < FramesToDraw(); ++i)
		if (frame >= 0) UiDrawPic(frame, at.X, at.Y);
	if (ForgeLevel >= 10) {
		const std::int32_t light = UiPicIndex("S10704");
		// 1800 ms after LightStart is step 9, which wraps to frame 1.
		const int step = static_cast<int>((FrameTime() - LightStart) / kLightFrameMs) % kLightFrames;
		if (light >= 0) {
			const std::int32_t h = UiPicHeight(light) / kLightFrames;
			// The frames are stacked in one picture, so step * h is the top of the current one.
			// The light is centred on the first 32-pixel cell and stands on its lower edge, also
			// for larger footprints.
			UiDrawPicPart(light, at.X + 16 - UiPicWidth(light) / 2, at.Y + 32 - h, 0, step * h, UiPicWidth(light), h);
		}
	}
	// The base draws the picture through the window, then the count.
	TJarvo_ItemImage::Draw();
	// Comes after the base has drawn, so the veil covers the icon, while the two marks below stay
	// undimmed.
	if (Dimmed != 0) UiFillRectAlpha(MainSurface(), at.X, at.Y, Width, Height, 0x0A0A0A, 150);
	if (PetClassMark == 1) {
		// The pet-class window's mark picture is named nowhere (searched that window's pictures
		// and the icon's markers): the mark is the client's own picture, drawn when it is there.
		const std::int32_t mark = UiPicIndex("Icon_PetClass");
		if (mark >= 0) UiDrawPic(mark, at.X, at.Y);
	}
	if (ForbidMark != 0) UiDrawPic(UiPicIndex("Icon_Forbid_1"), at.X, at.Y);
}

void THobra_EquipImage::DblClick()
{
	const ItemWindowContext &c = ItemWindows();
	if (c.Host != nullptr && c.Host->Player().MapNo == kItemCellBlockedMap)
		return c.Host->Notice("Temporarily unavailable here", 1200);
	TJarvo_GrBasic::DblClick();
}

void THobra_EquipImage::MouseUp(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	if (InsideRefusingWindow()) return;
	TJarvo_Component::MouseUp(Shift, X, Y);
}

void THobra_EquipImage::MouseDown(ShiftState Shift, std::int32_t X, std::int32_t Y)
{
	// Tested before the map, so a press in these windows is dropped without a notice and leaves
	// gPressCtrl alone.
	if (InsideRefusingWindow()) return;
	const ItemWindowContext &c = ItemWindows();
	if (c.Host != nullptr && c.Host->Player().MapNo == kItemCellBlockedMap)
		return c.Host->Notice("Temporarily unavailable here", 1200);
	// Only Ctrl with the button alone asks for an amount; Ctrl with Shift or Alt does not.
	gPressCtrl = Shift == (platform::ssCtrl | platform::ssLeft) || Shift == (platform::ssCtrl | platform::ssRight);
	// Ctrl is recorded before the press is passed on, so code reached from here already reads this
	// press through ItemPressHadCtrl.
	THobra_ItemImage::MouseDown(Shift, X, Y);
	if (c.Host != nullptr) c.Host->HandTo(ItemHandOff::TargetItem, -1, 0);
}

} // namespace orvel
