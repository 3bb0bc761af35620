/*
 * Parses JSON text into a tree of DataValue, writes such a tree back as text and gives typed
 * access to it. Each Parse call runs its own Parser, whose methods share one position in the text;
 * the first failure stores a message and returns false through all levels up to Run, which adds
 * line and column. Objects keep their members as a list in order of insertion, so lookup is a
 * linear search and output follows that order. Accessors do not fail on the wrong kind: they give
 * a fallback, an empty value or null.
 */
#include "platform/content/DataValue.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <algorithm>
#include <functional>
#include <vector>

namespace Engine {

namespace {

// Shared by the accessors that return references, which need an object that outlives the call.
const std::string& EmptyString() {
    static const std::string s;
    return s;
}
const DataValue& NullValue() {
    static const DataValue v;
    return v;
}

// The duplicate-key check of a large object: an open-addressing table of member indices (no key
// copies, no allocation per key), so that parsing an object stays linear in its keys.
class KeyIndex {
public:
    // False when members already holds the key; otherwise records that it will be at `index`.
    bool Add(const DataValue::Object& members, std::string_view key, std::size_t index) {
        // Keeps the table at most half full, so that the probe in Place always meets a free slot
        // and ends. With 64 slots, 32 keys fit; the next gives 33 * 2 = 66 > 64 and the table
        // doubles to 128. The very first call finds no slots and always grows.
        if ((_count + 1) * 2 > _slots.size()) Grow(members);
        return Place(members, key, index);
    }

private:
    // Linear probing from the hash. The mask stands in for a modulo, which works only because the
    // slot count is a power of two: 64, then doubled.
    bool Place(const DataValue::Object& members, std::string_view key, std::size_t index) {
        const std::size_t mask = _slots.size() - 1;
        for (std::size_t i = std::hash<std::string_view>{}(key) & mask;; i = (i + 1) & mask) {
            if (_slots[i] == 0) {
                // Stored one higher than the index, so that member 0 is not taken for a free slot.
                _slots[i] = static_cast<std::uint32_t>(index + 1);
                ++_count;
                return true;
            }
            // Reads the key from members, so each recorded member must have been appended before
            // the next key is added. ParseObject does so, or fails as a whole.
            if (members[_slots[i] - 1].first == key) return false;
        }
    }
    // Places all existing members anew, since their slots depend on the table size. This also
    // takes in the keys that were added to the object before the index came into use.
    void Grow(const DataValue::Object& members) {
        _slots.assign(std::max<std::size_t>(64, _slots.size() * 2), 0);
        _count = 0;
        for (std::size_t i = 0; i < members.size(); ++i) Place(members, members[i].first, i);
    }

    std::vector<std::uint32_t> _slots;  // member index + 1; 0 is free
    std::size_t _count = 0;
};

// Recursive descent over the text; the depth bound keeps hostile nesting off the stack.
class Parser {
public:
    Parser(std::string_view text, std::size_t maxValues) : _text(text), _maxValues(maxValues) {}

    std::optional<DataValue> Run(std::string& error) {
        if (_text.size() > DataValue::MaxTextBytes) {
            error = "the text is " + std::to_string(_text.size()) + " bytes, more than the limit of " +
                    std::to_string(DataValue::MaxTextBytes);
            return std::nullopt;
        }
        SkipSpace();
        DataValue v;
        if (!ParseValue(v, 0)) {
            error = Where() + _error;
            return std::nullopt;
        }
        SkipSpace();
        // A document is exactly one value; anything but white space after it is an error.
        if (_pos != _text.size()) {
            error = Where() + "unexpected text after the value";
            return std::nullopt;
        }
        return v;
    }

private:
    std::string Where() const {
        int line = 1, column = 1;
        for (std::size_t i = 0; i < _pos && i < _text.size(); ++i) {
            if (_text[i] == '\n') {
                ++line;
                column = 1;
            } else {
                ++column;
            }
        }
        return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": ";
    }
    bool Fail(const char* message) {
        _error = message;
        return false;
    }
    void SkipSpace() {
        while (_pos < _text.size() && (_text[_pos] == ' ' || _text[_pos] == '\t' || _text[_pos] == '\n' || _text[_pos] == '\r'))
            ++_pos;
    }
    // Moves on only when the whole word matches; near the end of the text substr is shorter and
    // compares unequal. What follows is not checked here: in "truex" the caller meets the "x" and
    // rejects it.
    bool Literal(std::string_view word) {
        if (_text.substr(_pos, word.size()) != word) return false;
        _pos += word.size();
        return true;
    }

    // The text's outermost value has depth 0, and each enclosing array or object adds one. Both
    // limits are checked before anything is read, so deep or very large input stops early.
    bool ParseValue(DataValue& out, int depth) {
        if (depth > DataValue::MaxDepth) return Fail("nesting too deep");
        if (++_values > _maxValues) {
            _error = "more values than the limit of " + std::to_string(_maxValues);
            return false;
        }
        if (_pos >= _text.size()) return Fail("unexpected end of text");
        const char c = _text[_pos];
        switch (c) {
            case '{': return ParseObject(out, depth);
            case '[': return ParseArray(out, depth);
            case '"': {
                std::string s;
                if (!ParseString(s)) return false;
                out = DataValue(std::move(s));
                return true;
            }
            case 't':
                if (Literal("true")) {
                    out = DataValue(true);
                    return true;
                }
                break;
            case 'f':
                if (Literal("false")) {
                    out = DataValue(false);
                    return true;
                }
                break;
            case 'n':
                if (Literal("null")) {
                    out = DataValue();
                    return true;
                }
                break;
            default:
                if (c == '-' || (c >= '0' && c <= '9')) return ParseNumber(out);
        }
        return Fail("unexpected character");
    }

    bool ParseObject(DataValue& out, int depth) {
        ++_pos;
        out = DataValue::MakeObject();
        SkipSpace();
        // The empty object is handled before the loop because after a comma a key is required:
        // {"a":1,} fails with "expected a key string".
        if (_pos < _text.size() && _text[_pos] == '}') {
            ++_pos;
            return true;
        }
        // Small objects are searched; past a few keys an index keeps the duplicate check linear.
        constexpr std::size_t searchedKeys = 16;
        KeyIndex index;
        for (;;) {
            SkipSpace();
            if (_pos >= _text.size() || _text[_pos] != '"') return Fail("expected a key string");
            std::string key;
            if (!ParseString(key)) return false;
            // Keys count towards the value limit too. {"a":1,"b":2} uses five: the object, two
            // keys and two numbers. The limit itself is tested when the member's value is parsed.
            ++_values;
            const std::size_t count = out.Size();
            // The first 16 keys are searched for directly. The 17th makes the first call to Add,
            // which grows the table and so indexes those 16 as well.
            if (count < searchedKeys) {
                if (out.Find(key)) return Fail("duplicate key");
            } else if (!index.Add(out.Members(), key, count)) {
                return Fail("duplicate key");
            }
            SkipSpace();
            if (_pos >= _text.size() || _text[_pos] != ':') return Fail("expected ':'");
            ++_pos;
            SkipSpace();
            DataValue v;
            if (!ParseValue(v, depth + 1)) return false;
            // The duplicate check is done, so the member is appended without the search that Set
            // would make.
            out.AppendMember(std::move(key), std::move(v));
            SkipSpace();
            if (_pos < _text.size() && _text[_pos] == ',') {
                ++_pos;
                continue;
            }
            if (_pos < _text.size() && _text[_pos] == '}') {
                ++_pos;
                return true;
            }
            return Fail("expected ',' or '}'");
        }
    }

    bool ParseArray(DataValue& out, int depth) {
        ++_pos;
        out = DataValue::MakeArray();
        SkipSpace();
        // As with objects, only an empty array may close here; in [1,] the "]" after the comma is
        // read as a value and fails.
        if (_pos < _text.size() && _text[_pos] == ']') {
            ++_pos;
            return true;
        }
        for (;;) {
            SkipSpace();
            DataValue v;
            if (!ParseValue(v, depth + 1)) return false;
            out.Push(std::move(v));
            SkipSpace();
            if (_pos < _text.size() && _text[_pos] == ',') {
                ++_pos;
                continue;
            }
            if (_pos < _text.size() && _text[_pos] == ']') {
                ++_pos;
                return true;
            }
            return Fail("expected ',' or ']'");
        }
    }

    // Reads exactly four hex digits of either case, shifting in four bits for each: "00e9" gives
    // 0xE9.
    bool Hex4(std::uint32_t& out) {
        if (_pos + 4 > _text.size()) return Fail("bad \\u escape");
        out = 0;
        for (int i = 0; i < 4; ++i) {
            const char h = _text[_pos++];
            out <<= 4;
            if (h >= '0' && h <= '9') out |= static_cast<std::uint32_t>(h - '0');
            else if (h >= 'a' && h <= 'f') out |= static_cast<std::uint32_t>(h - 'a' + 10);
            else if (h >= 'A' && h <= 'F') out |= static_cast<std::uint32_t>(h - 'A' + 10);
            else return Fail("bad \\u escape");
        }
        return true;
    }

    // Encodes a code point in one to four bytes. 0xE9 takes two: 0xC0 | 3 is 0xC3 and 0x80 | 0x29
    // is 0xA9. Surrogates are rejected by ParseString before they get here.
    static void AppendUtf8(std::string& s, std::uint32_t cp) {
        if (cp < 0x80) {
            s += static_cast<char>(cp);
        } else if (cp < 0x800) {
            s += static_cast<char>(0xC0 | (cp >> 6));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        } else if (cp < 0x10000) {
            s += static_cast<char>(0xE0 | (cp >> 12));
            s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        } else {
            s += static_cast<char>(0xF0 | (cp >> 18));
            s += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
            s += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
            s += static_cast<char>(0x80 | (cp & 0x3F));
        }
    }

    // Expects the position on the opening quote and leaves it after the closing one. It appends to
    // out, so callers pass an empty string.
    bool ParseString(std::string& out) {
        ++_pos;  // opening quote
        for (;;) {
            if (_pos >= _text.size()) return Fail("unterminated string");
            // Unsigned, because the bytes of UTF-8 text above 0x7F would be negative in a signed
            // char and fail the control character test below.
            const auto c = static_cast<unsigned char>(_text[_pos++]);
            if (c == '"') return true;
            if (c < 0x20) return Fail("control character in string");
            if (c != '\\') {
                out += static_cast<char>(c);
                continue;
            }
            if (_pos >= _text.size()) return Fail("unterminated string");
            const char e = _text[_pos++];
            switch (e) {
                case '"': out += '"'; break;
                case '\\': out += '\\'; break;
                case '/': out += '/'; break;
                case 'b': out += '\b'; break;
                case 'f': out += '\f'; break;
                case 'n': out += '\n'; break;
                case 'r': out += '\r'; break;
                case 't': out += '\t'; break;
                case 'u': {
                    std::uint32_t cp = 0;
                    if (!Hex4(cp)) return false;
                    if (cp >= 0xD800 && cp <= 0xDBFF) {
                        std::uint32_t low = 0;
                        if (!Literal("\\u") || !Hex4(low) || low < 0xDC00 || low > 0xDFFF)
                            return Fail("unpaired surrogate in \\u escape");
                        cp = 0x10000 + ((cp - 0xD800) << 10) + (low - 0xDC00);
                    } else if (cp >= 0xDC00 && cp <= 0xDFFF) {
                        return Fail("unpaired surrogate in \\u escape");
                    }
                    AppendUtf8(out, cp);
                    break;
                }
                default: return Fail("bad escape in string");
            }
        }
    }

    // Checks the JSON form by hand before converting, because std::from_chars accepts forms that
    // JSON does not, such as leading zeros. The conversion then has to use up exactly the
    // characters scanned.
    bool ParseNumber(DataValue& out) {
        const std::size_t start = _pos;
        bool integral = true;
        if (_text[_pos] == '-') ++_pos;
        auto digits = [&] {
            const std::size_t from = _pos;
            while (_pos < _text.size() && _text[_pos] >= '0' && _text[_pos] <= '9') ++_pos;
            return _pos - from;
        };
        // A leading zero stands alone. In "01" the number ends after the "0", and the caller
        // rejects the "1".
        if (_pos < _text.size() && _text[_pos] == '0') {
            ++_pos;
        } else if (digits() == 0) {
            return Fail("bad number");
        }
        if (_pos < _text.size() && _text[_pos] == '.') {
            ++_pos;
            // A fraction or an exponent makes the value a double even if it is whole: 1.0 and 1e3
            // are not stored as integers.
            integral = false;
            if (digits() == 0) return Fail("bad number");
        }
        if (_pos < _text.size() && (_text[_pos] == 'e' || _text[_pos] == 'E')) {
            ++_pos;
            integral = false;
            if (_pos < _text.size() && (_text[_pos] == '+' || _text[_pos] == '-')) ++_pos;
            if (digits() == 0) return Fail("bad number");
        }
        const char* first = _text.data() + start;
        const char* last = _text.data() + _pos;
        // 9223372036854775807 still fits and stays an integer; 9223372036854775808 does not and
        // goes on to the double conversion.
        if (integral) {
            std::int64_t i = 0;
            const auto r = std::from_chars(first, last, i);
            if (r.ec == std::errc() && r.ptr == last) {
                out = DataValue(i);
                return true;
            }
            // Too large for 64 bits: kept as a double.
        }
        double d = 0;
        const auto r = std::from_chars(first, last, d);
        // A number such as 1e999 fails the parse and does not turn into infinity.
        if (r.ec == std::errc::result_out_of_range) return Fail("number out of range");
        if (r.ec != std::errc() || r.ptr != last) return Fail("bad number");
        out = DataValue(d);
        return true;
    }

    std::string_view _text;
    std::size_t _pos = 0;
    // Values and object keys met so far, over all levels.
    std::size_t _values = 0;
    std::size_t _maxValues;
    std::string _error;
};

void WriteString(std::string& out, const std::string& s) {
    out += '"';
    for (const char ch : s) {
        // Unsigned for the same reason as in ParseString: UTF-8 bytes must reach the output as
        // they are and not be escaped as control characters.
        const auto c = static_cast<unsigned char>(ch);
        switch (c) {
            case '"': out += "\\\""; break;
            case '\\': out += "\\\\"; break;
            case '\n': out += "\\n"; break;
            case '\r': out += "\\r"; break;
            case '\t': out += "\\t"; break;
            case '\b': out += "\\b"; break;
            case '\f': out += "\\f"; break;
            default:
                if (c < 0x20) {
                    static const char* hex = "0123456789abcdef";
                    out += "\\u00";
                    out += hex[c >> 4];
                    out += hex[c & 0xF];
                } else {
                    out += ch;
                }
        }
    }
    out += '"';
}

// JSON has no numbers for NaN and the infinities, so they are written as strings, and Parse gives
// them back as strings.
void WriteDouble(std::string& out, double d) {
    if (std::isnan(d)) {
        out += "\"NaN\"";
        return;
    }
    if (std::isinf(d)) {
        out += d > 0 ? "\"Infinity\"" : "\"-Infinity\"";
        return;
    }
    char buf[64];
    // Without a precision, to_chars writes the shortest text that reads back as the same double,
    // which fits well within the buffer.
    const auto r = std::to_chars(buf, buf + sizeof buf, d);
    std::string_view text(buf, static_cast<std::size_t>(r.ptr - buf));
    out += text;
    // Keep a double a double when read back ("2" would come back as an integer).
    if (text.find_first_of(".eE") == std::string_view::npos) out += ".0";
}

// Starts a new line with two spaces per level; in compact form it adds nothing.
void Indent(std::string& out, bool pretty, int level) {
    if (!pretty) return;
    out += '\n';
    out.append(static_cast<std::size_t>(level) * 2, ' ');
}

// Writes the value and everything below it by recursion. level is the depth of the container
// itself: its elements are indented one level deeper and its closing bracket returns to level.
void Write(std::string& out, const DataValue& v, bool pretty, int level) {
    switch (v.GetKind()) {
        case DataValue::Kind::Null: out += "null"; break;
        case DataValue::Kind::Bool: out += v.AsBool() ? "true" : "false"; break;
        case DataValue::Kind::Int: out += std::to_string(v.AsInt()); break;
        case DataValue::Kind::Double: WriteDouble(out, v.AsDouble()); break;
        case DataValue::Kind::String: WriteString(out, v.AsString()); break;
        case DataValue::Kind::Array: {
            out += '[';
            bool first = true;
            for (const auto& e : v.AsArray()) {
                if (!first) out += ',';
                first = false;
                Indent(out, pretty, level + 1);
                Write(out, e, pretty, level + 1);
            }
            // Skipped when there are no elements, so that an empty array stays [] in pretty form
            // too.
            if (!v.AsArray().empty()) Indent(out, pretty, level);
            out += ']';
            break;
        }
        case DataValue::Kind::Object: {
            out += '{';
            bool first = true;
            for (const auto& [key, value] : v.Members()) {
                if (!first) out += ',';
                first = false;
                Indent(out, pretty, level + 1);
                WriteString(out, key);
                out += pretty ? ": " : ":";
                Write(out, value, pretty, level + 1);
            }
            if (!v.Members().empty()) Indent(out, pretty, level);
            out += '}';
            break;
        }
    }
}

}  // namespace

const char* DataValue::KindName() const {
    switch (GetKind()) {
        case Kind::Null: return "null";
        case Kind::Bool: return "a boolean";
        // Integers and doubles share a name because JSON text has just one kind of number.
        case Kind::Int:
        case Kind::Double: return "a number";
        case Kind::String: return "a string";
        case Kind::Array: return "an array";
        case Kind::Object: return "an object";
    }
    return "?";
}

// Nothing is converted: the number 1 or the string "true" gives the fallback.
bool DataValue::AsBool(bool fallback) const {
    const bool* b = std::get_if<bool>(&_value);
    return b ? *b : fallback;
}
// A stored double gives the fallback even when it is whole, so 2.0 in the text is not read as 2
// here.
std::int64_t DataValue::AsInt(std::int64_t fallback) const {
    const std::int64_t* i = std::get_if<std::int64_t>(&_value);
    return i ? *i : fallback;
}
// Accepts integers as well, because a number written as 2 is parsed as an integer. Integers beyond
// 2^53 may be rounded.
double DataValue::AsDouble(double fallback) const {
    if (const double* d = std::get_if<double>(&_value)) return *d;
    if (const std::int64_t* i = std::get_if<std::int64_t>(&_value)) return static_cast<double>(*i);
    return fallback;
}
// Any other kind reads as an empty string; callers that must tell the two apart check the kind
// first.
const std::string& DataValue::AsString() const {
    const std::string* s = std::get_if<std::string>(&_value);
    return s ? *s : EmptyString();
}
const DataValue::Array& DataValue::AsArray() const {
    static const Array empty;
    const Array* a = std::get_if<Array>(&_value);
    return a ? *a : empty;
}
const DataValue::Object& DataValue::Members() const {
    static const Object empty;
    const Object* o = std::get_if<Object>(&_value);
    return o ? *o : empty;
}

// Counts array elements or object members; a string has size 0, whatever its length.
std::size_t DataValue::Size() const {
    if (const Array* a = std::get_if<Array>(&_value)) return a->size();
    if (const Object* o = std::get_if<Object>(&_value)) return o->size();
    return 0;
}

// A wrong kind or an index past the end gives the shared null value, so lookups can be chained
// without a check at each step.
const DataValue& DataValue::operator[](std::size_t index) const {
    const Array* a = std::get_if<Array>(&_value);
    if (!a || index >= a->size()) return NullValue();
    return (*a)[index];
}

// Null means no such key or not an object; a key that is present with the value null gives a valid
// pointer. The pointer lasts only until members are added, which may move them.
const DataValue* DataValue::Find(std::string_view key) const {
    const Object* o = std::get_if<Object>(&_value);
    if (!o) return nullptr;
    for (const auto& m : *o)
        if (m.first == key) return &m.second;
    return nullptr;
}
// The cast is sound because this overload is called only on a non-const object.
DataValue* DataValue::Find(std::string_view key) { return const_cast<DataValue*>(std::as_const(*this).Find(key)); }

// A null value becomes an object first. An existing key keeps its place and only its value is
// replaced. On any other kind nothing is stored and the value itself is returned. A reference to a
// member lasts until another one is added.
DataValue& DataValue::Set(std::string key, DataValue value) {
    if (IsNull()) _value = Object{};
    Object* o = std::get_if<Object>(&_value);
    if (!o) return *this;
    for (auto& m : *o)
        if (m.first == key) {
            m.second = std::move(value);
            return m.second;
        }
    o->emplace_back(std::move(key), std::move(value));
    return o->back().second;
}

// Does not look for the key, so the caller must know it is new; of two equal keys Find would see
// only the first.
void DataValue::AppendMember(std::string key, DataValue value) {
    if (IsNull()) _value = Object{};
    if (Object* o = std::get_if<Object>(&_value)) o->emplace_back(std::move(key), std::move(value));
}

// Turns null into an array first; any other kind that is not an array stays unchanged. The
// returned reference lasts until the next element is added.
DataValue& DataValue::Push(DataValue value) {
    if (IsNull()) _value = Array{};
    Array* a = std::get_if<Array>(&_value);
    if (!a) return *this;
    a->push_back(std::move(value));
    return a->back();
}

std::optional<DataValue> DataValue::Parse(std::string_view text, std::string& error) {
    return Parser(text, MaxValues).Run(error);
}

// Lets the caller set the value limit; the limits on text size and depth stay the same.
std::optional<DataValue> DataValue::Parse(std::string_view text, std::string& error, std::size_t maxValues) {
    return Parser(text, maxValues).Run(error);
}

std::string DataValue::ToJson(bool pretty) const {
    std::string out;
    Write(out, *this, pretty, 0);
    return out;
}

}  // namespace Engine
