#pragma once

namespace dunkora {

/// What a player can do about a write that fails.
enum class WriteTrouble { None, NoSpace, NoAccess, TooManyFiles, Other };

}  // namespace dunkora
