// The character a dialogue box shows beside its text (characters subsystem): a copy of a
// character on the map, drawn standing through its own figure drawing, or a house maid.
#pragma once

#include <memory>

#include "ui/Jarvo_UI_TalkHost.h"

namespace orvel {

class THuman;

class TCharacterTalkFigure final : public TTalkFigure {
public:
	TCharacterTalkFigure();
	~TCharacterTalkFigure() override;

	// Takes a character: its fields for the box and a copy of it to draw.
	void Take(const THuman &Character);
	void CopyFrom(const TTalkSpeaker &Source, bool SecondCopy) override;
	std::int32_t FrameWidth() const override;
	std::int32_t FrameHeight() const override;
	void DrawFigure() override;
	// Only a window figure of kind 250 has a role image here: the maid of the piece whose
	// item id it holds (in Id), her piece's picture standing on (DrawX, DrawY).
	void DrawRoleImage() override;
	void DrawRolePortrait() override;
	const THuman &Character() const { return *character_; }

private:
	std::unique_ptr<THuman> character_;
};

// The player as a plain speaker (a player-like figure of kind 1): id, body type and name.
TTalkSpeaker PlayerSpeaker(const THuman &Player);

} // namespace orvel
