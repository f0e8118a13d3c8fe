#pragma once
// The face of engine/platform.
#include "engine/platform/AdsSdk.h"
#include "engine/platform/AndroidBridge.h"
#include "engine/platform/Application.h"
#include "engine/platform/SimulatedAdNetwork.h"
