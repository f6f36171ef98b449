// The minigame choice the server offers (23/254) and its answer (23/155).
#include <string>
#include <vector>

#include "items/Kestu_ThingManage.h"
#include "net/Kestu_Connect_Send_Items.h"
#include "platform/TextCodec.h"

namespace orvel {

// Offers the minigames whose marks pass the player's mark test and turns the picked line back into
// a game code for the answer. RevChooseMinigame has to run first, because it notes in
// MinigameLines which shown line each entry of the full menu got. OnMinigameChosen finds the entry
// by that line and sets ChoiceCode before it sends.
void TThingManage::RevChooseMinigame(net::BodyReader &)
{
	ChoiceCode.clear();
	MinigameLines.fill(kNotListed);
	const std::vector<net::GameMenuEntry> all = net::GameMenuFor([](std::int32_t) { return true; });
	const std::vector<net::GameMenuEntry> offered = net::GameMenuFor(
	    [this](std::int32_t mark) { return markFlag_ && markFlag_(static_cast<std::uint16_t>(mark)); });
	std::string lines;
	for (std::size_t line = 0; line < offered.size(); ++line) {
		if (line != 0) lines += '\r';
		lines += platform::Utf8ToBig5(offered[line].line); // the font draws Big5
		for (std::size_t i = 0; i < all.size() && i < MinigameLines.size(); ++i) {
			if (all[i].gameCode == offered[line].gameCode) MinigameLines[i] = static_cast<std::int32_t>(line);
		}
	}
	if (choiceBox_)
		choiceBox_(
		    platform::Utf8ToBig5("請問要玩哪一種小遊戲"), lines, [this](int chosen) { OnMinigameChosen(chosen); });
}

void TThingManage::OnMinigameChosen(int LineIndex)
{
	if (LineIndex < 0 || LineIndex >= 15) return;
	const std::vector<net::GameMenuEntry> all = net::GameMenuFor([](std::int32_t) { return true; });
	for (std::size_t i = 0; i < all.size() && i < MinigameLines.size(); ++i) {
		if (MinigameLines[i] != LineIndex) continue;
		ChoiceCode = std::string(1, static_cast<char>(all[i].gameCode));
		host_.Send(23, 155, 0);
		return;
	}
}

} // namespace orvel
