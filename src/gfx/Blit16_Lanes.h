// Whole-row pixel loops of the 16-bit blit routines (internal to the blit units): 16
// pixels at a time in GCC / Clang vector types, which the compiler lowers to the
// machine's vector instructions (SSE2, NEON; on x86 an AVX2 copy of each loop is chosen
// at run time where the processor has it), and the last pixels of a row one at a time by
// the routine's per-pixel rule. The lane arithmetic is the per-pixel arithmetic on 16-bit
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

inline constexpr int kLanes = 16;
typedef std::uint16_t Lanes __attribute__((vector_size(32)));
typedef std::int16_t SignedLanes __attribute__((vector_size(32)));
typedef std::uint8_t ByteLanes __attribute__((vector_size(16)));

[[gnu::always_inline]] inline void LoadLanes(Lanes &v, const std::uint16_t *p) { std::memcpy(&v, p, sizeof v); }
[[gnu::always_inline]] inline void StoreLanes(std::uint16_t *p, const Lanes &v) { std::memcpy(p, &v, sizeof v); }
// 16 alpha bytes widened to one lane each.
[[gnu::always_inline]] inline void LoadByteLanes(Lanes &v, const std::uint8_t *p)
{
	ByteLanes b;
	std::memcpy(&b, p, sizeof b);
	v = __builtin_convertvector(b, Lanes);
}
// Every lane x; for the values kernels keep beside their loops.
inline void SplatLanes(Lanes &v, std::uint32_t x)
{
	v = Lanes {};
	for (int i = 0; i < kLanes; ++i)
		v[i] = static_cast<std::uint16_t>(x);
}
// v := min(v, max) for lane values below 32,768 (a signed compare, which every vector
// unit has).
template <std::uint16_t Max> [[gnu::always_inline]] inline void ClampLanes(Lanes &v)
{
	const Lanes over = (Lanes)((SignedLanes)v > static_cast<std::int16_t>(Max));
	v = (v & ~over) | (over & Max);
}
// out := keep's lanes where mask is set, out's own elsewhere.
[[gnu::always_inline]] inline void KeepLanes(Lanes &out, const Lanes &mask, const Lanes &keep)
{
	out = (keep & mask) | (out & ~mask);
}

// The channel fields of a layout, shifted down, and back.
template <bool Is565> struct LaneFields {
	Lanes R, G, B;
	[[gnu::always_inline]] explicit LaneFields(const Lanes &p)
	    : R(Is565 ? p >> 11 : (p >> 10) & 31) // RGB565 red is the top five bits
	    , G((p >> Rgb16<Is565>::GShift) & Rgb16<Is565>::GMax)
	    , B(p & Rgb16<Is565>::BMax)
	{
	}
};
template <bool Is565> [[gnu::always_inline]] inline void PackLanes(Lanes &out, const Lanes &r, const Lanes &g, const Lanes &b)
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

// A kernel gives Group(d, s, i), which does the 16 pixels from column i of the rows d
// and s, Pixel(s, d, i) for one pixel, and NextRow() between rows (for kernels that walk
// a map beside the source).
template <typename Kernel>
[[gnu::always_inline]] inline void KernelRowsBody(const BlitSpan &span, std::uint16_t *destBits,
    std::int64_t destStride, const std::uint16_t *srcBits, std::int64_t srcStride, const Kernel &rowKernel)
{
	Kernel kernel = rowKernel; // NextRow moves it on
	std::uint16_t *d = destBits + span.DstY * destStride + span.DstX;
	const std::uint16_t *s = srcBits + span.SrcY * srcStride + span.SrcX;
	const int w = static_cast<int>(span.W);
	for (std::int64_t row = 0; row < span.H; ++row, d += destStride, s += srcStride) {
		int i = 0;
		if (!RowsOverlap(d, s, w)) {
			for (; i + kLanes <= w; i += kLanes)
				kernel.Group(d, s, i);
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
	KernelRowsBody(span, destBits, destStride, srcBits, srcStride, kernel);
}

// Whether the AVX2 copies may be chosen; tests turn it off to run the baseline loops on
// a processor that has AVX2.
inline bool AllowAvx2 = true;

#ifdef BLIT16_LANES_AVX2
template <typename Kernel>
__attribute__((target("avx2"))) void KernelRowsAvx2(const BlitSpan &span, std::uint16_t *destBits,
    std::int64_t destStride, const std::uint16_t *srcBits, std::int64_t srcStride, const Kernel &kernel)
{
	KernelRowsBody(span, destBits, destStride, srcBits, srcStride, kernel);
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
