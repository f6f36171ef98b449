// Record layouts of the game data tables (data tables subsystem): each record type
// describes its fields once, as offsets in the stored record, in a RecordLayout<Rec>
// specialisation. The same description decodes records for the readers and encodes
// them for the fixture and sample writers, so the two cannot drift apart.
#pragma once

#include <algorithm>
#include <bit>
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

// Decodes fields from one stored record. The loader hands it exactly Size bytes; a field
// past the end (never in a checked layout) reads 0 and marks the reader failed.
class FieldReader {
public:
	explicit FieldReader(std::span<const std::uint8_t> record)
	    : record_(record)
	{
	}

	void U8(std::size_t offset, std::uint8_t &v) { v = Has(offset, 1) ? record_[offset] : 0; }
	void I8(std::size_t offset, std::int8_t &v)
	{
		std::uint8_t u = 0;
		U8(offset, u);
		v = static_cast<std::int8_t>(u);
	}
	void U16(std::size_t offset, std::uint16_t &v) { v = Has(offset, 2) ? base::LoadU16(record_.data() + offset) : 0; }
	void I16(std::size_t offset, std::int16_t &v)
	{
		std::uint16_t u = 0;
		U16(offset, u);
		v = static_cast<std::int16_t>(u);
	}
	void U32(std::size_t offset, std::uint32_t &v) { v = Has(offset, 4) ? base::LoadU32(record_.data() + offset) : 0; }
	void I32(std::size_t offset, std::int32_t &v)
	{
		std::uint32_t u = 0;
		U32(offset, u);
		v = static_cast<std::int32_t>(u);
	}
	void F32(std::size_t offset, float &v)
	{
		std::uint32_t u = 0;
		U32(offset, u);
		v = std::bit_cast<float>(u);
	}
	void F64(std::size_t offset, double &v)
	{
		std::uint32_t lo = 0, hi = 0;
		U32(offset, lo);
		U32(offset + 4, hi);
		v = std::bit_cast<double>(static_cast<std::uint64_t>(lo) | (static_cast<std::uint64_t>(hi) << 32));
	}
	// The length byte is cut to the field, so a bad length never reaches the next field.
	void Str(std::size_t offset, std::size_t width, std::string &v)
	{
		base::ByteReader reader(record_);
		reader.Seek(offset);
		v = reader.ReadFixedShortString(width);
		ok_ = ok_ && reader.ok();
	}

	bool ok() const { return ok_; }

private:
	bool Has(std::size_t offset, std::size_t n)
	{
		bool has = offset <= record_.size() && n <= record_.size() - offset;
		ok_ = ok_ && has;
		return has;
	}

	std::span<const std::uint8_t> record_;
	bool ok_ = true;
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
