// The item record `rItemRec` of the item table (data tables subsystem): 451 bytes per
// record in "Data\Item.Dat", numbers little-endian, offsets from the record's first byte.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/RecordLayout.h"

namespace orvel {

struct rItemRec {
	std::string Name; // 0, short string, at most 14 characters
	std::uint8_t Class = 0; // 15
	std::uint16_t Id = 0; // 16
	std::uint16_t PicNo = 0; // 18, picture number (vehicle light, status icon)
	std::uint16_t LookWord = 0; // 20, look number; 1000 = no show picture
	std::array<std::uint16_t, 4> BodyPic {}; // 22, 24, 26, 28: picture words of body types 1..4; 22 is the icon
	std::array<std::uint16_t, 2> EffectKind {}; // 30, 32
	std::array<std::uint8_t, 2> EffectByte {}; // 34, 35
	std::array<std::int32_t, 2> EffectValue {}; // 36, 40: stored as the value + 100
	std::uint8_t Material = 0; // 44, material kind
	std::uint8_t Grade = 0; // 45
	std::uint8_t Kind = 0; // 46
	std::uint8_t SubKind = 0; // 47
	std::array<std::array<std::int32_t, 4>, 4> LookCodes {}; // 48 + 16 (g - 1) + 4 (b - 1): group g, body type b
	std::uint8_t Lock = 0; // 112
	std::uint8_t ReqLevel = 0; // 113
	std::int32_t Price = 0; // 114 (record 0: byte 114 holds the version)
	std::int32_t SalePrice = 0; // 118
	std::uint8_t BodyReq = 0; // 122, body / gender requirement
	std::uint16_t Flags = 0; // 123
	std::uint8_t Flag128 = 0; // 128
	std::uint8_t SetNo = 0; // 129
	std::int32_t TradeLock = 0; // 130, above 0: not tradable
	std::uint16_t SkillWord = 0; // 134
	std::uint16_t MaterialWord = 0; // 136, material / compounding sort word
	std::string Description; // 146, short string, at most 254 characters
	std::array<std::uint8_t, 3> HouseSize {}; // 401, 402, 403: depth, width, height in layers
	std::uint8_t BagCellsAcross = 0; // 406 (0 counts as 1)
	std::uint8_t BagCellsDown = 0; // 407 (0 counts as 1)
	std::uint8_t LookStyle = 0; // 408
	std::uint16_t FurniturePic = 0; // 409
	std::uint16_t TurnedPic = 0; // 411
	std::uint16_t NpcWord = 0; // 413
	std::uint8_t FurnitureFlags = 0; // 415
	std::uint8_t AntiSeal = 0; // 416
	std::uint8_t CraftAnim = 0; // 417
	std::uint8_t RobotPart = 0; // 418
	std::uint8_t MakeFlags = 0; // 419
	std::uint16_t TimeLimit = 0; // 421, hours / maximum forge level of kinds 1..7
	std::uint16_t UseCount = 0; // 423
	std::uint16_t LinkedItem = 0; // 425
	std::uint16_t Word427 = 0; // 427, second picture number / durability
	std::uint16_t Word429 = 0; // 429, question-mark word
	std::uint16_t SecondIcon = 0; // 431, icon of body types 2 and 4 when not 0

	// Byte 50, inside the first look code: 8 for items usable in battle.
	std::uint8_t BattleUseKind() const
	{
		return static_cast<std::uint8_t>((static_cast<std::uint32_t>(LookCodes[0][0]) >> 16) & 0xFFu);
	}

	bool operator==(const rItemRec &) const = default;
};

namespace data {

template <> struct RecordLayout<rItemRec> {
	static constexpr std::size_t Size = 451;

	template <class V, class R> static void Visit(V &v, R &r)
	{
		v.Str(0, 15, r.Name);
		v.U8(15, r.Class);
		v.U16(16, r.Id);
		v.U16(18, r.PicNo);
		v.U16(20, r.LookWord);
		for (std::size_t b = 0; b < 4; ++b)
			v.U16(22 + 2 * b, r.BodyPic[b]);
		for (std::size_t k = 0; k < 2; ++k) {
			v.U16(30 + 2 * k, r.EffectKind[k]);
			v.U8(34 + k, r.EffectByte[k]);
			v.I32(36 + 4 * k, r.EffectValue[k]);
		}
		v.U8(44, r.Material);
		v.U8(45, r.Grade);
		v.U8(46, r.Kind);
		v.U8(47, r.SubKind);
		for (std::size_t g = 0; g < 4; ++g) {
			for (std::size_t b = 0; b < 4; ++b)
				v.I32(48 + 16 * g + 4 * b, r.LookCodes[g][b]);
		}
		v.U8(112, r.Lock);
		v.U8(113, r.ReqLevel);
		v.I32(114, r.Price);
		v.I32(118, r.SalePrice);
		v.U8(122, r.BodyReq);
		v.U16(123, r.Flags);
		v.U8(128, r.Flag128);
		v.U8(129, r.SetNo);
		v.I32(130, r.TradeLock);
		v.U16(134, r.SkillWord);
		v.U16(136, r.MaterialWord);
		v.Str(146, 255, r.Description);
		for (std::size_t i = 0; i < 3; ++i)
			v.U8(401 + i, r.HouseSize[i]);
		v.U8(406, r.BagCellsAcross);
		v.U8(407, r.BagCellsDown);
		v.U8(408, r.LookStyle);
		v.U16(409, r.FurniturePic);
		v.U16(411, r.TurnedPic);
		v.U16(413, r.NpcWord);
		v.U8(415, r.FurnitureFlags);
		v.U8(416, r.AntiSeal);
		v.U8(417, r.CraftAnim);
		v.U8(418, r.RobotPart);
		v.U8(419, r.MakeFlags);
		v.U16(421, r.TimeLimit);
		v.U16(423, r.UseCount);
		v.U16(425, r.LinkedItem);
		v.U16(427, r.Word427);
		v.U16(429, r.Word429);
		v.U16(431, r.SecondIcon);
	}
};

} // namespace data

} // namespace orvel
