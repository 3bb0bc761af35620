#pragma once
// The member table of a saved asset's kept values: the class lists each kept field once with its
// key, and a saver walks the list to write or read them,
//
//     void DescribeSavedFields(SavedFieldTable& t) override {
//         SaveableScriptable::DescribeSavedFields(t);
//         t.Field("level", _currentLevel);
//     }
//
// Kept field types: std::string, std::int32_t, float, bool, Vector2, Vector3, Quaternion, Color,
// enumerations with a Hoxmire::EnumNames table (kept by value name), and arrays of strings,
// 32-bit integers and floats. Any other type does not compile.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/math/EnumNames.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Scorvale::Utilities {

class SavedFieldTable {
public:
    virtual ~SavedFieldTable() = default;

    virtual void Field(std::string_view key, std::string& value) = 0;
    virtual void Field(std::string_view key, std::int32_t& value) = 0;
    virtual void Field(std::string_view key, float& value) = 0;
    virtual void Field(std::string_view key, bool& value) = 0;
    virtual void Field(std::string_view key, Engine::Vector2& value) = 0;
    virtual void Field(std::string_view key, Engine::Vector3& value) = 0;
    virtual void Field(std::string_view key, Engine::Quaternion& value) = 0;
    virtual void Field(std::string_view key, Engine::Color& value) = 0;
    virtual void Field(std::string_view key, std::vector<std::string>& value) = 0;
    virtual void Field(std::string_view key, std::vector<std::int32_t>& value) = 0;
    virtual void Field(std::string_view key, std::vector<float>& value) = 0;

    // An enumeration, kept as the name of its value (a number when the value has no name).
    template <Hoxmire::NamedEnum E>
    void Field(std::string_view key, E& value) {
        EnumField(key, Hoxmire::EnumToText(value), [&value](std::string_view text) {
            E parsed{};
            if (!Hoxmire::TryEnumFromText(text, parsed)) return false;
            value = parsed;
            return true;
        });
    }

protected:
    // `assign` parses a text into the field and reports whether it could.
    virtual void EnumField(std::string_view key, const std::string& currentName,
                           const std::function<bool(std::string_view)>& assign) = 0;
};

// An object that lists kept fields.
class ISavedFields {
public:
    virtual ~ISavedFields() = default;
    virtual void DescribeSavedFields(SavedFieldTable& table) = 0;
};

}  // namespace Scorvale::Utilities
