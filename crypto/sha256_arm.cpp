// SHA-256's compression on the ARMv8 SHA-2 instructions (Apple silicon and
// most 64-bit ARM processors), built with them for this function only and
// run only where the processor said it has them (Sha256Core::runs).

#include "crypto/sha256core.h"

#if defined(__aarch64__)

#include <arm_neon.h>

#if defined(__ARM_FEATURE_SHA2) || defined(__ARM_FEATURE_CRYPTO)
#define SHA2_TARGET
#elif defined(__clang__)
#define SHA2_TARGET __attribute__((target("sha2")))
#else
#define SHA2_TARGET __attribute__((target("+crypto")))
#endif

namespace Sha256Core {

SHA2_TARGET void compressArmv8Sha(State &state, const std::uint32_t *words)
{
    uint32x4_t abcd = vld1q_u32(state.data());
    uint32x4_t efgh = vld1q_u32(state.data() + 4);
    const uint32x4_t abcdBefore = abcd;
    const uint32x4_t efghBefore = efgh;

    uint32x4_t w[4];
    for (int i = 0; i < 4; ++i)
        w[i] = vld1q_u32(words + 4 * i);
#pragma GCC unroll 16
    for (int group = 0; group < 16; ++group) {
        if (group >= 4)
            w[group % 4] = vsha256su1q_u32(vsha256su0q_u32(w[group % 4], w[(group + 1) % 4]), w[(group + 2) % 4],
                                           w[(group + 3) % 4]);
        const uint32x4_t k = vaddq_u32(w[group % 4], vld1q_u32(ROUND_CONSTANTS + 4 * group));
        const uint32x4_t before = abcd;
        abcd = vsha256hq_u32(abcd, efgh, k);
        efgh = vsha256h2q_u32(efgh, before, k);
    }

    vst1q_u32(state.data(), vaddq_u32(abcd, abcdBefore));
    vst1q_u32(state.data() + 4, vaddq_u32(efgh, efghBefore));
}

} // namespace Sha256Core

#endif
