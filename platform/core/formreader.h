// Builds a form's components from its stored text definition.
//
// Every nested object is created through the class registry with the root as
// owner, whatever the nesting; the nesting itself reaches the child through
// SetParentComponent (the visual parent, the parent menu). Values are applied
// in the order written while csLoading is set. References to other components
// are resolved only after the whole definition has been read, so a component
// may name one defined further down; then every created component, and last
// the root, gets Loaded().
//
// Errors raise EReadError (EClassNotFound for an unknown class) naming the
// source, the line and the property. Components created before the error stay
// owned by the root.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

class TComponent;
struct TDefObject;

// Reads a definition into an existing root. The top object must name the
// root's class or one of its ancestors; the root takes its name.
void ReadComponentDefinition(std::string_view text, TComponent* root, std::string_view sourceName = {});
// The same for a definition parsed already (and perhaps changed: a preview
// reads a form's definition into a plain TForm without its event handlers).
void ReadComponentDefinition(const TDefObject& definition, TComponent* root, std::string_view sourceName = {});

// Creates the root from the class the definition names (with the given
// owner), then reads the definition into it. On error the new root is
// destroyed with everything it owns.
TComponent* CreateComponentFromDefinition(std::string_view text, TComponent* owner,
                                          std::string_view sourceName = {});

// Reads the definition stored in a file (UTF-8); the file name is the source
// named in errors.
void ReadComponentDefinitionFile(const std::string& path, TComponent* root);

// Names an integer property may be given instead of a number (clBtnFace,
// DEFAULT_CHARSET). One table for every integer property; names compare
// without regard to A-Z case.
void RegisterIntegerConstant(std::string_view name, std::int64_t value);
bool FindIntegerConstant(std::string_view name, std::int64_t& value);
