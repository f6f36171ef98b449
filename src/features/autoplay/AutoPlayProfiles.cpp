// The auto-play profile files' encoders and decoders.
#include "features/autoplay/AutoPlayProfiles.h"

#include <array>
#include <optional>
#include <vector>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"

namespace orvel {

namespace {

// The 27 numbers of a plus record after its option mask, in file order.
constexpr std::size_t kPlusNumbers = 27;

// Flattens a plus record into the file's order: 2 default skills, seven groups of three and 4
// single values make 27. ProfileSetPlusNumber reverses this by position, so a change of order or
// count must be made in both and in kPlusNumbers; the array index is not checked here.
std::array<std::int32_t, kPlusNumbers> ProfilePlusNumbers(const AutoPlayPlusSet &p)
{
	std::array<std::int32_t, kPlusNumbers> n {};
	std::size_t i = 0;
	const auto put = [&](auto v) { n[i++] = static_cast<std::int32_t>(v); };
	for (std::size_t k = 0; k < 2; ++k)
		put(p.DefaultSkill[k]);
	for (std::size_t k = 0; k < 3; ++k)
		put(p.ProcSetSkill[k]);
	for (std::size_t k = 0; k < 3; ++k)
		put(p.ProcSetKind[k]);
	for (std::size_t k = 0; k < 3; ++k)
		put(p.ProcSetRole[k]);
	for (std::size_t k = 0; k < 3; ++k)
		put(p.Threshold[k]);
	for (std::size_t k = 0; k < 3; ++k)
		put(p.HealKind[k]);
	for (std::size_t k = 0; k < 3; ++k)
		put(p.HealMethod[k]);
	for (std::size_t k = 0; k < 3; ++k)
		put(p.HealRole[k]);
	put(p.CompareMode);
	put(p.CompareValue);
	put(p.EmFaintMethod);
	put(p.EmFaintRole);
	return n;
}

// A byte field takes 0..255 only; false for a value above (or below) that.
bool ProfileByte(std::uint8_t &field, std::int32_t v)
{
	if (v < 0 || v > 255) return false;
	field = static_cast<std::uint8_t>(v);
	return true;
}

// Number i (file order) into the record; false when a byte field's value does not fit.
bool ProfileSetPlusNumber(AutoPlayPlusSet &p, std::size_t i, std::int32_t v)
{
	// Unsigned fields take the same 32 bits that the encoder cast to signed, so large ids survive
	// the round trip.
	const auto u = static_cast<std::uint32_t>(v);
	// Each limit is the end of one group and the subtraction its start: i = 12 falls below 14 and
	// sets Threshold[12 - 11], the second threshold.
	if (i < 2) return p.DefaultSkill[i] = u, true;
	if (i < 5) return p.ProcSetSkill[i - 2] = u, true;
	if (i < 8) return ProfileByte(p.ProcSetKind[i - 5], v);
	if (i < 11) return ProfileByte(p.ProcSetRole[i - 8], v);
	if (i < 14) return p.Threshold[i - 11] = v, true;
	if (i < 17) return ProfileByte(p.HealKind[i - 14], v);
	if (i < 20) return p.HealMethod[i - 17] = u, true;
	if (i < 23) return p.HealRole[i - 20] = u, true;
	if (i == 23) return ProfileByte(p.CompareMode, v);
	if (i == 24) return p.CompareValue = v, true;
	if (i == 25) return p.EmFaintMethod = u, true;
	// Reached for i = 26; the caller's loop keeps i below kPlusNumbers.
	return ProfileByte(p.EmFaintRole, v);
}

// Builds the options file entry by entry: a plain length byte, then the content with each byte
// XORed with the key. A 16-bit value therefore takes 3 bytes, a 32-bit value 5 and a bool 2.
class ProfileEntryWriter {
public:
	void U16(std::uint16_t v) { Entry(base::ByteWriter().U16(v).Take()); }
	void I32(std::int32_t v) { Entry(base::ByteWriter().I32(v).Take()); }
	void Bool(bool v) { Entry(std::string(1, v ? '\1' : '\0')); }
	std::string Take() { return std::move(out_); }

private:
	void Entry(std::string content)
	{
		// The length has a single byte, so an entry can hold at most 255; the ones written here
		// hold 1, 2 or 4.
		out_.push_back(static_cast<char>(content.size()));
		for (const char c : content)
			out_.push_back(static_cast<char>(static_cast<std::uint8_t>(c) ^ OptionsProfileKey));
	}
	std::string out_;
};

// The file cut into its entries, each uncombined; stops at an entry that runs past the end.
struct ProfileEntries {
	std::vector<std::string> Entries;
	bool CutShort = false;
};

ProfileEntries ProfileSplit(std::string_view bytes)
{
	ProfileEntries result;
	std::size_t pos = 0;
	while (pos < bytes.size()) {
		const std::size_t length = static_cast<std::uint8_t>(bytes[pos]);
		// An entry of length n at pos needs n + 1 bytes from there. Length 0 also counts as a cut,
		// as the writer never produces an empty entry. Whole entries found before the cut are
		// still returned.
		if (length == 0 || pos + 1 + length > bytes.size()) {
			result.CutShort = true;
			break;
		}
		std::string entry(bytes.substr(pos + 1, length));
		// XOR with the same key undoes the writer's step; the length byte was never combined.
		for (char &c : entry)
			c = static_cast<char>(static_cast<std::uint8_t>(c) ^ OptionsProfileKey);
		result.Entries.push_back(std::move(entry));
		pos += 1 + length;
	}
	return result;
}

// Hands out the split entries in order, checking each one's size against the expected type. It
// keeps only a reference, so the entry list must outlive the reader.
class ProfileEntryReader {
public:
	explicit ProfileEntryReader(const std::vector<std::string> &entries)
	    : entries_(entries)
	{
	}

	bool AtEnd() const { return next_ >= entries_.size(); }
	std::optional<std::uint16_t> U16() { return Read<std::uint16_t>(2); }
	std::optional<std::int32_t> I32() { return Read<std::int32_t>(4); }
	std::optional<bool> Bool()
	{
		const auto v = Read<std::uint8_t>(1);
		if (!v) return std::nullopt;
		return *v != 0;
	}

private:
	template <class T> std::optional<T> Read(std::size_t size)
	{
		// A missing entry or a wrong size gives no value and leaves the position unchanged, so
		// values cannot slide into neighbouring fields.
		if (AtEnd() || entries_[next_].size() != size) return std::nullopt;
		base::ByteReader r(entries_[next_++]);
		if constexpr (sizeof(T) == 1)
			return static_cast<T>(r.ReadU8());
		else if constexpr (sizeof(T) == 2)
			return static_cast<T>(r.ReadU16());
		else
			return static_cast<T>(r.ReadI32());
	}
	const std::vector<std::string> &entries_;
	std::size_t next_ = 0;
};

bool ProfileReadPlus(ProfileEntryReader &r, AutoPlayPlusSet &p)
{
	const auto mask = r.U16();
	if (!mask) return false;
	for (std::size_t k = 1; k <= 6; ++k)
		p.Options[k] = (*mask >> (k - 1)) & 1;
	for (std::size_t i = 0; i < kPlusNumbers; ++i) {
		const auto v = r.I32();
		if (!v || !ProfileSetPlusNumber(p, i, *v)) return false;
	}
	return true;
}

// Writes one fixed-size record: 4 + 7 + 4 + 6 + 3 + 3 bytes, three recovery rows of 13 and 2 mode
// bytes, which makes BattleProfileRecordSize, 68. ProfileReadSet must follow the same order and
// widths.
void ProfileWriteSet(base::ByteWriter &w, const AutoPlaySet &s)
{
	w.U32(s.OwnerId);
	for (std::size_t i = 1; i <= 7; ++i)
		w.U8(s.Options[i]);
	w.U16(s.AttackSkill[1]).U16(s.AttackSkill[2]);
	for (std::size_t i = 1; i <= 3; ++i)
		w.U16(s.ActionSkill[i]);
	for (std::size_t i = 0; i < 3; ++i)
		w.U8(s.ActionRole[i]);
	for (std::size_t i = 0; i < 3; ++i)
		w.U8(s.ActionKind[i]);
	for (std::size_t r = 0; r < 3; ++r)
		w.I32(s.Threshold[r]).U8(s.RecoverKind[r]).U32(s.RecoverId[r]).U32(s.RecoverRole[r]);
	w.U8(s.TargetMode).U8(s.MoveMode);
}

// Does not test for the end of the data; DecodeBattleProfile makes sure that a whole record
// remains before calling it.
AutoPlaySet ProfileReadSet(base::ByteReader &r)
{
	AutoPlaySet s;
	s.OwnerId = r.ReadU32();
	for (std::size_t i = 1; i <= 7; ++i)
		s.Options[i] = r.ReadU8();
	s.AttackSkill[1] = r.ReadU16();
	s.AttackSkill[2] = r.ReadU16();
	for (std::size_t i = 1; i <= 3; ++i)
		s.ActionSkill[i] = r.ReadU16();
	for (std::size_t i = 0; i < 3; ++i)
		s.ActionRole[i] = r.ReadU8();
	for (std::size_t i = 0; i < 3; ++i)
		s.ActionKind[i] = r.ReadU8();
	for (std::size_t i = 0; i < 3; ++i) {
		s.Threshold[i] = r.ReadI32();
		s.RecoverKind[i] = r.ReadU8();
		s.RecoverId[i] = r.ReadU32();
		s.RecoverRole[i] = r.ReadU32();
	}
	s.TargetMode = r.ReadU8();
	s.MoveMode = r.ReadU8();
	return s;
}

} // namespace

std::string ProfileNumber(std::uint32_t characterId)
{
	// XOR with a fixed mask is one-to-one, so two ids never share a file name. The mask's top bit
	// is clear, so an id with its top bit set gives a negative number and a minus sign in the
	// name.
	return std::to_string(static_cast<std::int32_t>(characterId ^ ProfileNumberMask));
}

std::string OptionsProfileName(std::uint32_t characterId) { return "User\\sd" + ProfileNumber(characterId) + ".asd"; }
std::string BattleProfileName(std::uint32_t characterId) { return "User\\adv" + ProfileNumber(characterId) + ".asd"; }

// Writes 75 entries, 364 bytes in all: four 16-bit, seventy 32-bit and one bool. Entries carry no
// names, so their order is the format and DecodeOptionsProfile has to read them in the same
// sequence.
std::string EncodeOptionsProfile(const OptionsProfile &profile)
{
	ProfileEntryWriter w;
	w.U16(OptionsProfileVersion);
	std::uint16_t mask = 0;
	for (std::size_t i = 1; i <= 11; ++i)
		if (profile.Checks[i]) mask |= static_cast<std::uint16_t>(1u << (i - 1));
	w.U16(mask);
	for (std::size_t i = 1; i <= 7; ++i)
		w.I32(profile.Values[i]);
	w.I32(profile.SlotRange[1]);
	w.I32(profile.SlotRange[2]);
	for (std::size_t i = 1; i <= 5; ++i)
		w.I32(profile.DiscardIds[i]);
	for (std::size_t k = 1; k <= 2; ++k) {
		const AutoPlayPlusSet &plus = profile.Plus[k];
		std::uint16_t plusMask = 0;
		for (std::size_t o = 1; o <= 6; ++o)
			if (plus.Options[o] != 0) plusMask |= static_cast<std::uint16_t>(1u << (o - 1));
		w.U16(plusMask);
		for (const std::int32_t n : ProfilePlusNumbers(plus))
			w.I32(n);
	}
	// The experience ids and logout mode must stay last, because the decoder accepts a file that
	// ends before them.
	w.I32(profile.ExpIds[1]);
	w.I32(profile.ExpIds[2]);
	// Only zero or non-zero is kept, so any non-zero mode reads back as 1.
	w.Bool(profile.LogoutMode != 0);
	return w.Take();
}

OptionsProfileResult DecodeOptionsProfile(std::string_view bytes, OptionsProfile &out)
{
	// A cut does not fail at once: the whole entries are decoded first, and CutShort is consulted
	// from the experience ids on.
	const ProfileEntries split = ProfileSplit(bytes);
	ProfileEntryReader r(split.Entries);
	OptionsProfileResult result;
	const auto broken = [&result] {
		result.Status = ProfileRead::Broken;
		return result;
	};
	const auto version = r.U16();
	if (!version) return broken();
	result.Version = *version;
	// Another version returns before anything is stored, so Out is untouched and the caller can
	// report the number found.
	if (*version != OptionsProfileVersion) {
		result.Status = ProfileRead::VersionMismatch;
		return result;
	}
	const auto mask = r.U16();
	if (!mask) return broken();
	for (std::size_t i = 1; i <= 11; ++i)
		out.Checks[i] = (*mask >> (i - 1)) & 1;
	// Overwrites the field only when a value was read; at a failure the field keeps what the
	// caller had in it.
	const auto readInto = [&r](std::int32_t &field) {
		const auto v = r.I32();
		if (v) field = *v;
		return v.has_value();
	};
	for (std::size_t i = 1; i <= 7; ++i)
		if (!readInto(out.Values[i])) return broken();
	for (std::size_t i = 1; i <= 2; ++i)
		if (!readInto(out.SlotRange[i])) return broken();
	for (std::size_t i = 1; i <= 5; ++i)
		if (!readInto(out.DiscardIds[i])) return broken();
	for (std::size_t k = 1; k <= 2; ++k)
		if (!ProfileReadPlus(r, out.Plus[k])) return broken();
	// Older files end before the experience items or the logout mode.
	for (std::size_t i = 1; i <= 2; ++i) {
		// A cut inside these entries is a half-written file, not an older one.
		if (r.AtEnd()) return split.CutShort ? broken() : result;
		if (!readInto(out.ExpIds[i])) return broken();
	}
	// Without this entry LogoutMode keeps the value Out came with, 1 in a fresh OptionsProfile.
	if (r.AtEnd()) return split.CutShort ? broken() : result;
	const auto logout = r.Bool();
	if (!logout) return broken();
	out.LogoutMode = *logout ? 1 : 0;
	// Every field is filled by now, but a cut entry after the logout mode still marks the file as
	// Broken.
	return split.CutShort ? broken() : result;
}

// Plain bytes without lengths or key: the version and 11 records of 68 give 2 + 748 = 750 bytes.
std::string EncodeBattleProfile(const std::array<AutoPlaySet, BattleProfileRecords> &records)
{
	base::ByteWriter w;
	w.U16(BattleProfileVersion);
	for (const AutoPlaySet &s : records)
		ProfileWriteSet(w, s);
	return w.Take();
}

BattleProfileResult DecodeBattleProfile(std::string_view bytes, std::array<AutoPlaySet, BattleProfileRecords> &out)
{
	BattleProfileResult result;
	base::ByteReader r(bytes);
	result.Version = r.ReadU16();
	// Fails when the data is too short to hold the two version bytes.
	if (!r.ok()) {
		result.Status = ProfileRead::Broken;
		return result;
	}
	if (result.Version != BattleProfileVersion) {
		result.Status = ProfileRead::VersionMismatch;
		return result;
	}
	for (AutoPlaySet &s : out) {
		// Checked before each record so that none is half read. For 200 bytes, 198 follow the
		// version: two records use 136, the remaining 62 are too few, and the result is Broken
		// with RecordsRead 2. Records not reached keep the caller's contents.
		if (r.Remaining() < BattleProfileRecordSize) {
			result.Status = ProfileRead::Broken;
			return result;
		}
		s = ProfileReadSet(r);
		++result.RecordsRead;
	}
	return result;
}

} // namespace orvel
