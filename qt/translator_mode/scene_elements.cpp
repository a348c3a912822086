/*
 * Keeps the process's one SceneElements in a function-local static that owns it; giving another
 * destroys the one before, so a pointer got earlier must not outlive that.
 */
#include "scene_elements.h"

namespace ml::translator {

namespace {

std::unique_ptr<SceneElements>& given() {
  static std::unique_ptr<SceneElements> elements;
  return elements;
}

}  // namespace

void setSceneElements(std::unique_ptr<SceneElements> elements) { given() = std::move(elements); }

SceneElements* sceneElements() { return given().get(); }

SceneElements* sceneElementsOf(const QObject* object) {
  SceneElements* elements = sceneElements();
  return elements && object && elements->owns(object) ? elements : nullptr;
}

}  // namespace ml::translator
