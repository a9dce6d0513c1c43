#pragma once
// The privacy text, a dialog opened from the title. Its text and close button are in the
// template "PanelPrefabs/UserPrivatePanel".
#include "core/ui/PanelBase.h"

class UserPrivatePanel : public PanelBase {};
