// SHA-256's compression on the x86 SHA extensions (with SSSE3 and SSE4.1),
// built with those instructions for this function only: the rest of the
// program runs on any x86 processor, and this runs only where the processor
// said it has them (Sha256Core::runs).

#include "crypto/sha256core.h"

#if defined(__x86_64__) || defined(__i386__)

#include <immintrin.h>

namespace Sha256Core {

__attribute__((target("sha,ssse3,sse4.1"))) void compressX86Sha(State &state, const std::uint32_t *words)
{
    // The instructions keep the state as ABEF and CDGH.
    __m128i abcd = _mm_loadu_si128(reinterpret_cast<const __m128i *>(state.data()));
    __m128i efgh = _mm_loadu_si128(reinterpret_cast<const __m128i *>(state.data() + 4));
    abcd = _mm_shuffle_epi32(abcd, 0xB1); // CDAB
    efgh = _mm_shuffle_epi32(efgh, 0x1B); // EFGH
    __m128i abef = _mm_alignr_epi8(abcd, efgh, 8);
    __m128i cdgh = _mm_blend_epi16(efgh, abcd, 0xF0);
    const __m128i abefBefore = abef;
    const __m128i cdghBefore = cdgh;

    // The last four groups of four words of the schedule.
    __m128i w[4];
    for (int i = 0; i < 4; ++i)
        w[i] = _mm_loadu_si128(reinterpret_cast<const __m128i *>(words + 4 * i));
#pragma GCC unroll 16
    for (int group = 0; group < 16; ++group) {
        __m128i next = w[group % 4];
        if (group >= 4) {
            // W[t-16] + σ0(W[t-15]), + W[t-7], + σ1(W[t-2]).
            __m128i t = _mm_sha256msg1_epu32(w[group % 4], w[(group + 1) % 4]);
            t = _mm_add_epi32(t, _mm_alignr_epi8(w[(group + 3) % 4], w[(group + 2) % 4], 4));
            next = _mm_sha256msg2_epu32(t, w[(group + 3) % 4]);
            w[group % 4] = next;
        }
        __m128i k =
            _mm_add_epi32(next, _mm_loadu_si128(reinterpret_cast<const __m128i *>(ROUND_CONSTANTS + 4 * group)));
        cdgh = _mm_sha256rnds2_epu32(cdgh, abef, k);
        k = _mm_shuffle_epi32(k, 0x0E);
        abef = _mm_sha256rnds2_epu32(abef, cdgh, k);
    }

    abef = _mm_add_epi32(abef, abefBefore);
    cdgh = _mm_add_epi32(cdgh, cdghBefore);
    const __m128i feba = _mm_shuffle_epi32(abef, 0x1B);
    const __m128i dchg = _mm_shuffle_epi32(cdgh, 0xB1);
    _mm_storeu_si128(reinterpret_cast<__m128i *>(state.data()), _mm_blend_epi16(feba, dchg, 0xF0));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(state.data() + 4), _mm_alignr_epi8(dchg, feba, 8));
}

} // namespace Sha256Core

#endif
