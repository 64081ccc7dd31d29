#pragma once

// What a scene is written with.

#include "engine/actions/actions.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/director.h"
#include "engine/scene/particle_system.h"
#include "engine/scene/sprite.h"
#include "engine/services/audio.h"
#include "engine/services/settings.h"
#include "engine/widgets/menu.h"
