// The world player registry in the running client.
#include "shell/WorldPlayers.h"

#include <cstdint>
#include <memory>

#include "actors/Kestu_WorldPlayer.h"
#include "actors/Kestu_WorldPlayer_Recv.h"
#include "data/DataTables.h"
#include "data/TableServices.h"
#include "gfx/Kilpa_texmgr.h"
#include "shell/Managers.h"
#include "shell/WorldLinks.h"

namespace orvel {

namespace {

// Connects the character registry and the own character's record to the rest of the shell.
// InstallWorldPlayers registers the factory for the registry's manager and hands out small
// functions that read one shared OwnCharacter. The ownRecord hook is the only writer of that
// object, so the answers change only when a record arrives.
class WorldPlayerManager final : public ManagerObject {
public:
	WorldPlayerManager() { WHumManage = &manage_; }
	~WorldPlayerManager() override
	{
		// Cleared only if it still points here: when a second manager was made before this one is
		// destroyed, the pointer is already the newer one's and must survive.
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
		// The cache is asked for on each lookup, so this object may exist before the cache does;
		// until then the answer is -1.
		TJarvo_CachePicDB *cache = GetPicCache();
		return cache ? cache->GetPicIndex(name) : -1;
	}
};

// The own character as its record gave it.
struct OwnCharacter {
	std::int32_t Id = 0;
	std::uint16_t Map = 0;
	std::uint16_t X = 0;
	std::uint16_t Y = 0;
	std::uint8_t BodyType = 0;
	std::string Name;
};

OwnCharacter &Own()
{
	static OwnCharacter own;
	return own;
}

const CachePictures kCachePictures;

} // namespace

std::string OwnCharacterName() { return Own().Name; }

void InstallWorldPlayers()
{
	SetManagerFactory("TWHumManage", [] { return std::make_unique<WorldPlayerManager>(); });

	WorldPlayerLinks &links = PlayerLinks();
	// FItem is read when the tables are requested, so a later change of it is seen without
	// installing again.
	links.tables = [] { return LookItemTables { FItem, &kCachePictures }; };
	links.localBodyType = [] { return static_cast<int>(Own().BodyType); };
	links.localPlayerId = [] { return Own().Id; };
	links.localMap = [] { return Own().Map; };
	links.ownRecord = [](const WorldPlayerRecord &rec) {
		OwnCharacter &own = Own();
		own.Id = rec.Player.Id;
		own.Map = rec.Player.MapNumber;
		own.X = rec.X;
		own.Y = rec.Y;
		own.BodyType = rec.Player.BodyType;
		own.Name = rec.Player.Name;
	};

	// Before the first record these four answer 0. The 16-bit fields widen without a sign, so
	// 65535 stays 65535.
	World().Set(WorldValue::PlayerId, [](std::int32_t) { return Own().Id; });
	World().Set(WorldValue::PlayerMapNumber, [](std::int32_t) { return static_cast<std::int32_t>(Own().Map); });
	World().Set(WorldValue::PlayerX, [](std::int32_t) { return static_cast<std::int32_t>(Own().X); });
	World().Set(WorldValue::PlayerY, [](std::int32_t) { return static_cast<std::int32_t>(Own().Y); });
}

} // namespace orvel
