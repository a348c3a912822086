// A component with a caption and a hint and nothing else, so that the
// figures show the language component, the generator and the INI layer
// rather than any widget.
#pragma once

#include <string>

#include "component.h"
#include "published.h"

class TTextHolder : public TComponent {
  ORVO_CLASS(TTextHolder, TComponent)
 public:
  using TComponent::TComponent;
  std::string caption;
  std::string hint;
};

inline const TClassInfo& TTextHolder::StaticClass() {
  static const TClassInfo info = ClassDef<TTextHolder>("TTextHolder").WithProps({
      Published::String<TTextHolder>("Caption", &TTextHolder::caption, &TTextHolder::caption),
      Published::String<TTextHolder>("Hint", &TTextHolder::hint, &TTextHolder::hint),
  });
  return info;
}
