#pragma once
// The base of every JSON node: a member name (`_key`, "" outside objects) and a value text
// (`_value`). Every value is stored as text and converted on access; numbers are written in the
// current culture and read the en-US way after turning "," into "." (no exponent), 0 when the
// text does not parse. Nodes are handled through HoxJSONNode.
//
// The base's operations do nothing and answer empty; the kinds override what they offer:
// HoxJSONArray, HoxJSONObject, HoxJSONData (a value) and HoxJSONFactory (the placeholder for a
// missing member). Text and tagged binary reading: HoxJSON.h and HoxJSONBinary.h.
#include <cstdint>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "framework/json/HoxJSONNode.h"
#include "platform/math/Color.h"
#include "platform/math/Quaternion.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"

namespace Hoxmire {

class HoxBinaryWriter;
class HoxBinaryReader;

enum class HoxJSONKind : std::uint8_t { Item, Array, Object, Value, Placeholder };

class HoxJSONItem {
public:
    HoxJSONItem() = default;
    HoxJSONItem(const HoxJSONItem&) = delete;
    HoxJSONItem& operator=(const HoxJSONItem&) = delete;
    virtual ~HoxJSONItem() = default;

    [[nodiscard]] virtual HoxJSONKind Kind() const { return HoxJSONKind::Item; }

    // Add(item) is Add("", item); Add(key, text) adds a new value node holding the text.
    virtual void Add(HoxJSONNode aItem);
    virtual void Add(std::string_view aKey, std::string_view aValue);
    virtual void Add(std::string_view aKey, HoxJSONNode aItem);
    // The removed node, or empty.
    virtual HoxJSONNode Remove(std::string_view aKey);
    virtual HoxJSONNode Remove(int aIndex);
    virtual HoxJSONNode RemoveItem(const HoxJSONNode& aItem);

    // The indexers (HoxJSONNode calls these with itself as `self`, the parent of a placeholder).
    virtual HoxJSONNode GetMember(std::string_view aKey, const HoxJSONNode& self);
    virtual HoxJSONNode GetElement(int aIndex, const HoxJSONNode& self);
    virtual void SetMember(std::string_view aKey, HoxJSONNode aValue);
    virtual void SetElement(int aIndex, HoxJSONNode aValue);
    virtual HoxJSONNode AsArray(const HoxJSONNode& self);
    virtual HoxJSONNode AsObject(const HoxJSONNode& self);

    // The items of an array, the values of an object.
    [[nodiscard]] virtual std::vector<HoxJSONNode> Children() const;
    [[nodiscard]] virtual bool HasChildren() const { return false; }
    [[nodiscard]] virtual int NumChildren() const { return 0; }

    // Compact text: values bare when they are canonical 32-bit integers, else quoted and escaped;
    // "[ a, b ]", "{ \"k\": v, ... }", empty containers with two blanks between the brackets.
    [[nodiscard]] virtual std::string ToString() const;
    // Indented text, three blanks per level, each line after the first starting with aPrefix.
    [[nodiscard]] virtual std::string Export(std::string_view aPrefix = "") const;
    // The writers append to `out`; `prefix` is the current indentation (aPrefix plus the levels).
    virtual void WriteCompact(std::string& out) const;
    virtual void WriteExport(std::string& out, std::string& prefix) const;

    [[nodiscard]] const std::string& Key() const noexcept { return _key; }
    void SetKey(std::string aValue) { _key = std::move(aValue); }

    virtual const std::string& Value();
    virtual void SetValue(std::string aValue);
    // Read-only view of the stored text, without attaching a placeholder.
    [[nodiscard]] const std::string& ValueText() const noexcept { return _value; }

    // Decimal 32-bit integer in the current culture (blanks around, one leading sign), else 0.
    virtual std::int32_t AsInt();
    virtual void SetAsInt(std::int32_t aValue);
    virtual float AsFloat();
    virtual void SetAsFloat(float aValue);
    virtual double AsDouble();
    virtual void SetAsDouble(double aValue);
    // True exactly for "true" in any letter case, blanks around allowed; writes "True"/"False".
    virtual bool AsBool();
    virtual void SetAsBool(bool aValue);
    // Blank-separated components; too few pieces read as zero (identity for the quaternion).
    Engine::Vector2 AsVector2();
    void SetAsVector2(Engine::Vector2 aValue);
    Engine::Vector3 AsVector3();
    void SetAsVector3(Engine::Vector3 aValue);
    Engine::Quaternion AsQuaternion();
    void SetAsQuaternion(Engine::Quaternion aValue);
    // Eight upper-case hex digits RRGGBBAA (ColorExtension::ToHex). Reads six or eight digits
    // (alpha 1 for six) or a "#" form; any other text reads as (0, 0, 0, 0).
    Engine::Color AsColor();
    void SetAsColor(Engine::Color aValue);

    // Tagged binary form of this node and its descendants (HoxJSONBinary.h).
    virtual void Serialize(HoxBinaryWriter& aWriter) const;
    // One node with its descendants from the reader.
    static HoxJSONNode Deserialize(HoxBinaryReader& aReader);

    // The stream, file and Base64 operations of the tagged binary form. Streams stay open.
    void SaveToStream(std::ostream& aData) const;
    static HoxJSONNode LoadFromStream(std::istream& aStream);
    // Writes through a temporary file beside the target and a rename, so a reader never sees a
    // half-written file and a shorter tree leaves nothing of a longer one behind. Creates the
    // folder. Throws HoxJSONError when the file cannot be written (the old file stays).
    void SaveToFileAsStream(const std::string& aFileName) const;
    static HoxJSONNode LoadFromFileAsStream(const std::string& aFileName);
    [[nodiscard]] std::string SaveToBase64() const;
    static HoxJSONNode LoadFromBase64(std::string_view aBase64);
    // Export("") written the same safe way.
    void SaveToFileAsText(const std::string& aFileName) const;
    // Throws "HoxJSONItem LoadFromTextFile: File `<name>` not found." for a missing file.
    static HoxJSONNode LoadFromFileAsText(const std::string& aFileName);

    // The text with \b \t \n \f \r, the quotation mark and the backslash escaped.
    static std::string Escape(std::string_view aText);
    static void AppendEscaped(std::string& out, std::string_view aText);
    // "," -> ".", then the en-US rules without exponent; 0 when the text does not parse.
    static float ParseFloat(std::string_view aText);
    static double ParseDouble(std::string_view aText);
    // Whether the text is exactly the decimal text of a 32-bit integer ("5", "-12", not "05", "+5", "-0").
    static bool IsCanonicalInt(std::string_view aText) noexcept;

protected:
    std::string _key;
    std::string _value;

private:
    friend class HoxJSONNode;
    std::uint32_t _refs = 0;
};

}  // namespace Hoxmire
