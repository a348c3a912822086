// What the sections of a language file are for.
#pragma once

#include <string>
#include <string_view>

enum class SectionKind {
  Header,    // [General]: title and font
  Strings,   // [Strings]: the application's own texts
  Obsolete,  // [Obsolete:<section>]: kept for the translator, never applied
  Form,      // [<form name>]: "Component.Property=text"
};

inline constexpr std::string_view kObsoletePrefix = "Obsolete:";

SectionKind SectionKindOf(std::string_view section);
std::string ObsoleteSectionFor(std::string_view section);
