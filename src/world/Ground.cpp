// The login background (maps and effects subsystem).
#include "world/Ground.h"

#include <stdexcept>

#include "world/WorldPics.h"

namespace orvel {

// Fetches the login background into the shared picture cache when it is first drawn and paints the
// logo over it; construction throws when the picture file cannot be read.
TGround::TGround(std::string GameDir_)
    : GameDir(std::move(GameDir_))
{
	const std::string file = GameDir + "pic\\LogPic1.jpg";
	if (!Pictures.LoadFromFile(file)) throw std::runtime_error(file + " could not be read as a picture");
}

void TGround::Draw()
{
	WorldPics &pics = GetWorldPics();
	std::int32_t index = pics.FindJpgPic("LogPic1");
	// The loose file is tried first, the archives only when the cache still lacks the name.
	if (index == -1) {
		pics.LoadJpgPic(GameDir + "pic\\", "LogPic1");
		index = pics.FindJpgPic("LogPic1");
		if (index == -1) {
			pics.LoadPicFromArchives("LogPic1", 1, 0);
			index = pics.FindJpgPic("LogPic1");
		}
	}
	if (index != -1) pics.DrawJpgPic(index, X, Y, 0);
	if (LogoIndex == -1) LogoIndex = pics.GetPicIndex("Icon_LoginLogo_1");
	if (LogoIndex != -1) pics.DrawPicKeyed(LogoIndex, 800 - pics.GetPicWidth(LogoIndex), 0);
}

} // namespace orvel
