// Record layouts of the game data tables (data tables subsystem): each record type
// describes its fields once, as offsets in the stored record, in a RecordLayout<Rec>
// specialisation. The same description decodes records for the readers and encodes
// them for the fixture and sample writers, so the two cannot drift apart.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "base/ByteReader.h"
#include "base/ByteWriter.h"

namespace orvel::data {

// Specialised per record type: `Size` (bytes in the file) and
// `template <class V, class R> static void Visit(V &v, R &rec)`, which calls
// v.U8 / I8 / U16 / I16 / U32 / I32 / F32 / F64 (offset, field) and
// v.Str (offset, width, field) for a short string held in a fixed field of width bytes.
template <class Rec> struct RecordLayout;

// Decodes fields from one stored record. The loader hands it exactly Size bytes.
class FieldReader {
public:
	explicit FieldReader(std::span<const std::uint8_t> record)
	    : reader_(record)
	{
	}

	void U8(std::size_t offset, std::uint8_t &v)
	{
		At(offset);
		v = reader_.ReadU8();
	}
	void I8(std::size_t offset, std::int8_t &v)
	{
		At(offset);
		v = reader_.ReadI8();
	}
	void U16(std::size_t offset, std::uint16_t &v)
	{
		At(offset);
		v = reader_.ReadU16();
	}
	void I16(std::size_t offset, std::int16_t &v)
	{
		At(offset);
		v = reader_.ReadI16();
	}
	void U32(std::size_t offset, std::uint32_t &v)
	{
		At(offset);
		v = reader_.ReadU32();
	}
	void I32(std::size_t offset, std::int32_t &v)
	{
		At(offset);
		v = reader_.ReadI32();
	}
	void F32(std::size_t offset, float &v)
	{
		At(offset);
		v = reader_.ReadF32();
	}
	void F64(std::size_t offset, double &v)
	{
		At(offset);
		v = reader_.ReadF64();
	}
	// The length byte is cut to the field, so a bad length never reaches the next field.
	void Str(std::size_t offset, std::size_t width, std::string &v)
	{
		At(offset);
		v = reader_.ReadFixedShortString(width);
	}

	bool ok() const { return reader_.ok(); }

private:
	void At(std::size_t offset) { reader_.Seek(offset); }

	base::ByteReader reader_;
};

// Encodes fields into one zero-filled record of a given size.
class FieldWriter {
public:
	explicit FieldWriter(std::size_t size)
	    : bytes_(size, '\0')
	{
	}

	void U8(std::size_t offset, std::uint8_t v) { Put(offset, base::ByteWriter().U8(v)); }
	void I8(std::size_t offset, std::int8_t v) { Put(offset, base::ByteWriter().I8(v)); }
	void U16(std::size_t offset, std::uint16_t v) { Put(offset, base::ByteWriter().U16(v)); }
	void I16(std::size_t offset, std::int16_t v) { Put(offset, base::ByteWriter().I16(v)); }
	void U32(std::size_t offset, std::uint32_t v) { Put(offset, base::ByteWriter().U32(v)); }
	void I32(std::size_t offset, std::int32_t v) { Put(offset, base::ByteWriter().I32(v)); }
	void F32(std::size_t offset, float v) { Put(offset, base::ByteWriter().F32(v)); }
	void F64(std::size_t offset, double v) { Put(offset, base::ByteWriter().F64(v)); }
	void Str(std::size_t offset, std::size_t width, const std::string &v)
	{
		Put(offset, base::ByteWriter().FixedShortString(v, width));
	}

	std::string Take() { return std::move(bytes_); }

private:
	void Put(std::size_t offset, const base::ByteWriter &w)
	{
		const std::string &b = w.Data();
		if (offset <= bytes_.size() && b.size() <= bytes_.size() - offset)
			std::copy(b.begin(), b.end(), bytes_.begin() + static_cast<std::ptrdiff_t>(offset));
	}

	std::string bytes_;
};

template <class Rec> Rec DecodeRecord(std::span<const std::uint8_t> bytes)
{
	Rec rec {};
	FieldReader reader(bytes);
	RecordLayout<Rec>::Visit(reader, rec);
	return rec;
}

template <class Rec> std::string EncodeRecord(const Rec &rec)
{
	FieldWriter writer(RecordLayout<Rec>::Size);
	RecordLayout<Rec>::Visit(writer, rec);
	return writer.Take();
}

// A whole table file: the header record, then the data records in order.
template <class Rec> std::string EncodeTableFile(const Rec &header, std::span<const Rec> records)
{
	std::string out = EncodeRecord(header);
	out.reserve(RecordLayout<Rec>::Size * (records.size() + 1));
	for (const Rec &rec : records)
		out += EncodeRecord(rec);
	return out;
}

} // namespace orvel::data
