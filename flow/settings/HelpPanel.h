#pragma once
// The help dialog opened from the HUD. Its text and close button live in the template
// "PanelPrefabs/HelpPanel".
#include "core/ui/PanelBase.h"

class HelpPanel : public PanelBase {};
