// A digest of the values a draw reads, written in the order a ValueRecord would keep them:
// a replay keeps 16 bytes instead of the values' copy, and its test reads only the values
// as they are now. XXH3's 128 bits, so two different runs of values giving one digest is
// not a case to handle.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string_view>
#include <type_traits>

#define XXH_STATIC_LINKING_ONLY // the state's size, to keep it on the stack
#include <xxh_x86dispatch.h>
#include <xxhash.h>

namespace orvel::base {

using Digest = std::array<std::uint64_t, 2>;

class ValueDigest {
public:
	ValueDigest() { XXH3_128bits_reset(&state_); }
	ValueDigest(const ValueDigest &) = delete;
	ValueDigest &operator=(const ValueDigest &) = delete;

	// Short values are gathered here and hashed together: a call into the hash costs
	// more than hashing a few bytes. Long runs are hashed where they lie (the library
	// picks the widest vector code the processor has).
	void Add(const void *p, std::size_t n)
	{
		if (n <= pending_.size() - used_) {
			std::memcpy(pending_.data() + used_, p, n);
			used_ += n;
			return;
		}
		Flush();
		if (n < pending_.size()) {
			std::memcpy(pending_.data(), p, n);
			used_ = n;
		} else {
			XXH3_128bits_update(&state_, p, n);
		}
	}
	template <typename T> void Value(const T &v)
	{
		static_assert(std::is_trivially_copyable_v<T>);
		Add(&v, sizeof v);
	}
	// Its length first, so the runs' borders are part of the digest.
	void Text(std::string_view s)
	{
		Value(s.size());
		Add(s.data(), s.size());
	}
	Digest Result()
	{
		Flush();
		const XXH128_hash_t h = XXH3_128bits_digest(&state_);
		return { h.low64, h.high64 };
	}

private:
	void Flush()
	{
		if (used_ != 0) XXH3_128bits_update(&state_, pending_.data(), used_);
		used_ = 0;
	}

	XXH3_state_t state_;
	std::array<std::byte, 512> pending_;
	std::size_t used_ = 0;
};

} // namespace orvel::base
