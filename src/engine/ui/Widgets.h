#pragma once

// Everything that a screen built from layouts needs.
#include "engine/ui/Containers.h"
#include "engine/ui/Controls.h"
#include "engine/ui/Displays.h"
#include "engine/ui/Layouts.h"
#include "engine/ui/TouchGroup.h"
