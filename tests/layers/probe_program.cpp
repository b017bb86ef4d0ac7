// Compiled against the platform layer's include root: must not build.
#include "shell/Shell.h"
