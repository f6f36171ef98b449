// The command bar layout file.
#include "data/MethodBtnFile.h"

namespace orvel {

namespace {

void PutMethodI32(std::string &Out, std::int32_t V)
{
	for (int i = 0; i < 4; ++i)
		Out.push_back(static_cast<char>((static_cast<std::uint32_t>(V) >> (8 * i)) & 0xFF));
}

std::int32_t GetMethodI32(std::string_view B, std::size_t At)
{
	std::uint32_t v = 0;
	for (std::size_t i = 0; i < 4; ++i)
		v |= static_cast<std::uint32_t>(static_cast<unsigned char>(B[At + i])) << (8 * i);
	return static_cast<std::int32_t>(v);
}

} // namespace

std::string MethodBtnFileName(std::uint32_t CharacterId) { return "user\\" + std::to_string(CharacterId) + "MethodBtn"; }

std::string EncodeMethodBtn(const MethodBtnLayout &Layout)
{
	std::string out(1, static_cast<char>(Layout.Mode));
	for (const MethodBtnPoint &p : Layout.Points) {
		PutMethodI32(out, p.X);
		PutMethodI32(out, p.Y);
	}
	out.push_back(static_cast<char>(Layout.Option));
	return out;
}

MethodBtnRead DecodeMethodBtn(std::string_view Bytes)
{
	MethodBtnRead r;
	if (Bytes.empty()) return r;
	r.HasMode = true;
	r.Mode = static_cast<std::uint8_t>(Bytes[0]);
	std::size_t at = 1;
	while (r.PointCount < MethodBtnPoints && at + 8 <= Bytes.size()) {
		r.Points[r.PointCount++] = { GetMethodI32(Bytes, at), GetMethodI32(Bytes, at + 4) };
		at += 8;
	}
	if (r.PointCount == MethodBtnPoints && at < Bytes.size()) {
		r.HasOption = true;
		r.Option = static_cast<std::uint8_t>(Bytes[at]);
	}
	return r;
}

} // namespace orvel
