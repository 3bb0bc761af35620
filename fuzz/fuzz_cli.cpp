// Arbitrary command lines (arguments separated by NUL bytes) must never crash the option parser;
// what it accepts is within the documented bounds (a run always ends).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/game/AppOptions.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> args(1);
    for (std::size_t i = 0; i < size; ++i) {
        if (data[i] == 0) {
            args.emplace_back();
        } else {
            args.back() += static_cast<char>(data[i]);
        }
    }
    Scorvale::App::AppOptions options;
    const auto error = Scorvale::App::ParseOptions(args, options);
    if (error) {
        if (error->empty()) std::abort();
        return 0;
    }
    if (options.seconds && !(std::isfinite(*options.seconds) && *options.seconds >= 0 &&
                             *options.seconds <= Scorvale::App::MAX_RUN_SECONDS))
        std::abort();
    if (options.frames && (*options.frames < 0 || *options.frames > Scorvale::App::MAX_RUN_FRAMES)) std::abort();
    if (options.width < 64 || options.height < 64 || options.width > 8192 || options.height > 8192) std::abort();
    return 0;
}
