#pragma once
// The names a Verbosity is saved under in content files ("Verbose", ...). Include it wherever a
// member table holds a Verbosity.
#include <string_view>
#include <utility>
#include <vector>

#include "framework/debug/Verbosity.h"
#include "platform/content/FieldTable.h"
#include "platform/core/SceneObject.h"

template <>
struct Engine::EnumNames<Hoxmire::Verbosity> {
    static std::vector<std::pair<Hoxmire::Verbosity, std::string_view>> Table() {
        using V = Hoxmire::Verbosity;
        return {{V::None, "None"},
                {V::Verbose, "Verbose"},
                {V::Normal, "Normal"},
                {V::ErrorsAndWarnings, "ErrorsAndWarnings"},
                {V::Errors, "Errors"}};
    }
};
