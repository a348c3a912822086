/*
 * Describes the component class once, on the first call, and publishes About through its getter
 * and setter.
 */
#include "OrvoBaseComponent.h"

#include "published.h"

const TClassInfo& TOrvoBaseComponent::StaticClass() {
  static const TClassInfo info = ClassDef<TOrvoBaseComponent>("TOrvoBaseComponent").WithProps({
      Published::String<TOrvoBaseComponent>("About", &TOrvoBaseComponent::About, &TOrvoBaseComponent::SetAbout),
  });
  return info;
}
