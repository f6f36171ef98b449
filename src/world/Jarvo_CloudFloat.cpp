// The cloud layer (maps and effects subsystem).
#include "world/Jarvo_CloudFloat.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string>

#include "world/Kestu_Map.h"
#include "world/MapHost.h"
#include "world/WorldPics.h"

namespace orvel {

namespace {

// The 256 cosines the drift reads; the sine of i is entry (i + 192) mod 256.
const std::array<double, 256> &CloudCosines()
{
	static const std::array<double, 256> table = [] {
		std::array<double, 256> t {};
		for (std::size_t i = 0; i < t.size(); ++i)
			t[i] = std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / 256.0);
		return t;
	}();
	return table;
}

} // namespace

// Direction stays random until SetDirection is called; SetupForMap replaces it with a fixed one.
TJarvo_CloudManage::TJarvo_CloudManage()
    : Direction(static_cast<std::uint8_t>(WorldRandom(256)))
{
}

void TJarvo_CloudManage::Setup(const TMap &Map)
{
	// Only the address is kept, so the map must outlive the layer: Draw reads its size and view on
	// each call.
	LayerMap = &Map;
	// Only whole cells count: a map 1500 pixels wide gets 2 columns, and one under 600 in either
	// direction gets no clouds.
	const std::int32_t cols = std::max(0, Map.Width / 600);
	const std::int32_t rows = std::max(0, Map.Height / 600);
	CloudCount = cols * rows;
	Clouds.assign(static_cast<std::size_t>(CloudCount), TCloud {});
	Level = 11;
	WorldPics &pics = GetWorldPics();
	for (std::int32_t c = 0; c < cols; ++c)
		for (std::int32_t r = 0; r < rows; ++r) {
			TCloud &cloud = Clouds[static_cast<std::size_t>(c * rows + r)];
			// Each cloud is shifted off its cell corner by -125 to 75 pixels in steps of 50, which
			// hides the regular grid.
			cloud.X = c * 600 + 50 * WorldRandom(5) - 125;
			cloud.Y = r * 600 + 50 * WorldRandom(5) - 125;
			cloud.PicIndex = pics.GetPicIndex("cloud" + std::to_string(1 + WorldRandom(5)));
			cloud.PicWidth = pics.GetPicWidth(cloud.PicIndex);
			cloud.PicHeight = pics.GetPicHeight(cloud.PicIndex);
		}
}

void TJarvo_CloudManage::SetSpeed(std::int32_t N)
{
	for (TCloud &cloud : Clouds)
		cloud.Speed = N - WorldRandom(N);
}

void TJarvo_CloudManage::SetupForMap(const TMap &Map)
{
	// Setup has to come first: it replaces every cloud with one of speed 0, and SetSpeed reaches
	// only the clouds that already exist.
	Setup(Map);
	SetDirection(32);
	SetSpeed(3);
}

void TJarvo_CloudManage::Draw()
{
	if (LayerMap == nullptr) return;
	const auto &cosines = CloudCosines();
	// A shift of 192 entries is three quarters of a turn, where the cosine equals the sine.
	// Direction 32 reads entries 224 and 32, both about 0.707, so the clouds drift right and down
	// alike.
	const double sine = cosines[(Direction + 192u) % 256u];
	const double cosine = cosines[Direction];
	WorldPics &pics = GetWorldPics();
	for (TCloud &cloud : Clouds) {
		// Steps are whole pixels, so at direction 32 speeds 1 and 2 both move 1 pixel per axis and
		// speed 3 moves 2.
		const auto dx = static_cast<std::int32_t>(std::nearbyint(sine * cloud.Speed));
		const auto dy = static_cast<std::int32_t>(std::nearbyint(cosine * cloud.Speed));
		cloud.X += dx;
		cloud.Y += dy;
		// A step of 0 is handled with the rightward case. A cloud past the right edge restarts one
		// picture width left of the map, so it slides in from outside.
		if (dx < 0 && cloud.X <= 0)
			cloud.X = LayerMap->Width;
		else if (dx >= 0 && cloud.X >= LayerMap->Width)
			cloud.X = -cloud.PicWidth;
		if (dy < 0 && cloud.Y <= 0)
			cloud.Y = LayerMap->Height;
		else if (dy >= 0 && cloud.Y >= LayerMap->Height)
			cloud.Y = -cloud.PicHeight;
		pics.DrawPicAdd(cloud.PicIndex, cloud.X - LayerMap->ViewLeft, cloud.Y - LayerMap->ViewTop, Level);
	}
}

} // namespace orvel
