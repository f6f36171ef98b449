// The role preview.
#include "login/RoleImage.h"

#include "ui/Jarvo_UI_Input.h"

namespace orvel::login {

namespace {

// Turns a figure's models and equipment into an ordered list of sprite draws and sends them to an
// installed drawer. RoleLayerOrder picks one of four orders from the slot 2 class,
// RoleLayerSequence reverses it, and RolePreviewDraws walks the result, slipping the head in at
// the right place. The widget's Draw replays that list at one anchor point, so list order decides
// what covers what. Until SetRoleSpriteDrawer is called, the widget draws no figure.
RoleSpriteDrawer *gRoleSpriteDrawer = nullptr;

constexpr std::array<std::array<int, 6>, 4> kLayerOrders { {
	{ 3, 1, 2, 4, 5, 6 },
	{ 3, 1, 4, 2, 5, 6 },
	{ 3, 1, 5, 2, 4, 6 },
	{ 3, 1, 4, 5, 2, 6 },
} };

struct RoleSets {
	std::int32_t base;
	std::string_view body, head, layer1, layer1High, layer2, layer3, layer4, layer5;
};
constexpr RoleSets kSets3 { 4000, "004", "004h", "004c", "004c_1", "004e", "004w", "004a", "004s" };
constexpr RoleSets kSets4 { 5000, "005", "005h", "005c", "005c_1", "005e", "005w", "005a", "005s" };

} // namespace

int RoleLayerOrder(std::uint8_t bodyType, std::uint8_t weaponClass)
{
	// Body type 3 takes classes 5..7 and body type 4 classes 9..11 as orders 1..3; classes 13..15
	// give 1..3 for both. For example, class 6 gives order 2 on body type 3 but 0 on body type 4.
	const int first = bodyType == 3 ? 4 : bodyType == 4 ? 8 : -1;
	if (first < 0) return 0;
	const int step = weaponClass - first;
	if (step >= 1 && step <= 3) return step;
	if (weaponClass >= 13 && weaponClass <= 15) return weaponClass - 12;
	return 0;
}

std::array<int, 6> RoleLayerSequence(int order)
{
	const std::array<int, 6> &positions = kLayerOrders[static_cast<std::size_t>(order & 3)];
	// Order 0 comes out as 6, 5, 4, 2, 1, 3. Layer 6 has no case in RolePreviewDraws and so adds
	// no draw.
	return { positions[5], positions[4], positions[3], positions[2], positions[1], positions[0] };
}

std::vector<RoleSpriteDraw> RolePreviewDraws(const RoleFigure &figure)
{
	std::vector<RoleSpriteDraw> draws;
	if (figure.bodyType == 0) {
		draws.push_back({ "001", 1000 + figure.bodyModel });
		return draws;
	}
	if (figure.bodyType != 3 && figure.bodyType != 4) return draws;
	const RoleSets &sets = figure.bodyType == 3 ? kSets3 : kSets4;
	draws.push_back({ sets.body, sets.base + figure.bodyModel });
	const RoleSpriteDraw head { sets.head, sets.base + 100 + figure.headModel };
	bool headDrawn = false;
	// The head must lie under layers 1 and 3, whichever comes first, and be drawn once. The call
	// after the loop covers figures that have neither.
	const auto drawHead = [&] {
		if (!headDrawn) draws.push_back(head);
		headDrawn = true;
	};
	for (const int layer : RoleLayerSequence(RoleLayerOrder(figure.bodyType, figure.weaponClass))) {
		const std::int32_t action = figure.slotPictures[static_cast<std::size_t>(layer)];
		if (action == 1000) continue;
		switch (layer) {
		case 1:
			drawHead();
			// The last three digits choose the set: for body type 3, picture 4232 uses "004c" and
			// 4233 uses "004c_1", with the action id unchanged.
			draws.push_back({ action % 1000 >= 233 ? sets.layer1High : sets.layer1, action });
			break;
		case 2:
			draws.push_back({ sets.layer2, action });
			break;
		case 3:
			// Layer 3 pictures sit one above their action id: 4001 draws action 4000 for body type
			// 3. A picture at or below the base draws nothing and leaves the head for later.
			if (action <= sets.base) break;
			drawHead();
			draws.push_back({ sets.layer3, action - 1 });
			break;
		case 4:
			draws.push_back({ sets.layer4, action });
			break;
		case 5:
			draws.push_back({ sets.layer5, action });
			break;
		default:
			break;
		}
	}
	drawHead();
	return draws;
}

std::int32_t NpcModelPicture(std::int32_t picture)
{
	if (picture == 8001) return 8172;
	if (picture == 8004) return 8181;
	return picture;
}

std::int32_t UtensilPicture(std::int32_t utensil)
{
	constexpr std::int32_t kPictures[]
	    = { 9087, 9087, 9087, 9054, 9053, 9055, 9100, 9086, 9086, 9102, 9101, 9106, 9105 };
	// The range check keeps the index inside the table; entry 0 is only a filler so that numbers
	// 1..12 index directly.
	return utensil >= 1 && utensil <= 12 ? kPictures[utensil] : 9087;
}

void SetRoleSpriteDrawer(RoleSpriteDrawer *drawer) { gRoleSpriteDrawer = drawer; }

std::uint32_t RoleSpriteActionCount(std::string_view set)
{
	return gRoleSpriteDrawer != nullptr ? gRoleSpriteDrawer->ActionCount(set) : 0;
}

TPulvi_RoleImage::TPulvi_RoleImage(TJarvo_GrBasic *AParent)
    : TJarvo_GrBasic(AParent)
{
	ClassText = "TPulvi_RoleImage";
	Figure.bodyType = 1;
	Companion.bodyType = 0;
}

void TPulvi_RoleImage::Draw()
{
	TJarvo_GrBasic::Draw();
	if (gRoleSpriteDrawer == nullptr) return;
	const TPoint at = GetScreenPos();
	// The anchor is near the bottom centre: a widget 100 wide and 200 high draws at 48, 192 from
	// its corner.
	const std::int32_t x = at.X + Width / 2 - 2, y = at.Y + Height - 8;
	for (const RoleSpriteDraw &draw : RolePreviewDraws(Figure))
		gRoleSpriteDrawer->Draw(draw, Figure.digits, x, y);
	// The companion shares the figure's anchor and comes last, so it lies on top; body types other
	// than 3 and 4 draw nothing.
	if (ShowCompanion != 1) return;
	if (Companion.bodyType == 3) gRoleSpriteDrawer->Draw({ "004f", 4601 + Companion.headModel }, Companion.digits, x, y);
	if (Companion.bodyType == 4) gRoleSpriteDrawer->Draw({ "005f", 5601 + Companion.headModel }, Companion.digits, x, y);
}

void TPulvi_RoleImage::Paint(TJarvo_HInputDevice &Input)
{
	TJarvo_GrBasic::Paint(Input);
	// Read after the base Paint, and set back to 0 as soon as another object is the stop object.
	Pointed = Input.FStopObject == this ? 1 : 0;
}

} // namespace orvel::login
