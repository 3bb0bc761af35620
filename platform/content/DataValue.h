#pragma once
// A small JSON value tree for content files and plain-record texts. Objects keep their keys in
// insertion order, so a written text lists fields in the order they were declared.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace Engine {

class DataValue {
public:
    enum class Kind { Null, Bool, Int, Double, String, Array, Object };
    using Array = std::vector<DataValue>;
    using Member = std::pair<std::string, DataValue>;
    using Object = std::vector<Member>;

    // Nesting deeper than this is refused by Parse (content never comes close; it bounds the
    // recursion of hostile input).
    static constexpr int MaxDepth = 200;
    // Parse refuses texts longer than this, and texts of more values than MaxValues (every
    // scalar, array, object and key counts): hostile input stays bounded in time and memory.
    // Parsing takes time linear in the text's length.
    static constexpr std::size_t MaxTextBytes = std::size_t{64} << 20;
    static constexpr std::size_t MaxValues = std::size_t{1} << 22;

    DataValue() = default;
    DataValue(std::nullptr_t) {}
    DataValue(bool b) : _value(b) {}
    DataValue(int i) : _value(static_cast<std::int64_t>(i)) {}
    DataValue(std::int64_t i) : _value(i) {}
    DataValue(double d) : _value(d) {}
    DataValue(std::string s) : _value(std::move(s)) {}
    DataValue(const char* s) : _value(std::string(s)) {}
    DataValue(Array a) : _value(std::move(a)) {}

    static DataValue MakeArray() { return DataValue(Array{}); }
    static DataValue MakeObject() {
        DataValue v;
        v._value = Object{};
        return v;
    }

    [[nodiscard]] Kind GetKind() const { return static_cast<Kind>(_value.index()); }
    [[nodiscard]] bool IsNull() const { return GetKind() == Kind::Null; }
    [[nodiscard]] bool IsBool() const { return GetKind() == Kind::Bool; }
    [[nodiscard]] bool IsInt() const { return GetKind() == Kind::Int; }
    [[nodiscard]] bool IsDouble() const { return GetKind() == Kind::Double; }
    [[nodiscard]] bool IsNumber() const { return IsInt() || IsDouble(); }
    [[nodiscard]] bool IsString() const { return GetKind() == Kind::String; }
    [[nodiscard]] bool IsArray() const { return GetKind() == Kind::Array; }
    [[nodiscard]] bool IsObject() const { return GetKind() == Kind::Object; }
    // A short word for error texts: "null", "a boolean", "a number", "a string", ...
    [[nodiscard]] const char* KindName() const;

    // Typed reads; each returns the fallback when the value is of another kind. AsDouble also
    // reads an integer.
    [[nodiscard]] bool AsBool(bool fallback = false) const;
    [[nodiscard]] std::int64_t AsInt(std::int64_t fallback = 0) const;
    [[nodiscard]] double AsDouble(double fallback = 0) const;
    [[nodiscard]] const std::string& AsString() const;  // empty for a non-string
    [[nodiscard]] const Array& AsArray() const;         // empty for a non-array
    [[nodiscard]] const Object& Members() const;        // empty for a non-object

    // Arrays and objects: the element count; 0 for scalars.
    [[nodiscard]] std::size_t Size() const;
    [[nodiscard]] const DataValue& operator[](std::size_t index) const;  // null when out of range
    // Objects: the member of that key, or nullptr.
    [[nodiscard]] const DataValue* Find(std::string_view key) const;
    [[nodiscard]] DataValue* Find(std::string_view key);
    // Objects: sets or replaces a member (a null value becomes an object first).
    DataValue& Set(std::string key, DataValue value);
    // Objects: appends a member whose key the caller knows to be new (no search).
    void AppendMember(std::string key, DataValue value);
    // Arrays: appends (a null value becomes an array first).
    DataValue& Push(DataValue value);

    // Strict JSON (RFC 8259) of one value with optional surrounding white space. Duplicate keys
    // are refused. On failure: nullopt and an error text with the line and column.
    static std::optional<DataValue> Parse(std::string_view text, std::string& error);
    // As Parse with another bound on the number of values (tests of the bound).
    static std::optional<DataValue> Parse(std::string_view text, std::string& error, std::size_t maxValues);
    // Compact JSON, or indented by two spaces. Doubles are written in their shortest form that
    // reads back to the same bits; non-finite ones as the strings "NaN", "Infinity", "-Infinity".
    [[nodiscard]] std::string ToJson(bool pretty = false) const;

    friend bool operator==(const DataValue& a, const DataValue& b) { return a._value == b._value; }

private:
    std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Object> _value;
};

}  // namespace Engine
