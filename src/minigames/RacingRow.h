// The start-window row the racing and boating games register alike.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "minigames/TSportManage.h"

namespace orvel {

// Game's start button begins the countdown and shows its window, which the end hides; the
// start window shows explainPicture; the exit is the leave; the dump shows the race.
template <class Game> SportRow RacingRow(std::string_view window, std::string_view explainPicture)
{
	SportRow row;
	row.endHidesExplain = false;
	row.create = [](const SportStart &) { return std::make_unique<Game>(); };
	row.hiddenAtEnd = { std::string(window) };
	row.startButton = [window = std::string(window)](TBaseSport &g) {
		static_cast<Game &>(g).State = 1;
		SportHostOf()->ShowWindow(window);
	};
	row.leave = SportCall(&Game::Leave);
	row.startLayout = SportFixedLayout(
	    { .Picture = std::string(explainPicture), .Left = 206, .Top = 59, .Width = 388, .Height = 512 });
	row.exitButton = SportExitButton { "MiniGame_Exit_Btn", 700, 40 };
	row.exit = row.leave;
	row.update = SportCall(&Game::Update);
	row.draw = SportCall(&Game::Draw);
	row.describe = [](const TBaseSport &g) {
		const auto &r = static_cast<const Game &>(g);
		return "state " + std::to_string(r.State) + " time " + std::to_string(r.TimeLeft) + " lives "
		    + std::to_string(r.Lives) + " distance " + std::to_string(r.Distance) + " speed " + std::to_string(r.Speed);
	};
	return row;
}

} // namespace orvel
