/*
 * Saves and loads an object's fields by letting the object describe them to a visitor. Save passes
 * a Writer and Load a Reader, and the object calls Field once for each value it keeps, so one
 * description serves both directions. Both visitors build their keys with the same function, and
 * each text form written by one must be readable by the other. A change to a format therefore has
 * to be made in both classes, with values already stored in mind.
 */
#include "utilities/saving/AttributeSaver.h"

#include <functional>
#include <optional>
#include <vector>

#include "framework/prefs/HoxPrefs.h"
#include "platform/text/Log.h"
#include "platform/content/Prefs.h"
#include "utilities/extensions/ColorExtension.h"
#include "utilities/saving/SaverUtils.h"

namespace Scorvale::Utilities {

namespace {

// Prefix "Hat" and key "count" give "Hat_count". Writer and Reader both go through here, so their
// keys cannot drift apart.
std::string StoreKey(const std::string& prefix, std::string_view key) { return prefix + "_" + std::string(key); }

// Accepts exactly six or eight hex digits of either case, with no leading "#". Reader checks a
// colour's text with it before parsing, so other text never reaches the conversion.
bool IsHexText(std::string_view text) {
    if (text.size() != 6 && text.size() != 8) return false;
    for (char c : text)
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

// Stores each described field at once through the preferences setters; the flush is left to
// AttributeSaver::Save. The fields come in by non-const reference because the table is shared with
// Reader, but nothing here changes them.
class Writer final : public SavedFieldTable {
public:
    explicit Writer(const std::string& prefix) : _prefix(prefix) {}

    void Field(std::string_view key, std::string& v) override { Engine::Prefs::SetString(Key(key), v); }
    void Field(std::string_view key, std::int32_t& v) override { Engine::Prefs::SetInt(Key(key), v); }
    void Field(std::string_view key, float& v) override { Engine::Prefs::SetFloat(Key(key), v); }
    void Field(std::string_view key, bool& v) override { Engine::Prefs::SetInt(Key(key), v ? 1 : 0); }
    void Field(std::string_view key, Engine::Vector2& v) override {
        Engine::Prefs::SetString(Key(key), SaverUtils::Vec2ToStr(v));
    }
    void Field(std::string_view key, Engine::Vector3& v) override {
        Engine::Prefs::SetString(Key(key), SaverUtils::Vec3ToStr(v));
    }
    void Field(std::string_view key, Engine::Quaternion& v) override {
        Engine::Prefs::SetString(Key(key), SaverUtils::QuaternionToStr(v));
    }
    void Field(std::string_view key, Engine::Color& v) override {
        // The false argument leaves alpha out of the text, which is why Reader takes alpha from
        // the field when it finds six digits.
        Engine::Prefs::SetString(Key(key), ColorExtension::ToHex(v, false));
    }
    void Field(std::string_view key, std::vector<std::string>& v) override {
        for (const std::string& item : v)
            if (item.find('|') != std::string::npos) {
                // The separator cannot be told from the text: keep the stored value rather than
                // store a different array.
                Engine::Log::Error("AttributeSaver: " + Key(key) + " not saved: the element \"" + item +
                                   "\" holds the separator \"|\"");
                // Skips this field only; the object goes on to describe its other fields, and
                // those are still written.
                return;
            }
        Engine::Prefs::SetString(Key(key), Hoxmire::HoxPrefs::StringArrayToStr(v));
    }
    void Field(std::string_view key, std::vector<std::int32_t>& v) override {
        Engine::Prefs::SetString(Key(key), Hoxmire::HoxPrefs::IntArrayToStr(v));
    }
    void Field(std::string_view key, std::vector<float>& v) override {
        Engine::Prefs::SetString(Key(key), Hoxmire::HoxPrefs::FloatArrayToStr(v));
    }

protected:
    // The callback that turns a name into a value is of use only when reading, so it is ignored
    // here. Storing the name keeps saved data valid when enumerators are reordered, but not when
    // they are renamed.
    void EnumField(std::string_view key, const std::string& currentName,
                   const std::function<bool(std::string_view)>&) override {
        Engine::Prefs::SetString(Key(key), currentName);
    }

private:
    std::string Key(std::string_view key) const { return StoreKey(_prefix, key); }
    // A reference, not a copy: the prefix string must outlive the visitor. It does in Save, where
    // the visitor is a local of the call that receives the prefix.
    const std::string& _prefix;
};

// Overwrites each described field with its stored value. The plain kinds pass the field's current
// value as the default, so an absent key assigns the field to itself; the composite kinds ask Text
// first and assign only if there is something to parse.
class Reader final : public SavedFieldTable {
public:
    explicit Reader(const std::string& prefix) : _prefix(prefix) {}

    void Field(std::string_view key, std::string& v) override { v = Engine::Prefs::GetString(Key(key), v); }
    void Field(std::string_view key, std::int32_t& v) override { v = Engine::Prefs::GetInt(Key(key), v); }
    void Field(std::string_view key, float& v) override { v = Engine::Prefs::GetFloat(Key(key), v); }
    // The default is turned into 1 or 0 and back, so a field without a stored entry comes out
    // unchanged.
    void Field(std::string_view key, bool& v) override { v = Engine::Prefs::GetInt(Key(key), v ? 1 : 0) > 0; }
    // The composite forms go through text: an absent key leaves the field untouched, so a fresh
    // install keeps the design-time values exactly.
    void Field(std::string_view key, Engine::Vector2& v) override {
        if (const auto text = Text(key)) v = SaverUtils::StrToVec2(*text);
    }
    void Field(std::string_view key, Engine::Vector3& v) override {
        if (const auto text = Text(key)) v = SaverUtils::StrToVec3(*text);
    }
    void Field(std::string_view key, Engine::Quaternion& v) override {
        if (const auto text = Text(key)) v = SaverUtils::StrToQuaternion(*text);
    }
    void Field(std::string_view key, Engine::Color& v) override {
        const auto text = Text(key);
        // Text of another length or with other characters leaves the whole colour as it was.
        if (!text || !IsHexText(*text)) return;
        const Engine::Color32 c = ColorExtension::ToColor(*text);
        // "FF8000" sets red to 255/255 = 1, green to 128/255, about 0.502, and blue to 0, while
        // alpha stays the field's own. Only an eight-digit text replaces alpha too.
        const float alpha = text->size() == 8 ? c.a / 255.0f : v.a;
        v = {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, alpha};
    }
    void Field(std::string_view key, std::vector<std::string>& v) override {
        if (const auto text = Text(key)) v = Hoxmire::HoxPrefs::StrToStringArray(*text);
    }
    void Field(std::string_view key, std::vector<std::int32_t>& v) override {
        if (const auto text = Text(key)) v = Hoxmire::HoxPrefs::StrToIntArray(*text);
    }
    void Field(std::string_view key, std::vector<float>& v) override {
        if (const auto text = Text(key)) v = Hoxmire::HoxPrefs::StrToFloatArray(*text);
    }

protected:
    // Hands the stored name to the callback, which sets the field. With no stored entry the
    // callback gets the field's current name and so sets the value it already has.
    void EnumField(std::string_view key, const std::string& currentName,
                   const std::function<bool(std::string_view)>& assign) override {
        // A name that parses to nothing keeps the field.
        assign(Engine::Prefs::GetString(Key(key), currentName));
    }

private:
    std::string Key(std::string_view key) const { return StoreKey(_prefix, key); }
    // The stored text, or nothing when the key is absent or holds no text.
    std::optional<std::string> Text(std::string_view key) const {
        const std::string k = Key(key);
        if (!Engine::Prefs::HasKey(k)) return std::nullopt;
        // A marker passed as the default tells "no text entry" from a stored empty text. The empty
        // text must get through, because for the arrays it means a list without elements.
        const std::string missing = "\x01";
        std::string text = Engine::Prefs::GetString(k, missing);
        if (text == missing) return std::nullopt;
        return text;
    }
    const std::string& _prefix;
};

}  // namespace

void AttributeSaver::Save(ISavedFields& obj, const std::string& keyPrefix) {
    Writer writer(keyPrefix);
    obj.DescribeSavedFields(writer);
    // One flush after the last field, rather than one for each field.
    Engine::Prefs::Save();
}

// Changes obj in place and writes nothing to the store, so it can be repeated; each run replaces
// unsaved changes in fields that have a stored value.
void AttributeSaver::Load(ISavedFields& obj, const std::string& keyPrefix) {
    Reader reader(keyPrefix);
    obj.DescribeSavedFields(reader);
}

}  // namespace Scorvale::Utilities
