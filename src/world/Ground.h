// The login background TGround (maps and effects subsystem): the full-screen picture
// "LogPic1" behind the title, server, login and character screens, and the game's logo in
// the top-right corner.
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "gfx/Kilpa_jil.h"

namespace orvel {

class TGround {
public:
	// GameDir is the program folder, under which "pic\LogPic1.jpg" lies. The picture is
	// loaded here though only the cache's copy is drawn: a folder without it is broken, and
	// the creation step that makes the background reports it (std::runtime_error).
	explicit TGround(std::string GameDir_);

	std::string GameDir;
	TIJL_JpgToBmp Pictures;
	std::int32_t X = 0, Y = 0;
	std::int32_t PicNo = 0; // a random number below 1
	std::int32_t LogoIndex = -1;

	void Draw();
};

} // namespace orvel
