// The door links between scenes and the route search over them (instances, travel and
// navigation). The links come from two text files of the data folder; the same object
// keeps the result of the last search.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace orvel {

struct TSceneLink {
	std::uint16_t FromScene = 0;
	std::uint16_t LinkNo = 0; // kept from the first file, unused
	std::int32_t DoorX = 0, DoorY = 0; // map pixels of the door in FromScene
	std::uint16_t ToScene = 0; // 0: no link
	std::int32_t ExtraX = 0, ExtraY = 0; // kept from the first file, unused
};

class TRelateTblMng {
public:
	static constexpr int MaxScenes = 1500;
	static constexpr int MaxLinks = 400;
	static constexpr int MaxRoute = 100;
	static constexpr int MaxSteps = 10000;
	static constexpr std::string_view DoorFile = "Data\\RelateSceneDoor.dat";
	static constexpr std::string_view DoorFile2 = "Data\\RelateSceneDoor2.dat";

	// Scene number to scene-table index; 0 for a scene the table does not know.
	using SceneIndexFn = std::function<std::uint16_t(std::uint16_t)>;

	explicit TRelateTblMng(SceneIndexFn sceneIndex);

	// Clears the links and reads both files from the game folder.
	void LoadTables();
	// The same from texts already read (a missing file is an empty text).
	void LoadTexts(std::string_view first, std::string_view second);

	bool FindSceneRoute(std::uint16_t fromScene, std::uint16_t toScene);

	int LinkCount(std::uint16_t scene) const;
	const TSceneLink &LinkAt(std::uint16_t scene, int k) const; // k 1..LinkCount

	int RouteLen = 0;
	std::vector<TSceneLink> Route = std::vector<TSceneLink>(MaxRoute + 1); // 1..RouteLen
	int CallCount = 0;

private:
	struct SceneLinks {
		std::vector<TSceneLink> links;
		std::vector<std::uint8_t> used;
		std::uint8_t visited = 0;
	};

	void Clear();
	void AddLink(std::uint16_t index, const TSceneLink &link);
	// Each reader returns at the first line it cannot read; the links before it stay.
	void ReadFirst(std::string_view text);
	void ReadSecond(std::string_view text);
	void FullReset();
	void AttemptReset();
	bool Search(std::uint16_t from, std::uint16_t to, int depth);

	SceneIndexFn sceneIndex_;
	std::vector<SceneLinks> scenes_ = std::vector<SceneLinks>(MaxScenes + 1);
};

extern TRelateTblMng *RelateTblMng;

} // namespace orvel
