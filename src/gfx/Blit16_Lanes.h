// Whole-row pixel loops of the 16-bit blit routines (internal to the blit units): 8
// pixels at a time in GCC / Clang vector types, which the compiler turns into the
// machine's vector instructions (SSE2, NEON), or 16 or 32 at a time in an AVX2 or AVX-512
// copy of each loop chosen at run time where an x86 processor has it. A row at least one
// group wide ends in one more group that overlaps the one before it: it is computed from
// the untouched destination before the row is drawn and stored last, so no pixel is
// blended twice. A row of 17 to 63 pixels (but 32) ends in a masked AVX-512 group instead
// where the machine has it; other rows narrower than a group go one pixel at a time by the
// routine's per-pixel rule. The lane arithmetic is the per-pixel arithmetic on 16-bit
// lanes (or an exactly equivalent form), so results are bit for bit the same.
//
// Vectors never pass through a function's arguments or result by value (only by
// reference), so the AVX2 and AVX-512 copies and the baseline share helpers without ABI
// trouble.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <type_traits>

#include "gfx/Blit16_Clip.h"

#if defined(__x86_64__) || defined(__i386__)
#define BLIT16_LANES_AVX2 1
// Declares the AVX2 and AVX-512 builtins the wide copies of the loops use, whatever the
// build's -m options.
#include <immintrin.h>
#endif

namespace orvel::blit16 {

// The lane types of one vector width: U pixels, S the same lanes signed, A one alpha byte
// a lane. 16 bytes (8 pixels) is what every x86-64 and ARM vector unit has; 32 bytes
// (16 pixels) is for the AVX2 copies, 64 (32 pixels) for the AVX-512 ones.
template <int Bytes> struct LaneSet;
template <> struct LaneSet<16> {
	static constexpr bool Masked = false;
	typedef std::uint16_t U __attribute__((vector_size(16)));
	typedef std::int16_t S __attribute__((vector_size(16)));
	typedef std::uint8_t A __attribute__((vector_size(8)));
};
template <> struct LaneSet<32> {
	static constexpr bool Masked = false;
	typedef std::uint16_t U __attribute__((vector_size(32)));
	typedef std::int16_t S __attribute__((vector_size(32)));
	typedef std::uint8_t A __attribute__((vector_size(16)));
};
template <> struct LaneSet<64> {
	static constexpr bool Masked = false;
	typedef std::uint16_t U __attribute__((vector_size(64)));
	typedef std::int16_t S __attribute__((vector_size(64)));
	typedef std::uint8_t A __attribute__((vector_size(32)));
};
using BaseLanes = LaneSet<16>;
using WideLanes = LaneSet<32>;
using WidestLanes = LaneSet<64>;
// One AVX-512 group over the last 1 to 31 pixels of a row (17 to 63 pixels): loads and the
// store touch only the row's own lanes, so nothing past the row is read or written.
struct MaskedWidestLanes : LaneSet<64> {
	static constexpr bool Masked = true;
};
// The lanes of the row a masked group covers, one bit each, set by the row loop.
inline thread_local std::uint32_t MaskedRowLanes = 0;
inline constexpr int kMaxLanes = 32;

template <typename U> [[gnu::always_inline]] inline void LoadLanes(U &v, const std::uint16_t *p)
{
	std::memcpy(&v, p, sizeof v);
}
template <typename U> [[gnu::always_inline]] inline void StoreLanes(std::uint16_t *p, const U &v)
{
	std::memcpy(p, &v, sizeof v);
}
// Alpha bytes widened to one lane each.
template <typename L> [[gnu::always_inline]] inline void LoadByteLanes(typename L::U &v, const std::uint8_t *p);
// The pixels of one group of lane set L from p; the kernels load through this.
template <typename L> [[gnu::always_inline]] inline void LoadGroup(typename L::U &v, const std::uint16_t *p);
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
// The machine's own forms of two lane operations, where it has them. Only GCC takes an
// AVX2 builtin in a helper that is inlined into AVX2 code; other compilers get the
// plain forms.
#if defined(BLIT16_LANES_AVX2) && defined(__GNUC__) && !defined(__clang__)
#define BLIT16_LANES_BUILTINS 1
#endif
#if defined(BLIT16_LANES_BUILTINS) && defined(__SSE2__)
typedef short MachineHalves16 __attribute__((vector_size(16)));
#endif
#ifdef BLIT16_LANES_BUILTINS
typedef char MachineBytes16 __attribute__((vector_size(16)));
typedef char MachineBytes32 __attribute__((vector_size(32)));
typedef short MachineHalves32 __attribute__((vector_size(32)));
typedef short MachineHalves64 __attribute__((vector_size(64)));
inline constexpr unsigned kAllLanes = ~0u;
#endif

// The builtins' 256- and 512-bit results only ever land in AVX2 or AVX-512 code (these helpers are always
// inlined), so the ABI note about them does not apply.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpsabi"
// out := keep's lanes where x equals key, out's own elsewhere. AVX-512 chooses by the
// compare's bit mask, without making it a vector first.
template <typename U> [[gnu::always_inline]] inline void KeepWhereEqual(U &out, const U &x, const U &key, const U &keep)
{
#ifdef BLIT16_LANES_BUILTINS
	if constexpr (sizeof(U) == 64) {
		const auto equal = __builtin_ia32_pcmpeqw512_mask((MachineHalves64)x, (MachineHalves64)key, kAllLanes);
		out = (U)__builtin_ia32_blendmw_512_mask((MachineHalves64)out, (MachineHalves64)keep, equal);
		return;
	}
#endif
	const U mask = (U)(x == key);
#ifdef BLIT16_LANES_BUILTINS
	if constexpr (sizeof(U) == 32) {
		out = (U)__builtin_ia32_pblendvb256((MachineBytes32)out, (MachineBytes32)keep, (MachineBytes32)mask);
		return;
	}
#endif
	out = (keep & mask) | (out & ~mask);
}
// v := the high half of v x m, unsigned (or, Signed, both signed): floor(v x m / 65,536).
template <bool Signed = false, typename U> [[gnu::always_inline]] inline void MulHiLanes(U &v, const U &m)
{
#ifdef BLIT16_LANES_BUILTINS
	if constexpr (sizeof(U) == 64) {
		const auto a = (MachineHalves64)v, b = (MachineHalves64)m;
		v = Signed ? (U)__builtin_ia32_pmulhw512_mask(a, b, a, kAllLanes)
		           : (U)__builtin_ia32_pmulhuw512_mask(a, b, a, kAllLanes);
		return;
	}
	if constexpr (sizeof(U) == 32) {
		const auto a = (MachineHalves32)v, b = (MachineHalves32)m;
		v = Signed ? (U)__builtin_ia32_pmulhw256(a, b) : (U)__builtin_ia32_pmulhuw256(a, b);
		return;
	}
#endif
#if defined(BLIT16_LANES_BUILTINS) && defined(__SSE2__)
	if constexpr (sizeof(U) == 16) {
		const auto a = (MachineHalves16)v, b = (MachineHalves16)m;
		v = Signed ? (U)__builtin_ia32_pmulhw128(a, b) : (U)__builtin_ia32_pmulhuw128(a, b);
		return;
	}
#endif
	typedef std::conditional_t<Signed, std::int16_t, std::uint16_t> Lane;
	typedef Lane L __attribute__((vector_size(sizeof(U))));
	typedef std::conditional_t<Signed, std::int32_t, std::uint32_t> WideLane;
	typedef WideLane Wide __attribute__((vector_size(sizeof(U) * 2)));
	v = (U)__builtin_convertvector(
	    (__builtin_convertvector((L)v, Wide) * __builtin_convertvector((L)m, Wide)) >> 16, L);
}
// v := min(v, Max) for lane values below 32,768 (a signed compare, which every vector
// unit has).
template <typename L, std::uint16_t Max> [[gnu::always_inline]] inline void ClampLanes(typename L::U &v)
{
	using U = typename L::U;
	using S = typename L::S;
#ifdef BLIT16_LANES_BUILTINS
	const U max = U {} + Max;
	if constexpr (sizeof(U) == 64) {
		v = (U)__builtin_ia32_pminuw512_mask((MachineHalves64)v, (MachineHalves64)max, (MachineHalves64)v, kAllLanes);
		return;
	}
	if constexpr (sizeof(U) == 32) {
		v = (U)__builtin_ia32_pminuw256((MachineHalves32)v, (MachineHalves32)max);
		return;
	}
#if defined(__SSE2__)
	if constexpr (sizeof(U) == 16) {
		v = (U)__builtin_ia32_pminsw128((MachineHalves16)v, (MachineHalves16)max);
		return;
	}
#endif
#endif
	const U over = (U)((S)v > static_cast<std::int16_t>(Max));
	v = (v & ~over) | (over & Max);
}
// Lanes outside the row read as 0 and the memory behind them is never touched.
#ifdef BLIT16_LANES_BUILTINS
typedef char MachineBytes64 __attribute__((vector_size(64)));
#endif
template <typename L> [[gnu::always_inline]] inline void LoadGroup(typename L::U &v, const std::uint16_t *p)
{
#ifdef BLIT16_LANES_BUILTINS
	if constexpr (L::Masked) {
		v = (typename L::U)__builtin_ia32_loaddquhi512_mask(
		    reinterpret_cast<const short *>(p), MachineHalves64 {}, MaskedRowLanes);
	} else
#endif
	{
		static_assert(!L::Masked, "masked groups need the machine's masked loads");
		LoadLanes(v, p);
	}
}
template <typename L> [[gnu::always_inline]] inline void StoreGroup(std::uint16_t *p, const typename L::U &v)
{
#ifdef BLIT16_LANES_BUILTINS
	if constexpr (L::Masked) {
		__builtin_ia32_storedquhi512_mask(reinterpret_cast<short *>(p), (MachineHalves64)v, MaskedRowLanes);
	} else
#endif
		StoreLanes(p, v);
}
template <typename L> [[gnu::always_inline]] inline void LoadByteLanes(typename L::U &v, const std::uint8_t *p)
{
	typename L::A b;
#ifdef BLIT16_LANES_BUILTINS
	if constexpr (L::Masked) {
		const auto all = __builtin_ia32_loaddquqi512_mask(
		    reinterpret_cast<const char *>(p), MachineBytes64 {}, static_cast<unsigned long long>(MaskedRowLanes));
		std::memcpy(&b, &all, sizeof b);
	} else
#endif
		std::memcpy(&b, p, sizeof b);
#ifdef BLIT16_LANES_BUILTINS
	if constexpr (sizeof(b) == 32) {
		v = (typename L::U)__builtin_ia32_pmovzxbw512_mask((MachineBytes32)b, MachineHalves64 {}, kAllLanes);
		return;
	}
	if constexpr (sizeof(b) == 16) {
		v = (typename L::U)__builtin_ia32_pmovzxbw256((MachineBytes16)b);
		return;
	}
#endif
	v = __builtin_convertvector(b, typename L::U);
}
#pragma GCC diagnostic pop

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

// The blend of every lane by one alpha A (0..256), the rule of blit16::BlendChannel.
// Per channel the rule is d + T with T = floor(((s - d) x A + 64 x (A mod 4)) / 256), and
// U = floor((s - d + 64) x A / 256), which unsigned lanes give as one high-half product, is
// T + floor(A / 4). Each d + T lies inside its field, so the whole pixel is d plus every
// field's U in its place, less floor(A / 4) in every field: no field is taken out of d and
// put back. A = 256 gives what 255 gives (the source), so the lanes use 255, which keeps
// A x 256 within a lane.
//
// An A that is a multiple of 4 has no rounding term, and then T = floor((s - d) x A / 256)
// comes straight from signed lanes (Quarters below): blue as a low product shifted down
// arithmetically, green in its place as a signed high half, and red, of which only the
// five bits in its field count, as the low product times 8 (RGB555: 4) with the bits below
// the field cleared. Three operations fewer a group, and no drop.
struct BlendLaneValues {
	LaneValue AlphaHigh, Alpha8, Drop, Alpha, AlphaRed;

	explicit BlendLaneValues(std::uint32_t alpha, bool is565)
	    : AlphaHigh(std::min<std::uint32_t>(alpha, 255) << 8)
	    , Alpha8(8 * std::min<std::uint32_t>(alpha, 255))
	    , Drop((std::min<std::uint32_t>(alpha, 255) >> 2) * ((1u << (is565 ? 11 : 10)) + (1u << 5) + 1u))
	    , Alpha(std::min<std::uint32_t>(alpha, 255))
	    , AlphaRed(std::min<std::uint32_t>(alpha, 255) << (is565 ? 3 : 2))
	{
	}
	// Whether an alpha takes Blend<..., true>.
	static constexpr bool Quarters(std::uint32_t alpha) { return alpha < 256 && alpha % 4 == 0; }
	template <bool Is565, typename L, bool InQuarters = false>
	[[gnu::always_inline]] void Blend(typename L::U &out, const typename L::U &s, const typename L::U &d) const
	{
		using U = typename L::U;
		using F = Rgb16<Is565>;
		if constexpr (InQuarters) {
			using S = typename L::S;
			U alpha, alpha8, alphaRed;
			Alpha.Get(alpha);
			Alpha8.Get(alpha8);
			AlphaRed.Get(alphaRed);
			const U red = Is565 ? (s >> 11) - (d >> 11) : ((s >> 10) & 31) - ((d >> 10) & 31);
			const U blue = (U)((S)(((s & 31) - (d & 31)) * alpha) >> 8);
			constexpr std::uint16_t greenMask = F::GMax << F::GShift, redMask = F::RMax << F::RShift;
			U green = (s & greenMask) - (d & greenMask);
			MulHiLanes<true>(green, alpha8);
			out = d + ((red * alphaRed) & redMask) + (green << F::GShift) + blue;
			if constexpr (!Is565) out &= 0x7FFF;
			return;
		}
		U alphaHigh, alpha8, drop;
		AlphaHigh.Get(alphaHigh);
		Alpha8.Get(alpha8);
		Drop.Get(drop);
		// Red and blue low in the lane, times A x 256; (s - d + 64) stays within 1..127.
		const U sr = Is565 ? s >> 11 : (s >> 10) & 31, dr = Is565 ? d >> 11 : (d >> 10) & 31;
		U r = sr + 64 - dr;
		MulHiLanes(r, alphaHigh);
		U b = (s & 31) + 64 - (d & 31);
		MulHiLanes(b, alphaHigh);
		// Green in its place, times 8 x A.
		constexpr std::uint16_t greenMask = F::GMax << F::GShift;
		U g = (s & greenMask) + (64 << F::GShift) - (d & greenMask);
		MulHiLanes(g, alpha8);
		out = d + (r << F::RShift) + (g << F::GShift) + b - drop;
		// RGB555 has no bit 15: what d had there, or a red carried into it, goes.
		if constexpr (!Is565) out &= 0x7FFF;
	}
};

// Whether a source row and a destination row share memory: such a row is done pixel by
// pixel in order, as a plain loop would.
inline bool RowsOverlap(const std::uint16_t *d, const std::uint16_t *s, std::int64_t w)
{
	const auto dp = reinterpret_cast<std::uintptr_t>(d), sp = reinterpret_cast<std::uintptr_t>(s);
	const auto bytes = static_cast<std::uintptr_t>(w) * 2;
	return dp < sp + bytes && sp < dp + bytes;
}

// Whether any row of a span's source may share memory with any of its destination: the
// memory from each block's first pixel to its last. Most blits read another picture, and
// then no row needs the test.
inline bool BlocksMayOverlap(const std::uint16_t *d, std::int64_t destStride, const std::uint16_t *s,
    std::int64_t srcStride, std::int64_t w, std::int64_t h)
{
	const auto dp = reinterpret_cast<std::uintptr_t>(d), sp = reinterpret_cast<std::uintptr_t>(s);
	const auto destBytes = static_cast<std::uintptr_t>((h - 1) * destStride + w) * 2;
	const auto srcBytes = static_cast<std::uintptr_t>((h - 1) * srcStride + w) * 2;
	return dp < sp + srcBytes && sp < dp + destBytes;
}

// The groups of a row from column 0 to end (a whole number of groups), two a step: a
// short row's few groups then overlap each other's work instead of waiting one by one.
template <typename L, typename Kernel>
[[gnu::always_inline]] inline void WholeGroups(const Kernel &kernel, std::uint16_t *d, const std::uint16_t *s, int end)
{
	using U = typename L::U;
	constexpr int lanes = sizeof(U) / 2;
	int i = 0;
	for (; i + 2 * lanes <= end; i += 2 * lanes) {
		U first, second;
		kernel.template Group<L>(first, d, s, i);
		kernel.template Group<L>(second, d, s, i + lanes);
		StoreLanes(d + i, first);
		StoreLanes(d + i + lanes, second);
	}
	if (i < end) {
		U out;
		kernel.template Group<L>(out, d, s, i);
		StoreLanes(d + i, out);
	}
}

// A kernel gives Group<L>(out, d, s, i), which computes the lanes of set L from column i
// of the rows d and s into out (without storing), Pixel(s, d, i) for one pixel, and
// NextRow() between rows (for kernels that walk a map beside the source). A kernel with
// ReadsSource false (a fill) is run with the destination standing in as its source.
template <typename L, typename Kernel>
[[gnu::always_inline]] inline void KernelRowsBody(const BlitSpan &span, std::uint16_t *destBits,
    std::int64_t destStride, const std::uint16_t *srcBits, std::int64_t srcStride, const Kernel &rowKernel)
{
	using U = typename L::U;
	constexpr int lanes = sizeof(U) / 2;
	Kernel kernel = rowKernel; // NextRow moves it on
	std::uint16_t *d = destBits + span.DstY * destStride + span.DstX;
	const std::uint16_t *s = srcBits + span.SrcY * srcStride + span.SrcX;
	const int w = static_cast<int>(span.W);
	// The row's whole groups, then (when the width is no whole number of groups) one more
	// ending at the row's end.
	const int whole = w - w % lanes, lastAt = w - lanes;
	const bool ragged = whole != w;
	const bool testRows = Kernel::ReadsSource && w >= lanes && BlocksMayOverlap(d, destStride, s, srcStride, w, span.H);
	if (!ragged && !testRows && w >= lanes) {
		// Rows of whole groups (a 64-pixel sprite's, the screen's): no tail and no test a
		// row, two groups a step.
		for (std::int64_t row = 0; row < span.H; ++row, d += destStride, s += srcStride) {
			WholeGroups<L>(kernel, d, s, w);
			kernel.NextRow();
		}
		return;
	}
	for (std::int64_t row = 0; row < span.H; ++row, d += destStride, s += srcStride) {
		if (w < lanes || (testRows && RowsOverlap(d, s, w))) {
			for (int i = 0; i < w; ++i)
				d[i] = kernel.Pixel(s[i], d[i], i);
			kernel.NextRow();
			continue;
		}
		U last {};
		if (ragged) kernel.template Group<L>(last, d, s, lastAt);
		WholeGroups<L>(kernel, d, s, whole);
		if (ragged) StoreLanes(d + lastAt, last);
		kernel.NextRow();
	}
}

template <typename Kernel>
void KernelRowsBase(const BlitSpan &span, std::uint16_t *destBits, std::int64_t destStride,
    const std::uint16_t *srcBits, std::int64_t srcStride, const Kernel &kernel)
{
	KernelRowsBody<BaseLanes>(span, destBits, destStride, srcBits, srcStride, kernel);
}

// The widest loops that may be chosen; tests narrow it to run the other loops on a
// processor that has the wider ones.
enum class LaneWidth { Base, Avx2, Avx512 };
inline LaneWidth WidestAllowed = LaneWidth::Avx512;

#ifdef BLIT16_LANES_AVX2
template <typename Kernel>
__attribute__((target("avx2"))) void KernelRowsAvx2(const BlitSpan &span, std::uint16_t *destBits,
    std::int64_t destStride, const std::uint16_t *srcBits, std::int64_t srcStride, const Kernel &kernel)
{
	KernelRowsBody<WideLanes>(span, destBits, destStride, srcBits, srcStride, kernel);
}

template <typename Kernel>
__attribute__((target("avx512bw"))) void KernelRowsAvx512(const BlitSpan &span, std::uint16_t *destBits,
    std::int64_t destStride, const std::uint16_t *srcBits, std::int64_t srcStride, const Kernel &kernel)
{
	KernelRowsBody<WidestLanes>(span, destBits, destStride, srcBits, srcStride, kernel);
}

#ifdef BLIT16_LANES_BUILTINS
// Rows of 17 to 63 pixels (but 32) in AVX-512 groups, the row's last one masked to the
// row: rows of 17 to 31 are one masked group, where two overlapping AVX2 groups would cost
// more; rows of 33 to 63 a whole group and a masked one, which need not wait for the
// overlapping group the row would end in.
template <typename Kernel>
__attribute__((target("avx512bw"))) void KernelRowsAvx512Masked(const BlitSpan &span, std::uint16_t *destBits,
    std::int64_t destStride, const std::uint16_t *srcBits, std::int64_t srcStride, const Kernel &rowKernel)
{
	Kernel kernel = rowKernel;
	std::uint16_t *d = destBits + span.DstY * destStride + span.DstX;
	const std::uint16_t *s = srcBits + span.SrcY * srcStride + span.SrcX;
	const int w = static_cast<int>(span.W);
	const int maskedAt = w > kMaxLanes ? kMaxLanes : 0;
	MaskedRowLanes = (1u << (w - maskedAt)) - 1;
	const bool testRows = Kernel::ReadsSource && BlocksMayOverlap(d, destStride, s, srcStride, w, span.H);
	for (std::int64_t row = 0; row < span.H; ++row, d += destStride, s += srcStride) {
		if (testRows && RowsOverlap(d, s, w)) {
			for (int i = 0; i < w; ++i)
				d[i] = kernel.Pixel(s[i], d[i], i);
		} else {
			typename MaskedWidestLanes::U out;
			if (maskedAt > 0) {
				typename WidestLanes::U first;
				kernel.template Group<WidestLanes>(first, d, s, 0);
				kernel.template Group<MaskedWidestLanes>(out, d, s, maskedAt);
				StoreLanes(d, first);
			} else {
				kernel.template Group<MaskedWidestLanes>(out, d, s, 0);
			}
			StoreGroup<MaskedWidestLanes>(d + maskedAt, out);
		}
		kernel.NextRow();
	}
}
#endif

inline bool CpuHasAvx2()
{
	static const bool has = __builtin_cpu_supports("avx2");
	return has;
}
inline bool CpuHasAvx512()
{
	static const bool has = __builtin_cpu_supports("avx512bw");
	return has;
}
#endif

// Runs a kernel over every row of a clipped span, in the widest loops whose group fits in
// a row (a narrower row would go one pixel at a time there); rows of 17 to 63 pixels (but
// 32) end in a masked AVX-512 group where the machine has it.
template <typename Kernel>
void RunKernelRows(const BlitSpan &span, std::uint16_t *destBits, std::int64_t destStride, const std::uint16_t *srcBits,
    std::int64_t srcStride, const Kernel &kernel)
{
#ifdef BLIT16_LANES_AVX2
#ifdef BLIT16_LANES_BUILTINS
	if (WidestAllowed >= LaneWidth::Avx512 && span.W > 16 && span.W < 2 * kMaxLanes && span.W != kMaxLanes
	    && CpuHasAvx512()) {
		KernelRowsAvx512Masked(span, destBits, destStride, srcBits, srcStride, kernel);
		return;
	}
#endif
	if (WidestAllowed >= LaneWidth::Avx512 && span.W >= 32 && CpuHasAvx512()) {
		KernelRowsAvx512(span, destBits, destStride, srcBits, srcStride, kernel);
		return;
	}
	if (WidestAllowed >= LaneWidth::Avx2 && span.W >= 16 && CpuHasAvx2()) {
		KernelRowsAvx2(span, destBits, destStride, srcBits, srcStride, kernel);
		return;
	}
#endif
	KernelRowsBase(span, destBits, destStride, srcBits, srcStride, kernel);
}

} // namespace orvel::blit16
