#pragma once
// A private assets folder with short clips for the audio tests, installed as the assets root,
// and an in-memory preferences store installed as the current one.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/content/Prefs.h"
#include "platform/content/PrefsStore.h"
#include "platform/content/Resources.h"

namespace AudioTest {

class Assets {
public:
    Assets() {
        static int counter = 0;
        _root = std::filesystem::temp_directory_path() /
                ("scorvale-audio-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
        std::filesystem::create_directories(_root / "Audio");
        Engine::Resources::SetRoot(_root);
        Engine::Prefs::SetCurrent(&prefs);
    }
    ~Assets() {
        Engine::Prefs::SetCurrent(nullptr);
        Engine::Resources::SetRoot("assets");
        std::error_code ec;
        std::filesystem::remove_all(_root, ec);
    }
    Assets(const Assets&) = delete;
    Assets& operator=(const Assets&) = delete;

    // A mono 16-bit clip at 1000 frames per second: `frames` frames long (100 = 0.1 s).
    void WriteClip(const std::string& key, int frames) {
        std::string b = "RIFF";
        auto u32 = [&](std::uint32_t v) {
            for (int i = 0; i < 4; ++i) b.push_back(static_cast<char>(v >> (8 * i)));
        };
        auto u16 = [&](std::uint16_t v) {
            b.push_back(static_cast<char>(v));
            b.push_back(static_cast<char>(v >> 8));
        };
        const auto bytes = static_cast<std::uint32_t>(frames * 2);
        u32(36 + bytes);
        b += "WAVEfmt ";
        u32(16);
        u16(1);
        u16(1);
        u32(1000);
        u32(2000);
        u16(2);
        u16(16);
        b += "data";
        u32(bytes);
        for (int i = 0; i < frames; ++i) u16(4096);
        Write(key + ".wav", b);
    }
    void Write(const std::string& relative, const std::string& bytes) {
        const auto file = _root / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }

    Engine::PrefsStore prefs;

private:
    std::filesystem::path _root;
};

}  // namespace AudioTest
