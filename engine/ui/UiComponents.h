#pragma once
#include "engine/EngineSetup.h"

// UI components in templates (resources/PanelPrefabs/*.json). RegisterUiComponents (declared in
// EngineSetup.h) registers every type below under the name in its "type". A node:
//   { "name": "okBtn", "pos": [0, 40], "rect": { ... }, "components": [ { "type": ... } ],
//     "children": [ ... ] }
// Colours are "#rrggbb", "#rrggbbaa" or [r, g, b(, a)] in 0..1. Places ("align") are one of
// top-left, top, top-right, left, center, right, bottom-left, bottom, bottom-right. Four edges
// ("margins", "padding") are [left, right, top, bottom] or one number. Children named in a
// setting ("content", "checkmark", ...) are found below the component's object by name or path.
//
// RectTransform (the node's "rect"): anchor preset or [minX, minY, maxX, maxY], pivot (defaults
// to the anchors' middle), size, layout offset "pos"; "margins" stretch over the parent. The
// node's own "pos" moves it further (it is the object's localPosition). Presets: the nine
// places above, stretch, top-stretch, bottom-stretch, middle-stretch, left-stretch,
// right-stretch, center-stretch.
//   "rect": { "anchor": "top", "size": [400, 80], "pos": [0, -20] }
//   "rect": { "anchor": "stretch", "margins": [20, 20, 100, 40] }
// Canvas: a screen canvas (full screen, drawn by sort order then creation) or a world canvas
// (at the node's world "pos"; its rect size in canvas units, the node's "scale" in world units
// per canvas unit).
//   { "type": "Canvas", "mode": "screen", "sortOrder": 0 }
//   { "type": "Canvas", "mode": "world" }
// CanvasGroup: { "type": "CanvasGroup", "alpha": 1, "interactable": true, "blocksRaycasts": true }
// RectMask (clips children): { "type": "RectMask" }
// Image (an empty sprite is a plain quad; "raycast" defaults to true; fill: horizontal,
// vertical or radial with fillAmount, fillOrigin and clockwise):
//   { "type": "Image", "sprite": "Art/ui/btnBg", "color": "#ffffffff", "raycast": true,
//     "preserveAspect": false, "fill": "radial", "fillAmount": 0.5, "fillOrigin": 2, "clockwise": true }
// Text ("raycast" defaults to false; "outline" is the outline colour and turns it on):
//   { "type": "Text", "text": "...", "size": 28, "color": "#202020", "outline": "#ffffff",
//     "align": "center", "wrap": true }
// Button (its label is the first Text on it or below it; "tint" off keeps its pictures' colour):
//   { "type": "Button", "interactable": true }
// Toggle (the group is found by name among its ancestors and their children; the checkmark
// child is shown while on) and ToggleGroup:
//   { "type": "Toggle", "isOn": false, "group": "tabs", "checkmark": "check" }
//   { "type": "ToggleGroup", "allowSwitchOff": false }
// InputField ("limit" in UTF-16 units, 0 none; "content": standard, integer or decimal):
//   { "type": "InputField", "text": "", "placeholder": "...", "limit": 6, "size": 24,
//     "color": "#000000", "placeholderColor": "#808080", "align": "left", "content": "standard" }
// Slider ("direction": left-to-right, right-to-left, bottom-to-top, top-to-bottom; without
// "fill"/"handle" children it draws itself in trackColor, fillColor, handleColor):
//   { "type": "Slider", "min": 0, "max": 10, "value": 0, "whole": true, "fill": "fill", "handle": "handle" }
// Dropdown: { "type": "Dropdown", "options": ["a", "b"], "value": 0, "size": 24, "rowHeight": 48 }
// ScrollRect (the viewport, which clips, is the list itself or a child of it; content is usually
// a top-stretch child with a layout group and a content size fitter):
//   { "type": "ScrollRect", "content": "viewport/content", "viewport": "viewport",
//     "vertical": true, "horizontal": false, "inertia": true, "sensitivity": 30 }
// Layout groups and fitting:
//   { "type": "VerticalLayout", "spacing": 6, "padding": [10, 10, 10, 10], "align": "top", "stretch": true }
//   { "type": "HorizontalLayout", "spacing": 6, "align": "left" }
//   { "type": "GridLayout", "cell": [100, 120], "spacing": [8, 8], "columns": 4 }
//   { "type": "ContentSizeFitter", "vertical": true, "horizontal": false }
//   { "type": "LayoutElement", "ignore": false, "height": 60 }
