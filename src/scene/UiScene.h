#pragma once
// The UI part of the scene: the page canvas "UIRoot" with every page, the upper layer "TopUIRoot", and the
// scene singletons of the framework's services (object pool, old sound component). Each page has a builder
// that makes its object under a parent and wires its fields; a widget's object is named after the field that
// holds it. Layouts are for the 720 x 1280 reference canvas.
#include <span>

#include "engine/GameObject.h"

class UIBase;
class DialogPage;
class ExplainPage;
class StartPage;
class tiliPage;

namespace scene {

// Makes a page's object (with its children) under `parent` and returns the page.
using PageBuilder = UIBase* (*)(engine::GameObject* parent);

// Every page of the scene in hierarchy order, bottom to top; UIRoot's page list follows it. New pages are
// added to this list (in UiScene.cpp).
std::span<const PageBuilder> ScenePages();

// Builds the UI part of the scene (call while the scene is loading).
void BuildUiScene();

engine::GameObject* BuildUIRoot();
engine::GameObject* BuildTopUIRoot();
StartPage* BuildStartPage(engine::GameObject* parent);
DialogPage* BuildDialogPage(engine::GameObject* parent);
ExplainPage* BuildExplainPage(engine::GameObject* parent);
tiliPage* BuildTiliPage(engine::GameObject* parent);

}  // namespace scene
