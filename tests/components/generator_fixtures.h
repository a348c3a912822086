// Pieces the generator tests share: small components for the rule walk and
// a way to read back what a save wrote.
#pragma once

#include <string>
#include <vector>

#include "component.h"
#include "fixture_components.h"
#include "inifiles.h"
#include "stringlist.h"

// A class derived from a class that has a rule: rules match exact classes
// only, so it must get none.
class TDerivedFixture : public TFixtureControl {
  ORVO_CLASS(TDerivedFixture, TFixtureControl)
 public:
  using TFixtureControl::TFixtureControl;
};

// Two classes whose "Next" properties refer to each other, so a rule path
// through them can go round for ever.
class TCycleB;
class TCycleA : public TComponent {
  ORVO_CLASS(TCycleA, TComponent)
 public:
  using TComponent::TComponent;
  std::string caption;
  TCycleB* next = nullptr;
  TCycleB* Next() const { return next; }
};

class TCycleB : public TComponent {
  ORVO_CLASS(TCycleB, TComponent)
 public:
  using TComponent::TComponent;
  std::string caption;
  TCycleA* next = nullptr;
  TCycleA* Next() const { return next; }
};

// "key=value" for each entry of the section, in file order.
inline std::vector<std::string> SectionLines(const std::string& path, const std::string& section) {
  const TIniFile ini(path);
  TStringList lines;
  ini.ReadSectionValues(section, lines);
  return lines.ToVector();
}
