#include "platform/render/EdgeSmoothing.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cstdint>
#include <cstring>
#include <tuple>

namespace redoubt {
namespace {

static_assert(std::endian::native == std::endian::little, "a pixel is read as one word, red in its low byte");

/// Bands a picture is cut into for each thread.
constexpr int kBandsPerThread = 3;
/// Pixels a pass of the inner loops: a fixed count, so that the compiler turns each pass into whole vectors.
constexpr int kChunk = 16;
/// Weights of red, green and blue in the contrast of two colours.
constexpr float kWeights[3] = {0.35f, 0.45f, 0.2f};
/// Contrasts on both axes together, in levels of 0..255, where blending starts and where it is full.
constexpr float kFaintestEdge = 0.05f * 255, kSharpEdge = 0.16f * 255;
constexpr std::uint32_t kFaintestEdgeBits = std::bit_cast<std::uint32_t>(kFaintestEdge);
constexpr float kMostBlend = 0.56f;
/// Keeps the share of each axis defined where there is no contrast at all.
constexpr float kNoContrast = 0.0001f * 255;

std::uint32_t Word(const Pixel* pixel) {
    std::uint32_t word;
    std::memcpy(&word, pixel, sizeof word);
    return word;
}

/// `count` pixels from `from` to `to`: a whole pass in one move, which a copy of a varying length is not.
void CopyPixels(void* to, const void* from, int count) {
    if (count == kChunk)
        std::memcpy(to, from, sizeof(Pixel) * kChunk);
    else
        std::memcpy(to, from, sizeof(Pixel) * count);
}

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
// Twice the lanes where the processor has them; the same operations in the same order, so the same pixels.
#define REDOUBT_WIDER_WHERE_ABLE __attribute__((target_clones("avx2", "default")))
#else
#define REDOUBT_WIDER_WHERE_ABLE
#endif

/// Calls `use(x, word)` for each pixel of a row, read a chunk at a time, which the compiler turns into vector code.
template <typename Use>
[[gnu::always_inline]] inline void ForEachWord(const Pixel* pixels, int width, const Use& use) {
    const int whole = width / kChunk * kChunk;
    for (int start = 0; start < whole; start += kChunk) {
        std::uint32_t words[kChunk];
        std::memcpy(words, pixels + start, sizeof words);
        for (int i = 0; i < kChunk; ++i) use(start + i, words[i]);
    }
    for (int x = whole; x < width; ++x) use(x, Word(pixels + x));
}

/// One row into its channels, from the second float of each; copies of its end pixels go before and after. Inlined,
/// it would lose what `__restrict` promises, which its loop needs to become vector code.
[[gnu::noinline]] REDOUBT_WIDER_WHERE_ABLE void Spread(const Pixel* pixels, int width, float* __restrict red,
                                                       float* __restrict green, float* __restrict blue) {
    const auto spread = [=](int x, std::uint32_t word) {
        red[x + 1] = static_cast<float>(word & 0xFF);
        green[x + 1] = static_cast<float>(word >> 8 & 0xFF);
        blue[x + 1] = static_cast<float>(word >> 16 & 0xFF);
    };
    ForEachWord(pixels, width, spread);
    red[0] = red[1], green[0] = green[1], blue[0] = blue[1];
    red[width + 1] = red[width], green[width + 1] = green[width], blue[width + 1] = blue[width];
}

/// Each of the three rows holds its channels `stride` floats apart, as `Spread` leaves them.
REDOUBT_WIDER_WHERE_ABLE void SmoothRow(const float* below, const float* here, const float* above, int stride,
                                        int width, Pixel* out) {
    const float *red = here, *green = here + stride, *blue = here + 2 * stride;
    const float *redDown = below + 1, *greenDown = below + stride + 1, *blueDown = below + 2 * stride + 1;
    const float *redUp = above + 1, *greenUp = above + stride + 1, *blueUp = above + 2 * stride + 1;
    for (int start = 0; start < width; start += kChunk) {
        const int count = std::min(kChunk, width - start);
        float contrasts[kChunk], acrossXs[kChunk];
        // Compared as integers, which the compiler turns into vector code as it would not a comparison of floats;
        // for floats of one sign the order is the same.
        std::uint32_t edges = 0;
        for (int i = 0; i < kChunk; ++i) {
            const int x = start + i;
            const float r = red[x + 1], g = green[x + 1], b = blue[x + 1];
            const float acrossX = kWeights[0] * (std::abs(red[x] - r) + std::abs(red[x + 2] - r)) +
                                  kWeights[1] * (std::abs(green[x] - g) + std::abs(green[x + 2] - g)) +
                                  kWeights[2] * (std::abs(blue[x] - b) + std::abs(blue[x + 2] - b));
            const float acrossY = kWeights[0] * (std::abs(redDown[x] - r) + std::abs(redUp[x] - r)) +
                                  kWeights[1] * (std::abs(greenDown[x] - g) + std::abs(greenUp[x] - g)) +
                                  kWeights[2] * (std::abs(blueDown[x] - b) + std::abs(blueUp[x] - b));
            contrasts[i] = acrossX + acrossY;
            acrossXs[i] = acrossX;
            edges |= i < count && std::bit_cast<std::uint32_t>(contrasts[i]) > kFaintestEdgeBits;
        }
        // Most of a picture lies away from edges, and there it stays as it is.
        if (!edges) {
            for (int i = 0; i < count; ++i) out[start + i].a = 255;
            continue;
        }
        std::uint32_t words[kChunk];
        for (int i = 0; i < kChunk; ++i) {
            const int x = start + i;
            const float contrast = contrasts[i];
            const float edge = (contrast - kFaintestEdge) * (1 / (kSharpEdge - kFaintestEdge));
            // Clamped to 0..1 without a comparison, which the compiler would not turn into vector code.
            const float blend = kMostBlend * 0.5f * (std::abs(edge) - std::abs(edge - 1) + 1);
            // Mixing toward the pair along the edge, split into a part for each pair.
            const float toUpright = 0.5f * blend * acrossXs[i] / (contrast + kNoContrast);
            const auto level = [&](float middle, float sideways, float upright) {
                const float mixed = middle + blend * (0.5f * sideways - middle) + toUpright * (upright - sideways);
                return static_cast<std::uint32_t>(static_cast<int>(mixed + 0.5f));
            };
            words[i] = level(red[x + 1], red[x] + red[x + 2], redDown[x] + redUp[x]) |
                       level(green[x + 1], green[x] + green[x + 2], greenDown[x] + greenUp[x]) << 8 |
                       level(blue[x + 1], blue[x] + blue[x + 2], blueDown[x] + blueUp[x]) << 16 | 0xFF000000;
        }
        CopyPixels(out + start, words, count);
    }
}

/// One row of a layer into its four channels and its depth, each from its second float, with copies of its end
/// pixels before and after. Returns whether any of it is not clear.
[[gnu::noinline]] REDOUBT_WIDER_WHERE_ABLE bool SpreadLayer(const Pixel* pixels, const float* depths, int width,
                                                            float* __restrict red, float* __restrict green,
                                                            float* __restrict blue, float* __restrict alpha,
                                                            float* __restrict depth) {
    std::uint32_t any = 0;
    const auto spread = [&](int x, std::uint32_t word) {
        red[x + 1] = static_cast<float>(word & 0xFF);
        green[x + 1] = static_cast<float>(word >> 8 & 0xFF);
        blue[x + 1] = static_cast<float>(word >> 16 & 0xFF);
        alpha[x + 1] = static_cast<float>(word >> 24);
        any |= word;
    };
    ForEachWord(pixels, width, spread);
    std::copy_n(depths, width, depth + 1);
    for (float* plane : {red, green, blue, alpha, depth}) {
        plane[0] = plane[1];
        plane[width + 1] = plane[width];
    }
    return any != 0;
}

/// Where a row of the picture lies between two spread rows of the layer, `belowShare` of the lower one. `count` is a
/// whole number of chunks.
REDOUBT_WIDER_WHERE_ABLE void MixRows(const float* below, const float* above, float belowShare, int count,
                                      float* __restrict mixed) {
    for (int start = 0; start < count; start += kChunk)
        for (int i = 0; i < kChunk; ++i)
            mixed[start + i] = above[start + i] + belowShare * (below[start + i] - above[start + i]);
}

/// Where the four pixels of a layer nearest a pixel of the picture lie at other depths than it, only those at its
/// own are laid over it, so that smoke behind a nearer edge stops at it: within this share of the distance to the
/// far plane, which is about the share of the distance from the eye.
constexpr float kSameDepth = 0.1f;

/// A share of each of the four pixels of a layer nearest each pixel of a row twice as wide: three quarters of the
/// nearer on each axis.
struct LayerTaps {
    const float* Below; ///< spread rows of the layer, `Stride` floats a channel, depth last
    const float* Above;
    float BelowShare;
    int Stride;
};

float Composite(float layer, float clear, std::uint32_t word, int channel) {
    const float laid = layer + static_cast<float>(word >> 8 * channel & 0xFF) * clear;
    // At most 255, without a comparison, which the compiler would not turn into vector code. An effect that adds
    // light can take the layer past its alpha.
    return 0.5f * (laid + 255 - std::abs(laid - 255)) + 0.5f;
}

/// A mask of all ones where `is` holds, for vector code.
std::uint32_t MaskOf(bool is) {
    return 0u - static_cast<std::uint32_t>(is);
}

float Masked(float value, std::uint32_t mask) {
    return std::bit_cast<float>(std::bit_cast<std::uint32_t>(value) & mask);
}

/// For the parts of the picture where depth changes: of the four pixels of the layer nearest each pixel of the
/// picture, only those at its own depth count.
REDOUBT_WIDER_WHERE_ABLE void LayAtEdges(const LayerTaps& taps, int start, int count, const float* depths, Pixel* out) {
    constexpr int kPlanes = 5; // the four channels, and depth
    float alike[4][kChunk] = {}, all[4][kChunk] = {}, alikeWeight[kChunk] = {};
    float leftShares[kChunk], rightShares[kChunk];
    for (int i = 0; i < kChunk; ++i) {
        leftShares[i] = i % 2 == 1 ? 0.75f : 0.25f;
        rightShares[i] = 1 - leftShares[i];
    }
    const auto add = [&](const float(&tap)[kPlanes][kChunk], const float* shares, float rowShare) {
        float weights[kChunk];
        std::uint32_t same[kChunk];
        for (int i = 0; i < kChunk; ++i) {
            weights[i] = rowShare * shares[i];
            // Both are at least 0, so they compare as integers.
            same[i] = MaskOf(std::bit_cast<std::uint32_t>(std::abs(tap[4][i] - depths[i])) <=
                             std::bit_cast<std::uint32_t>(kSameDepth * (1 - depths[i])));
        }
        for (int channel = 0; channel < 4; ++channel)
            for (int i = 0; i < kChunk; ++i) {
                const float share = weights[i] * tap[channel][i];
                all[channel][i] += share;
                alike[channel][i] += Masked(share, same[i]);
            }
        for (int i = 0; i < kChunk; ++i) alikeWeight[i] += Masked(weights[i], same[i]);
    };
    for (const auto& [row, rowShare] : {std::pair(taps.Below, taps.BelowShare), {taps.Above, 1 - taps.BelowShare}}) {
        // Pixel 2j lies between the layer's j - 1 and j, pixel 2j + 1 between j and j + 1, each a column on.
        float left[kPlanes][kChunk], right[kPlanes][kChunk];
        for (int plane = 0; plane < kPlanes; ++plane) {
            const float* at = row + plane * taps.Stride + start / 2;
            for (int j = 0; j < kChunk / 2; ++j) {
                left[plane][2 * j] = at[j];
                left[plane][2 * j + 1] = at[j + 1];
                right[plane][2 * j] = at[j + 1];
                right[plane][2 * j + 1] = at[j + 2];
            }
        }
        add(left, leftShares, rowShare);
        add(right, rightShares, rowShare);
    }
    // With none at its depth, it is thinner than a pixel of the layer, and gets them all.
    float layer[4][kChunk];
    for (int channel = 0; channel < 4; ++channel)
        for (int i = 0; i < kChunk; ++i) {
            const std::uint32_t any = MaskOf(std::bit_cast<std::uint32_t>(alikeWeight[i]) != 0);
            const float mean = alike[channel][i] / (alikeWeight[i] + Masked(1, ~any));
            layer[channel][i] = std::bit_cast<float>((std::bit_cast<std::uint32_t>(mean) & any) |
                                                     (std::bit_cast<std::uint32_t>(all[channel][i]) & ~any));
        }
    std::uint32_t words[kChunk];
    CopyPixels(words, out + start, count);
    for (int i = 0; i < kChunk; ++i) {
        const float clear = 1 - layer[3][i] * (1 / 255.0f);
        const auto level = [&](int channel) {
            return static_cast<std::uint32_t>(static_cast<int>(Composite(layer[channel][i], clear, words[i], channel)));
        };
        words[i] = level(0) | level(1) << 8 | level(2) << 16 | (words[i] & 0xFF000000);
    }
    CopyPixels(out + start, words, count);
}

/// Lays the mixed row of a layer over a row of the picture, of `depths`, twice as wide.
REDOUBT_WIDER_WHERE_ABLE void LayRow(const float* mixed, const LayerTaps& taps, const float* depths, Pixel* out,
                                     int width) {
    const int stride = taps.Stride;
    for (int start = 0; start < width; start += kChunk) {
        const int count = std::min(kChunk, width - start);
        // Pixel 2j lies between the layer's j - 1 and j, which are mixed[j] and mixed[j + 1].
        const float* from = mixed + start / 2;
        // Most of a picture has no smoke over it. As integers, for vector code; no channel is below 0.
        std::uint32_t any = 0;
        // A whole pass of each channel, for vector code: the room after a row's end holds nothing, and a pixel of the
        // layer too far to tap adds nothing where it does count.
        for (int channel = 0; channel < 4; ++channel)
            for (int i = 0; i < kChunk; ++i) any |= std::bit_cast<std::uint32_t>(from[channel * stride + i]);
        if (!any) continue;
        // Depths are never below 0 either, so they compare as integers too. A short pass repeats its last.
        float here[kChunk];
        if (count == kChunk)
            for (int i = 0; i < kChunk; ++i) here[i] = depths[start + i];
        else
            for (int i = 0; i < kChunk; ++i) here[i] = depths[start + std::min(i, count - 1)];
        std::uint32_t nearest = ~0u, farthest = 0;
        for (int i = 0; i < kChunk; ++i) {
            nearest = std::min(nearest, std::bit_cast<std::uint32_t>(here[i]));
            farthest = std::max(farthest, std::bit_cast<std::uint32_t>(here[i]));
        }
        for (const float* row : {taps.Below, taps.Above})
            for (int i = 0; i < kChunk; ++i) {
                // Those past the layer's pixels that the pass taps count for neither.
                const std::uint32_t tapped = MaskOf(i < kChunk / 2 + 2);
                const std::uint32_t depth = std::bit_cast<std::uint32_t>(row[4 * stride + start / 2 + i]);
                nearest = std::min(nearest, depth | ~tapped);
                farthest = std::max(farthest, depth & tapped);
            }
        const float far = std::bit_cast<float>(farthest);
        if (far - std::bit_cast<float>(nearest) > kSameDepth * (1 - far)) {
            LayAtEdges(taps, start, count, here, out);
            continue;
        }
        float layer[4][kChunk];
        for (int channel = 0; channel < 4; ++channel)
            for (int i = 0; i < kChunk / 2; ++i) {
                const float* at = from + channel * stride + i;
                layer[channel][2 * i] = 0.25f * at[0] + 0.75f * at[1];
                layer[channel][2 * i + 1] = 0.75f * at[1] + 0.25f * at[2];
            }
        std::uint32_t words[kChunk];
        CopyPixels(words, out + start, count);
        for (int i = 0; i < kChunk; ++i) {
            const float clear = 1 - layer[3][i] * (1 / 255.0f);
            const auto level = [&](int channel) {
                return static_cast<std::uint32_t>(
                    static_cast<int>(Composite(layer[channel][i], clear, words[i], channel)));
            };
            words[i] = level(0) | level(1) << 8 | level(2) << 16 | (words[i] & 0xFF000000);
        }
        CopyPixels(out + start, words, count);
    }
}

/// Each two by two of two rows into one, a chunk at a time.
REDOUBT_WIDER_WHERE_ABLE void FarthestOfFourRow(const float* low, const float* high, int width, float* __restrict out) {
    const int whole = width / (2 * kChunk) * (2 * kChunk);
    for (int start = 0; start < whole; start += 2 * kChunk) {
        float farther[2 * kChunk];
        for (int i = 0; i < 2 * kChunk; ++i) farther[i] = std::max(low[start + i], high[start + i]);
        for (int i = 0; i < kChunk; ++i) out[start / 2 + i] = std::max(farther[2 * i], farther[2 * i + 1]);
    }
    for (int x = whole; x < width; x += 2) {
        const float left = std::max(low[x], high[x]);
        out[x / 2] = x + 1 < width ? std::max(left, std::max(low[x + 1], high[x + 1])) : left;
    }
}

} // namespace

EdgeSmoothing::EdgeSmoothing(int threads)
    : crew_(threads), bands_(crew_.Size() == 1 ? 1 : crew_.Size() * kBandsPerThread) {}

void EdgeSmoothing::Smooth(std::span<Pixel> picture, glm::ivec2 size) {
    const int count = static_cast<int>(bands_.size());
    for (int band = 0; band < count; ++band)
        bands_[band].Prepare(picture, size, size.y * band / count, size.y * (band + 1) / count);
    // Taken in turn rather than one each: a thread that the others' work or another program holds up leaves its bands
    // to the rest, and the sky's bands cost less than the ground's.
    std::atomic<int> next = 0;
    crew_.Run([&](int) {
        for (int band = next++; band < count; band = next++) bands_[band].Smooth(picture);
    });
}

void EdgeSmoothing::Lay(std::span<Pixel> picture, glm::ivec2 size, std::span<const Pixel> layer, glm::ivec2 layerSize,
                        std::span<const float> depths, std::span<const float> layerDepths) {
    const int count = static_cast<int>(bands_.size());
    const Layering job{picture, size, layer, layerSize, depths, layerDepths};
    // In turn, as the bands are smoothed.
    std::atomic<int> next = 0;
    crew_.Run([&](int) {
        for (int band = next++; band < count; band = next++)
            bands_[band].Lay(job, size.y * band / count, size.y * (band + 1) / count);
    });
}

void EdgeSmoothing::FarthestOfFour(std::span<const float> depths, glm::ivec2 size, std::span<float> layerDepths) {
    const glm::ivec2 layerSize = (size + 1) / 2;
    const int count = static_cast<int>(bands_.size());
    std::atomic<int> next = 0;
    crew_.Run([&](int) {
        for (int band = next++; band < count; band = next++)
            for (int y = layerSize.y * band / count; y < layerSize.y * (band + 1) / count; ++y) {
                const float* low = depths.data() + static_cast<std::size_t>(2 * y) * size.x;
                const float* high = depths.data() + static_cast<std::size_t>(std::min(2 * y + 1, size.y - 1)) * size.x;
                FarthestOfFourRow(low, high, size.x, layerDepths.data() + static_cast<std::size_t>(y) * layerSize.x);
            }
    });
}

void EdgeSmoothing::Band::Lay(const Layering& job, int firstRow, int endRow) {
    const glm::ivec2 size = job.Size, layerSize = job.LayerSize;
    // Room for the copies at the ends and for the whole last pass of `LayRow`, in whole chunks.
    const int stride = (layerSize.x + 2 + kChunk + kChunk - 1) / kChunk * kChunk;
    // The mix of two rows of the layer, and the two last spread.
    constexpr int kPlanes = 5;
    if (mixed_.size() < static_cast<std::size_t>(3 * kPlanes * stride)) mixed_.resize(3 * kPlanes * stride);
    int spread[2] = {-1, -1};
    bool inked[2] = {};
    const auto planes = [&](int row) -> std::pair<const float*, bool> {
        const int slot = spread[0] == row ? 0 : spread[1] == row ? 1 : (spread[0] < spread[1] ? 0 : 1);
        float* at = mixed_.data() + (1 + slot) * kPlanes * stride;
        if (spread[slot] != row) {
            spread[slot] = row;
            const std::size_t first = static_cast<std::size_t>(row) * layerSize.x;
            inked[slot] = SpreadLayer(job.Layer.data() + first, job.LayerDepths.data() + first, layerSize.x, at,
                                      at + stride, at + 2 * stride, at + 3 * stride, at + 4 * stride);
        }
        return {at, inked[slot]};
    };
    for (int y = firstRow; y < endRow; ++y) {
        // Pixel y lies between the layer's rows (y - 1) / 2 and the one above, a quarter of a row from the nearer.
        const auto [below, belowInked] = planes(std::max((y - 1) >> 1, 0));
        const auto [above, aboveInked] = planes(std::min(((y - 1) >> 1) + 1, layerSize.y - 1));
        if (!belowInked && !aboveInked) continue;
        const float belowShare = y % 2 == 1 ? 0.75f : 0.25f;
        MixRows(below, above, belowShare, 4 * stride, mixed_.data());
        const std::size_t first = static_cast<std::size_t>(y) * size.x;
        LayRow(mixed_.data(), {below, above, belowShare, stride}, job.Depths.data() + first, job.Picture.data() + first,
               size.x);
    }
}

void EdgeSmoothing::Band::Prepare(std::span<const Pixel> picture, glm::ivec2 size, int firstRow, int endRow) {
    size_ = size;
    firstRow_ = firstRow;
    endRow_ = endRow;
    stride_ = (size.x + kChunk - 1) / kChunk * kChunk + kChunk;
    if (rows_.size() < static_cast<std::size_t>(4 * 3 * stride_)) rows_.resize(4 * 3 * stride_);
    if (firstRow == endRow) return;
    Copy(picture, firstRow - 1, 0);
    Copy(picture, firstRow, 1);
    Copy(picture, endRow, 3);
}

void EdgeSmoothing::Band::Copy(std::span<const Pixel> picture, int y, int slot) {
    float* row = Row(slot);
    Spread(picture.data() + static_cast<std::size_t>(std::clamp(y, 0, size_.y - 1)) * size_.x, size_.x, row,
           row + stride_, row + 2 * stride_);
}

void EdgeSmoothing::Band::Smooth(std::span<Pixel> picture) {
    // A row is copied before the one under it is written, and the rows beyond the band were copied beforehand.
    int below = 0, here = 1, spare = 2;
    for (int y = firstRow_; y < endRow_; ++y) {
        const bool last = y + 1 == endRow_;
        if (!last) Copy(picture, y + 1, spare);
        SmoothRow(Row(below), Row(here), Row(last ? 3 : spare), stride_, size_.x,
                  picture.data() + static_cast<std::size_t>(y) * size_.x);
        std::tie(below, here, spare) = std::tuple(here, spare, below);
    }
}

} // namespace redoubt
