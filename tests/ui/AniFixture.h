// Writers of cursor test files: ".cur" images (32-bit with alpha, or 1-bit with a mask)
// and RIFF "ACON" animated cursors built from them, with optional rate and sequence lists.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/ByteWriter.h"

namespace orvel::uitest {

// A cursor file of one 32-bit image; pixels top row first as 0xAARRGGBB.
inline std::string CurFile32(int w, int h, int hotX, int hotY, const std::vector<std::uint32_t> &argb)
{
	base::ByteWriter dib;
	dib.U32(40).I32(w).I32(h * 2).U16(1).U16(32).U32(0).U32(0).U32(0).U32(0).U32(0).U32(0);
	for (int y = h - 1; y >= 0; --y)
		for (int x = 0; x < w; ++x)
			dib.U32(argb[std::size_t(y) * w + x]);
	dib.Zeros(std::size_t((w + 31) / 32) * 4 * h); // an all-clear mask
	const std::string image = dib.Take();
	base::ByteWriter file;
	file.U16(0).U16(2).U16(1);
	file.U8(static_cast<std::uint8_t>(w)).U8(static_cast<std::uint8_t>(h)).U8(0).U8(0);
	file.U16(static_cast<std::uint16_t>(hotX)).U16(static_cast<std::uint16_t>(hotY));
	file.U32(static_cast<std::uint32_t>(image.size())).U32(22).Bytes(image);
	return file.Take();
}

// A cursor file of one 1-bit image: colour bits (1 white) and mask bits (1 see-through),
// both given as one row of characters per pixel row ('1' set).
inline std::string CurFile1(int w, int h, const std::vector<std::string> &colour, const std::vector<std::string> &mask)
{
	const std::size_t stride = std::size_t((w + 31) / 32) * 4;
	auto rows = [&](const std::vector<std::string> &bits) {
		std::string out;
		for (int y = h - 1; y >= 0; --y) {
			std::string row(stride, '\0');
			for (int x = 0; x < w; ++x)
				if (bits[std::size_t(y)][std::size_t(x)] == '1')
					row[std::size_t(x / 8)] |= static_cast<char>(0x80 >> (x % 8));
			out += row;
		}
		return out;
	};
	base::ByteWriter dib;
	dib.U32(40).I32(w).I32(h * 2).U16(1).U16(1).U32(0).U32(0).U32(0).U32(0).U32(2).U32(0);
	dib.U32(0x000000).U32(0xFFFFFF).Bytes(rows(colour)).Bytes(rows(mask));
	const std::string image = dib.Take();
	base::ByteWriter file;
	file.U16(0).U16(1).U16(1).U8(static_cast<std::uint8_t>(w)).U8(static_cast<std::uint8_t>(h)).U8(2).U8(0);
	file.U16(1).U16(1).U32(static_cast<std::uint32_t>(image.size())).U32(22).Bytes(image);
	return file.Take();
}

struct AniSpec {
	std::vector<std::string> frames; // cursor files
	std::vector<std::uint32_t> rates; // per step, in 1/60 s; none: the header rate
	std::vector<std::uint32_t> sequence;
	std::uint32_t steps = 0; // 0: one per frame
	std::uint32_t dispRate = 6;
	std::uint32_t flags = 1; // icon frames; 2 adds the sequence
};

inline void AniChunk(base::ByteWriter &out, const char *id, const std::string &data)
{
	out.Bytes(std::string_view(id, 4)).U32(static_cast<std::uint32_t>(data.size())).Bytes(data);
	if (data.size() % 2 != 0) out.U8(0);
}

inline std::string AniFile(const AniSpec &spec)
{
	base::ByteWriter body;
	body.Bytes("ACON");
	base::ByteWriter header;
	const auto frames = static_cast<std::uint32_t>(spec.frames.size());
	header.U32(36).U32(frames).U32(spec.steps != 0 ? spec.steps : frames).U32(0).U32(0).U32(0).U32(0);
	header.U32(spec.dispRate).U32(spec.flags);
	AniChunk(body, "anih", header.Take());
	if (!spec.rates.empty()) {
		base::ByteWriter r;
		for (std::uint32_t v : spec.rates)
			r.U32(v);
		AniChunk(body, "rate", r.Take());
	}
	if (!spec.sequence.empty()) {
		base::ByteWriter s;
		for (std::uint32_t v : spec.sequence)
			s.U32(v);
		AniChunk(body, "seq ", s.Take());
	}
	base::ByteWriter list;
	list.Bytes("fram");
	for (const std::string &f : spec.frames)
		AniChunk(list, "icon", f);
	AniChunk(body, "LIST", list.Take());
	const std::string data = body.Take();
	base::ByteWriter file;
	file.Bytes("RIFF").U32(static_cast<std::uint32_t>(data.size())).Bytes(data);
	return file.Take();
}

} // namespace orvel::uitest
