// The text reader of HoxJSON (HoxJSON.h describes the accepted text and its errors).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "framework/json/HoxJSON.h"
#include "framework/math/HoxRandom.h"

namespace Hoxmire {

namespace {

enum Class : std::uint8_t { Token, Skip, Quote, Backslash, Open, Colon, Comma, Close };

constexpr std::array<std::uint8_t, 256> MakeOutsideTable() {
    std::array<std::uint8_t, 256> table{};
    for (int c = 0; c < 33; ++c) table[c] = Skip;
    table['"'] = Quote;
    table['\\'] = Backslash;
    table['{'] = Open;
    table['['] = Open;
    table[':'] = Colon;
    table[','] = Comma;
    table['}'] = Close;
    table[']'] = Close;
    return table;
}

constexpr std::array<bool, 256> MakeInsideTable() {
    std::array<bool, 256> table{};
    table['"'] = true;
    table['\\'] = true;
    table['\n'] = true;
    table['\r'] = true;
    return table;
}

constexpr auto Outside = MakeOutsideTable();
constexpr auto InsideStop = MakeInsideTable();

[[noreturn]] void Fail(const std::string& what) { throw HoxJSONError("HoxJSON Parse: " + what); }

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// The four hex digits at text[at..at+4), or -1.
int ReadHex4(std::string_view text, std::size_t at) {
    if (text.size() < at + 4) return -1;
    int value = 0;
    for (std::size_t k = 0; k < 4; ++k) {
        const int digit = HexDigit(text[at + k]);
        if (digit < 0) return -1;
        value = value * 16 + digit;
    }
    return value;
}

void AppendUtf8(std::string& out, std::uint32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

struct OpenContainer {
    HoxJSONNode node;
    int depth;
    // Its members so far are _pending[firstPending..]: they move in at once when it closes, so
    // the container is sized once instead of growing member by member.
    std::size_t firstPending;
};

struct Pending {
    std::string key;
    HoxJSONNode node;
};

class Reader {
public:
    explicit Reader(std::string_view text) : _text(text) {}

    HoxJSONNode Run() {
        const std::string_view text = _text;
        const std::size_t n = text.size();
        std::size_t i = 0;
        while (i < n) {
            if (_quoted) {
                // A run of plain characters at once; the loop stops at '"', '\', LF and CR.
                std::size_t end = i;
                while (end < n && !InsideStop[static_cast<unsigned char>(text[end])]) ++end;
                _token.append(text.data() + i, end - i);
                i = end;
                if (i >= n) break;
                const char c = text[i++];
                if (c == '"') {
                    _quoted = false;
                } else if (c == '\\') {
                    if (i >= n) break;
                    ReadEscape(i);
                }
                continue;
            }
            const char c = text[i];
            switch (Outside[static_cast<unsigned char>(c)]) {
                case Token: {
                    std::size_t end = i + 1;
                    while (end < n && Outside[static_cast<unsigned char>(text[end])] == Token) ++end;
                    _token.append(text.data() + i, end - i);
                    i = end;
                    continue;
                }
                case Skip: break;
                case Quote:
                    _quoted = true;
                    _hasQuote = true;
                    break;
                case Backslash: ++i; break;
                case Open: Push(c == '{'); break;
                case Colon:
                    _name.swap(_token);
                    ClearToken();
                    break;
                case Comma:
                    if (HasToken()) AddValue();
                    _name.clear();
                    ClearToken();
                    break;
                case Close: Pop(); break;
            }
            ++i;
        }
        if (_quoted) Fail("Quotation marks seems to be missed up.");
        if (!_stack.empty() && (_stack.size() > 1 || _stack.back().node->Kind() != HoxJSONKind::Array))
            Fail("Closing brackets seem to be missing.");
        if (!_stack.empty()) Flush(_stack.back());
        return _ctx;
    }

private:
    bool HasToken() const { return !_token.empty() || _hasQuote; }
    void ClearToken() {
        _token.clear();
        _hasQuote = false;
    }

    // text[i] is the character after the backslash; i ends past the escape.
    void ReadEscape(std::size_t& i) {
        const char e = _text[i++];
        switch (e) {
            case 'b': _token += '\b'; return;
            case 'f': _token += '\f'; return;
            case 'n': _token += '\n'; return;
            case 'r': _token += '\r'; return;
            case 't': _token += '\t'; return;
            case 'u': break;
            default: _token += e; return;
        }
        const int unit = ReadHex4(_text, i);
        if (unit < 0) Fail("Bad \\u escape.");
        i += 4;
        std::uint32_t code = static_cast<std::uint32_t>(unit);
        if (code >= 0xD800 && code <= 0xDBFF) {
            const int low = i + 1 < _text.size() && _text[i] == '\\' && _text[i + 1] == 'u' ? ReadHex4(_text, i + 2) : -1;
            if (low >= 0xDC00 && low <= 0xDFFF) {
                code = 0x10000 + ((code - 0xD800) << 10) + (static_cast<std::uint32_t>(low) - 0xDC00);
                i += 6;
            } else {
                code = 0xFFFD;
            }
        } else if (code >= 0xDC00 && code <= 0xDFFF) {
            code = 0xFFFD;
        }
        AppendUtf8(_token, code);
    }

    void AddTo(HoxJSONItem* container, std::string&& key, HoxJSONNode node) {
        if (!_stack.empty()) {
            // An open container (always the top one here) collects its members first. An empty
            // member name draws its identifier now, in reading order.
            if (container->Kind() == HoxJSONKind::Object && key.empty()) key = HoxRandom::GetGuidDefault();
            _pending.push_back(Pending{std::move(key), std::move(node)});
        } else if (container->Kind() == HoxJSONKind::Array) {
            static_cast<HoxJSONArray*>(container)->Add(std::move(node));
        } else {
            static_cast<HoxJSONObject*>(container)->AddMoved(std::move(key), std::move(node));
        }
    }

    void Flush(const OpenContainer& open) {
        const auto first = _pending.begin() + static_cast<std::ptrdiff_t>(open.firstPending);
        const auto count = static_cast<std::size_t>(_pending.end() - first);
        if (auto* array = open.node.Array()) {
            array->Reserve(count);
            for (auto it = first; it != _pending.end(); ++it) array->Add(std::move(it->node));
        } else {
            auto* object = open.node.Object();
            object->Reserve(count);
            for (auto it = first; it != _pending.end(); ++it) object->AddMoved(std::move(it->key), std::move(it->node));
        }
        _pending.erase(first, _pending.end());
    }

    // Member names are kept as written: trimming the blanks of some names (those of containers and
    // of a closing value) but not others would read a written tree back under other keys.
    void AddValue() {
        if (_ctx.IsEmpty()) return;
        auto* data = new HoxJSONData();
        HoxJSONNode node(data);
        data->SetValue(std::move(_token));
        _token = std::string();
        AddTo(_ctx.Get(), std::move(_name), std::move(node));
        _name = std::string();
    }

    void Push(bool isObject) {
        const int depth = _ctx.IsEmpty() ? 1 : _ctxDepth + 1;
        if (depth > HoxJSON::MaxDepth) Fail("Nesting deeper than " + std::to_string(HoxJSON::MaxDepth) + " levels.");
        HoxJSONNode node = isObject ? HoxJSONNode::Make<HoxJSONObject>() : HoxJSONNode::Make<HoxJSONArray>();
        if (!_ctx.IsEmpty()) {
            AddTo(_ctx.Get(), std::move(_name), node);
        }
        _stack.push_back({node, depth, _pending.size()});
        _ctx = std::move(node);
        _ctxDepth = depth;
        _name.clear();
        ClearToken();
    }

    void Pop() {
        if (_stack.empty()) Fail("To many closing brackets.");
        if (HasToken()) AddValue();
        Flush(_stack.back());
        _stack.pop_back();
        _name.clear();
        ClearToken();
        if (!_stack.empty()) {
            _ctx = _stack.back().node;
            _ctxDepth = _stack.back().depth;
        }
    }

    std::string_view _text;
    std::vector<OpenContainer> _stack;
    std::vector<Pending> _pending;
    HoxJSONNode _ctx;
    int _ctxDepth = 0;
    std::string _token;
    std::string _name;
    bool _quoted = false;
    // The current token holds a quoted part, so even an empty one is a value.
    bool _hasQuote = false;
};

}  // namespace

HoxJSONNode HoxJSON::Parse(std::string_view aJSON) {
    if (aJSON.size() > MaxTextBytes) Fail("Text longer than " + std::to_string(MaxTextBytes) + " bytes.");
    return Reader(aJSON).Run();
}

}  // namespace Hoxmire
