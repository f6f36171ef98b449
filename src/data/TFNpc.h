// The NPC table `TFNpc` (data tables subsystem): 179-byte records of "Data\Npc.Dat"
// indexed by NPC id, and the NPC look-ups and fixed NPC lists.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "data/RecordLayout.h"
#include "data/TableFile.h"

namespace orvel {

struct rNpcRec {
	std::string Name; // 0, short string, at most 10 characters
	std::uint8_t Type = 0; // 11
	std::uint16_t Id = 0; // 12
	std::uint16_t PicWord = 0; // 14, figure / type number (an action id)
	std::uint16_t PicWord2 = 0; // 16, second picture word
	std::array<std::int32_t, 4> LookCodes {}; // 18, 22, 26, 30
	std::uint8_t Byte34 = 0; // 34, no capture / special reaction
	std::uint8_t Model = 0; // 35, body type 1..4
	std::uint8_t WeaponClass = 0; // 36
	std::uint8_t Level = 0; // 37
	std::int32_t MaxHp = 0; // 38
	std::int32_t MaxSp = 0; // 42
	std::array<std::uint16_t, 5> BaseStats {}; // 46, 48, 50, 52, 54: STR, CON, INT, WIS, AGI
	std::uint8_t Byte56 = 0; // 56, size class / raised figure
	std::uint8_t Element = 0; // 57, element / restriction byte
	std::array<std::uint16_t, 6> Skills {}; // 58..68, skill slots 1..6
	std::uint8_t Shadow = 0; // 80
	std::uint16_t ClassCode = 0; // 81
	std::array<std::uint16_t, 3> PosePics {}; // 83, 85, 87
	std::uint8_t Byte89 = 0; // 89, motion style / form
	std::uint16_t WeaponPic = 0; // 90
	std::uint8_t AttackForm = 0; // 92
	std::uint8_t Byte93 = 0; // 93, tall figure / size class
	std::uint16_t HeadPic = 0; // 94
	std::uint16_t SoundNo = 0; // 98
	std::uint16_t FixedSkill = 0; // 102
	std::uint8_t WeaponSwitch = 0; // 104
	std::uint8_t Byte105 = 0; // 105
	std::uint8_t NoFight = 0; // 106
	std::uint8_t Byte109 = 0; // 109, body / footprint size
	std::uint8_t VoiceNo = 0; // 110
	std::uint8_t LevelClass = 0; // 111
	std::uint8_t Byte112 = 0; // 112
	std::int16_t MercenaryCode = 0; // 116
	std::uint16_t PosePic1 = 0; // 118
	std::uint16_t Word120 = 0; // 120, portrait / robot key / item code
	std::uint16_t Word122 = 0; // 122, replacement / group word
	std::uint16_t BaseNpcId = 0; // 124, 0 = its own base
	std::int32_t WeaponItem = 0; // 128
	std::int32_t Dword132 = 0; // 132, drawing mode
	std::int32_t Dword136 = 0; // 136, low byte the look set
	std::uint8_t OverlayKind = 0; // 140
	std::uint16_t OverlayPic = 0; // 141
	std::uint8_t Byte144 = 0; // 144, weapon class byte
	std::uint8_t Tradeable = 0; // 149, 1 = tradeable (byte 150 stays free: also read as a 16-bit 149)
	std::string PicFile; // 151, short string, at most 20 characters

	bool operator==(const rNpcRec &) const = default;
};

namespace data {
template <> struct RecordLayout<rNpcRec> {
	static constexpr std::size_t Size = 179;
	template <class V, class R> static void Visit(V &v, R &r)
	{
		v.Str(0, 11, r.Name);
		v.U8(11, r.Type);
		v.U16(12, r.Id);
		v.U16(14, r.PicWord);
		v.U16(16, r.PicWord2);
		for (std::size_t i = 0; i < 4; ++i)
			v.I32(18 + 4 * i, r.LookCodes[i]);
		v.U8(34, r.Byte34);
		v.U8(35, r.Model);
		v.U8(36, r.WeaponClass);
		v.U8(37, r.Level);
		v.I32(38, r.MaxHp);
		v.I32(42, r.MaxSp);
		for (std::size_t i = 0; i < 5; ++i)
			v.U16(46 + 2 * i, r.BaseStats[i]);
		v.U8(56, r.Byte56);
		v.U8(57, r.Element);
		for (std::size_t i = 0; i < 6; ++i)
			v.U16(58 + 2 * i, r.Skills[i]);
		v.U8(80, r.Shadow);
		v.U16(81, r.ClassCode);
		for (std::size_t i = 0; i < 3; ++i)
			v.U16(83 + 2 * i, r.PosePics[i]);
		v.U8(89, r.Byte89);
		v.U16(90, r.WeaponPic);
		v.U8(92, r.AttackForm);
		v.U8(93, r.Byte93);
		v.U16(94, r.HeadPic);
		v.U16(98, r.SoundNo);
		v.U16(102, r.FixedSkill);
		v.U8(104, r.WeaponSwitch);
		v.U8(105, r.Byte105);
		v.U8(106, r.NoFight);
		v.U8(109, r.Byte109);
		v.U8(110, r.VoiceNo);
		v.U8(111, r.LevelClass);
		v.U8(112, r.Byte112);
		v.I16(116, r.MercenaryCode);
		v.U16(118, r.PosePic1);
		v.U16(120, r.Word120);
		v.U16(122, r.Word122);
		v.U16(124, r.BaseNpcId);
		v.I32(128, r.WeaponItem);
		v.I32(132, r.Dword132);
		v.I32(136, r.Dword136);
		v.U8(140, r.OverlayKind);
		v.U16(141, r.OverlayPic);
		v.U8(144, r.Byte144);
		v.U8(149, r.Tradeable);
		v.Str(151, 21, r.PicFile);
	}
};
} // namespace data

class TFNpc {
public:
	static constexpr data::TableFileSpec Spec { "NPC", "Data\\Npc.Dat", 179, 5000 };

	bool ReadFile();

	std::uint16_t IndexOfId(std::uint16_t id) const { return table_.Find(id); }
	std::uint16_t RecordCount() const { return table_.Count(); }
	const rNpcRec &RecordAt(int index) const { return table_.At(index); }
	// The record of an id; the blank record 0 for a missing id.
	const rNpcRec &GetNpcRecord(std::uint16_t id) const { return table_.ById(id); }

	std::string GetNpcName(std::uint16_t id) const { return GetNpcRecord(id).Name; }
	std::uint8_t GetNpcType(std::uint16_t id) const { return GetNpcRecord(id).Type; }
	std::uint8_t GetNpcModel(std::uint16_t id) const { return GetNpcRecord(id).Model; }
	std::uint8_t GetNpcByte37(std::uint16_t id) const { return GetNpcRecord(id).Level; }
	std::uint8_t GetNpcByte56(std::uint16_t id) const { return GetNpcRecord(id).Byte56; }
	std::uint8_t GetNpcByte57(std::uint16_t id) const { return GetNpcRecord(id).Element; }
	std::uint8_t GetNpcByte80(std::uint16_t id) const { return GetNpcRecord(id).Shadow; }
	std::uint8_t GetNpcByte105(std::uint16_t id) const { return GetNpcRecord(id).Byte105; }
	// Byte 109; 1 for a missing id (a fighter's body size).
	std::uint8_t GetNpcByte109(std::uint16_t id) const;
	// The low byte of dword 136, the look set.
	std::uint8_t GetNpcByte136(std::uint16_t id) const;
	std::int32_t GetNpcDword132(std::uint16_t id) const { return GetNpcRecord(id).Dword132; }
	std::int16_t GetMercenaryCode(std::uint16_t id) const { return GetNpcRecord(id).MercenaryCode; }
	// Slot 1..6 of the skill in the NPC's skill words; 0 when absent, for a missing NPC or
	// for a skill id of 10000 or less.
	std::uint8_t SkillSlotOf(std::uint16_t id, std::uint16_t skillId) const;

	bool IsNpcType2(std::uint16_t id) const { return GetNpcType(id) == 2; }
	bool IsNpcType9(std::uint16_t id) const { return GetNpcType(id) == 9; }
	bool IsNpcType11(std::uint16_t id) const { return GetNpcType(id) == 11; }
	bool IsNpcType6Or9Or10(std::uint16_t id) const;
	bool IsBattleSpecialNpc(std::uint16_t id) const { return GetNpcType(id) == 23; }
	bool IsNpcType11OrWord14In2000s(std::uint16_t id) const;
	bool IsNpcWord14In9500s(std::uint16_t id) const;
	// Byte 89 neither 0 nor 8.
	bool IsNpcByte89Active(std::uint16_t id) const;
	// Byte 149 is 1, and NPCs 20499 and 20500.
	bool IsNpcTradeable(std::uint16_t id) const;

	// The maids: the NPCs 12002, 12004, 12007, 12009, 12011, 12015, 12017, 12052 and 12028,
	// named by their records. 0 / empty for any other name or id.
	std::uint16_t MaidIdOfName(std::string_view name) const;
	std::string MaidNameOfId(std::uint16_t id) const;

	static bool IsNpcFixedListA(std::uint16_t id);
	static bool IsNpcFixedListB(std::uint16_t id);
	static bool IsNpc14272Group(std::uint16_t id) { return id == 14272 || id == 14276; }
	static bool IsNpc17252GroupA(std::uint16_t id);
	static bool IsNpc17252GroupB(std::uint16_t id);

private:
	data::FixedTable<rNpcRec> table_;
};

} // namespace orvel
