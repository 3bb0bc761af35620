#pragma once
// Writes and reads an object's kept fields under a key prefix.
#include <string>

#include "utilities/saving/SavedFieldTable.h"

namespace Scorvale::Utilities {

class ISaver {
public:
    virtual ~ISaver() = default;
    virtual void Load(ISavedFields& obj, const std::string& keyPrefix) = 0;
    virtual void Save(ISavedFields& obj, const std::string& keyPrefix) = 0;
};

}  // namespace Scorvale::Utilities
