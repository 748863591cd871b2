#pragma once

// Ids of the string table's texts that only the Velocis user form shows.
namespace StringId {
inline constexpr int VelocisUserCreated = 860;
inline constexpr int VelocisUserNotCreated = 861;
inline constexpr int VelocisUserCreatedWithErrors = 862;
inline constexpr int VelocisUserAltered = 863;
inline constexpr int VelocisUserNotAltered = 864;
inline constexpr int VelocisUserAlteredWithErrors = 865;
inline constexpr int VelocisUserTitle = 868;
} // namespace StringId
