/*
 * Tests the WAV reader on files built in memory and then on files from disk. MakeWav turns a
 * WavSpec into bytes; the good cases check the decoded samples, while BadWavs cuts or alters such
 * bytes and pairs each result with words the error must contain. The last test loads the shipped
 * clips, so it needs the assets folder in place.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/WavFile.h"

using namespace Engine;

namespace {

// RIFF numbers are little-endian, so the lowest byte goes first whatever the host's byte order: 16
// is written as the bytes 16, 0, 0, 0.
void PutU32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}
void PutU16(std::vector<std::uint8_t>& b, std::uint16_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
// Copies exactly four bytes, so a tag needs four characters; "fmt " carries its trailing space for
// that reason.
void PutTag(std::vector<std::uint8_t>& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

// The defaults describe a valid file: 16-bit mono PCM (format 1) with samples at zero, half scale
// and both extremes. Tests change a field or two to get the variant they need.
struct WavSpec {
    std::uint16_t format = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = 22050;
    std::uint16_t bits = 16;
    std::vector<std::int16_t> samples{0, 16384, -32768, 32767};
    bool extraChunk = false;  // an odd-sized "LIST" chunk before "data"
};

// Without the extra chunk, the "fmt " content lies at bytes 20 to 35, the "data" tag at 36, its
// size at 40 and the samples from 44 on. BadWavs cuts and patches at these offsets, so a change of
// layout here must be followed there.
std::vector<std::uint8_t> MakeWav(const WavSpec& s) {
    std::vector<std::uint8_t> b;
    PutTag(b, "RIFF");
    PutU32(b, 0);  // patched below
    PutTag(b, "WAVE");
    PutTag(b, "fmt ");
    PutU32(b, 16);
    PutU16(b, s.format);
    PutU16(b, s.channels);
    PutU32(b, s.rate);
    PutU32(b, s.rate * s.channels * s.bits / 8);
    PutU16(b, static_cast<std::uint16_t>(s.channels * s.bits / 8));
    PutU16(b, s.bits);
    if (s.extraChunk) {
        PutTag(b, "LIST");
        // The size counts the 3 content bytes but not the pad. A reader that skips just 3 lands on
        // the pad byte and misses the "data" tag.
        PutU32(b, 3);
        b.insert(b.end(), {'a', 'b', 'c', 0});  // 3 bytes and the pad byte
    }
    PutTag(b, "data");
    // Samples take two bytes each whatever bits says, so the EightBit case differs from a good
    // file in its header alone.
    PutU32(b, static_cast<std::uint32_t>(s.samples.size() * 2));
    for (std::int16_t v : s.samples) PutU16(b, static_cast<std::uint16_t>(v));
    // The RIFF size leaves out the 8 bytes of its own tag and size field: the default file has 44
    // + 8 = 52 bytes, so 44 is stored.
    const auto riff = static_cast<std::uint32_t>(b.size() - 8);
    for (int i = 0; i < 4; ++i) b[4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(riff >> (8 * i));
    return b;
}

TEST(WavFile, DecodesSixteenBitPcmToUnitFloats) {
    WavSpec wav;
    wav.extraChunk = true;
    std::string error;
    auto data = WavFile::Parse(MakeWav(wav), error);
    ASSERT_TRUE(data) << error;
    EXPECT_EQ(data->sampleRate, 22050);
    EXPECT_EQ(data->channels, 1);
    ASSERT_EQ(data->samples.size(), 4u);
    EXPECT_FLOAT_EQ(data->samples[0], 0.0f);
    EXPECT_FLOAT_EQ(data->samples[1], 0.5f);
    EXPECT_FLOAT_EQ(data->samples[2], -1.0f);
    // Both signs are divided by 32768, so -32768 reaches exactly -1 while 32767 stays just below
    // 1.
    EXPECT_FLOAT_EQ(data->samples[3], 32767.0f / 32768.0f);
}

TEST(WavFile, StereoFramesCountBothChannels) {
    WavSpec wav;
    wav.channels = 2;
    std::string error;
    auto data = WavFile::Parse(MakeWav(wav), error);
    ASSERT_TRUE(data) << error;
    EXPECT_EQ(data->FrameCount(), 2u);
}

struct BadWav {
    const char* name;
    std::vector<std::uint8_t> bytes;
    const char* reason;
};

std::vector<BadWav> BadWavs() {
    const std::vector<std::uint8_t> good = MakeWav({});
    std::vector<BadWav> cases;
    cases.push_back({"Empty", {}, "not a RIFF/WAVE file"});
    // 12 bytes end right after "WAVE", before any chunk. The cut at 30 leaves 10 of the 16 "fmt "
    // bytes, the one 3 bytes from the end leaves 5 of the 8 sample bytes, and the one at 36 ends
    // exactly where "data" would begin.
    cases.push_back({"HeaderOnly", {good.begin(), good.begin() + 12}, "no \"fmt \" chunk"});
    cases.push_back({"CutInsideFmt", {good.begin(), good.begin() + 30}, "truncated \"fmt \" chunk"});
    cases.push_back({"CutInsideData", {good.begin(), good.end() - 3}, "truncated \"data\" chunk"});
    cases.push_back({"NoData", {good.begin(), good.begin() + 36}, "no \"data\" chunk"});
    WavSpec eight;
    eight.bits = 8;
    cases.push_back({"EightBit", MakeWav(eight), "16 expected"});
    WavSpec floats;
    floats.format = 3;
    cases.push_back({"FloatEncoding", MakeWav(floats), "unsupported encoding 3"});
    WavSpec six;
    six.channels = 6;
    cases.push_back({"SixChannels", MakeWav(six), "unsupported channel count 6"});
    WavSpec odd;
    odd.channels = 2;
    odd.samples = {1, 2, 3};
    cases.push_back({"HalfFrame", MakeWav(odd), "whole number of frames"});
    std::vector<std::uint8_t> huge = good;
    // The size becomes 4294967295. An end computed in 32 bits as 44 plus that size would wrap
    // round to 43 and seem to fit.
    huge[40] = 0xff;  // data size far past the end
    huge[41] = 0xff;
    huge[42] = 0xff;
    huge[43] = 0xff;
    cases.push_back({"DataSizePastEnd", huge, "truncated \"data\" chunk"});
    return cases;
}

class WavFileRejects : public ::testing::TestWithParam<BadWav> {};

TEST_P(WavFileRejects, WithAReasonAndNoData) {
    std::string error;
    EXPECT_FALSE(WavFile::Parse(GetParam().bytes, error));
    // The reason is matched as a part of the message, so the wording around it is free to change.
    EXPECT_NE(error.find(GetParam().reason), std::string::npos) << error;
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them unique, so
// each case name is a single distinct word.
INSTANTIATE_TEST_SUITE_P(Malformed, WavFileRejects, ::testing::ValuesIn(BadWavs()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WavFile, MissingFileIsAnErrorNamingIt) {
    std::string error;
    EXPECT_FALSE(WavFile::Read("/nonexistent/dir/none.wav", error));
    EXPECT_NE(error.find("/nonexistent/dir/none.wav"), std::string::npos) << error;
    EXPECT_EQ(AudioClip::Load("/nonexistent/dir/none.wav", error), nullptr);
}

// The shipped clips are written by scripts/make_sounds.py: short mono 22050 Hz files.
TEST(WavFile, ShippedClipsLoad) {
    const std::filesystem::path dir = std::filesystem::path(SCORVALE_ASSETS_DIR) / "Audio";
    int count = 0;
    for (const char* name : {"hit", "punch", "kick", "coin", "click", "win", "lose", "laser", "teleport",
                             "music_menu", "music_battle"}) {
        std::string error;
        auto clip = AudioClip::Load(dir / (std::string(name) + ".wav"), error);
        ASSERT_TRUE(clip) << error;
        EXPECT_EQ(clip->Name(), name);
        EXPECT_EQ(clip->Frequency(), 22050);
        EXPECT_EQ(clip->Channels(), 1);
        EXPECT_GT(clip->Length(), 0.03f);
        EXPECT_LT(clip->Length(), 8.5f);
        ++count;
    }
    EXPECT_EQ(count, 11);
}

}  // namespace
