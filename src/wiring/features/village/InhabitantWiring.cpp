// The city's inhabitants in the running client (composition root): the farmer, flyer and
// student managers made at the village creation step, linked to the city and its grid, with
// the figures they are drawn with; the townspeople's one clock and seeded source of draws.
#include <array>
#include <memory>
#include <random>
#include <utility>

#include "actors/Kestu_Human.h"
#include "features/village/Yorva_Inhabitants.h"
#include "features/village/Yorva_Village.h"
#include "platform/Clock.h"
#include "shell/Managers.h"
#include "wiring/features/village/VillageWiring.h"
#include "world/FrameClock.h"

namespace orvel {

namespace {

// Links the three kinds of townspeople to the city, its grid and one shared clock, and draws them.
// The factories give each manager's GlobalObject one of these pointers, and the Wired functions
// renew the links each time they return a manager. The draw functions ask the manager whether a
// person is to be drawn, then pass that person with a figure kept here to DrawTownFigure.
TFarmerManage *gFarmers = nullptr;
TAirManage *gAirUnits = nullptr;
TStudentManage *gStudents = nullptr;

class WiredCityClock final : public CityClock {
public:
	// Gives a number from 0 to N - 1, so N = 4 gives 0 to 3. The distribution needs a range that
	// is not empty, so N of 0 or less gives 0 without a draw.
	int Random(int N) override { return N > 0 ? std::uniform_int_distribution<int>(0, N - 1)(engine_) : 0; }
	double FrameClock() const override { return orvel::FrameClock; }
	std::uint32_t TickCount() const override { return platform::TickCount(); }

private:
	// The seed is fixed, so the engine runs through the same sequence each time the client starts.
	std::mt19937 engine_ { 27 };
};

WiredCityClock gInhabitantClock;
// The extra element lets a figure be found by the person's own number, which counts from 1 in the
// student loop below.
std::array<std::unique_ptr<THuman>, TFarmerManage::kFarmers + 1> gFarmerFigures;
std::array<std::unique_ptr<THuman>, TAirManage::kFlyers + 1> gAirFigures;
std::array<std::unique_ptr<THuman>, TStudentManage::kStudents + 1> gStudentFigures;

CityInhabitantLinks Links() { return { &gInhabitantClock, WiredCity(), WiredArchitecture() }; }

// The city and the grid are looked up afresh at each call, so a manager made before them is linked
// once they exist.
template <class T> T *Linked(T *manager)
{
	if (manager != nullptr) manager->SetLinks(Links());
	return manager;
}

} // namespace

CityClock &CityTownClock() { return gInhabitantClock; }

TFarmerManage *WiredFarmers() { return Linked(gFarmers); }
TAirManage *WiredAirUnits() { return Linked(gAirUnits); }
TStudentManage *WiredStudents() { return Linked(gStudents); }

void InstallInhabitantFactories(bool On)
{
	if (!On) {
		for (const char *name : { "TAirManage", "TFarmerManage", "TStudentManage" })
			SetManagerFactory(name, nullptr);
		return;
	}
	// A factory set beforehand (a test's) is kept.
	const auto set = [](const char *name, ManagerFactory make) {
		if (!HasManagerFactory(name)) SetManagerFactory(name, std::move(make));
	};
	set("TAirManage", [] { return std::make_unique<GlobalObject<TAirManage>>(gAirUnits); });
	set("TFarmerManage", [] { return std::make_unique<GlobalObject<TFarmerManage>>(gFarmers); });
	set("TStudentManage", [] { return std::make_unique<GlobalObject<TStudentManage>>(gStudents); });
}

void DrawFarmer(int N, std::int32_t ViewLeft, std::int32_t ViewTop)
{
	TFarmerManage *farmers = WiredFarmers();
	// A refused number returns here, before it is used as an index into the figures.
	if (farmers == nullptr || !farmers->PrepareDraw(N)) return;
	DrawTownFigure(gFarmerFigures[static_cast<std::size_t>(N)], farmers->Farmer(N), ViewLeft, ViewTop);
}

void DrawAirUnit(int N, std::int32_t ViewLeft, std::int32_t ViewTop)
{
	TAirManage *air = WiredAirUnits();
	if (air == nullptr || !air->Shown(N)) return;
	DrawTownFigure(gAirFigures[static_cast<std::size_t>(N)], air->Flyer(N), ViewLeft, ViewTop);
}

void DrawStudentsOf(int Position, std::int32_t ViewLeft, std::int32_t ViewTop)
{
	TStudentManage *students = WiredStudents();
	if (students == nullptr) return;
	// The students are updated once for this building before the loop. Only those whose Home is
	// this position are drawn, so each building needs a call of its own.
	students->Update(Position);
	for (int n = 1; n <= TStudentManage::kStudents; ++n)
		if (students->Shown(n) && students->Student(n).Home == Position)
			DrawTownFigure(gStudentFigures[static_cast<std::size_t>(n)], students->Student(n), ViewLeft, ViewTop);
}

} // namespace orvel
