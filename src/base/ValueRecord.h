// A record of the values a draw reads, written once and then compared with the values as
// they come, so a replay can tell whether the draw would read the same again.
#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <span>
#include <string_view>
#include <type_traits>
#include <vector>

namespace orvel::base {

// A run of an object's bytes a record leaves out, by its place in the object.
struct ByteGap {
	std::size_t at, size;
	bool operator<(const ByteGap &o) const { return at < o.at; }
};

// The runs the named members of object take, in their order in it.
template <typename T, typename... Fields>
std::array<ByteGap, sizeof...(Fields)> GapsOfFields(const T &object, const Fields &...fields)
{
	const auto *base = reinterpret_cast<const std::byte *>(&object);
	std::array<ByteGap, sizeof...(Fields)> gaps { ByteGap {
	    static_cast<std::size_t>(reinterpret_cast<const std::byte *>(&fields) - base), sizeof fields }... };
	std::sort(gaps.begin(), gaps.end());
	return gaps;
}

class ValueRecord {
public:
	// Writes the values into out (emptied first).
	explicit ValueRecord(std::vector<std::byte> &out)
	    : out_(&out)
	{
		out.clear();
	}
	// Compares the values with kept.
	explicit ValueRecord(const std::vector<std::byte> &kept)
	    : kept_(&kept)
	{
	}
	void Add(const void *p, std::size_t n)
	{
		if (refused_) return;
		if (out_ != nullptr) {
			const auto *bytes = static_cast<const std::byte *>(p);
			if (n != 0) out_->insert(out_->end(), bytes, bytes + n);
			return;
		}
		if (!same_) return;
		if (n > kept_->size() - at_ || (n != 0 && std::memcmp(kept_->data() + at_, p, n) != 0)) {
			same_ = false;
			return;
		}
		at_ += n;
	}
	// The size bytes at object but the gaps (sorted, inside them).
	void AddBytesBut(const void *object, std::size_t size, std::span<const ByteGap> gaps)
	{
		const auto *bytes = static_cast<const std::byte *>(object);
		std::size_t at = 0;
		for (const ByteGap &gap : gaps) {
			Add(bytes + at, gap.at - at);
			at = gap.at + gap.size;
		}
		Add(bytes + at, size - at);
	}
	template <typename T> void Value(const T &v)
	{
		static_assert(std::is_trivially_copyable_v<T>);
		Add(&v, sizeof v);
	}
	void Text(std::string_view s)
	{
		Value(s.size());
		Add(s.data(), s.size());
	}
	// The draw reads something that cannot be named now: it runs.
	void Refuse() { refused_ = true; }
	// Writing, or equal so far.
	bool Going() const { return !refused_ && (out_ != nullptr || same_); }
	bool Same() const { return !refused_ && same_ && kept_ != nullptr && at_ == kept_->size(); }
	bool Refused() const { return refused_; }

private:
	std::vector<std::byte> *out_ = nullptr;
	const std::vector<std::byte> *kept_ = nullptr;
	std::size_t at_ = 0;
	bool same_ = true;
	bool refused_ = false;
};

} // namespace orvel::base
