#pragma once

// Registers the "start" scene. Until the start page is built it shows one screen canvas made
// from the template "PanelPrefabs/StartTitle" (a background, the title and a start button).
void RegisterPlaceholderStartScene();
