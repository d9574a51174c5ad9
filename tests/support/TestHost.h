#pragma once

#include "core/platform/PlatformServices.h"

/// The table that the test program offers as a host. All null at first; a test fills in what it needs.
extern "C" __attribute__((visibility("default"))) PlatformServices platformServices;
