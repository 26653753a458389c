// All that a view's layout function needs; docs/views.md shows how the pieces go together.
#pragma once

#include "engine/ui/blocks/containers.h"
#include "engine/ui/blocks/controls.h"
#include "engine/ui/blocks/labels.h"
#include "engine/ui/blocks/scrolling.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/clip.h"
#include "engine/ui/layout/placement.h"
#include "engine/ui/theme.h"
