#pragma once

// Registers the panel frame's and the scene services' components under their class names
// ("Pop", "TitleMsgPanel", "AssetLister", "SoundManager", ...) and installs the hooks through
// which the calendar refreshes the live dialog and the save shows its tip. Once at start-up;
// calling it again does no harm.
void RegisterCoreUiComponents();
