#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/text/CaptureSink.h"
#include "platform/text/Log.h"

using namespace Engine;

namespace {

TEST(Log, CaptureRecordsLevelsAndRestoresThePreviousSink) {
    LogSink* const before = Log::Sink();
    {
        CaptureSink outer;
        Log::Info("one");
        {
            CaptureSink inner;
            Log::Warning("two");
            EXPECT_TRUE(inner.Contains(LogLevel::Warning, "two"));
            EXPECT_FALSE(outer.Contains(LogLevel::Warning, "two"));
        }
        EXPECT_EQ(Log::Sink(), &outer);
        Log::Error("three <b>x</b>");
        EXPECT_EQ(outer.Count(LogLevel::Info), 1U);
        EXPECT_EQ(outer.Count(LogLevel::Warning), 0U);
        EXPECT_TRUE(outer.Contains(LogLevel::Error, "<b>x</b>"));
        EXPECT_FALSE(outer.Contains(LogLevel::Info, "three"));
        outer.Clear();
        EXPECT_EQ(outer.Count(LogLevel::Error), 0U);
    }
    EXPECT_EQ(Log::Sink(), before);
    Log::SetSink(nullptr);
    EXPECT_EQ(Log::Sink(), before);
}

TEST(Log, ExceptionIsAnErrorWithContextAndWhat) {
    CaptureSink capture;
    Log::Exception(std::runtime_error("boom"), "Update of Player");
    Log::Exception(std::logic_error("bare"));
    ASSERT_EQ(capture.Count(LogLevel::Error), 2U);
    EXPECT_TRUE(capture.Contains(LogLevel::Error, "Update of Player: boom"));
    EXPECT_EQ(capture.Entries()[1].message, "bare");
}

TEST(Log, PauseRequestStaysUntilCleared) {
    Log::ClearPause();
    EXPECT_FALSE(Log::PauseRequested());
    Log::RequestPause();
    EXPECT_TRUE(Log::PauseRequested());
    EXPECT_TRUE(Log::PauseRequested());
    Log::ClearPause();
    EXPECT_FALSE(Log::PauseRequested());
}

TEST(Log, LevelWords) {
    EXPECT_EQ(LevelWord(LogLevel::Info), "info");
    EXPECT_EQ(LevelWord(LogLevel::Warning), "warning");
    EXPECT_EQ(LevelWord(LogLevel::Error), "error");
}

}  // namespace
