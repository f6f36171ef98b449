// The world player registry in the running client.
#include "shell/WorldPlayers.h"

#include <cstdint>
#include <memory>

#include "actors/Kestu_WorldPlayer.h"
#include "actors/Kestu_WorldPlayer_Recv.h"
#include "data/DataTables.h"
#include "data/TableServices.h"
#include "gfx/Kilpa_texmgr.h"
#include "shell/CharacterStart.h"
#include "shell/Managers.h"

namespace orvel {

namespace {

class WorldPlayerManager final : public ManagerObject {
public:
	WorldPlayerManager() { WHumManage = &manage_; }
	~WorldPlayerManager() override
	{
		if (WHumManage == &manage_) WHumManage = nullptr;
	}

private:
	TWHumManage manage_;
};

// Item icons by picture name, from the program's picture cache.
class CachePictures final : public TablePictures {
public:
	int GetPicIndex(std::string_view name) const override
	{
		TJarvo_CachePicDB *cache = GetPicCache();
		return cache ? cache->GetPicIndex(name) : -1;
	}
};

const CachePictures kCachePictures;

} // namespace

std::string OwnCharacterName() { return LocalPlayer().Name; }

void InstallWorldPlayers()
{
	SetManagerFactory("TWHumManage", [] { return std::make_unique<WorldPlayerManager>(); });

	WorldPlayerLinks &links = PlayerLinks();
	links.tables = [] { return LookItemTables { FItem, &kCachePictures }; };
	links.localBodyType = [] { return static_cast<int>(LocalPlayer().BodyType); };
	links.localPlayerId = [] { return static_cast<std::int32_t>(LocalPlayer().Id); };
	links.localMap = [] { return LocalPlayer().MapNo; };
	// The own record gives the local player its id, map, place and body.
	links.ownRecord = [](const WorldPlayerRecord &rec) {
		TPlayer &player = LocalPlayer();
		player.Id = static_cast<std::uint32_t>(rec.Player.Id);
		player.MapNo = rec.Player.MapNumber;
		player.BodyType = rec.Player.BodyType;
		player.Name = rec.Player.Name;
		player.PlaceAt(rec.X, rec.Y);
	};
}

} // namespace orvel
