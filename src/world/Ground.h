// The login background TGround (maps and effects subsystem): the full-screen picture
// "LogPic1" behind the title, server, login and character screens, and the game's logo in
// the top-right corner.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

namespace orvel {

class TGround {
public:
	// GameDir is the program folder, under which "pic\LogPic1.jpg" lies.
	explicit TGround(std::string GameDir_)
	    : GameDir(std::move(GameDir_))
	{
	}

	std::string GameDir;
	std::int32_t X = 0, Y = 0;
	std::int32_t PicNo = 0; // a random number below 1
	std::int32_t LogoIndex = -1;

	void Draw();
};

} // namespace orvel
