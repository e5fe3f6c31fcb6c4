// The decoder's implementation, under the names StbVorbis.h gives it.
#include "host/StbVorbis.h"

#include <stb_vorbis.h>
