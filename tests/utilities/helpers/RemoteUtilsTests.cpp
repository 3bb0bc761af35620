/*
 * Checks how remote test values are read through their ids, and that the digest helpers give the
 * published results in their own text formats. The first test puts a RemoteConfig component in a
 * scene and lets RemoteUtils find it without being handed it; the digest test needs no engine.
 */
#include "utilities/helpers/RemoteUtils.h"

#include <gtest/gtest.h>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "template/config/RemoteConfig.h"
#include "utilities/helpers/StaticFunctions.h"

namespace {

using Kestrune::RemoteConfig;
using Scorvale::Utilities::AbTestId;
using Scorvale::Utilities::RemoteUtils;
using Scorvale::Utilities::StaticFunctions;

TEST(RemoteUtils, ReadsTheTestValuesByTheirIds) {
    Engine::Runtime runtime;
    RemoteConfig::ClearDebugKeys();
    auto* config = Engine::SceneObject::Create("RemoteConfig")->AddComponent<RemoteConfig>();
    // Builds an entry whose value sits in defaultValue, which is what the lookups below are
    // expected to return.
    auto item = [](std::string name, std::string value) {
        RemoteConfig::ConfigItem i;
        i.kind = RemoteConfig::Kind::Config;
        i.name = std::move(name);
        i.defaultValue = std::move(value);
        return i;
    };
    config->configs = {item("InterShow", "A"), item("BannerShow", "12")};
    EXPECT_TRUE(RemoteUtils::Assert(AbTestId::InterShow, "A"));
    EXPECT_FALSE(RemoteUtils::Assert(AbTestId::InterShow, "a"));  // ordinal comparison
    EXPECT_EQ(RemoteUtils::GetInt(AbTestId::BannerShow), 12);
    // "A" is not a number, so the integer read falls back to -1.
    EXPECT_EQ(RemoteUtils::GetInt(AbTestId::InterShow), -1);
}

TEST(StaticFunctionsDigests, MatchTheStandardVectors) {
    EXPECT_EQ(StaticFunctions::sha256(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(StaticFunctions::sha256("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    // This message is 56 bytes long. With the padding byte and the 8 length bytes it no longer
    // fits one 64-byte block, so the second block is exercised too.
    EXPECT_EQ(StaticFunctions::sha256("abcdbcdecdefdefgefghfghighijhijkijkljklmklmnlmnomnopnopq"),
              "248d6a61d20638b8e5c026930c3e6039a33ce45964ff2167f6ecedd419db06c1");
    // This format is upper case with a dash between bytes, unlike the plain lower-case sha256
    // text.
    EXPECT_EQ(StaticFunctions::Sha1Sum2("abc"), "A9-99-3E-36-47-06-81-6A-BA-3E-25-71-78-50-C2-6C-9C-D0-D8-9D");
    EXPECT_EQ(StaticFunctions::Sha1Sum2(""), "DA-39-A3-EE-5E-6B-4B-0D-32-55-BF-EF-95-60-18-90-AF-D8-07-09");
    // Outside ASCII a character counts as "?".
    EXPECT_EQ(StaticFunctions::Sha1Sum2("\xC3\xA9"), StaticFunctions::Sha1Sum2("?"));
    // Tests the shape and not the digest itself: 16 bytes make 32 hex digits plus 15 separators,
    // 47 in all.
    EXPECT_EQ(StaticFunctions::md5("abc").size(), 47u);
}

}  // namespace
