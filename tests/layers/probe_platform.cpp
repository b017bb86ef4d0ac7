// Compiled against the platform layer's include root: must build.
#include "platform/Files.h"
