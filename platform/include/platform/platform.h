// Everything the game may use of the engine layer.
#pragma once

#include "platform/audio.h"
#include "platform/core.h"
#include "platform/display.h"
#include "platform/engine.h"
#include "platform/input.h"
#include "platform/json.h"
#include "platform/physics.h"
#include "platform/scene.h"
#include "platform/services.h"
#include "platform/storage.h"
#include "platform/tilemap.h"
#include "platform/timer.h"
