#pragma once
// A value kept in the preferences store under one key: read from the store on its first use,
// written back on every set. Stored as a SavedValueRecord (Base64 text).
#include <concepts>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>

#include "audio/SavedValueRecord.h"
#include "platform/core/Event.h"
#include "platform/text/Log.h"
#include "platform/content/Prefs.h"

namespace Ruvo {

template <class T>
concept SavableType = std::same_as<T, bool> || std::same_as<T, float>;

// Main thread only.
template <SavableType T>
class SavableValue {
public:
    // Applied to a value read from the store (never to the default): brings a stored value back
    // into its valid range.
    using LoadFilter = std::function<T(T)>;

    // Throws std::invalid_argument "empty playerPrefsPath in saveableValue" for an empty key.
    explicit SavableValue(std::string playerPrefsPath, T defaultValue = T{}, LoadFilter loadFilter = {})
        : _playerPrefsPath(std::move(playerPrefsPath)),
          _value(defaultValue),
          _defaultValue(defaultValue),
          _prevValue(defaultValue),
          _loadFilter(std::move(loadFilter)) {
        if (_playerPrefsPath.empty()) throw std::invalid_argument("empty playerPrefsPath in saveableValue");
    }

    [[nodiscard]] const std::string& PlayerPrefsPath() const { return _playerPrefsPath; }
    [[nodiscard]] bool Loaded() const { return _loaded; }

    // The first read loads from the store; later reads never touch it.
    [[nodiscard]] const T& Value() {
        if (!_loaded) {
            LoadFromPrefs();
            _loaded = true;
        }
        return _value;
    }
    // Writes every time, equal or not (not flushed to disk), then raises OnChanged.
    void SetValue(T value) {
        _prevValue = _value;
        _value = value;
        _loaded = true;
        SaveToPrefs();
        _onChanged.Invoke();
    }
    // The value in memory before the last write.
    [[nodiscard]] const T& PrevValue() const { return _prevValue; }
    // Raised after every write through SetValue.
    Engine::Event<>& OnChanged() { return _onChanged; }

private:
    void LoadFromPrefs() {
        if (!Engine::Prefs::HasKey(_playerPrefsPath)) {
            SaveToPrefs();
            return;
        }
        // A key holding an int or a float reads as this text, which is not Base64, so it is
        // reported as corrupt rather than taken for an empty record.
        const std::string text = Engine::Prefs::GetString(_playerPrefsPath, WrongTypeText);
        T stored{};
        std::string error;
        if (text == WrongTypeText) error = "not a text value";
        if (!error.empty() || !SavedValueRecord::Read(text, stored, error)) {
            // A corrupt record must not fail every launch: it counts as absent.
            Engine::Log::Warning("Saved value \"" + _playerPrefsPath + "\" is unreadable (" + error +
                                 "); the default is used and saved");
            _value = _defaultValue;
            SaveToPrefs();
            return;
        }
        _value = _loadFilter ? _loadFilter(stored) : stored;
    }
    void SaveToPrefs() { Engine::Prefs::SetString(_playerPrefsPath, SavedValueRecord::Write(_value)); }

    static constexpr const char* WrongTypeText = "!";

    std::string _playerPrefsPath;
    T _value;
    T _defaultValue;
    bool _loaded = false;
    T _prevValue;
    LoadFilter _loadFilter;
    Engine::Event<> _onChanged;
};

}  // namespace Ruvo
