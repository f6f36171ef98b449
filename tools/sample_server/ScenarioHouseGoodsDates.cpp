// "house-goods-dates": the sample house of "house_objects" whose vending machine also offers
// three Rental Hats (lent for 48 hours) whose limits started at midnight of the headless
// client's first day (2025/12/08, the client's clock then at noon), at 1e300 and at NaN
// (62/21, places 2 to 4).
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "SampleItems.h"
#include "SampleLogin.h"
#include "ScenarioHouseObjects.h"
#include "SampleTables.h"

namespace orvel::sample {

namespace {

// A hat in the vending machine (piece 4) at 500, its goods number its place.
std::string RentalHatGoods(std::uint8_t place, double limitStart)
{
	return SampleOtherSellersGoods(place, 4, place, 1, 500, SampleRentalHat, limitStart);
}

} // namespace

void InstallHouseGoodsDatesScenario(scripted::ScriptedServer &server, const SampleServerConfig &config)
{
	InstallHouseObjectsScenario(server, config);
	server.Respond(scripted::KindSub(SampleLoginKind, 2), [](std::string_view) {
		std::vector<std::string> bodies = HouseAfterEntry(false);
		bodies.push_back(RentalHatGoods(2, 46000.0));
		bodies.push_back(RentalHatGoods(3, 1e300));
		bodies.push_back(RentalHatGoods(4, std::numeric_limits<double>::quiet_NaN()));
		return bodies;
	});
}

} // namespace orvel::sample
