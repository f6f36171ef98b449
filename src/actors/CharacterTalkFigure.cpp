// The character a dialogue box shows beside its text.
#include "actors/CharacterTalkFigure.h"

#include <string>

#include "actors/Kestu_Human.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "ui/UiServices.h"

namespace orvel {

namespace {

// The copy stands outside the map's object codes.
constexpr std::int32_t kTalkFigureCode = 0;

// The character's copy with its body picture and stance, which the look copy leaves.
void CopyCharacter(THuman &to, const THuman &from)
{
	to.CopyFrom(from);
	to.FigureNo = from.FigureNo;
	to.HairNo = from.HairNo;
	to.Motion = from.Motion;
}

} // namespace

TCharacterTalkFigure::TCharacterTalkFigure()
    : character_(std::make_unique<THuman>(kTalkFigureCode))
{
}

TCharacterTalkFigure::~TCharacterTalkFigure() = default;

void TCharacterTalkFigure::Take(const THuman &c)
{
	CopyCharacter(*character_, c);
	Id = static_cast<std::int32_t>(c.Id);
	BodyType = c.BodyType;
	Kind = c.Kind;
	Name = c.Name;
	MapX = c.MapX;
	MapY = c.MapY;
	MapObjectCode = c.MapObjectCode;
}

void TCharacterTalkFigure::CopyFrom(const TTalkSpeaker &Source, bool)
{
	TTalkSpeaker::operator=(Source);
	// A plain speaker brings no character: the copy keeps the one it had.
	if (const auto *figure = dynamic_cast<const TCharacterTalkFigure *>(&Source))
		CopyCharacter(*character_, *figure->character_);
}

// Not measured yet: THuman::DrawFigure draws the copy's sprite frame but keeps no size of
// it for the box, which therefore lays a figure out as one without a picture (1 x 0).
std::int32_t TCharacterTalkFigure::FrameWidth() const { return 1; }
std::int32_t TCharacterTalkFigure::FrameHeight() const { return 0; }

TTalkSpeaker PlayerSpeaker(const THuman &Player)
{
	TTalkSpeaker speaker;
	speaker.Id = static_cast<std::int32_t>(Player.Id);
	speaker.Kind = 1;
	speaker.BodyType = Player.BodyType;
	speaker.Name = Player.Name;
	return speaker;
}

void TCharacterTalkFigure::DrawFigure()
{
	// A figure without a place on the map is not drawn.
	if (MapX == 0 && MapY == 0) return;
	THuman &c = *character_;
	c.MapX = MapX;
	c.MapY = MapY;
	c.ScreenX = DrawX;
	c.ScreenY = DrawY;
	c.DrawFigure(0, 1, 0, 255);
}

void TCharacterTalkFigure::DrawRoleImage()
{
	constexpr std::uint8_t kMaidKind = 250;
	if (BodyType != kMaidKind || FItem == nullptr || Id <= 0 || Id > 0xFFFF) return;
	const auto item = static_cast<std::uint16_t>(Id);
	if (FItem->IndexOfId(item) == 0) return;
	const std::int32_t pic = UiPicIndex(std::to_string(FItem->GetItemRecord(item).FurniturePic));
	if (pic < 0) return;
	UiDrawPic(pic, DrawX - UiPicWidth(pic) / 2, DrawY - UiPicHeight(pic));
}

// Not drawn yet: the portrait picture sets by body type (look + 4,621 for body type 3,
// look + 5,621 for 4, the NPC record's portrait word for 0) have no reader here, so the
// player speaking in the full-width frame shows no portrait.
void TCharacterTalkFigure::DrawRolePortrait() { }

} // namespace orvel
