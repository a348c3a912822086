/*
 * Registers both component classes from their class info, so stored forms can name them.
 */
#include "registercomponents.h"

#include "MLDesignUtil.h"
#include "MultiLanguages.h"

void RegisterLanguageComponents() {
  RegisterClass(TMultiLanguages::StaticClass());
  RegisterClass(TGenLangFile::StaticClass());
}
