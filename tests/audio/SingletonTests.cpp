/*
 * Exercises how a Singleton finds its instance in the scene, makes one on demand, and behaves once
 * that instance is destroyed or a second one exists. Both the returned pointer and the log message
 * are checked.
 */
#include <gtest/gtest.h>

#include "audio/Singleton.h"
#include "platform/text/CaptureSink.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"

namespace {

// Instances are per type and per process, so each case has a type of its own.
class Found : public Ruvo::Singleton<Found> {};
class Made : public Ruvo::Singleton<Made> {};
class Twice : public Ruvo::Singleton<Twice> {};

TEST(Singleton, UsesTheInstanceInTheScene) {
    Engine::CaptureSink log;
    Engine::Runtime runtime;
    // The component is placed before the first call to Instance, because that call does the
    // search.
    Found* placed = Engine::SceneObject::Create("Placed")->AddComponent<Found>();
    EXPECT_EQ(Found::Instance(), placed);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "[Singleton] Using instance already created: Placed"));
}

TEST(Singleton, MakesOneWhenNoneExistsAndAnswersNullOnceItIsDestroyed) {
    Engine::CaptureSink log;
    Engine::Runtime runtime;
    Made* made = Made::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetSceneObject().Name(), "(singleton) Made");
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Info, "[Singleton] An instance of Made"));
    // A second call must hand back the same component and not make another object.
    EXPECT_EQ(Made::Instance(), made);

    Engine::Destroy(&made->GetSceneObject());
    // Unlike the first call, this one makes no replacement, so callers must expect null after
    // destruction.
    EXPECT_EQ(Made::Instance(), nullptr);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Warning, "[Singleton] Instance 'Made' already destroyed on application quit."));
}

TEST(Singleton, TwoInTheScenesIsAnError) {
    Engine::CaptureSink log;
    Engine::Runtime runtime;
    Twice* first = Engine::SceneObject::Create("A")->AddComponent<Twice>();
    Engine::SceneObject::Create("B")->AddComponent<Twice>();
    // Despite the error the caller still gets an instance, the one created first.
    EXPECT_EQ(Twice::Instance(), first);
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error,
                             "[Singleton] Something went really wrong  - there should never be more than 1 singleton!"));
}

}  // namespace
