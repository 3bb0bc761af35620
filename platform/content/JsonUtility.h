#pragma once
// Plain records to and from JSON text through their member tables: compact text, fields in
// table order ({"isActive":true,"name":"daily","startTime":12.5}).
#include <optional>
#include <string>
#include <string_view>

#include "platform/content/DataValue.h"
#include "platform/content/FieldTable.h"

namespace Engine {

class JsonUtility {
public:
    template <class T>
    static std::string ToJson(const T& value, bool pretty = false) {
        return FieldTable<T>::Get().Write(value).ToJson(pretty);
    }

    // Reads over the current values of target: fields the text does not name are kept, keys
    // without a field are skipped (texts written by other versions of a record still load).
    // False with an error text for malformed JSON or a value of the wrong type.
    template <class T>
    static bool FromJsonOverwrite(std::string_view json, T& target, std::string* error = nullptr) {
        std::string parseError;
        auto doc = DataValue::Parse(json, parseError);
        if (!doc) {
            if (error) *error = parseError;
            return false;
        }
        FieldReader r;
        r.SetIgnoreUnknownFields(true);
        if (FieldTable<T>::Get().Read(target, *doc, r)) return true;
        if (error) *error = r.Error();
        return false;
    }

    // A new T read from the text, or nullopt as above.
    template <class T>
    static std::optional<T> FromJson(std::string_view json, std::string* error = nullptr) {
        T value{};
        if (!FromJsonOverwrite(json, value, error)) return std::nullopt;
        return value;
    }
};

}  // namespace Engine
