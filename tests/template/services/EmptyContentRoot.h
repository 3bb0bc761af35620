#pragma once
// Points the content folder at an empty one for a test's scope: a service that falls back to
// loading its settings finds none, whatever content types earlier tests of the process registered.
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/content/Resources.h"

namespace Kestrune::Tests {

class EmptyContentRoot {
public:
    EmptyContentRoot()
        : _saved(Engine::Resources::Root()),
          _empty(std::filesystem::temp_directory_path() / ("scorvale-no-content-" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(_empty);
        Engine::Resources::SetRoot(_empty);
    }
    ~EmptyContentRoot() {
        Engine::Resources::SetRoot(_saved);
        std::error_code ignored;
        std::filesystem::remove_all(_empty, ignored);
    }
    EmptyContentRoot(const EmptyContentRoot&) = delete;
    EmptyContentRoot& operator=(const EmptyContentRoot&) = delete;

private:
    std::filesystem::path _saved;
    std::filesystem::path _empty;
};

}  // namespace Kestrune::Tests
