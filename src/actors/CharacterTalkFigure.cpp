// The character a dialogue box shows beside its text.
#include "actors/CharacterTalkFigure.h"

#include <stdexcept>
#include <string>

#include "actors/Kestu_Human.h"
#include "data/DataTables.h"
#include "data/TFItem.h"
#include "ui/Jarvo_UI_TalkMsg.h"
#include "ui/UiServices.h"

namespace orvel {

namespace {

// The copy stands outside the map's object codes.
constexpr std::int32_t kTalkFigureCode = 0;
constexpr std::uint8_t kMaidKind = 250;

// The character's copy with its body picture and stance, which the look copy leaves.
void CopyCharacter(THuman &to, const THuman &from)
{
	to.CopyFrom(from);
	to.FigureNo = from.FigureNo;
	to.HairNo = from.HairNo;
	to.Motion = from.Motion;
}

} // namespace

TCharacterTalkFigure::TCharacterTalkFigure(TalkFigurePainter *Painter)
    : character_(std::make_unique<THuman>(kTalkFigureCode))
    , painter_(Painter)
{
}

TCharacterTalkFigure::TCharacterTalkFigure(TCharacterTalkFigure &&) noexcept = default;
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
	if (const auto *figure = dynamic_cast<const TCharacterTalkFigure *>(&Source)) {
		CopyCharacter(*character_, *figure->character_);
		return;
	}
	// A plain speaker (an NPC by its id) brings no character: the copy becomes that
	// speaker, not the last character shown.
	character_ = std::make_unique<THuman>(kTalkFigureCode);
	character_->Id = static_cast<std::uint32_t>(Source.Id);
	character_->BodyType = Source.BodyType;
	character_->Kind = Source.Kind;
	character_->NpcLookByte = Source.Look;
	character_->Name = Source.Name;
}

THuman &TCharacterTalkFigure::Posed() const
{
	THuman &c = *character_;
	c.Motion = Pose;
	c.MapX = MapX;
	c.MapY = MapY;
	c.ScreenX = DrawX;
	c.ScreenY = DrawY;
	return c;
}

TalkFigurePainter &TCharacterTalkFigure::Painter() const
{
	if (painter_ == nullptr) throw std::logic_error("a talk figure without its painter was drawn as a portrait");
	return *painter_;
}

std::int32_t TCharacterTalkFigure::FrameWidth() const { return Posed().FrameWidth(); }
std::int32_t TCharacterTalkFigure::FrameHeight() const { return Posed().FrameHeight(); }

TCharacterTalkFigure PlayerSpeaker(const THuman &Player)
{
	TCharacterTalkFigure speaker;
	speaker.Take(Player);
	speaker.Kind = 1;
	return speaker;
}

void SpeakAsPlayer(TJarvo_TalkMsgFormPlus &Box, const THuman *Player)
{
	if (Player == nullptr) return;
	const TCharacterTalkFigure speaker = PlayerSpeaker(*Player);
	Box.SetSpeaker(&speaker, true, true);
}

void TCharacterTalkFigure::DrawFigure()
{
	// A figure without a place on the map is not drawn.
	if (MapX == 0 && MapY == 0) return;
	Posed().DrawFigure(0, 1, 0, 255);
}

void TCharacterTalkFigure::DrawRoleImage()
{
	if (BodyType != kMaidKind) {
		Painter().DrawRoleImage(Posed(), DrawX, DrawY, Pose, Eyes);
		return;
	}
	if (FItem == nullptr || Id <= 0 || Id > 0xFFFF) return;
	const auto item = static_cast<std::uint16_t>(Id);
	if (FItem->IndexOfId(item) == 0) return;
	const std::int32_t pic = UiPicIndex(std::to_string(FItem->GetItemRecord(item).FurniturePic));
	if (pic < 0) return;
	UiDrawPic(pic, DrawX - UiPicWidth(pic) / 2, DrawY - UiPicHeight(pic));
}

void TCharacterTalkFigure::DrawRolePortrait() { Painter().DrawRolePortrait(Posed(), DrawX, DrawY, Eyes); }

} // namespace orvel
