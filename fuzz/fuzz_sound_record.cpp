// Arbitrary text as a saved sound setting (a Base64 record of one boolean or single) must never
// crash the reader; what it accepts writes back to a record that reads the same.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "audio/Base64.h"
#include "audio/SavedValueRecord.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string error;
    bool flag = false;
    if (const auto bytes = Ruvo::Base64::Decode(text)) {
        if (Ruvo::Base64::Decode(Ruvo::Base64::Encode(*bytes)) != bytes) std::abort();
    }
    if (Ruvo::SavedValueRecord::Read(text, flag, error)) {
        bool again = !flag;
        std::string e;
        if (!Ruvo::SavedValueRecord::Read(Ruvo::SavedValueRecord::Write(flag), again, e) || again != flag) std::abort();
    } else if (error.empty()) {
        std::abort();
    }
    error.clear();
    float value = 0;
    if (Ruvo::SavedValueRecord::Read(text, value, error)) {
        float again = 0;
        std::string e;
        if (!Ruvo::SavedValueRecord::Read(Ruvo::SavedValueRecord::Write(value), again, e)) std::abort();
        if (std::memcmp(&again, &value, sizeof value) != 0) std::abort();
    } else if (error.empty()) {
        std::abort();
    }
    return 0;
}
