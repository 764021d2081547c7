// Rijndael with 256-bit blocks. OpenSSL offers only the 128-bit block of AES.

#include <algorithm>
#include <array>
#include <bit>

#include "platform/core/Crypto.h"

namespace redoubt::crypto {
namespace {

constexpr int kRounds = 14;
constexpr std::size_t kRows = 4;
constexpr std::size_t kColumns = kBlockSize / kRows;
// How many columns rows 0 to 3 move. The 256-bit block uses 3 and 4 for the last two rows, where
// AES uses 2 and 3.
constexpr std::array<std::size_t, kRows> kRowShifts = {0, 1, 3, 4};

using Byte = std::uint8_t;
using Block = std::array<Byte, kBlockSize>; ///< Column by column.
using ByteTable = std::array<Byte, 256>;
using RoundKeys = std::array<Block, kRounds + 1>;

/// Multiplies by x in the cipher's field, GF(2^8).
constexpr Byte Double(Byte value) {
    // A top bit that is shifted out is folded back in as 0x1b, so 0x80 becomes 0x1b.
    return static_cast<Byte>((value << 1) ^ ((value >> 7) * 0x1b));
}

/// Each byte's inverse in the field, put through the cipher's affine map.
constexpr ByteTable MakeSubstitution() {
    ByteTable powersOfThree{1};
    // Times three is the value plus its double, and adding is xor here. The powers of 3 run
    // through all 255 nonzero bytes before they return to 1, so entry 255 is 1 again.
    for (std::size_t i = 1; i < 256; ++i) powersOfThree[i] = powersOfThree[i - 1] ^ Double(powersOfThree[i - 1]);

    constexpr Byte kAffineAddend = 0x63;
    // Zero is no power of three and has no inverse. Its entry is set here, and the loop below
    // never touches it.
    ByteTable table{kAffineAddend};
    for (std::size_t i = 0; i < 255; ++i) {
        // The exponents i and 255 - i add up to 255, and 3^255 is 1, so the two powers are
        // inverses.
        const Byte inverse = powersOfThree[255 - i];
        Byte mapped = kAffineAddend;
        // For an inverse of 1 the five turns give 1, 2, 4, 8 and 16, together 0x1f, and with 0x63
        // the entry for 1 is 0x7c.
        for (int turn = 0; turn <= 4; ++turn) mapped ^= std::rotl(inverse, turn);
        table[powersOfThree[i]] = mapped;
    }
    return table;
}

constexpr ByteTable Invert(const ByteTable& table) {
    ByteTable inverse{};
    // Fills every entry only because the substitution is one to one.
    for (std::size_t i = 0; i < table.size(); ++i) inverse[table[i]] = static_cast<Byte>(i);
    return inverse;
}

constexpr ByteTable kSubstitution = MakeSubstitution();
constexpr ByteTable kInverseSubstitution = Invert(kSubstitution);

/// The key is as long as a block, so each round key follows from the one before.
RoundKeys ExpandKey(BlockView key) {
    RoundKeys keys{};
    std::ranges::copy(key, keys[0].begin());
    Byte roundConstant = 1;
    for (int round = 1; round <= kRounds; ++round) {
        const Block& previous = keys[round - 1];
        Block& next = keys[round];
        for (std::size_t row = 0; row < kRows; ++row) {
            // The first column mixes in the last column of the previous key, turned by one row and
            // substituted: row 0 takes byte 29, row 3 takes byte 28.
            next[row] = previous[row] ^ kSubstitution[previous[kBlockSize - kRows + (row + 1) % kRows]];
        }
        next[0] ^= roundConstant;
        // Doubles in the field, not as an integer: round 8 uses 0x80 and round 9 uses 0x1b.
        roundConstant = Double(roundConstant);
        for (std::size_t i = kRows; i < kBlockSize; ++i) {
            const Byte left = next[i - kRows];
            // Each later column builds on the one to its left, so the loop must run upwards.
            // Column 4, bytes 16 to 19, substitutes that neighbour once more.
            next[i] = previous[i] ^ (i / kRows == kColumns / 2 ? kSubstitution[left] : left);
        }
    }
    return keys;
}

void Add(Block& state, BlockView other) {
    for (std::size_t i = 0; i < kBlockSize; ++i) state[i] ^= other[i];
}

/// Where the byte at `index` comes from when the rows are shifted.
constexpr std::size_t ShiftSource(std::size_t index) {
    // One column is four bytes. Index 30 lies in row 2, which shifts by 3 columns, so its byte
    // comes from (30 + 12) % 32 = 10.
    return (index + kRows * kRowShifts[index % kRows]) % kBlockSize;
}

void SubstituteAndShift(Block& state) {
    // The copy is needed because a byte may be overwritten before it is read as a source.
    const Block before = state;
    for (std::size_t i = 0; i < kBlockSize; ++i) state[i] = kSubstitution[before[ShiftSource(i)]];
}

void UndoSubstituteAndShift(Block& state) {
    const Block before = state;
    for (std::size_t i = 0; i < kBlockSize; ++i) state[ShiftSource(i)] = kInverseSubstitution[before[i]];
}

void MixColumns(Block& state) {
    for (std::size_t top = 0; top < kBlockSize; top += kRows) {
        const Byte a = state[top], b = state[top + 1], c = state[top + 2], d = state[top + 3];
        const Byte sum = a ^ b ^ c ^ d;
        // Works out to 2a + 3b + c + d in the field. The copies a to d keep the later rows from
        // seeing rows already mixed.
        state[top] ^= sum ^ Double(a ^ b);
        state[top + 1] ^= sum ^ Double(b ^ c);
        state[top + 2] ^= sum ^ Double(c ^ d);
        state[top + 3] ^= sum ^ Double(d ^ a);
    }
}

/// The inverse mixing polynomial is the forward one times 4x^2 + 5.
void UndoMixColumns(Block& state) {
    for (std::size_t top = 0; top < kBlockSize; top += kRows) {
        for (std::size_t i = top; i < top + 2; ++i) {
            // Makes each byte five times itself plus four times the byte two rows away. MixColumns
            // then completes the inverse.
            const Byte term = Double(Double(state[i] ^ state[i + 2]));
            state[i] ^= term;
            state[i + 2] ^= term;
        }
    }
    MixColumns(state);
}

void EncryptBlock(Block& state, const RoundKeys& keys) {
    Add(state, keys[0]);
    for (int round = 1; round <= kRounds; ++round) {
        SubstituteAndShift(state);
        // The last round has no mixing, and DecryptBlock must skip the same one.
        if (round < kRounds) MixColumns(state);
        Add(state, keys[round]);
    }
}

void DecryptBlock(Block& state, const RoundKeys& keys) {
    for (int round = kRounds; round >= 1; --round) {
        Add(state, keys[round]);
        if (round < kRounds) UndoMixColumns(state);
        UndoSubstituteAndShift(state);
    }
    Add(state, keys[0]);
}

} // namespace

Bytes EncryptRijndael(ByteView plain, BlockView key, BlockView iv) {
    // Always 1 to 32 bytes, each holding the pad length. A 32-byte text gains a whole block, so
    // the last byte can always be read as a length.
    const std::size_t padding = kBlockSize - plain.size() % kBlockSize;
    Bytes data(plain.size() + padding, static_cast<Byte>(padding));
    std::ranges::copy(plain, data.begin());

    const RoundKeys keys = ExpandKey(key);
    // Carries the chain: it starts as the iv and afterwards holds the block just enciphered, which
    // is added to the next plain block.
    Block state{};
    std::ranges::copy(iv, state.begin());
    for (std::size_t at = 0; at < data.size(); at += kBlockSize) {
        Add(state, ByteView(data).subspan(at).first<kBlockSize>());
        EncryptBlock(state, keys);
        std::ranges::copy(state, data.data() + at);
    }
    return data;
}

std::optional<Bytes> DecryptRijndael(ByteView enciphered, BlockView key, BlockView iv) {
    if (enciphered.empty() || enciphered.size() % kBlockSize != 0) return std::nullopt;

    const RoundKeys keys = ExpandKey(key);
    Bytes data(enciphered.size());
    BlockView previous = iv;
    for (std::size_t at = 0; at < data.size(); at += kBlockSize) {
        const BlockView block = enciphered.subspan(at).first<kBlockSize>();
        Block state{};
        std::ranges::copy(block, state.begin());
        DecryptBlock(state, keys);
        Add(state, previous);
        std::ranges::copy(state, data.data() + at);
        // The chain needs the enciphered block, which is still intact because the output goes to a
        // separate buffer.
        previous = block;
    }

    const Byte padding = data.back();
    // Checked before the count, since last() must not be asked for more bytes than there are.
    if (padding == 0 || padding > kBlockSize) return std::nullopt;
    if (std::ranges::count(ByteView(data).last(padding), padding) != padding) return std::nullopt;
    data.resize(data.size() - padding);
    return data;
}

} // namespace redoubt::crypto
