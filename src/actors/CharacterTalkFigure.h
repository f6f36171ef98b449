// The character a dialogue box shows beside its text (characters subsystem): a copy of a
// character on the map, drawn standing through its own figure drawing, as a portrait
// through the window figures' painter, or a house maid.
#pragma once

#include <cstdint>
#include <memory>

#include "ui/Jarvo_UI_TalkHost.h"

namespace orvel {

class THuman;
class TJarvo_TalkMsgFormPlus;

// What draws a talk figure's portraits: the window figure of its model and the portrait
// picture of its body type, at (x, y), in the pose given with the eyes value as its frame.
class TalkFigurePainter {
public:
	virtual ~TalkFigurePainter() = default;
	virtual void DrawRoleImage(THuman &Figure, std::int32_t X, std::int32_t Y, std::uint8_t Pose, std::uint8_t Eyes)
	    = 0;
	virtual void DrawRolePortrait(THuman &Figure, std::int32_t X, std::int32_t Y, std::uint8_t Eyes) = 0;
};

class TCharacterTalkFigure final : public TTalkFigure {
public:
	// A box's figure draws its portraits through Painter; a speaker only handed to a box
	// needs none (drawing one without it fails loudly).
	explicit TCharacterTalkFigure(TalkFigurePainter *Painter = nullptr);
	TCharacterTalkFigure(TCharacterTalkFigure &&) noexcept;
	~TCharacterTalkFigure() override;

	// Takes a character: its fields for the box and a copy of it to draw.
	void Take(const THuman &Character);
	void CopyFrom(const TTalkSpeaker &Source, bool SecondCopy) override;
	// Frame 0 of the figure's pose in the set its body is drawn from.
	std::int32_t FrameWidth() const override;
	std::int32_t FrameHeight() const override;
	void DrawFigure() override;
	// A window figure of kind 250 is the maid of the piece whose item id it holds (in Id),
	// her piece's picture standing on (DrawX, DrawY); others draw their model's window
	// figure.
	void DrawRoleImage() override;
	void DrawRolePortrait() override;
	const THuman &Character() const { return *character_; }

private:
	// The copy in the figure's pose, where the box placed it.
	THuman &Posed() const;
	TalkFigurePainter &Painter() const;

	std::unique_ptr<THuman> character_;
	TalkFigurePainter *painter_ = nullptr;
};

// The player as a speaker (a player-like figure of kind 1) with a copy of its character.
TCharacterTalkFigure PlayerSpeaker(const THuman &Player);
// The player, when there is one, as the box's speaker with portrait and name.
void SpeakAsPlayer(TJarvo_TalkMsgFormPlus &Box, const THuman *Player);

} // namespace orvel
