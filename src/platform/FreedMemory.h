#pragma once

// Small blocks the program frees are merged with their free neighbours as they are freed, not put
// aside in the allocator's fast lists, which the next large allocation merges all at once: after
// a folder's tens of thousands of nodes were freed over many turns, which paint nothing, that one
// allocation of the next paint held the window 30 ms. Each turn that frees now pays for its own
// blocks. Called once at start-up, before the threads start.
void MergeSmallBlocksAsFreed();
