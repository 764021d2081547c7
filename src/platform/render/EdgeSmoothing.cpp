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

#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
// Twice the lanes where the processor has them; the same operations in the same order, so the same pixels.
#define REDOUBT_WIDER_WHERE_ABLE __attribute__((target_clones("avx2", "default")))
#else
#define REDOUBT_WIDER_WHERE_ABLE
#endif

/// One row into its channels, from the second float of each; copies of its end pixels go before and after. Inlined,
/// it would lose what `__restrict` promises, which its loop needs to become vector code.
[[gnu::noinline]] REDOUBT_WIDER_WHERE_ABLE void Spread(const Pixel* pixels, int width, float* __restrict red,
                                                       float* __restrict green, float* __restrict blue) {
    const auto spread = [=](int x, std::uint32_t word) {
        red[x + 1] = static_cast<float>(word & 0xFF);
        green[x + 1] = static_cast<float>(word >> 8 & 0xFF);
        blue[x + 1] = static_cast<float>(word >> 16 & 0xFF);
    };
    const int whole = width / kChunk * kChunk;
    for (int start = 0; start < whole; start += kChunk) {
        std::uint32_t words[kChunk];
        std::memcpy(words, pixels + start, sizeof words);
        for (int i = 0; i < kChunk; ++i) spread(start + i, words[i]);
    }
    for (int x = whole; x < width; ++x) spread(x, Word(pixels + x));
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
        std::memcpy(out + start, words, sizeof(Pixel) * count);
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
