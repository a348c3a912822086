// The common base of the language components: a component with an About
// text and no behaviour.
#pragma once

#include "component.h"

class TOrvoBaseComponent : public TComponent {
  ORVO_CLASS(TOrvoBaseComponent, TComponent)
 public:
  explicit TOrvoBaseComponent(TComponent* owner) : TComponent(owner) {}

  const std::string& About() const { return about_; }
  void SetAbout(const std::string& about) { about_ = about; }

 private:
  std::string about_ = "About...";
};
