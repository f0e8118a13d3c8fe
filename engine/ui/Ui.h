#pragma once
// The face of engine/ui: canvases, rect layout, images, labels, buttons, sliders, toggles, event
// triggers, the touch event system, and the queries of the scenario runner and the renderer.
//
// Wiring: call registerUiTypes() with the other registrations, add UiEventSystem::instance() as a
// frame service after the input service, and tell UiScreen the screen size whenever it changes.
#include "engine/ui/Binding.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventTrigger.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiDrawList.h"
#include "engine/ui/UiEnums.h"
#include "engine/ui/UiEventSystem.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiQueries.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiScreen.h"
#include "engine/ui/UiTypes.h"
