// The scene table `TFSceneData` (data tables subsystem): 131-byte records of
// "Data\Scene.Dat" indexed by map number. Loading also registers the instance groups and
// appends the 150 place records of maps 63251..63400.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/RecordLayout.h"
#include "data/TableFile.h"

namespace orvel {

class SceneLoadHooks;

struct rSceneRec {
	std::uint16_t Id = 0; // 0, map number
	std::string Name; // 2, short string, at most 20 characters
	std::uint8_t Class = 0; // 23
	std::uint8_t Kind = 0; // 25
	std::uint8_t Rules = 0; // 33, rule bits
	std::uint8_t Effect = 0; // 35, scene effect code
	std::string Music; // 36, short string, at most 20 characters
	std::uint16_t TitlePic1 = 0; // 57, also the title number
	std::uint16_t TitlePic2 = 0; // 59
	std::uint8_t InstanceBase = 0; // 61
	std::uint8_t InstanceSecond = 0; // 62
	std::array<std::uint16_t, 3> BackPics {}; // 82, 84, 86
	std::array<std::uint16_t, 2> LayerY {}; // 88, 90
	std::uint8_t MaxPlayers = 0; // 96
	std::uint8_t HourlyReset = 0; // 98
	std::uint16_t MarkPlusOne = 0; // 101, mark number + 1, 0 none
	std::uint16_t LevelLimit = 0; // 103
	std::uint16_t TimeLimit = 0; // 105, minutes

	bool operator==(const rSceneRec &) const = default;
};

namespace data {
template <> struct RecordLayout<rSceneRec> {
	static constexpr std::size_t Size = 131;
	template <class V, class R> static void Visit(V &v, R &r)
	{
		v.U16(0, r.Id);
		v.Str(2, 21, r.Name);
		v.U8(23, r.Class);
		v.U8(25, r.Kind);
		v.U8(33, r.Rules);
		v.U8(35, r.Effect);
		v.Str(36, 21, r.Music);
		v.U16(57, r.TitlePic1);
		v.U16(59, r.TitlePic2);
		v.U8(61, r.InstanceBase);
		v.U8(62, r.InstanceSecond);
		for (std::size_t i = 0; i < 3; ++i)
			v.U16(82 + 2 * i, r.BackPics[i]);
		for (std::size_t i = 0; i < 2; ++i)
			v.U16(88 + 2 * i, r.LayerY[i]);
		v.U8(96, r.MaxPlayers);
		v.U8(98, r.HourlyReset);
		v.U16(101, r.MarkPlusOne);
		v.U16(103, r.LevelLimit);
		v.U16(105, r.TimeLimit);
	}
};
} // namespace data

class TFSceneData {
public:
	// At most 3,751 records in all; the file's share leaves room for the place records.
	static constexpr int TotalCapacity = 3751;
	static constexpr std::uint16_t FirstPlaceMap = 63251;
	static constexpr int PlaceRecords = 150;
	static constexpr std::uint16_t PlaceSourceMap = 11197;
	static constexpr data::TableFileSpec Spec { "Scene", "Data\\Scene.Dat", 131, TotalCapacity - PlaceRecords };

	// Reads the table, calling `hooks` (may be null) for the instance groups and places.
	bool ReadFile(SceneLoadHooks *hooks = nullptr);
	bool Unscramble(SceneLoadHooks *hooks = nullptr) { return ReadFile(hooks); }

	std::uint16_t IndexOfId(std::uint16_t mapNo) const { return table_.Find(mapNo); }
	std::uint16_t RecordCount() const { return table_.Count(); }
	const rSceneRec &RecordAt(int index) const { return table_.At(index); }
	const rSceneRec &GetSceneRecord(std::uint16_t mapNo) const { return table_.ById(mapNo); }
	std::uint8_t GetSceneClass(std::uint16_t mapNo) const { return GetSceneRecord(mapNo).Class; }
	std::uint8_t GetSceneFlags(std::uint16_t mapNo) const { return GetSceneRecord(mapNo).Rules; }

private:
	data::FixedTable<rSceneRec> table_;
};

} // namespace orvel
