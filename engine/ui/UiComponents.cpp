/*
 * Ties each UI component class to the type name that templates use for it, choosing for each
 * whether its configured state is copied or its settings are read again.
 */
#include "engine/ui/UiComponents.h"

#include "engine/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace engine {

void RegisterUiComponents() {
  // The plain parts of a view are configured once per template and copied; the controls that
  // keep lists, groups or texts being edited read their settings on every copy.
  ComponentRegistry::RegisterCopied<RectTransform>("RectTransform");
  ComponentRegistry::RegisterCopied<Canvas>("Canvas");
  ComponentRegistry::RegisterCopied<CanvasGroup>("CanvasGroup");
  ComponentRegistry::RegisterCopied<RectMask>("RectMask");
  ComponentRegistry::RegisterCopied<Image>("Image");
  // A copy takes the fit cache along; FittedIn compares its stored inputs before using it.
  ComponentRegistry::RegisterCopied<Text>("Text");
  ComponentRegistry::RegisterCopied<Button>("Button");
  // joined_ and groupSlot_ describe one toggle's place in one group's list, so they have no
  // meaning in another toggle.
  ComponentRegistry::Register<Toggle>("Toggle");
  ComponentRegistry::Register<ToggleGroup>("ToggleGroup");
  ComponentRegistry::Register<InputField>("InputField");
  ComponentRegistry::Register<Slider>("Slider");
  ComponentRegistry::Register<Dropdown>("Dropdown");
  ComponentRegistry::Register<ScrollRect>("ScrollRect");
  // The layout groups go by shorter names than their classes; a template's "type" must match the
  // string here.
  ComponentRegistry::RegisterCopied<VerticalLayoutGroup>("VerticalLayout");
  ComponentRegistry::RegisterCopied<HorizontalLayoutGroup>("HorizontalLayout");
  ComponentRegistry::RegisterCopied<GridLayoutGroup>("GridLayout");
  ComponentRegistry::RegisterCopied<ContentSizeFitter>("ContentSizeFitter");
  ComponentRegistry::RegisterCopied<LayoutElement>("LayoutElement");
}

}  // namespace engine
