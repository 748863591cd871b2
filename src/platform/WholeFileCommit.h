#pragma once

class QSaveFile;

// Puts a file written through QSaveFile in the old one's place only when every byte reached the
// disk. The last bytes wait in the file's buffer until the flush, and a disk that refuses them (full,
// or over a size limit) fails only there: a commit alone would rename the cut file over the old one.
// On failure the old file stays as it was.
bool CommitWholeFile(QSaveFile& file);
