#pragma once

// Ids of the string table's texts that only the image viewer shows.
namespace StringId {
inline constexpr int ImageUnreadable = 378;
inline constexpr int ImageViewerError = 993;
} // namespace StringId
