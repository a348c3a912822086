// Driving the translator mode in the Qt layer's tests, as a translator does.
#pragma once

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QTest>
#include <string>

#include "translator_mode/entry_editor.h"
#include "translator_mode/translator_mode.h"

namespace qttest {

// Types into the open editor's translation field, what was there replaced.
inline void typeTranslation(ml::translator::EntryEditor& editor, const QString& text) {
  editor.translationEdit()->clear();
  QTest::keyClicks(editor.translationEdit(), text);
}

// The state the mode's list gives the window's key.
inline ml::translator::EntryState stateOf(const ml::translator::TranslatorMode& mode, const std::string& key) {
  for (std::size_t i = 0; i < mode.texts().size(); ++i) {
    if (mode.texts()[i].key == key) return mode.reviews()[i].state;
  }
  ADD_FAILURE() << "no key " << key;
  return ml::translator::EntryState::Translated;
}

}  // namespace qttest
