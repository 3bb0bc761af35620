#pragma once
// Hands loads and saves on to the saver it was built with.
#include <memory>
#include <string>
#include <utility>

#include "utilities/saving/ISaver.h"

namespace Scorvale::Utilities {

class GameSaver {
public:
    explicit GameSaver(std::unique_ptr<ISaver> saver) : _saver(std::move(saver)) {}

    void Load(ISavedFields& obj, const std::string& keyPrefix) { _saver->Load(obj, keyPrefix); }
    void Save(ISavedFields& obj, const std::string& keyPrefix) { _saver->Save(obj, keyPrefix); }

private:
    std::unique_ptr<ISaver> _saver;
};

}  // namespace Scorvale::Utilities
