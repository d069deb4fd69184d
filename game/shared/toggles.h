#pragma once

#include "game/shared/basics.h"

namespace game {

/// Shows a widget at that scale, or hides it.
inline void setShown(Object& widget, bool show, float scale = 1) {
    widget.setLocalScale(show ? scale : 0, scale, scale);
}

}  // namespace game
