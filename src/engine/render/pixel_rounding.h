#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

#include "base/color.h"
#include "engine/render/bitmap.h"

/// `Pixel::Of`, in line, for the painter, which rounds a colour for every quad it is given.
namespace redoubt::PixelRounding {

#ifdef __SSE2__
/// The channels of a colour clamped, red, green and blue times its alpha, each times 255 and rounded, in four lanes.
[[gnu::always_inline]] inline __m128i Rounded(__m128 color) {
    const __m128 clamped = _mm_max_ps(_mm_setzero_ps(), _mm_min_ps(_mm_set1_ps(1), color));
    const __m128 alpha = _mm_mul_ps(_mm_shuffle_ps(clamped, clamped, _MM_SHUFFLE(3, 3, 3, 3)), _mm_set1_ps(255));
    // Red, green and blue times the alpha, and the alpha itself.
    const __m128 times = _mm_mul_ps(clamped, alpha);
    const __m128 scaled = _mm_shuffle_ps(times, _mm_unpackhi_ps(times, alpha), _MM_SHUFFLE(3, 0, 1, 0));
    return _mm_cvttps_epi32(_mm_add_ps(scaled, _mm_set1_ps(0.5f)));
}
#endif

[[gnu::always_inline]] inline Pixel Of(const Color& color) {
#ifdef __SSE2__
    // The steps of the form below, in the four lanes at once: the same bytes, without a branch.
    const __m128i words = _mm_packs_epi32(Rounded(_mm_loadu_ps(&color.r)), _mm_setzero_si128());
    return std::bit_cast<Pixel>(_mm_cvtsi128_si32(_mm_packus_epi16(words, words)));
#else
    const float alpha = std::clamp(color.a, 0.f, 1.f) * 255;
    // What is rounded is never negative, so adding a half and cutting off rounds it, without a call into the maths
    // library for each channel of each corner.
    const auto scaled = [alpha](float v) { return static_cast<std::uint8_t>(std::clamp(v, 0.f, 1.f) * alpha + 0.5f); };
    return {scaled(color.r), scaled(color.g), scaled(color.b), static_cast<std::uint8_t>(alpha + 0.5f)};
#endif
}

}  // namespace redoubt::PixelRounding
