// Test helpers of the character scene: a scene host that records every drawing call as
// a short line ("local", "other 3", "ground 2", "text 200 Tester"...), and a test base
// with the local player, the manager and a small map installed.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ActorsTestKit.h"
#include "actors/SceneHost.h"
#include "support/NeutralSceneHost.h"
#include "world/Kestu_Map.h"

namespace orvel::test {

// Answers come from the public fields a test sets beforehand; drawings go into one vector in the
// order they happen, so a test compares the whole sequence. Nothing here empties that vector, so a
// test that draws twice calls `calls.clear()` in between.
class RecordingSceneHost : public orvel::test::NeutralSceneHost {
public:
	TMap *Map() override { return map; }
	bool SceneBlocked() const override { return blocked; }
	// Type 10 keeps an NPC out of the depth-sorted list. While `flatNpc` is still 0, an NPC of id
	// 0 also answers 10.
	std::uint8_t NpcType(std::uint32_t id) const override { return id == flatNpc ? 10 : 0; }
	bool IsRobotOrFlying(const THuman &c) const override { return c.RobotForm != 0; }
	bool CastleWar() const override { return war; }
	SceneCamp CampAt(std::int32_t slot) const override
	{
		// `find` keeps the lookup const and adds no slot; an absent slot answers a default
		// `SceneCamp`.
		const auto it = camps.find(slot);
		return it != camps.end() ? it->second : SceneCamp {};
	}
	SceneGroundItem GroundItemAt(std::int32_t slot) const override
	{
		const auto it = items.find(slot);
		return it != items.end() ? it->second : SceneGroundItem {};
	}
	// Replaces what `out` held. The map iterates by key, so camps come in ascending slot order
	// whatever order the test added them; slot 300 is listed, 301 is not, though `CampAt` still
	// answers for it.
	void CampsPresent(std::vector<SceneCampSlot> &out) const override
	{
		out.clear();
		for (const auto &[slot, camp] : camps)
			if (slot >= 1 && slot <= 300 && camp.Exists) out.push_back({ slot, camp });
	}
	void GroundItemsPresent(std::vector<SceneGroundItemSlot> &out) const override
	{
		out.clear();
		for (const auto &[slot, item] : items)
			if (slot >= 1 && slot <= 255 && item.Exists) out.push_back({ slot, item });
	}

	void DrawGroundObject(std::int32_t slot) override { Note("ground " + std::to_string(slot)); }
	void DrawLocalPlayer(TPlayer &) override { Note("local"); }
	// Labelled by `MapObjectCode`, not by `Id`: a player with id 11 and code 1501 gives "other
	// 1501".
	void DrawOtherPlayer(TPlayers &p) override { Note("other " + std::to_string(p.MapObjectCode)); }
	void DrawPartner(TFollowNpc &p) override { Note("partner " + std::to_string(p.Id)); }
	void StepNpc(TMapNpc &n) override { Note("npc " + std::to_string(n.Id)); }
	void DrawCamp(std::int32_t slot) override { Note("camp " + std::to_string(slot)); }
	void PaintGroundItem(std::int32_t slot) override { Note("item " + std::to_string(slot)); }
	void ManagerPasses() override { Note("managers"); }
	void SceneStep(std::string_view name) override
	{
		// Off by default, so expected sequences hold drawings only; when on, step names are
		// interleaved with them in call order.
		if (steps) Note(std::string(name));
	}
	std::int32_t PicIndex(std::string_view name) override
	{
		const auto it = pictures.find(std::string(name));
		return it != pictures.end() ? it->second : -1;
	}
	void DrawPicRect(std::int32_t pic, std::int32_t x, std::int32_t y, const TRect &r) override
	{
		Note("pic " + std::to_string(pic) + " " + std::to_string(x) + "," + std::to_string(y) + " "
		    + std::to_string(r.Left) + "," + std::to_string(r.Top) + "," + std::to_string(r.Right) + ","
		    + std::to_string(r.Bottom));
	}
	// Keeps only the picture and the right edge: picture 9 with a right edge of 800 gives "add 9
	// 800". A changed position or byte argument would not show in a test.
	void DrawPicRectAdd(std::int32_t pic, std::int32_t, std::int32_t, std::uint8_t, const TRect &r) override
	{
		Note("add " + std::to_string(pic) + " " + std::to_string(r.Right));
	}
	void DrawPicRectAlpha(std::int32_t pic, std::int32_t x, std::int32_t y, std::uint8_t alpha, const TRect &r) override
	{
		Note("alpha " + std::to_string(pic) + " " + std::to_string(x) + "," + std::to_string(y) + " "
		    + std::to_string(alpha) + " " + std::to_string(r.Right));
	}
	void DrawTextBox(std::int32_t x, std::int32_t y, std::uint8_t, TColor colour, std::string_view text) override
	{
		// The text is recorded twice: here with place and colour, and in `calls` for its order
		// among the drawings. `DrawTextLine` fills the same vector, so its size counts boxes and
		// lines together.
		texts.push_back({ x, y, colour, std::string(text) });
		Note("text " + std::string(text));
	}
	void DrawTextLine(std::int32_t x, std::int32_t y, TColor colour, std::string_view text) override
	{
		texts.push_back({ x, y, colour, std::string(text) });
		Note("line " + std::string(text));
	}
	// The set holds the numbers switched off, so an empty set means everything is shown.
	bool HumInfo(int n) const override { return !humInfoOff.contains(n); }
	std::uint8_t PlayerInfoMode() const override { return playerMode; }
	std::uint8_t PartnerInfoMode() const override { return partnerMode; }
	bool ShowServerTags() const override { return tags; }
	std::uint8_t PvpInfoMode() const override { return pvpMode; }
	std::string ServerName(std::uint16_t n) const override { return n == 7 ? "Harbor" : "Server"; }
	std::int32_t FrameWidth(const THuman &) const override { return frameWidth; }
	NpcLabelFrame NpcFrame(const THuman &) const override { return npcFrame; }
	// The disguise's frame by motion: the standing one, and the one of motions above 15.
	NpcLabelFrame DisguiseFrame(const THuman &, std::uint8_t motion) const override
	{
		return motion > 15 ? movedFrame : npcFrame;
	}
	SceneCity *City() override { return city; }
	bool IsCastleDefenceNpc(std::uint32_t id) const override { return id == defenceNpc; }
	std::string DefenderGuildName(int n) const override
	{
		// `n` counts from 1, so 1 reads `defenders[0]`. The range test comes first because 0 would
		// turn into a huge index after the cast.
		return n >= 1 && n <= static_cast<int>(defenders.size()) ? defenders[static_cast<std::size_t>(n - 1)] : "";
	}

	// Public so that fake cities and houses can write into the same list, which puts their
	// drawings in order with the host's.
	void Note(std::string line) { calls.push_back(std::move(line)); }

	struct Text {
		std::int32_t X, Y;
		TColor Colour;
		std::string Value;
	};
	// Borrowed: the fixture owns the map and must set this again whenever it builds a new one.
	TMap *map = nullptr;
	SceneCity *city = nullptr;
	bool blocked = false, war = false, steps = false, tags = false;
	std::uint32_t flatNpc = 0;
	std::uint32_t defenceNpc = 0;
	std::vector<std::string> defenders; // the defending guilds, first, second ...
	std::uint8_t playerMode = 1, partnerMode = 1;
	std::int32_t frameWidth = 1;
	NpcLabelFrame npcFrame;
	NpcLabelFrame movedFrame;
	std::map<std::int32_t, SceneCamp> camps;
	std::map<std::int32_t, SceneGroundItem> items;
	std::map<std::string, std::int32_t> pictures;
	std::uint8_t pvpMode = 0;
	std::set<int> humInfoOff;
	std::vector<std::string> calls;
	std::vector<Text> texts;
};

class SkyWorld : public RecordingWorld {
public:
	bool IsSkyMap(bool, bool) const override { return sky; }
	bool sky = false;
};

// `host` and `sky` are members, so a test that calls `TearDown` and `SetUp` again gets a new map
// but keeps the camps, items and recorded calls it set earlier.
class SceneTest : public ActorsTest {
protected:
	void SetUp() override
	{
		ActorsTest::SetUp();
		map = std::make_unique<TMap>("", nullptr, nullptr);
		host.map = map.get();
		SetSceneHost(&host);
		SetActorWorld(&sky);
		// Messages in the tests address the local player by this id: 5001 is 0x1389, sent low byte
		// first as 89 13 00 00.
		Player->Id = 5001;
		Player->MapNo = 10001;
		Player->Name = "Tester";
		// With 0 the scene pass draws no characters, only things such as ground objects.
		manage->ShowCharacters = 1;
	}
	void TearDown() override
	{
		// The host is a member of this fixture, so the installed pointer has to go before the
		// fixture is destroyed. This also removes a host that a derived fixture installed instead.
		SetSceneHost(nullptr);
		ActorsTest::TearDown();
	}
	TPlayers &AddPlayer(std::int32_t slot, std::uint32_t id, std::int32_t screenY)
	{
		TPlayers &p = Players.Make(slot);
		p.Id = id;
		p.ScreenY = screenY;
		// The count is the highest slot in use, not the number of players: adding only slot 3
		// makes it 3. `max` keeps a lower slot added later from shrinking it.
		manage->PlayerCount = std::max(manage->PlayerCount, slot);
		return p;
	}
	TMapNpc &AddNpc(std::int32_t slot, std::uint32_t id, std::int32_t screenY)
	{
		TMapNpc &n = MapNpc.Make(slot);
		n.Id = id;
		n.ScreenY = screenY;
		MapNpc.Count = std::max(MapNpc.Count, slot);
		return n;
	}
	void AddGroundObject(std::int32_t slot, std::uint8_t layer, std::int16_t y)
	{
		// Slots count from 1, so slot 2 is `GroundObjs[1]`; slot 0 wraps to a huge index and `at`
		// throws.
		TGroundObj &obj = map->GroundObjs.at(static_cast<std::size_t>(slot - 1));
		obj.Layer = layer;
		// A map coordinate, unlike the screen rows of the other helpers: with a view top of 100
		// and a depth of 5, 150 sorts at 150 - 100 + 5 = 55.
		obj.Y = y;
		map->GroundObjCount = std::max(map->GroundObjCount, slot);
	}

	std::unique_ptr<TMap> map;
	RecordingSceneHost host;
	SkyWorld sky;
};

} // namespace orvel::test
