#pragma once
// An object-tree template: the checked description of one object with its components and
// children, loaded from a template file and instantiated any number of times.
#include <string>

#include "platform/content/DataValue.h"

namespace Engine {

// Immutable once loaded: instantiating reads it and never changes it. Resources::LoadTemplate
// checks the whole tree (component types, fields, references) when it loads the file, so an
// instantiation of a loaded template fails only if a data asset it names has gone since.
class ObjectTemplate {
public:
    ObjectTemplate(std::string path, std::string file, DataValue root)
        : _path(std::move(path)), _file(std::move(file)), _root(std::move(root)) {
        if (const DataValue* n = _root.Find("name"); n && n->IsString()) _name = n->AsString();
    }

    // The resource path ("UI/LobbyView/LobbyView"); empty for a template made from text.
    [[nodiscard]] const std::string& Path() const { return _path; }
    // The file as named in error texts ("assets/UI/LobbyView/LobbyView.json").
    [[nodiscard]] const std::string& File() const { return _file; }
    // The root object's name.
    [[nodiscard]] const std::string& Name() const { return _name; }
    // The root object's description (the file's "root").
    [[nodiscard]] const DataValue& Root() const { return _root; }

private:
    std::string _path;
    std::string _file;
    std::string _name;
    DataValue _root;
};

}  // namespace Engine
