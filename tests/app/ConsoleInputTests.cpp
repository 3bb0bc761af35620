/*
 * Drives ConsoleInput through a pipe and reads its answers from a temporary file, covering an
 * empty pipe, a line split over two writes and the end of input.
 */
#include "app/game/ConsoleInput.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "platform/core/DebugConsole.h"

namespace {

// Its one argument lands in n, which the answers print back.
struct Echo : Engine::ConsoleCommand {
    void DescribeVariables(Engine::ConsoleVariables& v) override { v.Int("n", &n); }
    void Execute() override {}
    std::int32_t n = 0;
};

// Reading to the end leaves the file position there, so later answers are appended and each check
// sees all of them so far.
std::string ReadAll(std::FILE* f) {
    std::rewind(f);
    std::string text;
    char buffer[256];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, f)) text.append(buffer, n);
    return text;
}

TEST(ConsoleInput, RunsCompleteLinesWithoutWaitingAndStopsAtTheEndOfInput) {
    Engine::DebugConsole::Reset();
    Engine::DebugConsole::Register<Echo>("Echo", "answers");
    int fds[2];
    ASSERT_EQ(::pipe(fds), 0);
    std::FILE* out = std::tmpfile();
    Scorvale::App::ConsoleInput input(fds[0], out);

    input.Poll();  // nothing there yet: returns at once
    const std::string first = "Echo 4\nEcho x\nEch";
    ASSERT_EQ(::write(fds[1], first.data(), first.size()), static_cast<ssize_t>(first.size()));
    input.Poll();
    EXPECT_EQ(ReadAll(out), "ok: Echo n=4\nerror: n: 'x' is not a whole number\n");
    EXPECT_TRUE(input.Open());

    // The rest of the unfinished line, then the end of the input.
    ASSERT_EQ(::write(fds[1], "o 9", 3), 3);
    ::close(fds[1]);
    // "o 9" joins the kept "Ech" to make "Echo 9", which runs without a newline because the input
    // has ended.
    input.Poll();
    EXPECT_FALSE(input.Open());
    EXPECT_EQ(ReadAll(out), "ok: Echo n=4\nerror: n: 'x' is not a whole number\nok: Echo n=9\n");
    ::close(fds[0]);
    std::fclose(out);
    Engine::DebugConsole::Reset();
}

}  // namespace
