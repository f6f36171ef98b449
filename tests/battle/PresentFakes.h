// Fakes of the battle presentation's services: a picture cache and a sound player that
// record what they are asked, a battle field with fixed answers, a fighter that keeps what
// its motion writes, and a fake clock.
#pragma once

#include <algorithm>
#include <array>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/PresentationPorts.h"
#include "platform/Clock.h"

namespace orvel::test {

// The clock is installed by the address of the member, so this object has to stay in place and
// outlive whatever reads the time during the test.
struct PresentClock {
	platform::FakeClock clock;
	explicit PresentClock(std::uint32_t start = 5000)
	    : clock(start)
	{
		platform::SetClock(&clock);
	}
	// Resets to null instead of the clock that was installed before, so with two of these nested
	// the inner one's end leaves the outer one uninstalled.
	~PresentClock() { platform::SetClock(nullptr); }
	void Advance(std::uint32_t ms) { clock.Advance(ms); }
};

// Pictures by name, each with a size and a top-left pixel; draws recorded as text lines.
class RecordingPics final : public PresentPics {
public:
	struct Pic {
		std::string name;
		Kind kind = Kind::Bitmap;
		std::int32_t w = 0, h = 0;
		std::uint16_t topLeft = 0;
		// Parts a picture that merely exists in the archive from one already loaded: Find sees
		// only entries with this set, while Load and FindLater set it and Release clears it.
		bool cached = false;
	};
	// A picture's index is its position here. Entries are appended and Release erases nothing, so
	// an index handed out stays valid.
	std::vector<Pic> archive;
	std::vector<std::string> draws;
	std::vector<std::string> loads;
	std::vector<std::uint32_t> loadKeys; // the colour key of each load

	void Add(std::string name, std::int32_t w, std::int32_t h, Kind kind = Kind::Bitmap, bool cached = false,
	    std::uint16_t topLeft = 0)
	{
		archive.push_back({ std::move(name), kind, w, h, topLeft, cached });
	}
	// Name and kind must both match, and the first match wins, so a second entry added under the
	// same name and kind is not reached while the first one qualifies. Gives -1 when nothing fits.
	std::int32_t IndexOf(std::string_view name, Kind kind, bool cachedOnly) const
	{
		for (std::size_t i = 0; i < archive.size(); ++i)
			if (archive[i].name == name && archive[i].kind == kind && (!cachedOnly || archive[i].cached))
				return static_cast<std::int32_t>(i);
		return -1;
	}
	std::int32_t Find(std::string_view name, Kind kind) override { return IndexOf(name, kind, true); }
	// A bitmap not yet cached is cached at once and read by its job: reads and takes are
	// recorded, and a name in unreadable fails its take.
	class PendingRead final : public PresentPendingPic {
	public:
		// Keeps its own copy of the name because the job can outlive the view passed to FindLater;
		// the cache is held by reference and must outlive the job.
		PendingRead(RecordingPics &pics, std::string name)
		    : pics_(pics)
		    , name_(std::move(name))
		{
		}
		void Read() override { pics_.reads.push_back(name_); }
		bool Take() override
		{
			// The take is recorded before the outcome is known, so failed takes show up too. The
			// unreadable list is consulted here, not in Read, so a name added to it after
			// FindLater still fails.
			pics_.takes.push_back(name_);
			return std::find(pics_.unreadable.begin(), pics_.unreadable.end(), name_) == pics_.unreadable.end();
		}

	private:
		RecordingPics &pics_;
		std::string name_;
	};
	std::vector<std::string> reads, takes, unreadable;
	// Has three outcomes. With one uncached bitmap in the archive, the first call returns 0 with a
	// job in pending; a second call returns 0 with pending empty, since the entry is now cached;
	// an unknown name returns -1 with pending empty. The key is ignored, and nothing is added to
	// loads or loadKeys.
	std::int32_t FindLater(std::string_view name, std::uint32_t, std::unique_ptr<PresentPendingPic> &pending) override
	{
		// Clears a job left from an earlier call, so the two returns without a read can't hand
		// back a stale one.
		pending.reset();
		if (const std::int32_t cached = IndexOf(name, Kind::Bitmap, true); cached >= 0) return cached;
		const std::int32_t i = IndexOf(name, Kind::Bitmap, false);
		if (i < 0) return -1;
		archive[static_cast<std::size_t>(i)].cached = true;
		pending = std::make_unique<PendingRead>(*this, std::string(name));
		return i;
	}
	std::int32_t Load(std::string_view name, Kind kind, std::uint32_t key) override
	{
		// Recorded before the lookup, so a load that finds nothing is listed as well, and loads
		// and loadKeys keep matching positions.
		loads.emplace_back(name);
		loadKeys.push_back(key);
		const std::int32_t i = IndexOf(name, kind, false);
		if (i >= 0) archive[static_cast<std::size_t>(i)].cached = true;
		return i;
	}
	// An index of -1 becomes a huge unsigned value, so at() throws instead of touching another
	// entry; the size, pixel and draw calls rely on the same check.
	void Release(std::int32_t index, Kind) override { archive.at(static_cast<std::size_t>(index)).cached = false; }
	std::int32_t Width(std::int32_t index, Kind) override { return archive.at(static_cast<std::size_t>(index)).w; }
	std::int32_t Height(std::int32_t index, Kind) override { return archive.at(static_cast<std::size_t>(index)).h; }
	std::uint16_t TopLeftPixel(std::int32_t index) override
	{
		return archive.at(static_cast<std::size_t>(index)).topLeft;
	}
	// Builds lines such as "keyed S900101 12,34", with extra appended as given. Tests cut the line
	// at its second space to get "keyed S900101", so how and the name should hold no spaces.
	void Record(const char *how, std::int32_t index, std::int32_t x, std::int32_t y, std::string extra = {})
	{
		draws.push_back(std::string(how) + " " + archive.at(static_cast<std::size_t>(index)).name + " "
		    + std::to_string(x) + "," + std::to_string(y) + extra);
	}
	void DrawKeyed(std::int32_t index, std::int32_t x, std::int32_t y) override { Record("keyed", index, x, y); }
	void DrawJpeg(std::int32_t index, std::int32_t x, std::int32_t y, std::uint32_t key) override
	{
		// A zero key leaves the suffix out, so the line then reads like a plain draw.
		Record("jpeg", index, x, y, key != 0 ? " key " + std::to_string(key) : std::string());
	}
	void DrawAdditiveScaled(std::int32_t index, std::int32_t x, std::int32_t y, const TRect &, std::uint16_t percent,
	    std::uint8_t level) override
	{
		// The source rectangle is not recorded; at 50 percent and level 8 the line ends in " 50%
		// level 8".
		Record("add", index, x, y, " " + std::to_string(percent) + "% level " + std::to_string(level));
	}
	void DrawKeyedScaled(
	    std::int32_t index, std::int32_t x, std::int32_t y, const TRect &, std::uint16_t percent) override
	{
		Record("keyed", index, x, y, " " + std::to_string(percent) + "%");
	}
	void DrawJpegScaled(
	    std::int32_t index, std::int32_t x, std::int32_t y, const TRect &, std::uint16_t percent) override
	{
		Record("jpeg", index, x, y, " " + std::to_string(percent) + "%");
	}
	void DrawTga(std::int32_t index, std::int32_t x, std::int32_t y, const TRect &) override
	{
		Record("tga", index, x, y);
	}
};

class RecordingSounds final : public PresentSounds {
public:
	bool ready = true;
	std::vector<std::string> played, music;
	bool Ready() const override { return ready; }
	void PlaySoundEffect(std::string_view name) override { played.emplace_back(name); }
	void PlayMusic(std::string_view name) override { music.emplace_back(name); }
};

// Left open to derivation so that a test can replace single answers, as one does with DrawChip to
// paint through a real picture cache.
class FakeField : public PresentField {
public:
	bool exists = true;
	MotionPoint scroll, offset;
	bool layerFlag = false, edgeFlag = false, skyFlag = false, follows = false, bigEffect = false;
	std::string music = "BGM0100.mp3";
	std::int32_t chip = -1;
	std::vector<std::string> chips;
	std::map<int, MotionPoint> fighters;
	std::int32_t playerMap = 100, battleMap = 40000;
	std::uint8_t battleState = 1;
	bool goalDisplay = true;
	std::vector<std::string> win, lose;
	int goalBuilds = 0;

	bool Exists() const override { return exists; }
	MotionPoint Scroll() const override { return scroll; }
	MotionPoint DrawOffset() const override { return offset; }
	bool LayerFlag() const override { return layerFlag; }
	bool EdgeFlag() const override { return edgeFlag; }
	bool SkyMapFlag() const override { return skyFlag; }
	std::string MusicName() const override { return music; }
	bool CameraFollows(int) const override { return follows; }
	void SetBigEffect(bool on) override { bigEffect = on; }
	std::int32_t GridChip() const override { return chip; }
	void DrawChip(std::int32_t c, std::int32_t x, std::int32_t y) override
	{
		// Only the position is kept, not which chip; a negative chip, the default of GridChip,
		// records nothing.
		if (c >= 0) chips.push_back(std::to_string(x) + "," + std::to_string(y));
	}
	void ScrollStep() override { }
	// Both points receive the same stored position. For a slot not in the map it returns false and
	// leaves the outputs untouched.
	bool FighterPos(int slot, MotionPoint &ground, MotionPoint &final, std::uint8_t &kind) const override
	{
		auto it = fighters.find(slot);
		if (it == fighters.end()) return false;
		ground = final = it->second;
		kind = 1;
		return true;
	}
	std::int32_t PlayerMap() const override { return playerMap; }
	std::uint8_t PlayerBattleState() const override { return battleState; }
	std::int32_t BattleMap() const override { return battleMap; }
	// Only counts the call; the win and lose texts stay as the test set them.
	void BuildGoalTexts() override { ++goalBuilds; }
	bool GoalDisplay() const override { return goalDisplay; }
	const std::vector<std::string> &WinTexts() const override { return win; }
	const std::vector<std::string> &LoseTexts() const override { return lose; }
	std::uint8_t CloseUpLayout() const override { return closeUpLayout; }
	std::int32_t CloseUpBackdrop(std::uint8_t side, bool featured) const override
	{
		// Side 2 uses the second pair and any other side the first: side 2 featured gives 2 + 1 =
		// 3, side 1 not featured gives 0.
		return backdrops[(side == 2 ? 2 : 0) + (featured ? 1 : 0)];
	}
	bool IsFeaturedFighter(int slot) const override { return slot == featured; }
	bool CloseUpFighterAt(int slot, CloseUpFighter &out) const override
	{
		auto it = closeUps.find(slot);
		if (it == closeUps.end()) return false;
		out = it->second;
		return true;
	}

	std::uint8_t closeUpLayout = 0;
	std::array<std::int32_t, 4> backdrops { -1, -1, -1, -1 };
	int featured = 0;
	std::map<int, CloseUpFighter> closeUps;
};

class FakeFighter final : public PresentFighter {
public:
	std::int32_t x = 0, y = 0, lift = 0;
	bool inAir = false, acceptsJump = true;
	// Facing starts apart from baseFacing, so a motion that writes the base facing is visible as a
	// change.
	std::uint8_t baseFacing = 2, facing = 10, action = 0;
	double animSpeed = 0;
	int arrivals = 0;
	void SetDrawnPos(std::int32_t nx, std::int32_t ny) override
	{
		x = nx;
		y = ny;
	}
	std::uint8_t BaseFacing() const override { return baseFacing; }
	void SetFacing(std::uint8_t f) override { facing = f; }
	std::uint8_t Facing() const override { return facing; }
	void SetAction(std::uint8_t a) override { action = a; }
	std::uint8_t Action() const override { return action; }
	void SetAnimSpeed(double s) override { animSpeed = s; }
	void SetLift(std::int32_t h, bool air) override
	{
		lift = h;
		inAir = air;
	}
	bool AcceptsJumpPose() const override { return acceptsJump; }
	void Arrived() override { ++arrivals; }
};

// Installs the fakes as the presentation's services for a test's lifetime.
struct PresentScope {
	RecordingPics pics;
	RecordingSounds sounds;
	FakeField field;
	// Delayed work is only queued here with its delay; it runs when a test calls it, whatever the
	// clock says.
	std::vector<std::pair<std::uint32_t, std::function<void()>>> timers;
	PresentScope()
	{
		PresentServices &s = Presentation();
		s.pics = &pics;
		s.sounds = &sounds;
		s.field = &field;
		// Captures this, and the pointers above aim at members, so the scope must not be copied or
		// moved while installed.
		s.after = [this](std::uint32_t ms, std::function<void()> work) { timers.emplace_back(ms, std::move(work)); };
	}
	// Runs before the members are destroyed, so no service is left pointing at a dead fake. It
	// clears the whole record, including hooks a test set itself.
	~PresentScope() { Presentation() = {}; }
};

} // namespace orvel::test
