/*
 * Computes SHA-1 and SHA-256 digests of a byte string held in memory. Both pad a copy of the
 * message with Padded, read each 64-byte block as big-endian words with Word, run their rounds
 * over it and add the result to a running state, which Bytes turns into the digest. No state
 * outlives a call. The constants, rotation counts and order of rounds are fixed by the algorithms;
 * changing one changes the digests.
 */
#include "platform/text/Sha.h"

#include <vector>

namespace Engine {

namespace {

// n must stay within 1 to 31, because shifting a 32-bit value by 32 is undefined; the callers pass
// constants from 1 to 30.
std::uint32_t Rotl(std::uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }
std::uint32_t Rotr(std::uint32_t x, int n) { return (x >> n) | (x << (32 - n)); }

// The message with its padding: a 1 bit, zeros, and the bit length, to a multiple of 64 bytes.
std::vector<std::uint8_t> Padded(std::string_view data) {
    std::vector<std::uint8_t> m(data.begin(), data.end());
    // Taken from the original size, before padding makes m longer.
    const std::uint64_t bits = static_cast<std::uint64_t>(data.size()) * 8;
    // Added even when the message already fills a block. A 55-byte message reaches 56 here and
    // ends at 64 bytes; a 56-byte one reaches 57, is filled to 120 and ends at 128.
    m.push_back(0x80);
    while (m.size() % 64 != 56) m.push_back(0);
    // Most significant byte first, eight bytes, which completes the last block.
    for (int i = 7; i >= 0; --i) m.push_back(static_cast<std::uint8_t>(bits >> (i * 8)));
    return m;
}

std::uint32_t Word(const std::uint8_t* p) {
    // The casts come before the shifts, as a byte would promote to signed int and a shift by 24
    // could reach its sign bit. Bytes 61 62 63 80 (hex) give 0x61626380.
    return (static_cast<std::uint32_t>(p[0]) << 24) | (static_cast<std::uint32_t>(p[1]) << 16) |
           (static_cast<std::uint32_t>(p[2]) << 8) | p[3];
}

// Writes the words back big-endian; N may be at most 4 * W. For i = 5 it takes h[1] >> 16, the
// second byte of the second word.
template <std::size_t N, std::size_t W>
std::array<std::uint8_t, N> Bytes(const std::array<std::uint32_t, W>& h) {
    std::array<std::uint8_t, N> out{};
    for (std::size_t i = 0; i < N; ++i) out[i] = static_cast<std::uint8_t>(h[i / 4] >> (24 - 8 * (i % 4)));
    return out;
}

}  // namespace

Sha1Digest Sha1(std::string_view data) {
    std::array<std::uint32_t, 5> h{0x67452301, 0xEFCDAB89, 0x98BADCFE, 0x10325476, 0xC3D2E1F0};
    const auto m = Padded(data);
    // Padded returns a non-zero multiple of 64 bytes, so the reads stay in range and even an empty
    // message runs one block.
    for (std::size_t block = 0; block < m.size(); block += 64) {
        std::uint32_t w[80];
        for (int t = 0; t < 16; ++t) w[t] = Word(&m[block + static_cast<std::size_t>(t) * 4]);
        // Each word depends on earlier ones, back to t - 16, so the schedule must be filled in
        // ascending order.
        for (int t = 16; t < 80; ++t) w[t] = Rotl(w[t - 3] ^ w[t - 8] ^ w[t - 14] ^ w[t - 16], 1);
        std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4];
        for (int t = 0; t < 80; ++t) {
            std::uint32_t f, k;
            if (t < 20) {
                // Picks the bit of c where b has a 1 and that of d where it has a 0.
                f = (b & c) | (~b & d);
                k = 0x5A827999;
            } else if (t < 40) {
                f = b ^ c ^ d;
                k = 0x6ED9EBA1;
            } else if (t < 60) {
                // Majority: a bit is set when at least two of b, c and d have it.
                f = (b & c) | (b & d) | (c & d);
                k = 0x8F1BBCDC;
            } else {
                f = b ^ c ^ d;
                k = 0xCA62C1D6;
            }
            const std::uint32_t temp = Rotl(a, 5) + f + e + k + w[t];
            // The variables shift from the last to the first, so each takes its neighbour's old
            // value; temp was computed before they change.
            e = d;
            d = c;
            c = Rotl(b, 30);
            b = a;
            a = temp;
        }
        // Adding to the state instead of replacing it chains the blocks; unsigned sums wrap modulo
        // 2^32, as the algorithm requires.
        h[0] += a;
        h[1] += b;
        h[2] += c;
        h[3] += d;
        h[4] += e;
    }
    return Bytes<20>(h);
}

Sha256Digest Sha256(std::string_view data) {
    static constexpr std::uint32_t K[64] = {
        0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
        0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
        0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
        0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
        0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
        0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
        0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
        0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2};
    std::array<std::uint32_t, 8> h{0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                   0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    const auto m = Padded(data);
    for (std::size_t block = 0; block < m.size(); block += 64) {
        std::uint32_t w[64];
        for (int t = 0; t < 16; ++t) w[t] = Word(&m[block + static_cast<std::size_t>(t) * 4]);
        for (int t = 16; t < 64; ++t) {
            // The last term is a plain shift, not a rotation, so its low bits are dropped.
            const std::uint32_t s0 = Rotr(w[t - 15], 7) ^ Rotr(w[t - 15], 18) ^ (w[t - 15] >> 3);
            const std::uint32_t s1 = Rotr(w[t - 2], 17) ^ Rotr(w[t - 2], 19) ^ (w[t - 2] >> 10);
            w[t] = w[t - 16] + s0 + w[t - 7] + s1;
        }
        // The eighth variable is hh because h already names the state array.
        std::uint32_t a = h[0], b = h[1], c = h[2], d = h[3], e = h[4], f = h[5], g = h[6], hh = h[7];
        for (int t = 0; t < 64; ++t) {
            const std::uint32_t S1 = Rotr(e, 6) ^ Rotr(e, 11) ^ Rotr(e, 25);
            const std::uint32_t ch = (e & f) ^ (~e & g);
            const std::uint32_t t1 = hh + S1 + ch + K[t] + w[t];
            const std::uint32_t S0 = Rotr(a, 2) ^ Rotr(a, 13) ^ Rotr(a, 22);
            const std::uint32_t maj = (a & b) ^ (a & c) ^ (b & c);
            const std::uint32_t t2 = S0 + maj;
            hh = g;
            g = f;
            f = e;
            // Needs the old d, so it comes before d takes c's value.
            e = d + t1;
            d = c;
            c = b;
            b = a;
            a = t1 + t2;
        }
        h[0] += a;
        h[1] += b;
        h[2] += c;
        h[3] += d;
        h[4] += e;
        h[5] += f;
        h[6] += g;
        h[7] += hh;
    }
    return Bytes<32>(h);
}

}  // namespace Engine
