// The scrambling routines are header-only; this unit checks that the header stands alone.
#include "text/scramble.h"
