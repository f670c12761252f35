/*
 * Loads a library through the dynamic loader and looks up its functions, keeping the first failure
 * as text.
 */
#include "platform/SharedLibrary.h"

#include <dlfcn.h>
#include <fmt/format.h>

namespace dunkora {
namespace {

std::string LastProblem() {
    const char* problem = dlerror();
    return problem ? problem : "unknown reason";
}

}  // namespace

// RTLD_NOW resolves the functions it needs at once, so a missing one fails here and not at a later
// call.
SharedLibrary::SharedLibrary(const char* name) : name_(name), handle_(dlopen(name, RTLD_NOW | RTLD_LOCAL)) {
    if (!handle_) problem_ = fmt::format("{} cannot be loaded: {}", name_, LastProblem());
}

void* SharedLibrary::Address(const char* name) {
    if (!handle_) return nullptr;
    // Clears any older error, so that LastProblem reports on this lookup.
    dlerror();
    void* address = dlsym(handle_, name);
    if (!address && problem_.empty()) problem_ = fmt::format("{} has no {}: {}", name_, name, LastProblem());
    return address;
}

}  // namespace dunkora
