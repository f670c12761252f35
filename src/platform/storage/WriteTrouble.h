#pragma once

namespace dunkora {

/// What a player can do about a write that fails. `Other` is any failure that names none of these, such as a busy
/// store, a lack of memory or an error from the disk.
enum class WriteTrouble { None, NoSpace, NoAccess, TooManyFiles, Other };

}  // namespace dunkora
