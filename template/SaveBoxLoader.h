#pragma once
// Loads and writes the whole SaveBox through the preferences serializer. Every writer loads,
// changes and writes the whole record, so a record loaded earlier and written later overwrites
// every field.
#include "template/SaveBox.h"

namespace Kestrune {

class SaveBoxLoader {
public:
    SaveBoxLoader() = delete;

    // A record with the defaults, every stored key read over it (absent keys, and keys holding an
    // entry that is not an integer, keep the default). Stored numbers are outside input: a level
    // position or place outside its range (levelIndex 0 to MAX_LEVEL, displayLevelIndex 1 to
    // MAX_LEVEL + 1, leadboardPlace 1 to MAX_PLACE) is brought to the nearest end of it, with a
    // warning naming the key.
    static SaveBox Load();
    // Reads the stored keys over the given record's current values; returns it.
    static SaveBox& Load(SaveBox& saveBox);
    // Stores every field, then flushes the store to disk. False when the flush failed (the store
    // has logged why; the values stay in memory and go out with the next successful flush). A
    // write-behind store writes later and reports failures by its Flush instead.
    static bool Write(const SaveBox& saveBox);
};

}  // namespace Kestrune
