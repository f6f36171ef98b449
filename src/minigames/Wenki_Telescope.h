// The telescope view TWenki_Telescope (minigames; game 24): one big picture the server
// names, seen through the scope mask that follows the pointer, until the exit button.
#pragma once

#include <cstdint>
#include <string>

#include "minigames/SportHost.h"
#include "minigames/Yorva_TPic.h"

namespace orvel {

class SportRegistry;

class TWenki_Telescope : public TBaseSport {
public:
	static constexpr std::uint8_t kGame = 24;
	TWenki_Telescope(std::uint16_t PicNumber, std::uint16_t APicKind);

	std::int32_t ViewPic = -1, PicKind = 0, CoverPic = -1;
	bool Active = false;

	// The viewed picture's name: "bgp" + number for kinds 0 and 1, "JRole" + number for 2,
	// the number alone for 3, "ScopeSky" for any other.
	static std::string PictureName(std::uint16_t PicNumber, std::uint16_t APicKind);
	void Draw();
	void Quit();

private:
	SportHost &host_;
};

void RegisterTelescopeGame(SportRegistry &games);

} // namespace orvel
