// Cut-scene files: the reader of the four sections and the lump hit test.
#include "features/events/Yorva_CgEveStruct.h"

#include <cstdint>
#include <string_view>

namespace orvel {

namespace {

// The list has 11 slots and slot 0 stays unused, so 10 is the last index that may be written.
constexpr std::size_t kEveListBound = 10;

// The id is not read here: lumps get it from ReadEveRecords, and the head object's word is dropped
// by its section. The length is a byte and may exceed the list; a length of 12 stores ten entries,
// then fails with Err2 at 11.
bool ReadCgVender(RecordStream &stream, TCGVender &vender, EveReadState &state)
{
	stream.ReadName(vender.Name);
	stream.Read(vender.X);
	stream.Read(vender.Y);
	stream.Read(vender.EveCount);
	for (std::size_t i = 1; i <= vender.EveCount; ++i) {
		state.Err2 = static_cast<int>(i);
		if (i > kEveListBound) return false;
		stream.Read(vender.Eves[i]);
	}
	return true;
}

struct CgSectionStep {
	int Kind;
	std::string_view Step;
};
// File order; the interaction section reports a step text of its own.
constexpr std::array<CgSectionStep, 4> kCgSections { {
    { 1, "Read Lump." },
    { 4, "Read HeadContain." },
    { 2, "Read Eve." },
    { 3, "Read Itr." },
} };

} // namespace

std::uint16_t TCGScene::LumpAt(std::int32_t x, std::int32_t y) const
{
	int looked = 0;
	// Empty slots do not count toward LumpCount, so gaps in the ids do not end the search early.
	// Where lumps overlap, the lowest id wins.
	for (std::uint16_t id = 1; id <= Lumps.Highest() && looked < LumpCount; ++id) {
		const TLump *lump = Lumps.At(id);
		if (lump == nullptr) continue;
		++looked;
		// The corners come from the scene file: widened so a corner near the top of the
		// range cannot overflow.
		const std::int64_t right = std::int64_t { lump->X2 } + 20, bottom = std::int64_t { lump->Y2 } + 20;
		// Both edges are outside: with X 100 and X2 140 the right edge is 160, so 101 to 159 hit.
		if (lump->X < x && x < right && lump->Y < y && y < bottom) return id;
	}
	return 0;
}

bool ReadCgSection(RecordStream &stream, int kind, TCGScene &scene, const EveReadReport &report)
{
	// Fresh for each section, so the numbers in a message never come from an earlier one. The
	// record readers replace Step as they go deeper.
	EveReadState state;
	bool ok = true;
	switch (kind) {
	case 1:
		state.Step = "Read Lump.";
		ok = ReadEveRecords(stream, scene.LumpCount, scene.Lumps.Highest(), state, [&](std::uint16_t id) {
			TLump &lump = scene.Lumps.Make(id);
			lump.Id = id;
			if (!ReadCgVender(stream, lump, state)) return false;
			stream.Read(lump.X2);
			stream.Read(lump.Y2);
			return true;
		});
		break;
	case 2:
		state.Step = "Read Eve.";
		ok = ReadEveRecords(stream, scene.EveCount, scene.Eves.Highest(), state, [&](std::uint16_t id) {
			TEveData &eve = scene.Eves.Make(id);
			eve.Id = id;
			return ReadEveRecord(stream, eve, "Eve", state);
		});
		break;
	case 3:
		state.Step = "Read Interact.";
		ok = ReadEveRecords(stream, scene.Interacts.Count, scene.Interacts.Items.Highest(), state, [&](std::uint16_t id) {
			TInteract &itr = scene.Interacts.Items.Make(id);
			itr.Id = id;
			return ReadInteractRecord(stream, itr, state);
		});
		break;
	case 4: {
		state.Step = "Read HeadContain.";
		std::uint16_t ignored = 0;
		// Read only to move the stream on to the name that follows.
		stream.Read(ignored);
		ok = ReadCgVender(stream, scene.HeadContain, state);
		break;
	}
	default:
		return true;
	}
	if (!ok && report) report(SectionFailureText(state));
	return ok;
}

// Sections have no stored length, so after a failure the start of the next one is unknown and
// reading stops. Objects read so far stay in the scene, so a caller must discard it on false. A
// failed section gives three messages: its own, then the two here.
bool ReadCgFile(RecordStream &stream, TCGScene &scene, const EveReadReport &report)
{
	const auto say = [&](const std::string &text) {
		if (report) report(text);
	};
	std::string step = "Read SceneHead.";
	stream.ReadRaw(scene.Head.data(), scene.Head.size());
	std::uint8_t unused = 0;
	stream.Read(unused);
	stream.Read(scene.Version);
	// Checked before any section, since the layout below is that of this one version.
	if (scene.Version != kCgFileVersion) {
		say("Opened CG ver:" + std::to_string(scene.Version) + "Editor CG ver:" + std::to_string(kCgFileVersion) + "NotMatch");
		say(ClosingFailureText(step));
		return false;
	}
	for (const CgSectionStep &section : kCgSections) {
		step = std::string(section.Step);
		if (!ReadCgSection(stream, section.Kind, scene, report)) {
			say("Fail!! When " + step);
			say(ClosingFailureText(step));
			return false;
		}
	}
	return true;
}

bool ReadCgFile(std::span<const std::uint8_t> bytes, TCGScene &scene, const EveReadReport &report)
{
	RecordStream stream(bytes);
	return ReadCgFile(stream, scene, report);
}

} // namespace orvel
