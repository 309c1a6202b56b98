#include "legacy/BlockPrefabController.h"
