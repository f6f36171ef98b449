// Whole-row pixel loops of the 16-bit blit routines (internal to the blit units): 8
// pixels at a time in GCC / Clang vector types, which the compiler turns into the
// machine's vector instructions (SSE2, NEON), or 16 at a time in an AVX2 copy of each loop
// chosen at run time where an x86 processor has it; the last pixels of a row one at a
// time by the routine's per-pixel rule. The lane arithmetic is the per-pixel arithmetic on 16-bit
// lanes, so results are bit for bit the same.
//
// Vectors never pass through a function's arguments or result by value (only by
// reference), so the AVX2 copies and the baseline share helpers without ABI trouble.
#pragma once

#include <cstdint>
#include <cstring>

#include "gfx/Blit16_Clip.h"

#if defined(__x86_64__) || defined(__i386__)
#define BLIT16_LANES_AVX2 1
#endif

namespace orvel::blit16 {

// The lane types of one vector width: U pixels, S the same lanes signed, A one alpha byte
// a lane. 16 bytes (8 pixels) is what every x86-64 and ARM vector unit has; 32 bytes
// (16 pixels) is for the AVX2 copies.
template <int Bytes> struct LaneSet;
template <> struct LaneSet<16> {
	typedef std::uint16_t U __attribute__((vector_size(16)));
	typedef std::int16_t S __attribute__((vector_size(16)));
	typedef std::uint8_t A __attribute__((vector_size(8)));
};
template <> struct LaneSet<32> {
	typedef std::uint16_t U __attribute__((vector_size(32)));
	typedef std::int16_t S __attribute__((vector_size(32)));
	typedef std::uint8_t A __attribute__((vector_size(16)));
};
using BaseLanes = LaneSet<16>;
using WideLanes = LaneSet<32>;
inline constexpr int kMaxLanes = 16;

template <typename U> [[gnu::always_inline]] inline void LoadLanes(U &v, const std::uint16_t *p)
{
	std::memcpy(&v, p, sizeof v);
}
template <typename U> [[gnu::always_inline]] inline void StoreLanes(std::uint16_t *p, const U &v)
{
	std::memcpy(p, &v, sizeof v);
}
// Alpha bytes widened to one lane each.
template <typename L> [[gnu::always_inline]] inline void LoadByteLanes(typename L::U &v, const std::uint8_t *p)
{
	typename L::A b;
	std::memcpy(&b, p, sizeof b);
	v = __builtin_convertvector(b, typename L::U);
}
// A value in every lane, kept by a kernel beside its loop as plain pixels.
struct LaneValue {
	std::uint16_t Px[kMaxLanes];
	explicit LaneValue(std::uint32_t x)
	{
		for (std::uint16_t &p : Px)
			p = static_cast<std::uint16_t>(x);
	}
	template <typename U> [[gnu::always_inline]] void Get(U &v) const { std::memcpy(&v, Px, sizeof v); }
};
// v := min(v, Max) for lane values below 32,768 (a signed compare, which every vector
// unit has).
template <typename L, std::uint16_t Max> [[gnu::always_inline]] inline void ClampLanes(typename L::U &v)
{
	using U = typename L::U;
	using S = typename L::S;
	const U over = (U)((S)v > static_cast<std::int16_t>(Max));
	v = (v & ~over) | (over & Max);
}
// out := keep's lanes where mask is set, out's own elsewhere.
template <typename U> [[gnu::always_inline]] inline void KeepLanes(U &out, const U &mask, const U &keep)
{
	out = (keep & mask) | (out & ~mask);
}

// The channel fields of a layout, shifted down, and back.
template <bool Is565, typename U> struct LaneFields {
	U R, G, B;
	[[gnu::always_inline]] explicit LaneFields(const U &p)
	    : R(Is565 ? p >> 11 : (p >> 10) & 31) // RGB565 red is the top five bits
	    , G((p >> Rgb16<Is565>::GShift) & Rgb16<Is565>::GMax)
	    , B(p & Rgb16<Is565>::BMax)
	{
	}
};
template <bool Is565, typename U>
[[gnu::always_inline]] inline void PackLanes(U &out, const U &r, const U &g, const U &b)
{
	out = (r << Rgb16<Is565>::RShift) | (g << Rgb16<Is565>::GShift) | b;
}

// Whether a source row and a destination row share memory: such a row is done pixel by
// pixel in order, as a plain loop would.
inline bool RowsOverlap(const std::uint16_t *d, const std::uint16_t *s, std::int64_t w)
{
	const auto dp = reinterpret_cast<std::uintptr_t>(d), sp = reinterpret_cast<std::uintptr_t>(s);
	const auto bytes = static_cast<std::uintptr_t>(w) * 2;
	return dp < sp + bytes && sp < dp + bytes;
}

// A kernel gives Group<L>(d, s, i), which does the lanes of set L from column i of the
// rows d and s, Pixel(s, d, i) for one pixel, and NextRow() between rows (for kernels
// that walk a map beside the source).
template <typename L, typename Kernel>
[[gnu::always_inline]] inline void KernelRowsBody(const BlitSpan &span, std::uint16_t *destBits,
    std::int64_t destStride, const std::uint16_t *srcBits, std::int64_t srcStride, const Kernel &rowKernel)
{
	constexpr int lanes = sizeof(typename L::U) / 2;
	Kernel kernel = rowKernel; // NextRow moves it on
	std::uint16_t *d = destBits + span.DstY * destStride + span.DstX;
	const std::uint16_t *s = srcBits + span.SrcY * srcStride + span.SrcX;
	const int w = static_cast<int>(span.W);
	for (std::int64_t row = 0; row < span.H; ++row, d += destStride, s += srcStride) {
		int i = 0;
		if (!RowsOverlap(d, s, w)) {
			for (; i + lanes <= w; i += lanes)
				kernel.template Group<L>(d, s, i);
		}
		for (; i < w; ++i)
			d[i] = kernel.Pixel(s[i], d[i], i);
		kernel.NextRow();
	}
}

template <typename Kernel>
void KernelRowsBase(const BlitSpan &span, std::uint16_t *destBits, std::int64_t destStride,
    const std::uint16_t *srcBits, std::int64_t srcStride, const Kernel &kernel)
{
	KernelRowsBody<BaseLanes>(span, destBits, destStride, srcBits, srcStride, kernel);
}

// Whether the AVX2 copies may be chosen; tests turn it off to run the baseline loops on
// a processor that has AVX2.
inline bool AllowAvx2 = true;

#ifdef BLIT16_LANES_AVX2
template <typename Kernel>
__attribute__((target("avx2"))) void KernelRowsAvx2(const BlitSpan &span, std::uint16_t *destBits,
    std::int64_t destStride, const std::uint16_t *srcBits, std::int64_t srcStride, const Kernel &kernel)
{
	KernelRowsBody<WideLanes>(span, destBits, destStride, srcBits, srcStride, kernel);
}

inline bool CpuHasAvx2()
{
	static const bool has = __builtin_cpu_supports("avx2");
	return has;
}
#endif

// Runs a kernel over every row of a clipped span.
template <typename Kernel>
void RunKernelRows(const BlitSpan &span, std::uint16_t *destBits, std::int64_t destStride,
    const std::uint16_t *srcBits, std::int64_t srcStride, const Kernel &kernel)
{
#ifdef BLIT16_LANES_AVX2
	if (AllowAvx2 && CpuHasAvx2()) {
		KernelRowsAvx2(span, destBits, destStride, srcBits, srcStride, kernel);
		return;
	}
#endif
	KernelRowsBase(span, destBits, destStride, srcBits, srcStride, kernel);
}

} // namespace orvel::blit16
