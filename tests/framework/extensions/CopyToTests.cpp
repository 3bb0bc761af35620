/*
 * Checks three kinds of helper: copying a component onto another object, reading an enum value
 * from text, and setting a colour in place. The copy relies on the field table a type describes
 * and on its registration with TypeRegistry, and the enum lookup on an EnumNames specialisation.
 */
#include <gtest/gtest.h>

#include "framework/extensions/ComponentExtension.h"
#include "platform/content/TypeRegistry.h"
#include "platform/core/Runtime.h"
#include "platform/text/CaptureSink.h"
#include "platform/text/Log.h"

namespace {

class Tint : public Engine::Component {
public:
    int level = 0;
    std::string label;
    // The copy works from this table, so a new field has to be listed here to be carried over.
    static void DescribeFields(Engine::FieldTable<Tint>& t) { t.Field("level", &Tint::level).Field("label", &Tint::label); }
};
// Has no field table and is not registered, which is why copying it fails with a logged error and
// a null result.
class Unlisted : public Engine::Component {};

using Hoxmire::ComponentExtension;

TEST(ComponentCopyTo, CopiesTheMemberTableOntoAnExistingOrANewComponent) {
    Engine::Runtime runtime;
    Engine::TypeRegistry::RegisterComponent<Tint>("CopyToTint");
    Engine::SceneObject* from = Engine::SceneObject::Create("From");
    Engine::SceneObject* to = Engine::SceneObject::Create("To");
    auto* original = from->AddComponent<Tint>();
    original->level = 7;
    original->label = "seven";
    auto* existing = to->AddComponent<Tint>();
    // By default a component of the same type already on the target is overwritten and returned.
    EXPECT_EQ(ComponentExtension::CopyTo(original, *to), existing);
    EXPECT_EQ(existing->level, 7);
    EXPECT_EQ(existing->label, "seven");

    // Add mode creates a second component beside the existing one. The last argument removes the
    // original after the copy, so its pointer must not be used below.
    Tint* added = ComponentExtension::CopyTo(original, *to, ComponentExtension::CopyMode::Add, true);
    ASSERT_NE(added, nullptr);
    EXPECT_NE(added, existing);
    EXPECT_EQ(added->level, 7);
    EXPECT_EQ(from->GetComponent<Tint>(), nullptr);  // the original was removed

    Engine::CaptureSink log;
    Engine::Log::SetSink(&log);
    EXPECT_EQ(ComponentExtension::CopyTo(from->AddComponent<Unlisted>(), *to), nullptr);
    Engine::Log::SetSink(nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "cannot be copied"));
}

}  // namespace

#include "framework/extensions/ColorExtension.h"
#include "framework/extensions/StringExtension.h"

namespace {
enum class Side { None = 0, Player = 1, Enemy = 2 };
}  // namespace
// A specialisation cannot be declared inside the unnamed namespace, hence the break around it, and
// it has to come before the first ToEnum<Side>.
template <>
struct Hoxmire::EnumNames<Side> {
    static constexpr std::array<Hoxmire::EnumEntry<Side>, 3> Entries{
        {{Side::None, "None"}, {Side::Player, "Player"}, {Side::Enemy, "Enemy"}}};
};

namespace {

TEST(StringToEnum, ReadsNamesAndNumbersElseTheDefault) {
    EXPECT_EQ(Hoxmire::StringExtension::ToEnum<Side>("Enemy"), Side::Enemy);
    EXPECT_EQ(Hoxmire::StringExtension::ToEnum<Side>("1"), Side::Player);
    EXPECT_EQ(Hoxmire::StringExtension::ToEnum("enemy", Side::Player), Side::Player);  // names are case-sensitive
    EXPECT_EQ(Hoxmire::StringExtension::ToEnum<Side>(""), Side::None);
}

TEST(ColorSet, SetsTheCallersColour) {
    Engine::Color32 c{1, 2, 3, 4};
    Hoxmire::ColorExtension::Set(c, 10, 20, 30);
    EXPECT_EQ(c.r, 10);
    EXPECT_EQ(c.g, 20);
    EXPECT_EQ(c.b, 30);
    // No alpha was passed, so it becomes 255 and does not keep the earlier 4.
    EXPECT_EQ(c.a, 255);
}

}  // namespace
