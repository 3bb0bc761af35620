#pragma once
// The base of data assets that keep a few values across runs (coins, skins, league, upgrade
// levels, difficulty). A derived asset lists its kept fields in DescribeSavedFields; they are
// stored under the asset's name, "_" and the field's key, so two assets of one type keep separate
// values (and renaming an asset orphans its values).
//
// Loading: once per run, the first time anyone needs the values. The content system has no
// load hook, so every accessor of a kept field calls EnsureLoaded() first (the settings registry
// also loads what it publishes). A setter must do so before it changes the field, or the stored
// values would overwrite the change.
#include <string>

#include "platform/content/DataAsset.h"
#include "utilities/saving/GameSaver.h"
#include "utilities/saving/SavedFieldTable.h"

namespace Scorvale::Utilities {

class SaveableScriptable : public Engine::DataAsset, public ISavedFields {
public:
    SaveableScriptable();
    ~SaveableScriptable() override = default;

    // The creation step: when not loaded yet, reads the kept fields from the store (an absent
    // key keeps the field's value), runs Init() and marks the asset loaded; afterwards nothing.
    // A derived asset that extends it calls this base step last.
    virtual void Awake();
    // The enable step; nothing by default.
    virtual void OnEnable() {}

    // Runs the creation step unless the asset is loaded. Callable on a shared const asset: the
    // kept fields are a cache of the store.
    void EnsureLoaded() const;
    [[nodiscard]] bool IsLoaded() const { return _loaded; }

    // Kept fields of this base: none. Overrides call it first.
    void DescribeSavedFields(SavedFieldTable&) override {}

protected:
    // Once, after the first load.
    virtual void Init() {}
    // Writes the kept fields and flushes the store.
    void Save();

private:
    [[nodiscard]] const std::string& KeyPrefix() const { return Name(); }

    bool _loaded = false;
    bool _loading = false;  // inside the first load: Init's own reads must not start another
    GameSaver _gameSaver;
};

}  // namespace Scorvale::Utilities
