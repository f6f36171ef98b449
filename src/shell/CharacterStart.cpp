// Making the characters' objects and the sprite sets at start-up (client shell).
#include "shell/CharacterStart.h"

#include <array>
#include <string>

#include "actors/Fivra_RidePet.h"
#include "actors/Kestu_HumManage.h"
#include "actors/SpriteCatalogue.h"
#include "actors/TSpecActionSet.h"
#include "shell/Kestu_Game.h"
#include "shell/StartupLoader.h"

namespace orvel {

namespace {

std::array<THuman *, 4> SpareFigures {};
THuman *CreationFigure = nullptr;

// The first other-player slot lives as long as the other objects of the creation step.
class FirstPlayerSlot final : public ManagerObject {
public:
	FirstPlayerSlot() { Players.Make(0); }
	~FirstPlayerSlot() override { Players.FreeAll(); }
};

template <typename T> void HoldIn(ManagerSet &managers, std::string_view name, std::unique_ptr<T> object, T **global)
{
	managers.Adopt(name, std::make_unique<HeldObject<T>>(std::move(object), global));
}

} // namespace

void MakeCharacterManager(ManagerSet &managers)
{
	if (managers.Find("THumManage") == nullptr)
		HoldIn(managers, "THumManage", std::make_unique<THumManage>(), &HumManage);
}

void MakeLocalPlayer(ManagerSet &managers)
{
	HoldIn(managers, "TPlayer", std::make_unique<TPlayer>(), &Player);
	managers.Adopt("TPlayers", std::make_unique<FirstPlayerSlot>());
	HoldIn(managers, "THuman", std::make_unique<THuman>(-2), &CreationFigure);
}

void MakeRidePetTable(ManagerSet &managers)
{
	HoldIn(managers, "Fivra_TRidePet", std::make_unique<Fivra_TRidePet>(), &RidePetTable);
}

void BuildRidePetIndex()
{
	if (RidePetTable != nullptr) RidePetTable->BuildFromNpcTable();
}

void MakeSpecActionSet(ManagerSet &managers)
{
	HoldIn(managers, "TSpecActionSet", std::make_unique<TSpecActionSet>(), &SpecActionSet);
}

void MakeSpareFigures(ManagerSet &managers)
{
	static constexpr std::array<const char *, 4> names { "TempHuman1", "TempHuman2", "TempHuman3", "TempHuman4" };
	for (std::size_t i = 0; i < names.size(); ++i) {
		if (managers.Find(names[i]) != nullptr) continue;
		auto figure = std::make_unique<THuman>(-2);
		if (i == 3) figure->Kind = KindMapNpc;
		HoldIn(managers, names[i], std::move(figure), &SpareFigures[i]);
	}
}

THuman *SpareFigure(std::size_t number)
{
	return number >= 1 && number <= SpareFigures.size() ? SpareFigures[number - 1] : nullptr;
}

void TForm1::PreloadSpriteSets()
{
	const SpriteMemoryMode mode = MemoryMode == 2 ? SpriteMemoryMode::Short
	    : MemoryMode == 1                         ? SpriteMemoryMode::Half
	                                              : SpriteMemoryMode::Full;
	std::uint8_t row = 0;
	for (std::size_t i = 0; i < SpriteSetTable.size(); ++i) {
		if (SpriteSetTable[i].Row != row) {
			row = SpriteSetTable[i].Row;
			DrawLoadingScreen(0);
		}
		MakeSpriteSet(i, mode);
	}
	AssignFirstPicNos();
}

void TForm1::AssignFirstPicNos() { ApplyContentLevel(ContentLevel); }

void TForm1::FreeSpriteSets() { orvel::FreeSpriteSets(); }

} // namespace orvel
