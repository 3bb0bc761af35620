#pragma once
// One saved, observable 32-bit integer (the coin wallet is one). Every assignment raises
// OnValueChanged, also when the value stays, and then writes the value to the preferences store
// under "<asset name>_value" with a flush: on disk when the setter returns, or, with a
// write-behind store (the game's), handed to the store's writer by then.
// A fresh installation starts at initialValue. Any value is accepted, a negative one too: callers
// that need a range check it where they use the value.
#include <cstdint>

#include "platform/content/FieldTable.h"
#include "platform/core/Event.h"
#include "utilities/saving/SaveableScriptable.h"

namespace Scorvale::Utilities {

class IntVariable : public SaveableScriptable {
public:
    Engine::Event<> OnValueChanged;

    // The value of a fresh installation (content).
    std::int32_t initialValue = 0;

    [[nodiscard]] std::int32_t Value() const;
    // Stores, raises OnValueChanged, saves.
    void SetValue(std::int32_t value);
    // Adds (wrapping is refused: the sum saturates at the 32-bit range), raises, saves.
    void Add(std::int32_t delta);

    // Before the first load the value starts at initialValue, so an absent key reads as it.
    void Awake() override;

    void DescribeSavedFields(SavedFieldTable& t) override {
        SaveableScriptable::DescribeSavedFields(t);
        t.Field("value", _value);
    }
    static void DescribeFields(Engine::FieldTable<IntVariable>& t) { t.Field("initialValue", &IntVariable::initialValue); }

private:
    std::int32_t _value = 0;
};

}  // namespace Scorvale::Utilities
