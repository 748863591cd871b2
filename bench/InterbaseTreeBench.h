#pragma once

// The InterBase case of the tree benchmark: 0 when it ran.
int RunInterbaseCase();
