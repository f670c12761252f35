/*
 * Makes a uniquely named folder on construction and deletes it with its contents on destruction.
 */
#include "driver/TemporaryFolder.h"

#include <cstdlib>
#include <stdexcept>

namespace dunkora {

TemporaryFolder::TemporaryFolder() {
    std::string pattern = std::filesystem::temp_directory_path() / "dunkora-XXXXXX";
    // mkdtemp writes the name it chose over the X's, so the string is only a path from here on.
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    path_ = pattern;
}

TemporaryFolder::~TemporaryFolder() {
    // With an error code, a failed removal does not throw out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace dunkora
