#include "platform/FreedMemory.h"

#include <malloc.h>

void MergeSmallBlocksAsFreed() {
    // A largest fast block of 0 bytes: no block goes to the fast lists.
    mallopt(M_MXFAST, 0);
}
